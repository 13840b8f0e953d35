/*
 * Runs the unattended driver in-process against a sample dialog and checks what the dialog
 * recorded, what the driver printed and what it threw. Answers are built in code or read from a
 * file, and the driver must exist before DoModal, since DoModal hands the dialog to the driver in
 * force. Inner dialogs and message boxes are raised from the sample dialog's onFunction hook,
 * which the F5 key of the answers triggers, so they run inside the outer DoModal. A refused answer
 * or a stuck window surfaces as ZVUnattendedError from DoModal, or from the call itself when no
 * dialog is up.
 */
#include "platform/TarnView/ZVUnattended.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QMessageBox>
#include <random>
#include <stdexcept>

#include "platform/TarnView/CFileDialog.h"
#include "platform/TarnView/testing/ZVSampleDialog.h"
#include "platform/TarnView/testing/ZVTestFiles.h"

namespace wq {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ZVSampleDialog;
using testing::ZVScopedEnv;
using testing::ZVTempFolder;

// A second dialog for nesting: one edit; it refuses its confirm and cancel keys when
// told to.
class ZVInnerDialog : public CZVDialog {
public:
    WQ_ZV_DIALOG_CLASS(ZVInnerDialog)
    ZVInnerDialog() : CZVDialog(901) { AddRow("名称", {Bind(2001, name)}); }
    // The base call comes first; the two keys labelled after it are 13 (Enter), the default
    // confirm key, and 27 (Esc), which the driver presses if the dialog is still open.
    int OnInitDialog() override {
        CZVDialog::OnInitDialog();
        SetFuncBtn(13, "確定", 0);
        SetFuncBtn(27, "ｷｬﾝｾﾙ", 0);
        return 1;
    }
    // Returning 0 refuses the key and keeps the dialog open, 1 lets it close. With stubborn set,
    // neither Enter nor Esc ends the dialog, which is the state the driver must turn into an
    // error.
    int NotifyOkEvent() override { return stubborn ? 0 : 1; }
    int NotifyCancelEvent() override { return stubborn ? 0 : 1; }
    CZVEdit name;
    bool stubborn = false;
};

// Goes the whole way from the environment variable through the file and the driver to the dialog.
// Controls are named both by id and by the bound name "code", and no "keys" are given, so the
// default confirm key closes the dialog.
TEST(Unattended, ConfirmsTheDialogWithTheValuesOfTheAnswersFile) {
    ZVTempFolder folder;
    std::string file = folder.Write("answers.ini",
                                    "[ZVSampleDialog]\n"
                                    "1012=令和\n"
                                    "1065=6\n"
                                    "1066=7\n"
                                    "1067=31\n"
                                    "code=A-01\n"
                                    "1339=取得年月日順\n"
                                    "1000=1\n"
                                    "1151=0,002\n");
    ZVScopedEnv env(ZVUnattended::kEnvironmentVariable, file);
    ::testing::internal::CaptureStderr();
    // The variable must already be set here. A null driver would leave DoModal waiting for a
    // person, hence the ASSERT that stops the test.
    std::unique_ptr<ZVUnattended> driver = ZVUnattended::FromEnvironment();
    ASSERT_NE(driver, nullptr);
    ZVSampleDialog dialog;
    int result = dialog.DoModal();
    std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(result, IDOK);
    // The era is answered by the text of its entry, and the dialog reads it back as the number 5.
    EXPECT_EQ(dialog.seen.era, 5);
    EXPECT_EQ(dialog.seen.year, 6);
    EXPECT_EQ(dialog.seen.month, 7);
    EXPECT_EQ(dialog.seen.day, 31);
    // The month edit was left as a person leaves it, so its own completion ran.
    EXPECT_EQ(dialog.seenMonthText, "07");
    EXPECT_EQ(dialog.seenCode, "A-01");
    EXPECT_EQ(dialog.seenOrder, 1);
    EXPECT_EQ(dialog.seenLumpSum, 1);
    // The answer "0,002" comes back as entries 0 and 1, so "002" is not taken as index 2.
    EXPECT_THAT(dialog.seenChecked, ElementsAre(0, 1));
    // "ok" comes last because the values are set before the confirm key is pressed. The plain
    // edits leave no entry in this log.
    EXPECT_THAT(dialog.log, ElementsAre("notify 1012 1", "notify 1339 1", "clicked 1000", "notify 1000 0", "ok"));
    EXPECT_THAT(err, HasSubstr("[無人実行] ZVSampleDialog -> 1（確定）"));
}

TEST(Unattended, ARefusedConfirmGetsEscOnceAndThenFailsNamingTheDialog) {
    for (bool cancelAllowed : {true, false}) {
        SCOPED_TRACE(cancelAllowed);
        // Braces are needed: with parentheses this line would declare a function taking a
        // function, not build a driver.
        ZVUnattended driver{ZVAnswers()};  // no code: the confirm key is refused
        ZVSampleDialog dialog;
        dialog.allowCancel = cancelAllowed;
        ::testing::internal::CaptureStderr();
        if (cancelAllowed) {
            // With cancelling allowed, the refused Enter is followed by Esc and DoModal returns
            // normally; only a dialog that also refuses Esc throws.
            EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        } else {
            try {
                dialog.DoModal();
                ADD_FAILURE() << "the dialog should have failed the run";
            } catch (const ZVUnattendedError& e) {
                EXPECT_THAT(e.what(), HasSubstr("ダイアログ ZVSampleDialog がキーとEscの後も開いたまま"));
            }
        }
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(dialog.isVisible());
        // Holds after the throw as well: a failed run must not leave a hidden dialog registered as
        // the active one, or later message boxes would be matched to it.
        EXPECT_EQ(CZVDialog::GetActiveDialog(), nullptr);
        // One "ok" and one "cancel" in both rounds show that neither key is pressed a second time.
        EXPECT_THAT(dialog.log, ElementsAre("ok", "cancel"));
        EXPECT_THAT(err, HasSubstr("[WQ70toPV70] コードを入力してください。 -> OK"));
        EXPECT_THAT(err, HasSubstr("[無人実行] ZVSampleDialog はキーの後も開いています。Escを押します。"));
    }
}

// The inner dialog opens while the outer one is still handling F5. The outer Enter must wait until
// the inner dialog has closed, and it must reach the outer dialog.
TEST(Unattended, NestedDialogsAreDrivenFromTheirOwnSections) {
    ZVAnswers answers;
    answers.Set("ZVSampleDialog", "code", "B2");
    answers.Set("ZVSampleDialog", "keys", "F5,Enter");
    // No "keys" for the inner section, so the default confirm key closes it.
    answers.Set("ZVInnerDialog", "2001", "山田商店");
    ZVUnattended driver{answers, stdout};
    ZVSampleDialog dialog;
    std::string inner;
    int innerResult = 0;
    dialog.onFunction = [&](int) {
        ZVInnerDialog nested;
        innerResult = nested.DoModal();
        // The edit belongs to nested, so its text is copied out before the handler returns and
        // destroys it.
        inner = nested.name.GetWindowTextA();
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(innerResult, IDOK);
    EXPECT_EQ(inner, "山田商店");
    // 116 is the virtual key code of F5 (0x74). The inner dialog's confirm adds nothing to the
    // outer log.
    EXPECT_THAT(dialog.log, ElementsAre("function 116", "ok"));
}

// The error starts in the inner DoModal, passes through the outer dialog's key handler and must
// leave the outer DoModal still naming the inner dialog.
TEST(Unattended, ANestedDialogThatStaysOpenFailsTheOuterDialogToo) {
    ZVAnswers answers;
    answers.Set("ZVSampleDialog", "keys", "F5");
    ZVUnattended driver{answers, stdout};
    ZVSampleDialog dialog;
    dialog.onFunction = [&](int) {
        ZVInnerDialog nested;
        nested.stubborn = true;
        nested.DoModal();
        dialog.log.push_back("not reached");
    };
    try {
        dialog.DoModal();
        ADD_FAILURE() << "the run should have failed";
    } catch (const ZVUnattendedError& e) {
        EXPECT_THAT(e.what(), HasSubstr("ダイアログ ZVInnerDialog がキーとEscの後も開いたまま"));
    }
    EXPECT_FALSE(dialog.isVisible());
    // Neither "not reached" nor "ok" or "cancel" follows: the handler was abandoned at the throw,
    // and the outer dialog was closed without its own keys being tried.
    EXPECT_THAT(dialog.log, ElementsAre("function 116"));
}

TEST(Unattended, MessageBoxesAnswerFromTheFileAndPrintTheirText) {
    ZVAnswers answers;
    answers.Set("ZVSampleDialog", "code", "C3");
    answers.Set("ZVSampleDialog", "keys", "F5,Enter");
    // Taken in order, one per box: No for the first, Cancel for the second. The third box finds
    // the list empty and falls back to its default button, which MB_DEFBUTTON2 makes No.
    answers.Set("ZVSampleDialog", "MessageBoxes", "No,Cancel");
    answers.Set("MessageBox", "answers", "Cancel");
    std::vector<int> inside;
    int outside = 0;
    ::testing::internal::CaptureStderr();
    {
        ZVUnattended driver{answers};
        ZVSampleDialog dialog;
        dialog.onFunction = [&](int) {
            inside.push_back(AfxMessageBox("保存しますか？", MB_YESNO | MB_ICONQUESTION));
            inside.push_back(AfxMessageBox("中止しますか？", MB_OKCANCEL));
            // The list is used up: the default button.
            inside.push_back(AfxMessageBox("削除しますか？", MB_YESNO | MB_DEFBUTTON2));
        };
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // The dialog has ended by now, so this box takes its answer from [MessageBox] and not from
        // the dialog's section.
        outside = KoAfxMessageBox("終了しますか？", MB_OKCANCEL);
    }
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(inside, ElementsAre(IDNO, IDCANCEL, IDNO));
    EXPECT_EQ(outside, IDCANCEL);
    EXPECT_THAT(err, HasSubstr("[WQ70toPV70] 保存しますか？ -> いいえ\n"));
    EXPECT_THAT(err, HasSubstr("[WQ70toPV70] 中止しますか？ -> キャンセル\n"));
    EXPECT_THAT(err, HasSubstr("[WQ70toPV70] 削除しますか？ -> いいえ\n"));
    EXPECT_THAT(err, HasSubstr("[WQ70toPV70] 終了しますか？ -> キャンセル\n"));
}

// A NUL in a message would end its log line there: what follows it is shown too.
TEST(Unattended, TheLogShowsANulInAMessageAndWhatFollowsIt) {
    ZVAnswers answers;
    ::testing::internal::CaptureStderr();
    {
        ZVUnattended driver{answers};
        // The length must be given, as a plain literal would end at the NUL. In UTF-8 it is 28
        // bytes: 15 for the first five characters, 1 for the blank, 3 for "C", NUL and "D", 1 + 3
        // + 1 for the kana between blanks, and 4 for "TANI". Changing the text means counting
        // again.
        KoAfxMessageBox(std::string("資産コード C\0D の TANI", 28), MB_OK);
    }
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("] 資産コード C\\0D の TANI -> OK\n"));
}

TEST(Unattended, AnAnswerTheBoxDoesNotOfferFailsTheDialog) {
    ZVAnswers answers;
    answers.Set("ZVSampleDialog", "keys", "F5");
    answers.Set("ZVSampleDialog", "MessageBoxes", "Yes");
    ZVUnattended driver{answers, stdout};
    ZVSampleDialog dialog;
    // The style carries only an icon, and MB_OK is 0, so the box offers OK alone and the answer
    // "Yes" fits no button.
    dialog.onFunction = [](int) { AfxMessageBox("完了しました。", MB_ICONINFORMATION); };
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(dialog.DoModal(), ZVUnattendedError);
    ::testing::internal::GetCapturedStderr();
}

TEST(Unattended, AnAnswerNumberBeyondAnyButtonIsRefused) {
    ZVAnswers answers;
    answers.Set("MessageBox", "answers", "99999999999");
    ZVUnattended driver{answers, stdout};
    try {
        // Called directly with no dialog up, so the answer comes from [MessageBox] and the error
        // reaches the test without crossing an event loop.
        driver.AnswerMessageBox("続けますか？", "確認", MB_OKCANCEL);
        ADD_FAILURE() << "the answer should have been refused";
    } catch (const ZVUnattendedError& e) {
        EXPECT_THAT(e.what(), HasSubstr("数 99999999999 が大きすぎます。"));
    }
}

TEST(Unattended, AWindowOpenedAroundThePortsIsClosedAndFailsTheRun) {
    ZVAnswers answers;
    answers.Set("ZVSampleDialog", "keys", "F5");
    ZVUnattended driver{answers, stdout};
    // Shortens the wait so that the test does not sit out the default interval.
    driver.SetWatchdogInterval(50);
    ZVSampleDialog dialog;
    int answer = 0;
    dialog.onFunction = [&](int) {
        // Calls Qt directly and so bypasses the message-box port; no answer can reach this window.
        // It blocks the F5 handler until the watchdog closes it.
        answer = QMessageBox::question(&dialog, QStringLiteral("確認"), QStringLiteral("続けますか？"));
    };
    try {
        dialog.DoModal();
        ADD_FAILURE() << "the run should have failed";
    } catch (const ZVUnattendedError& e) {
        EXPECT_THAT(e.what(), HasSubstr("ZVSampleDialog の実行中に QMessageBox「確認」が人の操作を待ちました。"));
    }
    // Closing the window must not count as agreeing to the question.
    EXPECT_NE(answer, QMessageBox::Yes);
    EXPECT_FALSE(dialog.isVisible());
}

// Covers an unknown control name, a list entry that does not exist, text the edit refuses and an
// unknown key. The "code" case is reported under control id 1100, although the answer used the
// bound name.
TEST(Unattended, AnswersThatNameNoControlFailTheDialog) {
    struct Case {
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"nosuch", "1", "ZVSampleDialog に項目 'nosuch' はありません。"},
        {"1339", "存在しない順", "ZVSampleDialog のコントロール 1339 は項目 '存在しない順' がありません。"},
        {"code", "全角ＡＢ", "ZVSampleDialog のコントロール 1100 は'全角ＡＢ' を受け付けません。"},
        {"keys", "F13", "ZVSampleDialog にキー 'F13' はありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ZVAnswers answers;
        answers.Set("ZVSampleDialog", c.key, c.value);
        ZVUnattended driver{answers, stdout};
        ZVSampleDialog dialog;
        try {
            dialog.DoModal();
            ADD_FAILURE() << "the answers should have been refused";
        } catch (const ZVUnattendedError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST(Unattended, FileDialogTakesThePathOfTheAnswersOrIsCancelled) {
    ZVTempFolder folder;
    ZVAnswers answers;
    answers.Set("CFileDialog.2", "path", "sub/out");
    answers.Set("CFileDialog.3", "keys", "Esc");
    ZVUnattended driver{answers, stdout};
    // One driver serves all three calls, since it counts the showings: the first finds no section,
    // the second uses "CFileDialog.2", the third "CFileDialog.3".
    auto run = [&](std::string* path) {
        CFileDialog dialog(0, "xml", "A01山田商店(R061231)", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "エクスポート ファイル(*.xml)|*.xml|All Files (*.*)|*.*||");
        dialog.SetInitialDir(folder.Path().string());
        int result = dialog.DoModal();
        *path = dialog.GetPathName();
        return result;
    };
    std::string path;
    EXPECT_EQ(run(&path), IDOK);  // no section: the proposed name
    EXPECT_EQ(path, (folder.Path() / "A01山田商店(R061231).xml").string());
    EXPECT_EQ(run(&path), IDOK);
    // The relative "sub/out" is resolved against the initial folder and gets the default extension
    // "xml".
    EXPECT_EQ(path, (folder.Path() / "sub/out.xml").string());
    EXPECT_EQ(run(&path), IDCANCEL);
    EXPECT_EQ(path, "");
}

TEST(Unattended, AnUnreadableAnswersFileIsAnError) {
    ZVScopedEnv env(ZVUnattended::kEnvironmentVariable, "/nonexistent/answers.ini");
    // A variable that names an unreadable file must throw. Null means that the variable is not
    // set, and would quietly start a run that waits for a person.
    EXPECT_THROW(ZVUnattended::FromEnvironment(), ZVUnattendedError);
}

TEST(Unattended, AnAnswersFileThatIsNoIniTextIsRefusedNamingIt) {
    std::string random(4096, '\0');
    std::mt19937 generator(20240611);
    for (char& c : random) {
        c = static_cast<char>(generator() & 0xFF);
    }
    struct Case {
        const char* name;
        std::string content;
        const char* why;
    } cases[] = {
        {"random bytes", random, "1行目に"},
        {"not UTF-8", "[CDPJouken]\nkeys=\x83\x6E\n", "2行目にUTF-8でないバイト 0x83 があります。"},
        {"a control character", "[CDPJouken]\r\nkeys=Enter\x01\r\n", "2行目に制御文字 0x01 があります。"},
        {"a line of prose", "; answers\n[CDPJouken]\nconfirm every dialog\n", "3行目は[セクション]でもキー=値でもありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZVTempFolder folder;
        const std::string file = folder.Write("answers.ini", c.content);
        try {
            ZVAnswers::FromFile(file);
            ADD_FAILURE() << "the file should have been refused";
        } catch (const ZVUnattendedError& e) {
            EXPECT_THAT(e.what(), HasSubstr("応答ファイル " + file + " はINI形式のテキストではありません"));
            EXPECT_THAT(e.what(), HasSubstr(c.why));
        }
    }
}

TEST(Unattended, AnswersFilesWithCommentsBlankLinesAndWindowsLineEndsAreRead) {
    ZVTempFolder folder;
    // Combines a byte order mark before the first comment, CRLF line ends, an indented key with
    // blanks around "=", and a last line without a line end.
    const std::string file = folder.Write("answers.ini",
                                          "\xEF\xBB\xBF; the sample run\r\n"
                                          "\r\n"
                                          "# every step confirmed\r\n"
                                          "[CDPJouken]\r\n"
                                          "  keys = F5, Enter\r\n"
                                          "[ZVSampleDialog]\r\n"
                                          "1339=取得年月日順");
    ZVAnswers answers = ZVAnswers::FromFile(file);
    // The blank after the comma is dropped too: "F5, Enter" is read as "F5,Enter".
    EXPECT_EQ(answers.Get("CDPJouken", "keys"), "F5,Enter");
    EXPECT_EQ(answers.Get("ZVSampleDialog", "1339"), "取得年月日順");
}

// The message must quote section, key and value so that the answer can be found in the file. In
// "0,99999999999" the valid 0 does not hide the bad second number.
TEST(Unattended, ANumberTooLargeIsRefusedNamingItsSectionKeyAndValue) {
    struct Case {
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"1151", "0,99999999999", "[ZVSampleDialog] 1151 = '0,99999999999'：数 99999999999 が大きすぎます。"},
        {"1339", "#99999999999", "[ZVSampleDialog] 1339 = '#99999999999'：数 99999999999 が大きすぎます。"},
        {"MessageBoxes", "99999999999",
         "[ZVSampleDialog] MessageBoxes = '99999999999'：数 99999999999 が大きすぎます。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ZVAnswers answers;
        answers.Set("ZVSampleDialog", "code", "C3");
        answers.Set("ZVSampleDialog", "keys", "F5");
        answers.Set("ZVSampleDialog", c.key, c.value);
        ZVUnattended driver{answers, stdout};
        ZVSampleDialog dialog;
        // Needed for the "MessageBoxes" case, whose answer is read only when a box opens; the
        // other two cases fail earlier, while the values are set.
        dialog.onFunction = [](int) { AfxMessageBox("保存しますか？", MB_YESNO); };
        ::testing::internal::CaptureStderr();
        try {
            dialog.DoModal();
            ADD_FAILURE() << "the answer should have been refused";
        } catch (const ZVUnattendedError& e) {
            // This handler must precede the std::exception one, which would also catch
            // ZVUnattendedError. The second handler reports a number-parsing exception that
            // escapes unconverted.
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        } catch (const std::exception& e) {
            ADD_FAILURE() << "refused with: " << e.what();
        }
        ::testing::internal::GetCapturedStderr();
    }

    ZVAnswers outside;
    // This is 2^32 + 1: it fits in 64 bits, but cut to 32 bits it would become 1, which is IDOK, a
    // button this box offers. Only a range check before narrowing refuses it.
    outside.Set("MessageBox", "answers", "4294967297");
    ZVUnattended driver{outside, stdout};
    ::testing::internal::CaptureStderr();
    try {
        KoAfxMessageBox("終了しますか？", MB_OKCANCEL);
        ADD_FAILURE() << "the answer should have been refused";
    } catch (const ZVUnattendedError& e) {
        EXPECT_THAT(e.what(), HasSubstr("[MessageBox] answers = '4294967297'"));
    } catch (const std::exception& e) {
        ADD_FAILURE() << "refused with: " << e.what();
    }
    ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace wq
