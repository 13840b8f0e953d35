// Factories and shared answers of the data-management stand-in.
#include "platform/VelkXQManage/VelkXQManage.h"

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {

// Holds the module's entry points: factories that hand out its objects by id, and the function
// through which failures set the process-wide error info and return 0. That 0 lets a caller report
// and return in one statement.
int VelkXQMFail(const char* code, const std::string& message) {
    TarnSetErrorInfo(TarnErrorInfo{"VelkXQManage", "", 0, message, code});
    return 0;
}

int32_t VelkXQMCreateInstance(int32_t id, CVelkXQMServer** out) {
    *out = nullptr;
    // The overload is chosen by the pointer's type and the id must agree with it: 11 with a server
    // pointer ends here.
    if (id != VELKXQM_SERVER) return VelkXQMFail(kEVX100, "id " + std::to_string(id) + " is no server object");
    *out = new CVelkXQMServer();
    return 1;
}

int32_t VelkXQMCreateInstance(int32_t id, CVelkXQMAuthCheck** out) {
    *out = nullptr;
    if (id != VELKXQM_AUTHCHECK) return VelkXQMFail(kEVX100, "id " + std::to_string(id) + " is no authentication object");
    *out = new CVelkXQMAuthCheck();
    return 1;
}

int32_t VelkXQMCreateInstance(int32_t id, CVelkXQMSecureDatabase** out) {
    *out = nullptr;
    if (id != VELKXQM_SECUREDATABASE)
        return VelkXQMFail(kEVX100, "id " + std::to_string(id) + " is no secure-database object");
    *out = new CVelkXQMSecureDatabase();
    return 1;
}

std::vector<std::string> VelkXQMGetDataStatusInfo() {
    // The order is part of the contract, since a state number indexes this list: 2 gives the third
    // name.
    return {"未設定", "作成完了", "作成完了（電子変換済）", "作成完了（印刷済）"};
}

std::string VelkXQMReadOwnerPassword() { return XqCatalogue::ReadOwnerPassword(); }

}  // namespace wq
