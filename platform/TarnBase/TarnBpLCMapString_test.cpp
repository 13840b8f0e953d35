/*
 * Runs the mapping over a table of flags, inputs and expected texts, then over whole ranges of
 * kana to see that the results fit CP932, and last with flags that contradict each other. The
 * table covers joined marks and combined flags; the ranges catch a single code point that the
 * table does not name.
 */
#include "platform/TarnBase/TarnBpLCMapString.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "text/Cp932.h"

namespace wq {
namespace {

TEST(TarnBpLCMapString, MapsWidthAndKana) {
    struct Case { uint32_t flags; const char* in; const char* out; } cases[] = {
        {LCMAP_FULLWIDTH, "Abc 123-", "Ａｂｃ　１２３－"},
        {LCMAP_FULLWIDTH, "ｶﾞｷﾞﾊﾟﾋﾞｳﾞｱ", "ガギパビヴア"},
        {LCMAP_FULLWIDTH, "ｻﾟﾞ", "サ゜゛"},            // marks that join nothing stay marks
        {LCMAP_FULLWIDTH, "ｯｰ｡｢｣､･ｦﾝ", "ッー。「」、・ヲン"},
        {LCMAP_FULLWIDTH, "山田あ", "山田あ"},
        {LCMAP_HALFWIDTH, "Ａｂｃ　１２３－", "Abc 123-"},
        {LCMAP_HALFWIDTH, "ガギパビヴア", "ｶﾞｷﾞﾊﾟﾋﾞｳﾞｱ"},
        {LCMAP_HALFWIDTH, "ッー。「」、・ヲン", "ｯｰ｡｢｣､･ｦﾝ"},
        {LCMAP_HALFWIDTH, "ヰヮあ漢", "ヰヮあ漢"},        // no half-width form
        {LCMAP_KATAKANA, "やまだ たろう ゞ", "ヤマダ タロウ ヾ"},
        {LCMAP_HIRAGANA, "ヤマダ タロウ", "やまだ たろう"},
        {LCMAP_HIRAGANA, "ヴヵヶ", "ヴヵヶ"},
        {LCMAP_HALFWIDTH | LCMAP_KATAKANA, "やまだ", "ﾔﾏﾀﾞ"},
        {LCMAP_FULLWIDTH | LCMAP_HIRAGANA, "ﾔﾏﾀﾞ 1", "やまだ　１"},
        {LCMAP_FULLWIDTH | LCMAP_KATAKANA, "ﾔﾏだ", "ヤマダ"},
        {0, "ｱア", "ｱア"},
        {LCMAP_FULLWIDTH, "", ""},
    };
    for (const auto& c : cases) {
        // All cases share one assertion, so the trace names the flags and the input that failed.
        SCOPED_TRACE(testing::Message() << std::hex << c.flags << " " << c.in);
        EXPECT_EQ(TarnBpLCMapString(c.flags, c.in), c.out);
    }
}

TEST(TarnBpLCMapString, EveryMappedKanaStaysWithinCp932) {
    std::string halfKana;
    // In code order the two marks follow ﾝ, which joins neither, so this text tests them standing
    // alone. Joined pairs are covered by the table above.
    for (char32_t c = 0xFF61; c <= 0xFF9F; ++c) halfKana += EncodeUtf8(c);
    std::string fullKana;
    // The range ends with ヴ, ヵ and ヶ, the three that the hiragana mapping must leave alone for the
    // result to fit CP932.
    for (char32_t c = 0x30A1; c <= 0x30F6; ++c) fullKana += EncodeUtf8(c);
    for (uint32_t flags : {LCMAP_FULLWIDTH, LCMAP_FULLWIDTH | LCMAP_HIRAGANA, LCMAP_HALFWIDTH}) {
        for (const std::string& text : {halfKana, fullKana}) {
            SCOPED_TRACE(testing::Message() << std::hex << flags << " " << text);
            EXPECT_FALSE(FindNonCp932Char(TarnBpLCMapString(flags, text)).has_value());
        }
    }
    // Narrowing then widening gives the katakana back.
    EXPECT_EQ(TarnBpLCMapString(LCMAP_FULLWIDTH, TarnBpLCMapString(LCMAP_HALFWIDTH, "ガパヴァッ")), "ガパヴァッ");
}

TEST(TarnBpLCMapString, RefusesContradictoryFlags) {
    // The text holds no kana, so the exception can come only from the flags.
    EXPECT_THROW(TarnBpLCMapString(LCMAP_HALFWIDTH | LCMAP_FULLWIDTH, "a"), std::invalid_argument);
    EXPECT_THROW(TarnBpLCMapString(LCMAP_HIRAGANA | LCMAP_KATAKANA, "a"), std::invalid_argument);
}

}  // namespace
}  // namespace wq
