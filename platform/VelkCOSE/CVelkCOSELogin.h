// The partner component's login object (id 27). A login succeeds only for a login the
// partner settings know (COSELoginStore.h); whatever a caller passes is checked there, so
// a made-up login number or an empty session never gets through.
#pragma once

#include <cstdint>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkCOSE/COSELoginStore.h"

namespace wq {

constexpr int32_t CIDVELKCOSE_LOGIN = 27;

class CVelkCOSELogin : public CTarnBaseClass {
public:
    // The login of the person at this machine (the settings' current login); the window is
    // the owner a login window would have. 1 with the server and the record filled; 0 with
    // both emptied and the error info "ECS010" when there is no usable current login.
    virtual int32_t Login(const std::string& program, uintptr_t mainWindow, std::string& server,
                          COSELOGININFO& info);
    // The login a calling program hands over by its number. 1 with its server; 0 and the
    // error info "ECS020" for a number the settings do not know.
    virtual int32_t LoginByNumber(const std::string& program, int32_t loginNo, std::string& server);
    // Ends this process's login; 1.
    virtual int32_t Logout(const std::string& program);
};

int32_t VelkCOSECreateInstance(int32_t id, CVelkCOSELogin** out);

}  // namespace wq
