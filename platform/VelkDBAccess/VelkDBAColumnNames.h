// The result columns of a statement found by name, as the database library finds them:
// letters compared without case, and the first column of a name winning (a join may
// repeat one). Read once per record set; the names of a wide table are kept in one
// buffer, since a load opens dozens of record sets of two hundred columns each.
#pragma once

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

private:
    struct Entry {
        size_t offset;
        size_t length;
        int position;
    };
    std::string_view NameOf(const Entry& e) const { return std::string_view(names_).substr(e.offset, e.length); }

    // Every name in lower case, back to back.
    std::string names_;
    // Sorted by name, one entry per name.
    std::vector<Entry> entries_;
};

}  // namespace wq
