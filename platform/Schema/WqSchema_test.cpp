// The schema text: its syntax, its expansion and the embedded tables against the column
// counts the readers of each table fetch.
#include "platform/Schema/WqSchema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace wq {
namespace {

std::vector<std::string> Names(const WqTable& t) {
    std::vector<std::string> n;
    for (const auto& c : t.columns) n.push_back(c.name);
    return n;
}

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

TEST(WqSchema, MalformedTextIsRefusedWithItsLine) {
    const char* cases[] = {
        "table T dataset\n  A blob\nend\n",            // unknown type
        "table T dataset\n  A byte\n  A long\nend\n",  // duplicate column
        "table T dataset\n  A byte\n",                 // no end
        "table T dataset\n  use nothing\nend\n",       // unknown block
        "table T dataset\n  A long 4\nend\n",          // size on a number
        "table T dataset\nend\ntable T dataset\nend\n",
        "table T dataset\n  A-B byte\nend\n",          // not an identifier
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
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->columns.size(), c.columns);
    }
}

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
        EXPECT_EQ(static_cast<size_t>(sqlite3_column_count(st)), t.columns.size());
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

}  // namespace
}  // namespace wq
