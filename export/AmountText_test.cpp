// The export file's amount text: whole yen, and nothing for an amount that is not finite.
#include "export/AmountText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "core/CWQException.h"
#include "text/WqFormat.h"

namespace wq {
namespace {

// Covers both paths and the refusal: the first two amounts lie below 1e15 and are written
// straight. The third exceeds that limit and goes through the formatter; being even, it is still
// an exact double above 2^53.
TEST(AmountText, WholeYenOrARefusal) {
    EXPECT_EQ(AmountText(7722000), "7722000");
    EXPECT_EQ(AmountText(-441600), "-441600");
    EXPECT_EQ(AmountText(9999999999999998.0), "9999999999999998");
    for (double bad : {HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        try {
            AmountText(bad);
            // ADD_FAILURE records the failure without leaving the loop, so the remaining values
            // are still tried.
            ADD_FAILURE() << "no refusal";
        } catch (CWQException& e) {
            EXPECT_EQ(e.GetMessage(), "出力する金額が有限の数値ではないため、ファイルを作成できませんでした。");
        }
    }
}

TEST(AmountText, TableOfCases) {
    // -0.0 equals its integer 0 and takes the straight path, which adds the sign itself; -0.4 does
    // not equal 0 and gets its "-0" from the formatter. The ties show rounding to even: 1.5 and
    // 2.5 both give "2".
    const struct {
        double yen;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1, "1"},
        {-1, "-1"},
        {999999999999999.0, "999999999999999"},
        {-999999999999999.0, "-999999999999999"},
        {1e15, "1000000000000000"},
        {0.5, "0"},
        {1.5, "2"},
        {2.5, "2"},
        {-0.4, "-0"},
        {-2.5, "-2"},
        {123456.75, "123457"},
        {1e20, "100000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yen);
        EXPECT_EQ(AmountText(c.yen), c.text);
        AmountTextBuffer buffer;
        EXPECT_EQ(AmountText(c.yen, buffer), c.text);
    }
}

// The straight path must give the formatter's very bytes for every amount it takes.
TEST(AmountText, SameBytesAsTheFormatter) {
    std::mt19937_64 random(20261217);
    // The bounds stay one yen inside the 1e15 limit, so each whole amount drawn takes the straight
    // path.
    std::uniform_int_distribution<int64_t> yen(-999999999999999, 999999999999999);
    std::uniform_int_distribution<int> digits(0, 15);
    auto check = [](double v) {
        AmountTextBuffer buffer;
        // A failed ASSERT_EQ returns from this lambda only; the loops below go on with the next
        // value.
        ASSERT_EQ(AmountText(v, buffer), Format("%.0f", v)) << v;
    };
    for (int i = 0; i < 100000; ++i) {
        const int64_t whole = yen(random);
        // Dividing by a power of ten spreads the digit counts: 123456789012345 with a scale of
        // 10^6 becomes 123456789.
        const auto scale = static_cast<int64_t>(std::pow(10.0, digits(random)));
        check(static_cast<double>(whole));
        check(static_cast<double>(whole / scale));
        check(static_cast<double>(whole) / 100.0);
    }
    // The edges run from 1 to 1e15. At the last one, edge - 1 is written straight while edge
    // itself goes to the formatter, so both sides of the switch are compared.
    for (double edge = 1; edge < 2e15; edge *= 10) {
        for (double v : {edge - 1, edge, edge + 1, std::nextafter(edge, 0.0), std::nextafter(edge, 1e300)}) {
            check(v);
            check(-v);
        }
    }
    // The largest double has 309 digits, 310 characters with the sign, which still fits the 320 of
    // the buffer.
    check(std::numeric_limits<double>::max());
    check(-std::numeric_limits<double>::max());
    check(std::numeric_limits<double>::denorm_min());
}

}  // namespace
}  // namespace wq
