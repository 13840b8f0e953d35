// The recording progress window.
#include "platform/VelkWnd/testing/RecordingProcessingMsg.h"

#include <cstdio>

namespace wq {
namespace {

std::string MessageName(uint32_t message) {
    switch (message) {
    case PBM_SETRANGE: return "PBM_SETRANGE";
    case PBM_SETPOS: return "PBM_SETPOS";
    case PBM_DELTAPOS: return "PBM_DELTAPOS";
    case PBM_SETSTEP: return "PBM_SETSTEP";
    case PBM_STEPIT: return "PBM_STEPIT";
    case PBM_SETRANGE32: return "PBM_SETRANGE32";
    case PBM_GETPOS: return "PBM_GETPOS";
    default: {
        // Room for 0x, eight hex digits and the terminator.
        char buf[16];
        std::snprintf(buf, sizeof buf, "0x%X", message);
        return buf;
    }
    }
}

// One recorder is made per window, and all of them append to the same log. Shared ownership keeps
// that log valid for a recorder that outlives the test double.
class Recorder : public IProcessingMsgBackend {
public:
    explicit Recorder(std::shared_ptr<RecordingProcessingMsg::Log> log) : log_(std::move(log)) {}

    void Start(int32_t kind, int32_t style, int32_t flags) override {
        log_->calls.push_back("Start(" + std::to_string(kind) + "," + std::to_string(style) + "," +
                              std::to_string(flags) + ")");
    }
    void SetCaption(const std::string& caption) override { log_->calls.push_back("SetWindowCaption(" + caption + ")"); }
    void SetMessage(const std::string& message) override { log_->calls.push_back("SetMessageString(" + message + ")"); }
    void OnProgressMessage(uint32_t message, uintptr_t wParam, intptr_t lParam, const ProgressState& state) override {
        char buf[64];
        // Two 64-bit values need at most 20 decimal and 16 hex digits, which fit the buffer with
        // the punctuation. A negative lParam appears in two's complement, so -1 ends up as a row
        // of F digits.
        std::snprintf(buf, sizeof buf, "(%ju,0x%jX)", static_cast<uintmax_t>(wParam), static_cast<uintmax_t>(lParam));
        log_->calls.push_back(MessageName(message) + buf);
        // Overwritten by whichever window received a message last, so with several windows the
        // state is not kept per window.
        log_->state = state;
    }
    void End() override { log_->calls.push_back("End()"); }

private:
    std::shared_ptr<RecordingProcessingMsg::Log> log_;
};

}  // namespace

RecordingProcessingMsg::RecordingProcessingMsg() : log_(std::make_shared<Log>()) {
    // The lambda captures this copy rather than the object itself, so a copy of the factory stays
    // usable after the test double is gone.
    std::shared_ptr<Log> log = log_;
    guard_ = std::make_unique<ScopedProcessingMsgBackend>([log]() -> std::unique_ptr<IProcessingMsgBackend> {
        // Counted when the backend is made, before any Start, and without an entry in calls.
        ++log->windows;
        return std::make_unique<Recorder>(log);
    });
}

// Members go in reverse order, so guard_ puts the previous factory back before log_ is released.
// Nested doubles must therefore end in the reverse order of their creation, or an outer one's
// factory would be reinstalled.
RecordingProcessingMsg::~RecordingProcessingMsg() = default;

}  // namespace wq
