// Every column table of the statutory records against the product's table schema: each
// listed column exists in its table with the type the list reads it as and lands in a
// member of its own, and every column of the table but the four keys is listed once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/Schema/WqSchema.h"
#include "statutory/CWqZeiHou3321N.h"
#include "statutory/CWqZeiHou3322N.h"
#include "statutory/CWqZeimuShoushoN.h"
#include "statutory/TiikiColumns.h"

namespace wq {
namespace {

WqColumnType SchemaType(ColumnType type) {
    switch (type) {
        case ColumnType::Byte:
            return WqColumnType::Byte;
        case ColumnType::Long:
            return WqColumnType::Long;
        case ColumnType::Date:
        case ColumnType::DateText:
            return WqColumnType::Date;
        default:
            return WqColumnType::Text;
    }
}

struct ColumnTypes {
    std::map<std::string, WqColumnType> types;
    std::map<std::string, int> visits;
};

template <class Record>
ColumnTypes ListedTypes() {
    ColumnTypes listed;
    for (const auto& c : Record::Columns().columns) {
        listed.types[c.column] = SchemaType(c.type);
        ++listed.visits[c.column];
    }
    return listed;
}

// Each column lands in a member that holds its kind, and no two in the same member: a
// slip in a table would otherwise still read back what it wrote.
bool HoldsKind(ColumnType type, const FieldRef& f) {
    switch (type) {
        case ColumnType::Byte:
        case ColumnType::Long:
            return std::holds_alternative<int32_t*>(f);
        case ColumnType::DateText:
            return std::holds_alternative<WQDATETEXT*>(f);
        case ColumnType::Text:
        case ColumnType::PaddedText:
            return std::holds_alternative<std::string*>(f);
        default:
            return false;
    }
}

template <class Record>
void ExpectMatchesSchema(Record& record, const std::string& table) {
    SCOPED_TRACE(table);
    std::map<const void*, std::string> owners;
    for (const auto& c : Record::Columns().columns) {
        const FieldRef f = c.field(record);
        EXPECT_TRUE(HoldsKind(c.type, f)) << c.column;
        const void* member = std::visit([](auto p) -> const void* {
            if constexpr (std::is_same_v<decltype(p), std::monostate>) return nullptr;
            else return p;
        }, f);
        EXPECT_NE(member, nullptr) << c.column;
        const auto [it, fresh] = owners.emplace(member, c.column);
        EXPECT_TRUE(fresh) << c.column << " lands in the member of " << it->second;
    }
    const ColumnTypes listed = ListedTypes<Record>();
    const WqTable* schema = WqFindTable(table);
    ASSERT_NE(schema, nullptr);
    for (const auto& [column, count] : listed.visits) EXPECT_EQ(count, 1) << column;
    for (const auto& [column, type] : listed.types) {
        const WqColumn* c = schema->FindColumn(column);
        ASSERT_NE(c, nullptr) << column << " is not a column of the table";
        EXPECT_EQ(c->type, type) << column;
    }
    size_t dataColumns = 0;
    for (const WqColumn& c : schema->columns) {
        if (c.name == "VqDataKey" || c.name == "TiikiNaibuCode" || c.name == "DataCounter" || c.name == "Code") continue;
        ++dataColumns;
        EXPECT_TRUE(listed.types.count(c.name)) << c.name << " is not listed";
    }
    EXPECT_EQ(listed.types.size(), dataColumns);
}

TEST(StatutoryColumnsTest, EveryListMatchesItsTable) {
    CWqZeiHou3321N one;
    CWqZeiHou3322N two;
    CWqZeimuShoushoN certificate;
    ExpectMatchesSchema(one.GetSheet1(), "WqZeiHou33211N");
    ExpectMatchesSchema(one.GetSheet2(), "WqZeiHou33212N");
    ExpectMatchesSchema(one.GetSheet3(), "WqZeiHou33213N");
    ExpectMatchesSchema(*one.GetEntry(0), "WqZeiHou33214N");
    ExpectMatchesSchema(two.GetSheet1(), "WqZeiHou33221N");
    ExpectMatchesSchema(two.GetSheet2(), "WqZeiHou33222N");
    ExpectMatchesSchema(two.GetSheet3(), "WqZeiHou33223N");
    ExpectMatchesSchema(*two.GetEntry(0), "WqZeiHou33224N");
    ExpectMatchesSchema(certificate, "WqZeimuShoushoN");
    // The sheet sizes the forms have.
    EXPECT_EQ(ListedTypes<CWqZeiHou3322N_3>().types.size(), 62u);
    EXPECT_EQ(ListedTypes<CWqZeimuShoushoN>().types.size(), 147u);
}

TEST(StatutoryColumnsTest, TheRegionReaderTakesEveryColumnOfItsTable) {
    std::map<std::string, WqColumnType> read = {
        {"TiikiNaibuCode", WqColumnType::Text}, {"Code", WqColumnType::Text}, {"Name", WqColumnType::Text},
        {"JigyoukaisiYMD", WqColumnType::Date}};
    for (const TiikiFlagColumn& c : TiikiHeadFlagColumns()) EXPECT_TRUE(read.emplace(c.column, WqColumnType::Byte).second);
    for (const TiikiPrInfoColumn& c : TiikiPrInfoColumns()) EXPECT_TRUE(read.emplace(c.column, WqColumnType::Byte).second);
    for (const TiikiSinkokushoColumn& c : TiikiSinkokushoColumns()) {
        const WqColumnType type = c.kind == TiikiEntryKind::Text ? WqColumnType::Text : WqColumnType::Byte;
        EXPECT_TRUE(read.emplace(c.column, type).second) << c.column;
    }
    // The header: 81 listed entries and the four texts of the business start date.
    EXPECT_EQ(TiikiSinkokushoColumns().size() + 4, 85u);

    const WqTable* schema = WqFindTable("WqTiiki");
    ASSERT_NE(schema, nullptr);
    for (const auto& [column, type] : read) {
        const WqColumn* c = schema->FindColumn(column);
        ASSERT_NE(c, nullptr) << column;
        EXPECT_EQ(c->type, type) << column;
    }
    EXPECT_EQ(read.size() + 2, schema->columns.size());  // all but VqDataKey and DataCounter
}

}  // namespace
}  // namespace wq
