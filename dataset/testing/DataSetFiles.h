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

#include "platform/XqCatalogue/XqCatalogue.h"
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

// Where two reads differ, one line per table: its row counts, or its first differing row
// and the values of that row that differ. Empty when they are alike.
inline std::vector<std::string> TableDifferences(const FileTables& before, const FileTables& after) {
    std::vector<std::string> out;
    std::set<std::string> names;
    for (const auto& [name, rows] : before) names.insert(name);
    for (const auto& [name, rows] : after) names.insert(name);
    for (const std::string& name : names) {
        const auto b = before.find(name);
        const auto a = after.find(name);
        const TableRows none;
        const TableRows& rb = b == before.end() ? none : b->second;
        const TableRows& ra = a == after.end() ? none : a->second;
        if (rb == ra) continue;
        if (rb.size() != ra.size()) {
            out.push_back(name + ": " + std::to_string(rb.size()) + " rows, then " + std::to_string(ra.size()));
            continue;
        }
        for (size_t i = 0; i < rb.size(); ++i) {
            if (rb[i] == ra[i]) continue;
            std::string line = name + " row " + std::to_string(i) + ":";
            for (size_t c = 0; c < std::max(rb[i].size(), ra[i].size()); ++c) {
                const std::string vb = c < rb[i].size() ? rb[i][c] : "";
                const std::string va = c < ra[i].size() ? ra[i][c] : "";
                if (vb != va) line += " [" + vb + " -> " + va + "]";
            }
            out.push_back(line);
            break;
        }
    }
    return out;
}

// The rows of each table of from that to does not hold (as many times as it holds them
// fewer); tables without such rows are left out.
inline FileTables RowsNotIn(const FileTables& from, const FileTables& to) {
    FileTables out;
    for (const auto& [name, rows] : from) {
        const auto other = to.find(name);
        std::multiset<std::vector<std::string>> left;
        if (other != to.end()) left.insert(other->second.begin(), other->second.end());
        for (const auto& row : rows) {
            const auto found = left.find(row);
            if (found != left.end()) {
                left.erase(found);
            } else {
                out[name].push_back(row);
            }
        }
    }
    return out;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n" + line;
    return text;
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

// Both files of a data set, as rows and as bytes: the database's master (the business list
// and the access log) and the data set's own.
struct DataSetSnapshot {
    FileTables master, dataSet;
    std::string masterBytes, dataSetBytes;
};

inline DataSetSnapshot TakeSnapshot(int64_t databaseId, int64_t dataKey) {
    return {ReadTables(XqCatalogue::MasterPath(databaseId)), ReadTables(XqCatalogue::DataSetPath(databaseId, dataKey)),
            FileBytes(XqCatalogue::MasterPath(databaseId)), FileBytes(XqCatalogue::DataSetPath(databaseId, dataKey))};
}

// What differs between two snapshots, one line per table and per file whose bytes differ.
inline std::vector<std::string> SnapshotDifferences(const DataSetSnapshot& before, const DataSetSnapshot& after) {
    std::vector<std::string> out = TableDifferences(before.master, after.master);
    for (const std::string& line : TableDifferences(before.dataSet, after.dataSet)) out.push_back(line);
    if (after.masterBytes != before.masterBytes) out.push_back("the master file's bytes changed");
    if (after.dataSetBytes != before.dataSetBytes) out.push_back("the data set file's bytes changed");
    return out;
}

}  // namespace wq
