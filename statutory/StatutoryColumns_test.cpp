// Every column list of the statutory records against the product's table schema: each
// listed column exists in its table with the type the list reads it as, and every
// column of the table but the four keys is listed exactly once.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/Schema/WqSchema.h"
#include "statutory/CWqZeiHou3321N.h"
#include "statutory/CWqZeiHou3322N.h"
#include "statutory/CWqZeimuShoushoN.h"
#include "statutory/TiikiColumns.h"

namespace wq {
namespace {

class ColumnTypes : public IWqColumnVisitor {
public:
    void Text(const std::string& c, std::string&) override { Add(c, WqColumnType::Text); }
    void PaddedText(const std::string& c, std::string&) override { Add(c, WqColumnType::Text); }
    void Byte(const std::string& c, int32_t&) override { Add(c, WqColumnType::Byte); }
    void Long(const std::string& c, int32_t&) override { Add(c, WqColumnType::Long); }
    void Date(const std::string& c, WQDATETEXT&) override { Add(c, WqColumnType::Date); }

    std::map<std::string, WqColumnType> types;
    std::map<std::string, int> visits;

private:
    void Add(const std::string& column, WqColumnType type) {
        types[column] = type;
        ++visits[column];
    }
};

template <class Record>
void ExpectMatchesSchema(Record& record, const std::string& table) {
    SCOPED_TRACE(table);
    ColumnTypes listed;
    record.VisitColumns(listed);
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
    ColumnTypes sheet3;
    two.GetSheet3().VisitColumns(sheet3);
    EXPECT_EQ(sheet3.types.size(), 62u);
    ColumnTypes cert;
    certificate.VisitColumns(cert);
    EXPECT_EQ(cert.types.size(), 147u);
}

TEST(StatutoryColumnsTest, TheRegionReaderTakesEveryColumnOfItsTable) {
    std::map<std::string, WqColumnType> read = {
        {"TiikiNaibuCode", WqColumnType::Text}, {"Code", WqColumnType::Text}, {"Name", WqColumnType::Text},
        {"PRFlag16Zenkai", WqColumnType::Byte}, {"JigyoukaisiYMD", WqColumnType::Date}};
    for (int n = 1; n <= 16; ++n) read["PRFlag" + std::to_string(n)] = WqColumnType::Byte;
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
