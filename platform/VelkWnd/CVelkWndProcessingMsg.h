// The progress window the loaders show while a data set is read or written: a caption,
// one message line and a progress bar. The three numbers of StartProcessingMsg select the
// look of the maker's window; this stand-in passes them to its backend and shows the same
// window whatever they are.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/VelkWnd/CVelkWndProgressCtrl.h"
#include "platform/VelkWnd/ProcessingMsgBackend.h"

namespace wq {

class CVelkWndProcessingMsg {
public:
    CVelkWndProcessingMsg();
    // A window still shown is ended first, so a load that fails half-way leaves none behind.
    ~CVelkWndProcessingMsg();
    CVelkWndProcessingMsg(const CVelkWndProcessingMsg&) = delete;
    CVelkWndProcessingMsg& operator=(const CVelkWndProcessingMsg&) = delete;

    // 1; a window already shown stays as it is.
    int StartProcessingMsg(int32_t kind, int32_t style, int32_t flags);
    void SetWindowCaption(const std::string& caption);
    void SetMessageString(const std::string& message);
    void EndProcessingMsg();
    // The bar exists from construction, so it may be fetched before the window starts.
    CVelkWndProgressCtrl* GetProgressControl() { return &control_; }

    bool IsShown() const { return shown_; }

private:
    std::unique_ptr<IProcessingMsgBackend> backend_;
    CVelkWndProgressCtrl control_;
    bool shown_ = false;
};

}  // namespace wq
