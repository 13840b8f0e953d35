#include "text/TrimRight.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(TrimRight, CutsOnlyTrailingBlanks) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    const Case cases[] = {
        {"", ""},
        {" \t\r\n\v\f", ""},
        {"0001  ", "0001"},
        {"A B \t", "A B"},
        {"  lead", "  lead"},
        // A CP932 full-width space is no blank: its bytes are not in the set.
        {"\x81\x40", "\x81\x40"},
        {std::string("ab\0 ", 4), std::string("ab\0", 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(TrimRightBlanks(c.text), c.trimmed) << c.text;
}

TEST(TrimRight, KeepsWhatANarrowerSetLeaves) {
    EXPECT_EQ(TrimRightBlanks("name \v\f \t", " \t\r\n"), "name \v\f");
    EXPECT_EQ(TrimRightBlanks("name \n", " \t\r\n"), "name");
}

}  // namespace
}  // namespace wq
