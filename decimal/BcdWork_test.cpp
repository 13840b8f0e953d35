// Work-number functions: packing, normalising and the digit operations.
#include "decimal/BcdWork.h"

#include <gtest/gtest.h>

#include <vector>

namespace wq {
namespace {

// Widened to int so that a failed comparison prints digits as numbers, not as characters.
std::vector<int> Digits(const unsigned char* digits, int n) { return std::vector<int>(digits, digits + n); }

TEST(BcdWork, UnpackFillsTheWorkNumbersOwnCountAndPackWritesSixteenDigitsBack) {
    const unsigned char packed[kBcdPackedSize] = {0x88, 0x03, 0x12, 0x34, 0x50, 0, 0, 0, 0, 0x07};
    unsigned char wide[2 + 32];
    // The filler makes the zeros expected in digits 17 to 32 prove that _Unpack wrote them.
    std::fill(std::begin(wide), std::end(wide), 0xEE);
    wide[0] = 32;
    _Unpack(packed, wide);
    EXPECT_EQ(wide[0], 0x80 | 32);
    EXPECT_EQ(_Fdgexp(wide), 3);
    EXPECT_EQ(Digits(wide + 2, 6), (std::vector<int>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(wide[2 + 15], 7);
    for (int i = 16; i < 32; ++i) EXPECT_EQ(wide[2 + i], 0) << i;

    // Only the byte count is preset; _Pack has to add the sign to it to reach 0x88.
    unsigned char back[kBcdPackedSize] = {0x08};
    _Pack(back, wide);
    EXPECT_EQ(std::vector<int>(back, back + kBcdPackedSize), std::vector<int>(packed, packed + kBcdPackedSize));
}

TEST(BcdWork, FdnormShiftsLeadingZerosOutAndRefusesToGoBelowTheSmallestExponent) {
    // 0.0042 x 10^5 and 0.42 x 10^3 are both 420: two places out of the front, two off the
    // exponent.
    unsigned char w[2 + 16] = {16, 5, 0, 0, 4, 2};
    EXPECT_EQ(_Fdnorm(w), 0);
    EXPECT_EQ(_Fdgexp(w), 3);
    EXPECT_EQ(Digits(w + 2, 3), (std::vector<int>{4, 2, 0}));

    // Two leading zeros would take -127 to -129, below the signed byte, so the digits and the
    // exponent must both stay.
    unsigned char low[2 + 16] = {16, static_cast<unsigned char>(-127), 0, 0, 9};
    EXPECT_EQ(_Fdnorm(low), 1);
    EXPECT_EQ(_Fdgexp(low), -127);
    EXPECT_EQ(low[4], 9);

    unsigned char zero[2 + 16] = {16, 9};
    EXPECT_EQ(_Fdnorm(zero), 0);
    EXPECT_EQ(_Fdgexp(zero), 0);

    unsigned char negativeZero[2 + 16] = {0x80 | 16, 9};
    EXPECT_EQ(_Fdnorm(negativeZero), 0);
    EXPECT_EQ(negativeZero[0], 16);
    EXPECT_EQ(_Fdgexp(negativeZero), 9);
}

TEST(BcdWork, FdtestReportsTheSignBeforeTheDigits) {
    unsigned char w[2 + 16] = {16};
    EXPECT_EQ(_Fdtest(w), 0);
    // Index 17 is the 16th digit, the last one the scan reaches, so a loop ending early would
    // report 0 here.
    w[17] = 1;
    EXPECT_EQ(_Fdtest(w), 1);
    w[0] = 0x80 | 16;
    EXPECT_EQ(_Fdtest(w), -1);
    w[17] = 0;
    EXPECT_EQ(_Fdtest(w), -1);
}

TEST(BcdWork, AdditionCarriesAndSubtractionBorrowsIntoTheTensComplement) {
    // The carry of 1 stands for the 10^4 that no longer fits the four digits.
    unsigned char a[4] = {9, 9, 9, 9};
    const unsigned char one[4] = {0, 0, 0, 1};
    EXPECT_EQ(_AddDecimal(4, a, one), 1);
    EXPECT_EQ(Digits(a, 4), (std::vector<int>{0, 0, 0, 0}));

    unsigned char three[4] = {0, 0, 0, 3};
    const unsigned char five[4] = {0, 0, 0, 5};
    // 3 - 5 borrows and leaves 10000 - 2 = 9998; the complement then recovers the magnitude 2.
    EXPECT_EQ(_SubDecimal(4, three, five), 1);
    EXPECT_EQ(Digits(three, 4), (std::vector<int>{9, 9, 9, 8}));
    _Deccpl(4, three);
    EXPECT_EQ(Digits(three, 4), (std::vector<int>{0, 0, 0, 2}));

    unsigned char zero[3] = {0, 0, 0};
    _Deccpl(3, zero);
    EXPECT_EQ(Digits(zero, 3), (std::vector<int>{0, 0, 0}));
}

TEST(BcdWork, ShiftsMoveDigitsAndClearWhenShiftedByTheWholeWidth) {
    // One array runs through all the shifts, so each expectation builds on the one before: 1234,
    // 0123, 1230, 3000, 0003, 0000. Digits pushed out do not come back.
    unsigned char a[4] = {1, 2, 3, 4};
    _Decd10(4, a);
    EXPECT_EQ(Digits(a, 4), (std::vector<int>{0, 1, 2, 3}));
    _Decm10(4, a);
    EXPECT_EQ(Digits(a, 4), (std::vector<int>{1, 2, 3, 0}));
    _Decsln(4, a, 2);
    EXPECT_EQ(Digits(a, 4), (std::vector<int>{3, 0, 0, 0}));
    _Decsrn(4, a, 3);
    EXPECT_EQ(Digits(a, 4), (std::vector<int>{0, 0, 0, 3}));
    _Decsrn(4, a, 0);
    _Decsrn(4, a, -2);
    EXPECT_EQ(Digits(a, 4), (std::vector<int>{0, 0, 0, 3}));
    _Decsrn(4, a, 4);
    EXPECT_EQ(Digits(a, 4), (std::vector<int>{0, 0, 0, 0}));
}

TEST(BcdWork, ClearDecimalKeepsOnlyTheDigitCount) {
    // Sign, exponent and leading digits are all set beforehand, so the final _Fdtest of 0 covers
    // both the sign and the 32 digits.
    unsigned char w[2 + 32] = {0x80 | 32, 7, 1, 2, 3};
    _ClearDecimal(w);
    EXPECT_EQ(w[0], 32);
    EXPECT_EQ(w[1], 0);
    EXPECT_EQ(_Fdtest(w), 0);
}

}  // namespace
}  // namespace wq
