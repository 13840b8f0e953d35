// The difference list's formatters and list operations: byte widths that count a
// full-width character as two, the full-width blank as a trailing blank, and the rule that
// lists a pair only when its cleaned B value is set and differs.
#include "dataset/CWqListItemControl.h"

#include <gtest/gtest.h>

#include <string>

#include "dataset/testing/BopDataTesting.h"
#include "platform/TarnBase/TarnBpLCMapString.h"

namespace wq {
namespace {

using Control = CWqListItemControl;

// The second and third parts are padded to four bytes, the first is left as it is. "03", "12" and
// an empty third part give "03-12  -    ". An empty first part loses its dash only when the second
// part is set: "1234-5678", but "-    -5678" when the second is empty too. Three empty parts give
// an empty string, not bare dashes.
TEST(CWqListItemControlFormat, TelephoneJoinsThePartsThatAreSetAndPadsTheRest) {
    struct Case {
        const char* p1;
        const char* p2;
        const char* p3;
        const char* expected;
    } cases[] = {
        {"03", "1234", "5678", "03-1234-5678"},
        {"", "1234", "5678", "1234-5678"},
        {"03", "12", "", "03-12  -    "},
        {"03", "", "5678", "03-    -5678"},
        {"", "", "5678", "-    -5678"},
        {"", "", "", ""},
        // Two full-width digits fill the four bytes of a part.
        {"０３", "１２", "", "０３-１２-    "},
        {"03", "１", "", "03-１  -    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.p1) + "|" + c.p2 + "|" + c.p3);
        EXPECT_EQ(Control::FormatTelNo(c.p1, c.p2, c.p3), c.expected);
    }
}

// The widths are three and four bytes, so a lone "1" becomes "1  -    ", while a full-width "１"
// already fills two bytes and gets one blank. Parts that are too long are kept whole, as in
// "1500-00411".
TEST(CWqListItemControlFormat, PostcodePadsBothPartsUnlessBothAreEmpty) {
    struct Case {
        const char* p1;
        const char* p2;
        const char* expected;
    } cases[] = {
        {"150", "0041", "150-0041"},
        {"1", "", "1  -    "},
        {"", "0041", "   -0041"},
        {"", "", ""},
        {"１", "", "１ -    "},
        {"1500", "00411", "1500-00411"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.p1) + "|" + c.p2);
        EXPECT_EQ(Control::FormatPostNo(c.p1, c.p2), c.expected);
    }
}

// The width is that of CP932, not of the UTF-8 text: あ counts two bytes and half-width ｱ one,
// though each takes three in UTF-8. Text already at or over the width comes back uncut, so "あい",
// four bytes wide, survives a width of 3.
TEST(CWqListItemControlFormat, PadRightCountsCp932Bytes) {
    EXPECT_EQ(Control::PadRight("ab", 4), "ab  ");
    EXPECT_EQ(Control::PadRight("あ", 4), "あ  ");
    EXPECT_EQ(Control::PadRight("ｱ", 4), "ｱ   ");
    EXPECT_EQ(Control::PadRight("あい", 3), "あい");
    EXPECT_EQ(Control::PadRight("abcde", 4), "abcde");
    EXPECT_EQ(Control::PadRight("", 0), "");
}

// A short number fills the groups from the left and keeps all three dashes: "123456" splits into
// "1", "2345", "6" and an empty group. Only an empty number gives no dashes.
TEST(CWqListItemControlFormat, CorporateNumberIsGroupedOneFourFourFour) {
    EXPECT_EQ(Control::FormatHoujinBangou("1234567890123"), "1-2345-6789-0123");
    EXPECT_EQ(Control::FormatHoujinBangou("123456"), "1-2345-6-");
    EXPECT_EQ(Control::FormatHoujinBangou("1"), "1---");
    EXPECT_EQ(Control::FormatHoujinBangou(""), "");
}

// Both sorts of blank have to be tried again after each removal, because either may stand in front
// of the other. Blanks at the start or inside the text stay.
TEST(CWqListItemControlFormat, TrimRightSpaceRemovesBlanksAndFullWidthBlanksInAnyMix) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"abc  ", "abc"},
        {"abc\t\r\n", "abc"},
        {"abc\u3000", "abc"},
        {"abc \u3000 \u3000\u3000 ", "abc"},
        {"\u3000", ""},
        {"  ", ""},
        {"a\u3000b", "a\u3000b"},
        {"\u3000abc", "\u3000abc"},
        // U+3001 shares its first two UTF-8 bytes with the blank and must stay.
        {"abc\u3001", "abc\u3001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Control::TrimRightSpace(c.text), c.expected);
    }
}

// The 2 shows that a value outside the two kinds falls back to the corporation.
TEST(CWqListItemControlFormat, KindNameIsIndividualOnlyForOne) {
    EXPECT_EQ(Control::GetHojinKojinName(1), "個人");
    EXPECT_EQ(Control::GetHojinKojinName(0), "法人");
    EXPECT_EQ(Control::GetHojinKojinName(2), "法人");
}

