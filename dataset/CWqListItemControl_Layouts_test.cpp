// The seven layouts of the business-master difference list: which rows each shows, in
// which sections and order, for a corporation and an individual; that identical records
// give only the heading; and what the copying layouts write into the platform record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/CWqListItemControl.h"
#include "dataset/testing/BopDataTesting.h"

namespace wq {
namespace {

using Control = CWqListItemControl;
using Builder = void (Control::*)();

// One line per item: kind, then the two captions.
std::string Captions(const Control& control) {
    // Only kinds and captions go into the text, so a layout that pairs the wrong values under the
    // right captions still matches. Each item ends in a newline, so a list holding nothing but its
    // heading equals Layout::heading exactly, and a section title such as 基本情報 reads "2 基本情報|"
    // because its second caption is empty.
    std::string out;
    for (const auto& item : control.GetListItemArray())
        out += std::to_string(item->kind) + " " + item->captionA + "|" + item->captionB + "\n";
    return out;
}

// One row describes a layout completely enough for LayoutRun to place the records and for the
// tests to predict the heading.
struct Layout {
    const char* name;
    // The builders take no arguments, so both records must be set on the control before one is
    // called.
    Builder build;
    bool copies;     // side A is the platform record and takes the own values
    bool hiragana;   // the readings the normalisation writes
    // Written as Captions prints it, with the kind digit and the closing newline. The digit is 0
    // for ER4 and 1 for the other layouts.
    const char* heading;
};

// The tests below pick layouts by position, from 0 for E4 to 6 for I7_R4. A new layout belongs at
// the end, since one inserted earlier would shift the indexes and test the wrong builder.
const Layout kLayouts[] = {
    {"E4", &Control::_SetListItemArrayE4, true, false, "1 データ管理のミルテ|減価償却システム\n"},
    {"E7", &Control::_SetListItemArrayE7, true, false, "1 データ管理のミルテ|減価償却システム\n"},
    {"ER4", &Control::SetListItemArrayER4, true, false, "0 共通基本情報|減価償却\n"},
    {"I4", &Control::_SetListItemArrayI4, false, true, "1 減価償却システム|データ管理のミルテ\n"},
    {"I7", &Control::_SetListItemArrayI7, false, true, "1 減価償却システム|データ管理のミルテ\n"},
    {"I4_R4", &Control::SetListItemArrayI4_R4, false, true, "1 減価償却|共通基本情報\n"},
    {"I7_R4", &Control::SetListItemArrayI7_R4, false, true, "1 減価償却|共通基本情報\n"},
};

// Runs a layout with side A's and side B's records.
struct LayoutRun {
    // The run holds copies of both records, so whatever a copying layout writes stays inside the
    // run and the caller's records are unchanged. The control comes last and is therefore
    // destroyed before the records whose addresses it was given.
    BOPDATA platform;
    BOPDATA own;
    Control control;

