// The partner platform's logins as its settings hold them, in the registry store under
// HKEY_CURRENT_USER\<maker's root>\COSE: one key per login number below "Logins" with the
// user and the server it works on, and "CurrentLogin", the login of the person at this
// machine. A login is only ever accepted when these settings know it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wq {

struct COSELOGININFO {
    int32_t LoginNo = 0;
    int32_t UserKind = 0;
    std::string UserId;
    std::string UserName;
    int32_t Reserved1 = 0;
    int32_t Reserved2 = 0;
};

struct COSELoginRecord {
    COSELOGININFO info;
    std::string server;  // empty when the login names none
};

// Stores (or replaces) a login; 1 when written. A login number below 1 or an empty user
// is refused: such a login could never be checked.
int32_t VelkCOSESaveLogin(const COSELOGININFO& info, const std::string& server);
// Names the login of the person at this machine; 0 removes it. 1 when written.
int32_t VelkCOSESetCurrentLogin(int32_t loginNo);

// The login of that number, when the settings hold a usable one.
std::optional<COSELoginRecord> COSEFindLogin(int32_t loginNo);
// The current login's number, 0 when none is named.
int32_t COSECurrentLoginNo();

// Whether a login of this process is in force (set by a successful login, cleared by
// Logout).
bool VelkCOSEIsLoggedIn();
void COSESetLoggedIn(bool loggedIn);

}  // namespace wq
