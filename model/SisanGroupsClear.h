// Empties one group of a fixed-asset record's members. The reader clears them when a
// stored combination says the group does not apply, the carry-forward when the group
// belonged to the closing year only, and the calculator while a disposal after the year
// is taken out; all must empty the same members.
#pragma once

#include "model/SISAN.h"

namespace wq {

// The retirement group: kind, earlier-period mark, date, method, sort and price.
inline void ClearRetirement(SISAN& s) {
    s.JyokyakuKubun = 0;
    s.ZenkiJyokyakuKubun = 0;
    s.JyokyakuNengappi = YMDDATA{};
    s.JyokyakuKeisanhouhou = 0;
    s.JyokyakuSyurui = 0;
    s.JyobaikyakuKakaku = 0;
}

// The retirement-in-place group: the mark, its date, its disposal and method.
inline void ClearRetirementInPlace(SISAN& s) {
    s.YuushiUmn = 0;
    s.YuushiJyokyaku = YMDDATA{};
    s.YuushiShobunkagaku = 0;
    s.YuushiShobunUmn = 0;
    s.YuushiShobun = YMDDATA{};
    s.YuushiKeisanhouhou = 0;
}

}  // namespace wq
