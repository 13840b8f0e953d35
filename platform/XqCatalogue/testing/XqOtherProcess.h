// Another process at work on the files of a test: a child of fork that changes them as
// another program would (copies over them, switches their journal, changes permissions),
// and a user's own process without root's licence to pass over permissions, whose steps
// this process interleaves with changes of its own. Test code only.
#pragma once

#include <functional>

namespace wq {

// Runs the change in a child process and waits for it; false when it threw or failed.
bool XqInOtherProcess(const std::function<void()>& change);

// Runs before, then after, in a child process that has given up root (when the test runs as
// root) for an ordinary user, while between the two this process runs between. The child's
// folder and files must be the ordinary user's: XqHandToUser hands them over. Returns
// after's result (-1 when the child failed otherwise).
int XqAsUserAround(const std::function<void()>& before, const std::function<void()>& between,
                   const std::function<int()>& after);

// Makes the folder the ordinary user's that XqAsUserAround runs as (nothing when not root).
void XqHandToUser(const char* folder);

}  // namespace wq
