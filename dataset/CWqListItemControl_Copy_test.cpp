// What the difference list does to the records it compares: the copying layouts take
// each listed own value into the platform record (postcodes whenever set, never an empty
// value), the kind they copy decides the sections that follow, and every layout cuts and
// converts one record first, by characters or by CP932 bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CWQException.h"
#include "text/Cp932.h"
#include "dataset/CWqListItemControl.h"
#include "dataset/testing/BopDataTesting.h"

namespace wq {
namespace {

using Control = CWqListItemControl;
using Builder = void (Control::*)();

// One line per item: kind, caption A = value A, caption B = value B.
std::string Items(const Control& control) {
    // One string for the whole list lets a single comparison check the number, order and text of
    // the items.
    std::string out;
    for (const auto& item : control.GetListItemArray())
        out += std::to_string(item->kind) + " " + item->captionA + "=" + item->valueA + " " + item->captionB + "=" +
               item->valueB + "\n";
    return out;
}

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Both records start out alike, so each test changes just the fields it is about and every extra
// line on the list comes from that change. The control keeps pointers to the two members;
// assigning a new record to a member keeps its address.
class CWqListItemControlCopyTest : public ::testing::Test {
protected:
    void Build(Builder builder) {
        control_.SetPlatformData(&platform_);
        control_.SetOwnData(&own_);
        (control_.*builder)();
    }

