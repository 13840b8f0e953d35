// CTarnBCD_EX: the packed layout, parsing, and construction and assignment from integers,
// floating point and text, including the texts and values outside the supported range.
#include "decimal/CTarnBCD_EX.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "decimal/testing/BcdTestSupport.h"

namespace wq {
namespace {

using testing::Hex;
using testing::Plain;

constexpr const char* kEmptyZero = "08 10 00 00 00 00 00 00 00 00";   // default constructor
constexpr const char* kParsedZero = "08 00 00 00 00 00 00 00 00 00";  // zero after parsing

TEST(CTarnBCD_EX, PacksSignExponentAndSixteenDigits) {
    struct Case {
        CTarnBCD_EX number;
        const char* bytes;
    };
    const Case cases[] = {
        {CTarnBCD_EX(), kEmptyZero},
        {CTarnBCD_EX(0), kParsedZero},
        {CTarnBCD_EX("123.45"), "08 03 12 34 50 00 00 00 00 00"},
        {CTarnBCD_EX("0.05"), "08 FF 50 00 00 00 00 00 00 00"},
        {CTarnBCD_EX("-0.005"), "88 FE 50 00 00 00 00 00 00 00"},
        {CTarnBCD_EX(-123456), "88 06 12 34 56 00 00 00 00 00"},
        {CTarnBCD_EX("9999999999999999"), "08 10 99 99 99 99 99 99 99 99"},
        {-CTarnBCD_EX(0), "88 00 00 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(c.number), c.bytes) << Plain(c.number);
}

TEST(CTarnBCD_EX, TextConstructorParsesAsFarAsTheNumberGoes) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    const Case cases[] = {
        {"12abc", "08 02 12 00 00 00 00 00 00 00"},
        {"1.2.3", "08 01 12 00 00 00 00 00 00 00"},
        {"1e3", "08 04 10 00 00 00 00 00 00 00"},
        {"2.5E-3", "08 FE 25 00 00 00 00 00 00 00"},
        {"1e+", "08 01 10 00 00 00 00 00 00 00"},  // a sign without digits is exponent 0
        {"+7", "08 01 70 00 00 00 00 00 00 00"},
        {"-", kParsedZero},
        {"-0.00", kParsedZero},
        {"0000000000000001", "08 01 10 00 00 00 00 00 00 00"},
        {" 12", kParsedZero},  // the blank ends the number before any digit
        {"", kEmptyZero},
        {"   ", kEmptyZero},
        {nullptr, kEmptyZero},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(CTarnBCD_EX(c.text)), c.bytes) << (c.text ? c.text : "null");
}

TEST(CTarnBCD_EX, TextConstructorGivesZeroWhenItsParseIsAbandoned) {
    const char* abandoned[] = {
        "12345678901234567",       // 17 digits
        "1e",                      // nothing after the E
        "1ex",
        "1e999",                   // exponent out of range
        "1e127",
        "1e-130",
        "1e4294967297",            // would wrap to 1 in 32 bits
        "1e-99999999999999999999",
    };
    for (const char* text : abandoned) EXPECT_EQ(Hex(CTarnBCD_EX(text)), kEmptyZero) << text;
    EXPECT_EQ(Hex(CTarnBCD_EX("1e126")), "08 7F 10 00 00 00 00 00 00 00");
    EXPECT_EQ(Hex(CTarnBCD_EX("1e-129")), "08 80 10 00 00 00 00 00 00 00");
}

// A text the type cannot form leaves the number as it was, sign and all; the texts of
// 10^20 and 10^-20, whose edited texts (21 and 22 characters) the re-parse gives up on,
// keep theirs too (once +1e20 and +1e-20).
TEST(CTarnBCD_EX, AbandonedTextAssignmentLeavesTheNumberAsItWas) {
    for (const char* text : {"1e999", "1e-999", "1e", "12345678901234567"}) {
        CTarnBCD_EX x(-5);
        x = text;
        EXPECT_EQ(Hex(x), "88 01 50 00 00 00 00 00 00 00") << text;
    }
    const struct {
        const char* text;
        const char* bytes;
    } kept[] = {
        {"-1e20", "88 15 10 00 00 00 00 00 00 00"},
        {"-1e-20", "88 ED 10 00 00 00 00 00 00 00"},
        {"1e20", "08 15 10 00 00 00 00 00 00 00"},
        {"-123456789012345600000", "88 15 12 34 56 78 90 12 34 56"},
    };
    for (const auto& c : kept) {
        CTarnBCD_EX x(7);
        x = c.text;
        EXPECT_EQ(Hex(x), c.bytes) << c.text;
    }
}

TEST(CTarnBCD_EX, TextAssignmentCutsToSixteenCharactersAndRefusesLongTexts) {
    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        // More than 16 integer digits: taken whole when the rest are zeros, else the
        // number stays as it was (once the last 16 digits, another number).
        {"12345678901234567", "7"},
        {"-12345678901234567.5", "7"},
        {"12345678901234560.5", "12345678901234560"},  // the fraction cut, the integer whole
        {"-100000000000000000000", "-100000000000000000000"},
        {"1.23456789012345678", "1.234567890123456"},  // the fraction cut, not rounded
        {"1234567890123456.7", "1234567890123456"},
        {"0.1234567890123456", "0.123456789012345"},  // the leading 0 counts as a character
        {"0000000000000000000000000000012", "12"},  // 31 characters
        {"00000000000000000000000000000012", "0"},  // 32 characters: treated as empty
        {"   ", "0"},
        {"", "0"},
    };
    for (const Case& c : cases) {
        CTarnBCD_EX x(7);
        x = c.text;
        EXPECT_EQ(Plain(x), c.plain) << c.text;
    }
    CTarnBCD_EX x(7);
    x = "00000000000000000000000000000012";
    EXPECT_EQ(Hex(x), kEmptyZero);
    x = static_cast<const char*>(nullptr);
    EXPECT_EQ(Hex(x), kEmptyZero);
}

TEST(CTarnBCD_EX, IntegersConvertExactlyAndTheMostNegativeLongIsDefined) {
    EXPECT_EQ(Plain(CTarnBCD_EX(static_cast<short>(-32768))), "-32768");
    EXPECT_EQ(Plain(CTarnBCD_EX(INT_MIN)), "-2147483648");
    EXPECT_EQ(Plain(CTarnBCD_EX(1234567890123456L)), "1234567890123456");
    // 19 significant digits: the constructor's parse is abandoned, and the assignment
    // leaves the number as it was.
    EXPECT_EQ(Hex(CTarnBCD_EX(LONG_MIN)), kEmptyZero);
    CTarnBCD_EX x(12);
    x = LONG_MIN;
    EXPECT_EQ(Plain(x), "12");
    x = 1000000000000000000L;
    EXPECT_EQ(Plain(x), "1000000000000000000");
    x = 0;
    EXPECT_EQ(Hex(x), kParsedZero);
}

// "%16.15f" rounds the binary value at 15 decimals, so doubles that lie just below a
// half in binary (1.005 is 1.00499999999999989...) come in as the decimal they were
// written as.
TEST(CTarnBCD_EX, DoublesComeInThroughFifteenDecimalsCutToSixteenCharacters) {
    struct Case {
        double value;
        const char* plain;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {100.0, "100"},
        {1.005, "1.005"},
        {2.675, "2.675"},
        {0.285, "0.285"},
        {-1234.5, "-1234.5"},
        {123456789012.345, "123456789012.345"},  // %16.15f: 123456789012.345001220703125
        {1.0 / 3.0, "0.333333333333333"},
        {-0.0, "0"},
        {12345678901234567.0, "0"},  // 17 significant digits: no number
        {1e17, "100000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Plain(CTarnBCD_EX(c.value)), c.plain) << c.value;
    EXPECT_EQ(Plain(CTarnBCD_EX(0.1f)), "0.100000001490116");
    EXPECT_EQ(Hex(CTarnBCD_EX(1.005)), "08 01 10 05 00 00 00 00 00 00");
}

TEST(CTarnBCD_EX, DoublesBeyondTheSupportedRangeGiveZero) {
    const double outside[] = {1e19, -1e19, 1e300, -1.7e308, std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), std::nan("")};
    for (double value : outside) {
        EXPECT_EQ(Hex(CTarnBCD_EX(value)), kParsedZero) << value;
        CTarnBCD_EX x(5);
        x = value;
        EXPECT_EQ(Hex(x), kParsedZero) << value;
    }
    // Inside the range, negative values up to 10^19 convert like positive ones.
    EXPECT_EQ(Plain(CTarnBCD_EX(-1234567890123456768.0)), "0");  // 19 significant digits
    EXPECT_EQ(Plain(CTarnBCD_EX(-1e18)), "-1000000000000000000");
}

TEST(CTarnBCD_EX, CopiesTakeTheNumberButNotTheSettings) {
    CTarnBCD_EX source(3.14159);
    source.Init(BCDMODE_ROUNDHALF, 10, -1, 2);
    const CTarnBCD_EX copy(source);
    EXPECT_EQ(Plain(copy), "3.14");
    CTarnBCD_EX edited(copy);
    EXPECT_STREQ(edited.GetString(BCDMODE_ZEROINT, -1, -1, -1, 0), "3.14");  // no stored digits
}

TEST(CTarnBCD_EX, AssignmentEditsByTheTargetsSettings) {
    CTarnBCD_EX target;
    target.Init(BCDMODE_ROUNDHALF, 10, -1, 2);
    target = CTarnBCD_EX("2.345");
    EXPECT_EQ(Plain(target), "2.35");
    target = 2.344;
    EXPECT_EQ(Plain(target), "2.34");
    target = "-2.345";
    EXPECT_EQ(Plain(target), "-2.35");
    target = 7;  // integers are not edited
    EXPECT_EQ(Plain(target), "7");

    CTarnBCD_EX plain;
    plain = CTarnBCD_EX("1234567890.123456");
    EXPECT_EQ(Plain(plain), "1234567890.123456");
    plain = -CTarnBCD_EX("0.000123");
    EXPECT_EQ(Plain(plain), "-0.000123");
}

TEST(CTarnBCD_EX, AssignmentLeavesTheSourceAndTheTextItHandedOutAlone) {
    CTarnBCD_EX source("12.5");
    const char* shown = source.GetString(BCDMODE_COMMA, 8, -1, -1, 0);
    const std::string before = shown;
    CTarnBCD_EX target;
    target.Init(BCDMODE_FLOOR, 4, 4, 0);
    target = source;
    EXPECT_EQ(Plain(target), "12");
    EXPECT_EQ(std::string(shown), before);
    EXPECT_EQ(Plain(source), "12.5");
}

TEST(CTarnBCD_EX, RawDataTravelsUnchecked) {
    const char raw[kBcdPackedSize] = {'\x88', '\x05', '\x12', '\x34', '\x50', 0, 0, 0, 0, '\x01'};
    CTarnBCD_EX x;
    x.PutRawData(raw);
    char back[kBcdPackedSize];
    x.GetRawData(back);
    EXPECT_EQ(std::string(back, sizeof back), std::string(raw, sizeof raw));
    EXPECT_EQ(Plain(x), "-12345.00000000001");
}

// Bytes that no operation makes (digits above 9, a byte count other than 8) must still
// give some defined result: no crash, no read or write outside the number.
TEST(CTarnBCD_EX, GarbageRawDataStaysInsideTheNumber) {
    CTarnBCD_EX x;
    const char raw[kBcdPackedSize] = {'\xFF', '\x7F', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF'};
    x.PutRawData(raw);
    const CTarnBCD_EX y("3");
    for (const CTarnBCD_EX& r : {x + y, x - y, x * y, x / y, y / x, x % y, y % x}) (void)Plain(r);
    EXPECT_EQ(x == x, 1);
    EXPECT_EQ(x < y, 1);
    EXPECT_LT(std::string(x.GetString(BCDMODE_COMMA | BCDMODE_HANTOZEN, 40, 20, 10, 0)).size(), 64u);
    x.Round(BCDMODE_ROUNDHALF, -2);
    x.Round(BCDMODE_ROUNDUP, 3);
}

}  // namespace
}  // namespace wq
