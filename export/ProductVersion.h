// Product versions written into the export file. This program's own version is fixed when
// it is built; another program's version is kept in a small text file beside that program,
// "<file>.version", whose first line is the version. No such file, no version.
#pragma once

#include <optional>
#include <string>

namespace wq {

// This program's version, or the one a ScopedProgramVersion put in its place.
std::string GetProgramVersion();
// The version of the program file at path; "" when it has none.
std::string ReadProductVersion(const std::string& path);

// Replaces the program's version for the guard's lifetime, so that fixed expected files
// do not change with every release.
class ScopedProgramVersion {
public:
    explicit ScopedProgramVersion(std::string version);
    ~ScopedProgramVersion();
    ScopedProgramVersion(const ScopedProgramVersion&) = delete;
    ScopedProgramVersion& operator=(const ScopedProgramVersion&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace wq
