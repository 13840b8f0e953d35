// Program launching, file and folder helpers. On Linux a process handle is the child's
// process id; 0 stands for none.
#pragma once

#include <cstdint>
#include <string>

namespace wq {

using ProcessHandle = int64_t;

// Starts file with parameters (split like a Windows command line: blanks separate, double
// quotes group). An executable file runs itself; any other file is opened with the
// desktop's handler (xdg-open) and the parameters are not used. The caller reaps the
// process. showCommand has no meaning here.
ProcessHandle ShellExecuteOnStartupMonitor(const std::string& file, const std::string& parameters,
                                           int32_t showCommand);
// Starts the program and waits for it to end. The answer a launched program sends back
// (0, 1 or 2) travels as a window message, which has no equivalent here, so an ended
// program gives 9, as when its answer never arrived; 9 too when nothing was started.
int32_t RunAndWait(const std::string& file, const std::string& parameters, int32_t showCommand);
// Opens the file with its handler, not waiting.
void ShellOpen(const std::string& file);
// Deletes the folder with everything in it; a link inside is removed, never followed.
void DeleteFolder(const std::string& folder);
// 1 when another open of the file holds its exclusive lock.
int IsFileInUse(const std::string& path);

}  // namespace wq
