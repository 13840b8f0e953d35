// The progress window: forwards every call to its backend.
#include "platform/VelkWnd/CVelkWndProcessingMsg.h"

namespace wq {

// The bar gets the backend's raw pointer, so backend_ must stay declared before control_: members
// are built in that order and destroyed in reverse.
CVelkWndProcessingMsg::CVelkWndProcessingMsg()
    : backend_(CreateProcessingMsgBackend()), control_(backend_.get()) {}

CVelkWndProcessingMsg::~CVelkWndProcessingMsg() {
    EndProcessingMsg();
}

int CVelkWndProcessingMsg::StartProcessingMsg(int32_t kind, int32_t style, int32_t flags) {
    // Without a backend nothing is shown, yet the answer is still 1.
    if (!shown_ && backend_) {
        backend_->Start(kind, style, flags);
        shown_ = true;
    }
    return 1;
}

void CVelkWndProcessingMsg::SetWindowCaption(const std::string& caption) {
    if (backend_) {
        backend_->SetCaption(caption);
    }
}

void CVelkWndProcessingMsg::SetMessageString(const std::string& message) {
    if (backend_) {
        backend_->SetMessage(message);
    }
}

void CVelkWndProcessingMsg::EndProcessingMsg() {
    if (shown_ && backend_) {
        // Cleared before the call, so the destructor does not end the window a second time.
        shown_ = false;
        backend_->End();
    }
}

}  // namespace wq
