// The printed arithmetic of the annex-16 asset forms, one table per layout: which column
// is another times a rate (and the year's share of months), which the lesser of two
// amounts, which a sum, and which what one amount exceeds another by. The rules name the
// columns by the numbers of the layouts' column tables (StraightLineRow.h,
// DecliningBalanceRow.h, LeasePeriodRow.h); each holds on every detail row that fills its
// marker column. A total row holds the sums of the rows it closes in every summed column,
// so the linear rules hold on it too.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "forms/BeppyouColumns.h"

namespace wq::beppyou {

// A sum of columns, each added (positive number) or taken away (negative), less a constant:
// {19, -21} with less 0 is column 19 less column 21; {21} with less 1 is "(18) - 1 yen".
struct Operand {
    std::array<int16_t, 4> columns{};
    double less = 0;
};

enum class Scale : uint8_t {
    None,
    // Times the rate printed in the rate column and the share of the year printed in the
    // months column as "(m/p)" (an empty text: the whole year).
    Rate,
    // Times m/60, m printed in the months column as "(m/60)" (empty: the year's months).
    FiveYear,
    // Times the count in the rate column over the count in the months column.
    Counts,
    // Not an amount: the months of the year a lease runs, from its service date (the date
    // column in the rate slot) over its months (the count in the months slot), a part month
    // counting whole.
    LeaseMonths,
};

enum class Relation : uint8_t {
    // target = value
    Equal,
    // target = the lesser of value and other
    Lesser,
    // target = what value exceeds other by, 0 when it does not
    Excess,
};

struct ArithmeticRule {
    // The form's own definition of the target column, for the report of a broken rule.
    const char* printed = "";
    uint8_t target = 0;
    // The rule holds on a detail row that fills this column (0: on every detail row).
    uint8_t when = 0;
    Operand value;
    Scale scale = Scale::None;
    uint8_t rate = 0;
    uint8_t months = 0;
    Relation relation = Relation::Equal;
    Operand other;
};

// The arithmetic of each layout, named as its column table (kLayout1601H19 and so on).
extern const std::vector<ArithmeticRule> kArithmetic1601;
extern const std::vector<ArithmeticRule> kArithmetic1601H19;
extern const std::vector<ArithmeticRule> kArithmetic1602;
extern const std::vector<ArithmeticRule> kArithmetic1602H19;
extern const std::vector<ArithmeticRule> kArithmetic1604H19;
extern const std::vector<ArithmeticRule> kArithmetic1604H34;
extern const std::vector<ArithmeticRule> kArithmetic1604H37;

// What the rules read besides a row: the business's rounding kind of depreciation amounts
// (1 truncate, 2 round up, 3 round half up), the period's months, its first day and the
// calculation date (YYYYMMDD).
struct ArithmeticContext {
    int32_t roundingKind = 1;
    int32_t periodMonths = 12;
    int32_t periodStart = 0;
    int32_t keisanSiteibi = 0;
};

// One broken rule of a row, in words.
using ArithmeticFaults = std::vector<std::string>;

// The rules a detail row breaks. Columns are read as the layout gives their kind.
template <size_t N>
ArithmeticFaults RowArithmeticFaults(const SISANCOLUMNLINE<N>& row, const ColumnLayout<N>& layout,
                                     std::span<const ArithmeticRule> rules, const ArithmeticContext& context);

// The faults of a built form: every detail row's broken rules, and every total row whose
// summed columns are not the sums of the rows it closes (a type subtotal its type's rows
// since the last type subtotal, a method subtotal its method's rows, the grand total all).
template <size_t N>
ArithmeticFaults FormArithmeticFaults(const std::vector<BEPPYOULINE*>& rows, const ColumnLayout<N>& layout,
                                      std::span<const ArithmeticRule> rules, const ArithmeticContext& context);

}  // namespace wq::beppyou
