// The texts of the declining-balance and lease-period rows, each worked out by hand: the
// point put before the last five digits of the zero-padded rate, the five-year months,
// amounts grouped in threes and transitional-lease dates with half-width points.
#include "forms/AssetRowTexts.h"

#include <gtest/gtest.h>

namespace wq::beppyou {
namespace {

TEST(AssetRowTextsTest, GuaranteeRatesAndAmounts) {
    // "%06d" with the point before the last five digits, seven characters kept.
    EXPECT_EQ(GuaranteeRateText(2789), "0.02789");
    EXPECT_EQ(GuaranteeRateText(10800), "0.10800");
    EXPECT_EQ(GuaranteeRateText(6249), "0.06249");
    EXPECT_EQ(GroupedYenText(1234567), "(1,234,567)");
    EXPECT_EQ(GroupedYenText(86400), "(86,400)");
    EXPECT_EQ(GroupedYenText(999), "(999)");
    EXPECT_EQ(GroupedYenText(0), "(0)");
    EXPECT_EQ(FiveYearMonthText(7, 12), "( 7/60)");
    EXPECT_EQ(FiveYearMonthText(12, 12), "");
    EXPECT_EQ(FiveYearMonthText(0, 12), "");
}

TEST(AssetRowTextsTest, TransitionalLeaseDates) {
    EXPECT_EQ(LeaseDateText(YMDDATA{20070401, 4, 19, 4, 1}), "平19･ 4･ 1");
    EXPECT_EQ(LeaseDateText(YMDDATA{20230415, 5, 5, 4, 15}), "令 5･ 4･15");
    // Every part is needed.
    EXPECT_EQ(LeaseDateText(YMDDATA{20070400, 4, 19, 4, 0}), "");
    EXPECT_EQ(LeaseDateText(YMDDATA{}), "");
}

}  // namespace
}  // namespace wq::beppyou
