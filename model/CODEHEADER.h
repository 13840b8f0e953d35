// The header every record of an in-memory table begins with: the code users see, the
// internal code other tables refer to, a name and twelve integers. Records live on the
// heap and are owned by their table, which frees them through this header.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

struct CODEHEADER {
    virtual ~CODEHEADER() = default;

    std::string Code;
    std::string NaibuCode;
    std::string Name;
    int32_t PRFlag1 = 0;
    int32_t PRFlag2 = 0;
    int32_t PRFlag3 = 0;
    int32_t PRFlag4 = 0;
    int32_t PRFlag5 = 0;
    int32_t PRFlag6 = 0;
    int32_t PRFlag7 = 0;
    int32_t PRFlag8 = 0;
    int32_t PRFlag9 = 0;
    int32_t PRFlag10 = 0;
    int32_t PRFlag11 = 0;
    // The twelfth header integer; no table gives it a meaning and it stays 0.
    int32_t HeaderReserved = 0;
};

}  // namespace wq
