// CTarnBCD_EX: truncating 16-digit arithmetic, remainder, comparisons and the compound and
// increment operators. Products and quotients of random operands are checked against
// 128-bit integer arithmetic.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "decimal/CTarnBCD_EX.h"
#include "decimal/testing/BcdTestSupport.h"

namespace wq {
namespace {

using testing::Hex;
using testing::Plain;

// The two zeros differ only in the exponent byte, 0x10 (16) against 0. They compare equal, so the
// tests check the bytes to see which one an operation produced.
constexpr const char* kEmptyZero = "08 10 00 00 00 00 00 00 00 00";
constexpr const char* kParsedZero = "08 00 00 00 00 00 00 00 00 00";

// Operands and result are texts; the result is compared as text, so a stray sign or digit fails
// even where the numbers would compare equal.
struct BinaryCase {
    const char* x;
    const char* y;
    const char* result;
};

template <size_t N, class Operation>
void ExpectAll(const BinaryCase (&cases)[N], Operation operation) {
    for (const BinaryCase& c : cases) {
        EXPECT_EQ(Plain(operation(CTarnBCD_EX(c.x), CTarnBCD_EX(c.y))), c.result) << c.x << " and " << c.y;
    }
}

TEST(CTarnBCD_EXArithmetic, AdditionAlignsExponentsAndDropsWhatIsShiftedOut) {
    // The smaller operand is shifted right to the larger exponent. With 1 in front, 16 digits
    // reach down to 10^-15: 1e-15 still counts and gives 0.999999999999999, while 1e-16 falls out.
    // In the last row 0.9 falls out whole, without rounding up.
    const BinaryCase cases[] = {
        {"9999999999999999", "1", "10000000000000000"},
        {"1", "1e-16", "1"},
        {"1", "-1e-15", "0.999999999999999"},
        {"123.45", "-23.45", "100"},
        {"5", "-7", "-2"},
        {"-5", "-7", "-12"},
        {"0.1", "0.2", "0.3"},
        {"1234567890123456", "0.9", "1234567890123456"},
    };
    ExpectAll(cases, [](const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return x + y; });
    // The carry becomes a new first digit, so 10^16 is stored as 0.1 x 10^17, exponent byte 0x11.
    EXPECT_EQ(Hex(CTarnBCD_EX("9999999999999999") + CTarnBCD_EX(1)), "08 11 10 00 00 00 00 00 00 00");
    // 9e126 is 0.9 x 10^127; the sum 0.18 x 10^128 needs an exponent above 127.
    EXPECT_EQ(Hex(CTarnBCD_EX("9e126") + CTarnBCD_EX("9e126")), kParsedZero);  // beyond 10^127
    EXPECT_EQ(Hex(CTarnBCD_EX(1) - CTarnBCD_EX(1)), kParsedZero);
    EXPECT_EQ(Hex(-CTarnBCD_EX(0) + CTarnBCD_EX(0)), kParsedZero);
}

// A default-constructed number is zero with exponent 16; aligning to it would shift the
// decimals of everything added to it out.
TEST(CTarnBCD_EXArithmetic, SummingIntoADefaultConstructedNumberKeepsTheDecimals) {
    CTarnBCD_EX total;
    total += CTarnBCD_EX("0.5");
    total += CTarnBCD_EX("123.45");
    EXPECT_EQ(Plain(total), "123.95");
    // The zero on the left is skipped in the alignment, but the result must still take the
    // inverted sign of the right operand.
    EXPECT_EQ(Plain(CTarnBCD_EX() - CTarnBCD_EX("0.25")), "-0.25");
}

TEST(CTarnBCD_EXArithmetic, MultiplicationKeepsTheFirstSixteenDigitsOfTheProduct) {
    // The fifth product has 32 digits; the first 16 stay and the rest print as zeros.
    const BinaryCase cases[] = {
        {"1.5", "1.5", "2.25"},
        {"-1.5", "4", "-6"},
        {"-2", "-3", "6"},
        {"0.1", "0.1", "0.01"},
        {"1234567890123456", "9876543210987654", "12193263113702170000000000000000"},
        {"0", "-5", "0"},
    };
    ExpectAll(cases, [](const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return x * y; });
    // 10^200 is 0.1 x 10^201, above the exponent range, and 10^-200 is below it. Both ends give
    // the zero of exponent 16, whereas a zero operand, two lines down, gives exponent 0.
    EXPECT_EQ(Hex(CTarnBCD_EX("1e100") * CTarnBCD_EX("1e100")), kEmptyZero);
    EXPECT_EQ(Hex(CTarnBCD_EX("1e-100") * CTarnBCD_EX("1e-100")), kEmptyZero);
    EXPECT_EQ(Hex(CTarnBCD_EX(0) * CTarnBCD_EX(-5)), kParsedZero);
}

TEST(CTarnBCD_EXArithmetic, DivisionTruncatesToSixteenQuotientDigits) {
    // The quotient digits are floor(X * 10^15 / Y), X and Y being the 16 digits as integers. For 1
    // / 3 that is 333333333333333, fifteen digits, so one place is lost; 3 / 2 starts with 1 and
    // keeps all sixteen. 2 / 3 ends in 6 because nothing is rounded.
    const BinaryCase cases[] = {
        {"1", "3", "0.333333333333333"},  // the first quotient digit is 0 and shifted out
        {"2", "3", "0.666666666666666"},
        {"-2", "3", "-0.666666666666666"},
        {"3", "2", "1.5"},
        {"10", "4", "2.5"},
        {"1", "7", "0.142857142857142"},
        {"9", "0.1", "90"},
    };
    ExpectAll(cases, [](const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return x / y; });
    EXPECT_EQ(Hex(CTarnBCD_EX(5) / CTarnBCD_EX(0)), kEmptyZero);
    EXPECT_EQ(Hex(CTarnBCD_EX(0) / CTarnBCD_EX(5)), kEmptyZero);
    EXPECT_EQ(Hex(CTarnBCD_EX(0) / CTarnBCD_EX()), kEmptyZero);
    EXPECT_EQ(Hex(CTarnBCD_EX("1e-100") / CTarnBCD_EX("1e100")), kEmptyZero);
    // 2 x 10^126 is 0.2 x 10^127: exponent byte 7F, the largest that still fits.
    EXPECT_EQ(Hex(CTarnBCD_EX("1e126") / CTarnBCD_EX("0.5")), "08 7F 20 00 00 00 00 00 00 00");
}

TEST(CTarnBCD_EXArithmetic, RemainderKeepsTheDividendsSign) {
    // The divisor's sign has no effect: 7 and -3 give 1. In 1e20 % 3 the whole quotient has 20
    // digits, more than a number can hold, yet the remainder must be exact.
    const BinaryCase cases[] = {
        {"10", "3", "1"},       {"7", "3", "1"},   {"-7", "3", "-1"}, {"7", "-3", "1"},
        {"5", "0", "5"},        {"2", "5", "2"},   {"1.25", "0.1", "0.05"}, {"1234", "100", "34"},
        {"0.3", "7", "0.3"},    {"1e20", "3", "1"}, {"-1250", "100", "-50"},
    };
    ExpectAll(cases, [](const CTarnBCD_EX& x, const CTarnBCD_EX& y) { return x % y; });
    EXPECT_EQ(Hex(CTarnBCD_EX(0) % CTarnBCD_EX(7)), kEmptyZero);
    // A zero divisor returns the dividend, sign byte 88 included.
    EXPECT_EQ(Hex(CTarnBCD_EX("-7") % CTarnBCD_EX()), "88 01 70 00 00 00 00 00 00 00");
}

// 0.X times 0.Y is the 32-digit product, of which 16 digits stay; 0.X / 0.Y is
// floor(X * 10^15 / Y) as 16 digits q1..q16 with q1 possibly 0.
TEST(CTarnBCD_EXArithmetic, RandomProductsAndQuotientsMatchExactIntegerArithmetic) {
    // The fixed seed repeats the same operands on each run, so a failure can be reproduced.
    std::mt19937_64 random(20240601);
    // Exactly 16 digits with a non-zero first one, so the operands are already normalised and fill
    // the whole number.
    std::uniform_int_distribution<unsigned long long> mantissa(1000000000000000ULL, 9999999999999999ULL);
    std::uniform_int_distribution<int> exponent(-40, 40);
    // m x 10^(e - 16) equals 0.m x 10^e, so e is the exponent the number stores. With e from -40
    // to 40 no product or quotient leaves the exponent range.
    const auto make = [](unsigned long long m, int e) {
        return CTarnBCD_EX((std::to_string(m) + "e" + std::to_string(e - 16)).c_str());
    };
    // Takes a 16-digit integer and the exponent of 0.d1...d16. The digits come off the low end,
    // hence the insertion at the front; the sign is applied last.
    const auto expected = [](unsigned __int128 digits, int e, bool negative) {
        std::string text;
        for (int i = 0; i < 16; ++i, digits /= 10) text.insert(text.begin(), static_cast<char>('0' + digits % 10));
        CTarnBCD_EX x((text + "e" + std::to_string(e - 16)).c_str());
        return Hex(negative ? -x : x);
    };
    const unsigned __int128 e15 = 1000000000000000ULL;
    for (int i = 0; i < 2000; ++i) {
        const unsigned long long a = mantissa(random);
        const unsigned long long b = mantissa(random);
        const int ea = exponent(random);
        const int eb = exponent(random);
        // Every third dividend is negative and the divisor stays positive, so one flag gives the
        // sign of both the product and the quotient.
        const bool negative = (i % 3) == 1;
        const CTarnBCD_EX x = negative ? -make(a, ea) : make(a, ea);
        const CTarnBCD_EX y = make(b, eb);
        SCOPED_TRACE(Plain(x) + " and " + Plain(y));

        unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        // Two 16-digit factors give 31 or 32 digits, and 10^31 is the border. Dividing by 10^15 or
        // 10^16 leaves the first 16 digits. A 31-digit product means 0.X * 0.Y is below 0.1, so
        // its exponent is one lower.
        const bool longProduct = product >= e15 * e15 * 10;
        product /= longProduct ? e15 * 10 : e15;
        EXPECT_EQ(Hex(x * y), expected(product, ea + eb - (longProduct ? 0 : 1), negative));

        // a * 10^15 stays below 10^31 and fits 128 bits. The quotient has 16 digits when a >= b,
        // and the exponent rises by one; otherwise it has 15, and the factor 10 appends the zero
        // that shifting out q1 leaves at the end.
        unsigned __int128 quotient = static_cast<unsigned __int128>(a) * e15 / b;
        const bool fullQuotient = quotient >= e15;
        if (!fullQuotient) quotient *= 10;
        EXPECT_EQ(Hex(x / y), expected(quotient, ea - eb + (fullQuotient ? 1 : 0), negative));
    }
}

TEST(CTarnBCD_EXComparison, RelationsFollowTheValues) {
    // Holds numbers instead of texts, so a row can contain a negated or a default-constructed
    // zero; copying keeps their bytes.
    struct Case {
        CTarnBCD_EX x;
        CTarnBCD_EX y;
        int order;  // -1, 0, 1
    };
    const Case cases[] = {
        {CTarnBCD_EX(1), CTarnBCD_EX(2), -1},
        {CTarnBCD_EX(-1), CTarnBCD_EX(1), -1},
        {CTarnBCD_EX("-2"), CTarnBCD_EX("-1"), -1},
        {CTarnBCD_EX("1.5"), CTarnBCD_EX("1.50"), 0},
        {-CTarnBCD_EX(0), CTarnBCD_EX(0), 0},
        {-CTarnBCD_EX(0), CTarnBCD_EX(), 0},
        {CTarnBCD_EX("0.5"), CTarnBCD_EX(), 1},  // the zero of exponent 16
        {CTarnBCD_EX("1e-20"), CTarnBCD_EX(0), 1},
        {CTarnBCD_EX("-1e-20"), CTarnBCD_EX(0), -1},
        {CTarnBCD_EX("9e126"), CTarnBCD_EX("-9e126"), 1},  // x - y would overflow to zero
        {CTarnBCD_EX("-9e126"), CTarnBCD_EX("9e126"), -1},
        {CTarnBCD_EX("9999999999999999e111"), CTarnBCD_EX("1e126"), 1},
    };
    // Each row checks all six operators against the one order, and the exact values 1 and 0, as
    // they return int.
    for (const Case& c : cases) {
        SCOPED_TRACE(Plain(c.x) + " against " + Plain(c.y));
        EXPECT_EQ(c.x == c.y, c.order == 0 ? 1 : 0);
        EXPECT_EQ(c.x != c.y, c.order != 0 ? 1 : 0);
        EXPECT_EQ(c.x < c.y, c.order < 0 ? 1 : 0);
        EXPECT_EQ(c.x <= c.y, c.order <= 0 ? 1 : 0);
        EXPECT_EQ(c.x > c.y, c.order > 0 ? 1 : 0);
        EXPECT_EQ(c.x >= c.y, c.order >= 0 ? 1 : 0);
    }
}

TEST(CTarnBCD_EXOperators, IncrementsChangeTheNumberAndReturnIt) {
    CTarnBCD_EX x("1.5");
    CTarnBCD_EX& after = x++;
    // Comparing addresses shows that even the postfix form returns the object and not a copy of
    // the old value.
    EXPECT_EQ(&after, &x);
    EXPECT_EQ(Plain(x), "2.5");
    EXPECT_EQ(&(--x), &x);
    EXPECT_EQ(Plain(x), "1.5");
    // From 1.5 down past zero to -0.5 and back to 0.5, so both directions have to change the sign.
    x--;
    x--;
    EXPECT_EQ(Plain(x), "-0.5");
    EXPECT_EQ(Plain(++x), "0.5");
}

TEST(CTarnBCD_EXOperators, CompoundOperatorsStoreThroughTheTargetsSettings) {
    CTarnBCD_EX x(10);
    // Two decimals, rounded half away from zero, with no limit set for the integer digits. Each
    // step below starts from the rounded number stored by the step before: 3.33 * 1.005 is
    // 3.34665, not the 3.35 that an unrounded 10 / 3 would give exactly.
    x.Init(BCDMODE_ROUNDHALF, 10, -1, 2);
    x /= CTarnBCD_EX(3);
    EXPECT_EQ(Plain(x), "3.33");
    x *= CTarnBCD_EX("1.005");
    EXPECT_EQ(Plain(x), "3.35");  // 3.34665
    x %= CTarnBCD_EX(1);
    EXPECT_EQ(Plain(x), "0.35");
    x -= CTarnBCD_EX("0.005");
    EXPECT_EQ(Plain(x), "0.35");  // 0.345 rounds half up
    x += CTarnBCD_EX(1);
    EXPECT_EQ(Plain(x), "1.35");
    // Division by zero raises nothing; its zero result is stored like any other value.
    x /= CTarnBCD_EX(0);
    EXPECT_EQ(Plain(x), "0");
}

// The compound operators store through the assignment too: 9,999,999,999,999,999 + 1 is
// 10^16 (exponent 17, once cut to sixteen zeros), 1,234,567,890,123,456 x 10 is
// 12,345,678,901,234,560 and 10^20 - 1 x 10^19 is 9 x 10^19.
TEST(CTarnBCD_EXOperators, CompoundResultsBeyondSixteenIntegerDigitsAreKept) {
    CTarnBCD_EX x("9999999999999999");
    x += CTarnBCD_EX(1);
    EXPECT_EQ(Hex(x), "08 11 10 00 00 00 00 00 00 00");
    CTarnBCD_EX y("1234567890123456");
    y *= CTarnBCD_EX(10);
    EXPECT_EQ(Plain(y), "12345678901234560");
    // 10^20 is stored as 0.1 x 10^21 and 10^19 as 0.1 x 10^20, so the second is shifted one place
    // before the subtraction.
    CTarnBCD_EX z("1e20");
    z -= CTarnBCD_EX("1e19");
    EXPECT_EQ(Plain(z), "90000000000000000000");
    ++y;  // the 1 is shifted out of the sum, as in every addition of 16 digits
    EXPECT_EQ(Plain(y), "12345678901234560");
}

TEST(CTarnBCD_EXOperators, UnaryMinusFlipsTheSignOfZeroToo) {
    EXPECT_EQ(Plain(-CTarnBCD_EX("12.5")), "-12.5");
    // Two flips restore the sign bit, so the double negation must give the first text again.
    EXPECT_EQ(Plain(-(-CTarnBCD_EX("12.5"))), "12.5");
    EXPECT_EQ(Plain(-CTarnBCD_EX(0)), "-0");
}

}  // namespace
}  // namespace wq
