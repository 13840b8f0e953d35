// The method groups of annex 16(2).
#include "forms/CWQBeppyouTeiritu.h"

#include "calc/SisanRules.h"

namespace wq {

namespace {

constexpr const char* kTeirituLabel = "定率法計";
constexpr const char* kKyuuTeirituLabel = "旧定率法計";

}  // namespace

int32_t CWQBeppyouTeiritu::MethodGroup(const SISAN& sisan) const {
    return sisan.SyutokuNengappi.ymd >= sisan::kRules2007 ? 0 : 1;
}

const char* CWQBeppyouTeiritu::MethodLabel(const std::string& key) const {
    if (key == "10") return kTeirituLabel;
    if (key == "11") return kKyuuTeirituLabel;
    return "";
}

}  // namespace wq
