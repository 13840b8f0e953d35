// Why the system or the database refused a file or a folder, said once for every place
// that tells a person: the cause in Japanese and what to do about it. The system's own
// words ("Read-only file system", "disk I/O error") mean nothing to a person, and the
// database's "disk I/O error" for a full disk even points at broken hardware.
#pragma once

#include <string>

namespace wq {

struct SystemCause {
    std::string cause;   // one sentence: "ディスクの空きが足りません。"
    std::string advice;  // one sentence: what to do before trying again
};

// The cause an errno value stands for.
SystemCause CauseOfErrno(int error);

// The cause of a failed SQLite call, from its (extended) result code and the errno of the
// system call beneath it (sqlite3_system_errno, 0 when there was none): a write SQLite
// reports as an I/O error is a full disk when the system said so.
SystemCause CauseOfSqlite(int result, int systemError);

// "場所：<path>\n原因：<cause>\n<advice>": what a message says after its first line about a
// file or folder that failed.
std::string DescribeCause(const std::string& path, const SystemCause& cause);

}  // namespace wq
