// The program title, the caption of every message box of the program, kept as the value
// "ProgramTitle" of the settings pair ("TOLVE", "Wq70"); and the information box.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

// Empties title, then appends the value "ProgramTitle"; 1 when it was read, else 0.
// Never throws: the error box asks for its caption while an exception is on its way.
int GetProgramTitle(std::string& title);
// Writes "ProgramTitle" and "ProgramTitles" without key redirection; 1 when both were written.
int SetProgramTitle(const std::string& title, const std::string& titles);
// A box without owner, captioned with the program title, with MB_ICONINFORMATION added to
// the flags; the button pressed.
int MessageBoxInfo(const std::string& text, uint32_t flags);

}  // namespace wq
