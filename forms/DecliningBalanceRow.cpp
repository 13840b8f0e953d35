// The columns of annex 16(2): which of them an asset fills depends on whether it was
// acquired under the 2007 rules (new), and for a new asset whether its year runs at the
// revised rate because the guarantee amount binds; for an old one whether it runs at the
// old rate or in the five-year write-off after reaching 5% of its cost.
#include "forms/DecliningBalanceRow.h"

#include "calc/CSisanCalc.h"
#include "calc/GuaranteeRule.h"
#include "calc/SisanRules.h"
#include "text/WqFormat.h"
#include "forms/AssetRowHead.h"
#include "forms/AssetRowTexts.h"

namespace wq::beppyou {

using namespace std::string_view_literals;

// clang-format off
const ColumnLayout<63> kLayout1602H19 = {{
    {},
    Text(21), Text(17), Text(18), Date(), Text(16), Date(), Text(16), Count(),
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),     // 9-16
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),                         // 17-22
    Text(6), Text(10), Amount(), Text(8), Amount(), Amount(), Text(16), Amount(), Text(12),  // 23-31
    Text(6), Text(8), Text(14), Amount(), Text(18), Text(14), Amount(),                 // 32-38
    Amount(), Text(6), Text(10), Amount(), Text(8), Amount(), Amount(), Amount(),       // 39-46
    Text(11), Text(11), Text(10),                                                       // 47-49
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),               // 50-56
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),               // 57-63
}};

// The empty entry at index 0 makes index and column number agree. FillDecliningBalanceRowOld
// addresses columns by these numbers, so an entry inserted in the middle would shift all the later
// ones.
const ColumnLayout<49> kLayout1602 = {{
    {},
    Text(21), Text(17), Text(18), Date(), Text(20),
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),     // 6-13
    Amount(), Amount(), Amount(), Amount(), Amount(),                                   // 14-18
    Count(), Text(6), Text(14), Amount(), Text(8), Amount(), Amount(),                  // 19-25
    Text(11), Text(11), Text(10), Amount(), Text(11), Text(11), Text(10), Amount(),     // 26-33
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),     // 34-41
    Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),     // 42-49
}};
// clang-format on

