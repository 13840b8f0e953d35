// Logins of the partner component, checked against its settings.
#include "platform/VelkCOSE/CVelkCOSELogin.h"

namespace wq {

int32_t CVelkCOSELogin::Login(const std::string&, uintptr_t, std::string& server, COSELOGININFO& info) {
    // Both outputs are emptied before the lookup, so a refused login cannot leave the caller with
    // old values.
    server.clear();
    info = COSELOGININFO{};
    // An unset current login reads as 0, which COSEFindLogin refuses, so the one test below covers
    // a missing number, an unregistered one and a record without a user.
    std::optional<COSELoginRecord> record = COSEFindLogin(COSECurrentLoginNo());
    if (!record) {
        SetTarnErrorInfo("VelkCOSE", __FILE__, __LINE__, "No partner login is in force on this machine.", "ECS010");
        return 0;
    }
    server = record->server;
    info = record->info;
    COSESetLoggedIn(true);
    return 1;
}

int32_t CVelkCOSELogin::LoginByNumber(const std::string&, int32_t loginNo, std::string& server) {
    server.clear();
    std::optional<COSELoginRecord> record = COSEFindLogin(loginNo);
    // A refusal leaves the logged-in flag alone, so an earlier login stays in force.
    if (!record) {
        SetTarnErrorInfo("VelkCOSE", __FILE__, __LINE__, "The login number is not a partner login.", "ECS020");
        return 0;
    }
    server = record->server;
    COSESetLoggedIn(true);
    return 1;
}

// Clears only the flag of the process; the stored settings remain, and Login can succeed again.
int32_t CVelkCOSELogin::Logout(const std::string&) {
    COSESetLoggedIn(false);
    return 1;
}

int32_t VelkCOSECreateInstance(int32_t id, CVelkCOSELogin** out) {
    if (!out) return 0;
    *out = nullptr;
    if (id != CIDVELKCOSE_LOGIN) return 0;
    *out = new CVelkCOSELogin();
    return 1;
}

}  // namespace wq
