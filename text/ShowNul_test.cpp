/*
 * Checks NUL replacement on a text of 27 bytes, whose explicit length keeps both NULs.
 */
#include "text/ShowNul.h"

#include <gtest/gtest.h>

#include <string>

namespace wq {
namespace {

TEST(ShowNul, ShowsEveryNulAndKeepsTheRest) {
    EXPECT_EQ(ShowNul(std::string("資産コード C\0D-01 の\0", 27)), "資産コード C\\0D-01 の\\0");
    EXPECT_EQ(ShowNul("机 \x01"), "机 \x01");
}

}  // namespace
}  // namespace wq
