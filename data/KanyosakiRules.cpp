// The filing date and the monthly periods of the settings. Dates are YYYYMMDD.
#include "data/KanyosakiRules.h"

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"

namespace wq {

namespace {

const char kTeisyutuColumns[] = "TeisyutuGengou・TeisyutuYY・TeisyutuMM・TeisyutuDD";
const char kTeisyutu[] = "提出年月日[元号%d %d年%d月%d日]は暦にない日付です。提出年月日を正しい日付にするか、空にしてください。";
// The eras the date library knows, counted from 1.
constexpr int32_t kLastEra = 5;
const char kHalfPeriod[] = "%d月目の期間の開始日と終了日の片方だけが入っています。両方を入れるか、両方を空にしてください。";
const char kReversed[] = "%d月目の期間[%s～%s]は、開始日が終了日より後です。";
const char kAfterEmpty[] = "%d月目の期間[%s～%s]が、空の%d月目の後にあります。月の期間は1月目から続けて入れてください。";
const char kNotFollowing[] =
    "%d月目の期間[%s～%s]が、%d月目の期間[%s～%s]の翌日から始まっていません。"
    "各月の期間は、前の月の期間の終了日の翌日から始めてください。";
const char kDay[] = "%d年%d月%d日";

std::string DayText(int32_t ymd) { return Format(kDay, ymd / 10000, ymd / 100 % 100, ymd % 100); }

int32_t NextDay(int32_t ymd) {
    CFmDate day = CWQYMDCalc::LibraryDate(ymd);
    if (!day.HasDate() || !day.AddDay(1)) return 0;
    return day.GetYMD();
}

std::optional<KanyosakiFault> TeisyutuFault(const KANYOSAKI& k) {
    const std::string why = TeisyutuDateFault(YMDDATA{0, k.TeisyutuGengou, k.TeisyutuYY, k.TeisyutuMM, k.TeisyutuDD});
    if (why.empty()) return std::nullopt;
    return KanyosakiFault{kTeisyutuColumns, why};
}

// A month left out between two others, or a day between one month and the next, would be
// counted in no month: the months of depreciation and the monthly figures come out wrong.
std::optional<KanyosakiFault> PeriodFault(const KANYOSAKI& k) {
    int32_t emptyMonth = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(k.NendoMonth.size()); ++i) {
        const NENDOMONTH& m = k.NendoMonth[static_cast<size_t>(i)];
        const int32_t n = i + 1;
        const int32_t from = m.NendoFrom.ymd;
        const int32_t to = m.NendoTo.ymd;
        const std::string fromColumn = Format("NendoFrom%d", n);
        if (from == 0 && to == 0) {
            if (emptyMonth == 0) emptyMonth = n;
            continue;
        }
        if (from == 0 || to == 0) return KanyosakiFault{from == 0 ? fromColumn : Format("NendoTo%d", n), Format(kHalfPeriod, n)};
        if (from > to) return KanyosakiFault{fromColumn, Format(kReversed, n, DayText(from), DayText(to))};
        if (emptyMonth != 0) {
            return KanyosakiFault{fromColumn, Format(kAfterEmpty, n, DayText(from), DayText(to), emptyMonth)};
        }
        if (i > 0) {
            const NENDOMONTH& before = k.NendoMonth[static_cast<size_t>(i - 1)];
            if (NextDay(before.NendoTo.ymd) != from) {
                return KanyosakiFault{fromColumn, Format(kNotFollowing, n, DayText(from), DayText(to), n - 1,
                                                         DayText(before.NendoFrom.ymd), DayText(before.NendoTo.ymd))};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// A part may be left empty for the form to be filled in by hand; a part no calendar has, or
// a whole date that is no day, is refused.
std::string TeisyutuDateFault(const YMDDATA& date) {
    const bool partsFit = date.era >= 0 && date.era <= kLastEra && date.year >= 0 && date.month >= 0 &&
                          date.month <= 12 && date.day >= 0 && date.day <= 31;
    const bool whole = date.era > 0 && date.year > 0 && date.month > 0 && date.day > 0;
    if (partsFit && (!whole || CWQYMDCalc().GetSeirekiYMD(date) != 0)) return std::string();
    return Format(kTeisyutu, date.era, date.year, date.month, date.day);
}

std::optional<KanyosakiFault> KanyosakiFaultOf(const KANYOSAKI& k) {
    if (auto fault = TeisyutuFault(k)) return fault;
    return PeriodFault(k);
}

}  // namespace wq
