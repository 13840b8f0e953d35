// A private temporary folder for a fuzz target's files (its home folder, answers file,
// output), made once when the target starts and removed when the process ends normally.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace wq::fuzz {

inline std::filesystem::path MakeFuzzFolder(const std::string& name) {
    static std::filesystem::path folder;
    std::string pattern = (std::filesystem::temp_directory_path() / ("wq-fuzz-" + name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder;
}

}  // namespace wq::fuzz
