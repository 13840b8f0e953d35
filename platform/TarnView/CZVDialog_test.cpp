/*
 * Runs small dialogs without a person and compares the events they recorded with the expected
 * ones, order included where it matters. A ZVUnattended driver has to exist before DoModal, which
 * would otherwise wait for input. A callback registered with OnNextDialog runs while the dialog is
 * open and sends keys to its controls, and the overridden events append to the dialog's log. If
 * the callback leaves the dialog open, the driver goes on with the scripted keys, or confirms when
 * there are none, so that DoModal returns. The key-mapping and function-bar tests need neither
 * driver nor DoModal.
 */
#include "platform/TarnView/CZVDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <stdexcept>

#include "platform/TarnView/CZVEdit.h"
#include "platform/TarnView/CZVTabCtrl.h"
#include "platform/TarnView/ZVUnattended.h"
#include "platform/TarnView/testing/ZVKeys.h"
#include "platform/TarnView/testing/ZVSampleDialog.h"

namespace wq {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::SendKey;
using testing::TypeText;
using testing::ZVSampleDialog;

// Three edits in a row, for focus movement; everything it sees goes into log.
class ZVFormDialog : public CZVDialog {
public:
    WQ_ZV_DIALOG_CLASS(ZVFormDialog)
    ZVFormDialog() : CZVDialog(902) {
        // The order of the rows is the order of focus: 3001 moves on to 3002, and 3003 is the last
        // control, where Enter confirms even with Enter-as-Tab on.
        AddRow("一", {Bind(3001, first)});
        AddRow("二", {Bind(3002, second)});
        AddRow("三", {Bind(3003, third)});
    }
    int OnInitDialog() override {
        CZVDialog::OnInitDialog();
        // Enter reaches NotifyOkEvent only while key 13 is on the bar; without this line no test
        // could confirm the form.
        SetFuncBtn(13, "確定", 0);
        SetFuncBtn(27, "ｷｬﾝｾﾙ", 0);
        return 1;
    }
    int NotifyOkEvent() override {
        log.push_back("ok");
        return 1;
    }
    void LocalizeFunc(int id) override { log.push_back("localize " + std::to_string(id)); }
    // Returning 1 for 3002 claims that the focus has been moved although nothing moved it, so Tab
    // leaves it where it is. The other two edits return 0 and get the default move.
    int NotifyTabEvent(int id, int backward) override {
        log.push_back("tab " + std::to_string(id) + " " + std::to_string(backward));
        return id == 3002 ? 1 : 0;
    }
    void NotifyMaxTextEvent(int id) override { log.push_back("maxtext " + std::to_string(id)); }
    // Keeps only the focus notifications, so that EN_CHANGE from typing does not get into the
    // expected sequences.
    void OnControlNotify(int id, int code) override {
        if (code == EN_SETFOCUS || code == EN_KILLFOCUS) {
            log.push_back((code == EN_SETFOCUS ? "setfocus " : "killfocus ") + std::to_string(id));
        }
    }
    int FocusedId() const { return GetDlgCtrlID(QApplication::focusWidget()); }

    CZVEdit first, second, third;
    std::vector<std::string> log;
};

TEST(VirtualKeys, MapQtKeysAndNames) {
    struct Case {
        int qtKey;
        int vk;
        const char* name;
    } cases[] = {
        {Qt::Key_Return, 13, "Enter"}, {Qt::Key_Escape, 27, "Esc"}, {Qt::Key_F1, 112, "F1"},
        {Qt::Key_F3, 114, "F3"},       {Qt::Key_F4, 115, "F4"},     {Qt::Key_F5, 116, "F5"},
        {Qt::Key_F9, 120, "F9"},       {Qt::Key_F12, 123, "F12"},   {Qt::Key_F13, 0, ""},
        {Qt::Key_Tab, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qtKey);
        EXPECT_EQ(VirtualKeyFromQtKey(c.qtKey), c.vk);
        EXPECT_EQ(VirtualKeyName(c.vk), c.name);
        // F13 and Tab both map to 0 with an empty name, so 0 has no key to map back to.
        if (c.vk != 0) {
            EXPECT_EQ(QtKeyFromVirtualKey(c.vk), c.qtKey);
            EXPECT_EQ(VirtualKeyFromName(c.name), c.vk);
        }
    }
    EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_Enter), 13);  // the keypad's Enter
    EXPECT_EQ(VirtualKeyFromName("escape"), 27);
    EXPECT_EQ(VirtualKeyFromName("f5"), 116);
    // A decimal code is accepted as a name too, but only for a bar key: 120 is F9, while 124 lies
    // just past F12 (123) and 65 is the letter A, so both give 0 below.
    EXPECT_EQ(VirtualKeyFromName("120"), 120);
    for (const char* name : {"F0", "F13", "124", "65", "", "Space"}) {
        EXPECT_EQ(VirtualKeyFromName(name), 0) << name;
    }
}

