#include "text/Cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace wq {
namespace {

TEST(Cp932, WidthCountsShiftJisBytes) {
    struct Case { const char* text; size_t width; } cases[] = {
        {"", 0},
        {"ABC123", 6},
        {"ｱｲｳｶﾞ", 5},        // half-width katakana and its voiced mark are one byte each
        {"アイウ", 6},
        {"平成31年", 8},
        {"￥¥", 3},           // full-width yen is two bytes; the Latin-1 one is written as 5C
        {"～①㈱", 6},
        {"𠮷", 2},            // outside CP932: counted as a double-byte character
        {"A\xFF" "B", 4},     // a damaged byte counts like an unknown character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Cp932Width(c.text), c.width);
    }
}

TEST(Cp932, WidthAgreesWithTheConvertedBytes) {
    for (const char* text : {"ABC", "ｱｲｳ", "アイウ", "髙﨑～∥－①㈱", "¥‾"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Cp932Width(text), ToCp932(text).size());
    }
}

TEST(Cp932, CutNeverSplitsADoubleByteCharacter) {
    struct Case { const char* text; size_t bytes; const char* head; } cases[] = {
        {"アイウ", 3, "ア"},
        {"アイウ", 4, "アイ"},
        {"アイウ", 6, "アイウ"},
        {"アイウ", 100, "アイウ"},
        {"アイウ", 1, ""},
        {"ｱｲｳ", 2, "ｱｲ"},
        {"Aア", 2, "A"},
        {"", 5, ""},
        {"𠮷X", 2, "𠮷"},     // four UTF-8 bytes, two CP932 bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.bytes));
        EXPECT_EQ(Cp932Cut(c.text, c.bytes), c.head);
    }
}

TEST(Cp932, MidKeepsOnlyWholeCharacters) {
    struct Case { const char* text; size_t start, count; const char* mid; } cases[] = {
        {"平成31年04月01日", 0, 4, "平成"},
        {"平成31年04月01日", 4, 2, "31"},
        {"平成31年04月01日", 8, 2, "04"},
        {"平成31年04月01日", 12, 2, "01"},
        {"平成31年04月01日", 1, 4, "成3"},    // 平 is cut by the start
        {"平成31年04月01日", 0, 3, "平"},     // 成 is cut by the end
        {"ABC", 5, 2, ""},
        {"ABC", 1, SIZE_MAX, "BC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.start << " " << c.count);
        EXPECT_EQ(Cp932Mid(c.text, c.start, c.count), c.mid);
    }
}

TEST(Cp932, PaddingCountsBytes) {
    EXPECT_EQ(Cp932PadRight("ア", 4), "ア  ");
    EXPECT_EQ(Cp932PadRight("ｱ", 4), "ｱ   ");
    EXPECT_EQ(Cp932PadRight("アイウ", 4), "アイウ");
    EXPECT_EQ(Cp932PadLeft("平成", 4), "平成");
    EXPECT_EQ(Cp932PadLeft("", 4), "    ");
}

TEST(Cp932, ComparesInShiftJisByteOrder) {
    // Code-point order would give A ① ア ｱ ￥; CP932 puts the 81 row (￥) before
    // katakana (83), the NEC specials (87) and the one-byte half-width katakana (B1).
    std::vector<std::string> texts = {"ｱ", "①", "ア", "￥", "A"};
    std::sort(texts.begin(), texts.end(), [](const auto& x, const auto& y) { return Cp932Compare(x, y) < 0; });
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "￥", "ア", "①", "ｱ"}));

    EXPECT_EQ(Cp932Compare("ABC", "ABC"), 0);
    EXPECT_LT(Cp932Compare("AB", "ABC"), 0);
    EXPECT_LT(Cp932Compare("ア", "アイ"), 0);
    EXPECT_GT(Cp932Compare("𠮷", "亜"), 0);
}

TEST(Cp932, ConvertsBothWays) {
    const std::string text = "平成ｱｲｳ～∥－①㈱ABC";
    std::string bytes = ToCp932(text);
    EXPECT_EQ(bytes.substr(0, 4), "\x95\xBD\x90\xAC");  // 平成
    EXPECT_EQ(bytes.substr(4, 3), "\xB1\xB2\xB3");
    EXPECT_EQ(FromCp932(bytes), text);
    EXPECT_EQ(ToCp932("､"), "\xA4");  // the half-width ideographic comma is one byte
    EXPECT_EQ(ToCp932(""), "");
}

