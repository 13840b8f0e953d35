// Error codes of the data-management stand-in, as the program tells failures apart, and the
// one place that reports them.
#pragma once

#include <string>

namespace wq {

inline constexpr const char* kEVX010 = "EVX010";  // the data set is open in another process
inline constexpr const char* kEVX020 = "EVX020";  // the data set is already open in this process
inline constexpr const char* kEVX040 = "EVX040";  // the data set does not exist (removed)
inline constexpr const char* kEVX100 = "EVX100";  // not initialised, not connected, or no such server or database
inline constexpr const char* kEVX110 = "EVX110";  // the platform's files could not be read or written
inline constexpr const char* kEVX130 = "EVX130";  // another data set has the same business code and fiscal year
inline constexpr const char* kEVX310 = "EVX310";  // no access right to the data set
inline constexpr const char* kEVX330 = "EVX330";  // the data set is not open in this process, so it may not be saved
inline constexpr const char* kEVX410 = "EVX410";  // log entry refused: no access right
inline constexpr const char* kEVX420 = "EVX420";  // log entry could not be written
inline constexpr const char* kEVX510 = "EVX510";  // wrong data-set password

// Sets the process-wide error info; returns 0.
int VelkXQMFail(const char* code, const std::string& message);

}  // namespace wq
