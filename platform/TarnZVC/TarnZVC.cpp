// The library's factory.
#include "platform/TarnZVC/TarnZVC.h"

namespace wq {

CTarnZVCDocument1* TarnZVCCreateInstance(int32_t id) {
    if (id != TARNZVC_ID_DOCUMENT) return nullptr;
    return new CTarnZVCDocument1();
}

}  // namespace wq
