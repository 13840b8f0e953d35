// The close of a fixed asset's period: the excess or shortfall of the booked depreciation
// against the tax limit and what of it is carried into the next period, the closing book
// value, the increase and decrease of the asset value and the accumulated depreciation.
// Amounts are yen.
#include "calc/CSisanCalc.h"
#include "calc/SisanRules.h"
#include "model/SISAN.h"

namespace wq {

namespace {

// A NaN fails the comparison and comes back as 0, as a negative amount does.
double Max0(double v) { return v > 0 ? v : 0; }
double Min(double a, double b) { return a < b ? a : b; }

// The opening value of an asset put in service in the period.
double NewOpeningValue(const SISAN* s) {
    // The closing value, the increase and the decrease all draw on this amount, so they agree on
    // an asset whose opening value was entered and not taken from the cost.
    return s->KisyuchoubokakakuInputKubun == 1 ? s->KisyuchoubokakakuTouki : s->ChouboSyutokukakaku;
}

}  // namespace

// The result is signed: KimatuShoukyakuKafusoku above 0 is an excess carried on, below 0 a
// shortfall. The results are zeroed before the early returns, so a record that no longer qualifies
// keeps no old figures. Example: limit 100, booked 70, opening excess 50 and no reserve release
// leave a shortfall of 30, which absorbs 30 of the excess and carries 20.
void CSisanCalc::CalcKafusoku(SISAN* s) {
    WQ_TRY {
        const int32_t c = DataCase(s);
        const int32_t kubun = DataKubun(s, 0);
        const bool disposed1 = sisan::IsDisposedMethod1(kubun);
        const bool impairedNow = (sisan::IsDepreciated(kubun) || disposed1) && c != sisan::kCaseHishoukyaku &&
                IsToukiGenson(s) == 1;
        s->KimatuShoukyakuKafusoku = 0;
        s->KisyuShoukyakuChouka = 0;
        s->KisyuShoukyakuFusoku = 0;
        s->ToukiShoukyakuFusoku = 0;
        s->ToukiShoukyakuChouka = 0;
        s->ShoukyakuChoukaNinyougaku = 0;
        s->ShoukyakuChoukaTorikuzushigaku = 0;
        s->ShoukyakuFusokuKurikosigaku = 0;
        s->ShoukyakuFusokuKurikosigakuKisyu = 0;
        if (c == sisan::kCaseHishoukyaku || kubun == 0 || !(sisan::IsDepreciated(kubun) || disposed1)) return;
        // An asset that leaves without depreciation closes its excess only when an
        // impairment of the period is booked on it.
        if (disposed1 && !impairedNow) return;

        const double kisyu = s->KisyuShoukyakuKafusoku;
        const double sonsitu = impairedNow ? s->GensonTSonsitu : 0;
        s->KisyuShoukyakuChouka = Max0(kisyu);
        s->KisyuShoukyakuFusoku = Max0(-kisyu);
        s->ToukiShoukyakuFusoku = Max0(s->ShoukyakuGendogaku - s->ToukiShoukyakugaku - sonsitu);
        s->ToukiShoukyakuChouka = Max0(s->ToukiShoukyakugaku - s->ShoukyakuGendogaku + sonsitu);

        const double chouka = s->KisyuShoukyakuChouka;
        const double fusoku = s->ToukiShoukyakuFusoku;
        const double toukiChouka = s->ToukiShoukyakuChouka;
        double torikuzushi = 0;
        if (toukiChouka == 0) {
            // The shortfall uses up the carried excess first and the release gets at most the
            // rest: excess 50, shortfall 30 and release 40 give 20 here, and nothing is carried.
            torikuzushi = chouka > fusoku ? Min(chouka - fusoku, s->AssyukuTorikuzushigaku) : 0;
        } else {
            // An excess of the period means there is no shortfall, so the release may draw on both
            // excesses: for an asset that stays, 20 carried in plus 30 new, less a release of 40,
            // leaves 10.
            torikuzushi = Min(chouka + toukiChouka, s->AssyukuTorikuzushigaku);
        }
        s->ShoukyakuChoukaTorikuzushigaku = Max0(torikuzushi);

        // An asset leaving the books lets go of the whole excess.
        const double ninyou = sisan::IsLeavingMethod2(kubun) || disposed1
                                  ? toukiChouka + chouka - s->ShoukyakuChoukaTorikuzushigaku
                                  : Min(chouka, fusoku);
        s->ShoukyakuChoukaNinyougaku = Max0(ninyou);

        if (toukiChouka + chouka > 0) {
            s->KimatuShoukyakuKafusoku =
                Max0(toukiChouka + chouka - s->ShoukyakuChoukaNinyougaku - s->ShoukyakuChoukaTorikuzushigaku);
        }
        if (s->KimatuShoukyakuKafusoku == 0) {
            // A shortfall is carried only up to the special depreciation booked (and the
            // shortfall carried in).
            const double special =
                s->TokubetuJissiKubun == 1 && s->TokubetuKeiriKubun == 1 ? s->TokubetuShoukyakugaku : 0;
            s->ShoukyakuFusokuKurikosigaku =
                Min(Max0(fusoku - s->ShoukyakuChoukaNinyougaku), Max0(special + s->KisyuShoukyakuFusoku));
            s->ShoukyakuFusokuKurikosigakuKisyu = Max0(s->ShoukyakuFusokuKurikosigaku - special);
            // This works out to minus the part covered by the period's special depreciation. With
            // 80 short, 50 special and 10 carried in, 60 is usable, 10 of it belongs to the
            // opening shortfall, and -50 is carried.
            s->KimatuShoukyakuKafusoku = s->ShoukyakuFusokuKurikosigakuKisyu - s->ShoukyakuFusokuKurikosigaku;
        }
    }
    WQ_CATCH("CalcKafusoku()");
}

void CSisanCalc::CalcKimatuChouboKagaku(SISAN* s) {
    WQ_TRY {
        DataCase(s);
        const int32_t kubun = DataKubun(s, 0);
        switch (kubun) {
            case 0: case 10000: case 20000: {
                const int32_t kyouyou = GetDataKubunKyouyou(s);
                double x = s->Kisyuchoubokakaku;
                // An asset not yet in service holds the kNotYetYMD marker in place of a real date
                // and is valued like one new to the period, not by Kisyuchoubokakaku.
                if (kyouyou == 17 || s->KyouyouNengappi.ymd == kNotYetYMD) {
                    x = NewOpeningValue(s);
                } else if (kyouyou == 18) {
                    x = s->ChouboSyutokukakaku;
                }
                const double sonsitu = IsToukiGenson(s) == 1 ? s->GensonTSonsitu : 0;
                s->Kimatuchoubokakaku = Max0(x - s->HyoukasonTouki - s->ToukiShoukyakugaku - sonsitu);
                break;
            }
            case 11011: case 11012: case 21011: case 21012: case 22000:
                // Disposed of in place: the asset stays on the books at its remaining value.
                s->Kimatuchoubokakaku = s->YuushiShobunkagaku;
                break;
            default:
                // Codes not listed above close at 0, and so would a code added later without a
                // case of its own.
                s->Kimatuchoubokakaku = 0;
                break;
        }
    }
    WQ_CATCH("CalcKimatuChouboKagaku()");
}

void CSisanCalc::CalcToukiZoukaGaku(SISAN* s) {
    WQ_TRY { s->ToukiZoukaGaku = GetDataKubunKyouyou(s) == 17 ? NewOpeningValue(s) : 0; }
    WQ_CATCH("CalcToukiZoukaGaku()");
}

// What leaves the books has to match the closing value. Code 21012 with 700,000 opening, 100,000
// depreciation and 50,000 in-place value gives 550,000, and 100,000 + 550,000 + 50,000 is the
// opening value again.
void CSisanCalc::CalcToukiGenshouGaku(SISAN* s) {
    WQ_TRY {
        const bool newAsset = GetDataKubunKyouyou(s) == 17;
        if (DataCase(s) == sisan::kCaseHishoukyaku) {
            s->ToukiGenshouGaku =
                s->JyokyakuKubun == 1 ? (newAsset ? s->ChouboSyutokukakaku : s->Kisyuchoubokakaku) : 0;
            return;
        }
        const double n = newAsset ? NewOpeningValue(s) : 0;
        const double k = s->Kisyuchoubokakaku;
        const double t = s->ToukiShoukyakugaku;
        const double y = s->YuushiShobunkagaku;
        double b = 0;
        switch (DataKubun(s, 0)) {
            case 0: b = 0; break;
            case 10011: case 11111: b = n; break;
            // Codes ending in 2 take the period's depreciation off first, since it has already
            // lowered the value; those ending in 1 leave without it.
            case 10012: case 11112: b = n - t; break;
            case 11011: b = n - y; break;
            case 11012: b = n - t - y; break;
            case 20011: case 21111: b = k; break;
            case 20012: case 21112: b = k - t; break;
            case 21011: b = k - y; break;
            case 21012: b = k - t - y; break;
            case 22100: b = y; break;
            default:
                // Codes 10000 and 20000 end up here: the asset stays on the books, so just the
                // write-down of the period is a decrease.
                s->ToukiGenshouGaku = s->HyoukasonTouki;
                return;
        }
        const double sonsitu = IsToukiGenson(s) == 1 ? s->GensonTSonsitu : 0;
        s->ToukiGenshouGaku = Max0(b + s->HyoukasonTouki - sonsitu);
    }
    WQ_CATCH("CalcToukiGenshouGaku()");
}

// Kimatuchoubokakaku and ToukiGenshouGaku must be computed first. The period's write-down is
// already inside ToukiGenshouGaku and is not subtracted again. Cost 1,000,000, closing 50,000 and
// decrease 550,000 leave 400,000 when there are no earlier write-downs or impairments.
void CSisanCalc::CalcShoukyakuRuikeiGaku(SISAN* s) {
    WQ_TRY {
        s->ShoukyakuRuikeiGaku = 0;
        if (DataCase(s) == sisan::kCaseHishoukyaku || !sisan::IsCalculable(DataKubun(s, 0))) return;
        const double touki = IsToukiGenson(s) == 1 ? s->GensonTSonsitu : 0;
        const double kanendo = IsKanendoGenson(s) == 1 ? s->GensonKSonsituRui : 0;
        s->ShoukyakuRuikeiGaku = Max0(s->ChouboSyutokukakaku - s->Kimatuchoubokakaku - s->ToukiGenshouGaku -
                                      s->HyoukasonZenkiRuikei - touki - kanendo);
    }
    WQ_CATCH("CalcShoukyakuRuikeiGaku()");
}

}  // namespace wq
