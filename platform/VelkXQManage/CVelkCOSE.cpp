// Partner component with the standard edition's answers.
#include "platform/VelkXQManage/CVelkCOSE.h"

#include "platform/VelkXQManage/VelkXQMErrors.h"

namespace wq {

int32_t CVelkCOSE::GetReadOnly(const std::string&, const std::string&, const std::string&, const std::string&,
                               int32_t& result) {
    result = 0;
    return 1;
}

int32_t CVelkCOSE::WriteLog(int32_t, const std::string&, const std::string&, const std::string&, int32_t,
                            const std::string&, int32_t) {
    return 1;
}

int32_t VelkCOSECreateInstance(int32_t id, CVelkCOSE** out) {
    *out = nullptr;
    if (id != 3 && id != 5) return VelkXQMFail(kEVX100, "unknown partner object id");
    *out = new CVelkCOSE();
    return 1;
}

}  // namespace wq
