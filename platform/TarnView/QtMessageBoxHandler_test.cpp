/*
 * Runs real message boxes and checks what they show, which answer a click gives and which window
 * owns them. Since a box blocks its caller until it is closed, a helper queues a timer first; the
 * timer fires in the box's own event loop, records the box and clicks a button. The record is
 * compared after the call has returned. One test goes through a table of styles, the other opens a
 * box from within a running dialog.
 */
#include "platform/TarnView/QtMessageBoxHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/TarnView/ZVUnattended.h"
#include "platform/TarnView/testing/ZVSampleDialog.h"

namespace wq {
namespace {

using ::testing::ElementsAreArray;

// A copy of what the box showed, as the box is a local of ShowQtMessageBox and gone once that
// returns. The owner is kept as a bare pointer to compare.
struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<std::string> buttons;
    std::string defaultButton;
    QWidget* owner = nullptr;
};

// Shows the box and, once it is up, notes what it shows and clicks the named button.
int ShowAndClick(const std::string& text, uint32_t style, const std::string& click, Seen* seen) {
    // Must be queued before the call below, which does not return until the box is closed. With a
    // delay of 0 it runs as soon as the box's event loop does.
    QTimer::singleShot(0, [click, seen] {
        auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda, not the test that called the helper.
        ASSERT_NE(box, nullptr);
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->owner = box->parentWidget();
        seen->defaultButton = box->defaultButton() ? box->defaultButton()->text().toStdString() : "";
        QAbstractButton* target = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            seen->buttons.push_back(b->text().toStdString());
            if (b->text().toStdString() == click) {
                target = b;
            }
        }
        ASSERT_NE(target, nullptr) << click;
        target->click();
    });
    return ShowQtMessageBox(text, "WQ70toPV70", style);
}

TEST(QtMessageBox, ButtonsIconsAndAnswersFollowTheStyle) {
    // The button clicked often differs from the default one, as with MB_YESNO and MB_DEFBUTTON2,
    // where No is the default and Yes is clicked. This shows that the answer follows the click.
    struct Case {
        uint32_t style;
        QMessageBox::Icon icon;
        std::vector<std::string> buttons;
        const char* defaultButton;
        const char* click;
        int answer;
    } cases[] = {
        {MB_OK | MB_ICONEXCLAMATION, QMessageBox::Warning, {"OK"}, "OK", "OK", IDOK},
        {MB_OK | MB_ICONINFORMATION, QMessageBox::Information, {"OK"}, "OK", "OK", IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, QMessageBox::Question, {"OK", "キャンセル"}, "OK", "キャンセル", IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON2, QMessageBox::NoIcon, {"はい(&Y)", "いいえ(&N)"}, "いいえ(&N)", "はい(&Y)", IDYES},
        {MB_YESNOCANCEL | MB_ICONERROR, QMessageBox::Critical, {"はい(&Y)", "いいえ(&N)", "キャンセル"}, "はい(&Y)",
         "いいえ(&N)", IDNO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Seen seen;
        EXPECT_EQ(ShowAndClick("データが存在しません。", c.style, c.click, &seen), c.answer);
        EXPECT_EQ(seen.title.toStdString(), "WQ70toPV70");
        EXPECT_EQ(seen.text.toStdString(), "データが存在しません。");
        EXPECT_EQ(seen.icon, c.icon);
        std::vector<std::string> shown = seen.buttons;
        // Both lists are sorted because Qt may arrange buttons by role and platform; the test
        // checks which buttons there are, not their order.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> wanted = c.buttons;
        std::sort(wanted.begin(), wanted.end());
        EXPECT_THAT(shown, ElementsAreArray(wanted));
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
    }
}

TEST(QtMessageBox, IsOwnedByTheRunningDialog) {
    ZVUnattended driver{ZVAnswers(), stdout};
    testing::ZVSampleDialog dialog;
    dialog.code.setText("A1");
    Seen seen;
    // Registered before DoModal, which blocks. The box then opens while the dialog runs, so Owner
    // finds that dialog; seen is captured by reference and read after DoModal returns.
    driver.OnNextDialog("ZVSampleDialog", [&](CZVDialog&) { ShowAndClick("確認", MB_OK, "OK", &seen); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(seen.owner, &dialog);
}

}  // namespace
}  // namespace wq
