// Business-record updates of the partner component, kept for the process.
#include "platform/VelkCOSE/CVelkCOSEBopData.h"

#include <mutex>

namespace wq {
namespace {

// Guards both variables below, which all objects of the class share.
std::mutex g_mutex;
COSEBopDataState g_state;
bool g_refuse = false;

}  // namespace

int32_t CVelkCOSEBopData::UpdateBopData(const COSEBOPDATAHEADER& header, const std::vector<COSEBOPDATAITEM>& items,
                                        const std::string& databaseKey, int32_t option) {
    // Tested before the refusal switch, so a header without a code gives "ECS040" even while
    // updates are refused. Either refusal leaves the kept record and its count as they were.
    if (header.KomonsakiCode.empty()) {
        SetTarnErrorInfo("VelkCOSE", __FILE__, __LINE__, "No business to update.", "ECS040");
        return 0;
    }
    std::lock_guard lock(g_mutex);
    if (g_refuse) {
        SetTarnErrorInfo("VelkCOSE", __FILE__, __LINE__, "The partner platform cannot be reached.", "ECS050");
        return 0;
    }
    g_state.header = header;
    g_state.items = items;
    g_state.databaseKey = databaseKey;
    g_state.option = option;
    // Each accepted update replaces the whole record; only this count carries on from the one
    // before.
    ++g_state.updates;
    return 1;
}

int32_t VelkCOSECreateInstance(int32_t id, CVelkCOSEBopData** out) {
    if (!out) return 0;
    *out = nullptr;
    if (id != CIDVELKCOSE_BOPDATA) return 0;
    *out = new CVelkCOSEBopData();
    return 1;
}

void VelkCOSERefuseBopDataUpdates(bool refuse) {
    std::lock_guard lock(g_mutex);
    g_refuse = refuse;
}

COSEBopDataState VelkCOSEGetBopDataState() {
    std::lock_guard lock(g_mutex);
    // The copy is made under the lock, so later updates do not alter what the caller holds.
    return g_state;
}

// Leaves g_refuse alone: refusals that were switched on stay on until they are switched off
// explicitly.
void VelkCOSEResetBopDataState() {
    std::lock_guard lock(g_mutex);
    g_state = COSEBopDataState{};
}

}  // namespace wq
