// The encoded-column text: round trips, its alphabet, and matches only on whole units.
#include "platform/TarnBase/TarnBpStringEncode16.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(TarnBpStringEncode16, RoundTripsAndKeepsToItsAlphabet) {
    const char* texts[] = {"", "A", "山田商店", "50%_off\\'", "𠮷野家", "ｶﾀｶﾅ ㈱"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string encoded = TarnBpStringEncode16(text);
        EXPECT_EQ(encoded.find_first_not_of("U0123456789ABCDEF"), std::string::npos);
        std::string back;
        ASSERT_TRUE(TarnBpStringDecode16(encoded, back));
        EXPECT_EQ(back, text);
    }
    EXPECT_EQ(TarnBpStringEncode16("A'"), "U0041U0027");
}

TEST(TarnBpStringEncode16, APatternMatchesOnlyWholeUnits) {
    // U+0104 U+1000: its bare digits "01041000" hold "0410", the digits of U+0410, across the
    // unit boundary; the marker letter keeps the encoded pattern from matching there.
    std::string stored = TarnBpStringEncode16("\xC4\x84\xE1\x80\x80");
    std::string bare;
    for (char c : stored)
        if (c != 'U') bare += c;
    ASSERT_NE(bare.find("0410"), std::string::npos);
    EXPECT_EQ(stored.find(TarnBpStringEncode16("\xD0\x90")), std::string::npos);
    EXPECT_NE(stored.find(TarnBpStringEncode16("\xE1\x80\x80")), std::string::npos);
}

TEST(TarnBpStringEncode16, MalformedTextDoesNotDecode) {
    const char* bad[] = {"U004", "X0041", "U00G1", "UD800", "UDC00U0041", "UD800U0041"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::string out = "x";
        EXPECT_FALSE(TarnBpStringDecode16(text, out));
        EXPECT_TRUE(out.empty());
    }
    EXPECT_EQ(TarnBpStringEncode16("\xFF"), "UFFFD");
}

}  // namespace
}  // namespace wq
