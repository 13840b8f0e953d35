// The guarantee-amount test of the declining balance under the 2007 rules: once the rate
// times the book value (the computed amount) falls under the guarantee amount (cost times
// the guarantee rate), each year takes the revised value times the revised rate to the end
// of the life (所得税法施行令120条の2, 法人税法施行令48条の2). A useful life changed in a
// year already under the guarantee keeps the rate of the remaining life instead.
#pragma once

#include "model/SISAN.h"

namespace wq::sisan {

constexpr bool FallsUnderGuarantee(double hoshou, double computed) { return hoshou > computed; }

// The ordinary side, or the compressed-entry side.
inline bool LifeChangedAfterFall(const SISAN& s, bool asyuku) {
    const int32_t under = asyuku ? s.HoshougakuUnderKubun_Asyuku : s.HoshougakuUnderKubun;
    return s.TaiyouNennsuuHenkouKubun == 1 && under == 1;
}

// The same test on the values after an impairment.
inline bool GensonLifeChangedAfterFall(const SISAN& s) {
    return s.GensonTaiyouNennsuuHenkouKubun == 1 && s.GensonHoshougakuUnderKubun == 1;
}

inline bool UsesRevisedValue(const SISAN& s, bool asyuku) {
    const double hoshou = asyuku ? s.ShoukyakuHosyougaku_Asyuku : s.ShoukyakuHosyougaku;
    const double computed = asyuku ? s.ChouseimaeShoukyakugaku_Asyuku : s.ChouseimaeShoukyakugaku;
    return FallsUnderGuarantee(hoshou, computed) || LifeChangedAfterFall(s, asyuku);
}

}  // namespace wq::sisan
