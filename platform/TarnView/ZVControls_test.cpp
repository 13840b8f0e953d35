// The controls' own calls, outside any running dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "platform/TarnView/CWaitCursor.h"
#include "platform/TarnView/CZVComboBox.h"
#include "platform/TarnView/CZVDateControl.h"
#include "platform/TarnView/CZVDayEdit.h"
#include "platform/TarnView/CZVEraCombo.h"
#include "platform/TarnView/CZVLimitEdit.h"
#include "platform/TarnView/CZVListCtrl.h"
#include "platform/TarnView/CZVMonthEdit.h"
#include "platform/TarnView/CZVPushIconBtn.h"
#include "platform/TarnView/CZVDialog.h"
#include <QCoreApplication>
#include "platform/TarnView/CZVTabCtrl.h"
#include "platform/TarnView/CZVYearEdit.h"

namespace wq {
namespace {

// Each row pairs a limit in bytes, a character class with extra allowed characters, and a mode
// with one text. A limit of 0 means no limit, as the last row shows.
TEST(Edit, TakesWhatItsLimitClassAndModeAllow) {
    struct Case {
        int limit;
        int charClass;
        const char* extra;
        int mode;
        const char* text;
        bool accepted;
    } cases[] = {
        {10, CZVEdit::kAnyChar, "", 1, "山田商店", true},        // 8 bytes
        {7, CZVEdit::kAnyChar, "", 1, "山田商店", false},
        {4, CZVEdit::kAnyChar, "", 1, "ｱｲｳｴ", true},              // half-width kana: 1 byte each
        {10, CZVEdit::kLettersDigits, "-", 2, "A-01", true},
        {10, CZVEdit::kLettersDigits, "", 2, "A-01", false},
        {10, CZVEdit::kLettersDigits, "-", 2, "Ａ01", false},    // full-width letter
        {10, CZVEdit::kAnyChar, "", 2, "あ", false},             // half-width mode
        {2, CZVEdit::kDigits, "", 2, "12", true},
        {2, CZVEdit::kDigits, "", 2, "1a", false},
        {0, CZVEdit::kAnyChar, "", 1, "制限なしの長い文字列です", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CZVLimitEdit edit;
        edit.InitEdit(c.limit, c.charClass, c.extra, c.mode);
        EXPECT_EQ(edit.Accepts(c.text), c.accepted);
    }
    // SetWindowTextA goes past the typing limit of 2. The length returned is 8, two bytes for each
    // of the four characters, although the UTF-8 string holds 12 bytes.
    CZVEdit edit;
    edit.LimitText(2);
    edit.SetWindowTextA("山田商店");  // the program may show more than may be typed
    std::string text;
    EXPECT_EQ(edit.GetWindowTextA(text), 8);
    EXPECT_EQ(text, "山田商店");
}

// The list runs from the newest era to the oldest while the numbers run the other way: 令和 sits at
// index 1 but is era 5, and 明治 sits at index 5 but is era 1.
TEST(EraCombo, AddressesErasByNumberNeverByIndex) {
    CZVEraCombo era;
    ASSERT_EQ(era.GetCount(), 6);
    EXPECT_EQ(era.GetLBText(0), "");
    EXPECT_EQ(era.GetLBText(1), "令和");
    EXPECT_EQ(era.GetLBText(5), "明治");
    EXPECT_EQ(era.GetEraMode(), 0);
    struct Case {
        int set;
        int result;
        int mode;
        const char* shown;
    } cases[] = {{4, 1, 4, "平成"}, {1, 1, 1, "明治"}, {5, 1, 5, "令和"}, {0, 0, 0, ""}, {6, 0, 0, ""}, {-1, 0, 0, ""}};
    // Mode 0 chooses the blank entry and returns 0, the same result as the out-of-range 6 and -1,
    // so the return value alone does not tell a clear from a refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        EXPECT_EQ(era.SetEraMode(c.set), c.result);
        EXPECT_EQ(era.GetEraMode(), c.mode);
        EXPECT_EQ(era.GetWindowTextA(), c.shown);
    }
}

// The date control keeps no text of its own here: the test writes through it and reads the four
// bound edits, then changes an edit and reads through the control.
TEST(DateControl, ReadsFillsAndClearsItsFourParts) {
    CZVEraCombo era;
    CZVYearEdit year;
    CZVMonthEdit month;
    CZVDayEdit day;
    CZVDateControl date;
    date.SetDateEdit(&era, &year, &month, &day, 0);
    EXPECT_TRUE(date.IsEmpty());
    // Year 6 and month 7 are padded to two digits, while day 0 stands for a missing day and leaves
    // its edit empty.
    date.SetDate(4, 6, 7, 0);
    EXPECT_EQ(era.GetWindowTextA(), "平成");
    EXPECT_EQ(year.GetWindowTextA(), "06");
    EXPECT_EQ(month.GetWindowTextA(), "07");
    EXPECT_EQ(day.GetWindowTextA(), "");
    YMDDATA read = date.GetDate();
    EXPECT_EQ(read, (YMDDATA{0, 4, 6, 7, 0}));
    // Text that is not a number reads back as 0, the same value as an empty part.
    month.SetWindowTextA("x");
    EXPECT_EQ(date.GetDate().month, 0);
    date.EnableWindow(0);
    // One enabled part is enough to fail this, so it proves that EnableWindow reached all four.
    EXPECT_FALSE(era.isEnabled() || year.isEnabled() || month.isEnabled() || day.isEnabled());
    date.Clear();
    EXPECT_TRUE(date.IsEmpty());
}

TEST(ComboBox, ListCallsFollowTheWindowsComboBox) {
    CZVComboBox combo;
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.AddString("資産名"), 0);
    EXPECT_EQ(combo.AddString("構造名"), 1);
    // Inserting at the front moves the two earlier entries up by one, so 構造名 is now at index 2.
    EXPECT_EQ(combo.InsertString(0, ""), 0);
    EXPECT_EQ(combo.SetCurSel(2), 2);
    EXPECT_EQ(combo.GetWindowTextA(), "構造名");
    // An index past the end reports an error and also drops the current selection.
    EXPECT_EQ(combo.SetCurSel(3), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.FindStringExact(-1, "資産名"), 1);
    // The search visits 2, then 0, then 1, so the starting entry itself is looked at last.
    EXPECT_EQ(combo.FindStringExact(1, "資産名"), 1);  // searched after 1, wrapping round
    EXPECT_EQ(combo.FindStringExact(-1, "細目名"), CB_ERR);
    EXPECT_EQ(combo.SetItemData(2, 98), 0);
    EXPECT_EQ(combo.GetItemData(2), 98);
    // The result is the number of entries left, not the deleted index.
    EXPECT_EQ(combo.DeleteString(0), 2);
    EXPECT_EQ(combo.DeleteString(5), CB_ERR);
    EXPECT_EQ(combo.GetLBText(0), "資産名");
}

TEST(ListCtrl, ChecksAndStatesOfRows) {
    CZVListCtrl list;
    list.InsertColumn(0, "コード", LVCFMT_LEFT, 75);
    list.InsertColumn(1, "名称", LVCFMT_LEFT, 315);
    for (const char* code : {"001", "002", "003"}) {
        // InsertItem returns the new row's index, which the outer call needs to fill column 1 of
        // the same row.
        list.SetItemText(list.InsertItem(list.GetItemCount(), code), 1, std::string("名称") + code);
    }
    EXPECT_EQ(list.SetCheck(0, 1), 0);  // no check boxes yet
    list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    EXPECT_EQ(list.SetCheck(0, 1), 1);
    EXPECT_EQ(list.SetCheck(2, 1), 1);
    // Packs three checks into decimal digits: 1 + 0 * 10 + 1 * 100 = 101, so rows 0 and 2 are
    // checked and row 1 is not.
    EXPECT_EQ(list.GetCheck(0) + list.GetCheck(1) * 10 + list.GetCheck(2) * 100, 101);
    EXPECT_EQ(list.GetItemText(1, 1), "名称002");

    list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
    // The search begins after the given row: -1 covers the list from row 0, and starting from row
    // 1 finds nothing more.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetNextItem(1, LVNI_SELECTED), -1);
    EXPECT_EQ(list.GetSelectedCount(), 1);
    // The third argument is the mask of bits to change, so a state of 0 under this mask clears
    // both.
    list.SetItemState(1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED | LVIS_FOCUSED), 0u);
    EXPECT_EQ(list.GetSelectedCount(), 0);

