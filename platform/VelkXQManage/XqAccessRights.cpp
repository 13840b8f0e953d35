// Access rights and existence of data sets.
#include "platform/VelkXQManage/XqAccessRights.h"

#include <filesystem>

#include "platform/XqCatalogue/XqCatalogue.h"
#include "platform/VelkXQManage/XqUser.h"

namespace wq {

// Decides access to a data set from rows in the master: a row in XqAccessDenied is a denial, so a
// user without one has access. The check uses the name from XqCurrentUserName, so a denial works
// only if it was stored under that name.
bool XqHasAccessRight(int64_t databaseId, int64_t dataKey) {
    XqSqliteDb m = XqCatalogue::OpenMaster(databaseId, XqSqliteDb::Mode::ReadOnly);
    XqSqliteStmt st(m.get(), "SELECT 1 FROM XqAccessDenied WHERE VqDataKey = ?1 AND UserName = ?2",
                    XqSqliteStmt::Reuse::Kept);
    st.BindInt(1, dataKey);
    st.BindText(2, XqCurrentUserName());
    return !st.Step();
}

void XqSetAccessDenied(int64_t databaseId, int64_t dataKey, const std::string& userName, bool denied) {
    XqSqliteDb m = XqCatalogue::OpenMaster(databaseId);
    // Deleting a row that is not there is no error, so allowing a user who was never denied
    // changes nothing.
    XqSqliteStmt st(m.get(), denied ? "INSERT OR IGNORE INTO XqAccessDenied (VqDataKey, UserName) VALUES (?1, ?2)"
                                    : "DELETE FROM XqAccessDenied WHERE VqDataKey = ?1 AND UserName = ?2");
    st.BindInt(1, dataKey);
    st.BindText(2, userName);
    st.Step();
}

bool XqDataSetExists(int64_t databaseId, int64_t dataKey) {
    XqSqliteDb m = XqCatalogue::OpenMaster(databaseId, XqSqliteDb::Mode::ReadOnly);
    XqSqliteStmt st(m.get(), "SELECT 1 FROM CmDataManage WHERE VqDataKey = ?1", XqSqliteStmt::Reuse::Kept);
    st.BindInt(1, dataKey);
    // The row comes first: a leftover file without one counts as missing.
    return st.Step() && std::filesystem::exists(XqCatalogue::DataSetPath(databaseId, dataKey));
}

}  // namespace wq
