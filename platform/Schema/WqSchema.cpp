// Parser of the schema text and the DDL built from it.
#include "platform/Schema/WqSchema.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

namespace wq {

extern const char* const kWqTablesSchemaText;  // generated from WqTables.schema

namespace {

// A kept line with its 1-based number in the schema text. The number is stored because blank and
// comment lines are dropped, so an index into the kept lines does not tell where a line stood.
// words is not empty in a line the parser keeps, which is why words[0] is read without a check.
struct Line {
    int number;
    std::vector<std::string> words;
};

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Throws in every case; [[noreturn]] lets FindEnd and FindEndIn finish on it without returning an
// index.
[[noreturn]] void Fail(int line, const std::string& what) {
    throw WqSchemaError("schema line " + std::to_string(line) + ": " + what);
}

// Swaps each mark for the whole of by in one pass; inserted text is not scanned again.
// Replace("$A", '$', "Start") gives "StartA", and an empty by just removes the mark.
std::string Replace(std::string text, char mark, const std::string& by) {
    std::string out;
    for (char c : text) {
        if (c == mark)
            out += by;
        else
            out += c;
    }
    return out;
}

class Parser {
public:
    explicit Parser(std::string_view text) {
        std::istringstream in{std::string(text)};
        int number = 0;
        for (std::string raw; std::getline(in, raw);) {
            ++number;
            // A line is a comment only if its first '#' is also its first character after blanks.
            // In "  Flag# byte" the '#' stands at 6 and the first character at 2, so the line is
            // kept.
            if (auto hash = raw.find('#'); hash != std::string::npos && raw.find_first_not_of(" \t") == hash)
                continue;  // a comment line; '#' elsewhere is the repeat number
            auto words = SplitWords(raw);
            if (!words.empty()) lines_.push_back({number, std::move(words)});
        }
    }

    // Walks the top level once, and each table is expanded as soon as it is met, so a block has to
    // stand above the first table that uses it.
    std::vector<WqTable> Run() {
        std::vector<WqTable> tables;
        std::set<std::string> names;
        size_t i = 0;
        while (i < lines_.size()) {
            const Line& l = lines_[i];
            if (l.words[0] == "block") {
                if (l.words.size() != 2) Fail(l.number, "block needs one name");
                size_t end = FindEnd(i);
                // The body is kept without its header and its end, and unexpanded: a bad column in
                // a block is reported only when a table uses the block. A second block of the same
                // name replaces the first for the tables below it.
                blocks_[l.words[1]] = {lines_.begin() + i + 1, lines_.begin() + end};
                i = end + 1;
            } else if (l.words[0] == "table") {
                if (l.words.size() != 3) Fail(l.number, "table needs a name and a group");
                if (!names.insert(l.words[1]).second) Fail(l.number, "duplicate table " + l.words[1]);
                size_t end = FindEnd(i);
                WqTable table{l.words[1], l.words[2], {}};
                std::vector<Line> body(lines_.begin() + i + 1, lines_.begin() + end);
                // The table's own lines have no argument, so a '$' in them is replaced by nothing.
                Expand(body, "", table, 0);
                tables.push_back(std::move(table));
                i = end + 1;
            } else {
                Fail(l.number, "expected table or block");
            }
        }
        return tables;
    }

private:
    // Finds the end that closes the opener at open by counting depth: table, for, end, end counts
    // 1, 2, 1, 0 and the last one matches. Since table and block count as openers too, a table
    // without its end swallows the next one's end and is reported at its own line.
    size_t FindEnd(size_t open) const {
        int depth = 0;
        for (size_t j = open; j < lines_.size(); ++j) {
            const std::string& w = lines_[j].words[0];
            if (w == "block" || w == "table" || w == "for") ++depth;
            if (w == "end" && --depth == 0) return j;
        }
        Fail(lines_[open].number, "missing end");
    }

    static size_t FindEndIn(const std::vector<Line>& body, size_t open) {
        int depth = 0;
        for (size_t j = open; j < body.size(); ++j) {
            const std::string& w = body[j].words[0];
            if (w == "for") ++depth;
            if (w == "end" && --depth == 0) return j;
        }
        Fail(body[open].number, "missing end");
    }

