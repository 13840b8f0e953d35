// Message-box port: every box of the program (the standard error box, the helpers'
// message boxes, the dialog library's boxes) goes through one replaceable handler, so a
// person's run shows a window, an unattended run prints to standard error and tests record.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wq {

// Windows box styles and answers, with their Windows values: the dialogs test for them.
constexpr uint32_t MB_OK = 0x0;
constexpr uint32_t MB_OKCANCEL = 0x1;
constexpr uint32_t MB_ABORTRETRYIGNORE = 0x2;
constexpr uint32_t MB_YESNOCANCEL = 0x3;
constexpr uint32_t MB_YESNO = 0x4;
constexpr uint32_t MB_RETRYCANCEL = 0x5;
constexpr uint32_t MB_ICONERROR = 0x10;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
constexpr uint32_t MB_ICONINFORMATION = 0x40;
constexpr uint32_t MB_DEFBUTTON2 = 0x100;
constexpr uint32_t MB_DEFBUTTON3 = 0x200;
constexpr uint32_t MB_TYPEMASK = 0xF;
constexpr uint32_t MB_ICONMASK = 0xF0;
constexpr uint32_t MB_DEFMASK = 0xF00;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Text and caption are UTF-8.
using MessageBoxHandler = std::function<int(const std::string& text, const std::string& caption, uint32_t style)>;

// An empty caption is given the program's title: no box of the program goes out with an
// empty title bar, whatever its caller could read.
int ShowMessageBox(const std::string& text, const std::string& caption, uint32_t style);

// The program's title, the caption of a box whose caller passes none. The program sets it
// once at start-up from its settings; until then it is the program's name.
void SetMessageBoxTitle(const std::string& title);
std::string MessageBoxTitle();

// The buttons a box of this style offers, as the answers they give, in screen order.
std::vector<int> MessageBoxAnswers(uint32_t style);

// The answer a box gives when nobody chooses: its default button.
int DefaultMessageBoxAnswer(uint32_t style);

// Installs a handler and returns the one it replaces; an empty handler restores the
// built-in one (text on standard error, the default button as the answer).
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Writes a text to the run's log, standard error, as the built-in handler writes a box:
// where a person's run keeps what a box has no room for.
void WriteRunLog(const std::string& text, const std::string& caption);

// Installs a handler for the lifetime of the guard.
class ScopedMessageBoxHandler {
public:
    explicit ScopedMessageBoxHandler(MessageBoxHandler handler) : previous_(SetMessageBoxHandler(std::move(handler))) {}
    ~ScopedMessageBoxHandler() { SetMessageBoxHandler(std::move(previous_)); }
    ScopedMessageBoxHandler(const ScopedMessageBoxHandler&) = delete;
    ScopedMessageBoxHandler& operator=(const ScopedMessageBoxHandler&) = delete;

private:
    MessageBoxHandler previous_;
};

}  // namespace wq
