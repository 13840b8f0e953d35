// CTarnBCD_EX: rounding by FLOOR, ROUNDUP and ROUNDHALF to decimals and to integer
// places, on both sides of the half and in both signs, and Init's fitting of digits.
#include <gtest/gtest.h>

#include <string>

#include "decimal/CTarnBCD_EX.h"
#include "decimal/testing/BcdTestSupport.h"

namespace wq {
namespace {

using testing::Hex;
using testing::Plain;

struct RoundCase {
    const char* value;
    short flags;
    short digits;  // decimals for the decimal table, places for the places table
    const char* text;
};

TEST(CTarnBCD_EXRound, ToDecimals) {
    const RoundCase cases[] = {
        {"1.25", BCDMODE_ROUNDHALF, 1, "1.3"},
        {"1.24", BCDMODE_ROUNDHALF, 1, "1.2"},
        {"-1.25", BCDMODE_ROUNDHALF, 1, "-1.3"},
        {"-1.24", BCDMODE_ROUNDHALF, 1, "-1.2"},
        {"2.5", BCDMODE_ROUNDHALF, 0, "3"},
        {"2.4999", BCDMODE_ROUNDHALF, 0, "2"},
        {"-2.5", BCDMODE_ROUNDHALF, 0, "-3"},
        {"-2.4999", BCDMODE_ROUNDHALF, 0, "-2"},
        {"0.125", BCDMODE_ROUNDHALF, 2, "0.13"},
        {"1.21", BCDMODE_ROUNDUP, 1, "1.3"},
        {"1.20", BCDMODE_ROUNDUP, 1, "1.2"},
        {"-1.21", BCDMODE_ROUNDUP, 1, "-1.3"},
        {"0.05", BCDMODE_ROUNDUP, 0, "1"},
        {"-0.3", BCDMODE_ROUNDUP, 0, "-1"},
        {"1.21", BCDMODE_ROUNDUP | BCDMODE_ROUNDHALF, 1, "1.3"},  // ROUNDUP wins
        {"0.05", BCDMODE_FLOOR, 0, "0"},
        {"1.29", BCDMODE_FLOOR, 1, "1.2"},
        {"-1.239", BCDMODE_FLOOR, 2, "-1.23"},
        {"-0.4", BCDMODE_FLOOR, 0, "-0"},  // the sign survives the truncation
        {"1.29", 0, 1, "1.2"},             // no rounding flag: the fraction is only cut
        {".1234567890123456", BCDMODE_ROUNDHALF, 15, "0.123456789012346"},
        {"1234.5", BCDMODE_ROUNDHALF, -2, "1200"},  // decimals below 0 round to tens and up
    };
    for (const RoundCase& c : cases) {
        CTarnBCD_EX x(c.value);
        EXPECT_STREQ(x.GetString(c.flags, -1, -1, c.digits, 0), c.text)
            << c.value << " flags " << c.flags << " decimals " << c.digits;
        EXPECT_EQ(Plain(x), Plain(CTarnBCD_EX(c.value))) << "GetString changed the number";
    }
}

TEST(CTarnBCD_EXRound, ToPlacesAlwaysTruncatesFirst) {
    const RoundCase cases[] = {
        {"1234", BCDMODE_ROUNDHALF, 2, "1200"},
        {"1250", BCDMODE_ROUNDHALF, 2, "1300"},
        {"1249.99", BCDMODE_ROUNDHALF, 2, "1200"},
        {"-1250", BCDMODE_ROUNDHALF, 2, "-1300"},
        {"-1249", BCDMODE_ROUNDHALF, 2, "-1200"},
        {"1201", BCDMODE_ROUNDUP, 2, "1300"},
        {"1200", BCDMODE_ROUNDUP, 2, "1200"},
        {"-1201", BCDMODE_ROUNDUP, 2, "-1300"},
        {"-50", BCDMODE_ROUNDUP, 2, "-100"},
        {"1299", BCDMODE_FLOOR, 2, "1200"},
        {"1299", 0, 2, "1200"},
        {"12.5", BCDMODE_ROUNDHALF, 1, "10"},
        {"15", BCDMODE_ROUNDHALF, 1, "20"},
    };
    for (const RoundCase& c : cases) {
        CTarnBCD_EX x(c.value);
        EXPECT_STREQ(x.GetString(c.flags, -1, -1, -1, c.digits), c.text)
            << c.value << " flags " << c.flags << " places " << c.digits;
    }
}

TEST(CTarnBCD_EXRound, RoundChangesTheNumberAndReturnsIt) {
    CTarnBCD_EX x("1.25");
    EXPECT_EQ(&x.Round(BCDMODE_ROUNDHALF, -1), &x);
    EXPECT_EQ(Plain(x), "1.3");
    CTarnBCD_EX y("1250");
    y.Round(BCDMODE_ROUNDHALF, 2);
    EXPECT_EQ(Plain(y), "1300");
    CTarnBCD_EX z("7.9");
    z.Round(BCDMODE_FLOOR, 0);
    EXPECT_EQ(Plain(z), "7");
}

// A rounded number of more than 16 integer digits is still 16 significant digits and
// zeros: it is formed whole, not cut to its last 16 characters on its way through the
// assignment. 12,345,678,901,234,560 to hundreds, half up: the rest 60 is at least the half
// 50, so 12,345,678,901,234,500 + 100 = 12,345,678,901,234,600 (once 2,345,678,901,234,600).
TEST(CTarnBCD_EXRound, ResultsBeyondSixteenIntegerDigitsKeepEveryDigit) {
    CTarnBCD_EX x("12345678901234560");
    x.Round(BCDMODE_ROUNDHALF, 2);
    EXPECT_EQ(Plain(x), "12345678901234600");
    // The text with places takes the same path and leaves the number alone.
    CTarnBCD_EX y("12345678901234560");
    EXPECT_STREQ(y.GetString(BCDMODE_ROUNDHALF, -1, -1, -1, 2), "12345678901234600");
    EXPECT_STREQ(y.GetString(BCDMODE_ROUNDUP, -1, -1, -1, 3), "12345678901235000");
    EXPECT_EQ(Plain(y), "12345678901234560");
    // Down, the unit is taken from a negative number: -12,345,678,901,234,560 rounds
    // away from zero to -12,345,678,901,234,600.
    CTarnBCD_EX z("-12345678901234560");
    z.Round(BCDMODE_ROUNDHALF, 2);
    EXPECT_EQ(Plain(z), "-12345678901234600");
}

// Units beyond the exponent range, or decimals and places far beyond 16 digits, leave the
// number as it is; none of them may overflow anything.
TEST(CTarnBCD_EXRound, SettingsOutsideTheSupportedRangeLeaveTheNumber) {
    const short extremes[] = {16, 40, 127, 128, 129, 200, 32767, -129, -200, -32768};
    for (short digits : extremes) {
        for (short flags : {BCDMODE_ROUNDHALF, BCDMODE_ROUNDUP, BCDMODE_FLOOR}) {
            CTarnBCD_EX x("-1234.5678");
            x.Round(flags, digits);
            x.Round(flags, static_cast<short>(-digits));
            (void)x.GetString(flags, -1, -1, digits, 0);
            (void)x.GetString(flags, -1, -1, -1, digits);
        }
    }
    CTarnBCD_EX x("1234.5678");
    x.Round(BCDMODE_ROUNDHALF, -40);
    x.Round(BCDMODE_ROUNDUP, 200);
    EXPECT_EQ(Plain(x), "1234.5678");
}

TEST(CTarnBCD_EXInit, FitsTheDigitsToTheWidthAndRounds) {
    struct Case {
        const char* value;
        short flags;
        short width;
        short intDigits;
        short decDigits;
        const char* rounded;
        const char* filled;  // GetString(ZEROINT | ZERODEC) with the stored digits
    };
    const Case cases[] = {
        {"3.14159", BCDMODE_ROUNDHALF, 10, -1, 2, "3.14", "00000003.14"},
        {"3.1", BCDMODE_ROUNDHALF, 10, -1, 2, "3.1", "00000003.10"},
        {"1.5", BCDMODE_FLOOR, 10, 8, 4, "1", "0000000001"},          // w >= d: all integer
        {"1.23456", BCDMODE_FLOOR, 5, 2, 8, "1.234", "01.234"},       // i <= w < d
        {"1.23456", BCDMODE_FLOOR, 3, -1, 5, "1.234", ".234"},        // w < d: d = w, i = 0
        {"12.555", BCDMODE_ROUNDHALF, 4, 2, -1, "12.56", "12.56"},    // d = w - i
        // w < i: i = w, d = 0. The rounded-up result is stored through the assignment,
        // which keeps the last 3 integer digits; a truncation alone would not cut them.
        {"123456.5", BCDMODE_ROUNDHALF, 3, 5, -1, "457", "457"},
        {"123456.4", BCDMODE_ROUNDHALF, 3, 5, -1, "123456", "456"},
        {"1.5", BCDMODE_ROUNDHALF, 20, -1, 2, "1.5", "00000000000001.50"},  // width capped at 16
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CTarnBCD_EX x(c.value);
        x.Init(c.flags, c.width, c.intDigits, c.decDigits);
        EXPECT_EQ(Plain(x), c.rounded);
        EXPECT_STREQ(x.GetString(BCDMODE_ZEROINT | BCDMODE_ZERODEC, -1, -1, -1, 0), c.filled);
    }
}

TEST(CTarnBCD_EXInit, WithoutWidthOrDigitsItOnlyStoresTheSettings) {
    CTarnBCD_EX x("2.75");
    x.Init(BCDMODE_ROUNDHALF, -1, 3, 1);
    EXPECT_EQ(Plain(x), "2.75");
    EXPECT_STREQ(x.GetString(BCDMODE_ZEROINT, -1, -1, -1, 0), "002.7");
    x.Init(BCDMODE_ROUNDHALF, 8, -1, -1);
    EXPECT_EQ(Plain(x), "2.75");
    EXPECT_STREQ(x.GetString(BCDMODE_RIGHT, -1, -1, -1, 0), "    2.75");
}

}  // namespace
}  // namespace wq
