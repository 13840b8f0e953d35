// State column of the data-set list.
#include "platform/VelkXQMDLG/DataStatusConvert.h"

#include "platform/VelkXQManage/VelkXQManage.h"

namespace wq {

// Uses the state number as an index into the platform's name list, with a range check first, and
// orders states by number, not name.
std::string DataStatusConvert(int32_t completionFlag) {
    std::vector<std::string> names = VelkXQMGetDataStatusInfo();
    if (completionFlag < 0 || static_cast<size_t>(completionFlag) >= names.size()) return {};
    return names[static_cast<size_t>(completionFlag)];
}

int32_t DataStatusCompare(int32_t a, int32_t b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace wq
