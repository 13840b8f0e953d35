/*
 * Drives the dialog base through a small derived dialog with one edit field and checks its
 * messages, function keys, registry settings, field utilities and printer check. Message boxes are
 * collected in the fixture's boxes, where the tests read text, caption and style. Raised turns an
 * exception into one string, so a single comparison covers both the message and the method that
 * traced it. The function key test is one long sequence in which each step relies on the state
 * left by those before it.
 */
#include "ui/CWQComDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/CWQPrinterAccess.h"
#include "ui/testing/WqSelectTesting.h"
#include "platform/TarnView/CZVEdit.h"
#include "platform/TarnView/testing/ZVTestFiles.h"

namespace wq {
namespace {

using ::testing::ElementsAre;
using testing::kTitle;
using testing::WqBox;
using testing::ZVScopedEnv;

// Only id 3001 is bound to a control, so 3999 can stand for a control that does not exist. The
// edit is public so that tests can set and read its text without going through the utilities under
// test.
class ComTestDialog : public CWQComDialog {
public:
    WQ_ZV_DIALOG_CLASS(ComTestDialog)
    ComTestDialog() : CWQComDialog(990) { AddRow("日", {Bind(3001, edit)}); }
    CZVEdit edit;
};

// Gives "message @Class::function" for a CWQException and an empty string when nothing is thrown.
// Exceptions of other types pass through and fail the test.
std::string Raised(const std::function<void()>& action) {
    try {
        action();
    } catch (const CWQException& e) {
        // The count is checked before trace entry 0 is read, so an exception without a trace
        // yields its message alone.
        return e.GetMessage() + (e.GetTraceCount() > 0 ? " @" + e.GetTrace(0).className + "::" + e.GetTrace(0).function
                                                        : "");
    }
    return "";
}

class CWQComDialogTest : public testing::WqSelectTest {};

TEST_F(CWQComDialogTest, MessagesShowTheirTextOrTheProgramError) {
    ComTestDialog dialog;
    dialog.AddMessage("001", "データが選択されていません。", MB_ICONINFORMATION);
    // The second text must not replace the first; the box shown for "001" further down proves that
    // it did not.
    EXPECT_EQ(Raised([&] { dialog.AddMessage("001", "別の文", MB_ICONEXCLAMATION); }),
              "処理メッセージが重複しています。 @ComTestDialog::AddMessage()");
    // One answer is queued for each of the two boxes to come, the registered message and the
    // unknown code.
    boxes.answers = {IDOK, IDOK};
    EXPECT_EQ(dialog.DisplayMessage("001"), IDOK);
    dialog.DisplayMessage("999");
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, "データが選択されていません。");
    EXPECT_EQ(boxes.boxes[0].caption, kTitle);
    EXPECT_EQ(boxes.boxes[0].style, MB_ICONINFORMATION);
    EXPECT_EQ(boxes.boxes[1].text, "プログラムのエラーが発生しました。");
    EXPECT_EQ(boxes.boxes[1].style, 0u);
}

TEST_F(CWQComDialogTest, FunctionKeysAreRecordedSavedAndRestored) {
    ComTestDialog dialog;
    EXPECT_EQ(dialog.SetFuncBtn(120, "初期値", 0), 1);
    EXPECT_EQ(dialog.SetFuncBtn(13, "確定", 0), 1);
    EXPECT_EQ(dialog.SetFuncBtn(200, "なし", 0), 0);  // not a key of the bar
    // A key the bar refused must leave no record, so its caption reads as empty.
    EXPECT_EQ(dialog.GerFucnName(200), "");

    // A key the bar refuses leaves the table alone; one the bar took but nobody
    // registered here is an error.
    EXPECT_EQ(dialog.ChangeAttribute(116, 0), 0);
    // The key goes onto the bar directly, past the dialog's SetFuncBtn, so the bar knows 116 while
    // the dialog has no record of it. The same call that returned 0 above now raises.
    dialog.GetFuncBar()->SetFuncBtn(116, "検索", 0);
    EXPECT_EQ(Raised([&] { dialog.ChangeAttribute(116, 0); }),
              "ファンクションキーが未登録です。 @ComTestDialog::ChangeAttribute()");

    // The rename reaches the current caption only; the default caption remains the one given to
    // SetFuncBtn.
    EXPECT_EQ(dialog.ChangeFuncName(120, "戻す"), 1);
    EXPECT_EQ(dialog.GerFucnName(120), "戻す");
    EXPECT_EQ(dialog.GetFuncNameDef(120), "初期値");

    // The save records state 1 for keys 120 and 13, and the second save must fail because nothing
    // has been restored yet.
    dialog.SaveFuctionAttribute();
    EXPECT_EQ(Raised([&] { dialog.SaveFuctionAttribute(); }),
              "ファンクションキーが元に戻されていません。 @ComTestDialog::SaveFuctionAttribute()");
    dialog.ChangeAttributeAll(0);
    EXPECT_FALSE(dialog.GetFuncBar()->IsKeyEnabled(13));
    EXPECT_EQ(dialog.GetFuncAttribute(120), 0);
    // The restore walks the saved keys 120 and 13. Key 116 is in neither table, so it does not
    // raise the unregistered-key error here.
    dialog.RestoreFunctionAttribute();
    EXPECT_TRUE(dialog.GetFuncBar()->IsKeyEnabled(13));
    EXPECT_TRUE(dialog.GetFuncBar()->IsKeyEnabled(120));
    EXPECT_EQ(dialog.GetFuncAttribute(120), 1);
    dialog.SaveFuctionAttribute();  // allowed again after the restore
}

TEST_F(CWQComDialogTest, FocusSettingsComeFromTheRegistry) {
    // The last case separates the two settings: a full-move value of 5 counts simply as on, giving
    // 0, while an enter-move value of 2 comes back unchanged.
    struct Case {
        const char* name;
        bool set;
        uint32_t fullMove;
        uint32_t enterMove;
        int disableFullMove;
        int enterTab;
    } cases[] = {
        {"missing", false, 0, 0, 1, 0},
        {"off", true, 0, 0, 1, 0},
        {"on", true, 1, 1, 0, 1},
        {"other values", true, 5, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWQRegist regist("TOLVE", "Wq70", 1);
        // The missing case writes nothing and runs first, before any other case has stored a
        // value.
        if (c.set) {
            regist.SetValue("WinInf", c.fullMove, "FullMoveMode");
            regist.SetValue("WinInf", c.enterMove, "EnterMoveMode");
        }
        ComTestDialog dialog;
        EXPECT_EQ(dialog.GetSystemDisableFullMoveMode(), c.disableFullMove);
        EXPECT_EQ(dialog.GetSystemEnterTabEmulateMode(), c.enterTab);
    }
}

TEST_F(CWQComDialogTest, ControlUtilitiesPadAndRefuse) {
    ComTestDialog dialog;
    // The last case has two characters but more than two bytes, so it would fail if the length
    // were counted in bytes.
    struct Case {
        const char* text;
        int width;
        const char* result;
    } pads[] = {{"7", 4, "0007"}, {"", 4, ""}, {"1234", 4, "1234"}, {"日1", 3, "0日1"}};
    for (const Case& c : pads) {
        SCOPED_TRACE(c.text);
        dialog.edit.setText(QString::fromUtf8(c.text));
        dialog.ZeroPading(3001, c.width);
        EXPECT_EQ(dialog.edit.GetWindowTextA(), c.result);
    }
    // Five characters for a width of 4 must raise, not lose a digit.
    dialog.edit.setText("12345");
    EXPECT_EQ(Raised([&] { dialog.ZeroPading(3001, 4); }), "EDIT SIZE ERROR [3001] @ComTestDialog::ZeroPading()");
    EXPECT_EQ(Raised([&] { dialog.ZeroPading(3999, 4); }), "NOT CREATE WINDOW [3999] @ComTestDialog::ZeroPading()");
    EXPECT_EQ(Raised([&] { dialog.YMDAddZero(3999); }), "NOT CREATE WINDOW [3999] @ComTestDialog::YMDAddZero()");

    // These cover the leading-number reading: "-3" and "0" are below 1 and "x" reads as 0, so all
    // three empty the field, while "7日" keeps its 7.
    struct Zero {
        const char* text;
        const char* result;
    } zeros[] = {{"5", "05"}, {"0", ""}, {"-3", ""}, {"12", "12"}, {"x", ""}, {"7日", "07"}};
    for (const Zero& z : zeros) {
        SCOPED_TRACE(z.text);
        dialog.edit.setText(QString::fromUtf8(z.text));
        dialog.YMDAddZero(3001);
        EXPECT_EQ(dialog.edit.GetWindowTextA(), z.result);
    }
    // Reading stops at the first character that is not a digit, so the unit after the number does
    // no harm.
    dialog.edit.setText("42年");
    EXPECT_EQ(dialog.GetDlgItemValue(3001), 42.0);
}

TEST_F(CWQComDialogTest, PrinterCheckAsksTheSystemForItsDefaultPrinter) {
    ComTestDialog dialog;
    {
        // The print system takes a default named in the environment first.
        ZVScopedEnv printer("PRINTER", "経理部プリンタ");
        EXPECT_EQ(dialog.PrinterCheck(1), 1);
        EXPECT_TRUE(boxes.boxes.empty());
    }
    // With no reachable CUPS server and neither LPDEST nor PRINTER set, there is no source left
    // for a default printer, whatever the machine running the test has installed.
    ZVScopedEnv noServer("CUPS_SERVER", "/nonexistent/cups.sock");
    ::unsetenv("LPDEST");
    const char* printer = std::getenv("PRINTER");
    // The value is copied before unsetenv, since the pointer from getenv may not stay valid
    // afterwards. From then on the pointer only tells whether the variable was set at all.
    std::string keep = printer != nullptr ? printer : "";
    ::unsetenv("PRINTER");
    // The same lack of a printer is checked silently first and then with the box, so the single
    // text found below must come from the second call.
    EXPECT_EQ(dialog.PrinterCheck(0), 0);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(dialog.PrinterCheck(1), 0);
    EXPECT_THAT(boxes.Texts(),
                ElementsAre("OSにプリンタが組み込まれていません。\nOSのメニューよりプリンタの追加を行って下さい。"));
    EXPECT_EQ(boxes.boxes[0].style, MB_ICONINFORMATION);
    if (printer != nullptr) ::setenv("PRINTER", keep.c_str(), 1);
}

// The check asks the printer access for the program's default printer and tells the
// person only when asked to.
TEST_F(CWQComDialogTest, PrinterCheckGoesThroughThePrinterAccess) {
    ComTestDialog dialog;
    std::vector<std::string> asked;
    std::string answer;
    // The query takes the place of the system's answer and captures answer by reference, so
    // assigning it later changes what the next check sees.
    ScopedPrinterQuery query([&](const std::string& product, const std::string& program) {
        asked.push_back(product + "/" + program);
        return answer;
    });
    EXPECT_EQ(dialog.PrinterCheck(1), 0);
    EXPECT_EQ(dialog.PrinterCheck(0), 0);
    answer = "経理部プリンタ";
    EXPECT_EQ(dialog.PrinterCheck(1), 1);
    // Three entries for three checks show that the result is not remembered between calls and that
    // the program's own keys are passed each time.
    EXPECT_THAT(asked, ElementsAre("TOLVE/Wq70", "TOLVE/Wq70", "TOLVE/Wq70"));
    // Only the first check shows a box: the second passes 0 and the third finds a printer.
    EXPECT_THAT(boxes.Texts(),
                ElementsAre("OSにプリンタが組み込まれていません。\nOSのメニューよりプリンタの追加を行って下さい。"));
    EXPECT_EQ(boxes.boxes[0].caption, kTitle);
    EXPECT_EQ(boxes.boxes[0].style, MB_ICONINFORMATION);
}

// Without a query of its own the access asks CUPS, which names the user's chosen printer.
TEST_F(CWQComDialogTest, ThePrinterAccessAsksCups) {
    ScopedPrinterQuery none(nullptr);
    ZVScopedEnv printer("PRINTER", "経理部プリンタ");
    EXPECT_EQ(CWQPrinterAccess::GetPrinterDefault("TOLVE", "Wq70"), "経理部プリンタ");
}

}  // namespace
}  // namespace wq