namespace {

// How a new asset's year runs.
struct NewAsset {
    // The life was changed after the guarantee amount bound: the revised rate holds.
    bool lifeChangeGuarantee = false;
    // The year runs at the revised rate, which fills columns 39 to 42.
    bool revised = false;
    // Set as the opposite of revised, so exactly one of the two rate blocks is filled.
    bool ordinary = false;
};

// FillNew treats lifeChangeGuarantee as independent of the other two flags: it takes away the
// guarantee columns in either kind of year.
NewAsset ClassifyNew(const SISAN& s) {
    NewAsset n;
    n.lifeChangeGuarantee = sisan::LifeChangedAfterFall(s, false);
    n.revised = sisan::UsesRevisedValue(s, false);
    n.ordinary = !n.revised;
    return n;
}

// Fills columns 32 to 45. The ordinary rate goes to 32, 33 and 35, the revised one to 39 to 42,
// and the guarantee details to 34 and 36 to 38 unless the life change rules them out. The increase
// and the total in 45 don't depend on the kind of year. The caller has already tested that the
// asset falls under the 2007 rules.
void FillNew(ColumnWriter<63>& w, SISAN& s, const AssetRowInputs& in) {
    const NewAsset n = ClassifyNew(s);
    const int32_t life = s.TaiyouNennsuu;
    const std::string months = MonthRatioText(s.ShoukyakuTukisuuZeimu, in.months.ordinary);
    if (n.ordinary) {
        w.Text(32, RateText(s.Shoukyakuritu));
        w.Text(33, months);
        // The computed columns are the value times the rate; only the limit column stops
        // at the memorandum value.
        w.Amount(35, s.SansyutuShoukyakugakuSeigenmaeZeimu);
    }
    if (!n.lifeChangeGuarantee) {
        const int32_t statutory =
            in.calc.GetShoukyakurituTeiritu(life, s.SyutokuNengappi, s.KeikasotiKubun, s.Keikasoti);
        // The statutory rate appears in brackets when the asset runs at another rate, and in each
        // revised year, where column 32 stays empty. An ordinary year at the statutory rate leaves
        // 34 empty.
        const bool statutoryShown = n.revised || s.Shoukyakuritu != statutory;
        if (statutoryShown) w.Text(34, Format("(%s)", RateText(statutory)));
        // Put the other way round, column 36 stays empty only for an ordinary year at the
        // statutory rate without a month text.
        if (n.revised || (n.ordinary && !months.empty()) || statutoryShown)
            w.Text(36, GroupedYenText(s.ChouseimaeShoukyakugaku));
        // The guarantee rate table holds lives 3 to 100 only.
        if (life >= 3 && life <= 100)
            w.Text(37, GuaranteeRateText(in.calc.GetHoshouritu(life, s.SyutokuNengappi, s.KeikasotiKubun, s.Keikasoti)));
        // Stands outside the life test because only the rate comes from the table: a life of 2
        // leaves 37 empty but still gets its amount here.
        w.Amount(38, s.ShoukyakuHosyougaku);
    }
    // The rate, months and amount are the same fields the ordinary block uses; the kind of year
    // decides which block shows them.
    if (n.revised) {
        w.Amount(39, s.KaiteiSyutokuKagakuZeimu);
        // A life of 2 years or less shows no rate here unless the life was changed; months and
        // amount are written regardless.
        if (n.lifeChangeGuarantee || life > 2) w.Text(40, RateText(s.Shoukyakuritu));
        w.Text(41, months);
        w.Amount(42, s.SansyutuShoukyakugakuSeigenmaeZeimu);
    }
    if (s.ZoukaJissiKubun == 1) {
        w.Text(43, RatioText(s.ZoukaWriai));
        w.Amount(44, s.ZoukaShoukyakugakuZeimu);
    }
    w.Amount(45, s.FutuuShoukyakuhiZeimu);
}

void FillOld(ColumnWriter<63>& w, SISAN& s, const AssetRowInputs& in) {
    // The null test must come first, as the second one reads through the pointer. An asset without
    // a type record gets the 5% amount; only SeibutuKubun 1 leaves it out.
    if (s.SisanSyuruiRecord == nullptr || s.SisanSyuruiRecord->SeibutuKubun != 1) w.Amount(22, s.Sashihikikagaku5Per);
    const bool fiveYear = in.calc.IsKintouShoukyaku5Nen(&s) == 1;
    // An asset in the five-year write-off skips this block and fills 30 and 31 instead. Outside
    // the write-off, a GetKyuuSeidoKubun other than 1 fills neither.
    if (!fiveYear && in.calc.GetKyuuSeidoKubun(&s) == 1) {
        // The call receives the writer as well as choosing the formula text, so it must run even
        // if the text were fixed. As an argument it is finished before column 29 is written.
        w.Text(29, FillOldComputedColumns(w, s, in) ? "(21)+(22)" : "(18)-(19)");
    }
    if (fiveYear) {
        w.Amount(30, s.FutuuShoukyakuhiZeimu);
        w.Text(31, FiveYearMonthText(s.ShoukyakuTukisuuZeimu, in.months.fiveYear));
    }
}

}  // namespace

