/*
 * Runs Format on whole formats and compares the finished text, then checks that formats and
 * arguments which do not fit each other throw std::logic_error.
 */
#include "text/WqFormat.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace wq {
namespace {

TEST(WqFormat, WidensArgumentsToTheirConversion) {
    int32_t key = 42;
    int64_t big = 5000000000LL;
    uint32_t all = 0xFFFFFFFFu;
    std::string table = "WqBumon";
    EXPECT_EQ(Format("SELECT * FROM %s WHERE VqDataKey=%ld", table, key), "SELECT * FROM WqBumon WHERE VqDataKey=42");
    EXPECT_EQ(Format("%ld|%d|%lu", big, short(-3), all), "5000000000|-3|4294967295");
    EXPECT_EQ(Format("%x|%X|%llx", -1, 255u, -1LL), "ffffffff|FF|ffffffffffffffff");
    // 1.005 has no exact binary form and is stored slightly below, hence 1.00 and not 1.01.
    EXPECT_EQ(Format("%.2f|%f|%g", 1.005, 2, 0.5), "1.00|2.000000|0.5");
    EXPECT_EQ(Format("CODE LENGTH ERROR([%d])<<HIGH[%d] LOW[%d]>>", 9, 8, 1), "CODE LENGTH ERROR([9])<<HIGH[8] LOW[1]>>");
    // %5.1s first cuts xyz to one character and then pads it to five.
    EXPECT_EQ(Format("%04d%02d%02d|%-4s|%5.1s|%%", 2019, 4, 1, "ab", std::string_view("xyz")), "20190401|ab  |    x|%");
    EXPECT_EQ(Format("%*d|%c", 4, 7, 'Q'), "   7|Q");
    const char* none = nullptr;
    EXPECT_EQ(Format("%s", none), "(null)");
}

TEST(WqFormat, MismatchesAreRefused) {
    EXPECT_THROW(Format("%d", "text"), std::logic_error);
    EXPECT_THROW(Format("%s", 3), std::logic_error);
    EXPECT_THROW(Format("%d %d", 1), std::logic_error);
    EXPECT_THROW(Format("%d", 1, 2), std::logic_error);
    // Refused for the letter, even though an argument is there.
    EXPECT_THROW(Format("%n", 1), std::logic_error);
    EXPECT_THROW(Format("abc%"), std::logic_error);
}

}  // namespace
}  // namespace wq
