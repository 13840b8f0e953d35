/*
 * Runs the LIKE escaping over a table of texts and compares both results, the escaped text and the
 * flag for the ESCAPE clause. Doubled quotes alone must leave the flag false.
 */
#include "platform/TarnBase/TarnBpSQLLikeLiteralEscape.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(TarnBpSQLLikeLiteralEscape, DoublesQuotesAndMarksPatternCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
        bool needsEscape;
    } cases[] = {
        {"", "", false},
        {"A-01", "A-01", false},
        {"山田商店", "山田商店", false},
        {"O'Neil", "O''Neil", false},
        {"''", "''''", false},
        {"50%", "50\\%", true},
        {"A_1", "A\\_1", true},
        {"C:\\x", "C:\\\\x", true},
        {"x' OR 1=1 --", "x'' OR 1=1 --", false},
        {"%_'\\", "\\%\\_''\\\\", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of the expected value, so a call that leaves it unwritten fails.
        bool needs = !c.needsEscape;
        EXPECT_EQ(TarnBpSQLLikeLiteralEscape(c.text, &needs), c.escaped);
        EXPECT_EQ(needs, c.needsEscape);
    }
}

}  // namespace
}  // namespace wq
