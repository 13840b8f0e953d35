// The program title, the caption of every message box of the program.
#pragma once

#include <string>

namespace wq {

// Empties title, then appends the registry value "ProgramTitle"; 1 when it was read, else 0.
int GetProgramTitle(std::string& title);

}  // namespace wq
