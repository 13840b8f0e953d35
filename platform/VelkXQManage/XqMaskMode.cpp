// Mask switches of printed and displayed personal data.
#include "platform/VelkXQManage/XqMaskMode.h"

#include <atomic>

namespace wq {
namespace {

std::atomic<int32_t> g_printMask{1};
std::atomic<int32_t> g_viewMask{1};

}  // namespace

void TarnBWSetPrintMaskMode(int32_t mode) { g_printMask = mode; }
int32_t TarnBWGetPrintMaskMode() { return g_printMask; }
void TarnBWSetViewMaskMode(int32_t mode) { g_viewMask = mode; }
int32_t TarnBWGetViewMaskMode() { return g_viewMask; }

}  // namespace wq
