// The printed arithmetic of annex 16(1), 16(2) and 16(4), and the check of a built form
// against it. Column numbers are those of the layouts' column tables; the form's own item
// numbers are in the words of each rule.
#include "forms/BeppyouArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "text/WqFormat.h"
#include "forms/LeasePeriodRow.h"

namespace wq::beppyou {

namespace {

// Recomputes the printed columns of a form from its other printed columns and reports each one
// that disagrees. The builders below turn a printed definition into an ArithmeticRule, and the
// tables list the rules of each layout. FormArithmeticFaults walks the rows in print order: a
// detail row goes through RowArithmeticFaults, where Expected works out each rule that applies,
// and a total row is held against running sums of the detail rows before it. A rule reads the
// columns as printed, never another rule's result, so the order within a table only sets the order
// of the reports, and one wrong column can break several rules. The running sums live within one
// call, so each total must follow the rows it closes.
Operand Of(std::initializer_list<int16_t> columns, double less = 0) {
    Operand o;
    // The list may name at most four columns, the size of Operand::columns. Slots left over stay
    // 0, and ValueOf stops at the first 0.
    std::copy(columns.begin(), columns.end(), o.columns.begin());
    o.less = less;
    return o;
}

// With a single column in the value this states a plain copy: the target must equal that column.
ArithmeticRule Sum(const char* printed, uint8_t target, uint8_t when, Operand value) {
    return ArithmeticRule{printed, target, when, value, Scale::None, 0, 0, Relation::Equal, Operand{}};
}

// A months column of 0 means the product has no share of the year, as in the guarantee amount;
// Expected then multiplies by 1/1.
ArithmeticRule Product(const char* printed, uint8_t target, uint8_t when, Operand base, uint8_t rate,
                       uint8_t months) {
    return ArithmeticRule{printed, target, when, base, Scale::Rate, rate, months, Relation::Equal, Operand{}};
}

ArithmeticRule Lesser(const char* printed, uint8_t target, uint8_t when, Operand value, Operand other) {
    return ArithmeticRule{printed, target, when, value, Scale::None, 0, 0, Relation::Lesser, other};
}

// Used in pairs with the operands swapped, so at most one of the two targets is above 0: a limit
// of 100 and depreciation of 80 give a shortfall of 20 and an excess of 0.
ArithmeticRule Excess(const char* printed, uint8_t target, uint8_t when, Operand value, Operand other) {
    return ArithmeticRule{printed, target, when, value, Scale::None, 0, 0, Relation::Excess, other};
}

// The five-year write-off: the base times the months over 60, within what is left.
ArithmeticRule FiveYear(const char* printed, uint8_t target, Operand base, uint8_t months, Operand left) {
    // The target is its own marker, so a row with 0 in that column is passed over, not reported.
    return ArithmeticRule{printed, target, target, base, Scale::FiveYear, 0, months, Relation::Lesser, left};
}

// The lease-period method: the base times the year's months over the lease's, within what
// is left.
ArithmeticRule LeaseLimit(const char* printed, uint8_t target, uint8_t when, Operand base, uint8_t months,
                          uint8_t life, Operand left) {
    // Scale::Counts divides the rate slot by the months slot, so the year's months go in the first
    // and the lease's months in the second. Swapping them would turn 9/60 into 60/9.
    return ArithmeticRule{printed, target, when, base, Scale::Counts, months, life, Relation::Lesser, left};
}

ArithmeticRule LeaseMonths(const char* printed, uint8_t target, uint8_t service, uint8_t life) {
    // The rate slot carries a date column here, not a rate. The marker is 0, so the months are
    // checked on every detail row.
    return ArithmeticRule{printed, target, 0, Operand{}, Scale::LeaseMonths, service, life, Relation::Equal, Operand{}};
}

}  // namespace

// clang-format off
const std::vector<ArithmeticRule> kArithmetic1601H19 = {
    Sum("net book value = book value - reserve - reserve drawn", 16, 16, Of({13, -14, -15})),
    Sum("total = net book value + depreciation booked + excess carried in", 19, 16, Of({16, 17, 18})),
    Sum("old: base = cost - residual value", 22, 23, Of({11, -20})),
    Product("old: computed amount = base x old rate x months", 25, 23, Of({22}), 23, 24),
    Lesser("old: limit = computed + increase, or total - 5% of cost", 28, 23, Of({25, 27}), Of({19, -21})),
    FiveYear("five-year: (5% of cost - 1 yen) x months / 60, or total - 1 yen", 30, Of({21}, 1), 31, Of({19}, 1)),
    Product("new: computed amount = base x rate x months", 35, 33, Of({32}), 33, 34),
    Lesser("new: limit = computed + increase, or total - 1 yen", 38, 33, Of({35, 37}), Of({19}, 1)),
    Sum("ordinary limit = the limit of the asset's rules", 39, 0, Of({28, 30, 38})),
    Sum("limit = ordinary + special + shortfall carried in", 46, 0, Of({39, 44, 45})),
    Sum("depreciation = depreciation booked", 47, 0, Of({17})),
    Excess("shortfall = limit - depreciation", 48, 0, Of({46}), Of({47})),
    Excess("excess = depreciation - limit", 49, 0, Of({47}), Of({46})),
};

// Column 21 has two definitions, chosen by the marker: a row that fills the rate in 17 takes the
// product, one that fills the lease months in 19 takes the share of the lease. The lease rule is
// written out because LeaseLimit would also cap it by what is left. The limit in 36 is read as
// printed; no rule here derives it.
const std::vector<ArithmeticRule> kArithmetic1601 = {
    Sum("net book value = book value - reserve - reserve drawn", 14, 0, Of({11, -12, -13})),
    Product("computed amount = base x rate x months", 21, 17, Of({15}), 17, 18),
    ArithmeticRule{"lease: computed amount = base x months / lease months", 21, 19, Of({15}), Scale::Counts, 20, 19,
                   Relation::Equal, Operand{}},
    Excess("shortfall = limit - depreciation", 38, 0, Of({36}), Of({37})),
    Excess("excess = depreciation - limit", 39, 0, Of({37}), Of({36})),
};

// Column 45 is defined twice, for rows that fill the rate in 32 and for rows that fill the revised
// rate in 40; a row that filled both would have to satisfy both. Column 46 can add 28, 30 and 45
// without a marker because columns a row leaves blank count as 0.
const std::vector<ArithmeticRule> kArithmetic1602H19 = {
    Sum("net book value = book value - reserve - reserve drawn", 16, 16, Of({13, -14, -15})),
    Sum("total = net book value + depreciation booked + excess carried in", 19, 16, Of({16, 17, 18})),
    Sum("base = total - special shortfall carried in", 21, 0, Of({19, -20})),
    Product("old: computed amount = base x old rate x months", 25, 23, Of({21}), 23, 24),
    Lesser("old: limit = computed + increase, or base - 5% of cost", 28, 23, Of({25, 27}), Of({21, -22})),
    FiveYear("five-year: (5% of cost - 1 yen) x months / 60, or base - 1 yen", 30, Of({22}, 1), 31, Of({21}, 1)),
    Product("new: computed amount = base x rate x months", 35, 32, Of({21}), 32, 33),
    Product("guarantee amount = cost x guarantee rate", 38, 37, Of({11}), 37, 0),
    Product("revised: computed amount = revised value x revised rate x months", 42, 40, Of({39}), 40, 41),
    Lesser("new: limit = computed + increase, or base - 1 yen", 45, 32, Of({35, 44}), Of({21}, 1)),
    Lesser("revised: limit = computed + increase, or base - 1 yen", 45, 40, Of({42, 44}), Of({21}, 1)),
    Sum("ordinary limit = the limit of the asset's rules", 46, 0, Of({28, 30, 45})),
    Sum("limit = ordinary + special + shortfall carried in", 53, 0, Of({46, 51, 52})),
    Sum("depreciation = depreciation booked", 54, 0, Of({17})),
    Excess("shortfall = limit - depreciation", 55, 0, Of({53}), Of({54})),
    Excess("excess = depreciation - limit", 56, 0, Of({54}), Of({53})),
};

// The total in 18 takes all four operand slots, so a further term would need a larger
// Operand::columns. The limit in 37 is an input of the last two rules and is not derived here.
const std::vector<ArithmeticRule> kArithmetic1602 = {
    Sum("net book value = book value - reserve - reserve drawn", 14, 0, Of({11, -12, -13})),
    Sum("total = depreciation booked + net book value + excess - shortfall carried in", 18, 0, Of({15, 14, 16, -17})),
    Product("computed amount = total x rate x months", 22, 20, Of({18}), 20, 21),
    Sum("depreciation = depreciation booked", 38, 0, Of({15})),
    Excess("shortfall = limit - depreciation", 39, 0, Of({37}), Of({38})),
    Excess("excess = depreciation - limit", 40, 0, Of({38}), Of({37})),
};

// Column 22 is capped by the net book value in 19 plus columns 30 and 33, less the residual value
// of the row's own rules: 14 on rows that fill 13, 11 on rows that fill 8. The limit rules read
// the months printed in 21, so a wrong month count is reported by its own rule while the limit is
// judged on the printed count.
const std::vector<ArithmeticRule> kArithmetic1604H19 = {
    Sum("new: base = cost - residual value", 15, 13, Of({13, -14})),
    Sum("old: base = cost - residual value", 12, 8, Of({10, -11})),
    Sum("net book value = book value - reserve - reserve drawn", 19, 19, Of({16, -17, -18})),
    LeaseMonths("months = the months of the year the lease runs", 21, 6, 20),
    LeaseLimit("new: limit = base x months / lease months, or what is left", 22, 13, Of({15}), 21, 20,
               Of({19, 30, 33, -14})),
    LeaseLimit("old: limit = base x months / lease months, or what is left", 22, 8, Of({12}), 21, 20,
               Of({19, 30, 33, -11})),
    Sum("limit = ordinary + special + shortfall carried in", 29, 0, Of({22, 27, 28})),
    Excess("shortfall = limit - depreciation", 31, 0, Of({29}), Of({30})),
    Excess("excess = depreciation - limit", 32, 0, Of({30}), Of({29})),
};

// Here the limit in 22 is compared with the depreciation in 23 directly, with no column between
// that adds special amounts or a carried shortfall. Columns 23 and 26 stand where 30 and 33 stand
// in the table above.
const std::vector<ArithmeticRule> kArithmetic1604H34 = {
    Sum("new: base = cost - residual value", 15, 13, Of({13, -14})),
    Sum("old: base = cost - residual value", 12, 8, Of({10, -11})),
    Sum("net book value = book value - reserve - reserve drawn", 19, 19, Of({16, -17, -18})),
    LeaseMonths("months = the months of the year the lease runs", 21, 6, 20),
    LeaseLimit("new: limit = base x months / lease months, or what is left", 22, 13, Of({15}), 21, 20,
               Of({19, 23, 26, -14})),
    LeaseLimit("old: limit = base x months / lease months, or what is left", 22, 8, Of({12}), 21, 20,
               Of({19, 23, 26, -11})),
    Excess("shortfall = limit - depreciation", 24, 0, Of({22}), Of({23})),
    Excess("excess = depreciation - limit", 25, 0, Of({23}), Of({22})),
};

// A base of 1,200,000 in 24, with 9 months in 30 and 60 lease months in 29, gives 180,000 for
// column 31, unless 28 + 32 + 35 - 23 comes to less.
const std::vector<ArithmeticRule> kArithmetic1604H37 = {
    Sum("new: base = cost - residual value", 24, 22, Of({22, -23})),
    Sum("old: base = cost - residual value", 12, 8, Of({10, -11})),
    Sum("net book value = book value - reserve - reserve drawn", 28, 28, Of({25, -26, -27})),
    LeaseMonths("months = the months of the year the lease runs", 30, 6, 29),
    LeaseLimit("new: limit = base x months / lease months, or what is left", 31, 22, Of({24}), 30, 29,
               Of({28, 32, 35, -23})),
};
// clang-format on

namespace {

// Amounts and counts lie in separate arrays, so the layout's kind decides which one is read. Text
// and date columns give 0 and add nothing to a sum. Counts must be readable here because the
// target of a LeaseMonths rule is one.
template <size_t N>
double AmountOf(const SISANCOLUMNLINE<N>& row, const ColumnLayout<N>& layout, size_t c) {
    switch (layout[c].kind) {
        case ColumnKind::Amount: return row.Kingaku[c];
        case ColumnKind::Count: return row.Suuti[c];
        default: return 0;
    }
}

// Decides whether a rule's marker applies. An amount or count of 0 is the same as a blank, and a
// kind not listed here is never filled, so a rule marked by such a column would never run.
template <size_t N>
bool Filled(const SISANCOLUMNLINE<N>& row, const ColumnLayout<N>& layout, size_t c) {
    switch (layout[c].kind) {
        case ColumnKind::Text:
            // The texts of columns 1 and 2 have fields of their own; the other text columns are in
            // Moji under their column number.
            return !(c == 1 ? row.SyuruiName : c == 2 ? row.Kouzou : row.Moji[c]).empty();
        case ColumnKind::Date: return row.Hiduke[c].ymd != 0;
        case ColumnKind::Count: return row.Suuti[c] != 0;
        case ColumnKind::Amount: return row.Kingaku[c] != 0;
        default: return false;
    }
}

template <size_t N>
double ValueOf(const SISANCOLUMNLINE<N>& row, const ColumnLayout<N>& layout, const Operand& o) {
    // The constant is taken off first: {21} less 1 with 50,000 in the column gives 49,999.
    double v = -o.less;
    for (const int16_t c : o.columns) {
        if (c == 0) break;
        v += c > 0 ? AmountOf(row, layout, static_cast<size_t>(c)) : -AmountOf(row, layout, static_cast<size_t>(-c));
    }
    return v;
}

// A fraction num/den.
struct Fraction {
    // The default 1/1 leaves a product unchanged, which is what a rule without a months column
    // needs.
    int64_t num = 1;
    int64_t den = 1;
};

// "0.334" is 334/1000, "(0.09911)" 9911/100000, "1.000" 1000/1000.
Fraction RateOf(const std::string& text) {
    // Digits build the numerator and those after the point also grow the denominator, so no rate
    // passes through floating point. A text without digits stays 0/1, and the product is then
    // expected to be 0.
    Fraction f{0, 1};
    bool point = false;
    for (const char ch : text) {
        if (ch == '.') {
            point = true;
        } else if (ch >= '0' && ch <= '9') {
            f.num = f.num * 10 + (ch - '0');
            if (point) f.den *= 10;
        }
    }
    return f;
}

// "( 7/12)" is 7/12; an empty text is `whole`.
Fraction MonthsOf(const std::string& text, Fraction whole) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return whole;
    const size_t open = text.find('(');
    // Without an opening bracket, open + 1 wraps round to 0 and the numerator is read from the
    // start of the text. atoll skips the blank in "( 7" and stops at the closing bracket.
    return Fraction{std::atoll(text.substr(open + 1, slash - open - 1).c_str()), std::atoll(text.c_str() + slash + 1)};
}

// num/den in whole yen by the rounding kind.
double Rounded(int64_t num, int64_t den, int32_t kind) {
    // A blank lease length arrives here as a denominator of 0 and gives an expected amount of 0.
    if (den == 0) return 0;
    // The sign is set aside and the rounding done on the magnitude, so kind 2 moves a negative
    // amount away from zero, and kind 3 does so from a half on. Kinds other than 2 and 3 truncate.
    const bool negative = (num < 0) != (den < 0);
    num = std::llabs(num);
    den = std::llabs(den);
    int64_t q = num / den;
    const int64_t r = num % den;
    if (kind == 2 && r > 0) ++q;
    if (kind == 3 && 2 * r >= den) ++q;
    return static_cast<double>(negative ? -q : q);
}

// Calendar months from one YYYYMMDD to another, a part month counting whole; 0 when the
// second is before the first.
int32_t MonthsBetween(int32_t from, int32_t to) {
    // YYYYMMDD numbers compare in date order, so no conversion is needed.
    if (to < from) return 0;
    // Days play no part beyond the order test: 20230715 to 20230801 touches two calendar months
    // and counts 2.
    return (to / 10000 - from / 10000) * 12 + (to / 100 % 100 - from / 100 % 100) + 1;
}

template <size_t N>
double Expected(const SISANCOLUMNLINE<N>& row, const ColumnLayout<N>& layout, const ArithmeticRule& rule,
                const ArithmeticContext& context) {
    const double value = ValueOf(row, layout, rule.value);
    // The scaled rules work in whole yen and integers, so the only rounding of the product is the
    // one in Rounded.
    const int64_t base = std::llround(value);
    double v = value;
    switch (rule.scale) {
        case Scale::None:
            break;
        case Scale::Rate: {
            const Fraction rate = RateOf(row.Moji[rule.rate]);
            const Fraction months = rule.months != 0 ? MonthsOf(row.Moji[rule.months], Fraction{}) : Fraction{};
            // Everything is multiplied before the one division, since rounding the rate and the
            // months apart could shift the result by a yen. 1,000,000 x 334/1000 x 7/12 is
            // 2,338,000,000 / 12,000, or 194,833 remainder 4,000: kinds 1 and 3 give 194,833, kind
            // 2 gives 194,834.
            v = Rounded(base * rate.num * months.num, rate.den * months.den, context.roundingKind);
            break;
        }
        case Scale::FiveYear: {
            const Fraction months = MonthsOf(row.Moji[rule.months], Fraction{context.periodMonths, 60});
            // Only the numerator of the printed share is used; the divisor is fixed at 60. A base
            // of 49,999 with a blank text and a 12-month period gives 49,999 x 12 / 60 = 9,999.8,
            // truncated to 9,999.
            v = Rounded(base * months.num, 60, context.roundingKind);
            break;
        }
        case Scale::Counts:
            v = Rounded(base * row.Suuti[rule.rate], row.Suuti[rule.months], context.roundingKind);
            break;
        case Scale::LeaseMonths: {
            const int32_t service = row.Hiduke[rule.rate].ymd;
            const int32_t end = LeaseLastDay(service, row.Suuti[rule.months]);
            // The lease is cut to the part between the period's first day and the calculation
            // date. Service on 20230715 in a period from 20230401, calculated to 20240331 with the
            // lease running on, gives 12 + (3 - 7) + 1 = 9. A lease that ended before the period
            // leaves the end before the start, and so 0.
            v = MonthsBetween(std::max(service, context.periodStart), std::min(end, context.keisanSiteibi));
            break;
        }
    }
    const double other = ValueOf(row, layout, rule.other);
    // Only Excess stops at 0; Lesser passes on a negative amount when what is left is negative.
    switch (rule.relation) {
        case Relation::Equal: return v;
        case Relation::Lesser: return std::min(v, other);
        case Relation::Excess: return std::max(v - other, 0.0);
    }
    return v;
}

}  // namespace

