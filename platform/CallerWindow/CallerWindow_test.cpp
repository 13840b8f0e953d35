// The window calls through an installed port: the lines a launched run sends, and the
// guard that puts the earlier port back.
#include "platform/CallerWindow/CallerWindow.h"

#include <gtest/gtest.h>

#include "platform/CallerWindow/testing/RecordingCallerWindowPort.h"

namespace wq {
namespace {

// Checks the window calls without a socket: a recording port is built with the window numbers it
// treats as live, installed through the guard, and asked afterwards what it was given. The
// installed port is shared by the whole process, so each guard has to last as long as the calls it
// serves. The number format is tested on the line function directly, with no port.
TEST(CallerWindow, ALaunchedRunsCallsBecomeItsLinesInOrder) {
    auto port = std::make_shared<RecordingCallerWindowPort>(std::set<HWND>{123});
    ScopedCallerWindowPort scoped(port);
    EXPECT_TRUE(EnableWindow(123, false));
    EXPECT_TRUE(PostMessage(123, 1025, 4, 1));
    EXPECT_TRUE(SetForegroundWindow(123));
    EXPECT_TRUE(EnableWindow(123, true));
    EXPECT_EQ(port->Lines(123), (std::vector<std::string>{"ENABLE 0", "POST 1025 4 1", "FOREGROUND", "ENABLE 1"}));
}

TEST(CallerWindow, PostWritesFullRangeNumbersInDecimal) {
    // The largest 32-bit message number would show as -1 if it passed through a signed type.
    EXPECT_EQ(CallerPostLine(4294967295u, 4, -1), "POST 4294967295 4 -1");
    EXPECT_EQ(CallerPostLine(0x8001, UINTPTR_MAX, INTPTR_MIN),
              "POST 32769 " + std::to_string(UINTPTR_MAX) + " " + std::to_string(INTPTR_MIN));
}

TEST(CallerWindow, AWindowThatIsNotLiveGetsNothingAndSaysSo) {
    auto port = std::make_shared<RecordingCallerWindowPort>(std::set<HWND>{123});
    ScopedCallerWindowPort scoped(port);
    EXPECT_FALSE(IsWindow(7));
    EXPECT_FALSE(PostMessage(7, 1025, 4, 0));
    EXPECT_TRUE(port->Lines(7).empty());
    // The IsWindow probe is recorded with an empty line, the refused post with its text.
    EXPECT_EQ(port->Calls(), (std::vector<RecordingCallerWindowPort::Call>{{7, "", false}, {7, "POST 1025 4 0", false}}));
}

TEST(CallerWindow, TheGuardRestoresTheEarlierPort) {
    auto outer = std::make_shared<RecordingCallerWindowPort>(std::set<HWND>{1});
    ScopedCallerWindowPort outerScope(outer);
    {
        // Both ports treat window 1 as live, so only the place where a line is recorded tells
        // which one was installed.
        auto inner = std::make_shared<RecordingCallerWindowPort>(std::set<HWND>{1});
        ScopedCallerWindowPort innerScope(inner);
        EXPECT_TRUE(SetForegroundWindow(1));
        EXPECT_EQ(inner->Lines(1).size(), 1u);
    }
    EXPECT_TRUE(SetForegroundWindow(1));
    // One line, not two: the call in the inner scope never reached this port.
    EXPECT_EQ(outer->Lines(1), std::vector<std::string>{"FOREGROUND"});
}

}  // namespace
}  // namespace wq
