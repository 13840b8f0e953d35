// A private temporary folder for a fuzz target's files (its home folder, answers file,
// output), made once when the target starts and removed when the process ends normally.
// It lies in memory where the system has such a folder: the data-set targets commit to
// their files on every input, and a sync to a disk would cost more than the input.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace wq::fuzz {

inline std::filesystem::path MakeFuzzFolder(const std::string& name) {
    static std::filesystem::path folder;
    std::error_code unknown;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(memory, unknown) ? memory : std::filesystem::temp_directory_path();
    std::string pattern = (base / ("wq-fuzz-" + name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder;
}

}  // namespace wq::fuzz
