#include "platform/Windows/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace wq {
namespace {

TEST(MessageBoxPort, DefaultAnswerIsTheDefaultButton) {
    struct Case { uint32_t style; int answer; } cases[] = {
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(DefaultMessageBoxAnswer(c.style), c.answer);
    }
}

TEST(MessageBoxPort, ScopedHandlerRecordsAndRestores) {
    std::string seen;
    {
        ScopedMessageBoxHandler guard([&](const std::string& text, const std::string& caption, uint32_t) {
            seen = caption + "|" + text;
            return IDNO;
        });
        EXPECT_EQ(ShowMessageBox("本文", "題", MB_YESNO), IDNO);
    }
    EXPECT_EQ(seen, "題|本文");
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox("after", "t", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("after"), std::string::npos);
}

// A NUL in a message would end the line there, the element and the reason after it lost.
TEST(MessageBoxPort, TheRunLogShowsANulAndWhatFollowsIt) {
    testing::internal::CaptureStderr();
    WriteRunLog(std::string("資産コード C\0D の SISANMEI", 32), "題");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[題] 資産コード C\\0D の SISANMEI\n");
}

}  // namespace
}  // namespace wq
