// The library's message boxes, shown through the message-box port with the program
// title as caption. The program passes its title once at start-up; the help id is
// accepted and not used (this stand-in has no help viewer).
#pragma once

#include <cstdint>
#include <string>

#include "platform/Windows/MessageBox.h"

namespace wq {

void AfxSetAppTitle(const std::string& title);
std::string AfxGetAppTitle();

int AfxMessageBox(const std::string& text, uint32_t type = MB_OK, uint32_t helpId = 0);
int KoAfxMessageBox(const std::string& text, uint32_t type = MB_OK, uint32_t helpId = 0);

}  // namespace wq
