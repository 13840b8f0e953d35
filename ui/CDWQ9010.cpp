// The business data-set selection.
#include "ui/CDWQ9010.h"

#include <vector>

#include "core/CWQDB.h"
#include "core/CWQSettings.h"
#include "platform/VelkXQMDLG/DataListColumns.h"
#include "core/ProgramTitle.h"
#include "core/WqOpenChecks.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "ui/CDWQ0100.h"
#include "ui/CWqOpenPrompt.h"
#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/TarnView/ZVVirtualKey.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkXQManage/VelkXQManage.h"
#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {
namespace {

constexpr int VK_F3 = 114;
constexpr int VK_F4 = 115;
constexpr int VK_F5 = 116;

constexpr const char kNoConnection[] = "接続先が選択されていません。";
constexpr const char kNoSelection[] = "データが選択されていません。";
constexpr const char kNoRightPartner[] = "データにアクセスできません。\n(利用権限を確認してください。)";
constexpr const char kNoRight[] =
    "データにアクセスできません。\n(ミルテKivoのログイン状況、アクセス権限を確認してください。)";
constexpr const char kNotLoggedIn[] = "データにアクセスできません。\n(ミルテKivoのログイン状況を確認してください。)";
constexpr const char kOtherProduct[] =
    "データにアクセスできません。\n(異なるプロダクトコードでミルテKivoにログインしています。データを作成した時のプロダクト"
    "コードで、ミルテKivoにログインしているか確認してください。)";
// The two texts differ only in their brackets: the half-width one answers a failed access check,
// the full-width one a lock that could not be taken.
constexpr const char kRemovedHalfWidth[] = "データにアクセスできません。(削除された可能性があります。)";
constexpr const char kRemovedFullWidth[] = "データにアクセスできません。（削除された可能性があります。）";
constexpr const char kNoNumberRight[] =
    "個人番号の閲覧権限がないため、データにアクセスできません。\n(ミルテKivoのログイン状況、アクセス権限を確認してください。)";
constexpr const char kNoNumberRightPartner[] =
    "個人番号の閲覧権限がないため、データにアクセスできません。\n(アクセス権限を確認してください。)";

// Both texts go through the same Format call with the business code as the one argument, so each
// must keep exactly one %s.
constexpr const char kCodeNotListed[] = "事業者コード「%s」に該当する個人のデータが見つからないため、処理を中止します。";
constexpr const char kListUnread[] =
    "データの一覧を読み込めないため、事業者コード「%s」のデータを開けません。処理を中止します。";
// A business code shown in a message is cut to this many CP932 bytes.
constexpr size_t kShownCodeBytes = 40;

constexpr const char kListId[] = "OpenDialog";

// The ellipsis is added only when something was cut off. A code of 41 ASCII characters shows 40
// and "…", while one of 20 double-byte characters is exactly 40 bytes and is shown whole.
std::string ShownCode(const std::string& code) {
    const std::string head = Cp932Cut(code, kShownCodeBytes);
    return head.size() < code.size() ? head + "…" : head;
}

}  // namespace

// One store for the whole process, created on first use. Filters saved by one dialog object can be
// loaded by a later one under the same key, but they live in memory only and end with the program.
std::map<std::string, CFilterData>& WqFilterStore() {
    static std::map<std::string, CFilterData> store;
    return store;
}

// The search dialog is built here only to supply its default conditions; it is never shown.
CDWQ9010::CDWQ9010(QWidget* parent) : CVelkXQMSLVDialog(kWqProductKey, kWqProgramKey, kScreenNo, parent) {
    CDWQ0100 defaults;
    defaults.InitFilterData(_m_Filter);
}

CDWQ9010::~CDWQ9010() {
    // A lock nobody took over is not left held.
    if (_m_OpenData != nullptr && !m_OpenDataTaken) _m_OpenData->Release();
}

CWQException CDWQ9010::CreateException(const std::string& message) const {
    CWQException e(message);
    e.SetCode(1);
    return e;
}

void CDWQ9010::AddTrace(CWQException& e, const char* label) const {
    e.AddTrace(GetDialogClassName(), label);
}

// ----- Set-up and results -----------------------------------------------------------

void CDWQ9010::SetBaseFilter(const std::string& filter) {
    // The list starts with the base filter as its only condition, so WhereString is replaced as
    // well. LoadFilterData overwrites all of _m_Filter, this base filter included, if its key is
    // found; of the two calls, the later one wins.
    _m_Filter.BaseFilter = filter;
    _m_Filter.WhereString = filter;
    _m_Filter.HojinKojinKubun = HojinKojinOfBaseFilter(filter, _m_Filter.HojinKojinKubun);
}