    // Adds the columns of body to table in order, calling itself for use and for. Both raise
    // depth; a table's body starts at 0 and anything beyond 8 is refused, which also stops a block
    // that uses itself.
    void Expand(const std::vector<Line>& body, const std::string& arg, WqTable& table, int depth) {
        if (depth > 8) Fail(body.empty() ? 0 : body[0].number, "blocks nested too deep");
        for (size_t i = 0; i < body.size(); ++i) {
            const Line& l = body[i];
            const std::string& head = l.words[0];
            if (head == "use") {
                if (l.words.size() < 2 || l.words.size() > 3) Fail(l.number, "use needs a block and at most one argument");
                auto found = blocks_.find(l.words[1]);
                if (found == blocks_.end()) Fail(l.number, "unknown block " + l.words[1]);
                // The outer argument is put into the inner one first, so names build up: in a
                // block used with Start, "use inner $X" passes StartX. A use without an argument
                // passes an empty one, not the outer one.
                Expand(found->second, l.words.size() == 3 ? Replace(l.words[2], '$', arg) : "", table, depth + 1);
            } else if (head == "for") {
                size_t end = FindEndIn(body, i);
                int from = 0, to = 0;
                if (l.words.size() != 2 || std::sscanf(l.words[1].c_str(), "%d..%d", &from, &to) != 2 || from > to)
                    Fail(l.number, "for needs A..B");
                std::vector<Line> inner(body.begin() + i + 1, body.begin() + end);
                for (int n = from; n <= to; ++n) {
                    // Each round needs a fresh copy, as the replacement uses up the '#'. It
                    // reaches every word of the body, including those of a nested for, which
                    // therefore sees the outer number. The lines of a used block are not touched;
                    // the number gets there only through the argument, as in "use pair Part#".
                    std::vector<Line> numbered = inner;
                    for (Line& x : numbered)
                        for (std::string& w : x.words) w = Replace(w, '#', std::to_string(n));
                    Expand(numbered, arg, table, depth + 1);
                }
                // The loop's own increment then steps past the end line.
                i = end;
            } else {
                AddColumn(l, arg, table);
            }
        }
    }

    static void AddColumn(const Line& l, const std::string& arg, WqTable& table) {
        std::vector<std::string> words = l.words;
        // The mark counts only as the last word after a name and a type. "A null" is thus read as
        // a column of unknown type null, and "A long null 4" is left with four words and refused.
        const bool markedNull = words.size() >= 3 && words.back() == "null";
        if (markedNull) words.pop_back();
        if (words.size() < 2 || words.size() > 3) Fail(l.number, "expected NAME TYPE [SIZE] [null]");
        WqColumn c;
        c.name = Replace(words[0], '$', arg);
        static const std::map<std::string, WqColumnType> kTypes = {
            {"byte", WqColumnType::Byte}, {"short", WqColumnType::Short}, {"long", WqColumnType::Long},
            {"double", WqColumnType::Double}, {"text", WqColumnType::Text}, {"date", WqColumnType::Date},
            {"datetime", WqColumnType::DateTime}};
        auto t = kTypes.find(words[1]);
        if (t == kTypes.end()) Fail(l.number, "unknown type " + words[1]);
        c.type = t->second;
        const bool isNumber = c.type == WqColumnType::Byte || c.type == WqColumnType::Short ||
                              c.type == WqColumnType::Long || c.type == WqColumnType::Double;
        if (markedNull && !isNumber) Fail(l.number, "only a number is marked null");
        // "double" gives false, "long null" gives true, and text and dates are true without a
        // mark.
        c.nullable = !isNumber || markedNull;
        if (c.type == WqColumnType::Text) {
            c.size = 255;
            if (words.size() == 3) {
                // atoi gives 0 for a word that is no number, so the check below refuses that as
                // well as zero and negative sizes.
                c.size = std::atoi(words[2].c_str());
                if (c.size <= 0) Fail(l.number, "bad size " + words[2]);
            }
        } else if (words.size() == 3) {
            Fail(l.number, "only text takes a size");
        }
        // Checked after the replacements, so a '#' left over outside any for is caught here, as is
        // a bad character brought in by the argument.
        for (char ch : c.name)
            if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'))
                Fail(l.number, "bad column name " + c.name);
        if (table.FindColumn(c.name)) Fail(l.number, "duplicate column " + c.name + " in " + table.name);
        table.columns.push_back(std::move(c));
    }

