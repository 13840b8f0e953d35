// The security object of a data set: whether personal data is to be masked.
#pragma once

#include <cstdint>

#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

class CVelkXQMSecurity : public CTarnBaseClass {
public:
    explicit CVelkXQMSecurity(int32_t maskMode) : maskMode_(maskMode) {}
    // 1 masks personal data; 0 shows it.
    int32_t GetMaskMode() const { return maskMode_; }

private:
    int32_t maskMode_;
};

}  // namespace wq
