// Declaration and expense-split rules shared by the fixed-asset and small-amount
// calculators. Yen as double, cut through the decimal class; ratio parts as integers in
// hundredths, compared exactly in 128-bit products.
#include "calc/DeclarationRules.h"

#include <cmath>
#include <optional>
#include <utility>

#include "calc/RatioHundredths.h"
#include "calc/YenRounding.h"
#include "core/CommonNumber.h"

namespace wq::declaration {

namespace {

constexpr int32_t kNewYear = 101;

// A ratio column holds at most nine characters, so a part in hundredths stays well
// below this; a larger one cannot come from the table and is refused.
constexpr int64_t kMaxHundredths = 1000000000000LL;

// An entered ratio part in hundredths (calc/RatioHundredths.h).
std::optional<int64_t> Hundredths(const std::string& text) {
    const int64_t v = RatioHundredths(text);
    if (v >= kMaxHundredths || v <= -kMaxHundredths) return std::nullopt;
    return v;
}

// A zero denominator counts as one.
std::optional<int64_t> Denominator(const std::string& text) {
    const auto v = Hundredths(text);
    if (v && *v == 0) return 1;
    return v;
}

int64_t TruncatedShare(int64_t n, int64_t total, int64_t d) {
    return static_cast<int64_t>(static_cast<__int128>(n) * total / d);
}

}  // namespace

double Cut(double amount) { return RoundYen(amount, BCDMODE_NOSIGN); }

int32_t ElapsedYears(int32_t ymd, const Window& current, bool kojinOpening) {
    if (kojinOpening) {
        if (ymd >= current.from) return 2;
    } else {
        if (ymd == 18010101 || ymd > current.to || ymd == 0) return -1;
        if (ymd >= current.from) return 0;
    }
    int32_t years = current.from / 10000 - ymd / 10000 + 1;
    // Acquired on an assessment date: it stood on that one already.
    if (ymd % 10000 == kNewYear) ++years;
    return years;
}

bool GoneInYearOfAcquisition(int32_t syutoku, int32_t gone) {
    return syutoku / 10000 == gone / 10000 && syutoku % 10000 != kNewYear;
}

int32_t GoneClass(bool own, bool former, bool moved) { return (moved ? former : own) ? 2 : 0; }

double LaterYears(double value, int32_t zanzonritu, int32_t years) {
    for (int32_t i = 0; i < years; ++i) {
        const double next = Cut(zanzonritu * value / 1000);
        // A value that stopped changing changes no further: a long life of years ends here.
        if (next == value) break;
        value = next;
    }
    return value;
}

double Valuation(double cost, int32_t syonen, int32_t zanzonritu, int32_t years) {
    return LaterYears(Cut(syonen * cost / 1000), zanzonritu, years);
}

int32_t FirstYearMonths(const YMDDATA& syutoku) {
    const int32_t day = syutoku.day != 0 ? syutoku.day : syutoku.ymd % 100;
    return syutoku.month == 1 && day == 1 ? 1 : 13 - syutoku.month;
}

double OldRulesBookValue(double cost, double r, int32_t months, int32_t steps) {
    double factor = 1;
    for (int32_t i = 0; i < steps && factor != 0; ++i) factor *= 1 - r;
    return Cut((1 - r * months / 12) * factor * cost);
}

void DeriveReasonFlags(Reasons& r, int32_t c, bool newInService, bool idou) {
    const int32_t moved = idou ? 1 : 0;
    if (c == 3 || newInService) {
        r.ZoukajiyuuInputKubun = 1;
        r.GenshoujiyuuInputKubun = moved;
        r.GenshoukubunInputKubun = moved;
        return;
    }
    r.ZoukajiyuuInputKubun = moved;
    // A decrease keeps the reasons stored with the record from now on.
    r.GenshoujiyuuInputKubun = c == 2 ? 1 : moved;
    r.GenshoukubunInputKubun = c == 2 ? 1 : moved;
}

void ComputeReasons(Reasons& r, int32_t c, bool idou, bool kisyuInput, bool zenMijissi) {
    // A move decides only the reasons that were not entered.
    if (r.ZoukajiyuuInputKubun != 0) {
        r.ZoukajiyuuKeisan = r.Zoukajiyuu;
    } else if (idou) {
        r.ZoukajiyuuKeisan = 3;
    } else if (c == 3) {
        r.ZoukajiyuuKeisan = kisyuInput ? 4 : 1;
    } else {
        r.ZoukajiyuuKeisan = zenMijissi ? 4 : 0;
    }
    if (r.GenshoujiyuuInputKubun != 0) {
        r.GenshoujiyuuKeisan = r.Genshoujiyuu;
    } else {
        r.GenshoujiyuuKeisan = idou ? 3 : (c == 2 ? 1 : 0);
    }
    if (r.GenshoukubunInputKubun != 0) {
        r.GenshoukubunKeisan = r.Genshoukubun;
    } else {
        r.GenshoukubunKeisan = idou || c == 2 ? 1 : 0;
    }
}

namespace {

// Exactly one in whole numbers: dH dS dE = nH dS dE + nS dH dE + nE dH dS. Each part is
// below 10^12, so the products stay within 128 bits.
bool MakeOne(int64_t nH, int64_t dH, int64_t nS, int64_t dS, int64_t nE, int64_t dE) {
    using wide = __int128;
    const wide whole = wide(dH) * dS * dE;
    const wide sum = wide(nH) * dS * dE + wide(nS) * dH * dE + wide(nE) * dH * dS;
    return whole == sum;
}

}  // namespace

bool ExpenseFractionsAddUp(const ExpenseFractions& f) {
    const auto nH = Hundredths(f.hanbaiBunsi), dH = Denominator(f.hanbaiBunbo);
    const auto nS = Hundredths(f.seizouBunsi), dS = Denominator(f.seizouBunbo);
    const auto nE = Hundredths(f.eigyouBunsi), dE = Denominator(f.eigyouBunbo);
    if (nH == 0 && nS == 0 && nE == 0) return true;
    if (!nH || !dH || !nS || !dS || !nE || !dE) return false;
    // A share below nothing or above the whole could make up the rest of another.
    for (const auto& [n, d] : {std::pair{*nH, *dH}, std::pair{*nS, *dS}, std::pair{*nE, *dE}}) {
        if (d < 0 || n < 0 || n > d) return false;
    }
    return MakeOne(*nH, *dH, *nS, *dS, *nE, *dE);
}

ExpenseShares SplitExpenses(const ExpenseFractions& f, double total) {
    const auto nH = Hundredths(f.hanbaiBunsi), dH = Denominator(f.hanbaiBunbo);
    const auto nS = Hundredths(f.seizouBunsi), dS = Denominator(f.seizouBunbo);
    const auto nE = Hundredths(f.eigyouBunsi), dE = Denominator(f.eigyouBunbo);
    if (!nH || !dH || !nS || !dS || !nE || !dE) return {};
    if (!MakeOne(*nH, *dH, *nS, *dS, *nE, *dE)) return {};
    // Beyond what the decimal class holds no amount comes from a record; neither does one
    // that is no number.
    if (!(std::fabs(total) < 1e15)) return {};
    const std::optional<int64_t> cut = TruncatedInteger<int64_t>(Cut(total));
    if (!cut) return {};

    const int64_t t = *cut * (total < 0 ? -1 : 1);
    int64_t h = TruncatedShare(*nH, t, *dH);
    int64_t s = TruncatedShare(*nS, t, *dS);
    int64_t e = TruncatedShare(*nE, t, *dE);
    const int64_t rest = t - h - s - e;
    if (h >= s && h >= e) {
        h += rest;
    } else if (s >= e) {
        s += rest;
    } else {
        e += rest;
    }
    return ExpenseShares{static_cast<double>(h), static_cast<double>(s), static_cast<double>(e)};
}

}  // namespace wq::declaration
