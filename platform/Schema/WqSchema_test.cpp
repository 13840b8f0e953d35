// The schema text: its syntax, its expansion and the embedded tables against the column
// counts the readers of each table fetch.
#include "platform/Schema/WqSchema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace wq {
namespace {

// Keeps the order of the columns, so a test can check the order of expansion too.
std::vector<std::string> Names(const WqTable& t) {
    std::vector<std::string> n;
    for (const auto& c : t.columns) n.push_back(c.name);
    return n;
}

// Covers both replacements in one table. The block's $A and $B become StartA and StartB, and the
// for body is repeated whole for each number, giving Flag1, Note1, Flag2, Note2 rather than both
// flags first.
TEST(WqSchema, BlocksTakeTheirArgumentAndForNumbersItsLines) {
    auto tables = WqParseSchema(R"(
# a comment
block pair
  $A byte
  $B text 7
end
table T dataset
  Key long
  use pair Start
  for 1..2
    Flag# byte
    Note# text
  end
end
)");
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_THAT(Names(tables[0]),
                testing::ElementsAre("Key", "StartA", "StartB", "Flag1", "Note1", "Flag2", "Note2"));
    EXPECT_EQ(tables[0].FindColumn("StartB")->size, 7);
    EXPECT_EQ(tables[0].FindColumn("Note2")->size, 255);  // no room given
    EXPECT_EQ(tables[0].FindColumn("Key")->type, WqColumnType::Long);
}

// Checks the nullable flags first, then what SQLite really stores for a row that names no column.
TEST(WqSchema, NumbersNeedAValueUnlessMarkedNullAndDefaultToZeroInADataSet) {
    auto tables = WqParseSchema(R"(
table T dataset
  Amount double
  Counter long null
  Name text 8
  Day date
end
table M master
  Flag byte
end
)");
    ASSERT_EQ(tables.size(), 2u);
    const WqTable& t = tables[0];
    EXPECT_FALSE(t.FindColumn("Amount")->nullable);
    EXPECT_TRUE(t.FindColumn("Counter")->nullable);
    EXPECT_TRUE(t.FindColumn("Name")->nullable);
    EXPECT_EQ(t.FindColumn("Name")->size, 8);
    EXPECT_TRUE(t.FindColumn("Day")->nullable);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    for (const WqTable& table : tables) {
        ASSERT_EQ(sqlite3_exec(db, WqCreateTableSql(table).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // DEFAULT VALUES names no column, so each one takes its declared default, or null where there
    // is none.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO T DEFAULT VALUES; INSERT INTO M DEFAULT VALUES", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // The subquery brings M's only row in as a fifth value, so one step reads both tables. Amount
    // is "real" although its default is written as 0, because a REAL column converts the integer
    // when storing it.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT typeof(Amount), typeof(Counter), typeof(Name), typeof(Day), "
                                     "(SELECT typeof(Flag) FROM M) FROM T",
                                 -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    std::vector<std::string> kinds;
    // The text belongs to the statement and is lost at the next step or finalize; the string made
    // here is a copy.
    for (int i = 0; i < 5; ++i) kinds.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
    // The statement goes first, because sqlite3_close refuses a connection that still has one
    // open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    // The platform's master rows keep null for what they were not given.
    EXPECT_THAT(kinds, testing::ElementsAre("real", "null", "null", "null", "null"));
}

TEST(WqSchema, MalformedTextIsRefusedWithItsLine) {
    // Each text holds a single fault, so an exception can come only from the rule it is meant for.
    // In the one with two empty tables the repeated name is that fault, as a table without columns
    // parses. The last one fails at the top level, where only table and block may stand.
    const char* cases[] = {
        "table T dataset\n  A blob\nend\n",            // unknown type
        "table T dataset\n  A byte\n  A long\nend\n",  // duplicate column
        "table T dataset\n  A byte\n",                 // no end
        "table T dataset\n  use nothing\nend\n",       // unknown block
        "table T dataset\n  A long 4\nend\n",          // size on a number
        "table T dataset\nend\ntable T dataset\nend\n",
        "table T dataset\n  A-B byte\nend\n",          // not an identifier
        "table T dataset\n  A text 4 null\nend\n",     // a text may be null anyway
        "table T dataset\n  A long null 4\nend\n",     // the mark comes last
        "column A byte\n",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(WqParseSchema(text), WqSchemaError);
    }
}

// The figures are the numbers of columns each table's reader fetches, plus the key
// columns that only writers set.
TEST(WqSchema, EmbeddedTablesHaveTheColumnCountsTheirReadersFetch) {
    // Where a count is a sum, the left part is what the reader fetches and the right part the key
    // columns: WqKanyosaki has 145 + 1 = 146. A column added to the schema needs its figure
    // changed here.
    struct Case {
        const char* table;
        size_t columns;
    } cases[] = {
        {"WqKanyosaki", 145 + 1},     {"WqSisan", 310 + 2},         {"WqLeaseSisan", 180 + 2},
        {"WqShougakuSisan", 144 + 2}, {"WqIkkatuMeisai", 82 + 2},   {"WqIkkatuGoukei", 19 + 1},
        {"WqTiiki", 121 + 2},         {"WqZeiHou33211N", 88 + 4},   {"WqZeiHou33212N", 118 + 4},
        {"WqZeiHou33213N", 88 + 4},   {"WqZeiHou33214N", 77 + 4},   {"WqZeiHou33221N", 88 + 4},
        {"WqZeiHou33223N", 62 + 4},   {"WqZeimuShoushoN", 147 + 4}, {"WqHoujinzei", 48 + 1},
        {"WqBumon", 19 + 2},          {"WqTepraPrint", 12 + 1},     {"CmDataManage", 59},
        {"WqDataManage", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const WqTable* t = WqFindTable(c.table);
        // Ends the whole test at an unknown name, before t is used in the next check.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->columns.size(), c.columns);
    }
}

// Runs the generated DDL of the whole schema through SQLite. Only the two groups are created, so a
// table carrying another group name fails at the prepare.
TEST(WqSchema, EveryTableIsCreatedInSqliteWithItsColumns) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    WqCreateTables(db, "dataset");
    WqCreateTables(db, "master");
    for (const WqTable& t : WqSchemaTables()) {
        SCOPED_TRACE(t.name);
        sqlite3_stmt* st = nullptr;
        std::string sql = "SELECT * FROM \"" + t.name + "\"";
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
        // The column count is known once the statement is prepared, so the empty tables need no
        // step.
        EXPECT_EQ(static_cast<size_t>(sqlite3_column_count(st)), t.columns.size());
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

}  // namespace
}  // namespace wq
