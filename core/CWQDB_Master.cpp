// The database access object's business master (read from the platform's data object and
// copied into the settings record), the data set's property record, the masking of
// personal data and the secured-database state.
#include <functional>
#include <mutex>

#include "core/CWQDB.h"
#include "core/DataManageRules.h"
#include "core/WqValueRefusal.h"
#include "core/TextRoom.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "model/KANYOSAKI.h"
#include "platform/Schema/WqSchema.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkXQMDLG/CVelkXQMPWDConfirm.h"

namespace wq {
namespace {

const char kMasterOutOfRange[] = "関与先のマスタの列[%s]に、範囲外の数値が入っています。";
const char kNotADate[] = "日付として読めない値[%s]が入っています。正しい日付（例 2023-01-01）に直してください。";
const char kNotEncoded[] =
    "名称が壊れていて文字に戻せません（保存されている値[%s]）。事業者の名称を入力し直してください。";

// The platform's table that holds a column of the master.
std::string MasterTableOf(const std::string& column) {
    // A column found in both tables is named under CmDataManage, the first searched. One found in
    // neither falls back to the same name, so a refusal still has a table to show.
    for (const char* name : {"CmDataManage", "WqDataManage"}) {
        if (const WqTable* t = WqFindTable(name)) {
            for (const WqColumn& c : t->columns)
                if (c.name == column) return name;
        }
    }
    return "CmDataManage";
}

std::mutex& PromptMutex() {
    static std::mutex m;
    return m;
}

CWQDB::PasswordPrompt& Prompt() {
    // Built on first use and shared by all CWQDB objects, not held per connection. Its users take
    // PromptMutex before touching it.
    static CWQDB::PasswordPrompt prompt;
    return prompt;
}

// The partner edition makes a business read-only by its own settings.
int32_t PartnerReadOnly(const std::string& program, const std::string& server, const std::string& database,
                        const std::string& code) {
    TarnPtr<CVelkCOSE> partner;
    // Without the partner component the answer is 0, not read-only. The result also stays 0 if
    // GetReadOnly writes nothing; callers test it for non-zero, not for 1.
    if (!VelkCOSECreateInstance(3, partner.out()) || !partner) return 0;
    int32_t result = 0;
    partner->GetReadOnly(program, server, database, code, result);
    return result;
}

// The master row's columns into the record, in the order of its fields; the refusal of the
// first value the statement cannot be made from, or the empty text.
std::string ReadMasterRow(const CVelkXQMData& data, DATAMANAGE& master) {
    // The code is read ahead of the loop so that a refusal can name the business. Failures leave
    // in two ways: text, date and whole-row faults come back as text, which ReadData raises to its
    // caller, while a bad number throws, which ReadData shows before returning 0.
    std::string code;
    int32_t codeStatus = 0;
    data.GetString("KomonsakiCode", code, codeStatus);
    const std::string label = KomonsakiLabel(code);
    for (const DataManageField& f : DataManageFields()) {
        int32_t status = 0;
        switch (f.kind) {
            case DataManageField::Kind::Text: {
                std::string text;
                if (data.GetString(f.name, text, status) != 1) {
                    return WqReadRefusal(MasterTableOf(f.name), f.name, Format(kNotEncoded, text), label).GetMessage();
                }
                if (status == 1) text.clear();
                // A master text is never cut: the business name or the trade name would reach
                // the statement and the next save shorter, without a word.
                if (const std::string why = TextFault(text, KeptRoom(f)); !why.empty())
                    return WqReadRefusal(MasterTableOf(f.name), f.name, why, label).GetMessage();
                master.*f.text = std::move(text);
                break;
            }
            case DataManageField::Kind::Date: {
                COleDateTime value = VelkDBANullDateTime();
                if (data.GetDateTime(f.name, value, status) != 1) {
                    // The value could not be read as a date, so the same column is read again as
                    // text to show the person what is stored.
                    std::string stored;
                    int32_t storedStatus = 0;
                    data.GetString(f.name, stored, storedStatus);
                    return WqReadRefusal(MasterTableOf(f.name), f.name, Format(kNotADate, stored), label).GetMessage();
                }
                master.*f.date = status == 1 ? YMDDATA{} : CWQDB::ToYMD(value);
                break;
            }
            case DataManageField::Kind::Int: {
                int32_t value = 0;
                if (data.GetInt(f.name, value, status) != 1) throw DataError(Format(kMasterOutOfRange, f.name));
                master.*f.number = value;
                break;
            }
            case DataManageField::Kind::Flag: {
                uint8_t value = 0;
                if (data.GetByte(f.name, value, status) != 1) throw DataError(Format(kMasterOutOfRange, f.name));
                master.*f.number = status == 1 ? 0 : value;
                break;
            }
        }
    }
    // The whole-row checks wait until the loop has filled the fields, as the year check needs
    // HojinKojinKubun and both ends of the year together. The name is tested first, so a row with
    // both faults reports the name.
    if (const std::string why = KomonsakiNameFault(master.CmEN16_KomonsakiName); !why.empty()) {
        return WqReadRefusal(MasterTableOf("CmEN16_KomonsakiName"), "CmEN16_KomonsakiName", why, label).GetMessage();
    }
    if (const std::string why = KojinNendoFault(master.HojinKojinKubun, master.JigyonendoFrom, master.JigyonendoTo);
        !why.empty()) {
        return WqReadRefusal(MasterTableOf("JigyonendoFrom"), "JigyonendoFrom・JigyonendoTo", why, label).GetMessage();
    }
    return std::string();
}

}  // namespace

int32_t CWQDB::ReadData() {
    // Emptied before anything can fail, so a failed load cannot leave the previous business's
    // master in place. The new one is built in a local record and moved in as the last step. The
    // property record and the security object are replaced earlier and may already be new when a
    // later step fails.
    m_DataManage = DATAMANAGE{};
    // A value of the master the statement cannot be made from is the data's fault, not the
    // platform's: it stops the load with the place to mend rather than being shown here.
    std::string refusal;
    try {
        WQ_TRY {
            PlatformLink link;
            ConnectPlatform(link, false);
            TarnPtr<CVelkXQMData> data;
            // Without its master the data set cannot be loaded at all.
            if (link.access->GetData(m_DataKey, data.out(), 0) != 1 || !data)
                throw CreateException("LPVELKXQM_XQACCESS [GetData()] ERROR");

            DATAMANAGE master;
            refusal = ReadMasterRow(*data, master);
            if (!refusal.empty()) throw DataError(refusal);

            m_DataProperty.Comment.clear();
            m_DataProperty.CarryingOutFlag = 0;
            m_DataProperty.ReadOnlyFlag = 0;
            int32_t supported = 0;
            if (link.access->IsSupportDataProperty(supported, 0) == 1 && supported == 1) {
                link.access->GetDataProperty(m_DataKey, m_DataProperty, 0);
                if (CVelkOEMInfo::GetOEMMode() == 2) {
                    const int32_t partner =
                        PartnerReadOnly(m_ProgramKey, m_ServerName, m_DatabaseName, master.KomonsakiCode);
                    // Either source is enough, and the result is brought to 0 or 1: own flag 0
                    // with partner 5 gives 1, 0 with 0 gives 0.
                    m_DataProperty.ReadOnlyFlag = m_DataProperty.ReadOnlyFlag != 0 || partner != 0 ? 1 : 0;
                }
            }

            // Without a security answer the masks are left as they are: on, unless the
            // data set said otherwise before.
            m_pSecurity.reset();
            if (link.access->GetSecurity(m_DataKey, m_pSecurity.out(), 0) != 1 || !m_pSecurity)
                throw CreateException("LPVELKXQM_XQACCESS [GetSecurity()] ERROR");
            TarnBWSetPrintMaskMode(1);
            if (m_pSecurity->GetMaskMode() == 0) {
                // A mask mode of 0 lifts both masks, for printing and for viewing; another mode
                // keeps the print mask just switched on.
                TarnBWSetPrintMaskMode(0);
                TarnBWSetViewMaskMode(0);
            }

            _fnCheckSecureDatabase(m_ServerName, m_DatabaseName, link.server.get());
            m_DataManage = std::move(master);
            return 1;
        }
        WQ_CATCH("ReadData()")
    } catch (CWQException& e) {
        // An empty refusal means the platform failed or a number was out of range, which is shown
        // here. A filled one sends the exception on without a box, so the caller must be ready for
        // both a 0 and a throw.
        if (refusal.empty()) {
            e.Show();
            return 0;
        }
        throw;
    }
}

// Copies whatever the master holds, so after a failed ReadData it would blank the matching
// targets; call it after a 1.
void CWQDB::CopyDataManage(KANYOSAKI* kanyosaki) const {
    const RecordTable<KANYOSAKI>& targets = KanyosakiMasterFields();
    const DATAMANAGE& source = m_DataManage;
    for (const DataManageField& f : DataManageFields()) {
        const RecordColumn<KANYOSAKI>* target = targets.Find(f.name);
        if (!target) continue;
        FieldRef ref = target->field(*kanyosaki);
        switch (f.kind) {
            case DataManageField::Kind::Text:
                // get_if gives null when the target is not of the expected type, which leaves it
                // unchanged. The size includes the terminator: 41 keeps 40 CP932 bytes, while 0
                // gives an empty text.
                if (auto p = std::get_if<std::string*>(&ref))
                    **p = Cp932Cut(source.*f.text, target->size > 0 ? static_cast<size_t>(target->size - 1) : 0);
                break;
            case DataManageField::Kind::Date:
                if (auto p = std::get_if<YMDDATA*>(&ref)) **p = source.*f.date;
                break;
            case DataManageField::Kind::Int:
            case DataManageField::Kind::Flag:
                if (auto p = std::get_if<int32_t*>(&ref)) **p = source.*f.number;
                break;
        }
    }
}

DATAPROPERTY CWQDB::GetDataProperty(int32_t dataKey) {
    // The cached record is returned without connecting; before a ReadData it is the default one.
    // Other keys, the loaded one included, go to the platform, and the cache is left as it is.
    WQ_TRY {
        if (dataKey == -1) return m_DataProperty;
        DATAPROPERTY property;
        PlatformLink link;
        ConnectPlatform(link, true);
        int32_t supported = 0;
        if (link.access->IsSupportDataProperty(supported, 0) == 1 && supported == 1) {
            link.access->GetDataProperty(dataKey, property, 0);
            if (CVelkOEMInfo::GetOEMMode() == 2) {
                std::string code;
                // The business code is read for the key asked about, since m_DataManage describes
                // the loaded data set, which may be another.
                link.access->ReadItem(dataKey, "KomonsakiCode", code);
                const int32_t partner = PartnerReadOnly(m_ProgramKey, m_ServerName, m_DatabaseName, code);
                property.ReadOnlyFlag = property.ReadOnlyFlag != 0 || partner != 0 ? 1 : 0;
            }
        }
        return property;
    }
    WQ_CATCH("GetDataProperty()")
}

int32_t CWQDB::_fnCheckSecureDatabase(const std::string& serverName, const std::string& databaseName,
                                      CVelkXQMServer* server) {
    // Reset first, so a path that gives up leaves the database as not secure. The return value
    // tells whether the questions could be asked; the answer itself is in m_IsSecure.
    m_IsSecure = 0;
    try {
        int32_t flag = 1;
        if (server) {
            // A server passed in belongs to the caller and stays connected; one made here is
            // disconnected before the authentication object is asked.
            server->GetEnvironment(flag);
        } else {
            TarnPtr<CVelkXQMServer> own;
            VelkXQMCreateInstance(VELKXQM_SERVER, own.out());
            if (!own) return 0;
            own->Initialize(m_ProductKey, m_ProgramKey);
            if (own->Connect(serverName, 1) == 0) return 0;
            own->GetEnvironment(flag);
            own->Disconnect();
        }
        // A virtualised environment would be asked whether it keeps the database secured;
        // no such component runs here, so it cannot confirm and the flag stays as it is.
        if (flag == 0) {
            TarnPtr<CVelkXQMAuthCheck> auth;
            VelkXQMCreateInstance(VELKXQM_AUTHCHECK, auth.out());
            if (!auth || auth->Initialize(m_ProductKey, m_ProgramKey, serverName, databaseName) != 1) return 0;
            int32_t secured = 1;
            auth->IsSecuredDatabase(secured, 0);
            if (secured == 1) m_IsSecure = 1;
        }
        return 1;
    } catch (CWQException&) {
        // Platform errors stop here, so ReadData, which does not look at the result, goes on
        // loading with m_IsSecure at 0.
        return 0;
    }
}

int32_t CWQDB::IsSecureDatabase() {
    // Asks afresh and leaves m_IsSecure alone. The authentication object is kept between calls and
    // was set up with the names of its making, so call ReleaseAuthCheck after SetDBInfo changes
    // them.
    WQ_TRY {
        if (m_ServerName.empty() || m_DatabaseName.empty() || m_Location.empty()) return 0;
        if (!m_pAuthCheck) CreateAuthCheck();
        int32_t secured = 0;
        m_pAuthCheck->IsSecuredDatabase(secured, 0);
        return secured == 1 ? 1 : 0;
    }
    WQ_CATCH("IsSecureDatabase()")
}

int32_t CWQDB::CreateAuthCheck() {
    WQ_TRY {
        m_pAuthCheck.reset();
        VelkXQMCreateInstance(VELKXQM_AUTHCHECK, m_pAuthCheck.out());
        if (!m_pAuthCheck ||
            m_pAuthCheck->Initialize(m_ProductKey, m_ProgramKey, m_ServerName, m_DatabaseName) != 1) {
            // A half-made object must not stay: IsSecureDatabase takes a non-null member as ready
            // and would go on to ask it.
            m_pAuthCheck.reset();
            throw CreateException("データ認証チェッククラスの生成に失敗しました。");
        }
        return 1;
    }
    WQ_CATCH("CreateAuthCheck()")
}

void CWQDB::ReleaseAuthCheck() { m_pAuthCheck.reset(); }

int32_t CWQDB::GetAuthSecurityData(int32_t dataKey, int32_t* value) {
    // This form takes a data key, the one with three arguments a right. Both replace and then drop
    // m_pAuthCheck, so the object IsSecureDatabase kept is gone afterwards and is made again at
    // need.
    WQ_TRY {
        CreateAuthCheck();
        const int32_t result = m_pAuthCheck->GetAccessRight(dataKey, *value, 0);
        ReleaseAuthCheck();
        return result;
    }
    WQ_CATCH("GetAuthSecurityData()")
}

int32_t CWQDB::GetAuthSecurityData(int32_t right, int32_t* allowed, int32_t reserved) {
    WQ_TRY {
        CreateAuthCheck();
        const int32_t result = m_pAuthCheck->CheckRight(right, *allowed, reserved);
        ReleaseAuthCheck();
        return result;
    }
    WQ_CATCH("GetAuthSecurityData()")
}

int32_t CWQDB::AuthCheck(const std::string& productKey, const std::string& programKey, int32_t right) {
    // Works with the keys passed in and an object of its own, so m_pAuthCheck is left alone. A
    // database that is not secured gives 1 without asking about the right; in a secured one a
    // CheckRight that writes nothing gives 0.
    WQ_TRY {
        TarnPtr<CVelkXQMAuthCheck> auth;
        VelkXQMCreateInstance(VELKXQM_AUTHCHECK, auth.out());
        if (!auth || auth->Initialize(productKey, programKey, m_ServerName, m_DatabaseName) != 1)
            throw CreateException("LPVELKXQM_SERVER [GetDatabaseByName()] ERROR");
        int32_t secured = 0;
        auth->IsSecuredDatabase(secured, 0);
        if (secured != 1) return 1;
        int32_t allowed = 0;
        auth->CheckRight(right, allowed, 0);
        return allowed;
    }
    WQ_CATCH("AuthCheck()")
}

int32_t CWQDB::GetSecureDatabaseProperty(CVelkXQMSecureDatabaseProperty* property) {
    WQ_TRY {
        TarnPtr<CVelkXQMSecureDatabase> secure;
        VelkXQMCreateInstance(VELKXQM_SECUREDATABASE, secure.out());
        if (!secure) return 0;
        if (secure->Initialize(m_ProductKey, m_ProgramKey, m_ServerName, m_DatabaseName) != 1) return 0;
        return secure->GetProperty(*property, 0) == 1 ? 1 : 0;
    }
    WQ_CATCH("GetSecureDatabaseProperty()")
}

CWQDB::PasswordPrompt CWQDB::SetPasswordPrompt(PasswordPrompt prompt) {
    // The previous prompt is returned so that a caller can put it back later. An empty one is
    // accepted and makes _PassWordCheck refuse protected data sets.
    std::lock_guard<std::mutex> lock(PromptMutex());
    PasswordPrompt previous = std::move(Prompt());
    Prompt() = std::move(prompt);
    return previous;
}

int32_t CWQDB::_PassWordCheck(int32_t dataKey) {
    // The platform link ends before the prompt waits for a person. The prompt is copied under the
    // mutex and called outside it, so one that itself calls SetPasswordPrompt does not block. A
    // missing prompt and a cancel return 0, the same as a wrong password. The typed text is
    // overwritten at its own length once Confirm has used it.
    WQ_TRY {
        std::string marker;
        {
            PlatformLink link;
            ConnectPlatform(link, true);
            link.access->GetPassword(dataKey, marker, 0);
        }
        const bool ours = dataKey == m_DataKey && m_pDataLock;
        if (marker.empty()) {
            // Marking needs both the current data key and a held lock, so LockCheck or SetDataLock
            // comes first; checking another data set returns 1 without marking this one.
            if (ours) m_OpenChecked = true;
            return 1;
        }
        PasswordPrompt prompt;
        {
            std::lock_guard<std::mutex> lock(PromptMutex());
            prompt = Prompt();
        }
        if (!prompt) return 0;
        std::string typed;
        if (!prompt(typed)) return 0;
        CVelkXQMPWDConfirm confirm(m_ProductKey, m_ProgramKey, m_ServerName, m_DatabaseName, dataKey);
        const int32_t result = confirm.Confirm(typed) == 1 ? 1 : 0;
        typed.assign(typed.size(), '\0');
        if (result == 1 && ours) m_OpenChecked = true;
        return result;
    }
    WQ_CATCH("_PassWordCheck()")
}

}  // namespace wq
