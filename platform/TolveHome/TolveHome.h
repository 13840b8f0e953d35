// The one folder below which every stand-in keeps its files (registry store, catalogue,
// data sets, locks, sockets): $TOLVE_HOME, else ${XDG_DATA_HOME:-$HOME/.local/share}/tolve.
#pragma once

#include <filesystem>
#include <string>

namespace wq {

// The folder, created with mode 0700 when missing (a sub-folder likewise). Throws
// std::runtime_error when it cannot be created or is not a folder.
std::filesystem::path TolveHome();
std::filesystem::path TolveHomeSubfolder(const std::string& name);

// True when path, with every link on the way and the file itself resolved, is the home
// folder or lies below it: writing there would replace one of the program's own files.
// A path whose folders cannot be resolved is not in the home. Throws as TolveHome does.
bool IsInTolveHome(const std::filesystem::path& path);

}  // namespace wq
