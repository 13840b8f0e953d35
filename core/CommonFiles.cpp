// Launching, deleting and file-lock helpers on POSIX calls.
#include "core/CommonFiles.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

extern char** environ;

namespace wq {

namespace fs = std::filesystem;

namespace {

constexpr int32_t kNoAnswer = 9;

// Splits the way a Windows program reads its command line: blanks separate arguments,
// double quotes group blanks, "" inside quotes is one quote. The text is never handed to
// a shell.
std::vector<std::string> SplitParameters(const std::string& text) {
    std::vector<std::string> args;
    std::string current;
    bool inQuotes = false;
    bool hasArg = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            if (inQuotes && i + 1 < text.size() && text[i + 1] == '"') {
                current += '"';
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
            hasArg = true;
        } else if ((c == ' ' || c == '\t') && !inQuotes) {
            if (hasArg) args.push_back(current);
            current.clear();
            hasArg = false;
        } else {
            current += c;
            hasArg = true;
        }
    }
    if (hasArg) args.push_back(current);
    return args;
}

pid_t Spawn(const std::vector<std::string>& args) {
    if (args.empty()) return 0;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
    return pid;
}

bool IsExecutableFile(const std::string& file) {
    struct stat st {};
    return stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0;
}

// The command that starts file; empty when there is nothing to start.
std::vector<std::string> CommandFor(const std::string& file, const std::string& parameters) {
    bool isPath = file.find('/') != std::string::npos;
    std::error_code ec;
    if (isPath && !fs::exists(file, ec)) return {};
    // A bare name that is no file here is a program looked up on PATH.
    if (IsExecutableFile(file) || (!isPath && !fs::exists(file, ec))) {
        std::vector<std::string> args{file};
        for (std::string& a : SplitParameters(parameters)) args.push_back(std::move(a));
        return args;
    }
    return {"xdg-open", file};
}

void RemoveTree(const fs::path& path) {
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (ec) return;
    if (fs::is_directory(status)) {
        // A folder without write permission is this system's read-only attribute: lift it
        // so its entries can go.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        std::vector<fs::path> entries;
        for (auto it = fs::directory_iterator(path, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            entries.push_back(it->path());
        for (const fs::path& entry : entries) RemoveTree(entry);
    }
    fs::remove(path, ec);
}

}  // namespace

ProcessHandle ShellExecuteOnStartupMonitor(const std::string& file, const std::string& parameters, int32_t) {
    if (file.empty()) return 0;
    return Spawn(CommandFor(file, parameters));
}

int32_t RunAndWait(const std::string& file, const std::string& parameters, int32_t showCommand) {
    ProcessHandle pid = ShellExecuteOnStartupMonitor(file, parameters, showCommand);
    if (pid == 0) return kNoAnswer;
    int status = 0;
    while (waitpid(static_cast<pid_t>(pid), &status, 0) < 0 && errno == EINTR) {
    }
    return kNoAnswer;
}

void ShellOpen(const std::string& file) {
    if (file.empty()) return;
    // Started from a short-lived child, so the opened program is nobody's zombie.
    pid_t child = fork();
    if (child == 0) {
        pid_t grandchild = Spawn(CommandFor(file, ""));
        _exit(grandchild > 0 ? 0 : 1);
    }
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

void DeleteFolder(const std::string& folder) {
    std::string path = folder;
    if (!path.empty() && (path.back() == '\\' || path.back() == '/') && path.size() > 1) path.pop_back();
    std::error_code ec;
    if (path.empty() || !fs::is_directory(fs::symlink_status(path, ec))) return;
    RemoveTree(path);
}

int IsFileInUse(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    int inUse = 0;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) inUse = errno == EWOULDBLOCK ? 1 : 0;
    close(fd);
    return inUse;
}

}  // namespace wq
