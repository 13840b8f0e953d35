// The online master-data client: its message table, the login gate, the business-database
// calls and the lookups.
#include "core/CKivoMDB.h"

#include <unistd.h>

#include <exception>

#include "core/CWQSettings.h"
#include "core/CommonService.h"
#include "core/CommonText.h"
#include "core/ProgramTitle.h"
#include "text/Cp932.h"
#include "platform/TarnBase/TarnBpLCMapString.h"
#include "platform/Windows/MessageBox.h"

namespace wq {
namespace {

constexpr const char* kProduct = kWqProductKey;
constexpr const char* kProgram = kWqProgramKey;

// The size test comes first because the unsigned subtraction would wrap for a text shorter than
// the tail.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Full-width characters without full-width blanks, as the service compares names.
std::string PrepareSearchText(const std::string& text) {
    // Widening comes before the deletion, so a half-width blank has become a full-width one by
    // then and one deletion removes both kinds.
    return DeleteMbcsChar(ConvertCharType(LCMAP_FULLWIDTH, text), "　");
}

// One service object for one call. A failure that escapes the service (which the real
// library reports by exception) counts as a failed call.
template <class Service, class Call>
int32_t CallService(int32_t id, Call&& call) {
    // Returns what the call returns, or 0 when the object cannot be created. No box is shown here;
    // the methods above this layer decide whether a failure gets a message. The service pointer
    // lives inside the try block, so no object is kept from one call to the next, and exceptions
    // not derived from std::exception pass through.
    try {
        TarnPtr<Service> service;
        if (!VelkCMDCreateInstance(id, service.out()) || !service) return 0;
        return call(*service);
    } catch (const std::exception& e) {
        return VelkCMDFail(kEVC500, e.what());
    }
}

// Adds the Initialize step that the lookup services get before their call; a result other than 1
// ends the lookup as a failure. It runs inside CallService, so an exception from Initialize is
// turned into a failed call as well.
template <class Service, class Call>
int32_t CallLookup(int32_t id, const void* owner, Call&& call) {
    return CallService<Service>(id, [&](Service& service) -> int32_t {
        if (service.Initialize(kProduct, kProgram, owner) != 1) return 0;
        return call(service);
    });
}

std::string ComputerName() {
    // The buffer is zeroed and its last byte withheld from gethostname, so the name stays
    // terminated even when it fills the space. A failed call gives an empty name rather than
    // stopping the log entry.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return std::string();
    return LeftMbcs(name, 16);
}

}  // namespace

CKivoMDB::CKivoMDB() {
    // Rows are found by code, so their order does not matter as long as codes stay unique; the
    // first match would win. The pointers refer to string literals, which outlive the client. The
    // style is 0x30 for an exclamation icon and 0x40 for an information icon.
    m_MessageInfo = {
        {"001",
         "郵便番号の最初の3桁、または、住所が入力されていません。\n"
         "郵便番号の最初の3桁を入力するか、都道府県名、または市区町村名までの住所を入力してください。",
         0x30},
        {"002", "設定されている郵便番号、住所に該当する情報はありませんでした。\n入力内容についてもう一度確認してください。",
         0x30},
        {"008", "現在、当機能を利用することができません。\n(ミルテKivoのログイン状況を確認してください。)", 0x30},
        {"009", "現在、当機能を利用することができません。\n(インターネットの接続状況、サービス時間等を確認してください。)",
         0x30},
        {"010", "現在、当機能を利用することができません。\n(ミルテKivoのインストール状況を確認してください。)", 0x40},
        {"011", "現在、ミルテKivoに前回のログイン情報でログインしているため、当機能を利用することができません。", 0x30},
        {"024",
         "「データ管理のミルテ」に事業者情報が存在しません。\n※存在している場合は、アクセス権限を確認してください。",
         0x30},
        {"027",
         "「データ管理のミルテ」に[事業者コード]と同一の[事業者コード]の事業者情報が存在しません。\n"
         "※存在している場合は、アクセス権限を確認してください。",
         0x30},
        {"030", "データに対するアクセス権限がないため、処理を実施できません。", 0x30},
        {"031", "アクセスログの書き込みに失敗したため、処理を継続できません。\nデータベース接続を確認してください。", 0x30},
        {"101",
         "税理士一覧より、代表税理士を選択してください。\n"
         "※選択された税理士の情報は「税理士又は税理士法人」の[氏名又は名称]欄等に反映されます。",
         0x40},
        {"102",
         "税理士一覧より、担当する税理士を選択してください。\n"
         "※選択された税理士の情報は「税理士又は税理士法人」の[連絡先]欄に反映されます。",
         0x40},
        {"103",
         "税理士一覧より、書面作成に係る税理士を選択してください。\n"
         "※選択された税理士の情報は「書面作成に係る税理士」の[氏名]欄等に反映されます。",
         0x40},
        {"999", "%s", 0x30},
    };
}

int CKivoMDB::ShowMessage(const std::string& code, const void*) {
    std::string title;
    GetProgramTitle(title);
    for (const CTMessageInfo& row : m_MessageInfo)
        if (code == row.code) return ShowMessageBox(row.text, title, row.type);
    return IDCANCEL;
}

int CKivoMDB::CheckLogin() {
    // Just the two named states refuse; any other status passes through the default branch. The
    // message has already been shown when 0 comes back, so callers return without adding one.
    switch (GetLoginStatus()) {
        case kLoginNone:
            ShowMessage("008");
            return 0;
        case kLoginPrevious:
            ShowMessage("011");
            return 0;
        default:
            return 1;
    }
}

void CKivoMDB::ShowServiceError(bool addressSearch) {
    // Reads the error left by the failed call, so it has to run before another service call can
    // replace it. kEVC411 has its own message in an address search and falls to "009" in the other
    // lookups.
    const std::string code = TarnCreateErrorInfo().code;
    if (code == kEVC401)
        ShowMessage("008");
    else if (addressSearch && code == kEVC411)
        ShowMessage("001");
    else
        ShowMessage("009");
}

// ----- Business databases -----

int32_t CKivoMDB::GetBopDBInfo(std::vector<CVelkCMDBopDBInfo>& databases, int32_t) {
    // There is no login gate and no message on this path: a failure reaches the caller as a plain
    // 0. The next two methods and GetBopDataUser work the same way.
    return CallService<CVelkCMDBopDatabase1>(VELKCMD_BOPDATABASE,
                                             [&](CVelkCMDBopDatabase1& s) { return s.GetBopDBInfo(databases); });
}

int32_t CKivoMDB::GetBopDataHeader(const std::string& databaseKey, std::vector<CVelkCMDBopDataHeader>& records,
                                   int32_t) {
    return CallService<CVelkCMDBopDatabase1>(
        VELKCMD_BOPDATABASE, [&](CVelkCMDBopDatabase1& s) { return s.GetBopDataHeader(databaseKey, records); });
}

int32_t CKivoMDB::GetBopCustomSetting(const std::string& databaseKey, CVelkCMDBopCustomSetting& setting, int32_t) {
    return CallService<CVelkCMDBopDatabase1>(
        VELKCMD_BOPDATABASE, [&](CVelkCMDBopDatabase1& s) { return s.GetBopCustomSetting(databaseKey, setting); });
}

int32_t CKivoMDB::GetBopData(const std::string& databaseKey, BOPFILTERDATA filter,
                             std::vector<CVelkCMDBopDataHeader>& found, std::vector<CVelkCMDBopDataHeader>& other,
                             int32_t) {
    // The gate comes before the service object is created, so a refused search leaves found and
    // other as the caller passed them.
    if (!CheckLogin()) return 0;
    return CallService<CVelkCMDBopDatabase1>(VELKCMD_BOPDATABASE, [&](CVelkCMDBopDatabase1& s) {
        return s.GetBopData(databaseKey, filter, found, other);
    });
}

int32_t CKivoMDB::GetBopDataUser(const std::string& key, int32_t number, std::vector<CVelkCMDBopDataUser>& users) {
    return CallService<CVelkCMDBopDataUser1>(
        VELKCMD_BOPDATAUSER, [&](CVelkCMDBopDataUser1& s) { return s.GetBopDataUser(key, number, users); });
}

CVelkCMDAccessLogRecord CKivoMDB::LogRecord(const std::vector<std::string>& dataItems, const std::string& operation,
                                            const std::string& detail, int32_t kind) const {
    // Both access logs build their entry here, so computer name and program title are filled in
    // the same way whichever service receives it.
    CVelkCMDAccessLogRecord record;
    record.ComputerName = ComputerName();
    GetProgramTitle(record.ProgramTitle);
    record.DataItems = dataItems;
    record.Operation = operation;
    record.Detail = detail;
    record.Kind = kind;
    return record;
}

int32_t CKivoMDB::WriteBopAccessLog(const std::vector<std::string>& dataItems, const std::string& operation,
                                    const std::string& detail, int32_t kind) {
    const CVelkCMDAccessLogRecord record = LogRecord(dataItems, operation, detail, kind);
    const int32_t result = CallService<CVelkCMDBopDatabase1>(
        VELKCMD_BOPDATABASE, [&](CVelkCMDBopDatabase1& s) { return s.WriteAccessLog(record); });
    // The box belongs to this method, so a caller that gets 0 need not report the failure again.
    // The login gate is not asked first; without a login the outcome depends on the service.
    if (result == 0) ShowMessage("031");
    return result;
}

int32_t CKivoMDB::WriteUserAccessLog(const std::vector<std::string>& dataItems, const std::string& operation,
                                     const std::string& detail, int32_t kind) {
    const CVelkCMDAccessLogRecord record = LogRecord(dataItems, operation, detail, kind);
    // Differs from WriteBopAccessLog in the service that takes the record; the entry and the
    // failure message are the same.
    const int32_t result = CallService<CVelkCMDBopDataUser1>(
        VELKCMD_BOPDATAUSER, [&](CVelkCMDBopDataUser1& s) { return s.WriteAccessLog(record); });
    if (result == 0) ShowMessage("031");
    return result;
}

// ----- Lookups -----

int CKivoMDB::SearchAddress(CVelkCMDAddressRequest& request, const void* owner) {
    if (!CheckLogin()) return 0;
    request.Address = PrepareSearchText(request.Address);
    // The service needs at least the postcode's first three digits or a prefecture or
    // city name.
    if (!(Cp932Width(request.Address) > 3 || Cp932Width(request.Yuubin) > 2)) {
        ShowMessage("001");
        return 0;
    }
    // A failed call and an empty result are kept apart: the return value tells of failure, while
    // count tells what a successful search found.
    int32_t count = 0;
    if (!CallLookup<CVelkCMDAddress1>(VELKCMD_ADDRESS, owner,
                                      [&](CVelkCMDAddress1& s) { return s.Search(request, count); })) {
        ShowServiceError(true);
        return 0;
    }
    if (count == 0) {
        ShowMessage("002");
        return 0;
    }
    // A count of 3 gives 0 without a box, unlike a count of 0, which has shown "002" above.
    return count == 3 ? 0 : 1;
}

int CKivoMDB::SearchAreaCode(CVelkCMDAreaCodeRequest& request, const void* owner) {
    if (!CheckLogin()) return 0;
    if (!CallLookup<CVelkCMDAreaCode1>(VELKCMD_AREACODE, owner,
                                       [&](CVelkCMDAreaCode1& s) { return s.Search(request); })) {
        ShowServiceError(false);
        return 0;
    }
    // An empty result is a quiet 0 here; a failure also returns 0 but has shown its message first.
    return request.Found.empty() ? 0 : 1;
}

std::string CKivoMDB::PrepareTaxOfficeName(const std::string& name, int32_t kind) {
    std::string prepared = PrepareSearchText(name);
    // An empty name must stay empty, or the search would be made for a bare suffix. Kinds other
    // than 8 and 4 get the widened name without completion.
    if (prepared.empty() || (kind != 8 && kind != 4)) return prepared;
    // Five bytes hold at most two full-width characters. A name that short takes the whole suffix
    // without a look at its ending: 税務 (4 bytes) becomes 税務税務署, while 渋谷税務 (8 bytes) goes on to
    // the ending tests and gains just 署.
    const bool shortName = Cp932Width(prepared) <= 5;
    if (kind == 8) {
        if (shortName) return prepared + "税務署";
        if (EndsWith(prepared, "税務署")) return prepared;
        return prepared + (EndsWith(prepared, "税務") ? "署" : "税務署");
    }
    if (shortName) return prepared + "国税局";
    // Names ending in 事務所 count as complete for this kind too, so 沖縄国税事務所 stays as it is. The
    // partial endings below are then completed with their one missing character, and the full
    // suffix is left for names such as 関東信越.
    if (EndsWith(prepared, "国税局") || EndsWith(prepared, "事務所")) return prepared;
    if (EndsWith(prepared, "国税")) return prepared + "局";
    if (EndsWith(prepared, "事務")) return prepared + "所";
    return prepared + "国税局";
}

int CKivoMDB::SearchTaxOffice(CVelkCMDTaxOfficeRequest& request, int32_t kind, const void* owner) {
    if (!CheckLogin()) return 0;
    // The completed name is written back before the call, so the caller sees it even when the
    // lookup fails or finds nothing.
    request.Name = PrepareTaxOfficeName(request.Name, kind);
    if (!CallLookup<CVelkCMDTaxOffice1>(VELKCMD_TAXOFFICE, owner,
                                        [&](CVelkCMDTaxOffice1& s) { return s.Search(request, kind); })) {
        ShowServiceError(false);
        return 0;
    }
    return request.Found.empty() ? 0 : 1;
}

int CKivoMDB::SelectTaxAccountant(CVelkCMDTaxAccountantRequest& request, int32_t kind, const void* owner) {
    if (!CheckLogin()) return 0;
    static const char* const kPrompts[] = {"101", "102", "103"};
    // The range test guards the array index. Another kind skips the prompt but still opens the
    // selection, and the button pressed on the prompt has no effect on what follows. The kind is
    // not passed on: the service gets mode 7 whichever prompt was shown.
    if (kind >= 0 && kind <= 2) ShowMessage(kPrompts[kind], owner);
    if (!CallLookup<CVelkCMDTaxAccountant1>(VELKCMD_TAXACCOUNTANT, owner,
                                            [&](CVelkCMDTaxAccountant1& s) { return s.Select(request, 7); })) {
        ShowServiceError(false);
        return 0;
    }
    return request.Found.empty() ? 0 : 1;
}

int CKivoMDB::GetTaxAccountantList(CVelkCMDTaxAccountantRequest& request, const void* owner) {
    // The list may be read on the previous login's data; only no login at all refuses.
    if (GetLoginStatus() == kLoginNone) {
        ShowMessage("008");
        return 0;
    }
    if (!CallLookup<CVelkCMDTaxAccountant1>(VELKCMD_TAXACCOUNTANT, owner,
                                            [&](CVelkCMDTaxAccountant1& s) { return s.Select(request, 8); })) {
        ShowServiceError(false);
        return 0;
    }
    return request.Found.empty() ? 0 : 1;
}

int CKivoMDB::SearchMasterData(CVelkCMDMasterDataRequest& request, const void* owner) {
    // The gate must pass before the request reaches the service, and a refusal leaves the request
    // unchanged.
    if (!CheckLogin()) return 0;
    if (!CallLookup<CVelkCMDMasterData1>(VELKCMD_MASTERDATA, owner,
                                         [&](CVelkCMDMasterData1& s) { return s.Search(request); })) {
        ShowServiceError(false);
        return 0;
    }
    return request.Found.empty() ? 0 : 1;
}

}  // namespace wq
