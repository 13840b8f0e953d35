// The search filter's date rules.
#include "workflow/WqFilterDates.h"

#include "core/CWQYMDCalc.h"
#include "core/CommonDate.h"

namespace wq {
namespace {

bool AllSet(const YMDDATA& d) { return d.era != 0 && d.year != 0 && d.month != 0 && d.day != 0; }
// Not the opposite of AllSet: a date with era 5 and zeros elsewhere is neither, and that is how a
// half-filled date gets refused.
bool AllEmpty(const YMDDATA& d) { return d.era == 0 && d.year == 0 && d.month == 0 && d.day == 0; }

}  // namespace

std::string WqKessanDatesRefusal(int32_t mode, YMDDATA from, YMDDATA to) {
    CWQYMDCalc calc;
    // The full date is worked out from the era fields, and 0 marks one that does not exist. The
    // parameters are copies, so the caller's dates stay untouched.
    from.ymd = calc.SetSeireki(&from, 0);
    to.ymd = calc.SetSeireki(&to, 0);
    switch (mode) {
        case 1:
            if (!AllEmpty(from) && !(AllSet(from) && from.ymd != 0)) return "001";
            if (!AllEmpty(to) && !(AllSet(to) && to.ymd != 0)) return "002";
            if (from.ymd != 0 && to.ymd != 0 && from.ymd > to.ymd) return "003";
            return "";
        case 2:
            if (!AllSet(from) || from.ymd == 0) return "001";
            return "";
        case 3: {
            CFmDate made;
            YMDDATA month = from;
            // Day 1 replaces whatever the page left in the day field, so year 6, month 2 with day
            // 31 still passes as a month.
            const bool created = CreateWarekiDate(made, month.era, month.year, month.month, 1) == 1;
            month.day = made.GetDay();
            if (!created || calc.SetSeireki(&month, 0) == 0) return "001";
            return "";
        }
        default: return "";
    }
}

bool WqIsWholeDate(YMDDATA date) { return AllSet(date) && CWQYMDCalc().SetSeireki(&date, 0) != 0; }

}  // namespace wq
