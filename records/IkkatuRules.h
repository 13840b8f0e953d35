// What a lump-sum detail line and a totals row must hold to be counted as they say, said
// once for the readers and the save: the accounting method of one of the two lists, and
// an amount not yet allowed at the start of the year from 0 up to the business-use cost
// of the row's lines. Each check gives the reason in the program's words, or the empty
// text when the value fits. Amounts are yen.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

// 1 settled in the accounts or 2 adjusted in the return. A line of another method is
// counted in neither list, and a row of another method is filed where none of its lines
// are: the statement would lose either without a word.
std::string IkkatuHousikiFault(int32_t method);

// A row's amount not yet allowed at the start of the year (KisyuMisannyugaku): never
// below 0, which would book a negative expense, and never above the business-use cost of
// the row's lines (senyouGoukei), which the row can never write off.
std::string IkkatuKisyuNegativeFault(double kisyu);
std::string IkkatuKisyuAboveCostFault(double kisyu, double senyouGoukei);

}  // namespace wq
