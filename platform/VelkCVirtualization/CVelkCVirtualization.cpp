// The environment component of a machine that is never virtualised.
#include "platform/VelkCVirtualization/CVelkCVirtualization.h"

namespace wq {

int32_t CVelkCVirtualization::Initialize() {
    initialized_ = true;
    return 1;
}

int32_t CVelkCVirtualization::IsVirtualized() const { return 0; }

int32_t VelkCVICreateInstance(int32_t id, CVelkCVirtualization** out) {
    if (!out) return 0;
    *out = nullptr;
    if (id != CIDVELKCVI_VIRTUALIZATION) return 0;
    *out = new CVelkCVirtualization();
    return 1;
}

}  // namespace wq