    // Success is 1 here, whereas the combo box's SetItemData returns 0.
    EXPECT_EQ(list.SetItemData(2, 42), 1);
    EXPECT_EQ(list.GetItemData(2), 42);
    EXPECT_EQ(list.InsertItem(99, "004"), 3);  // past the end: appended
    EXPECT_EQ(list.GetCheck(3), 0);
    list.DeleteAllItems();
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST(TabCtrl, SelectsByIndex) {
    CZVTabCtrl tabs;
    EXPECT_EQ(tabs.InsertItem(0, "検索"), 0);
    EXPECT_EQ(tabs.InsertItem(1, "高度な検索"), 1);
    // Returns the tab selected before, which is 0 because the first tab inserted became current.
    EXPECT_EQ(tabs.SetCurSel(1), 0);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    // Unlike the combo box, a tab index past the end leaves the selection where it was.
    EXPECT_EQ(tabs.SetCurSel(2), -1);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    tabs.DeleteAllItems();
    EXPECT_EQ(tabs.GetItemCount(), 0);
}

TEST(PushIconBtn, IsBoundAndPlacedRightAfterItsEdit) {
    class Page : public CZVDialog {
    public:
        // The row is built in the constructor body, when the member name already exists and can be
        // bound.
        Page() : CZVDialog(905) { AddRow("事業者データベース名：", {Bind(6001, name), Text("(既定)")}); }
        CZVEdit name;
        CZVPushIconBtn browse;
    } page;
    // Created after the row was laid out, so the button has to be slipped in between the edit and
    // the text already following it.
    EXPECT_EQ(page.browse.Create("参照", &page, 6002, 15, &page.name), 1);
    EXPECT_EQ(page.GetDlgItem(6002), &page.browse);
    EXPECT_EQ(page.browse.width(), 60);
    EXPECT_FALSE(page.browse.icon().isNull());
    // Positions are final only after the page is shown and its layout events have run.
    page.show();
    QCoreApplication::processEvents();
    // Both points are converted to the page's coordinates; this one is the edit's right edge, and
    // the button must start at least 3 pixels beyond it.
    QPoint edit = page.name.mapTo(&page, QPoint(page.name.width(), 0));
    QPoint button = page.browse.mapTo(&page, QPoint(0, 0));
    EXPECT_GE(button.x(), edit.x() + 3);
    QWidget* label = nullptr;
    for (QLabel* l : page.findChildren<QLabel*>()) {
        if (l->text() == QStringLiteral("(既定)")) {
            label = l;
        }
    }
    ASSERT_NE(label, nullptr);
    EXPECT_LT(button.x(), label->mapTo(&page, QPoint(0, 0)).x());  // between the edit and what followed it
}

// Override cursors form a stack in Qt, so leaving the inner scope must still leave the outer one's
// cursor in place.
TEST(WaitCursor, NestsAndTakesItselfBack) {
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        CWaitCursor outer;
        {
            CWaitCursor inner;
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace wq
