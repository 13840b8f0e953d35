// The columns the fixed-asset layouts of 16(1) and 16(2) fill alike: the asset's head
// (type, structure, detail, acquisition date) and, on the old-rule layouts, the book
// columns 5 to 14 from the acquisition to the closing book value net of the compressed
// entry, and the computed columns 23 to 28 of an old-rate asset. Amounts yen.
#pragma once

#include <cstddef>

#include "forms/AssetRowInputs.h"
#include "forms/BeppyouColumns.h"
#include "forms/BeppyouTexts.h"
#include "model/SISAN.h"

namespace wq::beppyou {

template <size_t N>
void FillAssetHead(ColumnWriter<N>& w, const SISAN& s) {
    w.Text(1, SyuruiName(s));
    w.Text(2, s.Kouzou);
    w.Text(3, s.Saimoku);
    w.Date(4, s.SyutokuNengappi);
}

template <size_t N>
void FillOldBookColumns(ColumnWriter<N>& w, const SISAN& s, const AssetRowInputs& in) {
    w.Text(5, EraDateText(in.ymdCalc, s.SyutokuNengappi, false));
    w.Amount(6, s.ChouboSyutokukakaku);
    if (s.AssyukuKeiriKubun == 2 || s.AssyukuKeiriKubun == 3) w.Amount(7, s.AssyukuKichougaku);
    w.Amount(8, s.KaiteiSyutokugaku);
    w.Amount(9, s.ShoukyakukanouKingaku);
    w.Amount(10, s.ZanzonKingaku);
    w.Amount(11, s.Kimatuchoubokakaku);
    w.Amount(12, s.AssyukuKimatuhikiatekiZandaka);
    w.Amount(13, s.AssyukuTorikuzushigaku);
    w.Amount(14, s.Kimatuchoubokakaku - s.AssyukuKimatuhikiatekiZandaka - s.AssyukuTorikuzushigaku);
}

// Rate, month ratio, computed amount, increase and ordinary amount; true when the ordinary
// amount is the computed amount plus the increase, which column 29 then says in the
// form's own words.
template <size_t N>
bool FillOldComputedColumns(ColumnWriter<N>& w, const SISAN& s, const AssetRowInputs& in) {
    w.Text(23, RateText(s.Shoukyakuritu));
    w.Text(24, MonthRatioText(s.ShoukyakuTukisuuZeimu, in.months.ordinary));
    w.Amount(25, s.SansyutuShoukyakugakuSeigenmaeZeimu);
    double zouka = 0;
    if (s.ZoukaJissiKubun == 1) {
        w.Text(26, RatioText(s.ZoukaWriai));
        w.Amount(27, s.ZoukaShoukyakugakuZeimu);
        zouka = s.ZoukaShoukyakugakuZeimu;
    }
    w.Amount(28, s.FutuuShoukyakuhiZeimu);
    return zouka + s.SansyutuShoukyakugakuSeigenmaeZeimu == s.FutuuShoukyakuhiZeimu;
}

}  // namespace wq::beppyou
