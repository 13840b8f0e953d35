// The columns of annex 16(1): which of them an asset fills depends on whether it was
// acquired under the 2007 rules (new), and for an old one whether it runs at the old rate
// or in the five-year write-off after reaching 5% of its cost.
#include "forms/StraightLineRow.h"

#include "calc/CSisanCalc.h"
#include "calc/SisanRules.h"
#include "text/WqFormat.h"
#include "forms/AssetRowHead.h"
#include "forms/AssetRowTexts.h"
#include "forms/BeppyouTexts.h"

namespace wq::beppyou {

// clang-format off
const ColumnLayout<56> kLayout1601H19 = {{
    {},
    Text(21), Text(17), Text(18), Date(), Text(16), Date(), Text(16), Count(),
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),     // 9-16
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),                         // 17-22
    Text(6), Text(10), Amount(), Text(8), Amount(), Amount(), Text(16),                 // 23-29
    Amount(), Text(16),                                                                 // 30-31
    Amount(), Text(6), Text(10), Amount(), Text(8), Amount(), Amount(), Amount(),       // 32-39
    Text(11), Text(11), Text(10),                                                       // 40-42
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),               // 43-49
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),               // 50-56
}};

const ColumnLayout<48> kLayout1601 = {{
    {},
    Text(21), Text(17), Text(18), Date(), Text(16),
    Amount(), Amount(), Amount(), Amount(), Amount(),                                   // 6-10
    Amount(), Amount(), Amount(), Amount(), Amount(),                                   // 11-15
    Count(), Text(6), Text(10), Count(), Count(),                                       // 16-20
    Amount(), Text(8), Amount(), Amount(),                                              // 21-24
    Text(11), Text(11), Text(10), Amount(), Text(11), Text(11), Text(10), Amount(),     // 25-32
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),     // 33-40
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),     // 41-48
}};
// clang-format on

namespace {

// The excess and shortfall columns from `first` on: the year's and those carried in and
// out. One signed balance is carried forward: an excess to the one column, a shortfall to
// the last.
template <size_t N>
void FillCarry(ColumnWriter<N>& w, size_t first, const SISAN& s, const AssetRowInputs& in) {
    w.Amount(first, s.KisyuShoukyakuFusoku);
    w.Amount(first + 1, s.ShoukyakuGendogaku);
    w.Amount(first + 2, ToukiWithImpairment(s, in.keisanSiteibi));
    w.Amount(first + 3, s.ToukiShoukyakuFusoku);
    w.Amount(first + 4, s.ToukiShoukyakuChouka);
    w.Amount(first + 5, s.KisyuShoukyakuChouka);
    w.Amount(first + 6, s.ShoukyakuChoukaNinyougaku);
    w.Amount(first + 7, s.ShoukyakuChoukaTorikuzushigaku);
    if (s.KimatuShoukyakuKafusoku > 0) w.Amount(first + 8, s.KimatuShoukyakuKafusoku);
    w.Amount(first + 9, s.ShoukyakuFusokuKurikosigaku);
    w.Amount(first + 10, s.ShoukyakuFusokuKurikosigakuKisyu);
    if (s.KimatuShoukyakuKafusoku < 0) w.Amount(first + 11, -s.KimatuShoukyakuKafusoku);
}

void FillOldRate(ColumnWriter<56>& w, const SISAN& s, const AssetRowInputs& in, bool seibutu) {
    w.Amount(22, s.KeisanKisogaku);
    const bool computed = FillOldComputedColumns(w, s, in);
    w.Text(29, computed ? "(21)+(22)" : seibutu ? "(16)-(17)" : "(16)-(18)");
}

void FillNew(ColumnWriter<56>& w, const SISAN& s, const AssetRowInputs& in) {
    w.Amount(32, s.KeisanKisogaku);
    w.Text(33, RateText(s.Shoukyakuritu));
    w.Text(34, MonthRatioText(s.ShoukyakuTukisuuZeimu, in.months.ordinary));
    // The computed column is the base times the rate; only the limit column stops at the
    // memorandum value.
    w.Amount(35, s.SansyutuShoukyakugakuSeigenmaeZeimu);
    if (s.ZoukaJissiKubun == 1) {
        w.Text(36, RatioText(s.ZoukaWriai));
        w.Amount(37, s.ZoukaShoukyakugakuZeimu);
    }
    w.Amount(38, s.FutuuShoukyakuhiZeimu);
}

}  // namespace

