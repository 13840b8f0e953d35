/*
 * Tests the progress window and its bar at three levels: the calls a window passes to a recording
 * backend, the bar's own arithmetic without a window, and the text the built-in backend prints to
 * stderr. LoadRows plays a typical loader for the first and last of these, so the same sequence of
 * calls is checked once as calls and once as output.
 */
#include "platform/VelkWnd/CVelkWndProcessingMsg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/VelkWnd/testing/RecordingProcessingMsg.h"

namespace wq {
namespace {

using ::testing::ElementsAre;

// The loader's use: range from a row count, then one step per row read.
void LoadRows(CVelkWndProcessingMsg& window, int rows) {
    // The bar is fetched before the window starts, which the window allows.
    CVelkWndProgressCtrl* bar = window.GetProgressControl();
    window.StartProcessingMsg(2, 17, 0);
    window.SetWindowCaption("開く");
    window.SetMessageString("関与先情報を読込んでいます。");
    // The low word is the minimum and the high word the maximum, so 2 rows give 0x20000. The
    // remainder keeps the count within 16 bits: 70000 rows would give a maximum of 4464.
    bar->SendMessage(PBM_SETRANGE, 0, static_cast<intptr_t>((rows % 65536) << 16));
    bar->SendMessage(PBM_SETPOS, 0, 0);
    for (int i = 0; i < rows; ++i) {
        // A new bar steps by 10, so the step must be set to 1 for one row to count as one.
        bar->SendMessage(PBM_SETSTEP, 1, 0);
        bar->SendMessage(PBM_STEPIT, 0, 0);
    }
    window.EndProcessingMsg();
}

TEST(ProcessingMsg, RecordingDoubleSeesTheCallsInOrder) {
    // Made before the window, because a window obtains its backend in its constructor.
    RecordingProcessingMsg recording;
    {
        CVelkWndProcessingMsg window;
        LoadRows(window, 2);
    }
    EXPECT_EQ(recording.WindowsCreated(), 1);
    EXPECT_THAT(recording.Calls(),
                ElementsAre("Start(2,17,0)", "SetWindowCaption(開く)", "SetMessageString(関与先情報を読込んでいます。)",
                            "PBM_SETRANGE(0,0x20000)", "PBM_SETPOS(0,0x0)", "PBM_SETSTEP(1,0x0)", "PBM_STEPIT(0,0x0)",
                            "PBM_SETSTEP(1,0x0)", "PBM_STEPIT(0,0x0)", "End()"));
    // Two steps of 1 from position 0 reach the maximum of 2 exactly, so the bar does not start
    // over.
    EXPECT_EQ(recording.LastState().pos, 2);
    EXPECT_EQ(recording.LastState().max, 2);
}

TEST(ProcessingMsg, WindowLeftShownIsEndedWhenDestroyed) {
    RecordingProcessingMsg recording;
    {
        CVelkWndProcessingMsg window;
        window.StartProcessingMsg(2, 17, 0);
        // The repeated start must not reach the backend: one Start is expected, and its End comes
        // from the destructor, as no call here ends the window.
        window.StartProcessingMsg(2, 17, 0);
    }
    EXPECT_THAT(recording.Calls(), ElementsAre("Start(2,17,0)", "End()"));
}

TEST(ProgressCtrl, MessagesFollowTheCommonControl) {
    // The result is what SendMessage returns, usually the value before the change; min, max and
    // pos are the state after it.
    struct Step {
        uint32_t message;
        uintptr_t wParam;
        intptr_t lParam;
        intptr_t result;
        int32_t min, max, pos;
    };
    // One bar, driven through these messages in order.
    const Step steps[] = {
        {PBM_SETRANGE, 0, 10 << 16, 100 << 16, 0, 10, 0},      // previous range 0..100 packed
        {PBM_SETSTEP, 4, 0, 10, 0, 10, 0},                     // previous step 10
        {PBM_STEPIT, 0, 0, 0, 0, 10, 4},
        {PBM_STEPIT, 0, 0, 4, 0, 10, 8},
        {PBM_STEPIT, 0, 0, 8, 0, 10, 2},                       // past the end: starts over
        {PBM_SETPOS, 50, 0, 2, 0, 10, 10},                     // clamped to the range
        {PBM_DELTAPOS, static_cast<uintptr_t>(-3), 0, 10, 0, 10, 7},
        {PBM_SETRANGE, 0, (70000 % 65536) << 16, 10 << 16, 0, 4464, 7},
        {PBM_SETRANGE, 0, (5 << 16) | 3, 4464 << 16, 3, 5, 5}, // position pulled into the new range
        {PBM_GETPOS, 0, 0, 5, 3, 5, 5},
        {0x999, 1, 1, 0, 3, 5, 5},                             // unknown message: no effect
    };
    CVelkWndProgressCtrl bar;
    int index = 0;
    // The state carries over from row to row, so the order of the table matters. With the range 0
    // to 10 and a step of 4, position 8 would go to 12, which is 2 past the end and becomes 2. The
    // delta of -3 is passed as an unsigned number and still moves 10 down to 7.
    for (const Step& s : steps) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(bar.SendMessage(s.message, s.wParam, s.lParam), s.result);
        EXPECT_EQ(bar.GetState().min, s.min);
        EXPECT_EQ(bar.GetState().max, s.max);
        EXPECT_EQ(bar.GetState().pos, s.pos);
    }
}

TEST(ProcessingMsg, UnattendedBackendPrintsAProgressLinePerTenth) {
    testing::internal::CaptureStderr();
    {
        CVelkWndProcessingMsg window;  // the built-in backend
        // With 40 rows a tenth is 4 rows, so most steps print nothing.
        LoadRows(window, 40);
    }
    std::string out = testing::internal::GetCapturedStderr();
    // Position 0 means the plain message is the very first output, before any line with a
    // percentage.
    EXPECT_EQ(out.find("[progress] 開く: 関与先情報を読込んでいます。\n"), 0u) << out;
    EXPECT_NE(out.find("[progress] 開く: 関与先情報を読込んでいます。   0% (0/40)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[progress] 開く: 関与先情報を読込んでいます。  50% (20/40)\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[progress] 開く: 関与先情報を読込んでいます。 100% (40/40)\n"), std::string::npos) << out;
    // The message, then one line per tenth (0 % to 100 %), never one per row.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 12) << out;
}

}  // namespace
}  // namespace wq
