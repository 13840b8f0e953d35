/*
 * Checks the splitter through its public methods: text goes in by Divide and is read back by index
 * through GetAt. A table pairs each text with the expected result and parts, including parts kept
 * after a failed call. Further tests cover a splitter used twice and indexes outside the list.
 */
#include "core/CDLDivString.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace wq {
namespace {

std::vector<std::string> Parts(const CDLDivString& d) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < d.GetSize(); ++i) out.push_back(d.GetAt(i));
    return out;
}

TEST(CDLDivString, SplitsAtCommasHonouringQuotes) {
    using V = std::vector<std::string>;
    // Text between a closing quote and the next separator joins the quoted part, so "ab"cd,e gives
    // abcd and e. An empty text never enters the loop and succeeds without parts.
    struct Case { const char* text; int result; V parts; } cases[] = {
        {"a,b,c", 1, {"a", "b", "c"}},
        {"a,,c", 1, {"a", "", "c"}},
        {"a,", 1, {"a"}},
        {",a", 1, {"", "a"}},
        {"\"x,y\",z", 1, {"x,y", "z"}},
        {"\"say \"\"hi\"\"\",z", 1, {"say \"hi\"", "z"}},
        {"\"ab\"cd,e", 1, {"abcd", "e"}},
        {"\"open,x", 0, {}},
        {"a,\"open", 0, {"a"}},
        {"", 1, {}},
        // Command lines the income-tax product sends.
        {"123,1025,4,E:\\out.xml", 1, {"123", "1025", "4", "E:\\out.xml"}},
        {"123,1025,4,E:\\out.xml,,7,0001", 1, {"123", "1025", "4", "E:\\out.xml", "", "7", "0001"}},
        {"123,1025,4,E:\\out.xml,1,7,", 1, {"123", "1025", "4", "E:\\out.xml", "1", "7"}},
        {"123,1025,4,\"C:\\a,b\\\"\"q\"\".xml\",1,0,A1", 1,
         {"123", "1025", "4", "C:\\a,b\\\"q\".xml", "1", "0", "A1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CDLDivString d;
        EXPECT_EQ(d.Divide(c.text, ","), c.result);
        EXPECT_EQ(Parts(d), c.parts);
    }
}

TEST(CDLDivString, SecondDivideAppendsAndSeparatorMayBeLonger) {
    CDLDivString d;
    // The same object is used twice, so the second call must leave a and b in place ahead of c and
    // d.
    ASSERT_EQ(d.Divide("a,b", ","), 1);
    ASSERT_EQ(d.Divide("c::d", "::"), 1);
    EXPECT_EQ(Parts(d), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(CDLDivString, GetAtOutsideTheListThrows) {
    CDLDivString d;
    d.Divide("a", ",");
    EXPECT_THROW(d.GetAt(1), std::invalid_argument);
    EXPECT_THROW(d.GetAt(-1), std::invalid_argument);
}

}  // namespace
}  // namespace wq