TEST(FunctionBar, PlacesEnablesAndRenamesKeys) {
    ZVSampleDialog dialog;
    EXPECT_EQ(dialog.SetFuncBtn(116, "検索", 0), 1);
    EXPECT_EQ(dialog.SetFuncBtn(116, "もう一度", 0), 0);  // already on the bar
    EXPECT_EQ(dialog.SetFuncBtn(65, "A", 0), 0);          // not a bar key
    EXPECT_EQ(dialog.ChangeAttribute(114, 0), 0);         // F3 is not on the bar
    EXPECT_EQ(dialog.ChangeFuncName(114, "参照"), 0);
    // The same button is checked through every rename and restyle below, so these must change it
    // in place and not replace it.
    QPushButton* f5 = dialog.GetFuncBar()->Button(116);
    ASSERT_NE(f5, nullptr);
    EXPECT_EQ(f5->text().toStdString(), "F5\n検索");

    EXPECT_NE(dialog.ChangeAttribute(116, 0), 0);
    EXPECT_FALSE(f5->isEnabled());
    EXPECT_EQ(dialog.PressKey(116), 0);
    EXPECT_NE(dialog.ChangeAttribute(116, 1), 0);
    EXPECT_EQ(dialog.PressKey(116), 1);
    EXPECT_EQ(dialog.ChangeFuncName(116, "絞込"), 1);
    EXPECT_EQ(f5->text().toStdString(), "F5\n絞込");
    // Style 2 drops the key name and its line break and leaves the caption; style 0 hides the
    // whole bar.
    dialog.SetFuncStyle(2);
    EXPECT_EQ(f5->text().toStdString(), "絞込");
    dialog.SetFuncStyle(0);
    // The dialog was never shown, so isVisible would be false in any case; isVisibleTo tells
    // whether the bar itself was hidden.
    EXPECT_FALSE(dialog.GetFuncBar()->isVisibleTo(&dialog));
    // F5 was pressed twice, but the press while it was disabled left no entry. The entry also
    // shows that PressKey delivers events without DoModal.
    EXPECT_THAT(dialog.log, ElementsAre("function 116"));
}

