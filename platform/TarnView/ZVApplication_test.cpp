/*
 * Checks that ZVRunUi picks its ports from the environment variable when it is built. Without the
 * variable, message boxes and progress appear as Qt windows, which the first test finds among the
 * application's widgets. With it, the second test has the answers file reply to a message box and
 * reads the replies and progress back from captured standard error. The ports last as long as the
 * ZVRunUi object, so each test works inside its lifetime.
 */
#include "platform/TarnView/ZVApplication.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

#include "platform/TarnView/AfxMessageBox.h"
#include "platform/TarnView/ZVUnattended.h"
#include "platform/TarnView/testing/ZVTestFiles.h"
#include "platform/VelkWnd/CVelkWndProcessingMsg.h"

namespace wq {
namespace {

using ::testing::HasSubstr;
using testing::ZVScopedEnv;
using testing::ZVTempFolder;

// Finds the window through Qt's own list of top-level widgets and skips hidden ones, so a closed
// dialog not yet deleted does not count.
QProgressDialog* ShownProgressDialog() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* progress = dynamic_cast<QProgressDialog*>(w); progress != nullptr && progress->isVisible()) {
            return progress;
        }
    }
    return nullptr;
}

TEST(RunUi, APersonsRunGetsQtMessageBoxesAndAProgressDialog) {
    ::unsetenv(ZVUnattended::kEnvironmentVariable);
    ZVRunUi ui;
    EXPECT_FALSE(ui.IsUnattended());
    EXPECT_EQ(ZVUnattended::Current(), nullptr);

    bool sawBox = false;
    // Queued before the box opens, because KoAfxMessageBox blocks; the timer fires inside the
    // box's own event loop and clicks its button.
    QTimer::singleShot(0, [&sawBox] {
        if (auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            sawBox = box->text() == QStringLiteral("エクスポートは正常に完了しました。");
            box->buttons().constFirst()->click();
        }
    });
    EXPECT_EQ(KoAfxMessageBox("エクスポートは正常に完了しました。", MB_ICONINFORMATION), IDOK);
    EXPECT_TRUE(sawBox);

    {
        CVelkWndProcessingMsg window;
        window.StartProcessingMsg(2, 17, 0);
        window.SetWindowCaption("開く");
        window.SetMessageString("関与先情報を読込んでいます。");
        // The upper bound travels in the high 16 bits: 8 << 16 gives maximum() 8.
        window.GetProgressControl()->SendMessage(0x401, 0, 8 << 16);
        window.GetProgressControl()->SendMessage(0x402, 3, 0);
        QProgressDialog* progress = ShownProgressDialog();
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->windowTitle().toStdString(), "開く");
        EXPECT_EQ(progress->labelText().toStdString(), "関与先情報を読込んでいます。");
        EXPECT_EQ(progress->maximum(), 8);
        EXPECT_EQ(progress->value(), 3);
        window.EndProcessingMsg();
        EXPECT_EQ(ShownProgressDialog(), nullptr);
    }
}

TEST(RunUi, AnUnattendedRunAnswersFromTheFileAndPrintsProgress) {
    ZVTempFolder folder;
    // Must be set before ZVRunUi is built, since its constructor reads the variable.
    ZVScopedEnv env(ZVUnattended::kEnvironmentVariable,
                    folder.Write("answers.ini", "[MessageBox]\nanswers=No\n"));
    ::testing::internal::CaptureStderr();
    {
        ZVRunUi ui;
        EXPECT_TRUE(ui.IsUnattended());
        EXPECT_EQ(ZVUnattended::Current(), ui.Driver());
        EXPECT_EQ(AfxMessageBox("上書きしますか？", MB_YESNO), IDNO);
        CVelkWndProcessingMsg window;
        window.StartProcessingMsg(2, 17, 0);
        window.SetMessageString("関与先情報を読込んでいます。");
        EXPECT_EQ(ShownProgressDialog(), nullptr);
    }
    // Read after the block, when ui is gone and its driver has stepped down.
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ZVUnattended::Current(), nullptr);
    EXPECT_THAT(err, HasSubstr("[WQ70toPV70] 上書きしますか？ -> いいえ"));
    EXPECT_THAT(err, HasSubstr("[progress] 関与先情報を読込んでいます。"));
}

}  // namespace
}  // namespace wq
