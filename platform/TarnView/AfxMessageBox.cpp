// Message boxes with the program title as caption.
#include "platform/TarnView/AfxMessageBox.h"

namespace wq {

// One title for every box: the port's.
void AfxSetAppTitle(const std::string& title) { SetMessageBoxTitle(title); }

std::string AfxGetAppTitle() { return MessageBoxTitle(); }

int AfxMessageBox(const std::string& text, uint32_t type, uint32_t) {
    return ShowMessageBox(text, AfxGetAppTitle(), type);
}

int KoAfxMessageBox(const std::string& text, uint32_t type, uint32_t helpId) {
    return AfxMessageBox(text, type, helpId);
}

}  // namespace wq
