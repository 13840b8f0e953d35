// Load announcements of the partner component, kept for the process.
#include "platform/VelkCOSE/CVelkCOSELoad.h"

#include <mutex>

namespace wq {
namespace {

std::mutex g_mutex;
COSELoadState g_state;

}  // namespace

int32_t CVelkCOSELoad::BeginLoad(const std::string& server, const std::string& database, int32_t dataKey) {
    // Refused before the state is touched, so an earlier announcement stays as it was.
    if (dataKey < 1) {
        SetTarnErrorInfo("VelkCOSE", __FILE__, __LINE__, "No data set to announce.", "ECS030");
        return 0;
    }
    std::lock_guard lock(g_mutex);
    g_state.server = server;
    g_state.database = database;
    g_state.dataKey = dataKey;
    // A second begin without an end replaces the data set and is counted again: two begins and one
    // end leave begun at 2 and ended at 1.
    g_state.loading = true;
    ++g_state.begun;
    return 1;
}

int32_t CVelkCOSELoad::EndLoad() {
    std::lock_guard lock(g_mutex);
    // Only an open load is counted as ended. The server, database and data key stay readable
    // afterwards.
    if (g_state.loading) {
        g_state.loading = false;
        ++g_state.ended;
    }
    return 1;
}

int32_t VelkCOSECreateInstance(int32_t id, CVelkCOSELoad** out) {
    // A null out returns before the write through it.
    if (!out) return 0;
    *out = nullptr;
    if (id != CIDVELKCOSE_LOAD) return 0;
    *out = new CVelkCOSELoad();
    return 1;
}

COSELoadState VelkCOSEGetLoadState() {
    std::lock_guard lock(g_mutex);
    return g_state;
}

void VelkCOSEResetLoadState() {
    std::lock_guard lock(g_mutex);
    g_state = COSELoadState{};
}

}  // namespace wq
