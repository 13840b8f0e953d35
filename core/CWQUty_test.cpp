/*
 * Exercises the helper through its public calls, using a fresh instance in each test and no state
 * shared between them. Most tests walk a table of inputs and expected results, with SCOPED_TRACE
 * naming the failing row. Rejected arguments go through a small catcher that hands back the
 * exception, so its message and trace can be compared. Expected widths and positions count CP932
 * bytes although the literals are UTF-8: ア counts as two and ｱ as one.
 */
#include "core/CWQUty.h"

#include <gtest/gtest.h>

#include <chrono>

namespace wq {
namespace {

// Returns the caught exception by value so that it outlives the handler. An exception of another
// type is not caught here and fails the test through the framework.
template <class F>
CWQException Raised(F f) {
    try {
        f();
    } catch (const CWQException& e) {
        return e;
    }
    // ADD_FAILURE records the failure without returning; the fatal macros need a void function.
    // The caller then goes on with a default exception.
    ADD_FAILURE() << "no CWQException";
    return CWQException();
}

TEST(CWQUty, RoundingKindToDecimalFlag) {
    CWQUty u;
    EXPECT_EQ(u.ChangeBcdMode(1), 0x100);
    EXPECT_EQ(u.ChangeBcdMode(2), 0x200);
    EXPECT_EQ(u.ChangeBcdMode(3), 0x400);
    // 0 and 4 lie just outside the accepted range 1 to 3.
    for (int32_t kind : {0, 4, -1}) {
        SCOPED_TRACE(kind);
        CWQException e = Raised([&] { u.ChangeBcdMode(kind); });
        EXPECT_EQ(e.GetMessage(), "[ENZAN_HASUU_KUBUN]の値が不正です。");
        // Fatal on purpose: GetTrace(0) below needs an entry to read.
        ASSERT_EQ(e.GetTraceCount(), 1);
        EXPECT_EQ(e.GetTrace(0).className, "CWQUty");
        EXPECT_EQ(e.GetTrace(0).function, "ChangeBcdMode()");
    }
}

TEST(CWQUty, CutStringNeverSplitsADoubleByteCharacter) {
    CWQUty u;
    // アイウ is six bytes, with イ in bytes 2 and 3. Position 3 falls inside イ, so the cut moves back
    // to 2 and gives ア and イウ. In each row left and right together restore the text.
    struct Case { const char* text; int32_t pos; const char* left; const char* right; } cases[] = {
        {"アイウ", 3, "ア", "イウ"},
        {"アイウ", 4, "アイ", "ウ"},
        {"アイウ", 6, "アイウ", ""},      // at the length
        {"アイウ", 9, "アイウ", ""},
        {"アイウ", 0, "", "アイウ"},
        {"アイウ", 1, "", "アイウ"},
        {"ｱｲｳ", 2, "ｱｲ", "ｳ"},
        {"Aア", 2, "A", "ア"},
        {"", 0, "", ""},
        {"ab", -1, "", "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.pos);
        EXPECT_EQ(u.CutString(c.text, c.pos, 1), c.left);
        EXPECT_EQ(u.CutString(c.text, c.pos, 0), c.right);
    }
}

TEST(CWQUty, MakeZeroCodeAndMidEX) {
    CWQUty u;
    EXPECT_EQ(u.MakeZeroCode("", 3), "000");
    EXPECT_EQ(u.MakeZeroCode("", 6), "0000");
    EXPECT_EQ(u.MakeZeroCode("", 0), "");
    EXPECT_EQ(u.MakeZeroCode("12", 3), "12");

    // The count runs from the adjusted start: start 1 moves to 2, and two bytes from there hold イ.
    // Measured from 1, the end would fall inside イ. A count of 3 from 0 likewise keeps just ア, as
    // イ would be split.
    struct Case { const char* text; int32_t start, count; const char* mid; } cases[] = {
        {"アイウ", 0, 3, "ア"},
        {"アイウ", 0, 4, "アイ"},
        {"アイウ", 1, 2, "イ"},      // a start inside ア moves on to イ
        {"アイウ", 2, 2, "イ"},
        {"アイウ", 6, 2, ""},
        {"ABCDE", 1, 3, "BCD"},
        {"ABCDE", 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.start << " " << c.count);
        EXPECT_EQ(u.MidEX(c.text, c.start, c.count), c.mid);
    }
}

TEST(CWQUty, AddSpacePadsToByteWidth) {
    CWQUty u;
    EXPECT_EQ(u.AddSpace("ア", 6, 0), "ア    ");
    EXPECT_EQ(u.AddSpace("ア", 6, 1), "    ア");
    EXPECT_EQ(u.AddSpace("ア", 6, 2), "  ア  ");
    // Three blanks are needed for width 5: one goes left and two go right.
    EXPECT_EQ(u.AddSpace("ab", 5, 2), " ab  ");
    EXPECT_EQ(u.AddSpace("abc", 3, 1), "abc");

    CWQException wide = Raised([&] { u.AddSpace("アイ", 3, 0); });
    EXPECT_EQ(wide.GetMessage(), "データの指定が不正です。");
    EXPECT_EQ(wide.GetTrace(0).function, "AddSpace()");
    // The text fits the width here, so only the unknown adjust value can raise the error.
    EXPECT_EQ(Raised([&] { u.AddSpace("a", 3, 3); }).GetMessage(), "[AJUST_TYPE] の指定が不正です。");
}

TEST(CWQUty, NextAndPreviousCodes) {
    CWQUty u;
    // The trailing digits keep their width and any prefix is untouched: B100 steps down to B099,
    // not B99. 999 has no successor because 1000 needs a fourth digit, and A0 has no predecessor.
    struct Case { const char* code; const char* next; const char* previous; } cases[] = {
        {"A09", "A10", "A08"},
        {"0099", "0100", "0098"},
        {"A01", "A02", "A00"},
        {"7", "8", "6"},
        {"999", "", "998"},
        {"ABC", "", ""},
        {"", "", ""},
        {"A0", "A1", ""},
        {"10", "11", "09"},
        {"00", "01", ""},
        {"B100", "B101", "B099"},
        // Longer than a 64-bit integer holds: still stepped exactly.
        {"X12345678901234567890123", "X12345678901234567890124", "X12345678901234567890122"},
        {"99999999999999999999", "", "99999999999999999998"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(u.AddNumber(c.code), c.next);
        EXPECT_EQ(u.SubNumber(c.code), c.previous);
    }
}

TEST(CWQUty, FixedWidthFields) {
    CWQUty u;
    EXPECT_EQ(u.CharToCString("AB  ", 3), "AB");
    EXPECT_EQ(u.CharToCString("ABCDEF", 3), "ABC");
    // The third byte would be the first half of イ, so the field ends after ア.
    EXPECT_EQ(u.CharToCString("アイウ", 3), "ア");
    // The explicit size 5 keeps the NUL and the CD behind it in the string; built from the bare
    // literal, it would already end at AB.
    EXPECT_EQ(u.CharToCString(std::string("AB\0CD", 5), 5), "AB");
    EXPECT_EQ(u.CharToCString("   ", 3), "");
    for (int32_t length : {0, 257, -1}) {
        SCOPED_TRACE(length);
        CWQException e = Raised([&] { u.CharToCString("AB", length); });
        EXPECT_EQ(e.GetMessage(), "LENGTH ERROR [" + std::to_string(length) + "]");
        EXPECT_EQ(e.GetTrace(0).function, "CharToCString()");
    }
}

TEST(CWQUty, NumbersAsText) {
    CWQUty u;
    EXPECT_EQ(u.IntToCString(5, 3, 1, 0), "005");
    // With showZero 0 a zero becomes empty text, even when zero filling is requested.
    EXPECT_EQ(u.IntToCString(0, 3, 1, 0), "");
    EXPECT_EQ(u.IntToCString(0, 3, 1, 1), "000");
    EXPECT_EQ(u.IntToCString(5, 3, 0, 0), "  5");
    EXPECT_EQ(u.IntToCString(-5, 0, 0, 0), "-5");
    EXPECT_EQ(u.DoubleToCString(1234.4, 0), "1234");
    EXPECT_EQ(u.DoubleToCString(0, 0), "");
    EXPECT_EQ(u.DoubleToCString(0, 1), "0");
    // The amount is zero-filled to thirteen digits, yet a zero amount is still empty when showZero
    // is 0.
    EXPECT_EQ(u.KingakuToCString(1234, 0), "0000000001234");
    EXPECT_EQ(u.KingakuToCString(0, 0), "");
    EXPECT_EQ(u.GetFlagString(1), "1");
    // A non-zero flag is not enough for "1": 2 gives "0".
    EXPECT_EQ(u.GetFlagString(2), "0");
}

TEST(CWQUty, GreatestCommonDivisorAndLeastCommonMultiple) {
    CWQUty u;
    // For 12 and 18 the multiple is 12 × 18 / 6 = 36. The divisor stays positive for -12 while the
    // multiple takes the product's sign, and decimals work alike: 1.5 × 0.5 / 0.5 = 1.5.
    struct Case { const char *a, *b, *gcd, *lcm; } cases[] = {
        {"12", "18", "6", "36"},
        {"18", "12", "6", "36"},
        {"7", "7", "7", "7"},
        {"0", "5", "0", "0"},
        {"5", "0", "0", "0"},
        {"1.5", "0.5", "0.5", "1.5"},
        {"-12", "18", "6", "-36"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        EXPECT_EQ(u.CalcGcd(c.a, c.b), c.gcd);
        EXPECT_EQ(u.CalcLcm(c.a, c.b), c.lcm);
    }
    // A ratio of 10^15 would take 10^15 subtractions; the remainder form takes one step.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(u.CalcGcd("1000000000000000", "1"), "1");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    EXPECT_EQ(u.CalcGcdInt(12, 18), 6u);
    EXPECT_EQ(u.CalcGcdInt(0, 18), 0u);
    // The largest 32-bit unsigned value would turn into -1 if it passed through a signed integer.
    EXPECT_EQ(u.CalcGcdInt(4294967295u, 1), 1u);
}

TEST(CWQUty, CharacterClassChecks) {
    CWQUty u;
    // Empty text passes all four checks, so a caller that requires input must test for emptiness
    // itself. The kana check accepts half-width kana besides letters and digits; full-width ア and
    // １ fail everywhere.
    struct Case { const char* text; int alnum, upper, kana, numeric; } cases[] = {
        {"", 1, 1, 1, 1},
        {"0123", 1, 1, 1, 1},
        {"AB12", 1, 1, 1, 0},
        {"ab12", 1, 0, 1, 0},
        {"ｱｲ12", 0, 0, 1, 0},
        {"ア12", 0, 0, 0, 0},
        {"A-1", 0, 0, 0, 0},
        {"１", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(u.IsAlnumString(c.text), c.alnum);
        EXPECT_EQ(u.IsUpperAlnumString(c.text), c.upper);
        EXPECT_EQ(u.IsKanaAlnumString(c.text), c.kana);
        EXPECT_EQ(u.IsNumericString(c.text), c.numeric);
    }
}

TEST(CWQUty, CsvItems) {
    CWQUty u;
    EXPECT_EQ(u.GetCsvItem("a,b,c", 1), "a");
    EXPECT_EQ(u.GetCsvItem("a,b,c", 2), "b");
    EXPECT_EQ(u.GetCsvItem("a,b,c", 3), "c");
    EXPECT_EQ(u.GetCsvItem("a,b,c", 4), "a,b,c");
    EXPECT_EQ(u.GetCsvItem("a,b,c", 0), "a,b,c");
    EXPECT_EQ(u.GetCsvItem("abc", 1), "abc");
    // An empty item inside the range gives "", unlike an index outside it, which gives the line.
    EXPECT_EQ(u.GetCsvItem("a,,c\nx,y", 2), "");
    // Reading stops at the line break: x,y adds no items, and the fallback returns only the first
    // line.
    EXPECT_EQ(u.GetCsvItem("a,b\nx,y", 3), "a,b");

    EXPECT_EQ(u.GetKanmaCount("a,b,,c"), 3);
    EXPECT_EQ(u.GetQuoteCount("\"a\"\""), 3);
    EXPECT_EQ(u.ChangeKanma("1,000"), "1､000");
    EXPECT_EQ(u.ChangeQuote("5\""), "5ﾞ");

    // Outer quotes go and each doubled quote inside becomes one. An opening quote that is never
    // closed yields empty text, while a quote inside an unquoted item becomes ﾞ.
    struct Case { const char* item; const char* text; } quotes[] = {
        {"\"abc\"", "abc"},
        {"\"say \"\"hi\"\"\"", "say \"hi\""},
        {"\"open", ""},
        {"a\"b", "aﾞb"},
        {"\"", ""},
        {"", ""},
    };
    for (const auto& c : quotes) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(u.DeleteQuote(c.item), c.text);
    }
}

TEST(CWQUty, CsvLines) {
    CWQUty u;
    EXPECT_EQ(u.ChangeCsvLine("a,\"b,c\",d"), "a,b､c,d,");
    // The commas inside x,y,z become ､, so the remaining commas separate items only. The doubled
    // quote in the third item survives as one, and the text after the line break is dropped.
    EXPECT_EQ(u.ChangeCsvLine("a,\"x,y,z\",\"q\"\"\",5\"\n9,9"), "a,x､y､z,q\",5ﾞ,");
    EXPECT_EQ(u.ChangeCsvLine("it's,ok"), "it`s,ok,");
    // A single quoted item with no comma in the line comes back without the closing comma.
    EXPECT_EQ(u.ChangeCsvLine("\"only\""), "only");
    // The trailing comma opens a second, empty item, which gets its own comma too.
    EXPECT_EQ(u.ChangeCsvLine("a,"), "a,,");
}

}  // namespace
}  // namespace wq
