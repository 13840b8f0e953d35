// An expense apportionment on its own: the three shares of an asset's depreciation booked
// as selling and administrative expense, cost of manufacturing and non-operating expense,
// each a numerator and denominator text as entered ("000000.00").
#pragma once

#include <string>

namespace wq {

struct KEIHIANBUN {
    std::string HanbaikanrihiBunsi;
    std::string HanbaikanrihiBunbo;
    std::string SeizougenkaBunsi;
    std::string SeizougenkaBunbo;
    std::string EigyougaihiyouBunsi;
    std::string EigyougaihiyouBunbo;
};

}  // namespace wq