    ScopedViewMask mask_{0};
    BOPDATA platform_ = ListItemRecord(0, "1");
    BOPDATA own_ = ListItemRecord(0, "1");
    Control control_;
};

// The kind row is reached in the first section and copies 1 into the platform record, which is
// also the record the conditions are tested on. The corporation sections after it are therefore
// skipped and the individual ones run, although the platform began as 0.
TEST_F(CWqListItemControlCopyTest, AnIndividualOwnRecordTurnsThePlatformIntoAnIndividualBeforeItsSections) {
    own_.HojinKojinKubun = 1;
    own_.Syokugyou = "漁業";
    own_.JigyouNaiyou = "卸売業";  // a corporation's row: no longer compared
    Build(&Control::_SetListItemArrayE4);
    EXPECT_EQ(Items(control_),
              "1 データ管理のミルテ= 減価償却システム=\n"
              "2 基本情報= =\n"
              "0 法人個人区分=法人 法人個人区分=個人\n"
              "2 個人情報= =\n"
              "0 職業=農業1 事業種目=漁業\n");
    EXPECT_EQ(platform_.HojinKojinKubun, 1);
    EXPECT_EQ(platform_.Syokugyou, "漁業");
    EXPECT_EQ(platform_.JigyouNaiyou, "小売業1");
}

// The address trims to nothing and three empty telephone parts format to an empty text, so side B
// is empty for both rows. The count of 1 is the heading.
TEST_F(CWqListItemControlCopyTest, AnEmptyOwnValueIsNeitherListedNorCopied) {
    own_.Address = " \u3000";
    own_.Tel1 = own_.Tel2 = own_.Tel3 = "";
    Build(&Control::_SetListItemArrayE7);
    EXPECT_EQ(control_.GetListItemCount(), 1);
    EXPECT_EQ(platform_.Address, "渋谷区1");
    EXPECT_EQ(platform_.Tel3, "5671");
}

TEST_F(CWqListItemControlCopyTest, AnEmptyPlatformValueListsNothingInTheOtherDirection) {
    platform_ = ListItemRecord(0, "1", true);
    own_ = ListItemRecord(0, "1", true);
    platform_.Address.clear();
    Build(&Control::_SetListItemArrayI7);
    EXPECT_EQ(control_.GetListItemCount(), 1);
}

// Nothing is listed because both sides format alike, yet the copy still runs, as the blank in "1 "
// shows. The representative's postcode has both own parts empty and is left before any copy, so
// 151 and 0001 stay.
TEST_F(CWqListItemControlCopyTest, ASetOwnPostcodeIsCopiedEvenWhenItFormatsAlike) {
    platform_.Yuubin1 = "1";
    platform_.Yuubin2 = "";
    own_.Yuubin1 = "1 ";  // "1  -    " either way
    own_.Yuubin2 = "";
    own_.DaiYuubin1 = own_.DaiYuubin2 = "";  // nothing to take over
    Build(&Control::_SetListItemArrayE4);
    EXPECT_EQ(control_.GetListItemCount(), 1);
    EXPECT_EQ(platform_.Yuubin1, "1 ");
    EXPECT_EQ(platform_.DaiYuubin1, "151");
    EXPECT_EQ(platform_.DaiYuubin2, "0001");
}

// The second part pads to four blanks, which the comparison trims again, hence 160- on the list.
// The copy takes the raw parts, so the platform's 0001 is overwritten with an empty text.
TEST_F(CWqListItemControlCopyTest, ADifferentOwnPostcodeIsListedAndCopied) {
    own_.DaiYuubin1 = "160";
    own_.DaiYuubin2 = "";
    Build(&Control::SetListItemArrayER4);
    EXPECT_EQ(Items(control_),
              "0 共通基本情報= 減価償却=\n"
              "0 代表者郵便番号=151-0001 代表者の郵便番号=160-\n");
    EXPECT_EQ(platform_.DaiYuubin1, "160");
    EXPECT_EQ(platform_.DaiYuubin2, "");
}

TEST_F(CWqListItemControlCopyTest, ACopiedRepresentativesAddressEmptiesTheOldReading) {
    for (Builder builder : {&Control::_SetListItemArrayE4, &Control::SetListItemArrayER4}) {
        // The previous pass has already copied the address into the platform record, so both
        // records are made anew.
        platform_ = ListItemRecord(0, "1");
        own_ = ListItemRecord(0, "1");
        own_.DaiAddress = "中野区";
        control_.ClearData();
        Build(builder);
        EXPECT_EQ(platform_.DaiAddress, "中野区");
        EXPECT_EQ(platform_.DaiAddressFurigana, "");
    }
    // Unchanged, the reading stays.
    platform_ = ListItemRecord(0, "1");
    own_ = ListItemRecord(0, "1");
    Build(&Control::_SetListItemArrayE4);
    // No layout cuts or lists this reading, so the address row is the one thing that can empty it.
    EXPECT_EQ(platform_.DaiAddressFurigana, "シンジュク１");
}

// With flag 0 the platform month formats to an empty text and not to 00, so side A is blank. Flag
// and month travel together; the month alone would still show as blank.
TEST_F(CWqListItemControlCopyTest, TheYearEndMonthIsListedAsTwoDigitsAndCopiedWithItsFlag) {
    platform_.KessanTukiFlag = 0;
    platform_.KessanTuki = 0;
    own_.KessanTukiFlag = 1;
    own_.KessanTuki = 3;
    Build(&Control::_SetListItemArrayE4);
    EXPECT_EQ(Items(control_),
              "1 データ管理のミルテ= 減価償却システム=\n"
              "2 法人情報= =\n"
              "0 決算月= 事業年度終了月=03\n");
    EXPECT_EQ(platform_.KessanTukiFlag, 1);
    EXPECT_EQ(platform_.KessanTuki, 3);
}

// ER4 tests its conditions on the own record, so the first run already works with the individual's
// rows. That run copies the kind, which is why the second one lists only its heading and the
// address.
TEST_F(CWqListItemControlCopyTest, ER4AddsToTheListAndWritesTheKindAsALetter) {
    own_.HojinKojinKubun = 1;
    Build(&Control::SetListItemArrayER4);
    own_.Address = "中野区";
    Build(&Control::SetListItemArrayER4);
    EXPECT_EQ(Items(control_),
              "0 共通基本情報= 減価償却=\n"
              "0 法人個人区分=H 事業者法人個人区分=K\n"
              "0 共通基本情報= 減価償却=\n"
              "0 共通基本情報住所１行目=渋谷区1 住所(上段)=中野区\n");
    // Every other layout starts afresh; the two runs left nothing to list.
    Build(&Control::_SetListItemArrayE4);
    EXPECT_EQ(Items(control_), "1 データ管理のミルテ= 減価償却システム=\n");
}

TEST_F(CWqListItemControlCopyTest, AMaskedPersonalNumberIsStillAChangeButListedMasked) {
    platform_ = ListItemRecord(1, "1", true);
    own_ = ListItemRecord(1, "1", true);
    own_.KojinBangou = "111111111111";
    platform_.KojinBangou = "222222222222";
    {
        // Overrides the fixture's mask of 0 until the closing brace; the run after it expects the
        // numbers in clear.
        ScopedViewMask masked(1);
        Build(&Control::SetListItemArrayI7_R4);
        EXPECT_EQ(Items(control_),
                  "1 減価償却= 共通基本情報=\n"
                  "0 個人番号=****-****-**** 個人番号=****-****-****\n");
        platform_.KojinBangou = own_.KojinBangou;
        Build(&Control::SetListItemArrayI7_R4);
        EXPECT_EQ(control_.GetListItemCount(), 1);
        // Puts the difference back for the unmasked run below.
        platform_.KojinBangou = "222222222222";
    }
    Build(&Control::SetListItemArrayI7_R4);
    EXPECT_EQ(Items(control_),
              "1 減価償却= 共通基本情報=\n"
              "0 個人番号=111111111111 個人番号=222222222222\n");
    // An empty number on side B is no change, the same rule as for the other rows.
    platform_.KojinBangou.clear();
    Build(&Control::SetListItemArrayI7_R4);
    EXPECT_EQ(control_.GetListItemCount(), 1);
}

// Title and one row make two items, just over the threshold of 1. The other sections hold only
// their title when they are merged, and vanish.
TEST_F(CWqListItemControlCopyTest, ASectionWithOneChangedRowShowsItsTitleAndThatRowOnly) {
    platform_ = ListItemRecord(0, "1", true);
    own_ = ListItemRecord(0, "1", true);
    platform_.DaiTel3 = "0002";
    Build(&Control::_SetListItemArrayI4);
    EXPECT_EQ(Items(control_),
              "1 減価償却システム= データ管理のミルテ=\n"
              "2 代表者情報（電子申告付加情報）= =\n"
              "0 代表者の電話番号=03-9999-0001 代表者電話番号=03-9999-0002\n");
}

TEST_F(CWqListItemControlCopyTest, TheListingLayoutsCutThePlatformRecordOnACp932CharacterBoundary) {
    platform_ = ListItemRecord(0, "1", true);
    own_ = ListItemRecord(0, "1", true);
    // 89 bytes: byte 88 is the first half of the last あ, which goes whole.
    platform_.Address = "a" + Repeat("あ", 44);
    // This is the text the cut should leave, 1 + 43 × 2 = 87 bytes, so a correct cut makes the
    // sides equal and lists nothing.
    own_.Address = "a" + Repeat("あ", 43);
    platform_.DaiAddress = Repeat("い", 80);  // exactly its 160 bytes: kept
    own_.DaiAddress = platform_.DaiAddress;
    // Goes to full width and then to hiragana, which matches the own reading.
    platform_.KomonsakiNameFurigana = "ﾔﾏﾀﾞ";
    own_.KomonsakiNameFurigana = "やまだ";
    Build(&Control::SetListItemArrayI7_R4);
    EXPECT_EQ(platform_.Address, own_.Address);
    EXPECT_EQ(Cp932Width(platform_.Address), 87u);
    EXPECT_EQ(platform_.DaiAddress, Repeat("い", 80));
    EXPECT_EQ(platform_.KomonsakiNameFurigana, "やまだ");
    EXPECT_EQ(control_.GetListItemCount(), 1);
}

TEST_F(CWqListItemControlCopyTest, TheCopyingLayoutsCutByCharactersAndWriteKatakana) {
    // Empty own values, so that nothing is copied over the cut ones.
    platform_.Address = Repeat("あ", 100);
    platform_.KomonsakiNameFurigana = "ﾔﾏﾀﾞ";
    own_.Address.clear();
    own_.KomonsakiNameFurigana.clear();
    Build(&Control::SetListItemArrayER4);
    EXPECT_EQ(platform_.Address, Repeat("あ", 88));
    EXPECT_EQ(platform_.KomonsakiNameFurigana, "ヤマダ");

    // E4 and E7 normalise the own record instead.
    platform_ = ListItemRecord(0, "1");
    own_ = ListItemRecord(0, "1");
    // E7 leaves the platform's reading half-width, so it differs from the own one once that has
    // become ヤマダ, and the row is listed and copied.
    platform_.KomonsakiNameFurigana = "ﾔﾏﾀﾞ";
    own_.KomonsakiNameFurigana = "やまだ";
    // E4 and E7 cut this name to 32 characters, where the other layouts allow 40.
    own_.DaiSimei = Repeat("山", 40);
    Build(&Control::_SetListItemArrayE7);
    EXPECT_EQ(own_.KomonsakiNameFurigana, "ヤマダ");
    EXPECT_EQ(own_.DaiSimei, Repeat("山", 32));
    // The listed own reading is copied over the half-width one.
    EXPECT_EQ(platform_.KomonsakiNameFurigana, "ヤマダ");
    EXPECT_EQ(platform_.DaiSimei, Repeat("山", 32));
}

// Runs each builder twice, with one of the two records missing each time. A single trace entry
// shows that the check itself adds none and that the builder adds its own, and the empty list
// shows that the check comes before the heading.
TEST(CWqListItemControlErrors, ABuilderWithoutBothRecordsThrowsWithItsTraceEntry) {
    struct Case {
        Builder build;
        // Serves as the trace label and as the exact function text expected in the exception,
        // parentheses included.
        const char* label;
    } cases[] = {
        {&Control::_SetListItemArrayE4, "_SetListItemArrayE4()"},
        {&Control::_SetListItemArrayE7, "_SetListItemArrayE7()"},
        {&Control::SetListItemArrayER4, "SetListItemArrayER4()"},
        {&Control::_SetListItemArrayI4, "_SetListItemArrayI4()"},
        {&Control::_SetListItemArrayI7, "_SetListItemArrayI7()"},
        {&Control::SetListItemArrayI4_R4, "SetListItemArrayI4_R4()"},
        {&Control::SetListItemArrayI7_R4, "SetListItemArrayI7_R4()"},
    };
    // One record can serve every case, since the check throws before a builder reads or cuts
    // anything.
    BOPDATA record = ListItemRecord(0, "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (bool platformSet : {false, true}) {
            Control control;
            (platformSet ? control.SetPlatformData(&record) : control.SetOwnData(&record));
            try {
                (control.*c.build)();
                ADD_FAILURE() << "no exception";
            } catch (const CWQException& e) {
                EXPECT_NE(e.GetMessage().find(platformSet ? "減価償却" : "共通基本情報"), std::string::npos)
                    << e.GetMessage();
                // Stops the test here if there is no entry, before GetTrace(0) is asked for one.
                ASSERT_EQ(e.GetTraceCount(), 1);
                EXPECT_EQ(e.GetTrace(0).className, "CWqListItemControl");
                EXPECT_EQ(e.GetTrace(0).function, c.label);
            }
            EXPECT_EQ(control.GetListItemCount(), 0);
        }
    }
}

}  // namespace
}  // namespace wq
