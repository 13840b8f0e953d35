// The message-box port and its built-in handler.
#include "platform/Windows/MessageBox.h"

#include <cstdio>
#include <mutex>

namespace wq {
namespace {

std::mutex g_mutex;

int PrintToStandardError(const std::string& text, const std::string& caption, uint32_t style) {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return DefaultMessageBoxAnswer(style);
}

MessageBoxHandler& Current() {
    static MessageBoxHandler handler = PrintToStandardError;
    return handler;
}

}  // namespace

int DefaultMessageBoxAnswer(uint32_t style) {
    uint32_t type = style & MB_TYPEMASK;
    uint32_t def = style & MB_DEFMASK;
    int buttons[3] = {IDOK, 0, 0};
    switch (type) {
    case MB_OKCANCEL: buttons[0] = IDOK; buttons[1] = IDCANCEL; break;
    case MB_YESNO: buttons[0] = IDYES; buttons[1] = IDNO; break;
    case MB_YESNOCANCEL: buttons[0] = IDYES; buttons[1] = IDNO; buttons[2] = IDCANCEL; break;
    default: break;
    }
    int index = def == MB_DEFBUTTON2 ? 1 : def == MB_DEFBUTTON3 ? 2 : 0;
    return buttons[index] != 0 ? buttons[index] : buttons[0];
}

int ShowMessageBox(const std::string& text, const std::string& caption, uint32_t style) {
    MessageBoxHandler handler;
    {
        std::lock_guard lock(g_mutex);
        handler = Current();
    }
    return handler(text, caption, style);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    std::lock_guard lock(g_mutex);
    MessageBoxHandler previous = std::move(Current());
    Current() = handler ? std::move(handler) : MessageBoxHandler(PrintToStandardError);
    return previous;
}

}  // namespace wq
