// The database access object's writing side: transactions on its session, the column
// writers of the table writers, the business master written back to the platform, the
// access log, deletion, the duplicate check and the maintenance helpers of the platform.
#include "core/CWQDB.h"

#include "core/CWQRegist.h"
#include "core/DataManageRules.h"
#include "core/WqValueRefusal.h"
#include "core/TextRoom.h"
#include "core/WqWriteRefusal.h"
#include "text/WqFormat.h"
#include "model/KANYOSAKI.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkXQMDLG/JDateConvert.h"

namespace wq {
namespace {

constexpr const char* kLogFailure =
    "アクセスログの書き込みに失敗したため、処理を継続できません。\nデータベース接続を確認してください。";

constexpr const char* kNoBusinessCode = "事業者コードが入力されていないため、データを保存できません。";

// The platform's table of the business list, which the master save writes.
constexpr const char* kMasterTable = "CmDataManage";
// The platform's table of the business's fiscal year.
constexpr const char* kYearTable = "WqDataManage";
// The platform's table of the access log.
constexpr const char* kLogTable = "XqAccessLog";

// The master rows of a business code and fiscal year. Only constant text is SQL here: the
// code and both dates are bound.
constexpr const char* kSelectByCode =
    "SELECT * FROM CmDataManage INNER JOIN WqDataManage ON CmDataManage.VqDataKey = WqDataManage.VqDataKey "
    "WHERE CmDataManage.KomonsakiCode = ? AND WqDataManage.JigyonendoFrom = ? AND WqDataManage.JigyonendoTo = ?";
// The data set itself left out of the search; its key is bound as the fourth value.
constexpr const char* kOtherThanThis = " AND CmDataManage.VqDataKey <> ?";

// Every master text of the settings record against the room the next load holds it to,
// before anything of the master changes: the platform's file takes any length, and the
// trade name would come back cut.
void CheckMasterTexts(KANYOSAKI& kanyosaki, const std::string& label) {
    const RecordTable<KANYOSAKI>& sources = KanyosakiMasterFields();
    for (const DataManageField& f : DataManageFields()) {
        const RecordColumn<KANYOSAKI>* source = f.kind == DataManageField::Kind::Text ? sources.Find(f.name) : nullptr;
        if (!source) continue;
        const FieldRef ref = source->field(kanyosaki);
        const auto p = std::get_if<std::string*>(&ref);
        if (!p) continue;
        if (const std::string why = TextFault(**p, KeptRoom(f)); !why.empty())
        {
            CWQException e = WqStoreRefusal(kMasterTable, f.name, why);
            e.SetMessage(e.GetMessage() + label);
            throw e;
        }
    }
}

}  // namespace

// ----- Transactions -----

void CWQDB::StartTransaction() {
    try {
        WQ_TRY {
            if (!m_pSession) throw CreateException("LPVELKDBA_SESSION NULL POINTER ERROR");
            // The write lock of both files is taken here: a file held elsewhere past the wait
            // is told as in use, as any write would tell it.
            if (m_pSession->StartTransaction(m_DataKey) != 1) throw WqWriteRefusal(std::string());
        }
        WQ_CATCH("StartTransaction()")
    } catch (CWQException&) {
        DropConnection();
        throw;
    }
}

void CWQDB::Commit() {
    try {
        WQ_TRY {
            if (!m_pSession) throw CreateException("LPVELKDBA_SESSION NULL POINTER ERROR");
            // No one table made the commit fail: the cause alone is told.
            if (m_pSession->Commit() != 1) throw WqWriteRefusal(std::string());
        }
        WQ_CATCH("Commit()")
    } catch (CWQException&) {
        // Whatever the commit left open is undone before the connection goes.
        if (m_pSession && m_pSession->InTransaction()) m_pSession->Rollback();
        DropConnection();
        throw;
    }
}

void CWQDB::Rollback() {
    try {
        WQ_TRY {
            if (!m_pSession) return;
            if (m_pSession->Rollback() != 1) throw CreateException("Rollback ERROR");
        }
        WQ_CATCH("Rollback()")
    } catch (CWQException&) {
        DropConnection();
        throw;
    }
}

// ----- Column writers -----

int32_t CWQDB::SetColumnString(CVelkDBARecordset* recordset, const std::string& column, const std::string& value) {
    return recordset->SetString(column, value, value.empty() ? 1 : 0);
}

int32_t CWQDB::SetColumnByte(CVelkDBARecordset* recordset, const std::string& column, int32_t value) {
    return recordset->SetByte(column, static_cast<uint8_t>(value), 0);
}

int32_t CWQDB::SetColumnLong(CVelkDBARecordset* recordset, const std::string& column, int32_t value) {
    return recordset->SetLong(column, value, 0);
}

int32_t CWQDB::SetColumnDouble(CVelkDBARecordset* recordset, const std::string& column, double value) {
    return recordset->SetDouble(column, value, 0);
}

int32_t CWQDB::SetColumnDate(CVelkDBARecordset* recordset, const std::string& column, const YMDDATA& value) {
    if (value.ymd == 0) return 1;
    return recordset->SetDateTime(column, ToOle(value), 0);
}

// ----- Business master -----

int32_t CWQDB::WriteData(KANYOSAKI* kanyosaki) {
    WQ_TRY {
        // The business code is half of what tells one data set from another in the master.
        if (kanyosaki->KomonsakiCode.empty()) {
            ShowExclamation(kNoBusinessCode);
            return 0;
        }
        // What the next read would refuse is never written.
        const std::string label = "\n" + KomonsakiLabel(kanyosaki->KomonsakiCode);
        CheckMasterTexts(*kanyosaki, label);
        if (const std::string why = KomonsakiNameFault(kanyosaki->CmEN16_KomonsakiName); !why.empty()) {
            CWQException e = WqStoreRefusal(kMasterTable, "CmEN16_KomonsakiName", why);
            e.SetMessage(e.GetMessage() + label);
            throw e;
        }
        if (const std::string why =
                KojinNendoFault(kanyosaki->HojinKojinKubun, kanyosaki->JigyonendoFrom, kanyosaki->JigyonendoTo);
            !why.empty()) {
            CWQException e = WqStoreRefusal(kYearTable, "JigyonendoFrom・JigyonendoTo", why);
            e.SetMessage(e.GetMessage() + label);
            throw e;
        }
        PlatformLink link;
        ConnectPlatform(link, true);
        TarnPtr<CVelkXQMData> data;
        const bool locked = static_cast<bool>(m_pDataLock);
        // A data set read without its lock is not saved as a new one under the same key,
        // nor is its key given up: it must be opened again with its lock.
        if (!locked && m_DataKey > 0) throw WqWriteRefusal(WqWriteCause::NotLocked, kMasterTable);
        if (locked)
            link.access->GetData(m_DataKey, data.out(), 0);
        else
            link.access->NewData(data.out());
        if (!data) throw WqWriteRefusal(kMasterTable);
        if (!locked) {
            int32_t key = 0;
            data->GetDataKey(key);
            m_DataKey = key;
        }
        for (const char* key : {"KomonsakiCode", "JigyonendoFrom", "JigyonendoTo"})
            if (data->SetKeyColumn(key) != 1) throw CreateException("CVelkXQMData[SetKeyColumn] ERROR");

        // The settings record's master fields go back into the master, as they stand.
        const RecordTable<KANYOSAKI>& sources = KanyosakiMasterFields();
        for (const DataManageField& f : DataManageFields()) {
            const RecordColumn<KANYOSAKI>* source = sources.Find(f.name);
            if (!source) continue;
            FieldRef ref = source->field(*kanyosaki);
            switch (f.kind) {
                case DataManageField::Kind::Text:
                    if (auto p = std::get_if<std::string*>(&ref)) m_DataManage.*f.text = **p;
                    data->SetString(f.name, m_DataManage.*f.text, 0);
                    break;
                case DataManageField::Kind::Date:
                    if (auto p = std::get_if<YMDDATA*>(&ref)) m_DataManage.*f.date = **p;
                    data->SetDateTime(f.name, ToOle(m_DataManage.*f.date), 0);
                    break;
                case DataManageField::Kind::Int:
                    if (auto p = std::get_if<int32_t*>(&ref)) m_DataManage.*f.number = **p;
                    data->SetInt(f.name, m_DataManage.*f.number, 0);
                    break;
                case DataManageField::Kind::Flag:
                    if (auto p = std::get_if<int32_t*>(&ref)) m_DataManage.*f.number = **p;
                    data->SetByte(f.name, static_cast<uint8_t>(m_DataManage.*f.number), 0);
                    break;
            }
        }

        if (data->SaveData(m_pSession.get(), locked ? nullptr : m_pDataLock.out()) == 1) {
            // A data set this save creates has neither password nor state to check.
            if (!locked) m_OpenChecked = static_cast<bool>(m_pDataLock);
            if (m_DataKey == 0) {
                int32_t key = 0;
                if (data->GetDataKey(key) != 1) throw CreateException("CVelkXQMData[GetDataKey] ERROR");
                m_DataKey = key;
            }
            if (CVelkOEMInfo::GetOEMMode() == 2) {
                TarnPtr<CVelkCOSE> partner;
                VelkCOSECreateInstance(5, partner.out());
                if (partner && partner->WriteLog(4, m_ProgramKey, m_ServerName, m_DatabaseName, m_DataKey,
                                                 "データの保存処理を完了", 0) == 1)
                    return 1;
                const std::string code = TarnCreateErrorInfo().code;
                if (code == "EVC2101" || code == "EVC2105") ShowExclamation(kLogFailure);
                return 0;
            }
            return WriteLog(link.access.get(), "データの保存処理を完了", "保存", 0);
        }

        const std::string code = TarnCreateErrorInfo().code;
        const bool partnerEdition = CVelkOEMInfo::GetOEMMode() == 2;
        if (code == "EVX340") {
            ShowExclamation(partnerEdition ? "事業者コードを変更できません。\n(利用権限を確認してください。)"
                                           : "事業者コードを変更できません。\n(アクセス権限を確認してください。)");
        } else if (code == kEVX330) {
            ShowExclamation(partnerEdition
                                ? "データにアクセスできません。\n(利用権限を確認してください。)"
                                : "データベースアクセスに失敗しました。アクセス権限がありません。\n"
                                  "(ミルテKivoのログイン状況、アクセス権限を確認してください。)");
        } else if (code == "EVC2101" || code == "EVC2105") {
            ShowExclamation(kLogFailure);
        } else {
            throw WqWriteRefusal(kMasterTable);
        }
        return 0;
    }
    WQ_CATCH("WriteData()")
}

// ----- Access log -----

int32_t CWQDB::MakeLogRowText(const CVelkXQMData& row, std::string& text) {
    COleDateTime from = VelkDBANullDateTime();
    COleDateTime to = VelkDBANullDateTime();
    int32_t status = 0;
    row.GetDateTime("JigyonendoFrom", from, status);
    row.GetDateTime("JigyonendoTo", to, status);
    int32_t kind = 0;
    row.GetInt("HojinKojinKubun", kind, status);
    text = JDateConvert(from) + "～" + JDateConvert(to) + " ";
    if (kind == 1)
        text += "法人";
    else if (kind == 2)
        text += "個人";
    return 1;
}

int32_t CWQDB::WriteLog(CVelkXQMAccess* access, const std::string& operation, const std::string& detail,
                        int32_t kind) {
    WQ_TRY {
        if (m_DataKey == 0) return 1;
        TarnPtr<CVelkXQMLogWriter> writer;
        // Asked through the session: the master row of a data set this save creates is
        // there only inside its transaction.
        if (access->GetLogWriter(writer.out(), m_DataKey, m_pSession.get()) != 1 || !writer)
            throw WqWriteRefusal(kLogTable);
        writer->SetRowTextCallback(&CWQDB::MakeLogRowText);
        const int32_t result = writer->Write(operation, detail, kind, m_pSession.get());
        if (result == 0) {
            const std::string code = TarnCreateErrorInfo().code;
            if (code == kEVX410)
                ShowExclamation("データに対するアクセス権限がないため、処理を実施できません。");
            else if (code == kEVX420)
                ShowExclamation(kLogFailure);
        }
        return result;
    }
    WQ_CATCH("WriteLog()")
}

// ----- Data sets -----

int32_t CWQDB::DeleteData(int32_t dataKey) {
    WQ_TRY {
        CreateDataSource();
        CreateSession();
        CVelkXQMServer* rawServer = nullptr;
        CVelkXQMAccess* rawAccess = nullptr;
        GetXQAccess(&rawServer, &rawAccess);
        PlatformLink link;
        link.server.reset(rawServer);
        link.access.reset(rawAccess);
        const int32_t result = link.access ? link.access->DeleteData(dataKey, m_pSession.get(), 0, -1) : 0;
        link.access.reset();
        ReleaseSession();
        ReleaseDataSource();
        return result;
    }
    catch (CWQException& e) {
        DropConnection();
        AddTrace(e, "DeleteData()");
        throw CWQException(e);
    }
}

int32_t CWQDB::DuplicateCheck(const std::string& code, const YMDDATA& from, const YMDDATA& to, int32_t mode) {
    WQ_TRY {
        CreateDataSource();
        CreateSession();
        int32_t found = 0;
        {
            TarnPtr<CVelkDBACommand> command;
            m_pSession->CreateCommand(command.out());
            std::string sql = kSelectByCode;
            command->SetParameterString(1, code);
            command->SetParameterDateTime(2, ToOle(from));
            command->SetParameterDateTime(3, ToOle(to));
            if (mode == 1) {
                sql += kOtherThanThis;
                command->SetParameterLong(4, m_DataKey);
            }
            TarnPtr<CVelkDBARecordset> rows;
            command->Open(rows.out(), sql, 1, 0);
            for (; rows && rows->IsEOF() != 1; rows->MoveNext()) {
                const auto* stored = static_cast<const std::string*>(GetColumn(rows.get(), "KomonsakiCode", DATAVALUE_STRING));
                if (stored && *stored == code) {
                    found = 1;
                    break;
                }
            }
        }
        ReleaseSession();
        ReleaseDataSource();
        return found;
    }
    catch (CWQException& e) {
        DropConnection();
        AddTrace(e, "DuplicateCheck()");
        throw CWQException(e);
    }
}

int32_t CWQDB::GetDataKeyByCode(const std::string& code, const YMDDATA& from, const YMDDATA& to) {
    WQ_TRY {
        CreateDataSource();
        CreateSession();
        int32_t key = 0;
        {
            TarnPtr<CVelkDBACommand> command;
            m_pSession->CreateCommand(command.out());
            command->SetParameterString(1, code);
            command->SetParameterDateTime(2, ToOle(from));
            command->SetParameterDateTime(3, ToOle(to));
            TarnPtr<CVelkDBARecordset> rows;
            command->Open(rows.out(), kSelectByCode, 1, 0);
            // No matching data set gives no key rather than whatever an empty row holds.
            if (rows && rows->IsEOF() != 1)
                key = *static_cast<const int32_t*>(GetColumn(rows.get(), "VqDataKey", DATAVALUE_LONG));
        }
        ReleaseSession();
        ReleaseDataSource();
        return key;
    }
    catch (CWQException& e) {
        DropConnection();
        AddTrace(e, "GetDataKeyByCode()");
        throw CWQException(e);
    }
}

// ----- Connection settings from the platform -----

int32_t CWQDB::SetDBInfoDefault() {
    try {
        WQ_TRY {
            m_ServerName.clear();
            m_DatabaseName.clear();
            m_Location.clear();
            {
                CWQRegist regist(m_ProductKey, m_ProgramKey, 0);
                regist.GetValue("Data", &m_ServerName, "DefSelectServer");
                regist.GetValue("Data", &m_DatabaseName, "DefSelectDatabase");
            }
            ReadOwner();
            if (!m_ServerName.empty() && !m_DatabaseName.empty()) {
                PlatformLink link;
                ConnectPlatform(link, true);
                link.access->GetDataSourceLocation(m_Location);
            }
            return 1;
        }
        WQ_CATCH("SetDBInfoDefault()")
    } catch (CWQException&) {
        return 0;
    }
}

int32_t CWQDB::SetDBInfoEx(const std::string& serverName, const std::string& databaseName) {
    try {
        WQ_TRY {
            if (serverName.empty() || databaseName.empty()) return 0;
            m_ServerName = serverName;
            m_DatabaseName = databaseName;
            m_Location.clear();
            ReadOwner();
            PlatformLink link;
            ConnectPlatform(link, true);
            link.access->GetDataSourceLocation(m_Location);
            return 1;
        }
        WQ_CATCH("SetDBInfoEx()")
    } catch (CWQException&) {
        return 0;
    }
}

int32_t CWQDB::CompareDatabaseLevel() {
    TarnPtr<CVelkXQMServer> server;
    VelkXQMCreateInstance(VELKXQM_SERVER, server.out());
    if (!server || server->Initialize(m_ProductKey, m_ProgramKey) != 1 || server->Connect(m_ServerName, 1) != 1)
        return 9;
    TarnPtr<CVelkXQMAccess> database;
    if (server->GetDatabaseByName(m_DatabaseName, database.out()) != 1 || !database) {
        server->Disconnect();
        return 9;
    }
    uint8_t first = 0, second = 0;
    const int32_t reported = database->GetDatabaseLevel(first, second);
    database.reset();
    server->Disconnect();
    if (reported != 1) return 0;
    return first < second ? 1 : 2;
}

int32_t CWQDB::SetDataStatusList(const std::vector<int32_t>& dataKeys, int32_t completionFlag, int32_t readOnlyFlag) {
    try {
        PlatformLink link;
        ConnectPlatform(link, true);
        for (int32_t key : dataKeys)
            if (link.access->UpdateDataStatus(key, completionFlag, readOnlyFlag, 0) != 1) return 0;
        return 1;
    } catch (CWQException&) {
        return 0;
    }
}

int32_t CWQDB::SetDataStatus(int32_t completionFlag, int32_t readOnlyFlag) {
    try {
        PlatformLink link;
        ConnectPlatform(link, true);
        return link.access->UpdateDataStatus(m_DataKey, completionFlag, readOnlyFlag, 0) == 1 ? 1 : 0;
    } catch (CWQException&) {
        return 0;
    }
}

}  // namespace wq
