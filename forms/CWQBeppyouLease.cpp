// The method groups of annex 16(4) and their subtotals.
#include "forms/CWQBeppyouLease.h"

#include "calc/SisanRules.h"

namespace wq {

namespace {

constexpr const char* kLeaseLabel = "リース定額法計";
constexpr const char* kKeikaLeaseLabel = "経過リース定額法計";
constexpr const char* kKyuuLeaseLabel = "旧国外リース定額法計";

bool IsOld(const SISAN& s) { return s.SyutokuNengappi.ymd < sisan::kRules2007; }

}  // namespace

int32_t CWQBeppyouLease::MethodGroup(const SISAN& sisan) const { return IsOld(sisan) ? 1 : 0; }

const char* CWQBeppyouLease::MethodLabel(const std::string& key) const {
    if (key == "50") return kLeaseLabel;
    if (key == "51") return kKyuuLeaseLabel;
    return "";
}

int32_t CWQBeppyouLeaseKeika::MethodGroup(const SISAN& sisan) const {
    if (IsOld(sisan)) return 2;
    return sisan.KeikaLeaseKubun == 1 ? 1 : 0;
}

const char* CWQBeppyouLeaseKeika::MethodLabel(const std::string& key) const {
    if (key == "50") return kLeaseLabel;
    if (key == "51") return kKeikaLeaseLabel;
    if (key == "52") return kKyuuLeaseLabel;
    return "";
}

// The new leases' subtotal goes where the transitional or the old ones begin, the
// transitional ones' where the old ones begin; the subtotals not placed between groups
// close the list in group order.
void CWQBeppyouLeaseKeika::InsertMethodTotals(const JYOUKEN& meisai) {
    bool placed50 = false;
    bool placed51 = false;
    for (int32_t i = 0; i + 1 < LineCount(0); ++i) {
        const BEPPYOULINE& a = *LineAt(0, i);
        if (a.LineKubun != 1) continue;
        const std::string keyA = MethodKey(Row(a).MotoData);
        if (keyA == MethodKey(Row(*LineAt(0, i + 1)).MotoData)) continue;
        if (keyA == "50" && !placed50) {
            PlaceMethodTotal(MustGoukei(0, keyA), i + 1, keyA, meisai);
            placed50 = true;
        } else if (keyA == "51") {
            PlaceMethodTotal(MustGoukei(0, keyA), i + 1, keyA, meisai);
            placed51 = true;
            break;
        }
    }
    if (!placed51) {
        if (BEPPYOULINE* total = FindGoukei(0, "51")) PlaceMethodTotal(total, LineCount(0), "51", meisai);
    }
    if (BEPPYOULINE* total = FindGoukei(0, "52")) PlaceMethodTotal(total, LineCount(0), "52", meisai);
}

// The transitional leases' subtotal closes the list when there are no old leases.
CWQBeppyouLeaseKeika::MethodTotal CWQBeppyouLeaseKeika::MethodTotalKind(const std::string& label) const {
    if (label == kLeaseLabel) return MethodTotal::Inner;
    if (label == kKeikaLeaseLabel) return FindGoukei(0, "52") == nullptr ? MethodTotal::Closing : MethodTotal::Inner;
    if (label == kKyuuLeaseLabel) return MethodTotal::Closing;
    return MethodTotal::None;
}

}  // namespace wq
