// CTarnBCD_EX: the edited text in CP932 bytes: plain digits, digit fitting, commas, signs,
// the yen sign, full-width digits, position in a width, pictures, and the texts that do
// not fit the 63 bytes of the result.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "decimal/CTarnBCD_EX.h"
#include "decimal/testing/BcdTestSupport.h"

namespace wq {
namespace {

using testing::FromHex;
using testing::Plain;

// The members follow the order of GetString's arguments. A -1 in width, intDigits or decDigits
// asks for the number's own stored setting, and the numbers here are freshly made, so no limit
// applies.
struct EditCase {
    const char* value;
    short flags;
    short width;
    short intDigits;
    short decDigits;
    const char* text;
};

// Builds a new number for every row, so nothing carries over from one case to the next. The row's
// text must not be null, because it is compared with a std::string; a table that uses null as a
// marker needs its own loop.
void ExpectEdits(const EditCase* begin, const EditCase* end) {
    for (const EditCase* c = begin; c != end; ++c) {
        CTarnBCD_EX x(c->value);
        EXPECT_EQ(std::string(x.GetString(c->flags, c->width, c->intDigits, c->decDigits, 0)), c->text)
            << c->value << " flags 0x" << std::hex << c->flags << std::dec << " width " << c->width << " digits "
            << c->intDigits << "." << c->decDigits;
    }
}

// Decodes the bytes with iconv so that a test can compare readable characters. Input that cannot
// be converted, or does not fit the buffer, yields the marker text, which matches no expected
// value.
std::string Utf8FromCp932(const std::string& cp932) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    // iconv takes a pointer to non-const input and moves it forward, so it works on a copy.
    std::string in = cp932;
    char out[256] = {};
    char* inPtr = in.data();
    char* outPtr = out;
    size_t inLeft = in.size();
    // One byte is held back so that the zeroed buffer still ends in a NUL when the output fills
    // it.
    size_t outLeft = sizeof out - 1;
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    return done == static_cast<size_t>(-1) ? "<not CP932>" : std::string(out);
}

TEST(CTarnBCD_EXText, PlainDigits) {
    struct Case {
        CTarnBCD_EX number;
        std::string text;
    };
    // In the raw rows the second byte is a signed exponent for a value read as 0.digits: 3F is 63,
    // so the digit 1 is followed by 62 zeros, while 40 needs one character more than the result
    // holds.
    const Case cases[] = {
        {CTarnBCD_EX("123.45"), "123.45"},
        {CTarnBCD_EX("0.05"), "0.05"},
        {CTarnBCD_EX("1200"), "1200"},
        {CTarnBCD_EX("-0.000123"), "-0.000123"},
        {CTarnBCD_EX(), "0"},
        {CTarnBCD_EX(0), "0"},
        {-CTarnBCD_EX(0), "-0"},
        {CTarnBCD_EX("1e20"), "100000000000000000000"},
        {CTarnBCD_EX("1e-10"), "0.0000000001"},
        {FromHex("08 C1 12 00 00 00 00 00 00 00"), ""},  // exponent -63: 0. and 63 zeros and 12
        {FromHex("08 C0 12 00 00 00 00 00 00 00"), ""},  // exponent -64
        {FromHex("08 3F 10 00 00 00 00 00 00 00"), "1" + std::string(62, '0')},  // 63 characters
        {FromHex("08 40 10 00 00 00 00 00 00 00"), ""},                        // 64 characters
        {FromHex("08 7F 10 00 00 00 00 00 00 00"), ""},
        {FromHex("88 14 00 00 00 00 00 00 00 00"), "-0"},  // a zero with exponent 20
    };
    for (const Case& c : cases) EXPECT_EQ(Plain(c.number), c.text);
}

// Integer digits are cut from the left (123456 to four digits is 3456) and decimals from the right
// without rounding. Zeros are added only when the matching flag asks for them, and the sign is not
// counted as a digit.
TEST(CTarnBCD_EXText, DigitFittingCutsAndFills) {
    const EditCase cases[] = {
        {"12", BCDMODE_ZEROINT | BCDMODE_ZERODEC, -1, 5, 2, "00012.00"},
        {"123456", 0, -1, 4, -1, "3456"},
        {"0.5", 0, -1, 0, -1, ".5"},
        {"12.345", 0, -1, -1, 2, "12.34"},
        {"12", 0, -1, -1, 2, "12"},
        {"12.3", BCDMODE_ZERODEC, -1, -1, 3, "12.300"},
        {"-12.5", BCDMODE_ZEROINT, -1, 4, -1, "-0012.5"},
        {"12.5", 0, -1, -1, 0, "12"},
    };
    ExpectEdits(std::begin(cases), std::end(cases));
}

TEST(CTarnBCD_EXText, CommasSignsAndYen) {
    // The triangle literals are split in two because a hex escape takes in every hex digit after
    // it: a directly following 1 would become part of \xA2. The yen sign stands between the sign
    // and the digits, and a negative number cut to zero keeps its sign.
    const EditCase cases[] = {
        {"1234567.5", BCDMODE_COMMA, -1, -1, -1, "1,234,567.5"},
        {"123", BCDMODE_COMMA, -1, -1, -1, "123"},
        {"123456", BCDMODE_COMMA, -1, -1, -1, "123,456"},
        {"-1234", BCDMODE_COMMA, -1, -1, -1, "-1,234"},
        {"-1234.5", BCDMODE_COMMA | BCDMODE_TRIANGLE, -1, -1, -1, "\x81\xA2" "1,234.5"},
        {"-1234.5", BCDMODE_COMMA | BCDMODE_NOSIGN, -1, -1, -1, "1,234.5"},
        {"5", BCDMODE_POSSIGN, -1, -1, -1, "+5"},
        {"10", BCDMODE_POSSIGN, -1, -1, -1, "+10"},
        {"0", BCDMODE_POSSIGN, -1, -1, -1, "0"},
        {"1000", BCDMODE_YEN | BCDMODE_COMMA, -1, -1, -1, "\\1,000"},
        {"-5", BCDMODE_YEN, -1, -1, -1, "-\\5"},
        {"-5", BCDMODE_YEN | BCDMODE_NOSIGN, -1, -1, -1, "\\5"},
        {"-0.4", BCDMODE_FLOOR, -1, -1, 0, "-0"},
        {"-0.4", BCDMODE_FLOOR | BCDMODE_TRIANGLE, -1, -1, 0, "\x81\xA2" "0"},
    };
    ExpectEdits(std::begin(cases), std::end(cases));
}

// Left wins over right and right over centre. An odd blank goes to the right when centring: 123 in
// 6 has one before and two after. A text longer than the width is not cut, and a width above 63 or
// below zero adds no blanks.
TEST(CTarnBCD_EXText, PositionInTheWidth) {
    const EditCase cases[] = {
        {"12", BCDMODE_CENTER, 6, -1, -1, "  12  "},
        {"123", BCDMODE_CENTER, 6, -1, -1, " 123  "},
        {"12", BCDMODE_RIGHT, 6, -1, -1, "    12"},
        {"12", BCDMODE_LEFT | BCDMODE_RIGHT, 6, -1, -1, "12    "},
        {"12", BCDMODE_RIGHT | BCDMODE_CENTER, 6, -1, -1, "    12"},
        {"1234567", BCDMODE_RIGHT, 6, -1, -1, "1234567"},
        {"12", 0, 6, -1, -1, "12"},
        {"12", BCDMODE_RIGHT, 63, -1, -1, nullptr},  // 61 blanks and 12
        {"12", BCDMODE_RIGHT, 64, -1, -1, "12"},
        {"12", BCDMODE_RIGHT, -5, -1, -1, "12"},
    };
    for (const EditCase& c : cases) {
        CTarnBCD_EX x(c.value);
        const std::string expected = c.text != nullptr ? c.text : std::string(61, ' ') + "12";
        EXPECT_EQ(std::string(x.GetString(c.flags, c.width, c.intDigits, c.decDigits, 0)), expected)
            << c.value << " width " << c.width;
    }
}

// The blanks stay single bytes while the width is doubled: 12 in a width of 4 fills 8 bytes, four
// of them blanks and four for the two digits.
TEST(CTarnBCD_EXText, FullWidthIsDoubleByteCp932AndTheWidthCountsDouble) {
    struct Case {
        const char* value;
        short flags;
        short width;
        const char* bytes;
        const char* utf8;
    };
    const Case cases[] = {
        {"12", BCDMODE_HANTOZEN | BCDMODE_RIGHT, 4, "    \x82\x50\x82\x51", "    １２"},
        {"-1234.5", BCDMODE_HANTOZEN | BCDMODE_COMMA, -1, "\x81\x7C\x82\x50\x81\x43\x82\x51\x82\x52\x82\x53\x81\x44\x82\x54",
         "－１，２３４．５"},
        {"-7", BCDMODE_HANTOZEN | BCDMODE_TRIANGLE | BCDMODE_YEN, -1, "\x81\xA2\x81\x8F\x82\x56", "△￥７"},
        {"+3", BCDMODE_HANTOZEN | BCDMODE_POSSIGN | BCDMODE_LEFT, 3, "\x81\x7B\x82\x52  ", "＋３  "},
    };
    for (const Case& c : cases) {
        CTarnBCD_EX x(c.value);
        const std::string text = x.GetString(c.flags, c.width, -1, -1, 0);
        EXPECT_EQ(text, c.bytes) << c.value;
        EXPECT_EQ(Utf8FromCp932(text), c.utf8) << c.value;
    }
}

// The full-width text doubles every byte: 31 characters fit the 63 bytes, 32 do not.
TEST(CTarnBCD_EXText, AFullWidthTextBeyondSixtyThreeBytesIsEmpty) {
    CTarnBCD_EX fits("1e30");  // 31 digits
    EXPECT_EQ(std::string(fits.GetString(BCDMODE_HANTOZEN, -1, -1, -1, 0)).size(), 62u);
    CTarnBCD_EX tooLong("1e31");
    EXPECT_STREQ(tooLong.GetString(BCDMODE_HANTOZEN, -1, -1, -1, 0), "");
    // A field narrower than the text does not shorten it to something that fits; the result stays
    // empty.
    EXPECT_STREQ(tooLong.GetString(BCDMODE_HANTOZEN | BCDMODE_RIGHT, 20, -1, -1, 0), "");
}

// The limit applies to the finished text: 62 integer digits plus the minus, the point and the 5
// make 65 characters, whereas 60 make exactly 63. The huge counts, up to the largest short, must
// give the same empty result.
TEST(CTarnBCD_EXText, FillingBeyondTheTextIsEmptyNotAnOverflow) {
    CTarnBCD_EX x("-12.5");
    EXPECT_STREQ(x.GetString(BCDMODE_ZEROINT, -1, 62, -1, 0), "");  // 65 characters
    EXPECT_STREQ(x.GetString(BCDMODE_ZEROINT, -1, 30000, -1, 0), "");
    EXPECT_STREQ(x.GetString(BCDMODE_ZERODEC, -1, -1, 32767, 0), "");
    EXPECT_EQ(std::string(x.GetString(BCDMODE_ZEROINT, -1, 60, -1, 0)).size(), 63u);
    EXPECT_STREQ(x.GetString(BCDMODE_COMMA, 70, 200, -1, 0), "-12.5");  // no zero fill asked
}

// A 9 brings zero fill and a Z does not. The yen sign and the point add nothing to the field: both
// \ZZZZ and ZZ.ZZ give four characters here.
TEST(CTarnBCD_EXText, PicturesSetFlagsDigitsAndWidth) {
    struct Case {
        const char* value;
        const char* picture;
        const char* text;
    };
    const Case cases[] = {
        {"12.345", "ZZZ9.99", "0012.34"},  // one 9 zero-fills the integer part; 7 characters, unpadded
        {"5", "ZZZZ", "   5"},
        {"5", "ZZZ9", "0005"},
        {"1234", "Z,ZZZ", "1,234"},
        {"12", "\\ZZZZ", " \\12"},
        {"5", "+ZZ9", "+005"},
        {"-5", "-ZZ9", "-005"},
        {"1.5", "ZZ.99", "1.50"},
        {"0.5", "ZZ.ZZ", " 0.5"},
        {"1234.5", "", ""},
    };
    for (const Case& c : cases) {
        CTarnBCD_EX x(c.value);
        EXPECT_STREQ(x.GetString(c.picture), c.text) << c.value << " " << c.picture;
    }
    CTarnBCD_EX x("1");
    EXPECT_STREQ(x.GetString(static_cast<const char*>(nullptr)), "");
    // 40000 is more than a short can hold, so this also checks that a very long picture does not
    // wrap round to a small width.
    EXPECT_STREQ(x.GetString(std::string(40000, 'Z').c_str()), "1");  // field beyond 63: unpadded
}

// The stored 3 and 2 digits turn 7.25 into 007.25, which fills the stored width of 6 exactly. In
// the second call the given 8 and 1 replace the stored width and decimals for that call: 7.2 after
// five blanks.
TEST(CTarnBCD_EXText, GetStringTakesTheStoredDefaultsForMinusOne) {
    CTarnBCD_EX x("7.25");
    x.Init(BCDMODE_FLOOR, 6, 3, 2);
    EXPECT_STREQ(x.GetString(BCDMODE_ZEROINT | BCDMODE_RIGHT, -1, -1, -1, 0), "007.25");
    EXPECT_STREQ(x.GetString(BCDMODE_RIGHT, 8, -1, 1, 0), "     7.2");
}

}  // namespace
}  // namespace wq
