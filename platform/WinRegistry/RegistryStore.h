// The SQLite file behind the registry stand-in. Keys are rows with a parent; the five
// roots are rows of their own with parent 0. One connection per process and home folder:
// it is opened on first use and again when TOLVE_HOME changes or the process forked (a
// child never uses its parent's connection). Sizes are in bytes.
#pragma once

#include <sqlite3.h>
#include <sys/types.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/WinRegistry/WinRegistry.h"

namespace wq::registry {

// Thrown inside the stand-in and turned into the call's Windows result at the API. A
// failure of the store's file also says, for the person at the screen, what is wrong
// with which file.
struct StoreError {
    explicit StoreError(LONG result, std::string text = std::string()) : code(result), problem(std::move(text)) {}
    LONG code;
    std::string problem;
    // Another process held the file longer than a call waits.
    bool heldElsewhere = false;
};

struct ValueRecord {
    std::string name;
    DWORD type = 0;
    std::string data;
};

struct KeyInfo {
    DWORD subKeys = 0;
    DWORD maxSubKeyLen = 0;
    DWORD values = 0;
    DWORD maxValueNameLen = 0;
    DWORD maxValueLen = 0;
};

// The stored names of the roots; RootId takes an index into this list.
inline constexpr const char* kRootNames[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                            "HKEY_USERS", "HKEY_CURRENT_CONFIG"};
inline constexpr size_t kRootCount = 5;

class RegistryStore {
public:
    // Every use of the store, and of the handles that point into it, holds this lock.
    static std::unique_lock<std::mutex> Lock();
    // The store of the current home folder and process, opened when needed. The caller
    // holds Lock(). Throws StoreError or std::exception.
    static RegistryStore& Current();

    RegistryStore(const std::string& path, pid_t pid, uint64_t generation);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // Changes with every switch to another file: handles of an earlier file are invalid.
    uint64_t Generation() const { return generation_; }

    // Reads the whole file through; with write, also takes the write lock at once and lets
    // it go, without waiting for another process. Throws StoreError naming the problem.
    void Check(bool write);

    int64_t RootId(size_t index);
    bool IsRoot(int64_t id) const;
    bool KeyExists(int64_t id);
    bool FindChild(int64_t parent, const std::string& name, int64_t& child);
    int64_t CreateChild(int64_t parent, const std::string& name);
    bool HasChildren(int64_t id);
    void DeleteLeaf(int64_t id);
    void DeleteTree(int64_t id);

    bool GetValue(int64_t key, const std::string& name, ValueRecord& out);
    void SetValue(int64_t key, const std::string& name, DWORD type, const std::string& data);
    bool DeleteValue(int64_t key, const std::string& name);

    KeyInfo Info(int64_t key);
    bool SubKeyAt(int64_t key, DWORD index, std::string& name);
    bool ValueAt(int64_t key, DWORD index, ValueRecord& out);

    // A write transaction that takes the file's write lock at once, so that the checks
    // made inside it still hold when it commits. Rolled back unless committed.
    class Transaction {
    public:
        explicit Transaction(RegistryStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        RegistryStore& store_;
        bool open_ = false;
    };

private:
    class Query;

    void Open(int busyTimeoutMs);
    void UseWal(int busyTimeoutMs);
    bool IsLaidOut();
    bool IsFile(const std::string& path) const;
    [[noreturn]] void Fail(int sqliteResult) const;
    void Exec(const char* sql);
    sqlite3_stmt* Statement(const char* sql);
    // Forgets the connection without closing it: after fork() it belongs to the parent.
    void Abandon();

    std::string path_;
    pid_t pid_;
    uint64_t generation_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::vector<int64_t> rootIds_;
};

}  // namespace wq::registry
