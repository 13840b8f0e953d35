// The search filter dialog.
#include "ui/CDWQ0100.h"

#include <QApplication>
#include <QGridLayout>

#include "core/CKivoMDB.h"
#include "core/CWQDB.h"
#include "core/CommonDate.h"
#include "core/CommonEra.h"
#include "core/CommonService.h"
#include "ui/CDWQ0101.h"
#include "ui/CDWQ0102.h"
#include "ui/CDWQ0104.h"
#include "workflow/WqFilterDates.h"
#include "platform/TarnView/ZVVirtualKey.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkXQManage/CVelkXQMSecureDatabase.h"

namespace wq {
namespace {

constexpr int VK_F3 = 114;
constexpr int VK_F9 = 120;
// The default database has two spellings: this display name, compared with the entries of the
// service's list, and the marker below, which is what the settings store. SetInitData translates
// the marker back to the name and NotifyOkEvent does the reverse.
constexpr const char kDefaultDatabase[] = "DATABASE(既定)";
constexpr const char kDefaultDatabaseSetting[] = "#default";
constexpr const char kNotChosen[] = "未選択";

struct Message {
    const char* code;
    const char* text;
    uint32_t type;
};
// DisplayMessage finds these by code, so a code must stay in step with its callers.
// WqKessanDatesRefusal also returns such a code as its result. "013" is the one question here: it
// carries MB_OKCANCEL and its answer is tested against IDOK.
constexpr Message kMessages[] = {
    {"001", "事業年度末日（開始日）が正しく入力されていません。", MB_ICONEXCLAMATION},
    {"002", "事業年度末日（終了日）が正しく入力されていません。", MB_ICONEXCLAMATION},
    {"003", "事業年度末日（終了日）が、事業年度末日（開始日）を越えて入力されています。", MB_ICONEXCLAMATION},
    {"004", "日付を正しく設定してください。", MB_ICONINFORMATION},
    {"005", "現在、当機能を利用することができません。\n(ミルテKivoのインストール状況を確認してください。)",
     MB_ICONEXCLAMATION},
    {"006", "現在、当機能を利用することができません。\n(ミルテKivoのログイン状況を確認してください。)",
     MB_ICONEXCLAMATION},
    {"008",
     "選択した事業者データベースに事業者情報が存在しません。\n※存在している場合は、アクセス権限を確認してください。",
     MB_ICONEXCLAMATION},
    {"009",
     "現在、当機能を利用することができません。\n(インターネットの接続状況、サービス時間等を確認してください。)",
     MB_ICONEXCLAMATION},
    {"010", "現在、ミルテKivoに前回のログイン情報でログインしているため、当機能を利用することができません。",
     MB_ICONEXCLAMATION},
    {"011", "事業者データベースの接続先が選択されていません。", MB_ICONINFORMATION},
    {"012", "データの取得に失敗しました。\nもう一度処理をやり直してください。", MB_ICONEXCLAMATION},
    {"013", "フィルタ情報を初期状態に変更します。よろしいですか？", MB_ICONINFORMATION | MB_OKCANCEL},
};

// Reads a date from its separate controls without checking it. A null day gives day 0, which is
// how the year-and-month condition (KessanMode 3) is stored.
YMDDATA DateOf(CWQZVEraCombo& era, CWQZVYearEdit& year, CWQZVMonthEdit& month, CWQZVDayEdit* day) {
    YMDDATA d;
    d.era = era.GetEraMode();
    d.year = year.GetValue();
    d.month = month.GetValue();
    d.day = day != nullptr ? day->GetValue() : 0;
    return d;
}

}  // namespace

CDWQ0100::CDWQ0100(QWidget* parent) : CWQComDialog(kTemplateId, parent), m_OemMode(CVelkOEMInfo::GetOEMMode()) {
    AddRow("", {Bind(IDC_TAB, m_Tab, "tab")});
    AddWide(Bind(IDC_FRAME, m_Frame));
    m_pPage1 = std::make_unique<CDWQ0101>(m_OemMode);
    m_pPage2 = std::make_unique<CDWQ0102>(this, m_ProgramKey);
    wq::InitFilterData(_m_Filter);
}

CDWQ0100::~CDWQ0100() = default;

void CDWQ0100::SetOtherProgram(int other) {
    if (other == 1) m_ProgramKey = "Wq48";
}

int CDWQ0100::GetWhereString(std::string& where) const {
    where = _m_Filter.WhereString;
    return 1;
}

// An empty result has two meanings: the business criteria were not used, or they were used and
// nothing matched. Callers must ask IsCodeList to tell them apart, since it returns 1 in the
// second case.
void CDWQ0100::GetCodeList(std::vector<std::string>& codes) const {
    codes.clear();
    if (!m_CodeList.empty()) codes = m_CodeList;
}

void CDWQ0100::DoDataExchange(CDataExchange* pDX) {
    CWQComDialog::DoDataExchange(pDX);
}

// ----- Opening ----------------------------------------------------------------------

int CDWQ0100::OnInitDialog() {
    WQ_TRY {
        CWQComDialog::OnInitDialog();
        SetWindowTextA("検索（フィルタ）");
        m_pPage1->SetBaseFilter(_m_Filter.BaseFilter);
        auto* stack = new QGridLayout(&m_Frame);
        stack->setContentsMargins(0, 0, 0, 0);
        for (CWQComDialog* page : {static_cast<CWQComDialog*>(m_pPage1.get()), static_cast<CWQComDialog*>(m_pPage2.get())}) {
            page->CreateChild(&m_Frame);
            // A page's keys are the dialog's: its own bar stays hidden.
            page->GetFuncBar()->hide();
            // Both pages share the single grid cell and lie on top of each other; _ShowPage
            // decides which one is visible.
            stack->addWidget(page, 0, 0, Qt::AlignTop | Qt::AlignLeft);
        }
        ApplyModes();
        m_Tab.InsertItem(0, "検索");
        if (m_OemMode == 1) m_Tab.InsertItem(1, "高度な検索");
        // Tabs added before the window shows do not tell the layout their height.
        m_Tab.setMinimumHeight(m_Tab.sizeHint().height());
        SetEditStyle();
        SetInitData();
        m_Tab.SetCurSel(0);
        SetFunction();
        SetDisplayMessage();
        _ShowPage(0, 0);
        m_pPage1->m_KAll.setFocus(Qt::OtherFocusReason);
        return 0;
    }
    WQ_CATCH("OnInitDialog()")
}

// Gives the dialog and both pages the same key and move settings, so that Enter behaves alike
// wherever the focus is. It needs the pages' controls, so it runs after CreateChild.
void CDWQ0100::ApplyModes() {
    const int disableFullMove = GetSystemDisableFullMoveMode();
    const int enterTab = GetSystemEnterTabEmulateMode();
    for (CZVDialog* d : {static_cast<CZVDialog*>(this), static_cast<CZVDialog*>(m_pPage1.get()),
                         static_cast<CZVDialog*>(m_pPage2.get())}) {
        d->DisableFullMoveMode(disableFullMove);
        d->SetEnterTabEmulate(enterTab);
    }
    // The exception for Enter is made on the last field of the last page: the first page in
    // edition 2, otherwise the second page.
    if (m_OemMode == 2) {
        m_pPage1->DisableEnterTabEmulate(m_pPage1->LastFieldId(), 1);
    } else {
        m_pPage2->DisableEnterTabEmulate(m_pPage2->LastFieldId(), 1);
    }
}

void CDWQ0100::SetEditStyle() {}

// The key for the database reference exists only in edition 1 and starts disabled; EnableFuncKey
// and DisableFuncKey let a page switch it later. The help flag is read here, so SetHelpFlag has to
// be called before the dialog opens.
void CDWQ0100::SetFunction() {
    WQ_TRY {
        SetFuncStyle(1);
        if (_m_HelpFlag == 1) SetFuncBtn(VK_F1, "ヘルプ", 0);
        if (m_OemMode == 1) SetFuncBtn(VK_F3, "参照", 0);
        SetFuncBtn(VK_F9, "初期値", 0);
        SetFuncBtn(VK_F12, "漢字", 0);
        SetFuncBtn(VK_RETURN, "確定", 0);
        SetFuncBtn(VK_ESCAPE, "ｷｬﾝｾﾙ", 0);
        SetFuncAutoArrange(1);
        ChangeAttribute(VK_F3, 0);
    }
    WQ_CATCH("SetFunction()")
}

void CDWQ0100::SetDisplayMessage() {
    WQ_TRY {
        for (const Message& m : kMessages) AddMessage(m.code, m.text, m.type);
    }
    WQ_CATCH("SetDisplayMessage()")
}

// Picks the business database to start with, then fills the controls. The candidates are tried in
// order until one is in the service's list: the database of the filter, the one tied to the open
// secure database, the one remembered in the settings, and last the default. The pages' own
// SetInitData comes after the controls are filled.
void CDWQ0100::SetInitData() {
    WQ_TRY {
        if (m_OemMode == 1) {
            m_BopDBList.clear();
            CKivoMDB kivo;
            const bool listed = kivo.GetBopDBInfo(m_BopDBList) != 0;
            int found = 0;
            if (!listed) {
                // Without a list no choice can be confirmed, so the selection becomes empty and
                // the name shows as 未選択.
                m_BopDBInfo = CVelkCMDBopDBInfo();
            } else {
                m_BopDBInfo = _m_Filter.BopDBInfo;
                found = _SelectBopDBInfo(m_BopDBInfo.DatabaseKey, 0);
                if (!found) {
                    CWQDB db(kWqProductKey, m_ProgramKey);
                    db.SetDBInfo(_m_Filter.Server, _m_Filter.Database, _m_Filter.Location);
                    CVelkXQMSecureDatabaseProperty property;
                    // The property is read only after the database has proved to be a secure one,
                    // and it counts only when its Kind is 2. An empty database name in it stands
                    // for the default database.
                    if (db.IsSecureDatabase() == 1 && db.GetSecureDatabaseProperty(&property) == 1 && property.Kind == 2) {
                        found = property.BopDatabaseName.empty() ? _SelectBopDBInfo(kDefaultDatabase, 1)
                                                                 : _SelectBopDBInfo(property.BopDatabaseName, 0);
                    }
                }
                if (!found) {
                    std::string stored = CWQSettings(m_ProgramKey, 1).GetDefaultBopDatabase();
                    if (!stored.empty()) {
                        // A stored "#default" becomes "DATABASE(既定)" before the search, because
                        // mode 1 compares display names.
                        if (stored == kDefaultDatabaseSetting) stored = kDefaultDatabase;
                        found = _SelectBopDBInfo(stored, 1);
                    }
                }
                if (!found) found = _SelectBopDBInfo(kDefaultDatabase, 1);
            }
            ShowBopDatabaseName();
            // A failed listing empties the filter's database as well. When the list came but
            // nothing matched, nothing needs copying: m_BopDBInfo still equals the filter's
            // record.
            if (!listed || found) _m_Filter.BopDBInfo = m_BopDBInfo;
        }
        _SetFilterToControl();
        _SetBopDataCustomSetting();
        m_pPage1->SetInitData();
        m_pPage2->SetInitData();
    }
    WQ_CATCH("SetInitData()")
}

void CDWQ0100::ShowBopDatabaseName() {
    m_pPage2->m_DBName.SetDatabaseName(m_BopDBInfo.DisplayName.empty() ? kNotChosen : m_BopDBInfo.DisplayName);
}

// Searches m_BopDBList by key (mode 0) or by display name (any other mode) and takes the first
// match. Without a match it returns 0 and leaves m_BopDBInfo as it was, which lets SetInitData try
// one candidate after another.
int CDWQ0100::_SelectBopDBInfo(const std::string& text, int mode) {
    for (const CVelkCMDBopDBInfo& info : m_BopDBList) {
        if ((mode == 0 ? info.DatabaseKey : info.DisplayName) == text) {
            // The text argument may refer to m_BopDBInfo.DatabaseKey itself, which this assignment
            // overwrites. It must not be read afterwards, hence the immediate return.
            m_BopDBInfo = info;
            return 1;
        }
    }
    return 0;
}

// Puts the user-defined names of the three spare fields into the group titles. The standard
// captions are set first, so that names from a previously chosen database do not stay when the
// login is not active, the request fails or a name is empty. A field named "地区" gets the title
// "地区指定".
void CDWQ0100::_SetBopDataCustomSetting() {
    WQ_TRY {
        if (m_OemMode != 1) return;
        CDWQ0102& page = *m_pPage2;
        const char* captions[] = {"予備1指定", "予備2指定", "予備3指定"};
        CDWQ0102::TextBlock* blocks[] = {&page.m_Yobi1, &page.m_Yobi2, &page.m_Yobi3};
        for (size_t i = 0; i < 3; ++i) blocks[i]->group->setTitle(QString::fromUtf8(captions[i]));
        CVelkCMDBopCustomSetting setting;
        CKivoMDB kivo;
        if (GetLoginStatus() != kLoginActive || kivo.GetBopCustomSetting(m_BopDBInfo.DatabaseKey, setting) != 1) return;
        const std::string names[] = {setting.Yobi1Name, setting.Yobi2Name, setting.Yobi3Name};
        for (size_t i = 0; i < 3; ++i)
            if (!names[i].empty()) blocks[i]->group->setTitle(QString::fromStdString(names[i] + "指定"));
    }
    WQ_CATCH("_SetBopDataCustomSetting()")
}

// ----- Controls from the records ----------------------------------------------------

void CDWQ0100::_SetFilterToControl() {
    CDWQ0101& p1 = *m_pPage1;
    // A reference to the record itself: the corrections of out-of-range values below change the
    // stored filter too, not just what is shown.
    FILTERDATA& f = _m_Filter;
    p1.SetKomonsakiMode(f.KomonsakiMode);
    if (f.KomonsakiMode == 0) {
        p1.m_KTarget.SetCurSel(0);
        p1.m_KCode.SetWindowTextA("");
    }
    // This choice also runs when KomonsakiMode is 0. Only one of the two edits receives the text
    // and the other is cleared, so no old entry remains in the unused one.
    if (f.KomonsakiTarget == 0) {
        p1.m_KTarget.SetCurSel(0);
        p1.m_KCode.SetWindowTextA(f.KomonsakiText);
        p1.m_KName.SetWindowTextA("");
    } else if (f.KomonsakiTarget == 1) {
        p1.m_KTarget.SetCurSel(1);
        p1.m_KName.SetWindowTextA(f.KomonsakiText);
        p1.m_KCode.SetWindowTextA("");
    } else {
        f.KomonsakiTarget = 0;
        f.KomonsakiText.clear();
        p1.m_KCode.SetWindowTextA("");
        p1.m_KName.SetWindowTextA("");
    }
    // An unknown mode falls back to 0 before it reaches the page; 5 or -1, for example, both
    // become 0.
    if (f.KessanMode < 0 || f.KessanMode > 4) f.KessanMode = 0;
    p1.SetKessanMode(f.KessanMode);
    p1.m_FromEra.SetEra(f.KessanFrom.era);
    p1.m_FromYear.SetValue(f.KessanFrom.year);
    p1.m_FromMonth.SetValue(f.KessanFrom.month);
    p1.m_FromDay.SetValue(f.KessanFrom.day);
    p1.m_ToEra.SetEra(f.KessanTo.era);
    p1.m_ToYear.SetValue(f.KessanTo.year);
    p1.m_ToMonth.SetValue(f.KessanTo.month);
    p1.m_ToDay.SetValue(f.KessanTo.day);
    if (f.HojinKojinKubun < 0 || f.HojinKojinKubun > 2) f.HojinKojinKubun = 0;
    p1.SetHojinKojin(f.HojinKojinKubun);
    p1.SetCommentMode(f.CommentMode);
    // The comment text belongs to modes 1, 2 and 4. In other modes the edit is emptied, even if
    // the record still holds a text.
    const bool commentShown = f.CommentMode == 1 || f.CommentMode == 2 || f.CommentMode == 4;
    p1.m_Comment.SetWindowTextA(commentShown ? f.CommentText : std::string());
    if (m_OemMode == 1) p1.m_CarryingOut.SetCurSel(f.CarryingOut);
    // The record counts from -1 and the list from 0: Status -1 selects the first entry and Status
    // 2 the fourth. _GetFilterData subtracts the 1 again.
    p1.m_Status.SetCurSel(f.Status + 1);
    p1.m_ReadOnly.SetCurSel(f.ReadOnly);

    CDWQ0102& p2 = *m_pPage2;
    p2.m_Registered.setChecked(f.RegisteredOnly == 1);
    auto setDate = [](CDWQ0102::DateBlock& block, int mode, const COleDateTime& date) {
        block.SetMode(mode);
        std::string era, year, month, day;
        // Modes 0 and 1 take no date, so the four strings stay empty and the fields are blanked,
        // whatever date the record holds.
        if (mode > 1) GetOleDateString(date, era, year, month, day);
        block.era.SetEra(GetEraNo(era));
        block.year.SetValueText(year.c_str());
        block.month.SetValueText(month.c_str());
        block.day.SetValueText(day.c_str());
    };
    setDate(p2.m_Start, _m_BopFilter.KanyoKaisiMode, _m_BopFilter.KanyoKaisiDate);
    setDate(p2.m_End, _m_BopFilter.KanyoSyuryouMode, _m_BopFilter.KanyoSyuryouDate);
    // The order here must be that of TextBlocks(), because the loop pairs the two by index. A
    // block added there needs an entry here, and also in _GetFilterData, or the loop would read
    // past the end.
    const std::pair<int, const std::string*> texts[] = {{_m_BopFilter.Yobi1Mode, &_m_BopFilter.Yobi1Text},
                                                        {_m_BopFilter.Yobi2Mode, &_m_BopFilter.Yobi2Text},
                                                        {_m_BopFilter.Yobi3Mode, &_m_BopFilter.Yobi3Text},
                                                        {_m_BopFilter.BikouMode, &_m_BopFilter.BikouText}};
    auto blocks = p2.TextBlocks();
    for (size_t i = 0; i < blocks.size(); ++i) {
        blocks[i]->SetMode(texts[i].first);
        blocks[i]->edit.SetWindowTextA(*texts[i].second);
    }
}

// ----- Pages and keys ---------------------------------------------------------------

void CDWQ0100::_ShowPage(int index, int onlyIfChanged) {
    if (onlyIfChanged == 1 && index == m_Tab.GetCurSel()) return;
    // Editions other than 1 have no second tab, so a request for that page is ignored.
    if (index == 1 && m_OemMode != 1) return;
    // Asked before the pages change: hiding the page that has the focus hands it on.
    const bool onTab = QApplication::focusWidget() == &m_Tab;
    m_pPage1->setVisible(index == 0);
    m_pPage2->setVisible(index == 1);
    m_Tab.SetCurSel(index);
    // When the focus was on the tab strip it stays there, so the keyboard can go on moving between
    // the tabs. Otherwise it goes to the first useful control of the new page.
    if (onTab) return;
    if (index == 0) {
        CDWQ0101& p1 = *m_pPage1;
        // The focus goes to whichever of the choices is checked, with m_KContain as the fallback
        // when neither of the first two is.
        QWidget* target = p1.m_KAll.isChecked() ? static_cast<QWidget*>(&p1.m_KAll)
                          : p1.m_KStart.isChecked() ? static_cast<QWidget*>(&p1.m_KStart)
                                                    : static_cast<QWidget*>(&p1.m_KContain);
        target->setFocus(Qt::OtherFocusReason);
    } else {
        m_pPage2->m_DBName.setFocus(Qt::OtherFocusReason);
    }
}

void CDWQ0100::OnControlNotify(int id, int code) {
    // The tab strip already reports the new tab at this point, so the second argument has to be 0:
    // with 1, _ShowPage would find the index unchanged and return without switching the pages.
    if (id == IDC_TAB && code == TCN_SELCHANGE) _ShowPage(m_Tab.GetCurSel(), 0);
}

int CDWQ0100::NotifyFunctionEvent(int key) {
    if (key == VK_F3) {
        // The key belongs to the database name: only there, on the page that shows it.
        if (m_pPage2->isVisible() && QApplication::focusWidget() == &m_pPage2->m_DBName) _SelectBopDatabase();
    } else if (key == VK_F9) {
        _ResetFilterData();
    }
    return 1;
}

int CDWQ0100::NotifyHelpPreEvent(int kind) {
    return kind == 1 && _m_HelpFlag == 1 ? kHelpId : 0;
}

// Lets the person choose a database from a freshly fetched list. Installation and login are tested
// before the service is asked, so each obstacle gets its own message. The choice goes into
// m_BopDBInfo only; the filter record receives it in NotifyOkEvent.
void CDWQ0100::_SelectBopDatabase() {
    if (_m_KivoInstall == 0) {
        DisplayMessage("005", this);
        return;
    }
    const int32_t login = GetLoginStatus();
    if (login == kLoginNone) {
        DisplayMessage("006", this);
        return;
    }
    if (login == kLoginPrevious) {
        DisplayMessage("010", this);
        return;
    }
    // The list is fetched anew on each call, since the one from opening may be empty or out of
    // date.
    m_BopDBList.clear();
    CKivoMDB kivo;
    if (kivo.GetBopDBInfo(m_BopDBList) == 0) {
        DisplayMessage("009", this);
        return;
    }
    CDWQ0104 list;
    list.SetSelectBopDBInfo(m_BopDBInfo);
    list.SetBopDBInfoList(&m_BopDBList);
    // Leaving the list without OK keeps the current database, its shown name and the captions.
    if (list.DoModal() != IDOK) return;
    m_BopDBInfo = list.GetSelectBopDBInfo();
    ShowBopDatabaseName();
    // The spare fields are named per database, so the captions must follow the new choice.
    _SetBopDataCustomSetting();
}

// Returns the conditions to their initial state after a confirmation. The chosen database,
// m_BopDBInfo, is not reset here.
void CDWQ0100::_ResetFilterData() {
    if (DisplayMessage("013", this) != IDOK) return;
    wq::ResetBopFilterData(_m_BopFilter);
    wq::InitFilterData(_m_Filter);
    // The base filter still applies after a reset, so the WHERE text and the HojinKojinKubun value
    // are taken from it once InitFilterData has run; the other way round, the initial values would
    // overwrite them.
    _m_Filter.WhereString = _m_Filter.BaseFilter;
    _m_Filter.HojinKojinKubun = HojinKojinOfBaseFilter(_m_Filter.BaseFilter, _m_Filter.HojinKojinKubun);
    _SetFilterToControl();
    _SetBopDataCustomSetting();
    m_pPage1->SetInitData();
    m_pPage2->SetInitData();
    // The index is that of the tab already selected, so the call is made unconditionally to put
    // the focus back on the page.
    _ShowPage(m_Tab.GetCurSel(), 0);
}

// ----- OK ---------------------------------------------------------------------------

int CDWQ0100::NotifyOkEvent() {
    // The order matters: the checks read the controls, _GetFilterData copies them into the
    // records, and the WHERE text and the service query are built from those records. A return of
    // 0 refuses the OK. If the query fails, the records already hold the new conditions, but the
    // filter's database and the remembered setting are unchanged.
    WQ_TRY {
        if (!_CheckInputData()) return 0;
        _GetFilterData();
        _MakeWhereString();
        if (!_GetBopCodeList()) return 0;
        _m_Filter.BopDBInfo = m_BopDBInfo;
        if (!m_BopDBInfo.DisplayName.empty()) {
            // The default database is stored as "#default" and any other under its display name,
            // the forms SetInitData looks for.
            const std::string stored =
                m_BopDBInfo.DisplayName == kDefaultDatabase ? kDefaultDatabaseSetting : m_BopDBInfo.DisplayName;
            CWQSettings(m_ProgramKey, 1).SetDefaultBopDatabase(stored);
        }
        return 1;
    }
    WQ_CATCH("NotifyOkEvent()")
}

void CDWQ0100::_MakeWhereString() {
    WQ_TRY { _m_Filter.WhereString = MakeFilterWhereString(_m_Filter); }
    WQ_CATCH("_MakeWhereString()")
}

// Stops at the first failed check, so one message is shown per attempt. The database check comes
// last because it needs the service.
int CDWQ0100::_CheckInputData() {
    if (!CheckKessanDates()) return 0;
    if (!CheckKanyoDates()) return 0;
    if (!CheckBopDatabase()) return 0;
    return 1;
}

int CDWQ0100::CheckKessanDates() {
    CDWQ0101& p1 = *m_pPage1;
    // The dates come straight from the controls, as the records are not filled until all checks
    // have passed. The result is a message code such as "001", or empty when the dates are
    // acceptable.
    const std::string refusal =
        WqKessanDatesRefusal(p1.GetKessanMode(), DateOf(p1.m_FromEra, p1.m_FromYear, p1.m_FromMonth, &p1.m_FromDay),
                             DateOf(p1.m_ToEra, p1.m_ToYear, p1.m_ToMonth, &p1.m_ToDay));
    if (refusal.empty()) return 1;
    DisplayMessage(refusal, this);
    return 0;
}

// Requires a whole date for the start and end blocks, except in modes 0 and 1, which use none. The
// start block is looked at first, so it is the one reported when both are incomplete.
int CDWQ0100::CheckKanyoDates() {
    CDWQ0102& p2 = *m_pPage2;
    for (CDWQ0102::DateBlock* block : {&p2.m_Start, &p2.m_End}) {
        const int mode = block->Mode();
        if (mode == 0 || mode == 1) continue;
        if (WqIsWholeDate(DateOf(block->era, block->year, block->month, &block->day))) continue;
        DisplayMessage("004", this);
        m_Tab.SetCurSel(1);
        _ShowPage(1, 0);
        // This must follow _ShowPage, which may put the focus on the database name; the faulty era
        // field would lose it again.
        block->era.setFocus(Qt::OtherFocusReason);
        return 0;
    }
    return 1;
}

// Makes sure the business criteria can be evaluated. With the second page not in use, or in
// another edition, neither a database nor the service is needed.
int CDWQ0100::CheckBopDatabase() {
    if (m_OemMode != 1 || !m_pPage2->IsInUse()) return 1;
    if (m_BopDBInfo.DatabaseKey.empty()) {
        DisplayMessage("011", this);
        return 0;
    }
    CKivoMDB kivo;
    std::vector<CVelkCMDBopDataHeader> records;
    // The headers are fetched only to see whether the request succeeds and returns records. A
    // failure and an empty list are kept apart: the first drops the chosen database, the second
    // keeps it and tells the person to check the access rights.
    if (kivo.GetBopDataHeader(m_BopDBInfo.DatabaseKey, records) == 0) {
        DisplayMessage("012", this);
        m_pPage2->m_DBName.SetDatabaseName(kNotChosen);
        m_pPage2->m_DBName.setFocus(Qt::OtherFocusReason);
        // With the selection emptied, another OK stops at message "011" until a database is chosen
        // again, as long as the page is in use.
        m_BopDBInfo = CVelkCMDBopDBInfo();
        _SetBopDataCustomSetting();
        return 0;
    }
    if (records.empty()) {
        DisplayMessage("008", this);
        return 0;
    }
    return 1;
}

// Copies the controls into the two records. Input that the chosen mode does not use is mostly
// stored as empty, so that it cannot come back as a condition.
void CDWQ0100::_GetFilterData() {
    CDWQ0101& p1 = *m_pPage1;
    FILTERDATA& f = _m_Filter;
    f.KomonsakiMode = p1.GetKomonsakiMode();
    if (f.KomonsakiMode == 0) {
        f.KomonsakiTarget = 0;
        f.KomonsakiText.clear();
    } else {
        // Anything but the second entry counts as 0, including -1 for no selection.
        f.KomonsakiTarget = p1.m_KTarget.GetCurSel() == 1 ? 1 : 0;
        f.KomonsakiText = f.KomonsakiTarget == 0 ? p1.m_KCode.GetWindowTextA() : p1.m_KName.GetWindowTextA();
    }
    // Both dates are cleared first and then only those of the mode are read: 1 takes both, 2 the
    // first as a whole date, 3 the first without its day. Other modes leave both empty.
    f.KessanFrom = YMDDATA();
    f.KessanTo = YMDDATA();
    f.KessanMode = p1.GetKessanMode();
    if (f.KessanMode == 1) {
        f.KessanFrom = DateOf(p1.m_FromEra, p1.m_FromYear, p1.m_FromMonth, &p1.m_FromDay);
        f.KessanTo = DateOf(p1.m_ToEra, p1.m_ToYear, p1.m_ToMonth, &p1.m_ToDay);
    } else if (f.KessanMode == 2) {
        f.KessanFrom = DateOf(p1.m_FromEra, p1.m_FromYear, p1.m_FromMonth, &p1.m_FromDay);
    } else if (f.KessanMode == 3) {
        f.KessanFrom = DateOf(p1.m_FromEra, p1.m_FromYear, p1.m_FromMonth, nullptr);
    }
    f.HojinKojinKubun = p1.GetHojinKojin();
    f.CommentMode = p1.GetCommentMode();
    f.CommentText = f.CommentMode == 0 || f.CommentMode == 3 ? std::string() : p1.m_Comment.GetWindowTextA();
    if (m_OemMode == 1) f.CarryingOut = std::max(0, p1.m_CarryingOut.GetCurSel());
    f.ReadOnly = std::max(0, p1.m_ReadOnly.GetCurSel());
    // The reverse of the shift in _SetFilterToControl: the first entry gives -1, the fourth gives
    // 2.
    f.Status = p1.m_Status.GetCurSel() - 1;
    f.RegisteredOnly = m_pPage2->m_Registered.isChecked() ? 1 : 0;

    CDWQ0102& p2 = *m_pPage2;
    // The mode is always stored, the date only when the mode is 2 or more and all four parts are
    // filled in. Otherwise the record keeps its earlier date, which the mode then leaves out of
    // the controls on the next fill.
    auto readDate = [](CDWQ0102::DateBlock& block, int32_t& mode, COleDateTime& date) {
        COleDateTime made;
        InitNullDate(made);
        // The first entry of the era list counts as no era, so it leaves the text empty and the
        // date is not stored.
        const std::string era = block.era.GetCurSel() > 0 ? block.era.GetLBText(block.era.GetCurSel()) : "";
        const std::string year = block.year.GetWindowTextA();
        const std::string month = block.month.GetWindowTextA();
        const std::string day = block.day.GetWindowTextA();
        WarekiStringToOleDate(made, era, year, month, day);
        mode = block.Mode();
        if (mode >= 2 && !era.empty() && !year.empty() && !month.empty() && !day.empty()) date = made;
    };
    readDate(p2.m_Start, _m_BopFilter.KanyoKaisiMode, _m_BopFilter.KanyoKaisiDate);
    readDate(p2.m_End, _m_BopFilter.KanyoSyuryouMode, _m_BopFilter.KanyoSyuryouDate);
    std::pair<int32_t*, std::string*> texts[] = {{&_m_BopFilter.Yobi1Mode, &_m_BopFilter.Yobi1Text},
                                                  {&_m_BopFilter.Yobi2Mode, &_m_BopFilter.Yobi2Text},
                                                  {&_m_BopFilter.Yobi3Mode, &_m_BopFilter.Yobi3Text},
                                                  {&_m_BopFilter.BikouMode, &_m_BopFilter.BikouText}};
    // Paired by index with the list above, in the same order as in _SetFilterToControl. Text is
    // kept for modes of 2 or more.
    auto blocks = p2.TextBlocks();
    for (size_t i = 0; i < blocks.size(); ++i) {
        *texts[i].first = blocks[i]->Mode();
        *texts[i].second = *texts[i].first >= 2 ? blocks[i]->edit.GetWindowTextA() : std::string();
    }
}

// Asks the service for the codes of the businesses that match the second page. The result is
// m_CodeList together with m_CodeListFlag, which is 1 only when criteria were used and the request
// succeeded, even if no code came back.
int CDWQ0100::_GetBopCodeList() {
    if (m_OemMode != 1) return 1;
    // The search works on a copy, because modes without a text are switched off below;
    // _m_BopFilter keeps the choices as they were made.
    m_SearchBopFilter = _m_BopFilter;
    BOPFILTERDATA& s = m_SearchBopFilter;
    std::pair<int32_t*, const std::string*> texts[] = {
        {&s.Yobi1Mode, &s.Yobi1Text}, {&s.Yobi2Mode, &s.Yobi2Text}, {&s.Yobi3Mode, &s.Yobi3Text}, {&s.BikouMode, &s.BikouText}};
    bool used = s.KanyoKaisiMode != 0 || s.KanyoSyuryouMode != 0 || _m_Filter.RegisteredOnly == 1;
    for (auto& [mode, text] : texts) {
        // A condition with an empty text is dropped, except mode 1, which needs none. Mode 2 with
        // "" becomes 0, while mode 1 with "" stays and counts as used.
        if (text->empty() && *mode != 1) *mode = 0;
        used = used || *mode != 0;
    }
    // The results are cleared before the early return, so a list from an earlier OK does not
    // survive once the criteria are removed.
    m_BopData.clear();
    m_BopData2.clear();
    m_CodeList.clear();
    m_CodeListFlag = 0;
    if (!used) return 1;
    m_CodeListFlag = 1;
    CKivoMDB kivo;
    if (kivo.GetBopData(m_BopDBInfo.DatabaseKey, s, m_BopData, m_BopData2) == 0) {
        // The flag is taken back on failure, or the empty list would read as a search that matched
        // nothing.
        m_CodeListFlag = 0;
        DisplayMessage("009", this);
        return 0;
    }
    // The codes come from the first result list only, in the order received and with any
    // duplicates kept.
    for (const CVelkCMDBopDataHeader& record : m_BopData) m_CodeList.push_back(record.KomonsakiCode);
    return 1;
}

}  // namespace wq