template <size_t N>
ArithmeticFaults RowArithmeticFaults(const SISANCOLUMNLINE<N>& row, const ColumnLayout<N>& layout,
                                     std::span<const ArithmeticRule> rules, const ArithmeticContext& context) {
    ArithmeticFaults faults;
    for (const ArithmeticRule& rule : rules) {
        // Marker 0 is no column, since columns count from 1; it lets the rule run on every detail
        // row.
        if (rule.when != 0 && !Filled(row, layout, rule.when)) continue;
        const double expected = Expected(row, layout, rule, context);
        const double actual = AmountOf(row, layout, rule.target);
        // Both sides are doubles, so they are compared as whole yen and a trace left by
        // floating-point addition is not a fault.
        if (std::llround(expected) != std::llround(actual))
            faults.push_back(Format("%s %s: %s, column %d is %.0f where the rule gives %.0f (of %.0f and %.0f)",
                                    row.MotoData.SisanCode, row.MotoData.SisanBukatuCode, rule.printed,
                                    static_cast<int32_t>(rule.target), actual, expected,
                                    ValueOf(row, layout, rule.value), ValueOf(row, layout, rule.other)));
    }
    return faults;
}

template <size_t N>
ArithmeticFaults FormArithmeticFaults(const std::vector<BEPPYOULINE*>& rows, const ColumnLayout<N>& layout,
                                      std::span<const ArithmeticRule> rules, const ArithmeticContext& context) {
    ArithmeticFaults faults;
    // One slot more than the columns, so that the column number is the index; slot 0 stays unused.
    std::array<double, N + 1> type{}, method{}, grand{};
    const auto compare = [&](const SISANCOLUMNLINE<N>& total, std::array<double, N + 1>& sums) {
        for (size_t c = 1; c <= N; ++c) {
            // The sums below gather every column whatever its kind, and this test leaves only the
            // amounts that the layout marks as summed.
            if (layout[c].kind != ColumnKind::Amount || !layout[c].summed) continue;
            if (std::llround(total.Kingaku[c]) != std::llround(sums[c]))
                faults.push_back(Format("total %s%s: column %d is %.0f where its rows add up to %.0f",
                                        total.SyuruiName, total.Kouzou, static_cast<int32_t>(c), total.Kingaku[c],
                                        sums[c]));
        }
        // Clears only the sum just closed. After a type subtotal of 300 the next type starts from
        // 0 while the method and grand sums keep the 300.
        sums.fill(0);
    };
    for (const BEPPYOULINE* line : rows) {
        // The cast is unchecked, so the rows must come from a builder whose lines have exactly N
        // columns, and the layout must be that builder's own.
        const auto& row = static_cast<const SISANCOLUMNLINE<N>&>(*line);
        if (row.LineKubun == 1) {
            for (std::string& f : RowArithmeticFaults(row, layout, rules, context)) faults.push_back(std::move(f));
            for (size_t c = 1; c <= N; ++c) {
                type[c] += row.Kingaku[c];
                method[c] += row.Kingaku[c];
                grand[c] += row.Kingaku[c];
            }
        } else if (row.LineKubun == 2) {
            // The method flag is tested before the name, so a flagged row closes the method sum
            // whatever it is called. A total with neither the flag nor the grand total's name
            // closes the type sum.
            if (row.HouhouGoukeiFlag == 1)
                compare(row, method);
            else if (row.SyuruiName == "合計")
                compare(row, grand);
            else
                compare(row, type);
        }
    }
    return faults;
}

// The templates are defined in this source file, so each column count in use has to be
// instantiated here; a layout of a new width needs its own line, or its callers will not link.
#define WQ_ARITHMETIC_FOR(N)                                                                                      \
    template ArithmeticFaults RowArithmeticFaults<N>(const SISANCOLUMNLINE<N>&, const ColumnLayout<N>&,          \
                                                     std::span<const ArithmeticRule>, const ArithmeticContext&); \
    template ArithmeticFaults FormArithmeticFaults<N>(const std::vector<BEPPYOULINE*>&, const ColumnLayout<N>&,  \
                                                      std::span<const ArithmeticRule>, const ArithmeticContext&);
WQ_ARITHMETIC_FOR(29)
WQ_ARITHMETIC_FOR(38)
WQ_ARITHMETIC_FOR(39)
WQ_ARITHMETIC_FOR(48)
WQ_ARITHMETIC_FOR(49)
WQ_ARITHMETIC_FOR(56)
WQ_ARITHMETIC_FOR(63)
#undef WQ_ARITHMETIC_FOR

}  // namespace wq::beppyou
