// Error codes of the database library stand-in and the one place that reports them.
#pragma once

#include <string>

namespace wq {

inline constexpr const char* kEVB010 = "EVB010";  // column is null (kept for callers that test it)
inline constexpr const char* kEVB020 = "EVB020";  // no column of that name
inline constexpr const char* kEVB030 = "EVB030";  // no current row, or no row being added
inline constexpr const char* kEVB040 = "EVB040";  // the statement was refused or failed
inline constexpr const char* kEVB050 = "EVB050";  // the value does not fit the type asked for
inline constexpr const char* kEVB060 = "EVB060";  // the data source did not open (server, location, owner)
inline constexpr const char* kEVB070 = "EVB070";  // transaction out of order or failed
inline constexpr const char* kEVB080 = "EVB080";  // the data set named by the statement is gone
inline constexpr const char* kEVB085 = "EVB085";  // a data set's file is damaged or no database of data-set tables
inline constexpr const char* kEVB086 = "EVB086";  // a data set's file cannot be opened or read
inline constexpr const char* kEVB087 = "EVB087";  // a write refused: the file or its folder is read-only
inline constexpr const char* kEVB088 = "EVB088";  // a write refused: another connection holds the file
inline constexpr const char* kEVB089 = "EVB089";  // a write refused: the disk is full
inline constexpr const char* kEVB090 = "EVB090";  // object not open

// Sets the process-wide error info; returns 0 so that callers can "return Fail(...)".
int VelkDBAFail(const char* code, const std::string& message);

// The code of a failed SQLite call on a data set's file by its (extended) result code:
// EVB085 for a damaged file or one that is no database, EVB086 for a file that cannot be
// opened or read, otherwise the given code.
const char* VelkDBAFileErrorCode(int sqliteResult, const char* otherwise);
// The same for a statement that writes, which also tells a read-only file (EVB087), a file
// another connection holds (EVB088) and a full disk (EVB089) apart. systemError is the errno
// SQLite kept (sqlite3_system_errno): SQLite reports some writes that found the disk full
// or read-only as mere I/O errors.
const char* VelkDBAWriteErrorCode(int sqliteResult, const char* otherwise, int systemError = 0);

}  // namespace wq
