/*
 * Checks the lookups between era numbers and their texts in both directions, and the order of the
 * era list. The expected values rest on an era table that ends with 令和 as number 5.
 */
#include "core/CommonEra.h"

#include <gtest/gtest.h>

#include <vector>

namespace wq {
namespace {

TEST(CommonEra, EraStringByKind) {
    struct Case { int32_t era, kind; const char* text; } cases[] = {
        {1, 4, "明治"}, {3, 2, "昭"}, {4, 1, "H"}, {5, 4, "令和"}, {5, 2, "令"}, {5, 1, "R"},
        {5, 3, ""},     {0, 4, ""},   {6, 4, ""},  {-1, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.era << "/" << c.kind);
        EXPECT_EQ(GetEraString(c.era, c.kind), c.text);
        // The filler shows that the overload overwrites its output with "" for an unknown era or
        // kind.
        std::string out = "x";
        GetEraString(out, c.era, c.kind);
        EXPECT_EQ(out, c.text);
    }
}

TEST(CommonEra, EraNumberFromAnyOfItsTexts) {
    // The second row holds near misses: a lowercase letter, names of five or six bytes, and "ｱ", a
    // single byte in CP932 that is compared with the era letters.
    struct Case { const char* text; int32_t era; } cases[] = {
        {"", 0},     {"最新", 5}, {"明治", 1}, {"令和", 5}, {"平", 4}, {"S", 3}, {"T", 2},
        {"h", 0},    {"平成元", 0}, {"西暦", 0}, {"ｱ", 0},   {"X", 0},  {"昭和 ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GetEraNo(c.text), c.era);
    }
}

TEST(CommonEra, ComboGetsTheErasNewestFirstDownToTheNamedOne) {
    std::vector<std::string> items;
    auto add = [&](const std::string& s) { items.push_back(s); };
    AddEraComboString(add, "昭和");
    EXPECT_EQ(items, (std::vector<std::string>{"令和", "平成", "昭和"}));
    items.clear();
    // No era matches, so the loop runs down to 明治.
    AddEraComboString(add, "未知");
    EXPECT_EQ(items, (std::vector<std::string>{"令和", "平成", "昭和", "大正", "明治"}));
}

}  // namespace
}  // namespace wq
