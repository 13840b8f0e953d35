// The columns of annex 16(4): a lease acquired before 1 April 2007 (old) fills the old
// block, a later one the new block; in the newest form a transitional lease fills its own
// block instead of the new one.
#include "forms/LeasePeriodRow.h"

#include "calc/CSisanCalc.h"
#include "calc/LeaseTerm.h"
#include "calc/SisanRules.h"
#include "forms/AssetRowTexts.h"

namespace wq::beppyou {

// clang-format off
const ColumnLayout<39> kLayout1604H19 = {{
    {},
    Text(21), Text(17), Text(18), Date(), Text(16), Date(), Text(20),
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),     // 8-15
    Amount(), Amount(), Amount(), Amount(), Count(), Count(), Amount(),                 // 16-22
    Text(11), Text(11), Text(10),                                                       // 23-25
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),               // 26-32
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),               // 33-39
}};

const ColumnLayout<29> kLayout1604H34 = {{
    {},
    Text(21), Text(17), Text(18), Date(), Text(16), Date(), Text(20),
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),     // 8-15
    Amount(), Amount(), Amount(), Amount(), Count(), Count(), Amount(),                 // 16-22
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),               // 23-29
}};

const ColumnLayout<38> kLayout1604H37 = {{
    {},
    Text(21), Text(17), Text(18), Date(), Text(16), Date(), Text(20),
    Amount(), Amount(), Amount(), Amount(), Amount(),                                   // 8-12
    Date(), Text(16), Date(), Text(16),                                                 // 13-16
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),     // 17-24
    Amount(), Amount(), Amount(), Amount(), Count(), Count(),                           // 25-30
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),     // 31-38
}};
// clang-format on

namespace {

bool IsOld(const SISAN& s) { return s.SyutokuNengappi.ymd < sisan::kRules2007; }

}  // namespace

namespace {

// Columns 1 to 12, which every generation shares; the old block only for an old lease.
template <size_t N>
void FillHead(ColumnWriter<N>& w, const SISAN& s, const AssetRowInputs& in) {
    w.Text(1, SyuruiName(s));
    w.Text(2, s.Kouzou);
    w.Text(3, s.Saimoku);
    w.Date(4, s.SyutokuNengappi);
    w.Text(5, EraDateText(in.ymdCalc, s.SyutokuNengappi, true));
    w.Date(6, s.KyouyouNengappi);
    w.Text(7, EraDateText(in.ymdCalc, s.KyouyouNengappi, false));
    if (IsOld(s)) {
        w.Amount(8, s.ChouboSyutokukakaku);
        if (s.AssyukuKeiriKubun == 2 || s.AssyukuKeiriKubun == 3) w.Amount(9, s.AssyukuKichougaku);
        w.Amount(10, s.KaiteiSyutokugaku);
        w.Amount(11, s.ZanzonKingaku);
        w.Amount(12, s.KeisanKisogaku);
    }
}

// The closing value and, while the lease is held at the calculation date, its reduction
// entry and the net value, from column `first` on.
template <size_t N>
void FillClosing(ColumnWriter<N>& w, size_t first, SISAN& s, const AssetRowInputs& in) {
    w.Amount(first, s.Kimatuchoubokakaku);
    if (in.disposedByDate(s) != 0) return;
    w.Amount(first + 1, s.AssyukuKimatuhikiatekiZandaka);
    w.Amount(first + 2, s.AssyukuTorikuzushigaku);
    w.Amount(first + 3, s.Kimatuchoubokakaku - s.AssyukuKimatuhikiatekiZandaka - s.AssyukuTorikuzushigaku);
}

// The current depreciation and the excess columns of the shorter forms, from `first` on.
template <size_t N>
void FillExcess(ColumnWriter<N>& w, size_t first, const SISAN& s, const AssetRowInputs& in) {
    w.Amount(first, ToukiWithImpairment(s, in.keisanSiteibi));
    w.Amount(first + 1, s.ToukiShoukyakuFusoku);
    w.Amount(first + 2, s.ToukiShoukyakuChouka);
    w.Amount(first + 3, s.KisyuShoukyakuChouka);
    w.Amount(first + 4, s.ShoukyakuChoukaNinyougaku);
    w.Amount(first + 5, s.ShoukyakuChoukaTorikuzushigaku);
    if (s.KimatuShoukyakuKafusoku > 0) w.Amount(first + 6, s.KimatuShoukyakuKafusoku);
}

// Columns 1 to 22 of the 2007 form and of the shorter one.
template <size_t N>
void FillCommon(ColumnWriter<N>& w, SISAN& s, const AssetRowInputs& in) {
    FillHead(w, s, in);
    if (!IsOld(s)) {
        w.Amount(13, s.KaiteiSyutokugaku);
        w.Amount(14, s.ZanzonKingaku);
        w.Amount(15, s.KeisanKisogaku);
    }
    FillClosing(w, 16, s, in);
    w.Count(20, s.TaiyouNennsuu);
    w.Count(21, s.ShoukyakuTukisuuZeimu);
    w.Amount(22, s.FutuuShoukyakuhiZeimu);
}

}  // namespace

