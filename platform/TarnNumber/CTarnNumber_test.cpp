// CTarnNumber: the roundings the program relies on, exact sums and ratios, texts in and
// out as UTF-8, division by zero, and no "-0" ever handed out.
#include "platform/TarnNumber/CTarnNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "text/Cp932.h"

namespace wq {
namespace {

// Edits with no width, no limit on integer digits and intPlaces 0, so that only the flags and the
// decimals differ between cases.
std::string Rounded(double value, short flags, short decDigits) {
    return CTarnNumber(value).GetString(flags, -1, -1, decDigits, 0);
}

// Pins the direction of each rounding for both signs. Floor cuts toward zero (-1234.5 gives
// -1234), round-up moves away from zero (-1234.4 gives -1235), and an exact half also moves away
// from zero (-1234.5 gives -1235).
TEST(CTarnNumber, RoundsAmountsByTheBusinesssRoundingKind) {
    struct Case {
        double value;
        const char* floor;    // 0x100
        const char* roundUp;  // 0x200
        const char* half;     // 0x400
    };
    const Case cases[] = {
        {1234.5, "1234", "1235", "1235"},
        {-1234.5, "-1234", "-1235", "-1235"},
        {1234.4, "1234", "1235", "1234"},
        {-1234.4, "-1234", "-1235", "-1234"},
        {1234.0, "1234", "1234", "1234"},
        {0.5, "0", "1", "1"},
        {-0.5, "0", "-1", "-1"},
        {-0.4, "0", "-1", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rounded(c.value, BCDMODE_FLOOR, 0), c.floor) << c.value;
        EXPECT_EQ(Rounded(c.value, BCDMODE_ROUNDUP, 0), c.roundUp) << c.value;
        EXPECT_EQ(Rounded(c.value, BCDMODE_ROUNDHALF, 0), c.half) << c.value;
    }
}

// Without a rounding flag the surplus decimals are cut: 1234.56 to 0 decimals gives 1234. Decimals
// of -1 keep all that the value has.
TEST(CTarnNumber, TheOtherArgumentSetsOfThePrograms) {
    struct Case {
        double value;
        short flags;
        short decDigits;
        const char* text;
    };
    const Case cases[] = {
        {12.35, BCDMODE_ROUNDHALF, 1, "12.4"},
        {12.34, BCDMODE_ROUNDHALF, 1, "12.3"},
        {-12.35, BCDMODE_ROUNDHALF, 1, "-12.4"},
        {12.0, BCDMODE_ROUNDHALF, 1, "12"},  // trailing zeros go; the caller adds ".0"
        {1234.56, BCDMODE_NOSIGN, 0, "1234"},
        {1234.56, BCDMODE_NOSIGN | BCDMODE_ZEROINT, 0, "1234"},
        {-1234.56, BCDMODE_NOSIGN, 0, "1234"},
        {1234.5678, BCDMODE_FLOOR | BCDMODE_LEFT, -1, "1234.5678"},
        {1234567.891, BCDMODE_COMMA | BCDMODE_LEFT, 2, "1,234,567.89"},
        {-1234567.0, BCDMODE_COMMA | BCDMODE_LEFT, 0, "-1,234,567"},
        // The double comes in through "%16.15f": 1.005 is stored as 1.00499999999999989...
        // in binary, yet rounds as the 1.005 it was written as.
        {1.005, BCDMODE_ROUNDHALF, 2, "1.01"},
        {2.675, BCDMODE_ROUNDHALF, 2, "2.68"},
    };
    for (const Case& c : cases) EXPECT_EQ(Rounded(c.value, c.flags, c.decDigits), c.text) << c.value;
}

// The sign goes only when no digit other than 0 is shown; the rest of the editing stays. -0.4 cut
// to 0 decimals in width 4 gives three blanks and 0, while the same value with two decimals keeps
// its sign as -0.40.
TEST(CTarnNumber, NeverHandsOutMinusZero) {
    struct Case {
        CTarnNumber number;
        short flags;
        short width;
        short decDigits;
        const char* text;
    };
    const Case cases[] = {
        {CTarnNumber(-0.4), BCDMODE_FLOOR, -1, 0, "0"},
        {CTarnNumber(-0.4), 0, -1, 0, "0"},
        {CTarnNumber(-0.04), BCDMODE_ROUNDHALF, -1, 1, "0"},
        {CTarnNumber(-0.0), BCDMODE_FLOOR | BCDMODE_LEFT, -1, -1, "0"},
        {CTarnNumber("-0"), BCDMODE_FLOOR | BCDMODE_LEFT, -1, -1, "0"},
        {CTarnNumber(-0.4), BCDMODE_FLOOR | BCDMODE_TRIANGLE, -1, 0, "0"},
        {CTarnNumber(-0.4), BCDMODE_FLOOR | BCDMODE_RIGHT, 4, 0, "   0"},
        {CTarnNumber(-0.4), BCDMODE_FLOOR | BCDMODE_YEN, -1, 0, "\\0"},
        {CTarnNumber(-0.4), BCDMODE_FLOOR | BCDMODE_ZERODEC, -1, 2, "-0.40"},
        {CTarnNumber(-0.4), BCDMODE_FLOOR | BCDMODE_HANTOZEN, -1, 0, "０"},
        {CTarnNumber(0) - CTarnNumber(0.4), BCDMODE_FLOOR, -1, 0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.number.GetString(c.flags, c.width, -1, c.decDigits, 0), c.text)
            << "flags 0x" << std::hex << c.flags;
    }
}

TEST(CTarnNumber, TextsAreUtf8BothWays) {
    // △ and the full-width digits are outside ASCII, so this result and the next go through the
    // conversion from CP932. The third is plain ASCII and is returned as it is.
    EXPECT_EQ(CTarnNumber(-1234.5).GetString(BCDMODE_TRIANGLE | BCDMODE_COMMA, -1, -1, -1, 0), "△1,234.5");
    EXPECT_EQ(CTarnNumber(12).GetString(BCDMODE_HANTOZEN | BCDMODE_RIGHT, 3, -1, -1, 0), "  １２");
    EXPECT_EQ(CTarnNumber(std::string("12.5")).GetString(BCDMODE_FLOOR | BCDMODE_LEFT, -1, -1, -1, 0), "12.5");
}

// Blanks around an entered text are ignored; the library alone would read a leading
// blank as the end of the number.
TEST(CTarnNumber, EnteredTextsIgnoreSurroundingBlanks) {
    struct Case {
        const char* text;
        const char* value;
    };
    // Blanks are dropped only at the ends. In "1 2" the inner blank stays and ends the number,
    // which gives 1.
    const Case cases[] = {
        {"", "0"},
        {"   ", "0"},
        {nullptr, "0"},
        {"  12.5 ", "12.5"},
        {"\t-3\r\n", "-3"},
        {"\xE3\x80\x80" "45\xE3\x80\x80", "45"},  // full-width blanks
        {"abc", "0"},
        {"12345678901234567", "0"},  // more than 16 digits: no number
        {"1 2", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CTarnNumber(c.text).GetString(0x108, -1, -1, -1, 0), c.value) << (c.text ? c.text : "null");
        // Starts from 99, so a text that reads as zero shows that the assignment replaced the old
        // value. Each case runs through both the constructor and the assignment, which must agree.
        CTarnNumber assigned(99);
        assigned = c.text;
        EXPECT_EQ(assigned.GetString(0x108, -1, -1, -1, 0), c.value) << (c.text ? c.text : "null");
    }
}

TEST(CTarnNumber, ExactSumsAndRatios) {
    CTarnNumber total;
    // Ten additions of 0.1 in doubles give 0.9999999999999999. Here each 0.1 becomes decimal
    // before it is added, so the sum is exactly 1.
    for (int i = 0; i < 10; ++i) total = total + CTarnNumber(0.1);
    EXPECT_EQ(total.GetString(0x108, -1, -1, -1, 0), "1");
    EXPECT_EQ(total == CTarnNumber(1), 1);

    // The division runs first and its lost digits do not come back in the multiplication, so the
    // product is 33.3333333333333 and not 33 and a third rounded at the end.
    const CTarnNumber ratio = CTarnNumber("1") / CTarnNumber("3") * CTarnNumber(100);
    EXPECT_EQ(ratio.GetString(BCDMODE_ROUNDHALF, -1, -1, 1, 0), "33.3");
    EXPECT_EQ(ratio.GetString(0x108, -1, -1, -1, 0), "33.3333333333333");
    // These operators return an int that is promised only to be non-zero when true, so the checks
    // compare with 0.
    EXPECT_NE(ratio <= CTarnNumber(100), 0);
    EXPECT_NE(ratio > CTarnNumber(0), 0);
    EXPECT_EQ(ratio > CTarnNumber(100), 0);
    EXPECT_NE(ratio >= CTarnNumber("33.3333333333333"), 0);
    EXPECT_NE(ratio != CTarnNumber(33), 0);
    EXPECT_EQ((CTarnNumber(7) - CTarnNumber(10)).GetString(0x108, -1, -1, -1, 0), "-3");
    EXPECT_EQ((CTarnNumber(1000000) * CTarnNumber(0.06552)).GetString(0x108, -1, -1, -1, 0), "65520");
}

TEST(CTarnNumber, DivisionByZeroGivesZero) {
    // The run must go on after a zero divisor. The next line divides zero by an empty text, which
    // also reads as zero, and the last shows that a negative dividend leaves a result equal to
    // plain 0.
    EXPECT_EQ((CTarnNumber(5) / CTarnNumber(0)).GetString(0x108, -1, -1, -1, 0), "0");
    EXPECT_EQ((CTarnNumber(0) / CTarnNumber("")).GetString(0x108, -1, -1, -1, 0), "0");
    EXPECT_EQ((CTarnNumber(-5) / CTarnNumber(0)) == CTarnNumber(0), 1);
}

TEST(CTarnNumber, AssignmentsCopyTheValueExactly) {
    CTarnNumber x;
    x = CTarnNumber("0.1234567890123456");
    EXPECT_EQ(x.GetString(0x108, -1, -1, -1, 0), "0");  // 17 digits with the leading 0: no number
    // Without the leading 0 the text has exactly 16 digits, the most a number holds, and the last
    // one must survive the assignment.
    x = CTarnNumber(".1234567890123456");
    EXPECT_EQ(x.GetString(0x108, -1, -1, -1, 0), "0.1234567890123456");
    // Sixteen digits with an exponent: the assignment must carry both, and comparing the numbers
    // directly keeps text editing out of the check.
    CTarnNumber big("1234567890123456e5");
    x = big;
    EXPECT_EQ(x == big, 1);
    x = 2.5;
    EXPECT_EQ(x.GetString(0x108, -1, -1, -1, 0), "2.5");
    x = std::string("7");
    EXPECT_EQ(x.GetString(0x108, -1, -1, -1, 0), "7");
    const CTarnNumber copy(x);
    EXPECT_EQ(copy == x, 1);
}

// The text as the library edits it after a probe of its digits without any sign: the
// route GetString took before it let an edited text with a non-zero digit stand alone.
std::string ProbedText(double value, short flags, short width, short intDigits, short decDigits, short places) {
    // The flags that GetString keeps for its own probe. The two lists must stay the same, or the
    // probe here may see other digits than the one there.
    constexpr short kDigitFlags =
        BCDMODE_FLOOR | BCDMODE_ROUNDUP | BCDMODE_ROUNDHALF | BCDMODE_ZEROINT | BCDMODE_ZERODEC;
    CTarnBCD_EX probe(value);
    const std::string digits =
        probe.GetString(static_cast<short>((flags & kDigitFlags) | BCDMODE_NOSIGN), -1, intDigits, decDigits, places);
    // True when only zeros, points or blanks remain, as for -0.4 cut to 0 decimals; the edit below
    // then gets BCDMODE_NOSIGN.
    const bool zero = digits.find_first_of("123456789") == std::string::npos;
    CTarnBCD_EX edited(value);
    return FromCp932(edited.GetString(zero ? static_cast<short>(flags | BCDMODE_NOSIGN) : flags, width, intDigits,
                                      decDigits, places));
}

// Compares GetString, which skips the probe when its first edit shows a non-zero digit, with the
// route that always probes. Random flags reach both of its branches, with and without
// BCDMODE_HANTOZEN.
TEST(CTarnNumber, OneEditGivesWhatTheProbedEditGives) {
    // A fixed start value, so a failing case comes back on the next run of the same build.
    uint64_t state = 20261217;
    auto next = [&state](uint64_t n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Takes the upper bits, because the low bits of such a generator repeat after short
        // periods. The result lies between 0 and n - 1.
        return (state >> 33) % n;
    };
    const short widths[] = {-1, 0, 4, 12, 40, 70};
    const short intDigits[] = {-1, 0, 2, 5};
    const short decDigits[] = {-1, 0, 1, 2, 4};
    // 0 is listed three times, so about three cases in five leave intPlaces at 0.
    const short places[] = {0, 0, 0, 1, 3};
    for (int i = 0; i < 30000; ++i) {
        // Small magnitudes round to zero, so the sign rule is met often.
        const double magnitude = std::pow(10.0, static_cast<double>(next(24)) - 8.0);
        // The power of ten runs from -8 to 15 and the factor from 0 to 99.999. At 10^-8 the value
        // stays below 0.000001, which four decimals show as zero when cut; a factor of 0 with the
        // minus sign gives -0.0.
        const double value = (next(2) ? -1.0 : 1.0) * magnitude * static_cast<double>(next(100000)) / 1000;
        // Values up to 0x7FFF fit a short without turning negative. Flags are mixed freely,
        // combinations no caller would ask for included, since both routes must still agree.
        const auto flags = static_cast<short>(next(0x8000));
        const short w = widths[next(std::size(widths))];
        const short n = intDigits[next(std::size(intDigits))];
        const short d = decDigits[next(std::size(decDigits))];
        const short p = places[next(std::size(places))];
        // Stops at the first mismatch instead of reporting thousands, and prints all the arguments
        // so that the case can be repeated alone.
        ASSERT_EQ(CTarnNumber(value).GetString(flags, w, n, d, p), ProbedText(value, flags, w, n, d, p))
            << value << " flags 0x" << std::hex << flags << std::dec << " " << w << " " << n << " " << d << " " << p;
    }
}

}  // namespace
}  // namespace wq
