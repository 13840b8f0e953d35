// Why a write was refused, told once for every writer of the data set and the master. The
// database library and the platform classify what went wrong (a read-only file, another
// process holding it, a full disk, a damaged or missing file, a duplicate business code, a
// data set saved without its lock); this turns the last of those into the person's words
// and says where. A cause in the file or the disk names no record, which is not at fault;
// a row the database itself refused (a constraint) keeps the database's words and the
// record.
#pragma once

#include <cstdint>
#include <string>

#include "core/CWQException.h"

namespace wq {

enum class WqWriteCause {
    ReadOnly,               // the file or its folder is read-only
    InUse,                  // another process holds the file
    DiskFull,               // the disk has no room left
    Damaged,                // the file is damaged or no database
    Unreadable,             // the file cannot be opened or read
    FileMissing,            // the data set's file or its master row is gone
    DuplicateBusinessCode,  // another data set has the business code and fiscal year
    NotLocked,              // the data set is not locked by this program
    Refused,                // the database refused the statement or the row itself
};

// The cause an error code of the database library or the platform stands for.
WqWriteCause WqWriteCauseOf(const std::string& code);
// Whether the cause lies in the row written rather than in the file, the disk or the master.
bool WqCauseIsTheRecord(WqWriteCause cause);

// The code an exception for a write refused by the file, the disk or the master carries, so
// that a writer naming the record it was at leaves such an error as it is.
inline constexpr int32_t kWqCodeNotTheRecord = 2;

// "<cause>ため、データを書き込めませんでした。\nテーブル[<table>]" for the last error the
// database library or the platform reported; for a refused row the database's own words
// follow the table, then record (a text beginning with a line break, or empty). An empty
// table (a commit, which no one table made fail) leaves its line out. The exception's code says whether the record is at fault.
CWQException WqWriteRefusal(const std::string& table, const std::string& record = std::string());
// The same for a cause found by the program itself rather than reported.
CWQException WqWriteRefusal(WqWriteCause cause, const std::string& table);
// The last error's cause when the data set could not be opened or locked:
// "<cause>ため、データを開けませんでした。"
CWQException WqOpenRefusalError();

// Appends where to the message unless the exception says the record is not at fault.
void AddRecordWhere(CWQException& e, const std::string& where);

}  // namespace wq
