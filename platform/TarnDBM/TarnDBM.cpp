// The database manager's count of open starts.
#include "platform/TarnDBM/TarnDBM.h"

#include <atomic>

namespace wq {
namespace {

std::atomic<int32_t> g_starts{0};

}  // namespace

int32_t TarnDBMInitialize() {
    ++g_starts;
    return 1;
}

void TarnDBMUninitialize() {
    int32_t open = g_starts.load();
    while (open > 0 && !g_starts.compare_exchange_weak(open, open - 1)) {
    }
}

bool TarnDBMIsInitialized() { return g_starts.load() > 0; }

}  // namespace wq
