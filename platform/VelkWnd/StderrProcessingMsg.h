// The progress window of an unattended run: one line on standard error when the message
// changes, then one each time the bar passes another tenth of its range, so a log shows
// how far a load got without a line per row.
#pragma once

#include <cstdio>
#include <string>

#include "platform/VelkWnd/ProcessingMsgBackend.h"

namespace wq {

class StderrProcessingMsg : public IProcessingMsgBackend {
public:
    explicit StderrProcessingMsg(std::FILE* out = stderr) : out_(out) {}

    void Start(int32_t kind, int32_t style, int32_t flags) override;
    void SetCaption(const std::string& caption) override;
    void SetMessage(const std::string& message) override;
    void OnProgressMessage(uint32_t message, uintptr_t wParam, intptr_t lParam, const ProgressState& state) override;
    void End() override;

private:
    void Print();

    std::FILE* out_;
    bool started_ = false;
    std::string caption_;
    std::string message_;
    ProgressState state_;
    int32_t printedTenth_ = -1;
};

}  // namespace wq