void FillStraightLineRow(TEIGAKULINE& row, const AssetRowInputs& in) {
    ColumnWriter<56> w(row, kLayout1601H19);
    SISAN& s = row.MotoData;
    const bool seibutu = s.SisanSyuruiRecord != nullptr && s.SisanSyuruiRecord->SeibutuKubun == 1;
    const bool old = s.SyutokuNengappi.ymd < sisan::kRules2007;
    const bool fiveYear = old && in.calc.IsKintouShoukyaku5Nen(&s) == 1;
    const bool oldRate = old && !fiveYear && in.calc.GetKyuuSeidoKubun(&s) == 1;
    FillAssetHead(w, s);
    w.Text(5, EraDateText(in.ymdCalc, s.SyutokuNengappi, true));
    w.Date(6, s.KyouyouNengappi);
    w.Text(7, EraDateText(in.ymdCalc, s.KyouyouNengappi, false));
    w.Count(8, s.TaiyouNennsuu);
    w.Amount(9, s.ChouboSyutokukakaku);
    if (s.AssyukuKeiriKubun == 2 || s.AssyukuKeiriKubun == 3) w.Amount(10, s.AssyukuKichougaku);
    w.Amount(11, s.KaiteiSyutokugaku);
    if (s.TaiyouNennsuuHenkouKubun == 1) w.Amount(12, s.KaiteiSyutokugaku - s.HouhouhenkouKisyuboka);
    w.Amount(13, s.Kimatuchoubokakaku);
    if (in.disposedByDate(s) == 0) {
        w.Amount(14, s.AssyukuKimatuhikiatekiZandaka);
        w.Amount(15, s.AssyukuTorikuzushigaku);
        w.Amount(16, s.Kimatuchoubokakaku - s.AssyukuKimatuhikiatekiZandaka - s.AssyukuTorikuzushigaku);
    }
    w.Amount(17, ToukiWithImpairment(s, in.keisanSiteibi));
    const double excess = s.KisyuShoukyakuKafusoku > 0 ? s.KisyuShoukyakuKafusoku : 0.0;
    w.Amount(18, excess);
    // Put in service in the year up to the calculation date with no opening value entered:
    // the cost is the opening value.
    if (in.calc.GetDataKubunKyouyou(&s) == 17 && s.KisyuchoubokakakuInputKubun == 0)
        w.Amount(19, s.KaiteiSyutokugaku);
    else
        w.Amount(19, s.Kisyuchoubokakaku - s.AssyukuKisyuhikiatekiZandaka + excess);
    if (old) {
        w.Amount(20, s.ZanzonKingaku);
        if (!seibutu) w.Amount(21, s.Sashihikikagaku5Per);
    }
    if (oldRate) FillOldRate(w, s, in, seibutu);
    if (fiveYear) {
        w.Amount(30, s.FutuuShoukyakuhiZeimu);
        w.Text(31, FiveYearMonthText(s.ShoukyakuTukisuuZeimu, in.months.fiveYear));
    }
    if (!old) FillNew(w, s, in);
    w.Amount(39, s.FutuuShoukyakuhiZeimu);
    if (s.TokubetuJissiKubun == 1) {
        w.Text(40, s.TokubetuTekiyouJyou);
        w.Text(41, s.TokubetuTekiyouKou);
        w.Text(42, RatioText(s.TokubetuWariai));
        if (s.TokubetuKeiriKubun == 2) w.Amount(43, s.TokubetuShoukyakugakuZeimu);
        if (s.TokubetuKeiriKubun == 1) w.Amount(44, s.TokubetuShoukyakugakuZeimu);
    }
    FillCarry(w, 45, s, in);
}

void FillStraightLineRowOld(TEIGAKUOLDLINE& row, const AssetRowInputs& in) {
    ColumnWriter<48> w(row, kLayout1601);
    SISAN& s = row.MotoData;
    FillAssetHead(w, s);
    FillOldBookColumns(w, s, in);
    w.Amount(15, s.KeisanKisogaku);
    if (s.ShoukyakuHouhou == 2) {
        w.Count(16, s.TaiyouNennsuu);
        w.Text(17, OldRateText(s.Shoukyakuritu));
        // This layout shows the month ratio whenever the months differ, none included.
        if (s.ShoukyakuTukisuu != in.months.ordinary)
            w.Text(18, Format("(%2d/%2d)", s.ShoukyakuTukisuu, in.months.ordinary));
    }
    if (s.ShoukyakuHouhou == 5) {
        w.Count(19, s.TaiyouNennsuu);
        w.Count(20, s.ShoukyakuTukisuu);
    }
    // Before the limit's floor, as the later layouts print it.
    w.Amount(21, s.SansyutuShoukyakugakuSeigenmae);
    if (s.ZoukaJissiKubun == 1) {
        w.Text(22, OldRatioText(s.ZoukaWriai));
        w.Amount(23, s.ZoukaShoukyakugaku);
    }
    w.Amount(24, s.FutuuShoukyakuhi);
    if (s.TokubetuJissiKubun == 1) {
        // Kind 2 fills the first special-depreciation block, kind 1 the second.
        double tokubetu = 0;
        if (s.TokubetuKubun == 1 || s.TokubetuKubun == 2) {
            const size_t first = s.TokubetuKubun == 2 ? 25 : 29;
            w.Text(first, s.TokubetuTekiyouJyou);
            w.Text(first + 1, s.TokubetuTekiyouKou);
            w.Text(first + 2, OldRatioText(s.TokubetuWariai));
            w.Amount(first + 3, s.TokubetuShoukyakugaku);
            tokubetu = s.TokubetuShoukyakugaku;
        }
        if (s.TokubetuKeiriKubun == 2) w.Amount(33, tokubetu);
        if (s.TokubetuKeiriKubun == 1) w.Amount(34, tokubetu);
    }
    FillCarry(w, 35, s, in);
}

}  // namespace wq::beppyou
