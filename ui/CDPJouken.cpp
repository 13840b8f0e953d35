// The conditions dialog.
#include "ui/CDPJouken.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "workflow/CWqPropertyData.h"
#include "workflow/WqKeisanSiteibi.h"
#include "core/CWQException.h"
#include "core/CommonEra.h"
#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "model/KANYOSAKI.h"
#include "platform/TarnView/AfxMessageBox.h"
#include "platform/TarnView/ZVNotify.h"

namespace wq {
namespace {

constexpr const char kDateRefused[] = "計算指定日に正しい日付を指定してください。";
constexpr const char kNote[] =
    "減価償却ソフトで設定した決算書の連動先ごとに明細を分ける場合は、\n"
    "「連動対象明細」で連動先を選んでください。\n"
    "連動先が複数あるときは、連動先ごとにエクスポートを行ってください。";
// The oldest era offered: a calculation date lies in a fiscal year still being filed.
constexpr const char kOldestEra[] = "平成";

// The order is tied to the stored codes: entries 1 to 4 stand at the index that is stored in
// SyotokuSyurui, and entry 0 is stored as kRendouAll.
constexpr const char* kRendouTaisyou[] = {"全て", "一般用(営業所得)", "一般用(その他所得)", "不動産所得用",
                                          "農業所得用"};
constexpr const char* kSyuturyokujyun[] = {"資産コード順", "取得年月日順"};
// The index itself is the stored code, 0 being the blank entry; the limit 4 used when the codes
// are shown and saved is the last index here.
constexpr const char* kMeishou[] = {"", "資産名", "構造名", "細目名", "資産コード"};

template <size_t N>
void AddAll(CZVComboBox& combo, const char* const (&texts)[N]) {
    for (const char* text : texts) combo.AddString(text);
}

// The index of a stored code, when it names an entry; else the first entry.
int IndexOrFirst(int32_t code, int first, int last) { return code >= first && code <= last ? code : 0; }

}  // namespace

CDPJouken::CDPJouken() : CZVDialog(kTemplateId) {
    BeginGroup("条件設定");
    AddRow("連動対象明細", {Bind(IDC_RENDOUTAISYOU, m_RendouTaisyou, "RendouTaisyou")});
    AddRow("計算指定日", {Bind(IDC_ERA, m_Era, "Era"), Bind(IDC_YEAR, m_Year, "Year"), Text("年"),
                          Bind(IDC_MONTH, m_Month, "Month"), Text("月"), Bind(IDC_DAY, m_Day, "Day"), Text("日")});
    AddRow("明細の表示順", {Bind(IDC_SYUTURYOKUJYUN, m_Syuturyokujyun, "Syuturyokujyun")});
    AddRow("減価償却資産の名称等", {Text("上段"), Bind(IDC_MEISHOUJYOUDAN, m_MeishouJyoudan, "MeishouJyoudan")});
    // A blank caption keeps 下段 under 上段 instead of at the row's start.
    AddRow(" ", {Text("下段"), Bind(IDC_MEISHOUGEDAN, m_MeishouGedan, "MeishouGedan")});
    m_Ikkatu.setText(QString::fromUtf8("一括償却資産を出力する"));
    m_Shougaku.setText(QString::fromUtf8("少額減価償却資産を出力する"));
    AddRow("", {Bind(IDC_IKKATU, m_Ikkatu, "IkkatuShoukyaku")});
    AddRow("", {Bind(IDC_SHOUGAKU, m_Shougaku, "ShougakuKubun")});
    EndGroup();
    AddNote(kNote);
}

// Returns the live record of the loaded data set, not a copy, so what SaveJouken writes through it
// changes the loaded settings at once. Without a data set it throws.
KANYOSAKI& CDPJouken::Kanyosaki() const {
    if (!m_pPropertyData || !m_pPropertyData->GetData() || !m_pPropertyData->GetData()->GetKanyosaki())
        throw CWQException("CDPJouken: no data set is loaded");
    return *m_pPropertyData->GetData()->GetKanyosaki()->GetData();
}

int CDPJouken::OnInitDialog() {
    CZVDialog::OnInitDialog();
    SetFuncStyle(1);
    SetFuncBtn(13, "確定", 0);
    SetFuncBtn(27, "ｷｬﾝｾﾙ", 0);
    SetFuncAutoArrange(1);
    // The lists are filled before the conditions are shown, since an entry can be selected only
    // once it exists.
    FillLists();
    SetJoukenData();
    return 1;
}

void CDPJouken::FillLists() {
    AddAll(m_RendouTaisyou, kRendouTaisyou);
    AddEraComboString([this](const std::string& name) { m_Era.AddString(name); }, kOldestEra);
    AddAll(m_Syuturyokujyun, kSyuturyokujyun);
    AddAll(m_MeishouJyoudan, kMeishou);
    AddAll(m_MeishouGedan, kMeishou);
    for (CZVComboBox* combo : {&m_RendouTaisyou, &m_Era, &m_Syuturyokujyun, &m_MeishouJyoudan, &m_MeishouGedan})
        combo->SetExtendedUI(1);
}

void CDPJouken::SetJoukenData() {
    const KANYOSAKI& k = Kanyosaki();
    // kRendouAll is "全て"; a code that names no entry is shown as "全て" too, so OK never stores a
    // link target the export does not know.
    m_RendouTaisyou.SetCurSel(IndexOrFirst(k.SyotokuSyurui, 1, 4));

    const YMDDATA& date = k.BepKeisanSiteibi;
    const std::string era = GetEraString(date.era, kEraFullName);
    // The era is looked up by its name because its place in the list is not its number. An era
    // older than 平成 is not in the list and leaves the box without selection, so the date is
    // refused on OK until an era is chosen.
    m_Era.SetCurSel(era.empty() ? -1 : m_Era.FindStringExact(-1, era));
    m_Year.SetWindowTextA(Format("%02d", date.year));
    m_Month.SetWindowTextA(Format("%02d", date.month));
    m_Day.SetWindowTextA(Format("%02d", date.day));

    // Code 2 is the second entry and anything else the first; a stored 5 is shown as 資産コード順 and
    // saved as 1.
    m_Syuturyokujyun.SetCurSel(k.BepSyuturyokujyun == 2 ? 1 : 0);
    m_MeishouJyoudan.SetCurSel(IndexOrFirst(k.BepMeishouJyoudan, 0, 4));
    m_MeishouGedan.SetCurSel(IndexOrFirst(k.BepMeishouGedan, 0, 4));
    m_Ikkatu.SetCheck(k.BepPRIkkatuShoukyaku == 1 ? 1 : 0);
    m_Shougaku.SetCheck(k.BepPRShougakuKubun == 1 ? 1 : 0);
    GotoDlgCtrl(&m_RendouTaisyou);
}

void CDPJouken::OnControlNotify(int id, int code) {
    // Digits are completed on leaving the field, not during typing, where a 1 may still become 12.
    if (code != EN_KILLFOCUS) return;
    if (id == IDC_YEAR) CompleteTwoDigits(m_Year);
    if (id == IDC_MONTH) CompleteTwoDigits(m_Month);
    if (id == IDC_DAY) CompleteTwoDigits(m_Day);
}

void CDPJouken::CompleteTwoDigits(CZVEdit& edit) {
    const std::string text = edit.GetWindowTextA();
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') edit.SetWindowTextA("0" + text);
}

// Leaves the settings untouched and keeps the accepted date in m_KeisanSiteibi for SaveJouken; a
// refused date does not change that member. atoi makes 0 of an empty field, so a missing part
// reaches the rule as 0.
int32_t CDPJouken::CheckKeisanSiteibi() {
    YMDDATA date;
    date.era = GetEraNo(m_Era.GetWindowTextA());
    date.year = std::atoi(m_Year.GetWindowTextA().c_str());
    date.month = std::atoi(m_Month.GetWindowTextA().c_str());
    date.day = std::atoi(m_Day.GetWindowTextA().c_str());
    const std::optional<YMDDATA> accepted = WqAcceptKeisanSiteibi(date, Kanyosaki());
    if (!accepted) return 0;
    m_KeisanSiteibi = *accepted;
    return 1;
}

// Needs a preceding CheckKeisanSiteibi that returned 1, because the date comes from
// m_KeisanSiteibi and not from the fields.
void CDPJouken::SaveJouken() {
    KANYOSAKI& k = Kanyosaki();
    const int link = m_RendouTaisyou.GetCurSel();
    // Neither the first entry nor a missing selection (-1) is above 0, so both are stored as
    // kRendouAll.
    k.SyotokuSyurui = link > 0 ? link : kRendouAll;
    k.BepKeisanSiteibi = m_KeisanSiteibi;
    k.BepSyuturyokujyun = m_Syuturyokujyun.GetCurSel() == 1 ? 2 : 1;
    k.BepMeishouJyoudan = IndexOrFirst(m_MeishouJyoudan.GetCurSel(), 0, 4);
    k.BepMeishouGedan = IndexOrFirst(m_MeishouGedan.GetCurSel(), 0, 4);
    k.BepPRIkkatuShoukyaku = m_Ikkatu.GetCheck() ? 1 : 0;
    k.BepPRShougakuKubun = m_Shougaku.GetCheck() ? 1 : 0;
}

// The check comes first, so a refused date saves none of the other conditions either. Returning 0
// keeps the dialog open, with the focus on the era for correction.
int CDPJouken::NotifyOkEvent() {
    if (CheckKeisanSiteibi()) {
        SaveJouken();
        return 1;
    }
    AfxMessageBox(kDateRefused, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(&m_Era);
    return 0;
}

}  // namespace wq
