// What a data set's SQLite files hold, as plain data, for tests that must show a file
// unchanged after a failed save or two loads alike: each table's rows as texts (null told
// apart from the empty text), and the file's bytes once its write-ahead log is folded in.
// Test code only.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/XqCatalogue/XqSqlite.h"

namespace wq {

using TableRows = std::vector<std::vector<std::string>>;
using FileTables = std::map<std::string, TableRows>;

inline constexpr char kNullText[] = "<null>";

// Every table of the file, rows in rowid order, without the columns named in skip. With
// sorted, each table's rows are sorted instead: for files written in another order.
inline FileTables ReadTables(const std::filesystem::path& path, const std::set<std::string>& skip = {},
                             bool sorted = false) {
    XqSqliteDb file = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadOnly);
    std::vector<std::string> names;
    {
        XqSqliteStmt list(file.get(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (list.Step()) names.push_back(list.Text(0));
    }
    FileTables tables;
    for (const std::string& name : names) {
        XqSqliteStmt st(file.get(), "SELECT * FROM " + XqQuoteIdentifier(name) + " ORDER BY rowid");
        TableRows& rows = tables[name];
        while (st.Step()) {
            std::vector<std::string> row;
            for (int i = 0; i < st.ColumnCount(); ++i) {
                if (skip.count(st.ColumnName(i)) != 0) continue;
                row.push_back(st.ColumnName(i) + "=" + (st.IsNull(i) ? std::string(kNullText) : st.Text(i)));
            }
            rows.push_back(row);
        }
        if (sorted) std::sort(rows.begin(), rows.end());
    }
    return tables;
}

// The file's bytes after its write-ahead log has been folded into it, so that two reads
// of unchanged contents give the same bytes.
inline std::string FileBytes(const std::filesystem::path& path) {
    {
        XqSqliteDb file = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
        file.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace wq
