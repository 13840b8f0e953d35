// Test double of the progress window: while it lives, every progress window the program
// creates records its calls into this one log, in order, as short texts such as
// "Start(2,17,0)", "SetMessageString(...)", "PBM_SETRANGE(0,0x140000)" or "End()".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/VelkWnd/ProcessingMsgBackend.h"

namespace wq {

class RecordingProcessingMsg {
public:
    RecordingProcessingMsg();
    ~RecordingProcessingMsg();
    RecordingProcessingMsg(const RecordingProcessingMsg&) = delete;
    RecordingProcessingMsg& operator=(const RecordingProcessingMsg&) = delete;

    const std::vector<std::string>& Calls() const { return log_->calls; }
    // The bar's state after the last message it received.
    const ProgressState& LastState() const { return log_->state; }
    int WindowsCreated() const { return log_->windows; }

    struct Log {
        std::vector<std::string> calls;
        ProgressState state;
        int windows = 0;
    };

private:
    std::shared_ptr<Log> log_;
    std::unique_ptr<ScopedProcessingMsgBackend> guard_;
};

}  // namespace wq
