// Rules of the fixed-asset-tax declaration of depreciable assets that fixed-asset and
// small-amount records share: declaration windows (2 January to 1 January, YYYYMMDD),
// elapsed declaration years, the yearly residual-rate steps of a valuation (yen, rates in
// thousandths), the increase and decrease reasons, and the split of a year's amount over
// the three expense groups (ratio texts compared in hundredths).
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"

namespace wq::declaration {

// The acquisitions one declaration covers: from 2 January of the year before the
// assessment date up to the assessment date, 1 January, both included.
struct Window {
    int32_t from = 0;
    int32_t to = 0;
    bool Contains(int32_t ymd) const { return from <= ymd && ymd <= to; }
};

// The fraction cut to whole yen, as every valuation and book value is.
double Cut(double amount);

// Declaration years elapsed since the date (-1: none yet, 0: new to this declaration).
// kojinOpening: an individual's asset carried in with an entered opening book value,
// which counts as at least in its second year.
int32_t ElapsedYears(int32_t ymd, const Window& current, bool kojinOpening);

// True when an asset gone on `gone` stood on no assessment date: it left in the calendar
// year of its acquisition, and was not acquired on 1 January itself.
bool GoneInYearOfAcquisition(int32_t syutoku, int32_t gone);

// The class of an asset gone (disposed of, outright or in place) within this
// declaration's window, for the region asked about: a decrease (2) for the region that
// held it on the last assessment date, which is the former region of an asset moved
// within the window and its own region otherwise (地方税法383条); 0 for any other region,
// which never declared it.
int32_t GoneClass(bool own, bool former, bool moved);

// The valuation after `years` further years at the later-year residual rate, each year
// cut to whole yen.
double LaterYears(double value, int32_t zanzonritu, int32_t years);

// The valuation of a cost in the declaration `years` after its first: the cost times the
// first-year residual rate, cut to whole yen, then `years` later years (固定資産評価基準
// 第3章). Each year starts from the whole yen the year before declared, as a person checking
// the declaration multiplies it.
double Valuation(double cost, int32_t syonen, int32_t zanzonritu, int32_t years);

// Months of the first declaration year of an asset acquired on the date: 13 less its
// month, one for 1 January. A day of 0 is read from the YYYYMMDD.
int32_t FirstYearMonths(const YMDDATA& syutoku);

// Old-rules book value: the first year by its months, then `steps` full years at the
// declining-balance rate r (a fraction), unrounded until the final cut.
double OldRulesBookValue(double cost, double r, int32_t months, int32_t steps);

// The increase and decrease reasons of a declared asset: entry flags, entered reasons and
// the reasons the declaration shows.
struct Reasons {
    int32_t ZoukajiyuuInputKubun = 0;
    int32_t GenshoujiyuuInputKubun = 0;
    int32_t GenshoukubunInputKubun = 0;
    int32_t Zoukajiyuu = 0;
    int32_t Genshoujiyuu = 0;
    int32_t Genshoukubun = 0;
    int32_t ZoukajiyuuKeisan = 0;
    int32_t GenshoujiyuuKeisan = 0;
    int32_t GenshoukubunKeisan = 0;
};

// Entry flags for a record whose reasons were never set, from its declaration class c
// (0 none, 1 continuing, 2 decrease, 3 increase). newInService: continuing, but put in
// service within this declaration's window with an entered opening book value.
void DeriveReasonFlags(Reasons& r, int32_t c, bool newInService, bool idou);

// The reasons shown for a declared asset of class c. Codes: increase 1 new, 3 moved in,
// 4 carried in or not declared before; decrease 1 gone, 3 moved out; kind 1 whole.
void ComputeReasons(Reasons& r, int32_t c, bool idou, bool kisyuInput, bool zenMijissi);

template <class Rec>
Reasons ReasonsOf(const Rec& rec) {
    return Reasons{rec.ZoukajiyuuInputKubun, rec.GenshoujiyuuInputKubun, rec.GenshoukubunInputKubun,
                   rec.Zoukajiyuu,           rec.Genshoujiyuu,           rec.Genshoukubun,
                   rec.ZoukajiyuuKeisan,     rec.GenshoujiyuuKeisan,     rec.GenshoukubunKeisan};
}

template <class Rec>
void StoreReasons(Rec& rec, const Reasons& r) {
    rec.ZoukajiyuuInputKubun = r.ZoukajiyuuInputKubun;
    rec.GenshoujiyuuInputKubun = r.GenshoujiyuuInputKubun;
    rec.GenshoukubunInputKubun = r.GenshoukubunInputKubun;
    rec.Zoukajiyuu = r.Zoukajiyuu;
    rec.Genshoujiyuu = r.Genshoujiyuu;
    rec.Genshoukubun = r.Genshoukubun;
    rec.ZoukajiyuuKeisan = r.ZoukajiyuuKeisan;
    rec.GenshoujiyuuKeisan = r.GenshoujiyuuKeisan;
    rec.GenshoukubunKeisan = r.GenshoukubunKeisan;
}

// The three expense fractions as entered: selling and administrative, manufacturing,
// non-operating, each a numerator and a denominator text.
struct ExpenseFractions {
    std::string hanbaiBunsi, hanbaiBunbo;
    std::string seizouBunsi, seizouBunbo;
    std::string eigyouBunsi, eigyouBunbo;
};

struct ExpenseShares {
    double hanbai = 0;
    double seizou = 0;
    double eigyou = 0;
};

// True when no share is entered (every numerator 0 or empty), or each fraction lies from
// 0 to one and the three add up to exactly one, as SplitExpenses needs them to; a zero
// denominator counts as one.
bool ExpenseFractionsAddUp(const ExpenseFractions& f);

// The total (cut to whole yen) split by the three fractions, each share truncated and the
// yen left over added to the largest share (the earlier group on a tie). Fractions that
// do not add up to exactly one, or parts too large for a ratio column, give three zeros.
ExpenseShares SplitExpenses(const ExpenseFractions& f, double total);

}  // namespace wq::declaration
