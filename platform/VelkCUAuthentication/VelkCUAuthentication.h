// Stand-in of the maker's online-service authentication component. The online service is
// not reachable here, so the component answers as when nobody is logged in; tests
// install another answer with ScopedVelkCUALoginState.
// Used of it: VelkCUACreateInstance (id 2), CVelkCUAuthentication::Start,
// GetPrevLoginState, IsLogin, Release.
#pragma once

#include <cstdint>

#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

constexpr int32_t CIDVELKCUA_AUTHENTICATION = 2;

class CVelkCUAuthentication : public CTarnBaseClass {
public:
    // 1 when the component is ready.
    virtual int32_t Start();
    // Non-zero when the session runs on the previous login's data.
    virtual int32_t GetPrevLoginState() const;
    // Non-zero when logged in.
    virtual int32_t IsLogin() const;
};

// 1 and a new component (one reference) for id 2; 0 and nothing for another id.
int32_t VelkCUACreateInstance(int32_t id, CVelkCUAuthentication** out);

struct VelkCUALoginState {
    int32_t prevLogin = 0;
    int32_t login = 0;
};

// Sets the answers of every component for the guard's lifetime.
class ScopedVelkCUALoginState {
public:
    explicit ScopedVelkCUALoginState(VelkCUALoginState state);
    ~ScopedVelkCUALoginState();
    ScopedVelkCUALoginState(const ScopedVelkCUALoginState&) = delete;
    ScopedVelkCUALoginState& operator=(const ScopedVelkCUALoginState&) = delete;

private:
    VelkCUALoginState previous_;
};

}  // namespace wq
