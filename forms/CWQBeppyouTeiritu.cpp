// The method groups of annex 16(2).
#include "forms/CWQBeppyouTeiritu.h"

namespace wq {

namespace {

constexpr const char* kTeirituLabel = "定率法計";
constexpr const char* kKyuuTeirituLabel = "旧定率法計";
constexpr const char* kHouhouError = "Program Logic Error( 償却方法不正 )";

}  // namespace

std::string CWQBeppyouTeiritu::MethodKey(const SISAN& sisan) const {
    if (sisan.ShoukyakuHouhou != 1) throw CreateException(kHouhouError);
    // An asset dated exactly on the kRules2007 day gets "10", since IsOld compares with a strict
    // less-than. Both strings must equal FirstMethodKey and SecondMethodKey in the header.
    return IsOld(sisan) ? "11" : "10";
}

const char* CWQBeppyouTeiritu::MethodLabel(const std::string& key) const {
    if (key == "10") return kTeirituLabel;
    if (key == "11") return kKyuuTeirituLabel;
    return "";
}

std::string CWQBeppyouTeirituOld::MethodKey(const SISAN& sisan) const {
    // Other methods are still refused here, though the key carries no group.
    if (sisan.ShoukyakuHouhou != 1) throw CreateException(kHouhouError);
    return "";
}

}  // namespace wq
