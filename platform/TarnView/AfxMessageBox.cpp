// Message boxes with the program title as caption.
#include "platform/TarnView/AfxMessageBox.h"

#include <mutex>

namespace wq {
namespace {

std::mutex g_mutex;

std::string& Title() {
    static std::string title = "WQ70toPV70";
    return title;
}

}  // namespace

void AfxSetAppTitle(const std::string& title) {
    std::lock_guard lock(g_mutex);
    Title() = title;
}

std::string AfxGetAppTitle() {
    std::lock_guard lock(g_mutex);
    return Title();
}

int AfxMessageBox(const std::string& text, uint32_t type, uint32_t) {
    return ShowMessageBox(text, AfxGetAppTitle(), type);
}

int KoAfxMessageBox(const std::string& text, uint32_t type, uint32_t helpId) {
    return AfxMessageBox(text, type, helpId);
}

}  // namespace wq