TEST(DialogKeys, KeyboardAndBarReachTheEventsOfEnabledKeysOnly) {
    ZVUnattended driver{ZVAnswers(), stdout};
    ZVSampleDialog dialog;
    int helpSeen = -1;
    driver.OnNextDialog("ZVSampleDialog", [&](CZVDialog&) {
        QWidget* in = &dialog.code;
        dialog.SetFuncBtn(112, "ヘルプ", 0);
        SendKey(in, Qt::Key_F5);
        SendKey(in, Qt::Key_F9);  // disabled
        SendKey(in, Qt::Key_F2);  // not on the bar
        dialog.helpId = 777;
        SendKey(in, Qt::Key_F1);
        // Read between the two F1 presses, because the value belongs to the latest one.
        helpSeen = dialog.GetLastHelpId();
        dialog.helpId = 0;
        SendKey(in, Qt::Key_F1);  // no help: an ordinary function key
        dialog.GetFuncBar()->Button(116)->click();
        // A refused cancel is still logged but keeps the dialog open, which lets the Enter below
        // end it with IDOK.
        dialog.allowCancel = false;
        SendKey(in, Qt::Key_Escape);
        dialog.code.setText("X1");
        SendKey(in, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(helpSeen, 777);
    // F9 and F2 leave no trace. The first F1 stops at "help 1" because it got id 777; the second
    // got 0 and goes on to "function 112". The second "function 116" comes from the click on the
    // bar.
    EXPECT_THAT(dialog.log, ElementsAre("function 116", "help 1", "help 1", "function 112", "function 116", "cancel",
                                        "ok"));
}

TEST(DialogKeys, EnterMovesOnOrConfirmsByTheEnterAsTabSettings) {
    // focusAfter is the control that has the focus after Enter, or 0 when Enter closed the dialog.
    struct Case {
        bool enterTab;
        int excluded;
        int start;
        Qt::KeyboardModifiers modifiers;
        bool confirmed;
        int focusAfter;
    } cases[] = {
        {true, 0, 3001, Qt::NoModifier, false, 3002},
        {true, 3001, 3001, Qt::NoModifier, true, 0},
        {true, 0, 3003, Qt::NoModifier, true, 0},  // the last control confirms
        {true, 0, 3001, Qt::ControlModifier, true, 0},
        {false, 0, 3001, Qt::NoModifier, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + (c.enterTab ? " enter-as-tab" : "") + " excluded " +
                     std::to_string(c.excluded));
        ZVUnattended driver{ZVAnswers(), stdout};
        ZVFormDialog dialog;
        int focusAfter = 0;
        driver.OnNextDialog("ZVFormDialog", [&](CZVDialog&) {
            dialog.SetEnterTabEmulate(c.enterTab ? 1 : 0);
            if (c.excluded != 0) {
                dialog.DisableEnterTabEmulate(c.excluded, 1);
            }
            QWidget* start = dialog.GetDlgItem(c.start);
            start->setFocus();
            SendKey(start, Qt::Key_Return, c.modifiers);
            // Still visible means that Enter only moved the focus. The dialog is then cancelled by
            // hand, because the driver would otherwise confirm it and IDOK would no longer tell
            // the two outcomes apart.
            if (dialog.isVisible()) {
                focusAfter = dialog.FocusedId();
                dialog.EndDialog(IDCANCEL);
            }
        });
        EXPECT_EQ(dialog.DoModal(), c.confirmed ? IDOK : IDCANCEL);
        EXPECT_EQ(focusAfter, c.focusAfter);
    }
}

TEST(DialogKeys, FullEditsMoveOnInFullMoveModeAndReportRefusedCharacters) {
    for (int disable : {0, 1}) {
        SCOPED_TRACE(disable);
        ZVUnattended driver{ZVAnswers(), stdout};
        ZVFormDialog dialog;
        int focusAfterFull = 0;
        driver.OnNextDialog("ZVFormDialog", [&](CZVDialog&) {
            // The argument is inverted: 0 turns full move mode on, 1 turns it off.
            dialog.DisableFullMoveMode(disable);
            dialog.first.LimitText(2);
            dialog.first.setFocus();
            dialog.log.clear();
            TypeText(&dialog.first, QStringLiteral("日"));  // two bytes: full
            focusAfterFull = dialog.FocusedId();
            // In the first run the focus has moved on to 3002, so it is brought back. The "x"
            // would make three bytes against a limit of two and is refused, which raises the
            // maxtext event in both modes.
            dialog.first.setFocus();
            TypeText(&dialog.first, QStringLiteral("x"));
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.first.GetWindowTextA(), "日");
        EXPECT_EQ(focusAfterFull, disable ? 3001 : 3002);
        EXPECT_THAT(dialog.log, ::testing::Contains("maxtext 3001"));
    }
}

TEST(DialogEvents, FocusAndTabReachTheDialogInOrder) {
    ZVUnattended driver{ZVAnswers(), stdout};
    ZVFormDialog dialog;
    driver.OnNextDialog("ZVFormDialog", [&](CZVDialog&) {
        dialog.first.setFocus();
        // Drops what opening the dialog and the first focus change logged, so the expected
        // sequence starts from a known state.
        dialog.log.clear();
        dialog.second.setFocus();
        SendKey(&dialog.second, Qt::Key_Tab);  // the dialog keeps the focus here
        SendKey(&dialog.second, Qt::Key_Backtab, Qt::ShiftModifier);
        dialog.log.push_back("focus " + std::to_string(dialog.FocusedId()));
        dialog.first.setFocus();
        SendKey(&dialog.first, Qt::Key_Tab);  // the default move
        dialog.log.push_back("focus " + std::to_string(dialog.FocusedId()));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // One focus change gives three entries: killfocus of the old control, localize for the new
    // one, then its setfocus. Tab and Shift+Tab in 3002 log only the tab event, while Tab in 3001
    // is followed by a full change to 3002. The "ok" comes from the driver confirming after the
    // callback.
    EXPECT_THAT(dialog.log,
                ElementsAre("killfocus 3001", "localize 3002", "setfocus 3002", "tab 3002 0", "tab 3002 1",
                            "focus 3002", "killfocus 3002", "localize 3001", "setfocus 3001", "tab 3001 0",
                            "killfocus 3001", "localize 3002", "setfocus 3002", "focus 3002", "ok",
                            "killfocus 3002"));  // the closing window takes the focus away
}

TEST(DialogEvents, AnErrorOfAHandlerClosesTheDialogAndIsThrownOnFromDoModal) {
    ZVAnswers answers;
    answers.Set("ZVSampleDialog", "keys", "F5,Enter");
    ZVUnattended driver{answers, stdout};
    {
        ZVSampleDialog dialog;
        dialog.onFunction = [](int) { throw std::runtime_error("書き込みに失敗しました"); };
        // Caught by hand and not with EXPECT_THROW, so that the message can be compared as well.
        try {
            dialog.DoModal();
            ADD_FAILURE() << "the handler's error should have come out of DoModal";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "書き込みに失敗しました");
        }
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_THAT(dialog.log, ElementsAre("function 116"));  // Enter was never pressed
    }
    EXPECT_EQ(CZVDialog::GetActiveDialog(), nullptr);

    // Here the error comes before the dialog is shown, yet it must leave DoModal the same way and
    // leave no active dialog behind.
    class FailingInit : public ZVSampleDialog {
        int OnInitDialog() override { throw std::runtime_error("init"); }
    } failing;
    EXPECT_THROW(failing.DoModal(), std::runtime_error);
    EXPECT_EQ(CZVDialog::GetActiveDialog(), nullptr);

    ZVSampleDialog after;  // the library is usable again
    after.onFunction = nullptr;
    after.code.setText("Z9");
    // The answers set at the top still apply: F5 now meets no throwing hook, and Enter confirms.
    EXPECT_EQ(after.DoModal(), IDOK);
}

// A dialog with a tab strip and one page created inside it, as the search filter is built.
class ZVPage : public CZVDialog {
public:
    WQ_ZV_DIALOG_CLASS(ZVPage)
    ZVPage() : CZVDialog(903) { AddRow("コメント", {Bind(4001, comment, "comment")}); }
    int OnInitDialog() override {
        CZVDialog::OnInitDialog();
        comment.LimitText(255);
        initialised = true;
        return 1;
    }
    // Focus changes of the page's edit arrive here and not in the host, since a notification goes
    // to the dialog the control is bound in.
    void OnControlNotify(int id, int code) override {
        if (code == EN_KILLFOCUS) {
            left.push_back(id);
        }
    }
    CZVEdit comment;
    bool initialised = false;
    std::vector<int> left;
};

class ZVHostDialog : public CZVDialog {
public:
    WQ_ZV_DIALOG_CLASS(ZVHostDialog)
    ZVHostDialog() : CZVDialog(904) {
        AddRow("", {Bind(5001, tabs)});
        AddWide(&area);
    }
    int OnInitDialog() override {
        CZVDialog::OnInitDialog();
        SetFuncBtn(13, "確定", 0);
        SetFuncBtn(120, "初期値", 0);
        tabs.InsertItem(0, "検索");
        // Makes the page one of the host's child dialogs and runs its OnInitDialog, so answers
        // given under ZVHostDialog also find the edit named "comment" in the page.
        page.CreateChild(&area);
        page.GetFuncBar()->hide();  // the page's keys are the dialog's
        return 1;
    }
    int NotifyFunctionEvent(int key) override {
        keys.push_back(key);
        return 1;
    }
    int NotifyOkEvent() override {
        comment = page.comment.GetWindowTextA();
        return 1;
    }
    CZVTabCtrl tabs;
    QWidget area;
    // Declared after area so that it is destroyed first. If area went first, Qt would delete its
    // child page, which is a member and not a heap object.
    ZVPage page;
    std::vector<int> keys;
    std::string comment;
};

TEST(DialogPages, APageRunsInsideItsDialogAndIsDrivenWithIt) {
    ZVAnswers answers;
    answers.Set("ZVHostDialog", "comment", "期末分");
    answers.Set("ZVHostDialog", "keys", "F9,Enter");
    ZVUnattended driver{answers, stdout};
    ZVHostDialog dialog;
    driver.OnNextDialog("ZVHostDialog", [&](CZVDialog&) {
        SendKey(&dialog.page.comment, Qt::Key_F9);  // a key typed in the page reaches the dialog
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.page.initialised);
    EXPECT_EQ(dialog.comment, "期末分");
    // One F9 was typed in the page's edit by the callback, the other comes from the scripted keys;
    // both arrive at the host.
    EXPECT_THAT(dialog.keys, ElementsAre(120, 120));
    ASSERT_EQ(dialog.GetChildDialogs().size(), 1u);
    EXPECT_EQ(dialog.GetChildDialogs()[0], &dialog.page);
    EXPECT_THAT(dialog.page.left, ::testing::Contains(4001));
}

TEST(DialogEvents, EndDialogInOnInitDialogReturnsWithoutShowing) {
    class Ends : public ZVSampleDialog {
        int OnInitDialog() override {
            ZVSampleDialog::OnInitDialog();
            // Ends the dialog before it is shown; DoModal must return this result, and the empty
            // log shows that no event was delivered.
            EndDialog(IDCANCEL);
            return 1;
        }
    } dialog;
    ZVUnattended driver{ZVAnswers(), stdout};
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.log.empty());
}

}  // namespace
}  // namespace wq
