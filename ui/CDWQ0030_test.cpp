/*
 * Opens the data-state dialog on sample records and checks what it shows and what it returns. Each
 * test first calls SetDataStatus, then registers a handler with OnNextDialog, and only then calls
 * DoModal, because the handler has to act while the modal dialog is open. The handlers capture
 * locals by reference, so a value read inside one can still be compared after DoModal has
 * returned.
 */
#include "ui/CDWQ0030.h"

#include <gtest/gtest.h>

#include "ui/testing/WqSelectTesting.h"
#include "platform/TarnView/testing/ZVKeys.h"

namespace wq {
namespace {

class CDWQ0030Test : public testing::WqSelectTest {};

// The rows take the completion flag from 0 to 4, with neither, one or both of the other flags set.
// Flag 4 has no state name and shows "－"; both flags together are joined by "、" in one line.
TEST_F(CDWQ0030Test, ShowsTheStateAndOnlyTheFlagsThatAreSet) {
    struct Case {
        DATAPROPERTY property;
        int mode;
        const char* status;
        const char* flags;  // nullptr: the line is hidden
        const char* message;
    } cases[] = {
        {{2, "", 0, 0}, 0, "作成完了(電子変換済)", nullptr, "選択されたデータは以下の状態にあります。"},
        {{0, "", 0, 1}, 0, "未設定", "読み取り専用", "選択されたデータは以下の状態にあります。"},
        {{1, "確認待ち", 1, 0}, 0, "作成完了", "持ち出し中", "選択されたデータは以下の状態にあります。"},
        {{3, "", 1, 1}, 1, "作成完了(印刷済)", "持ち出し中、読み取り専用", "現在開かれているデータは以下の状態にあります。"},
        {{4, "", 0, 0}, 0, "－", nullptr, "選択されたデータは以下の状態にあります。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        CDWQ0030 dialog;
        dialog.SetDataStatus(&c.property, c.mode);
        driver.OnNextDialog("CDWQ0030", [&](CZVDialog&) {
            EXPECT_EQ(dialog.GetWindowTextA(), testing::kTitle);
            EXPECT_EQ(dialog.GetDlgItemTextA(CDWQ0030::IDC_STATUS), c.status);
            EXPECT_EQ(dialog.GetDlgItemTextA(CDWQ0030::IDC_COMMENT), c.property.Comment);
            // With start position 0, rfind matches only at the beginning, so the message may
            // continue after this sentence.
            EXPECT_EQ(dialog.GetDlgItemTextA(CDWQ0030::IDC_MESSAGE).rfind(c.message, 0), 0u);
            EXPECT_EQ(dialog.IsStateLineShown(), c.flags != nullptr);
            if (c.flags != nullptr) {
                EXPECT_EQ(dialog.GetDlgItemTextA(CDWQ0030::IDC_STATE), c.flags);
            }
            EXPECT_FALSE(dialog.GetFuncBar()->isVisible());
            dialog.PressKey(VK_ESCAPE);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

TEST_F(CDWQ0030Test, WithoutTheFlagLineTheWindowIsShorter) {
    DATAPROPERTY withFlags{1, "", 1, 0};
    DATAPROPERTY without{1, "", 0, 0};
    int heights[2] = {0, 0};
    int i = 0;
    for (const DATAPROPERTY* p : {&withFlags, &without}) {
        CDWQ0030 dialog;
        dialog.SetDataStatus(p, 0);
        driver.OnNextDialog("CDWQ0030", [&](CZVDialog&) { heights[i] = dialog.height(); });
        dialog.DoModal();
        ++i;
    }
    // Only the order of the heights is checked, which keeps the test independent of fonts and
    // layout metrics.
    EXPECT_LT(heights[1], heights[0]);
}

TEST_F(CDWQ0030Test, OkOpensAndTheCommentCannotBeChanged) {
    DATAPROPERTY property{0, "決算前", 0, 0};
    CDWQ0030 dialog;
    dialog.SetDataStatus(&property, 0);
    bool readOnly = false;
    driver.OnNextDialog("CDWQ0030", [&](CZVDialog&) {
        readOnly = static_cast<QLineEdit*>(dialog.GetDlgItem(CDWQ0030::IDC_COMMENT))->isReadOnly();
        // Enter on the OK button, which has the focus when the dialog opens.
        testing::SendKey(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(readOnly);
}

}  // namespace
}  // namespace wq
