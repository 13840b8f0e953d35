// The columns of the deferred-asset rows, written from the recalculated asset.
#include "forms/KurinobeRow.h"

#include <algorithm>

#include "text/Cp932.h"
#include "forms/BeppyouTexts.h"
#include "model/SISAN.h"

namespace wq::beppyou {

namespace {

// One byte less than the width kName gives the column, so both change together.
constexpr size_t kNameBytes = 16;

// Name lines, acquisition date and text, cost, life and months open the first section of
// both layouts.
constexpr ColumnShape kName = Text(17);

}  // namespace

// Columns are numbered from 1, so entry 0 is an empty placeholder and 32 columns take 33 entries.
// Entries 1 to 25 are the first section; the name lines at 26 to 28 must stay where
// kKurinobeNewSection2 points.
const ColumnLayout<32> kLayoutKurinobeNew = {
    ColumnShape{}, kName,    kName,    kName,    Date(),   Text(20), Amount(), Count(),  Count(),  Amount(), Text(11),
    Text(11),     Text(10), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),
    Amount(),     Amount(), Amount(), Amount(), kName,    kName,    kName,    Amount(), Amount(), Amount(), Amount()};

// Same scheme with 22 columns: the first section ends at 15 and kKurinobeOldSection2 points at the
// names in 16 to 18.
const ColumnLayout<22> kLayoutKurinobeOld = {
    ColumnShape{}, kName,    kName,    kName,    Date(),   Text(20), Amount(), Count(),
    Count(),      Amount(), Amount(), Amount(), Amount(), Amount(), Amount(), Amount(),
    kName,        kName,    kName,    Amount(), Amount(), Amount(), Amount()};

// A name that runs out early leaves the remaining lines empty, and an empty name gives three empty
// lines.
std::array<std::string, 3> KurinobeNameLines(const std::string& name) {
    std::array<std::string, 3> lines;
    std::string rest = name;
    for (std::string& line : lines) {
        line = Cp932Cut(rest, kNameBytes);
        // Advances by what was really cut, not by a fixed 16, so a character that did not fit
        // whole opens the next line instead of being lost.
        rest.erase(0, line.size());
    }
    return lines;
}

namespace {

template <size_t N>
void WriteNames(ColumnWriter<N>& w, size_t first, const std::string& name) {
    const std::array<std::string, 3> lines = KurinobeNameLines(name);
    for (size_t i = 0; i < lines.size(); ++i) w.Text(first + i, lines[i]);
}

// The columns both layouts open their first section with.
template <size_t N>
void WriteHead(ColumnWriter<N>& w, const SISAN& s, const CWQYMDCalc& ymd, int32_t months) {
    WriteNames(w, kKurinobeSection1, s.SisanMeishou);
    w.Date(4, s.SyutokuNengappi);
    w.Text(5, EraDateText(ymd, s.SyutokuNengappi, false));
    w.Amount(6, s.ChouboSyutokukakaku);
    w.Count(7, s.TaiyouNennsuu);
    w.Count(8, months);
}

// The seven columns have the same order in both layouts, so only `first` differs: amounts land in
// 29 to 32 of the newer one and 19 to 22 of the older.
template <size_t N>
void WriteSection2(KURINOBELINE<N>& row, const ColumnLayout<N>& layout, size_t first) {
    const SISAN& s = row.MotoData;
    ColumnWriter<N> w(row, layout);
    WriteNames(w, first, s.SisanMeishou);
    w.Amount(first + 3, s.ChouboSyutokukakaku);
    // The accumulated total less this year's share: 300,000 accumulated with 100,000 this year
    // prints 200,000 here and 100,000 in the next column.
    w.Amount(first + 4, s.ShoukyakuRuikeiGaku - s.ToukiShoukyakugaku);
    w.Amount(first + 5, s.ToukiShoukyakugaku);
    w.Amount(first + 6, s.Kimatuchoubokakaku);
}

}  // namespace

