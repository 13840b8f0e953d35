// The offline authentication component.
#include "platform/VelkCUAuthentication/VelkCUAuthentication.h"

#include <mutex>

namespace wq {

namespace {

// A function-local static is built on first use, so the lock and the state are ready even for a
// guard created while other files' globals are being initialised.
std::mutex& StateMutex() {
    static std::mutex m;
    return m;
}

VelkCUALoginState& State() {
    static VelkCUALoginState state;
    return state;
}

VelkCUALoginState Current() {
    std::lock_guard<std::mutex> lock(StateMutex());
    return State();
}

// Reads the old state and writes the new one under a single lock, so no other change can slip in
// between and be lost.
VelkCUALoginState Exchange(VelkCUALoginState next) {
    std::lock_guard<std::mutex> lock(StateMutex());
    VelkCUALoginState old = State();
    State() = next;
    return old;
}

}  // namespace

int32_t CVelkCUAuthentication::Start() { return 1; }
// The state is read at each call, so a component created before a guard gives the guard's answers
// too.
int32_t CVelkCUAuthentication::GetPrevLoginState() const { return Current().prevLogin; }
int32_t CVelkCUAuthentication::IsLogin() const { return Current().login; }

int32_t VelkCUACreateInstance(int32_t id, CVelkCUAuthentication** out) {
    if (!out) return 0;
    *out = nullptr;
    if (id != CIDVELKCUA_AUTHENTICATION) return 0;
    *out = new CVelkCUAuthentication();
    return 1;
}

ScopedVelkCUALoginState::ScopedVelkCUALoginState(VelkCUALoginState state) : previous_(Exchange(state)) {}
// Guards must end in the reverse order of their creation, as nested locals do; each puts back what
// it found.
ScopedVelkCUALoginState::~ScopedVelkCUALoginState() { Exchange(previous_); }

}  // namespace wq
