// The method groups of annex 16(4) and the newest form's subtotals of three groups.
#include "forms/CWQBeppyouLease.h"

#include "calc/SisanRules.h"

namespace wq {

namespace {

constexpr const char* kLeaseLabel = "リース定額法計";
constexpr const char* kKeikaLeaseLabel = "経過リース定額法計";
constexpr const char* kKyuuLeaseLabel = "旧国外リース定額法計";

}  // namespace

std::string beppyou::LeaseMethodKey(const CComObject& form, const SISAN& sisan, bool keikaGroup) {
    if (sisan.ShoukyakuHouhou != 5) throw form.CreateException("Program Logic Error( 償却方法不正 )");
    if (sisan.SyutokuNengappi.ymd < sisan::kRules2007) return keikaGroup ? "52" : "51";
    return keikaGroup && sisan.KeikaLeaseKubun == 1 ? "51" : "50";
}

const char* beppyou::LeaseMethodLabel(const std::string& key, bool keikaGroup) {
    if (key == "50") return kLeaseLabel;
    if (key == "51") return keikaGroup ? kKeikaLeaseLabel : kKyuuLeaseLabel;
    if (key == "52" && keikaGroup) return kKyuuLeaseLabel;
    return "";
}

// The new leases' subtotal goes where the transitional or the old ones begin, the
// transitional ones' where the old ones begin; the subtotals not placed between groups
// close the list in group order.
void CWQBeppyouLeaseKeika::InsertMethodTotals(const JYOUKEN& meisai) {
    const auto place = [&](BEPPYOULINE* total, int32_t index, const std::string& key) {
        DressMethodTotal(*total, key, meisai);
        InsertLine(kSection, index, total);
    };
    bool placed50 = false;
    bool placed51 = false;
    for (int32_t i = 0; i + 1 < LineCount(kSection); ++i) {
        const BEPPYOULINE& a = *LineAt(kSection, i);
        const BEPPYOULINE& b = *LineAt(kSection, i + 1);
        if (a.LineKubun != 1 || b.LineKubun != 1) continue;
        const std::string keyA = MethodKey(Row(a).MotoData);
        if (keyA == MethodKey(Row(b).MotoData)) continue;
        if (keyA == "50" && !placed50) {
            place(MustGoukei(kSection, keyA), i + 1, keyA);
            placed50 = true;
        } else if (keyA == "51") {
            place(MustGoukei(kSection, keyA), i + 1, keyA);
            placed51 = true;
            break;
        }
    }
    if (!placed51) {
        if (BEPPYOULINE* total = FindGoukei(kSection, "51")) place(total, LineCount(kSection), "51");
    }
    if (BEPPYOULINE* total = FindGoukei(kSection, "52")) place(total, LineCount(kSection), "52");
}

// The transitional leases' subtotal closes the list when there are no old leases, and then
// leaves the last line of its page to the grand total.
CWQBeppyou::PageFill CWQBeppyouLeaseKeika::MethodTotalFill(const std::string& label, int32_t rest, int32_t grand,
                                                           int32_t before) const {
    const bool closing =
        label == kKyuuLeaseLabel || (label == kKeikaLeaseLabel && FindGoukei(kSection, "52") == nullptr);
    if (closing) return PageFill{grand == 1 ? rest - 1 : rest, before == 1};
    if (label == kLeaseLabel || label == kKeikaLeaseLabel) return PageFill{rest, before == 1};
    return PageFill{rest, false};
}

}  // namespace wq