void FillKurinobeNewSection1(KURINOBELINENEW& row, const CWQYMDCalc& ymd) {
    const SISAN& s = row.MotoData;
    ColumnWriter<32> w(row, kLayoutKurinobeNew);
    WriteHead(w, s, ymd, s.ShoukyakuTukisuuZeimu);
    w.Amount(9, s.FutuuShoukyakuhiZeimu);
    if (s.TokubetuJissiKubun == 1) {
        w.Text(10, s.TokubetuTekiyouJyou);
        w.Text(11, s.TokubetuTekiyouKou);
        w.Text(12, RatioText(s.TokubetuWariai));
        // The same amount goes to column 13 or 14 depending on the accounting kind; with any other
        // kind neither is written.
        if (s.TokubetuKeiriKubun == 2) w.Amount(13, s.TokubetuShoukyakugakuZeimu);
        if (s.TokubetuKeiriKubun == 1) w.Amount(14, s.TokubetuShoukyakugakuZeimu);
    }
    w.Amount(15, s.KisyuShoukyakuFusoku);
    w.Amount(16, s.ShoukyakuGendogaku);
    w.Amount(17, s.ToukiShoukyakugaku);
    w.Amount(18, s.ToukiShoukyakuFusoku);
    w.Amount(19, s.ToukiShoukyakuChouka);
    w.Amount(20, s.KisyuShoukyakuChouka);
    // The shortfall of the year uses up the excess brought forward as far as it goes.
    const double used = std::min(s.ToukiShoukyakuFusoku, s.KisyuShoukyakuChouka);
    w.Amount(21, used);
    // With a shortfall of 30,000, 50,000 brought forward and no new excess, column 21 shows 30,000
    // and this one 20,000. A shortfall of 80,000 uses only the 50,000 and leaves 0.
    w.Amount(22, s.ToukiShoukyakuChouka + s.KisyuShoukyakuChouka - used);
    w.Amount(23, s.ShoukyakuFusokuKurikosigaku);
    w.Amount(24, s.ShoukyakuFusokuKurikosigakuKisyu);
    // The balance carried is signed: below zero it is a shortfall.
    w.Amount(25, s.KimatuShoukyakuKafusoku < 0 ? -s.KimatuShoukyakuKafusoku : 0);
}

void FillKurinobeOldSection1(KURINOBELINEOLD& row, const CWQYMDCalc& ymd, bool zeimuMonths) {
    const SISAN& s = row.MotoData;
    ColumnWriter<22> w(row, kLayoutKurinobeOld);
    WriteHead(w, s, ymd, zeimuMonths ? s.ShoukyakuTukisuuZeimu : s.ShoukyakuTukisuu);
    w.Amount(9, s.ShoukyakuGendogaku);
    w.Amount(10, s.ToukiShoukyakugaku);
    w.Amount(11, s.ToukiShoukyakuFusoku);
    w.Amount(12, s.ToukiShoukyakuChouka);
    // The stored balance brought forward keeps its sign: a shortfall is below zero.
    w.Amount(13, s.KisyuShoukyakuKafusoku);
    // A negative balance is itself the minimum: at -20,000 with no shortfall, column 14 takes
    // -20,000 and the two cancel in column 15, leaving the year's excess alone.
    const double used = std::min(s.ToukiShoukyakuFusoku, s.KisyuShoukyakuKafusoku);
    w.Amount(14, used);
    w.Amount(15, s.ToukiShoukyakuChouka + s.KisyuShoukyakuKafusoku - used);
}

// Neither section's filler reads or sets row.Section, so the caller has to pick the one that
// matches it.
void FillKurinobeNewSection2(KURINOBELINENEW& row) { WriteSection2(row, kLayoutKurinobeNew, kKurinobeNewSection2); }

void FillKurinobeOldSection2(KURINOBELINEOLD& row) { WriteSection2(row, kLayoutKurinobeOld, kKurinobeOldSection2); }

}  // namespace wq::beppyou
