// Test helpers for a registry store that cannot be used: the bytes of a whole store file to
// damage, and another process that holds a store's write lock.
#pragma once

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/WinRegistry/WinRegistry.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq::testing {

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A store file with some forty keys and values, made through the registry calls in a home
// folder of its own and checkpointed, so that the file alone holds all of them.
inline std::string WholeStoreBytes() {
    ScopedRegistryHome scratch;
    const std::string text(100, 'x');
    for (int i = 0; i < 40; ++i) {
        HKEY key = nullptr;
        const std::string path = "Store\\Key" + std::to_string(i);
        if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return std::string();
        RegSetValueExA(key, "Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>(text.size() + 1));
        RegCloseKey(key);
    }
    const std::filesystem::path file = scratch.Dir() / "registry.db";
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK)
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadBytes(file);
}

// Another process that lays out the store of home (through the registry calls, with a key
// "Held") and then holds its write lock, as a long write of another program would, until
// Release or the end of the holder.
class RegistryStoreHolder {
public:
    explicit RegistryStoreHolder(const std::filesystem::path& home) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            ::_exit(Hold(home / "registry.db", ready[1], release[0]));
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char c = 0;
        holding_ = pid_ > 0 && ::read(ready[0], &c, 1) == 1 && c == 'L';
        ::close(ready[0]);
    }
    ~RegistryStoreHolder() { Release(); }
    RegistryStoreHolder(const RegistryStoreHolder&) = delete;
    RegistryStoreHolder& operator=(const RegistryStoreHolder&) = delete;

    bool Holding() const { return holding_; }

    // Lets the lock go and waits for the other process to end.
    void Release() {
        if (release_ >= 0) ::close(release_);
        release_ = -1;
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }

private:
    static int Hold(const std::filesystem::path& store, int ready, int release) {
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, "Held", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return 1;
        RegCloseKey(key);
        sqlite3* db = nullptr;
        if (sqlite3_open(store.c_str(), &db) != SQLITE_OK ||
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return 1;
        if (::write(ready, "L", 1) != 1) return 1;
        char c = 0;
        while (::read(release, &c, 1) > 0) {
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return 0;
    }

    pid_t pid_ = -1;
    int release_ = -1;
    bool holding_ = false;
};

}  // namespace wq::testing