    LayoutRun(const Layout& layout, const BOPDATA& a, const BOPDATA& b) {
        // Side B ends up as the own record in a copying layout and as the platform record in the
        // others. For E4 the own record is b; for I4 it is a, and b becomes the platform record.
        // This is why AllRows can ask for a kind without knowing the direction of the layout.
        platform = layout.copies ? a : b;
        own = layout.copies ? b : a;
        control.SetPlatformData(&platform);
        control.SetOwnData(&own);
        (control.*layout.build)();
    }
};

// Equal values add no rows, and a section left without rows must not leave its title behind
// either. Any extra line here means that a pair was normalised differently on its two sides or
// that an empty section was kept.
TEST(CWqListItemControlLayouts, IdenticalRecordsGiveOnlyTheHeading) {
    ScopedViewMask mask(0);
    for (const Layout& layout : kLayouts) {
        // Kind 0 is a corporation and 1 an individual, as GetHojinKojinName names them. Both are
        // run because the layouts choose different rows for each.
        for (int32_t kind : {0, 1}) {
            SCOPED_TRACE(std::string(layout.name) + " kind " + std::to_string(kind));
            // The readings are made in the script this layout's normalisation writes. In the other
            // script, the same reading could count as a difference and add a row to the list.
            BOPDATA record = ListItemRecord(kind, "1", layout.hiragana);
            LayoutRun run(layout, record, record);
            EXPECT_EQ(Captions(run.control), layout.heading);
        }
    }
}

// Side B holds kind `kind` and side A the other one, and every text differs, so each
// layout lists every row its conditions let through for `kind`.
std::string AllRows(const Layout& layout, int32_t kind) {
    // The view mask is off while the layout is built. With it on, MaskKojinBangou puts asterisks
    // in place of the digits, and two different personal numbers would look alike. The mask object
    // is declared first so that it outlasts the run.
    ScopedViewMask mask(0);
    // Asking for kind 0 gives side A kind 1 with texts marked "1", and side B kind 0 with texts
    // marked "2". The opposite kinds make the 法人個人区分 row differ too, and they show that the
    // sections follow side B: a layout that looked at side A would list the other kind's rows.
    LayoutRun run(layout, ListItemRecord(1 - kind, "1", layout.hiragana), ListItemRecord(kind, "2", layout.hiragana));
    return Captions(run.control);
}

// Both kinds share the heading and the basic section. A corporation then gets 法人情報 and 代表者情報, an
// individual 個人情報 and 事業所情報.
TEST(CWqListItemControlLayouts, E4ListsTheSectionsOfTheOwnKind) {
    EXPECT_EQ(AllRows(kLayouts[0], 0),
              "1 データ管理のミルテ|減価償却システム\n"
              "2 基本情報|\n"
              "0 事業者コード|事業者コード\n"
              "0 事業者名フリガナ|事業者名ふりがな\n"
              "0 事業者名|事業者名\n"
              "0 法人個人区分|法人個人区分\n"
              "0 郵便番号|郵便番号\n"
              "0 所在地フリガナ|住所ふりがな\n"
              "0 所在地|住所\n"
              "0 電話番号|電話番号\n"
              "2 法人情報|\n"
              "0 法人番号|法人番号\n"
              "0 事業内容|事業種目\n"
              "0 決算月|事業年度終了月\n"
              "0 利用者ID(eLTAX)|利用者ID(eLTax)\n"
              "2 代表者情報|\n"
              "0 代表者氏名フリガナ|代表者の氏名ふりがな\n"
              "0 代表者氏名|代表者の氏名\n"
              "0 役職名|代表者役職名\n"
              "0 代表者郵便番号|代表者の郵便番号\n"
              "0 代表者住所|代表者の住所\n"
              "0 代表者電話番号|代表者の電話番号\n");
    // The captions 郵便番号, 所在地フリガナ, 所在地 and 電話番号 occur twice for an individual, once for the person
    // and once for the place of business. Only the section title above them tells the two groups
    // apart, so the order is part of what is checked.
    EXPECT_EQ(AllRows(kLayouts[0], 1),
              "1 データ管理のミルテ|減価償却システム\n"
              "2 基本情報|\n"
              "0 事業者コード|事業者コード\n"
              "0 事業者名フリガナ|事業者名ふりがな\n"
              "0 事業者名|事業者名\n"
              "0 法人個人区分|法人個人区分\n"
              "0 郵便番号|郵便番号\n"
              "0 所在地フリガナ|住所ふりがな\n"
              "0 所在地|住所\n"
              "0 電話番号|電話番号\n"
              "2 個人情報|\n"
              "0 職業|事業種目\n"
              "0 利用者ID(eLTAX)|利用者ID(eLTax)\n"
              "2 事業所情報|\n"
              "0 屋号・雅号フリガナ|屋号ふりがな\n"
              "0 屋号・雅号|屋号\n"
              "0 郵便番号|郵便番号\n"
              "0 所在地フリガナ|住所ふりがな\n"
              "0 所在地|住所\n"
              "0 電話番号|電話番号\n");
}

// E7 differs from E4 for an individual only: the mail address closes the basic section, and the
// trade-name captions use U+FF65 where E4 has the full-width dot. The escape keeps two nearly
// identical characters distinguishable in the source.
TEST(CWqListItemControlLayouts, E7AddsTheMailAddressAndWritesTheHalfWidthDot) {
    std::string corporation = AllRows(kLayouts[1], 0);
    // The corporation's list is compared with E4's own output, so a change to E4's corporation
    // rows must be made in E7 as well.
    EXPECT_EQ(corporation, AllRows(kLayouts[0], 0));
    EXPECT_EQ(AllRows(kLayouts[1], 1),
              "1 データ管理のミルテ|減価償却システム\n"
              "2 基本情報|\n"
              "0 事業者コード|事業者コード\n"
              "0 事業者名フリガナ|事業者名ふりがな\n"
              "0 事業者名|事業者名\n"
              "0 法人個人区分|法人個人区分\n"
              "0 郵便番号|郵便番号\n"
              "0 所在地フリガナ|住所ふりがな\n"
              "0 所在地|住所\n"
              "0 電話番号|電話番号\n"
              "0 メールアドレス|メールアドレス\n"
              "2 個人情報|\n"
              "0 職業|事業種目\n"
              "0 利用者ID(eLTAX)|利用者ID(eLTax)\n"
              "2 事業所情報|\n"
              "0 屋号\uFF65雅号フリガナ|屋号ふりがな\n"
              "0 屋号\uFF65雅号|屋号\n"
              "0 郵便番号|郵便番号\n"
              "0 所在地フリガナ|住所ふりがな\n"
              "0 所在地|住所\n"
              "0 電話番号|電話番号\n");
}

// No section titles appear here, so the order alone groups the rows. The kinds part after the
// telephone number: a corporation lists its business and six representative rows, an individual
// the two trade-name rows and then the business. Both end with the user ID.
TEST(CWqListItemControlLayouts, ER4ListsFlatOnTheOwnKind) {
    EXPECT_EQ(AllRows(kLayouts[2], 0),
              "0 共通基本情報|減価償却\n"
              "0 法人個人区分|事業者法人個人区分\n"
              "0 共通基本情報コード|事業者コード\n"
              "0 共通基本情報フリガナ名|氏名ﾌﾘｶﾞﾅ\n"
              "0 共通基本情報郵便番号|郵便番号\n"
              "0 共通基本情報住所１行目|住所(上段)\n"
              "0 共通基本情報住所１フリガナ名|住所ふりがな(上段)\n"
              "0 共通基本情報電話番号|電話番号(住所)\n"
              "0 事業内容|事業種目\n"
              "0 代表者氏名|代表者の氏名\n"
              "0 代表者フリガナ名|代表者の氏名ﾌﾘｶﾞﾅ\n"
              "0 代表者肩書名|代表者役職名\n"
              "0 代表者郵便番号|代表者の郵便番号\n"
              "0 代表者住所１行目|代表者の住所\n"
              "0 代表者電話番号|代表者の電話番号\n"
              "0 利用者ID(事業者用)|地方税利用者ID\n");
    EXPECT_EQ(AllRows(kLayouts[2], 1),
              "0 共通基本情報|減価償却\n"
              "0 法人個人区分|事業者法人個人区分\n"
              "0 共通基本情報コード|事業者コード\n"
              "0 共通基本情報フリガナ名|氏名ﾌﾘｶﾞﾅ\n"
              "0 共通基本情報郵便番号|郵便番号\n"
              "0 共通基本情報住所１行目|住所(上段)\n"
              "0 共通基本情報住所１フリガナ名|住所ふりがな(上段)\n"
              "0 共通基本情報電話番号|電話番号(住所)\n"
              "0 屋号|屋号\n"
              "0 屋号フリガナ名|屋号ふりがな\n"
              "0 事業内容|事業種目\n"
              "0 利用者ID(事業者用)|地方税利用者ID\n");
}

// This layout does not copy, so side B is the platform record and its kind selects the rows. The
// own system's caption now stands first.
TEST(CWqListItemControlLayouts, I4ListsTheAddressNameTradeAndRepresentativeSections) {
    EXPECT_EQ(AllRows(kLayouts[3], 0),
              "1 減価償却システム|データ管理のミルテ\n"
              "2 住所|\n"
              "0 郵便番号|郵便番号\n"
              "0 住所ふりがな(上段)|所在地フリガナ\n"
              "0 住所(上段)|所在地\n"
              "0 電話番号|電話番号\n"
              "2 氏名|\n"
              "0 利用者ID(eLTAX)|利用者ID(eLTax)\n"
              "0 氏名ふりがな|事業者名フリガナ\n"
              "0 氏名|事業者名\n"
              "0 代表者の氏名ふりがな|代表者氏名フリガナ\n"
              "0 代表者の氏名|代表者氏名\n"
              "0 代表者役職名|役職名\n"
              "2 事業種目|\n"
              "0 事業種目|事業内容\n"
              "2 代表者情報（電子申告付加情報）|\n"
              "0 代表者の郵便番号|代表者郵便番号\n"
              "0 代表者の住所|代表者所在地\n"
              "0 代表者の電話番号|代表者電話番号\n");
    // For an individual the trade name takes the place of the three representative rows under 氏名,
    // the trade is paired with 職業 instead of 事業内容, and the representative section disappears
    // together with its title.
    EXPECT_EQ(AllRows(kLayouts[3], 1),
              "1 減価償却システム|データ管理のミルテ\n"
              "2 住所|\n"
              "0 郵便番号|郵便番号\n"
              "0 住所ふりがな(上段)|所在地フリガナ\n"
              "0 住所(上段)|所在地\n"
              "0 電話番号|電話番号\n"
              "2 氏名|\n"
              "0 利用者ID(eLTAX)|利用者ID(eLTax)\n"
              "0 氏名ふりがな|事業者名フリガナ\n"
              "0 氏名|事業者名\n"
              "0 屋号ふりがな|屋号・雅号フリガナ\n"
              "0 屋号|屋号・雅号\n"
              "2 事業種目|\n"
              "0 事業種目|職業\n");
}

// The name and its reading move from 氏名 into the basic section, which leaves an individual only
// the user ID under 氏名. The basic section closes with the corporate number for a corporation, and
// with the trade name and mail address for an individual.
TEST(CWqListItemControlLayouts, I7StartsWithTheBasicSection) {
    EXPECT_EQ(AllRows(kLayouts[4], 0),
              "1 減価償却システム|データ管理のミルテ\n"
              "2 基本情報|\n"
              "0 事業者コード|事業者コード\n"
              "0 ふりがな|事業者名フリガナ\n"
              "0 事業者名|事業者名\n"
              "0 法人個人区分|法人個人区分\n"
              "0 法人番号|法人番号\n"
              "2 住所|\n"
              "0 郵便番号|郵便番号\n"
              "0 住所ふりがな(上段)|所在地フリガナ\n"
              "0 住所(上段)|所在地\n"
              "0 電話番号|電話番号\n"
              "2 氏名|\n"
              "0 利用者ID(eLTAX)|利用者ID(eLTax)\n"
              "0 代表者の氏名ふりがな|代表者氏名フリガナ\n"
              "0 代表者の氏名|代表者氏名\n"
              "0 代表者役職名|役職名\n"
              "2 事業種目|\n"
              "0 事業種目|事業内容\n"
              "2 代表者情報（電子申告付加情報）|\n"
              "0 代表者の郵便番号|代表者郵便番号\n"
              "0 代表者の住所|代表者所在地\n"
              "0 代表者の電話番号|代表者電話番号\n");
    EXPECT_EQ(AllRows(kLayouts[4], 1),
              "1 減価償却システム|データ管理のミルテ\n"
              "2 基本情報|\n"
              "0 事業者コード|事業者コード\n"
              "0 ふりがな|事業者名フリガナ\n"
              "0 事業者名|事業者名\n"
              "0 法人個人区分|法人個人区分\n"
              "0 屋号ふりがな|屋号\uFF65雅号フリガナ\n"
              "0 屋号|屋号\uFF65雅号\n"
              "0 メールアドレス|メールアドレス\n"
              "2 住所|\n"
              "0 郵便番号|郵便番号\n"
              "0 住所ふりがな(上段)|所在地フリガナ\n"
              "0 住所(上段)|所在地\n"
              "0 電話番号|電話番号\n"
              "2 氏名|\n"
              "0 利用者ID(eLTAX)|利用者ID(eLTax)\n"
              "2 事業種目|\n"
              "0 事業種目|職業\n");
}

// Both layouts are flat below a heading of kind 1. They differ in how they treat the trade name:
// I4_R4 lists it for either kind, I7_R4 for an individual only.
TEST(CWqListItemControlLayouts, I4R4AndI7R4ListFlatOnThePlatformKind) {
    EXPECT_EQ(AllRows(kLayouts[5], 0),
              "1 減価償却|共通基本情報\n"
              "0 氏名|共通基本情報名\n"
              "0 氏名ふりがな|共通基本情報フリガナ名\n"
              "0 郵便番号|共通基本情報郵便番号\n"
              "0 住所|共通基本情報住所\n"
              "0 住所ふりがな|共通基本情報住所フリガナ名\n"
              "0 電話番号|共通基本情報電話番号\n"
              "0 屋号|屋号\n"
              "0 屋号ふりがな|屋号フリガナ名\n"
              "0 代表者の氏名|代表者氏名\n"
              "0 代表者の氏名ふりがな|代表者フリガナ名\n"
              "0 代表者役職名|代表者肩書名\n"
              "0 代表者の郵便番号|代表者郵便番号\n"
              "0 代表者の住所|代表者住所１行目\n"
              "0 代表者の電話番号|代表者電話番号\n"
              "0 利用者ID(eLTAX)|地方税利用者ID\n");
    // This is the corporation's list without the six representative rows.
    EXPECT_EQ(AllRows(kLayouts[5], 1),
              "1 減価償却|共通基本情報\n"
              "0 氏名|共通基本情報名\n"
              "0 氏名ふりがな|共通基本情報フリガナ名\n"
              "0 郵便番号|共通基本情報郵便番号\n"
              "0 住所|共通基本情報住所\n"
              "0 住所ふりがな|共通基本情報住所フリガナ名\n"
              "0 電話番号|共通基本情報電話番号\n"
              "0 屋号|屋号\n"
              "0 屋号ふりがな|屋号フリガナ名\n"
              "0 利用者ID(eLTAX)|地方税利用者ID\n");
    // I7_R4 puts the kind, the code and an identifying number ahead of the name. The number is
    // 法人番号 here and 個人番号 for an individual.
    EXPECT_EQ(AllRows(kLayouts[6], 0),
              "1 減価償却|共通基本情報\n"
              "0 事業者法人個人区分|法人個人区分\n"
              "0 事業者コード|共通基本情報コード\n"
              "0 法人番号|法人番号\n"
              "0 氏名|共通基本情報名\n"
              "0 氏名ふりがな|共通基本情報フリガナ名\n"
              "0 郵便番号|共通基本情報郵便番号\n"
              "0 住所|共通基本情報住所\n"
              "0 住所ふりがな|共通基本情報住所フリガナ名\n"
              "0 電話番号(住所)|共通基本情報電話番号\n"
              "0 代表者の氏名|代表者氏名\n"
              "0 代表者の氏名ふりがな|代表者フリガナ名\n"
              "0 代表者役職名|代表者肩書名\n"
              "0 代表者の郵便番号|代表者郵便番号\n"
              "0 代表者の住所|代表者住所１行目\n"
              "0 代表者の電話番号|代表者電話番号\n"
              "0 利用者ID(eLTAX)|地方税利用者ID\n");
    EXPECT_EQ(AllRows(kLayouts[6], 1),
              "1 減価償却|共通基本情報\n"
              "0 事業者法人個人区分|法人個人区分\n"
              "0 事業者コード|共通基本情報コード\n"
              "0 個人番号|個人番号\n"
              "0 氏名|共通基本情報名\n"
              "0 氏名ふりがな|共通基本情報フリガナ名\n"
              "0 郵便番号|共通基本情報郵便番号\n"
              "0 住所|共通基本情報住所\n"
              "0 住所ふりがな|共通基本情報住所フリガナ名\n"
              "0 電話番号(住所)|共通基本情報電話番号\n"
              "0 屋号|屋号\n"
              "0 屋号ふりがな|屋号フリガナ名\n"
              "0 利用者ID(eLTAX)|地方税利用者ID\n");
}

}  // namespace
}  // namespace wq
