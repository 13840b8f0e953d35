// The floor a conversion is measured against: the least any converter of the same data
// set must do. It steps through the business's rows of every table of its SQLite file
// with the C API, reading every column of every row, and writes the bytes of the output
// file to a new file and flushes it to the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace wq {

struct FloorRun {
    double readSeconds = 0;
    double writeSeconds = 0;
    int64_t rows = 0;
    int64_t values = 0;  // columns read, over all rows
    double Seconds() const { return readSeconds + writeSeconds; }
};

// Throws std::runtime_error when the data set cannot be read or the file not written;
// scratch is removed again.
FloorRun MeasureFloor(const std::filesystem::path& dataSet, int64_t dataKey, const std::string& bytes,
                      const std::filesystem::path& scratch);

}  // namespace wq
