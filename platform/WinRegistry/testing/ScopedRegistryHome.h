// Test helper: points TOLVE_HOME at a fresh private folder for the guard's lifetime, so a
// test gets an empty registry store (and an empty password file) of its own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace wq::testing {

class ScopedRegistryHome {
public:
    ScopedRegistryHome() {
        if (const char* old = std::getenv("TOLVE_HOME")) previous_ = old;
        std::string pattern = (std::filesystem::temp_directory_path() / "tolve-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        ::setenv("TOLVE_HOME", dir_.c_str(), 1);
    }
    ~ScopedRegistryHome() {
        if (previous_) ::setenv("TOLVE_HOME", previous_->c_str(), 1);
        else ::unsetenv("TOLVE_HOME");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScopedRegistryHome(const ScopedRegistryHome&) = delete;
    ScopedRegistryHome& operator=(const ScopedRegistryHome&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::optional<std::string> previous_;
};

}  // namespace wq::testing
