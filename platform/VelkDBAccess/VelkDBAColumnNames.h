// The result columns of a statement found by name, as the database library finds them:
// letters compared without case, and the first column of a name winning (a join may
// repeat one). Read once per record set; a load opens dozens of record sets of two
// hundred columns each, so the names sit in one buffer with a small hash table over them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace wq {

class VelkDBAColumnNames {
public:
    // The statement's columns as they are now.
    void Read(sqlite3_stmt* st);
    // The position of the column of that name, or -1.
    int Find(std::string_view name) const;
    // Whether these are still the statement's columns: SQLite has not prepared it again
    // since they were read.
    bool StillFor(sqlite3_stmt* st) const;

private:
    struct Entry {
        uint32_t offset;
        uint32_t length;
        int position;
    };

    // Every name in lower case, back to back.
    std::string names_;
    std::vector<Entry> entries_;
    // Open addressing over entries_: index + 1, 0 for an empty slot; a power of two long.
    std::vector<uint32_t> slots_;
    sqlite3_stmt* statement_ = nullptr;
    int prepared_ = -1;
};

}  // namespace wq
