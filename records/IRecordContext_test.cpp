// The asset tables reach the settings, the code tables and the fixed assets only through
// their context: a table linked to a small fake works without any data set.
#include "records/IRecordContext.h"

#include <gtest/gtest.h>

#include "data/CWQHonsiten.h"
#include "model/KANYOSAKI.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQSisan.h"

namespace wq {
namespace {

class FakeRecordContext : public IRecordContext {
public:
    const KANYOSAKI* RecordSettings() const override { return settings; }
    const CWQCodeData* LinkedTable(ColumnLink link) const override {
        return link == ColumnLink::Honsiten ? &honsiten : nullptr;
    }
    CWQSisan* FixedAssets() const override { return sisan; }
    void LinkCalculator(CCalcBase&) override {}
    void LinkCalculator(CWQYMDCalc&) override {}

    const KANYOSAKI* settings = nullptr;
    CWQHonsiten honsiten;
    CWQSisan* sisan = nullptr;
};

TEST(RecordContextTest, KeyZerosFollowTheContextsSettings) {
    CWQSisan table;
    EXPECT_EQ(table.MakeSisanKey("0001", ""), "0001") << "no context, no zeros";
    FakeRecordContext context;
    table.SetData(&context);
    EXPECT_EQ(table.MakeSisanKey("0001", ""), "0001") << "a context without settings";
    KANYOSAKI k;
    k.BukatsuLength = 3;
    context.settings = &k;
    EXPECT_EQ(table.MakeSisanKey("0001", ""), "0001000");
    EXPECT_EQ(table.MakeSisanKey("0001", "7"), "00017");
}

TEST(RecordContextTest, LinkTablesComeFromTheContext) {
    CWQLeaseSisan table;
    EXPECT_EQ(table.LinkTable(ColumnLink::Honsiten), nullptr);
    FakeRecordContext context;
    table.SetData(&context);
    EXPECT_EQ(table.LinkTable(ColumnLink::Honsiten), &context.honsiten);
    EXPECT_EQ(table.LinkTable(ColumnLink::Bumon), nullptr);
}

}  // namespace
}  // namespace wq
