// The login state, asked of the online service's authentication component.
#include "core/CommonService.h"

#include "platform/VelkCUAuthentication/VelkCUAuthentication.h"

namespace wq {

int32_t GetLoginStatus() {
    TarnPtr<CVelkCUAuthentication> auth;
    if (!VelkCUACreateInstance(CIDVELKCUA_AUTHENTICATION, auth.out()) || !auth) return kLoginNone;
    auth->Start();
    if (auth->GetPrevLoginState()) return kLoginPrevious;
    return auth->IsLogin() ? kLoginActive : kLoginNone;
}

}  // namespace wq
