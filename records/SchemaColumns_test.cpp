// The record types' column tables against the product's table schema: every column of a
// table on both sides, with the same type, and every text with the room its field gives.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/KANYOSAKI.h"
#include "platform/Schema/WqSchema.h"
#include "model/IKKATUGOUKEI.h"
#include "model/IKKATUMEISAI.h"
#include "model/LEASESISAN.h"
#include "model/SHOUGAKUSISAN.h"
#include "model/SISAN.h"

namespace wq {
namespace {

WqColumnType SchemaType(ColumnType t) {
    switch (t) {
        case ColumnType::Byte:
            return WqColumnType::Byte;
        case ColumnType::Short:
            return WqColumnType::Short;
        case ColumnType::Long:
            return WqColumnType::Long;
        case ColumnType::Double:
            return WqColumnType::Double;
        case ColumnType::Text:
        case ColumnType::Text256:
        case ColumnType::PaddedText:
            return WqColumnType::Text;
        case ColumnType::Date:
        case ColumnType::DateText:
            return WqColumnType::Date;
    }
    return WqColumnType::DateTime;
}

template <class Rec>
void ExpectSameAsSchema(const RecordTable<Rec>& t) {
    SCOPED_TRACE(t.table);
    const WqTable* schema = WqFindTable(t.table);
    ASSERT_NE(schema, nullptr);
    std::set<std::string> ours;
    auto check = [&](const std::string& name, ColumnType type, int32_t room) {
        ours.insert(name);
        const WqColumn* c = schema->FindColumn(name);
        if (c == nullptr) {
            ADD_FAILURE() << name << " is not in the schema";
            return;
        }
        EXPECT_EQ(c->type, SchemaType(type)) << name;
        // The schema counts the bytes a column holds, the record the room with the terminator.
        if (c->type == WqColumnType::Text) {
            EXPECT_EQ(c->size, room - 1) << name;
        }
    };
    for (const auto& k : t.keyColumns) check(k.first, k.second, 0);
    for (const auto& c : t.columns) check(c.column, c.type, c.size);
    for (const auto& c : schema->columns) EXPECT_TRUE(ours.count(c.name)) << c.name << " has no member";
}

TEST(SchemaColumnsTest, AssetRecordsMatchTheSchema) {
    ExpectSameAsSchema(SisanColumns());
    ExpectSameAsSchema(LeaseSisanColumns());
    ExpectSameAsSchema(ShougakuSisanColumns());
    ExpectSameAsSchema(IkkatuMeisaiColumns());
    ExpectSameAsSchema(IkkatuGoukeiColumns());
}

TEST(SchemaColumnsTest, SettingsAndInfoTablesMatchTheSchema) {
    ExpectSameAsSchema(KanyosakiColumns());
    ExpectSameAsSchema(ShiwakeDataColumns());
    ExpectSameAsSchema(ShougakuInfoColumns());
    ExpectSameAsSchema(JyokyosaimuInfoColumns());
    ExpectSameAsSchema(LeaseBukkenDaichoInfoColumns());
    ExpectSameAsSchema(GetujiLeaseInfoColumns());
    ExpectSameAsSchema(LeaseSaimuHensaiyoteiInfoColumns());
    ExpectSameAsSchema(GetugakuInfoColumns());
    ExpectSameAsSchema(ShoukyakuyoteiInfoColumns());
    ExpectSameAsSchema(KicyuSyutokuInfoColumns());
    ExpectSameAsSchema(KicyuJyokyakukuInfoColumns());
    ExpectSameAsSchema(GensonInfoColumns());
    ExpectSameAsSchema(KensakujoukenColumns());
    ExpectSameAsSchema(TepraPrintColumns());
}

}  // namespace
}  // namespace wq
