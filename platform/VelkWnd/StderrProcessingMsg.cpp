// Progress lines on standard error.
#include "platform/VelkWnd/StderrProcessingMsg.h"

namespace wq {

void StderrProcessingMsg::Start(int32_t, int32_t, int32_t) {
    started_ = true;
    // Below tenth 0, so the next bar message prints a line even at 0%.
    printedTenth_ = -1;
}

void StderrProcessingMsg::SetCaption(const std::string& caption) {
    caption_ = caption;
}

void StderrProcessingMsg::SetMessage(const std::string& message) {
    // Setting the same text again prints nothing and leaves the tenths already reported as they
    // are.
    if (message == message_) {
        return;
    }
    message_ = message;
    // The bar's range usually arrives after the message: counts wait for the bar.
    printedTenth_ = -1;
    if (started_) {
        std::fprintf(out_, "[progress] %s%s%s\n", caption_.c_str(), caption_.empty() ? "" : ": ", message_.c_str());
        std::fflush(out_);
    }
}

void StderrProcessingMsg::OnProgressMessage(uint32_t, uintptr_t, intptr_t, const ProgressState& state) {
    // Kept even before Start, so the stored state follows the bar whether or not a line is
    // printed.
    state_ = state;
    if (!started_ || message_.empty()) {
        return;
    }
    int32_t tenth = state_.Percent() / 10;
    // A jump from 5% to 47% prints one line, not four. When the bar falls back, nothing is printed
    // until it passes the highest tenth reported so far or a new message resets it.
    if (tenth > printedTenth_) {
        Print();
    }
}

void StderrProcessingMsg::End() {
    started_ = false;
}

void StderrProcessingMsg::Print() {
    printedTenth_ = state_.Percent() / 10;
    // Counts are relative to min: position 15 in the range 10..30 prints 25% (5/20).
    std::fprintf(out_, "[progress] %s%s%s %3d%% (%d/%d)\n", caption_.c_str(), caption_.empty() ? "" : ": ",
                 message_.c_str(), static_cast<int>(state_.Percent()), static_cast<int>(state_.pos - state_.min),
                 static_cast<int>(state_.max - state_.min));
    std::fflush(out_);
}

}  // namespace wq
