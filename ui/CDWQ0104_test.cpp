/*
 * Runs the business-database list as a modal dialog and checks what it shows, what it returns and
 * what it does to the caller's list. Each test hands over a list by pointer, registers a step with
 * the driver before DoModal, and acts on or reads the open dialog inside that step. Results are
 * compared after DoModal returns, because the sorted order must outlast the dialog.
 */
#include "ui/CDWQ0104.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/testing/WqSelectTesting.h"

namespace wq {
namespace {

using ::testing::ElementsAre;
using testing::BopDatabase;

class CDWQ0104Test : public testing::WqSelectTest {
protected:
    // Joins name and key, so that entries with equal names can still be told apart and their order
    // checked.
    std::vector<std::string> Names(const std::vector<CVelkCMDBopDBInfo>& list) {
        std::vector<std::string> names;
        for (const auto& info : list) names.push_back(info.DisplayName + "/" + info.DatabaseKey);
        return names;
    }
};

TEST_F(CDWQ0104Test, SortsByNameWithTheDefaultFirstAndPreselectsTheLastMatch) {
    std::vector<CVelkCMDBopDBInfo> list = {BopDatabase("k1", "東京"), BopDatabase("k2", "DATABASE(既定)"),
                                           BopDatabase("k3", "大阪"), BopDatabase("k4", "ABC"),
                                           BopDatabase("k5", "東京")};
    // These indexes refer to the order before sorting: 3 is ABC, 2 is 大阪.
    list[3].UpdateDate.SetStatus(COleDateTime::null);
    list[2].UpdateDate.SetStatus(COleDateTime::invalid);
    CDWQ0104 dialog;
    // The key is left empty because preselection goes by name; the k5 returned at the end comes
    // from the list's own entry.
    dialog.SetSelectBopDBInfo(BopDatabase("", "東京"));
    dialog.SetBopDBInfoList(&list);
    std::vector<std::string> shown;
    int selected = -1;
    driver.OnNextDialog("CDWQ0104", [&](CZVDialog&) {
        CZVListCtrl& l = dialog.GetList();
        for (int r = 0; r < l.GetItemCount(); ++r) shown.push_back(l.GetItemText(r, 0) + "|" + l.GetItemText(r, 1));
        selected = l.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Shift_JIS orders 大 (91E5) before 東 (938C); equal names keep their order.
    EXPECT_THAT(shown, ElementsAre("DATABASE(既定)|2024/03/01 10:20:30", "ABC|", "大阪|Invalid DateTime",
                                   "東京|2024/03/01 10:20:30", "東京|2024/03/01 10:20:30"));
    EXPECT_EQ(selected, 4);
    EXPECT_THAT(Names(list), ElementsAre("DATABASE(既定)/k2", "ABC/k4", "大阪/k3", "東京/k1", "東京/k5"));
    EXPECT_EQ(dialog.GetSelectBopDBInfo().DatabaseKey, "k5");
}

// No entry is called 名古屋, so the first row starts out selected, yet cancelling still returns k9.
// The list stays sorted even after a cancel.
TEST_F(CDWQ0104Test, NothingChosenKeepsTheDialogOpenAndCancelKeepsTheChoice) {
    std::vector<CVelkCMDBopDBInfo> list = {BopDatabase("k1", "東京"), BopDatabase("k2", "ABC")};
    CDWQ0104 dialog;
    dialog.SetSelectBopDBInfo(BopDatabase("k9", "名古屋"));
    dialog.SetBopDBInfoList(&list);
    int firstSelected = -1;
    driver.OnNextDialog("CDWQ0104", [&](CZVDialog&) {
        firstSelected = dialog.GetList().GetNextItem(-1, LVNI_SELECTED);
        // Removes the preselection, so that Enter finds no row and brings up the message.
        dialog.GetList().SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
        dialog.PressKey(VK_RETURN);
        EXPECT_TRUE(dialog.isVisible());
        dialog.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(firstSelected, 0);
    EXPECT_THAT(boxes.Texts(), ElementsAre("データが選択されていません。"));
    EXPECT_EQ(boxes.boxes[0].style, MB_ICONINFORMATION);
    EXPECT_EQ(dialog.GetSelectBopDBInfo().DatabaseKey, "k9");
    EXPECT_THAT(Names(list), ElementsAre("ABC/k2", "東京/k1"));
}

TEST_F(CDWQ0104Test, ADoubleClickChoosesTheRow) {
    std::vector<CVelkCMDBopDBInfo> list = {BopDatabase("k1", "A"), BopDatabase("k2", "B")};
    CDWQ0104 dialog;
    dialog.SetBopDBInfoList(&list);
    driver.OnNextDialog("CDWQ0104", [&](CZVDialog&) {
        CZVListCtrl& l = dialog.GetList();
        // Row 0 is preselected, so it is cleared first; the search from the top then finds row 1.
        l.SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
        l.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        emit l.cellDoubleClicked(1, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSelectBopDBInfo().DatabaseKey, "k2");
}

}  // namespace
}  // namespace wq
