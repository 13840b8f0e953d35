// The message-box handler of a person's run: a QMessageBox over the dialog that runs on
// top (or the active window), with the caption as given, the icon and buttons of the
// Windows style flags and Japanese button texts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Windows/MessageBox.h"

namespace wq {

int ShowQtMessageBox(const std::string& text, const std::string& caption, uint32_t style);

// Installs ShowQtMessageBox into the port; returns the handler it replaces.
MessageBoxHandler InstallQtMessageBoxHandler();

}  // namespace wq
