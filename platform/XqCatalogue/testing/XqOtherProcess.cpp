/*
 * Runs steps of a test in forked children while the parent waits or works in turn with them. A
 * child leaves through _exit, so it neither returns into the test runner nor runs the parent's
 * exit handlers. The outcome comes back as the exit status, and in the interleaved run two pipes
 * of one byte each fix the order of the steps.
 */
#include "platform/XqCatalogue/testing/XqOtherProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wq {
namespace {

// The user nobody of Debian and most systems.
constexpr uid_t kUser = 65534;
constexpr gid_t kGroup = 65534;

// The exit status of the child, or -1 when it did not exit.
int WaitFor(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

bool XqInOtherProcess(const std::function<void()>& change) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        try {
            change();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    return WaitFor(pid) == 0;
}

void XqHandToUser(const char* folder) {
    if (::geteuid() == 0) (void)!::chown(folder, kUser, kGroup);
}

int XqAsUserAround(const std::function<void()>& before, const std::function<void()>& between,
                   const std::function<int()>& after) {
    int ready[2];
    int go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        ::close(ready[0]);
        ::close(go[1]);
        // Groups go before the user: after setuid to an ordinary user the process may no longer
        // change them.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kGroup) != 0 || ::setuid(kUser) != 0))
            ::_exit(100);
        int result = 101;
        try {
            before();
            char c = 'r';
            if (::write(ready[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) ::_exit(102);
            result = after();
        } catch (...) {
            ::_exit(103);
        }
        ::_exit(result);
    }
    ::close(ready[1]);
    ::close(go[0]);
    char c = 0;
    // With the parent's copy of the write end closed, a child that ends early gives end of file
    // here, not an endless wait, and between is skipped.
    const bool reached = ::read(ready[0], &c, 1) == 1;
    if (reached) between();
    c = 'g';
    (void)!::write(go[1], &c, 1);
    ::close(ready[0]);
    ::close(go[1]);
    return WaitFor(pid);
}

}  // namespace wq