// An empty number stays empty under the mask, so asterisks always mean that a number is present.
// With the mask off, the digits come back without dashes.
TEST(CWqListItemControlFormat, PersonalNumberIsMaskedWhileTheViewMaskIsOn) {
    {
        ScopedViewMask mask(1);
        EXPECT_EQ(Control::MaskKojinBangou("123456789012"), "****-****-****");
        EXPECT_EQ(Control::MaskKojinBangou(""), "");
    }
    // The braces above end the first mask before this one starts, so the two settings do not
    // overlap.
    ScopedViewMask mask(0);
    EXPECT_EQ(Control::MaskKojinBangou("123456789012"), "123456789012");
}

// Widening comes first because half-width ﾀﾞ is two characters, which must join into one ダ before
// it can become だ. Letters and digits are widened as well, so "ab1" does not come back unchanged.
TEST(CWqListItemControlFormat, ConvertKanaWidensThenMapsTheKana) {
    EXPECT_EQ(Control::ConvertKana("ﾔﾏﾀﾞ", LCMAP_KATAKANA), "ヤマダ");
    EXPECT_EQ(Control::ConvertKana("ﾔﾏﾀﾞ", LCMAP_HIRAGANA), "やまだ");
    EXPECT_EQ(Control::ConvertKana("やまだ", LCMAP_KATAKANA), "ヤマダ");
    EXPECT_EQ(Control::ConvertKana("ab1", LCMAP_KATAKANA), "ａｂ１");
    EXPECT_EQ(Control::ConvertKana("", LCMAP_HIRAGANA), "");
}

// Cleaning removes quotes and trailing blanks before the comparison, so "O'Neil" and "ONeil" count
// as equal. The rule is one-sided: an empty A against a set B is listed, a set A against an empty
// or blank B is not. A listed item holds the cleaned texts, not the ones passed in.
TEST(CWqListItemControlList, AddListItemIfDifferComparesCleanedValuesAndNeedsAValueB) {
    struct Case {
        const char* a;
        const char* b;
        bool listed;
        const char* listedA;
        const char* listedB;
    } cases[] = {
        {"東京", "東京", false, "", ""},
        {"", "東京", true, "", "東京"},
        {"東京", "", false, "", ""},
        {"東京", " \u3000 ", false, "", ""},
        {"O'Neil", "ONeil", false, "", ""},
        {"\"東京\"", "東京\u3000 ", false, "", ""},
        {"\"東京\" ", "大阪'\u3000", true, "東京", "大阪"},
        {"東京", "東京都", true, "東京", "東京都"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "|" + c.b);
        Control control;
        EXPECT_EQ(control.AddListItemIfDiffer("甲", c.a, "乙", c.b), c.listed);
        // Added items wait until a merge moves them into the list. A threshold of 0 lets even a
        // single item through.
        control.MergeListItem(0);
        // This must stop the test on failure, since the lines below read element 0.
        ASSERT_EQ(control.GetListItemCount(), c.listed ? 1 : 0);
        if (!c.listed) continue;
        const CWqListItem& item = *control.GetListItemArray()[0];
        EXPECT_EQ(item.captionA, "甲");
        EXPECT_EQ(item.valueA, c.listedA);
        EXPECT_EQ(item.captionB, "乙");
        EXPECT_EQ(item.valueB, c.listedB);
        EXPECT_EQ(item.kind, kListItemDiffer);
    }
}

// The title counts as an item, so a threshold of 1 means a title and at least one row: one waiting
// item is dropped, two are moved. That is how a section without differences vanishes.
TEST(CWqListItemControlList, MergeMovesASectionOnlyWhenItHoldsMoreThanTheThreshold) {
    Control control;
    control.AddListItem("見出し", "", "", "", kListItemSection);
    control.MergeListItem(1);  // a title alone is dropped
    EXPECT_EQ(control.GetListItemCount(), 0);

    control.AddListItem("見出し", "", "", "", kListItemSection);
    control.AddListItem("a", "1", "b", "2", kListItemDiffer);
    control.MergeListItem(1);
    ASSERT_EQ(control.GetListItemCount(), 2);
    EXPECT_EQ(control.GetListItemArray()[0]->captionA, "見出し");
    EXPECT_EQ(control.GetListItemArray()[0]->kind, kListItemSection);
    EXPECT_EQ(control.GetListItemArray()[1]->valueB, "2");

    // The dropped section is gone for good: a later merge brings back nothing of it.
    control.AddListItem("x", "", "", "", kListItemSection);
    // One item is not more than 5, so it is dropped. The merge with 0 that follows would move
    // anything still waiting, and the count staying at 2 proves nothing was.
    control.MergeListItem(5);
    control.MergeListItem(0);
    EXPECT_EQ(control.GetListItemCount(), 2);

    control.ClearData();
    EXPECT_EQ(control.GetListItemCount(), 0);
}

TEST(CWqListItemControlList, KeepsTheCallersValues) {
    Control control;
    EXPECT_EQ(control.GetValue1() + control.GetValue2() + control.GetValue3(), 0);
    // Three different numbers, one of them negative, reveal a mix-up between the fields or a lost
    // sign.
    control.SetValues(7, -2, 30);
    EXPECT_EQ(control.GetValue1(), 7);
    EXPECT_EQ(control.GetValue2(), -2);
    EXPECT_EQ(control.GetValue3(), 30);
}

}  // namespace
}  // namespace wq
