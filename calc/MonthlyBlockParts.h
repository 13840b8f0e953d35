// Small pieces shared by the builders of the monthly blocks: month-index checks, sums over
// a range of months, and the clearing of the disposal and special-depreciation fields of a
// working copy. Amounts are yen; months are fiscal month indexes 0..11.
#pragma once

#include <algorithm>
#include <cstdint>

#include "calc/CCalcMonthlySum.h"
#include "model/GETUGAKUDATA.h"
#include "model/SISAN.h"

namespace wq::monthly {

constexpr int32_t kLastMonth = CCalcMonthlySum::kMonths - 1;

inline bool InYear(int32_t i) { return i >= 0 && i <= kLastMonth; }

inline double Sum(const GETUGAKUDATA& b, int32_t from, int32_t to) {
    double total = 0;
    for (int32_t i = std::max(from, 0); i <= std::min(to, kLastMonth); ++i) total += b.Getugaku[i];
    return total;
}

inline void ZeroMonths(GETUGAKUDATA& b, int32_t from, int32_t to) {
    for (int32_t i = std::max(from, 0); i <= std::min(to, kLastMonth); ++i) b.Getugaku[i] = 0;
}

inline void ClearTokubetu(SISAN* s) {
    s->TokubetuJissiKubun = 0;
    s->TokubetuKubun = 0;
    s->TokubetuTekiyouJyou.clear();
    s->TokubetuTekiyouKou.clear();
    s->TokubetuWariai = 0;
    s->TokubetuInputKubun = 0;
    s->TokubetuShoukyakugaku = 0;
    s->TokubetuInput = 0;
    s->TokubetuKeiriKubun = 0;
}

inline void ClearJyokyaku(SISAN* s) {
    s->JyokyakuKubun = 0;
    s->ZenkiJyokyakuKubun = 0;
    s->JyokyakuNengappi = YMDDATA{};
    s->JyokyakuKeisanhouhou = 0;
    s->JyokyakuSyurui = 0;
    s->JyobaikyakuKakaku = 0;
}

inline void ClearYuushi(SISAN* s) {
    s->YuushiUmn = 0;
    s->YuushiJyokyaku = YMDDATA{};
    s->YuushiShobunkagaku = 0;
    s->YuushiShobunUmn = 0;
    s->YuushiShobun = YMDDATA{};
    s->YuushiKeisanhouhou = 0;
}

// Special depreciation booked through an entered amount on the books.
inline bool AllTokubetu(const SISAN* s) {
    return s->TokubetuJissiKubun == 1 && s->TokubetuInputKubun == 1 && s->TokubetuKeiriKubun == 1;
}

}  // namespace wq::monthly
