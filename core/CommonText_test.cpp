/*
 * Checks that the text helpers work on whole characters, whatever their byte length, and that the
 * row search keeps to its half-open range.
 */
#include "core/CommonText.h"

#include <gtest/gtest.h>

#include "platform/TarnBase/TarnBpLCMapString.h"

namespace wq {
namespace {

TEST(CommonText, LeftMbcsCountsCharacters) {
    EXPECT_EQ(LeftMbcs("平成31年", 3), "平成3");
    EXPECT_EQ(LeftMbcs("ｱｲｳ", 2), "ｱｲ");
    EXPECT_EQ(LeftMbcs("ab", 5), "ab");
    EXPECT_EQ(LeftMbcs("ab", 0), "");
    EXPECT_EQ(LeftMbcs("ab", -1), "");
}

TEST(CommonText, DeleteMbcsCharRemovesWholeCharactersOnly) {
    EXPECT_EQ(DeleteMbcsChar("1,234,567", ","), "1234567");
    EXPECT_EQ(DeleteMbcsChar("東京都　千代田区　", "　"), "東京都千代田区");
    // In CP932 ー is 81 5B and [ is 5B: a trail byte never matches a single-byte character.
    EXPECT_EQ(DeleteMbcsChar("ー[ー", "["), "ーー");
    EXPECT_EQ(DeleteMbcsChar("abc", ""), "abc");
}

TEST(CommonText, ConvertCharTypeMapsWidthAndKana) {
    EXPECT_EQ(ConvertCharType(LCMAP_KATAKANA, "やまだ"), "ヤマダ");
    // The half-width ﾀ and its separate mark ﾞ join into the one character ダ, and the blank and
    // the digit widen too.
    EXPECT_EQ(ConvertCharType(LCMAP_FULLWIDTH, "ﾔﾏﾀﾞ 1"), "ヤマダ　１");
}

TEST(CommonText, FindListRowSearchesTheRange) {
    std::vector<std::vector<std::string>> rows = {{"001", "山田商店"}, {"002", "田中工業"}, {"003", "山本"}};
    EXPECT_EQ(FindListRow(rows, "山", 0, 3), 0);
    EXPECT_EQ(FindListRow(rows, "山", 1, 3), 2);
    // Row 2 would match, but end is exclusive.
    EXPECT_EQ(FindListRow(rows, "山", 1, 2), -1);
    // Both bounds lie outside the list and are clamped to 0 and 3, so row 1 is still found.
    EXPECT_EQ(FindListRow(rows, "002", -5, 99), 1);
    EXPECT_EQ(FindListRow(rows, "X", 0, 3), -1);
}

}  // namespace
}  // namespace wq
