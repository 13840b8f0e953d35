// The message-box port and its built-in handler.
#include "platform/Windows/MessageBox.h"

#include <cstdio>
#include <mutex>

#include "text/ShowNul.h"

namespace wq {
namespace {

// Guards both the handler and the title.
std::mutex g_mutex;

int PrintToStandardError(const std::string& text, const std::string& caption, uint32_t style) {
    WriteRunLog(text, caption);
    return DefaultMessageBoxAnswer(style);
}

MessageBoxHandler& Current() {
    // Built on first use, so a call from another file's static initialisation finds it ready.
    static MessageBoxHandler handler = PrintToStandardError;
    return handler;
}

std::string& Title() {
    static std::string title = "WQ70toPV70";
    return title;
}

}  // namespace

void WriteRunLog(const std::string& text, const std::string& caption) {
    // %s stops at a NUL, so both texts go through ShowNul first.
    std::fprintf(stderr, "[%s] %s\n", ShowNul(caption).c_str(), ShowNul(text).c_str());
}

std::vector<int> MessageBoxAnswers(uint32_t style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

int DefaultMessageBoxAnswer(uint32_t style) {
    std::vector<int> answers = MessageBoxAnswers(style);
    uint32_t def = style & MB_DEFMASK;
    // MB_YESNO | MB_DEFBUTTON2 is 0x104: the mask leaves 0x100, index 1, IDNO. A third default on
    // a two-button box falls back to the first button.
    size_t index = def == MB_DEFBUTTON2 ? 1 : def == MB_DEFBUTTON3 ? 2 : 0;
    return index < answers.size() ? answers[index] : answers[0];
}

int ShowMessageBox(const std::string& text, const std::string& caption, uint32_t style) {
    MessageBoxHandler handler;
    std::string title;
    {
        // The handler is copied under the lock and called after it is released. A handler that
        // shows a box or installs another handler would otherwise deadlock, and a box waiting for
        // a person would block other threads.
        std::lock_guard lock(g_mutex);
        handler = Current();
        if (caption.empty()) title = Title();
    }
    return handler(text, caption.empty() ? title : caption, style);
}

void SetMessageBoxTitle(const std::string& title) {
    std::lock_guard lock(g_mutex);
    Title() = title;
}

std::string MessageBoxTitle() {
    std::lock_guard lock(g_mutex);
    return Title();
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    std::lock_guard lock(g_mutex);
    MessageBoxHandler previous = std::move(Current());
    // A moved-from std::function has no specified content, so Current() must be assigned before
    // the lock is released.
    Current() = handler ? std::move(handler) : MessageBoxHandler(PrintToStandardError);
    return previous;
}

}  // namespace wq
