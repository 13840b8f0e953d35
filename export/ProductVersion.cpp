// Product versions: a build-time constant and "<file>.version" files.
#include "export/ProductVersion.h"

#include <fstream>
#include <utility>

#ifndef WQ_PROGRAM_VERSION
#define WQ_PROGRAM_VERSION "1.0.0.0"
#endif

namespace wq {

namespace {

// One value shared by the whole process; while it is empty, the built-in version applies.
std::optional<std::string>& Override() {
    static std::optional<std::string> version;
    return version;
}

}  // namespace

std::string GetProgramVersion() { return Override() ? *Override() : std::string(WQ_PROGRAM_VERSION); }

std::string ReadProductVersion(const std::string& path) {
    std::ifstream in(path + ".version", std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return "";
    // Only trailing blanks go, including the carriage return that binary mode leaves in. A line of
    // nothing but blanks counts as no version.
    const size_t end = line.find_last_not_of(" \t\r\n");
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

// The old value is saved before the body replaces it, so guards can nest if they end in reverse
// order.
ScopedProgramVersion::ScopedProgramVersion(std::string version) : previous_(Override()) {
    Override() = std::move(version);
}

ScopedProgramVersion::~ScopedProgramVersion() { Override() = previous_; }

}  // namespace wq