// OnInitDialog uses the key only when the open mode and this mode are both 2, and compares it with
// the text of column 0.
void CDWQ9010::SetSelectKey(int32_t mode, const std::string& key) {
    _m_SelectMode = mode;
    _m_SelectKey = key;
}

// Names the second database that CheckDataSetNumberRight asks when the data set's own database
// does not grant the right. A flag of 1 skips that question altogether.
void CDWQ9010::SetNumberCheckConnect(const std::string& server, const std::string& database, int32_t flag) {
    _m_CheckServer = server;
    _m_CheckDatabase = database;
    _m_CheckFlag = flag;
}

// Hands the lock over together with the reference EnterEvent added, so the caller must release it.
// Once this has been called the destructor leaves the lock alone; if it is never called, the
// destructor releases it.
CVelkXQMLock* CDWQ9010::GetOpenData() {
    m_OpenDataTaken = true;
    return _m_OpenData;
}

void CDWQ9010::GetConnect(std::string& server, std::string& database, std::string& location) {
    CVelkXQMSLVDialog::GetConnect(server, database, location);
}

// ----- The filter store -------------------------------------------------------------

int CDWQ9010::DeleteFilterData(const std::string& key) {
    return WqFilterStore().erase(key) != 0 ? 1 : 0;
}

// An unknown key leaves the current filters as they are, so the defaults from the constructor
// still hold.
void CDWQ9010::LoadFilterData(const std::string& key) {
    auto found = WqFilterStore().find(key);
    if (found == WqFilterStore().end()) return;
    _m_Filter = found->second.Filter;
    _m_BopFilter = found->second.BopFilter;
}

// Replaces whatever was stored under the key with the current pair of filters.
void CDWQ9010::SaveFilterData(const std::string& key) {
    auto& store = WqFilterStore();
    if (store.find(key) == store.end()) store.emplace(key, CFilterData());
    _m_SaveFilter.Filter = _m_Filter;
    _m_SaveFilter.BopFilter = _m_BopFilter;
    store[key] = _m_SaveFilter;
}

// ----- Opening the list -------------------------------------------------------------

int CDWQ9010::OnInitDialog() {
    WQ_TRY {
        CVelkXQMSLVDialog::OnInitDialog();
        SetWindowTextA("開く");
        SetFuncStyle(1);
        if (_m_HelpFlag == 1) SetFuncBtn(VK_F1, "ヘルプ", FuncHandler());
        SetRefFuncBtn(VK_F3, "参照", 0);
        SetSortFuncBtn(VK_F4, "表示切替", 0);
        SetFilterFuncBtn(VK_F5, "検索", [this](CVelkXQMDataListFilter& filter) { return NotifyFilterEvent(filter); });
        SetFuncBtn(VK_RETURN, "確定", [this] { return EnterEvent(); });
        SetFuncBtn(VK_ESCAPE, "ｷｬﾝｾﾙ", FuncHandler());
        SetFuncAutoArrange(1);
        SetDblClickFunc([this] { return OnListDblClick(); });

        std::vector<stColumnInfo> columns;
        SetDataListColumn(columns);
        const std::string sort = std::string("KomonsakiCode") + "," + "JigyonendoTo DESC";
        CVelkXQMDataListFilter filter(_m_Filter.WhereString);
        const int read = SetListColumnInfo(7, columns, sort, filter, _m_OpenMode == 0 ? kListId : "");

        if (_m_OpenMode == 2 && _m_SelectMode == 2) {
            // The list is sorted by KomonsakiCode and then by JigyonendoTo descending, so the
            // first row that matches a business is its latest period. With an empty key and no
            // match, the dialog simply stays open on its starting row.
            for (int row = 0; row < GetItemCount(); ++row) {
                if (GetItemText(row, 0) == _m_SelectKey) {
                    SelectItem(row);
                    return 0;
                }
            }
            // The caller asked for this business: the row the list starts on is another
            // one's, and a run that went on would write that business's statement.
            if (!_m_SelectKey.empty()) {
                // A read result of 1 means the list was loaded and the code is really not in it.
                // Any other result means nothing can be said about the code, so the text blames
                // the list instead.
                std::string text = Format(read == 1 ? kCodeNotListed : kListUnread, ShownCode(_m_SelectKey));
                // A missing home, catalogue or master and a damaged one each need another mend.
                if (read != 1) {
                    std::string server, database;
                    CVelkXQMSLVDialog::GetConnect(server, database);
                    // An empty answer means no particular cause was found, and the message then
                    // stays as it is.
                    const std::string problem = XqCatalogue::ListProblem(server, database);
                    if (!problem.empty()) text += "\n" + problem;
                }
                ShowBox(text, MB_ICONEXCLAMATION);
                EndDialog(IDCANCEL);
            }
        }
        return 0;
    }
    WQ_CATCH("OnInitDialog()")
}