void FillLeasePeriodRowH19(BEPPYOULINE1604H19& row, const AssetRowInputs& in) {
    ColumnWriter<39> w(row, kLayout1604H19);
    SISAN& s = row.MotoData;
    FillCommon(w, s, in);
    if (s.TokubetuJissiKubun == 1) {
        w.Text(23, s.TokubetuTekiyouJyou);
        w.Text(24, s.TokubetuTekiyouKou);
        w.Text(25, RatioText(s.TokubetuWariai));
        if (s.TokubetuKeiriKubun == 2) w.Amount(26, s.TokubetuShoukyakugakuZeimu);
        if (s.TokubetuKeiriKubun == 1) w.Amount(27, s.TokubetuShoukyakugakuZeimu);
    }
    w.Amount(28, s.KisyuShoukyakuFusoku);
    w.Amount(29, s.ShoukyakuGendogaku);
    w.Amount(30, ToukiWithImpairment(s, in.keisanSiteibi));
    w.Amount(31, s.ToukiShoukyakuFusoku);
    w.Amount(32, s.ToukiShoukyakuChouka);
    w.Amount(33, s.KisyuShoukyakuChouka);
    w.Amount(34, s.ShoukyakuChoukaNinyougaku);
    w.Amount(35, s.ShoukyakuChoukaTorikuzushigaku);
    if (s.KimatuShoukyakuKafusoku > 0) w.Amount(36, s.KimatuShoukyakuKafusoku);
    w.Amount(37, s.ShoukyakuFusokuKurikosigaku);
    w.Amount(38, s.ShoukyakuFusokuKurikosigakuKisyu);
    if (s.KimatuShoukyakuKafusoku < 0) w.Amount(39, -s.KimatuShoukyakuKafusoku);
}

void FillLeasePeriodRowH34(BEPPYOULINE1604H34& row, const AssetRowInputs& in) {
    ColumnWriter<29> w(row, kLayout1604H34);
    FillCommon(w, row.MotoData, in);
    FillExcess(w, 23, row.MotoData, in);
}

void FillLeasePeriodRowH37(BEPPYOULINE1604H37& row, const AssetRowInputs& in) {
    ColumnWriter<38> w(row, kLayout1604H37);
    SISAN& s = row.MotoData;
    FillHead(w, s, in);
    if (s.KeikaLeaseKubun == 1) {
        // The value the lease-period method started from at the change of rules is the
        // revised acquisition value the calculator takes from the entry.
        const double keika = s.KaiteiSyutokuKagaku;
        w.Date(13, s.KeikaLeaseFrom);
        w.Text(14, LeaseDateText(s.KeikaLeaseFrom));
        w.Date(15, s.KeikaLeaseTo);
        w.Text(16, LeaseDateText(s.KeikaLeaseTo));
        w.Amount(17, s.ChouboSyutokukakaku);
        w.Amount(18, s.ChouboSyutokukakaku - keika);
        w.Amount(19, keika);
        w.Amount(21, s.KeisanKisogaku);
    } else if (!IsOld(s)) {
        w.Amount(22, s.KaiteiSyutokugaku);
        w.Amount(23, s.ZanzonKingaku);
        w.Amount(24, s.KeisanKisogaku);
    }
    FillClosing(w, 25, s, in);
    w.Count(29, s.TaiyouNennsuu);
    w.Count(30, s.ShoukyakuTukisuuZeimu);
    // The newest form prints the accounting side's ordinary depreciation here.
    w.Amount(31, s.FutuuShoukyakuhi);
    FillExcess(w, 32, s, in);
}

}  // namespace wq::beppyou