    std::vector<Line> lines_;
    std::map<std::string, std::vector<Line>> blocks_;
};

// Doubles a quote inside the name, as SQL requires: a"b becomes "a""b".
std::string Quote(const std::string& identifier) {
    std::string q = "\"";
    for (char c : identifier) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

// The three whole-number types share INTEGER, and dates are stored as text. Neither the size nor
// the exact type reaches the database; they live only in WqColumn.
const char* SqlType(WqColumnType type) {
    switch (type) {
        case WqColumnType::Double: return "REAL";
        case WqColumnType::Text:
        case WqColumnType::Date:
        case WqColumnType::DateTime: return "TEXT";
        default: return "INTEGER";
    }
}

}  // namespace

// Exact, case-sensitive match. The pointer goes into columns and is valid only until that vector
// changes.
const WqColumn* WqTable::FindColumn(std::string_view column) const {
    for (const WqColumn& c : columns)
        if (c.name == column) return &c;
    return nullptr;
}

std::vector<WqTable> WqParseSchema(std::string_view text) { return Parser(text).Run(); }

// Parsed at the first call, so an error in the embedded text is thrown from there, and again at
// the next call because a failed initialisation is retried.
const std::vector<WqTable>& WqSchemaTables() {
    static const std::vector<WqTable> tables = WqParseSchema(kWqTablesSchemaText);
    return tables;
}

const WqTable* WqFindTable(std::string_view name) {
    // Asked for by name throughout every load; the tables never change once parsed.
    static const auto* const byName = [] {
        // The keys are views of the names inside WqSchemaTables() and the values point to its
        // elements, so that vector must not be changed or moved.
        auto* made = new std::unordered_map<std::string_view, const WqTable*>();
        for (const WqTable& t : WqSchemaTables()) made->emplace(t.name, &t);
        return made;
    }();
    const auto it = byName->find(name);
    return it == byName->end() ? nullptr : it->second;
}

const char* WqColumnTypeName(WqColumnType type) {
    switch (type) {
        case WqColumnType::Byte: return "byte";
        case WqColumnType::Short: return "short";
        case WqColumnType::Long: return "long";
        case WqColumnType::Double: return "double";
        case WqColumnType::Text: return "text";
        case WqColumnType::Date: return "date";
        case WqColumnType::DateTime: return "datetime";
    }
    return "?";
}

// For a data-set table with Amount double and Counter long null the text is CREATE TABLE IF NOT
// EXISTS "T" ("Amount" REAL DEFAULT 0, "Counter" INTEGER). No NOT NULL is written: the default
// fills a column left out of an insert, while an explicit null is still accepted.
std::string WqCreateTableSql(const WqTable& table) {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + Quote(table.name) + " (";
    bool first = true;
    for (const WqColumn& c : table.columns) {
        if (!first) sql += ", ";
        first = false;
        sql += Quote(c.name) + " " + SqlType(c.type);
        // The master tables are keyed by the data key; the data-set tables may hold
        // several rows per key.
        if (table.group == "master" && c.name == "VqDataKey") sql += " PRIMARY KEY";
        if (table.group == "dataset" && !c.nullable) sql += " DEFAULT 0";
    }
    sql += ")";
    return sql;
}

// An existing table is left as it is, even if its columns differ. No transaction is opened here,
// so unless the caller has one, tables made before a failure stay. A group that no table carries
// creates nothing and raises no error.
void WqCreateTables(sqlite3* db, std::string_view group) {
    for (const WqTable& t : WqSchemaTables()) {
        if (t.group != group) continue;
        char* error = nullptr;
        if (sqlite3_exec(db, WqCreateTableSql(t).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // Copied before the free, since SQLite owns the buffer.
            std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw WqSchemaError("cannot create " + t.name + ": " + message);
        }
    }
}

}  // namespace wq
