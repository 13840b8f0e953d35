// The figures of a straight-line asset of cost 100,000 in a year of use that passes the
// engine's record checks: shared by the export tests' fixture and the export fuzz target,
// which then change only what they look at. Amounts in yen, the rate in thousandths.
#pragma once

#include "model/SISAN.h"

namespace wq {

inline void SetPlainAssetAmounts(SISAN& s) {
    s.ShoukyakuHouhou = 2;
    s.TaiyouNennsuu = 10;
    s.Shoukyakuritu = 100;
    s.JigyouSenyouWariaiBunsi = "1";
    s.JigyouSenyouWariaiBunbo = "1";
    s.KaiteiSyutokugaku = 100000;
    s.ChouboSyutokukakaku = 100000;
    s.KeisanKisogaku = 100000;
    s.KeisanKisogakuBokaKasan = 100000;
    s.ShoukyakuTukisuu = 12;
    s.FutuuShoukyakuhi = 10000;
    s.ToukiShoukyakugaku = 10000;
    s.HituyouKeihiSannyuugaku = 10000;
}

}  // namespace wq
