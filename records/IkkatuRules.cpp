#include "records/IkkatuRules.h"

#include "calc/SisanRules.h"
#include "data/ColumnRule.h"
#include "text/WqFormat.h"

namespace wq {

namespace {

const char kKisyuNegative[] = "期首未算入額がマイナスです。";
const char kKisyuAboveCost[] = "期首未算入額[%.0f円]が、この年度の一括償却資産の事業専用の取得価額の合計[%.0f円]を超えています。";

// Unlike the other code columns, 0 is no method here: a line or row without one is lost
// to the statement just as one of method 9.
constexpr AllowedCodes kHousiki = {"", "ShoukyakuHousiki",
                                   (uint64_t{1} << sisan::kIkkatuKeiri) | (uint64_t{1} << sisan::kIkkatuChousei)};

}  // namespace

std::string IkkatuHousikiFault(int32_t method) { return CodeFault(&kHousiki, method); }

std::string IkkatuKisyuNegativeFault(double kisyu) { return kisyu < 0 ? kKisyuNegative : std::string(); }

std::string IkkatuKisyuAboveCostFault(double kisyu, double senyouGoukei) {
    return kisyu > senyouGoukei ? Format(kKisyuAboveCost, kisyu, senyouGoukei) : std::string();
}

}  // namespace wq
