// The printed texts of the asset rows, each worked out by hand from the form's rules: a
// point inserted into the zero-padded number and the head kept, the months of the year
// set against the period's, amounts grouped in threes and era dates.
#include "forms/BeppyouText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"

namespace wq {
namespace {

using namespace beppyou;

struct NumberCase {
    int32_t value;
    const char* text;
};

TEST(BeppyouTextTest, RatesAndRatios) {
    // "%04d" with the point before the last three digits, five characters kept.
    for (const NumberCase& c : std::vector<NumberCase>{{250, "0.250"}, {1000, "1.000"}, {5, "0.005"}, {0, "0.000"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RateText(c.value), c.text);
    }
    // The oldest layout's "0.%03d"; 1000 would have read "0.1000".
    for (const NumberCase& c : std::vector<NumberCase>{{250, "0.250"}, {34, "0.034"}, {1000, "1.000"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RateTextOld(c.value), c.text);
    }
    // "%06d" with the point before the last five digits, seven characters kept.
    for (const NumberCase& c : std::vector<NumberCase>{{2789, "0.02789"}, {10800, "0.10800"}, {6249, "0.06249"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GuaranteeRateText(c.value), c.text);
    }
    // "%03d0" with the point before the last three characters, five kept.
    for (const NumberCase& c :
         std::vector<NumberCase>{{0, ""}, {25, "0.250"}, {125, "1.250"}, {30, "0.300"}, {250, "2.500"}, {1000, "10.00"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RatioText(c.value), c.text);
    }
    // The oldest form: "0.%02d0" under 100, the "%03d" digits split after the first and
    // "0" appended from 100 up; 1000 would have read "1.0000".
    for (const NumberCase& c :
         std::vector<NumberCase>{{0, ""}, {25, "0.250"}, {5, "0.050"}, {125, "1.250"}, {1000, "10.00"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RatioTextOld(c.value), c.text);
    }
}

TEST(BeppyouTextTest, MonthRatiosAndGroupedAmounts) {
    EXPECT_EQ(MonthRatioText(7, 12), "( 7/12)");
    EXPECT_EQ(MonthRatioText(12, 12), "");
    EXPECT_EQ(MonthRatioText(0, 12), "");
    EXPECT_EQ(MonthRatioText(10, 6), "(10/ 6)");
    EXPECT_EQ(FiveYearMonthText(7, 12), "( 7/60)");
    EXPECT_EQ(FiveYearMonthText(12, 12), "");
    EXPECT_EQ(FiveYearMonthText(0, 12), "");
    EXPECT_EQ(GroupedYenText(1234567), "(1,234,567)");
    EXPECT_EQ(GroupedYenText(86400), "(86,400)");
    EXPECT_EQ(GroupedYenText(999), "(999)");
    EXPECT_EQ(GroupedYenText(0), "(0)");
    EXPECT_EQ(GroupedYenText(-1234), "(-1,234)");
}

TEST(BeppyouTextTest, ColumnsAreCutOnACharacterBoundary) {
    // A column of 6 bytes holds 5 with its terminator: two kanji and one ASCII byte; a
    // third kanji would need bytes 5 and 6.
    EXPECT_EQ(FitColumn("建物附属設備", 6), "建物");
    EXPECT_EQ(FitColumn("ab建物", 6), "ab建");
    EXPECT_EQ(FitColumn("abc建物", 6), "abc建");
    EXPECT_EQ(FitColumn("abcd建物", 6), "abcd");
    EXPECT_EQ(FitColumn("", 6), "");
}

TEST(BeppyouTextTest, EraDates) {
    CWQYMDCalc ymd;
    YMDDATA d{20070401, 4, 19, 4, 1};
    EXPECT_EQ(AcquisitionDateText(ymd, d), "平19・ 4・ 1");
    EXPECT_EQ(MonthDateText(ymd, d), "平19・ 4");
    EXPECT_EQ(LeaseDateText(d), "平19･ 4･ 1");
    d.day = 0;
    EXPECT_EQ(AcquisitionDateText(ymd, d), "平19・ 4");
    EXPECT_EQ(LeaseDateText(d), "");
    d = YMDDATA{20230415, 5, 5, 4, 15};
    EXPECT_EQ(AcquisitionDateText(ymd, d), "令 5・ 4・15");
    d.month = 0;
    EXPECT_EQ(AcquisitionDateText(ymd, d), "");
    EXPECT_EQ(MonthDateText(ymd, d), "");
    EXPECT_EQ(AcquisitionDateText(ymd, YMDDATA{}), "");
}

}  // namespace
}  // namespace wq