TEST(Cp932, RefusesCharactersItCannotHoldAndNamesThem) {
    struct Case { const char* text; char32_t character; } cases[] = {
        {"山田𠮷郎", 0x20BB7},
        {"ゔ", 0x3094},
        {"Ω̈", 0x0308},
        {"A\xFF", 0xFFFD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(FindNonCp932Char(c.text).has_value());
        EXPECT_EQ(*FindNonCp932Char(c.text), c.character);
        try {
            ToCp932(c.text);
            ADD_FAILURE() << "no error";
        } catch (const Cp932Error& e) {
            EXPECT_EQ(e.Character(), c.character);
        }
    }
    try {
        ToCp932("山田𠮷郎");
    } catch (const Cp932Error& e) {
        EXPECT_NE(std::string(e.what()).find("U+20BB7 '𠮷'"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(FindNonCp932Char("髙橋～①").has_value());
}

// The table the file writer encodes with against iconv itself, character by character,
// over every code point: the same bytes, and a refusal exactly where iconv refuses.
TEST(Cp932, TheTableAgreesWithIconvOnEveryCharacter) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    size_t held = 0;
    for (char32_t cp = 1; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        std::string utf8 = EncodeUtf8(cp);
        char out[8];
        char* in = utf8.data();
        size_t inLeft = utf8.size();
        char* outPtr = out;
        size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const bool iconvHolds = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
        std::string bytes = "x";
        const bool tableHolds = AppendCp932(cp, bytes);
        // U+FFFD also marks damaged UTF-8, so it is refused whatever iconv does with it.
        ASSERT_EQ(tableHolds, iconvHolds && cp != 0xFFFD) << DescribeCharacter(cp);
        ASSERT_EQ(CanEncodeCp932(cp), tableHolds) << DescribeCharacter(cp);
        if (!tableHolds) {
            ASSERT_EQ(bytes, "x") << DescribeCharacter(cp);
            continue;
        }
        ++held;
        ASSERT_EQ(bytes, "x" + std::string(out, static_cast<size_t>(outPtr - out))) << DescribeCharacter(cp);
    }
    iconv_close(cd);
    // ASCII, the half-width katakana and the double-byte sets: thousands, not a handful.
    EXPECT_GT(held, 7000u);
}

TEST(Cp932, RefusesBytesThatAreNotCp932) {
    EXPECT_THROW(FromCp932("\x82"), Cp932Error);      // a lead byte without its trail
    EXPECT_THROW(FromCp932("A\xFF"), Cp932Error);
}

TEST(Cp932, DecodesUtf8AndStepsOverDamage) {
    char32_t cp = 0;
    EXPECT_EQ(DecodeUtf8("ア", 0, cp), 3u);
    EXPECT_EQ(cp, 0x30A2u);
    EXPECT_EQ(DecodeUtf8("\xE3\x82", 0, cp), 1u);  // cut short
    EXPECT_EQ(cp, 0xFFFDu);
    EXPECT_EQ(DecodeUtf8("\xC0\xAF", 0, cp), 1u);  // overlong
    EXPECT_EQ(cp, 0xFFFDu);
    for (char32_t c : {U'A', U'é', U'ア', U'𠮷'}) EXPECT_EQ(DecodeUtf8(EncodeUtf8(c), 0, cp), EncodeUtf8(c).size());
}

// Damage is told from the character U+FFFD itself, and named by its bytes.
TEST(Cp932, MeasuresAndNamesDamagedBytes) {
    const struct {
        std::string text;
        size_t at;
        size_t length;
    } cases[] = {
        {"A\xFF\xFE" "B", 1, 2}, {"\xE3\x82" "A", 0, 2}, {"\xEF\xBF\xBD", 0, 0}, {"ア\x80", 0, 0},
        {std::string(12, '\xFF'), 0, 8},
    };
    for (const auto& c : cases) EXPECT_EQ(DamagedUtf8Length(c.text, c.at, 8), c.length) << DescribeBytes(c.text);
    EXPECT_EQ(DescribeBytes("\xFF\xFE\x01"), "0xFF 0xFE 0x01");
}

}  // namespace
}  // namespace wq
