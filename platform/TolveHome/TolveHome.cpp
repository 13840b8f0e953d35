// Resolution and creation of the program's home folder.
#include "platform/TolveHome/TolveHome.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/SystemCause/SystemCause.h"

namespace wq {
namespace {

// An empty variable counts the same as an unset one, so the search moves on. TOLVE_HOME is taken
// as it stands, while the other two get folders appended: with only HOME=/home/u the result is
// /home/u/.local/share/tolve.
std::filesystem::path Resolve() {
    if (const char* home = std::getenv("TOLVE_HOME"); home && *home) return home;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tolve";
    const char* user = std::getenv("HOME");
    if (!user || !*user) throw std::runtime_error("TOLVE_HOME is not set and there is no HOME folder");
    return std::filesystem::path(user) / ".local" / "share" / "tolve";
}

constexpr const char kCannotMake[] = "このプログラムのデータを保管するフォルダーを作れません。\n";

// Creates each missing level; the last one private to the user.
void MakePrivateFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return;
    // An error here is dropped on purpose: if a parent is still missing, the mkdir below fails and
    // its errno supplies the reason shown to the user.
    std::filesystem::create_directories(dir.parent_path(), ec);
    // EEXIST is no failure, because another process may create the folder after the check above.
    // Whether the existing entry really is a folder is settled next.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error(std::string(kCannotMake) + DescribeCause(dir.string(), CauseOfErrno(errno)));
    if (!std::filesystem::is_directory(dir, ec))
        throw std::runtime_error(std::string(kCannotMake) + DescribeCause(dir.string(), CauseOfErrno(ENOTDIR)));
}

}  // namespace

std::filesystem::path TolveHome() {
    std::filesystem::path dir = Resolve();
    MakePrivateFolder(dir);
    return dir;
}

std::filesystem::path TolveHomeSubfolder(const std::string& name) {
    std::filesystem::path dir = TolveHome() / name;
    MakePrivateFolder(dir);
    return dir;
}

bool IsInTolveHome(const std::filesystem::path& path) {
    std::error_code ec;
    // canonical needs an existing path, which TolveHome ensures by creating the folder first.
    const std::filesystem::path home = std::filesystem::canonical(TolveHome(), ec);
    if (ec) return false;
    // A missing file (or folder) at the end is taken as written, after the links before it.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path), ec);
    if (ec) return false;
    // Compares whole path components, not characters: home /a/real against /a/real2/out.xml stops
    // at real, so the path is outside. Reaching the end of home means inside, the home itself
    // included.
    return std::mismatch(home.begin(), home.end(), resolved.begin(), resolved.end()).first == home.end();
}

}  // namespace wq
