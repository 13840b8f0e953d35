// A SQLite file layer for power-cut trials. In a process that runs one operation (a child
// of fork, as a rule), it records every creation, write, truncation, sync and deletion of
// the database files, journals and master journals below one folder into a log, and cuts
// the power at a chosen sync: the process ends there, before that sync has happened.
// XqFilesAfterCut (XqPowerCutDisk.h) then tells from the log what a disk may hold after
// the cut. Installed as the default file layer for the life of the object, so every
// connection opened meanwhile goes through it; one at a time. Test code only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct sqlite3_vfs;

namespace wq {

// One thing the process did to a file, in the order it did it.
struct XqFileEvent {
    enum class Kind : uint8_t { Open, Write, Truncate, Sync, Delete, Cut };
    Kind kind = Kind::Open;
    // The full path SQLite named the file by.
    std::string path;
    // Open: the file was there before it was opened. Sync and Delete: the folder holding
    // the file was synced as well, so that its creation or removal is on the disk too.
    bool flag = false;
    // Write: where the bytes went; Truncate: the length the file was cut to.
    int64_t offset = 0;
    // Write: the bytes written.
    std::string bytes;
};

// The events of a log, in order.
std::vector<XqFileEvent> XqReadFileEvents(const std::filesystem::path& log);

class XqPowerCutVfs {
public:
    // How the process ends when the power is cut.
    static constexpr int kCutExitCode = 86;

    // Records the files below root into log (made afresh). The cutAt-th sync of such a file
    // (counted from 1, a deletion that syncs its folder counted as one) ends the process
    // with kCutExitCode before it syncs; 0 lets every sync happen.
    XqPowerCutVfs(const std::filesystem::path& root, const std::filesystem::path& log, int cutAt);
    ~XqPowerCutVfs();
    XqPowerCutVfs(const XqPowerCutVfs&) = delete;
    XqPowerCutVfs& operator=(const XqPowerCutVfs&) = delete;

    // The syncs of files below root so far.
    int Syncs() const;

private:
    sqlite3_vfs* previous_;
};

}  // namespace wq
