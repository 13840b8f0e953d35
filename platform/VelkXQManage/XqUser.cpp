// Current user, host and time for the data-management stand-in.
#include "platform/VelkXQManage/XqUser.h"

#include <pwd.h>
#include <unistd.h>

#include <ctime>

namespace wq {

// Asks the system for the effective user, the host and the local time, and returns each as text.
std::string XqCurrentUserName() {
    struct passwd pw {};
    struct passwd* found = nullptr;
    char buf[4096];
    if (getpwuid_r(::geteuid(), &pw, buf, sizeof buf, &found) == 0 && found) return found->pw_name;
    // Without a passwd entry, or with one too long for buf, user 1000 becomes "uid1000".
    return "uid" + std::to_string(::geteuid());
}

std::string XqHostName() {
    // Zeroed, with the last byte held back, so a cut-off name still ends.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return "";
    return name;
}

std::string XqNowText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

}  // namespace wq
