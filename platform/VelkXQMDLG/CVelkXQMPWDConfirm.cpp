// Password check of the data-set password dialog.
#include "platform/VelkXQMDLG/CVelkXQMPWDConfirm.h"

#include "platform/VelkXQManage/VelkXQManage.h"

namespace wq {
namespace {

// Opens a fresh connection for each call and looks the database up by name. The conditions
// short-circuit, so a failure at any step skips the lookup and the handle comes back empty.
TarnPtr<CVelkXQMAccess> Connect(const std::string& product, const std::string& program, const std::string& server,
                                const std::string& database) {
    TarnPtr<CVelkXQMServer> srv;
    TarnPtr<CVelkXQMAccess> access;
    if (VelkXQMCreateInstance(VELKXQM_SERVER, srv.out()) && srv->Initialize(product, program) &&
        srv->Connect(server, 1))
        srv->GetXQAccessByName(database, access.out(), 0);
    // Also runs when Initialize or Connect failed; only a server object that was never created is
    // skipped.
    if (srv) srv->Disconnect();
    return access;
}

}  // namespace

CVelkXQMPWDConfirm::CVelkXQMPWDConfirm(std::string product, std::string program, std::string server,
                                       std::string database, int64_t dataKey)
    : product_(std::move(product)),
      program_(std::move(program)),
      server_(std::move(server)),
      database_(std::move(database)),
      dataKey_(dataKey) {}

int32_t CVelkXQMPWDConfirm::IsProtected() {
    TarnPtr<CVelkXQMAccess> access = Connect(product_, program_, server_, database_);
    std::string shown;
    // The handle is tested before it is used, and a failed read gives 0 just as an empty password
    // does.
    return access && access->GetPassword(dataKey_, shown, 0) && !shown.empty() ? 1 : 0;
}

int32_t CVelkXQMPWDConfirm::Confirm(const std::string& password) {
    TarnPtr<CVelkXQMAccess> access = Connect(product_, program_, server_, database_);
    if (!access) return 0;
    // Access is checked first; when it is refused, the typed password is not compared at all.
    if (!access->CheckAccess(dataKey_, 0)) return 0;
    return access->CheckPassword(dataKey_, password);
}

}  // namespace wq
