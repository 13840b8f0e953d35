/*
 * Exercises the title and the information box together with the error box that shares the caption.
 * Message boxes go to a handler that records them and the settings live in a scoped registry home,
 * so the tests show no window and start without a title.
 */
#include "core/ProgramTitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CWQException.h"
#include "platform/VelkRegKey/VelkRegKey.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "platform/Windows/MessageBox.h"

namespace wq {
namespace {

struct Box {
    std::string text, caption;
    uint32_t style;
};

class ProgramTitle : public ::testing::Test {
protected:
    std::vector<Box> boxes_;
    // Declared after boxes_, which it fills, so it is destroyed first and never writes to a dead
    // vector. Its fixed answer IDNO is what the information box must hand back.
    ScopedMessageBoxHandler handler_{[this](const std::string& text, const std::string& caption, uint32_t style) {
        boxes_.push_back({text, caption, style});
        return IDNO;
    }};
    testing::ScopedRegistryHome home_;
};

TEST_F(ProgramTitle, TheErrorBoxIsCaptionedWithTheRegistryTitleOnceItIsSet) {
    // The old text proves that a failed read empties the argument instead of leaving it alone.
    std::string title = "stale";
    EXPECT_EQ(GetProgramTitle(title), 0);
    EXPECT_EQ(title, "");
    CWQException("FIRST").Show();

    ASSERT_EQ(SetProgramTitle("減価償却 WQ70", "減価償却シリーズ"), 1);
    EXPECT_EQ(GetProgramTitle(title), 1);
    EXPECT_EQ(title, "減価償却 WQ70");
    CWQException("SECOND").Show();

    ASSERT_EQ(boxes_.size(), 2u);
    // No title in the settings yet: the box still carries the program's name.
    EXPECT_EQ(boxes_[0].caption, "WQ70toPV70");
    EXPECT_EQ(boxes_[1].caption, "減価償却 WQ70");
    EXPECT_NE(boxes_[1].text.find("SECOND"), std::string::npos);

    // GetProgramTitle reads only "ProgramTitle", so the second value is fetched through the
    // component itself, with the same redirect argument of 1 that the title read uses.
    CTarnBaseClass* object = nullptr;
    ASSERT_EQ(VelkRegKeyCreateInstance(CIDRKEY_REGKEY, &object), 1);
    TarnPtr<CVelkRegKey> settings(static_cast<CVelkRegKey*>(object));
    ASSERT_EQ(settings->Initialize(0, "TOLVE", "Wq70", 1), 1);
    std::string titles;
    EXPECT_EQ(settings->GetValue("", titles, "ProgramTitles"), 1);
    EXPECT_EQ(titles, "減価償却シリーズ");
}

TEST_F(ProgramTitle, AnInformationBoxAddsItsIconAndAnswersWithTheButtonPressed) {
    ASSERT_EQ(SetProgramTitle("題名", ""), 1);
    EXPECT_EQ(MessageBoxInfo("終了しました。", MB_YESNO | MB_DEFBUTTON2), IDNO);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "終了しました。");
    EXPECT_EQ(boxes_[0].caption, "題名");
    EXPECT_EQ(boxes_[0].style, MB_YESNO | MB_DEFBUTTON2 | MB_ICONINFORMATION);
}

}  // namespace
}  // namespace wq