// Closes the dialog only if NotifyOkEvent accepts the row; a refusal leaves the list open for
// another choice. The return value is 1 either way, so it does not tell whether a data set was
// opened.
int CDWQ9010::OnListDblClick() {
    WQ_TRY {
        if (NotifyOkEvent() == 1) EndDialog(IDOK);
        return 1;
    }
    WQ_CATCH("OnListDblClick()")
}

// ----- Search -----------------------------------------------------------------------

int CDWQ9010::NotifyFilterEvent(CVelkXQMDataListFilter& filter) {
    // The list's present connection is copied into the filter first, so that the search dialog
    // works on the same database. On cancel the method returns before any condition is read back,
    // and the previous search stays in force. The code list is applied only when IsCodeList() is
    // 1, even if it is empty, because an empty result differs from no restriction by code.
    WQ_TRY {
        CVelkXQMSLVDialog::GetConnect(_m_Filter.Server, _m_Filter.Database, _m_Filter.Location);
        CDWQ0100 dialog;
        dialog.SetFilter(_m_Filter);
        dialog.SetBopFilter(_m_BopFilter);
        dialog.SetKivoInstall(_m_KivoInstall);
        dialog.SetHelpFlag(_m_HelpFlag);
        if (dialog.DoModal() != IDOK) return 0;
        dialog.GetFilter(_m_Filter);
        dialog.GetBopFilter(_m_BopFilter);
        std::string where;
        dialog.GetWhereString(where);
        filter.SetFilterString(where);
        std::vector<std::string> codes;
        dialog.GetCodeList(codes);
        if (dialog.IsCodeList() == 1) filter.SetCodeFilterList(codes);
        return 1;
    }
    WQ_CATCH("NotifyFilterEvent()")
}

// ----- Opening a data set -----------------------------------------------------------

int CDWQ9010::ShowBox(const std::string& text, uint32_t flags) {
    std::string title;
    GetProgramTitle(title);
    return MessageBox(text, title, flags);
}

// Tries to open the selected data set and returns 1 only with its lock stored in _m_OpenData. The
// steps build on each other: connect, get the database's access object, find the selected key,
// check access, take the lock. What follows depends on the open mode: 0 checks password and state,
// 1 the right to see individual numbers, 2 the password only. These checks run under the lock, and
// a failed one returns 0 before the extra reference is added, so the local holder lets the lock
// go.
int CDWQ9010::EnterEvent() {
    WQ_TRY {
        std::string server, database;
        CVelkXQMSLVDialog::GetConnect(server, database);
        TarnPtr<CVelkXQMServer> srv;
        TarnPtr<CVelkXQMAccess> access;
        TarnPtr<CVelkXQMLock> lock;
        // Whatever way the attempt ends, a server that was connected is disconnected
        // before the holders release it.
        bool connected = false;
        struct Disconnect {
            // Both members are references, so the destructor sees the values at the time of
            // leaving, not those at the start. Locals are destroyed in reverse order, so this
            // object must stay declared after the holders in order to run before them.
            TarnPtr<CVelkXQMServer>& server;
            bool& connected;
            ~Disconnect() {
                if (connected && server) server->Disconnect();
            }
        } disconnect{srv, connected};

        if (VelkXQMCreateInstance(VELKXQM_SERVER, srv.out()) != 1 || srv->Initialize(kWqProductKey, kWqProgramKey) != 1 ||
            srv->Connect(server, 1) != 1) {
            // The conditions short-circuit, so Initialize and Connect are not called on a server
            // that was not created. connected is still false here, and no disconnect follows.
            ShowBox(kNoConnection, MB_ICONEXCLAMATION);
            return 0;
        }
        connected = true;
        if (srv->GetXQAccessByName(database, access.out(), 0) != 1 || !access) {
            ShowBox(kNoConnection, MB_ICONEXCLAMATION);
            return 0;
        }
        int32_t dataKey = 0;
        if (GetSelectedDataKey(dataKey) != 1) {
            ShowBox(kNoSelection, MB_ICONEXCLAMATION);
            return 0;
        }
        _m_DataKey = dataKey;
        if (!CheckDataSetAccess(*access, dataKey)) return 0;

        if (WqTakeDataLock(*access, dataKey, lock) != WqOpenRefusal::None) {
            // The error code is fetched straight after the failed lock, before the message and the
            // redraw. Only a code that means "in use" gets that text; any other failure is
            // reported as possibly deleted.
            const std::string code = TarnCreateErrorInfo().code;
            ShowBox(WqIsInUse(code) ? kWqDataInUse : kRemovedFullWidth, MB_ICONEXCLAMATION);
            RedrawDataList(0);
            return 0;
        }
        CWqOpenPrompt prompt;
        if ((_m_OpenMode == 0 || _m_OpenMode == 2) &&
            WqCheckDataPassword(*access, server, database, dataKey, prompt) != 1)
            return 0;
        if (_m_OpenMode == 1 && !CheckDataSetNumberRight(*access, dataKey, server, database)) return 0;
        if (_m_OpenMode == 0 && WqCheckDataState(*access, dataKey, server, database, prompt) != 1) return 0;

        // The lock outlives this attempt's holders: it passes to the caller.
        lock->AddRef();
        _m_OpenData = lock.get();
        m_OpenDataTaken = false;
        return 1;
    }
    WQ_CATCH("EnterEvent()")
}

