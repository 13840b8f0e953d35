// The process-wide switches that mask personal data in printed and displayed output (the
// window library's print and view mask modes). Both start on, so that data is masked
// until the platform's security answer says it need not be.
#pragma once

#include <cstdint>

namespace wq {

void TarnBWSetPrintMaskMode(int32_t mode);
int32_t TarnBWGetPrintMaskMode();
void TarnBWSetViewMaskMode(int32_t mode);
int32_t TarnBWGetViewMaskMode();

}  // namespace wq
