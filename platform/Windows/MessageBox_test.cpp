/*
 * Checks the message-box port without a window: the answer computed from a style, the swapping of
 * handlers, the log text and the title given to boxes without a caption. Guards install recording
 * handlers, and captured standard error shows what the built-in one prints. Handler and title are
 * shared by the whole process, so a test must leave both as it found them.
 */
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
    // The guard is gone, so the built-in handler must print the next box and answer with its
    // default button.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessageBox("after", "t", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("after"), std::string::npos);
}

// A NUL in a message would end the line there, the element and the reason after it lost.
TEST(MessageBoxPort, TheRunLogShowsANulAndWhatFollowsIt) {
    testing::internal::CaptureStderr();
    // The length is spelled out because the literal would end at its NUL: 18 UTF-8 bytes up to and
    // including it, 14 after it.
    WriteRunLog(std::string("資産コード C\0D の SISANMEI", 32), "題");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[題] 資産コード C\\0D の SISANMEI\n");
}

// Most callers pass the title they read from the settings, which may hold none.
TEST(MessageBoxPort, ABoxWithoutCaptionCarriesTheProgramsTitle) {
    std::vector<std::string> captions;
    ScopedMessageBoxHandler guard([&](const std::string&, const std::string& caption, uint32_t) {
        captions.push_back(caption);
        return IDOK;
    });
    const std::string before = MessageBoxTitle();
    EXPECT_EQ(before, "WQ70toPV70");
    ShowMessageBox("本文", "", MB_OK);
    SetMessageBoxTitle("固定資産台帳");
    ShowMessageBox("本文", "", MB_OK);
    ShowMessageBox("本文", "開く", MB_OK);
    // The guard restores the handler but not the title.
    SetMessageBoxTitle(before);
    EXPECT_EQ(captions, (std::vector<std::string>{"WQ70toPV70", "固定資産台帳", "開く"}));
}

}  // namespace
}  // namespace wq
