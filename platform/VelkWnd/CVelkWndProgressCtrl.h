// The progress bar of the progress window, driven by Windows progress-bar messages. It
// keeps the bar's range, position and step as the common control does (16-bit range
// bounds from PBM_SETRANGE, default range 0..100 and step 10) and tells the window's
// backend after every message.
#pragma once

#include <cstdint>

namespace wq {

constexpr uint32_t PBM_SETRANGE = 0x401;
constexpr uint32_t PBM_SETPOS = 0x402;
constexpr uint32_t PBM_DELTAPOS = 0x403;
constexpr uint32_t PBM_SETSTEP = 0x404;
constexpr uint32_t PBM_STEPIT = 0x405;
constexpr uint32_t PBM_SETRANGE32 = 0x406;
constexpr uint32_t PBM_GETPOS = 0x408;

struct ProgressState {
    int32_t min = 0;
    int32_t max = 100;
    int32_t pos = 0;
    int32_t step = 10;

    // Position within the range as a whole percentage, 0 for an empty range.
    int32_t Percent() const;
};

class IProcessingMsgBackend;

class CVelkWndProgressCtrl {
public:
    explicit CVelkWndProgressCtrl(IProcessingMsgBackend* backend = nullptr) : backend_(backend) {}

    // The message's result as the common control gives it (the previous position, range
    // or step); 0 for a message the bar does not know.
    intptr_t SendMessage(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);

    const ProgressState& GetState() const { return state_; }

private:
    intptr_t Apply(uint32_t message, uintptr_t wParam, intptr_t lParam);
    void SetPos(int64_t pos);

    IProcessingMsgBackend* backend_;
    ProgressState state_;
};

}  // namespace wq
