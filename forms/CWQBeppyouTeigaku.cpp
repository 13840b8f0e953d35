// The method groups of the straight-line form 16(1) from the 2007 revision on.
#include "forms/CWQBeppyouTeigaku.h"

#include "text/WqFormat.h"

namespace wq {

std::string CWQBeppyouTeigaku::MethodKey(const SISAN& sisan) const {
    if (sisan.ShoukyakuHouhou != 2) throw CreateException("Program Logic Error( 償却方法不正 )");
    return Format("%d", sisan.ShoukyakuHouhou * 10 + (IsOld(sisan) ? 1 : 0));
}

const char* CWQBeppyouTeigaku::MethodLabel(const std::string& key) const {
    return key == "20" ? "定額法計" : "旧定額法計";
}

}  // namespace wq