// Reads the asset from the row itself and writes the columns into the same row. Columns up to 21
// and from 46 on are handled here for old and new assets alike; FillNew and FillOld supply those
// between.
void FillDecliningBalanceRow(BEPPYOULINE1602H19& row, const AssetRowInputs& in) {
    ColumnWriter<63> w(row, kLayout1602H19);
    SISAN& s = row.MotoData;
    FillAssetHead(w, s);
    w.Text(5, EraDateText(in.ymdCalc, s.SyutokuNengappi, true));
    w.Date(6, s.KyouyouNengappi);
    w.Text(7, EraDateText(in.ymdCalc, s.KyouyouNengappi, false));
    w.Count(8, s.TaiyouNennsuu);
    w.Amount(9, s.ChouboSyutokukakaku);
    if (s.AssyukuKeiriKubun == 2 || s.AssyukuKeiriKubun == 3) w.Amount(10, s.AssyukuKichougaku);
    w.Amount(11, s.KaiteiSyutokugaku);
    // Keikasoti counts only together with its flag KeikasotiKubun. A cost of 1,000,000 and a
    // HouhouhenkouKisyuboka of 400,000 print 600,000.
    if (s.TaiyouNennsuuHenkouKubun == 1 || (s.KeikasotiKubun == 1 && s.Keikasoti == 2))
        w.Amount(12, s.KaiteiSyutokugaku - s.HouhouhenkouKisyuboka);
    w.Amount(13, s.Kimatuchoubokakaku);
    // Once disposedByDate gives anything but 0, columns 14 to 16 stay unwritten. Otherwise 16 is
    // 13 less 14 and 15: 500,000 less 80,000 and 20,000 is 400,000.
    if (in.disposedByDate(s) == 0) {
        w.Amount(14, s.AssyukuKimatuhikiatekiZandaka);
        w.Amount(15, s.AssyukuTorikuzushigaku);
        w.Amount(16, s.Kimatuchoubokakaku - s.AssyukuKimatuhikiatekiZandaka - s.AssyukuTorikuzushigaku);
    }
    const double touki = ToukiWithImpairment(s, in.keisanSiteibi);
    w.Amount(17, touki);
    // One signed value feeds two columns: 300 goes to 18, while -300 goes to 20 as 300.
    const double kafusoku = s.KisyuShoukyakuKafusoku;
    if (kafusoku > 0) w.Amount(18, kafusoku);
    const double fusoku = kafusoku < 0 ? -kafusoku : 0.0;
    w.Amount(20, fusoku);
    // Put in service in the year up to the calculation date with no opening value entered:
    // the cost is the opening value.
    const double kisyu = in.calc.GetDataKubunKyouyou(&s) == 17 && s.KisyuchoubokakakuInputKubun == 0
                             ? s.KaiteiSyutokugaku
                             : s.Kisyuchoubokakaku - s.AssyukuKisyuhikiatekiZandaka + kafusoku;
    w.Amount(21, kisyu);
    // Column 19 is 21 plus 20. An opening value of 1,000 with a reserve of 100 and a kafusoku of
    // -50 gives 850 in 21, 50 in 20 and 900 here; with +50 both 21 and 19 are 950.
    w.Amount(19, kisyu + fusoku);
    // An asset acquired on the very day of kRules2007 already counts as new.
    if (s.SyutokuNengappi.ymd >= sisan::kRules2007)
        FillNew(w, s, in);
    else
        FillOld(w, s, in);
    // Repeats for every asset the amount that 45 shows for a new one and 30 for one in the
    // five-year write-off.
    w.Amount(46, s.FutuuShoukyakuhiZeimu);
    if (s.TokubetuJissiKubun == 1) {
        w.Text(47, s.TokubetuTekiyouJyou);
        w.Text(48, s.TokubetuTekiyouKou);
        w.Text(49, RatioText(s.TokubetuWariai));
        // TokubetuKeiriKubun decides between 50 and 51, so at most one of them is filled.
        if (s.TokubetuKeiriKubun == 2) w.Amount(50, s.TokubetuShoukyakugakuZeimu);
        if (s.TokubetuKeiriKubun == 1) w.Amount(51, s.TokubetuShoukyakugakuZeimu);
    }
    // The shortfall of column 20 again, as 54 below repeats 17; each pair must stay equal.
    w.Amount(52, fusoku);
    w.Amount(53, s.ShoukyakuGendogaku);
    w.Amount(54, touki);
    w.Amount(55, s.ToukiShoukyakuFusoku);
    w.Amount(56, s.ToukiShoukyakuChouka);
    w.Amount(57, s.KisyuShoukyakuChouka);
    w.Amount(58, s.ShoukyakuChoukaNinyougaku);
    w.Amount(59, s.ShoukyakuChoukaTorikuzushigaku);
    // The closing balance is split by its sign between 60 and 63; zero leaves both unwritten.
    if (s.KimatuShoukyakuKafusoku > 0) w.Amount(60, s.KimatuShoukyakuKafusoku);
    w.Amount(61, s.ShoukyakuFusokuKurikosigaku);
    w.Amount(62, s.ShoukyakuFusokuKurikosigakuKisyu);
    if (s.KimatuShoukyakuKafusoku < 0) w.Amount(63, -s.KimatuShoukyakuKafusoku);
}

