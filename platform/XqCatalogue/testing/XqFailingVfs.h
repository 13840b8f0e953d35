// A SQLite file layer for tests that makes the writes (or syncs) of one chosen file fail
// while a switch is on, as a full disk or a failing device would, or makes it read-only or
// its folder read-only, as permissions would for a user other than root: installed as the default
// for the life of the object, so every connection opened meanwhile goes through it. Test
// code only.
#pragma once

#include <atomic>
#include <string>

struct sqlite3_vfs;

namespace wq {

class XqFailingVfs {
public:
    XqFailingVfs();
    ~XqFailingVfs();
    XqFailingVfs(const XqFailingVfs&) = delete;
    XqFailingVfs& operator=(const XqFailingVfs&) = delete;

    // From now on every write and sync of the file whose path ends with pathEnd fails with
    // SQLITE_FULL; the file's journal is not that file, but "<file>-journal" names the
    // journal alone. An empty text turns it off.
    void FailWritesOf(const std::string& pathEnd);
    // From now on the file whose path ends with pathEnd opens read-only, as a file without
    // write permission does; an empty text turns it off.
    void OpenReadOnly(const std::string& pathEnd);
    // From now on the journal of the file whose path ends with pathEnd cannot be created, as
    // in a folder without write permission; an empty text turns it off.
    void RefuseJournalOf(const std::string& pathEnd);
    // The waits of a connection for a file another one holds pass at once, so that a busy
    // file is reported without the real waiting time.
    void SkipBusyWaits();
    // How many writes or syncs failed since the object was made.
    int Failures() const { return failures_.load(); }

private:
    sqlite3_vfs* previous_;
    std::atomic<int> failures_{0};
};

}  // namespace wq
