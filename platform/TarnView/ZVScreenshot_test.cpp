#include "platform/TarnView/ZVScreenshot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "platform/TarnView/ZVUnattended.h"
#include "platform/TarnView/testing/ZVSampleDialog.h"

namespace wq {
namespace {

// The sample dialog as a person sees it, filled in, saved under the build folder for a
// look at its layout.
TEST(Screenshot, SavesTheSampleDialogAsAReadablePicture) {
    const std::string path = std::string(WQ_SCREENSHOT_DIR) + "/ZVSampleDialog.png";
    std::filesystem::remove(path);
    ZVAnswers answers;
    answers.Set("ZVSampleDialog", "1012", "令和");
    answers.Set("ZVSampleDialog", "1065", "06");
    answers.Set("ZVSampleDialog", "1066", "12");
    answers.Set("ZVSampleDialog", "1067", "31");
    answers.Set("ZVSampleDialog", "code", "A-01");
    answers.Set("ZVSampleDialog", "1000", "1");
    answers.Set("ZVSampleDialog", "1151", "1");
    ZVUnattended driver{answers, stdout};
    testing::ZVSampleDialog dialog;
    bool saved = false;
    driver.OnNextDialog("ZVSampleDialog", [&](CZVDialog& d) { saved = ZVSaveScreenshot(d, path); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(saved);

    QImage picture(QString::fromStdString(path));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GE(picture.width(), 300);
    EXPECT_GE(picture.height(), 200);
    // Something was drawn: the picture is not one flat colour.
    QRgb corner = picture.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < picture.height() && !varied; y += 3) {
        for (int x = 0; x < picture.width() && !varied; x += 3) {
            varied = picture.pixel(x, y) != corner;
        }
    }
    EXPECT_TRUE(varied);
}

}  // namespace
}  // namespace wq