// Fills the older 49-column form. It makes no split by acquisition date itself, and its amounts
// come from the fields without Zeimu in their names, unlike the calculated amounts of the later
// layout.
void FillDecliningBalanceRowOld(BEPPYOULINE1602& row, const AssetRowInputs& in) {
    ColumnWriter<49> w(row, kLayout1602);
    SISAN& s = row.MotoData;
    FillAssetHead(w, s);
    FillOldBookColumns(w, s, in);
    const double net = s.Kimatuchoubokakaku - s.AssyukuKimatuhikiatekiZandaka - s.AssyukuTorikuzushigaku;
    const double touki = ToukiWithImpairment(s, in.keisanSiteibi);
    w.Amount(15, touki);
    const double chouka = s.KisyuShoukyakuKafusoku > 0 ? s.KisyuShoukyakuKafusoku : 0.0;
    const double fusoku = s.KisyuShoukyakuKafusoku < 0 ? -s.KisyuShoukyakuKafusoku : 0.0;
    w.Amount(16, chouka);
    w.Amount(17, fusoku);
    // Works back from the closing value. At most one of chouka and fusoku is above zero, so
    // together they add the signed opening balance: net 400, touki 100 and chouka 30 give 530, and
    // a fusoku of 30 instead gives 470.
    w.Amount(18, touki + net + chouka - fusoku);
    w.Count(19, s.TaiyouNennsuu);
    w.Text(20, OldRateText(s.Shoukyakuritu));
    // Unlike the later layouts, a year without months is set against the period too.
    if (s.ShoukyakuTukisuu != in.months.oldest) w.Text(21, Format("(%2d/%2d)", s.ShoukyakuTukisuu, in.months.oldest));
    w.Amount(22, s.SansyutuShoukyakugakuSeigenmae);
    if (s.ZoukaJissiKubun == 1) {
        w.Text(23, OldRatioText(s.ZoukaWriai));
        w.Amount(24, s.ZoukaShoukyakugaku);
    }
    w.Amount(25, s.FutuuShoukyakuhi);
    // Stays 0 when TokubetuKubun is neither 1 nor 2; column 34 or 35 can still be written then,
    // with that 0.
    double tokubetu = 0;
    if (s.TokubetuJissiKubun == 1 && (s.TokubetuKubun == 1 || s.TokubetuKubun == 2)) {
        // Kind 2 prints in the first block, kind 1 in the second.
        const size_t first = s.TokubetuKubun == 2 ? 26 : 30;
        // The layout repeats three texts and an amount at 26 to 29 and at 30 to 33, so one offset
        // serves both blocks: kind 1 fills 30, 31, 32 and 33.
        w.Text(first, s.TokubetuTekiyouJyou);
        w.Text(first + 1, s.TokubetuTekiyouKou);
        w.Text(first + 2, OldRatioText(s.TokubetuWariai));
        w.Amount(first + 3, s.TokubetuShoukyakugaku);
        tokubetu = s.TokubetuShoukyakugaku;
    }
    // TokubetuKeiriKubun picks the column here, separately from TokubetuKubun, which picked the
    // block above.
    if (s.TokubetuJissiKubun == 1 && s.TokubetuKeiriKubun == 2) w.Amount(34, tokubetu);
    if (s.TokubetuJissiKubun == 1 && s.TokubetuKeiriKubun == 1) w.Amount(35, tokubetu);
    // Columns 36 and 38 repeat 17 and 15 and must take the same values.
    w.Amount(36, fusoku);
    w.Amount(37, s.ShoukyakuGendogaku);
    w.Amount(38, touki);
    w.Amount(39, s.ToukiShoukyakuFusoku);
    w.Amount(40, s.ToukiShoukyakuChouka);
    w.Amount(41, s.KisyuShoukyakuChouka);
    w.Amount(42, s.ShoukyakuChoukaNinyougaku);
    w.Amount(43, s.ShoukyakuChoukaTorikuzushigaku);
    // Split by sign again: a balance of -200 leaves 44 unwritten and prints 200 in column 47.
    if (s.KimatuShoukyakuKafusoku > 0) w.Amount(44, s.KimatuShoukyakuKafusoku);
    w.Amount(45, s.ShoukyakuFusokuKurikosigaku);
    w.Amount(46, s.ShoukyakuFusokuKurikosigakuKisyu);
    if (s.KimatuShoukyakuKafusoku < 0) w.Amount(47, -s.KimatuShoukyakuKafusoku);
}

}  // namespace wq::beppyou