int32_t CDWQ9010::CheckDataAccess(CVelkXQMAccess& access, int32_t dataKey) {
    return access.CheckAccess(dataKey, 0);
}

// Returns 1 if access is granted. Otherwise it turns the last error into a refusal kind, shows the
// matching text and returns 0. A kind without a text of its own falls to the default branch, which
// shows the error's own message.
int32_t CDWQ9010::CheckDataSetAccess(CVelkXQMAccess& access, int32_t dataKey) {
    if (CheckDataAccess(access, dataKey) != 0) return 1;
    const TarnErrorInfo error = TarnCreateErrorInfo();
    switch (WqAccessRefusal(error.code)) {
        case WqOpenRefusal::NoRight:
            // Mode 2 gets a text that speaks only of usage rights, without the login hint.
            ShowBox(CVelkOEMInfo::GetOEMMode() == 2 ? kNoRightPartner : kNoRight, MB_ICONEXCLAMATION);
            break;
        case WqOpenRefusal::NotLoggedIn:
            ShowBox(kNotLoggedIn, MB_ICONEXCLAMATION);
            break;
        case WqOpenRefusal::OtherProduct:
            ShowBox(kOtherProduct, MB_ICONEXCLAMATION);
            break;
        case WqOpenRefusal::Removed:
            ShowBox(kRemovedHalfWidth, MB_ICONEXCLAMATION);
            break;
        default:
            MessageBoxInfo(error.message, 0);
            break;
    }
    // The list is redrawn after each kind of refusal, since the row may no longer match what is in
    // the database.
    RedrawDataList(0);
    return 0;
}

// Decides whether a data set may be opened as far as individual numbers go. The data set's own
// database is asked first, and the second one only if that does not settle it. Returns 1 to go on,
// or 0 after showing the refusal.
int32_t CDWQ9010::CheckDataSetNumberRight(CVelkXQMAccess& access, int32_t dataKey, const std::string& server,
                                   const std::string& database) {
    CWQDB db(kWqProductKey, kWqProgramKey);
    db.SetDBInfoEx(server, database);
    db.SetDataKey(dataKey);
    // Starts at 0, so a right that is not filled in counts as not granted.
    int32_t right = 0;
    db.GetAuthSecurityData(dataKey, &right);
    int row = -1;
    if (GetItemByDataKey(dataKey, row) == 1 && GetItemText(row, 4) == "個人") _m_KojinFlag = 2;
    // Any one of four conditions is enough to pass: the database is not a secure one, the right is
    // 1, the data is not an individual's, or the caller's flag is 1. With a secure database, right
    // 0, _m_KojinFlag 2 and _m_CheckFlag 0, none holds and the second database is asked.
    if (db.IsSecureDatabase() != 1 || right == 1 || _m_KojinFlag != 2 || _m_CheckFlag == 1) return 1;

    CWQDB other("KALVIRON", "Mz43");
    other.SetDBInfoEx(_m_CheckServer, _m_CheckDatabase);
    TarnPtr<CVelkXQMServer> otherServer;
    TarnPtr<CVelkXQMAccess> otherAccess;
    // Stays 0 unless the second database can be reached and grants the right, so a failed
    // connection ends in refusal.
    int32_t allowed = 0;
    // Without the other product's database there is nothing that grants the right.
    if (other.GetXQAccess(otherServer.out(), otherAccess.out()) == 1 && otherAccess)
        allowed = access.CheckNumberRight(*otherAccess, {dataKey});
    // The access object is let go before its server is disconnected. The server is tested by
    // itself because it may have been obtained even when the access object was not.
    otherAccess.reset();
    if (otherServer) otherServer->Disconnect();
    if (allowed != 0) return 1;
    // Only mode 1 gets the text that mentions the login; every other mode gets the one about
    // access rights alone.
    ShowBox(CVelkOEMInfo::GetOEMMode() == 1 ? kNoNumberRight : kNoNumberRightPartner, MB_ICONEXCLAMATION);
    return 0;
}

}  // namespace wq
