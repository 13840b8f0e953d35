// The method groups of the straight-line form 16(1) before the 2007 revision.
#include "forms/CWQBeppyouTeigakuOld.h"

#include "text/WqFormat.h"

namespace wq {

std::string CWQBeppyouTeigakuOld::MethodKey(const SISAN& sisan) const {
    if (sisan.ShoukyakuHouhou != 2 && sisan.ShoukyakuHouhou != 5)
        throw CreateException("Program Logic Error( 償却方法不正 )");
    return Format("%d", sisan.ShoukyakuHouhou);
}

const char* CWQBeppyouTeigakuOld::MethodLabel(const std::string& key) const {
    return key == "2" ? "定額法計" : "リース定額法計";
}

}  // namespace wq
