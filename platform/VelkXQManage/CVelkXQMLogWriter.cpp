// Access-log writer of the data-management stand-in.
#include "platform/VelkXQManage/CVelkXQMLogWriter.h"

#include "platform/VelkDBAccess/VelkDBAccess.h"
#include "platform/VelkXQManage/CVelkXQMData.h"
#include "platform/VelkXQManage/VelkXQMErrors.h"
#include "platform/VelkXQManage/XqAccessRights.h"
#include "platform/VelkXQManage/XqUser.h"

namespace wq {

// Adds one row to the access log table, after checking that the current user may use the data set.
// If a callback is set, the master row is loaded first and the callback turns it into the row
// text. The insert then goes through the caller's session, where it shares the fate of any open
// transaction, or straight to the master when there is no session. Failures of either path come
// back as 0 with an error code, and exceptions are not let out.
int32_t CVelkXQMLogWriter::Write(const std::string& operation, const std::string& detail, int32_t kind,
                                 CVelkDBASession* session) {
    try {
        if (!XqHasAccessRight(database_.id, dataKey_))
            return VelkXQMFail(kEVX410, "no access right to the data set");
        std::string rowText;
        if (callback_) {
            TarnPtr<CVelkXQMData> row(new CVelkXQMData(database_));
            // Loaded through the same session, so the callback sees what its open transaction has
            // already changed in the row.
            if (!row->Load(dataKey_, session)) return VelkXQMFail(kEVX420, "the data set's master row is gone");
            callback_(*row, rowText);
        }
        const std::string sql =
            "INSERT INTO XqAccessLog (LoggedAt, UserName, HostName, VqDataKey, Operation, Detail, Kind, RowText) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
        if (session) {
            TarnPtr<CVelkDBACommand> cmd;
            session->CreateCommand(cmd.out());
            cmd->SetParameterString(1, XqNowText());
            cmd->SetParameterString(2, XqCurrentUserName());
            cmd->SetParameterString(3, XqHostName());
            cmd->SetParameterLong(4, dataKey_);
            cmd->SetParameterString(5, operation);
            cmd->SetParameterString(6, detail);
            cmd->SetParameterLong(7, kind);
            cmd->SetParameterString(8, rowText);
            // The library's message is read before VelkXQMFail replaces it in the same
            // process-wide error info.
            if (!cmd->Execute(sql, 0)) return VelkXQMFail(kEVX420, TarnCreateErrorInfo().message);
            return 1;
        }
        XqSqliteDb m = XqCatalogue::OpenMaster(database_.id);
        XqSqliteStmt st(m.get(), sql);
        st.BindText(1, XqNowText());
        st.BindText(2, XqCurrentUserName());
        st.BindText(3, XqHostName());
        st.BindInt(4, dataKey_);
        st.BindText(5, operation);
        st.BindText(6, detail);
        st.BindInt(7, kind);
        st.BindText(8, rowText);
        st.Step();
        return 1;
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX420, e.what());
    }
}

}  // namespace wq
