// The tables of the depreciation product and the platform's master tables as data: table,
// column, type, size and whether a row may leave the column empty, read from
// WqTables.schema (embedded at build time). Text sizes are CP932 bytes without the
// terminator; the other types carry no size.
//
// Used by the data-management stand-in to create a data set's file and a database's master
// file, and by tests to build fixtures.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace wq {

enum class WqColumnType { Byte, Short, Long, Double, Text, Date, DateTime };

struct WqColumn {
    std::string name;
    WqColumnType type = WqColumnType::Text;
    int32_t size = 0;  // text only
    // Texts and dates may be null (an empty text, no date); a number needs a value unless
    // the schema marks it "null".
    bool nullable = true;
};

struct WqTable {
    std::string name;
    std::string group;  // "dataset" or "master"
    std::vector<WqColumn> columns;

    const WqColumn* FindColumn(std::string_view column) const;
};

class WqSchemaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses schema text; throws WqSchemaError naming the line for anything malformed
// (unknown type, duplicate table or column, unbalanced block).
std::vector<WqTable> WqParseSchema(std::string_view text);

// The embedded schema, parsed once.
const std::vector<WqTable>& WqSchemaTables();
const WqTable* WqFindTable(std::string_view name);

// CREATE TABLE text of one table. Only the schema's own identifiers go into it, each quoted.
// A data-set column that needs a value defaults to 0, so a row added without naming it
// holds 0 rather than null.
std::string WqCreateTableSql(const WqTable& table);

// Creates every table of a group that is missing in the connection's main database.
// Throws WqSchemaError with SQLite's message on failure.
void WqCreateTables(sqlite3* db, std::string_view group);

const char* WqColumnTypeName(WqColumnType type);

}  // namespace wq
