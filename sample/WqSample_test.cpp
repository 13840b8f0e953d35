// The sample environment as the program finds it: the settings point at its database,
// every business's master reads back, its settings row and code tables hold what a new
// data set holds, and an existing environment is never overwritten.
#include "sample/WqSample.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/CWQDB.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

// Google Test builds a new fixture for every TEST_F, so SetUp makes the sample anew each time and
// no test sees what another did to it.
class WqSampleTest : public ::testing::Test {
protected:
    // The sample is built in a folder of its own below the test's home.
    void SetUp() override { env_ = WqMakeSampleEnvironment(home_.Dir() / "sample"); }

    wq::testing::ScopedRegistryHome home_;
    WqSampleEnvironment env_;
};

TEST_F(WqSampleTest, TheBusinessesAreIndividualsOfTwoFiscalYearsAndACorporation) {
    ASSERT_GE(env_.dataSets.size(), 3u);
    // A set keyed by the first day of the year, so two individuals that both start on 20230101
    // count once and the size check below still asks for a second year.
    std::set<int32_t> individualYears;
    int corporations = 0;
    for (const auto& d : env_.dataSets) {
        EXPECT_GT(d.dataKey, 0);
        if (d.hojinKojinKubun == 2) individualYears.insert(d.from);
        if (d.hojinKojinKubun == 1) ++corporations;
    }
    EXPECT_GE(individualYears.size(), 2u);
    EXPECT_GE(corporations, 1);
}

TEST_F(WqSampleTest, EveryDataSetReadsBackThroughTheProgramsDatabaseObject) {
    ::setenv("TOLVE_HOME", (home_.Dir() / "sample").c_str(), 1);
    for (const auto& d : env_.dataSets) {
        // A new object for each data set, so no key, row or session carries over from the one
        // before.
        CWQDB db("TOLVE", "Wq70");
        ASSERT_EQ(db.SetDBInfoDefault(), 1);  // the settings point at the sample's database
        // The key has to be set before ReadData, which takes no argument and reads the data set
        // chosen here.
        db.SetDataKey(d.dataKey);
        ASSERT_EQ(db.ReadData(), 1) << d.code;
        EXPECT_EQ(db.GetDataManage()->KomonsakiCode, d.code);
        EXPECT_EQ(db.GetDataManage()->CmEN16_KomonsakiName, d.name);
        EXPECT_EQ(db.GetDataManage()->JigyonendoFrom.ymd, d.from);
        EXPECT_EQ(db.GetDataManage()->JigyonendoTo.ymd, d.to);
        EXPECT_EQ(db.GetDataManage()->HojinKojinKubun, d.hojinKojinKubun);

        // The session needs its data source first, and the commands below come from the session;
        // the two are released in reverse order at the end of the loop.
        db.CreateDataSource();
        db.CreateSession();
        TarnPtr<CVelkDBACommand> cmd;
        db.GetSession()->CreateCommand(cmd.out());
        TarnPtr<CVelkDBARecordset> rs;
        cmd->Open(rs.out(), "SELECT * FROM WqKanyosaki WHERE VqDataKey=" + std::to_string(d.dataKey), 1, 0);
        // An ASSERT and not an EXPECT, because the column reads below need a current row.
        ASSERT_EQ(rs->IsEOF(), 0) << d.code;
        // GetColumn hands back an untyped pointer, so its last argument and the cast must agree: 0
        // goes with uint8_t, 5 with YMDDATA and 4 with std::string.
        auto byte = [&](const char* c) { return *static_cast<const uint8_t*>(db.GetColumn(rs.get(), c, 0)); };
        auto date = [&](const char* c) { return static_cast<const YMDDATA*>(db.GetColumn(rs.get(), c, 5))->ymd; };
        EXPECT_EQ(byte("SisanSyuruiLength"), 2);
        EXPECT_EQ(byte("SisanLength"), 4);
        EXPECT_EQ(byte("HonsitenLength"), 4);
        EXPECT_EQ(byte("BumonLength"), 2);
        EXPECT_EQ(byte("HasuuSyoukyaku"), 1);
        EXPECT_EQ(byte("HasuuZanzon"), 2);
        EXPECT_EQ(byte("ShoukyakuHousiki"), 1);
        EXPECT_EQ(byte("CyukanCalcKubun"), d.hojinKojinKubun == 2 ? 2 : 1);
        // The first period must open and the twelfth close on the same days as the data set's
        // year.
        EXPECT_EQ(date("NendoFrom1"), d.from);
        EXPECT_EQ(date("NendoTo12"), d.to);
        // A fixed day, so it fits only a corporation whose year has its middle there; an
        // individual holds 0, no date.
        EXPECT_EQ(date("CyuukannYMD"), d.hojinKojinKubun == 1 ? 20230930 : 0);
        EXPECT_EQ(*static_cast<const std::string*>(db.GetColumn(rs.get(), "DaiChouhyoumei1", 4)),
                  "固定資産台帳 兼 減価償却計算書");

        // Each code table holds codes of the length the settings give it.
        for (const auto& [table, length] : std::map<std::string, size_t>{
                 {"WqHonsiten", 4}, {"WqBumon", 2}, {"WqSisanSyurui", 2}, {"WqTiiki", 2}}) {
            TarnPtr<CVelkDBACommand> c;
            db.GetSession()->CreateCommand(c.out());
            TarnPtr<CVelkDBARecordset> rows;
            c->Open(rows.out(),
                    "SELECT * FROM " + table + " WHERE VqDataKey=" + std::to_string(d.dataKey) + " ORDER BY DataCounter",
                    1, 0);
            // Counts the rows, since an empty table would pass the length check without comparing
            // anything.
            int n = 0;
            for (; rows->IsEOF() != 1; rows->MoveNext(), ++n)
                EXPECT_EQ(static_cast<const std::string*>(db.GetColumn(rows.get(), "Code", 4))->size(), length)
                    << table;
            EXPECT_GT(n, 0) << table << " of " << d.code;
        }
        // Only the presence of a row for this key is checked in these tables, not its values.
        for (const char* info : {"WqShougakuInfo", "WqKensakujouken", "WqGensonInfo"}) {
            TarnPtr<CVelkDBACommand> c;
            db.GetSession()->CreateCommand(c.out());
            TarnPtr<CVelkDBARecordset> rows;
            c->Open(rows.out(), std::string("SELECT * FROM ") + info + " WHERE VqDataKey=" + std::to_string(d.dataKey),
                    1, 0);
            EXPECT_EQ(rows->IsEOF(), 0) << info;
        }
        db.ReleaseSession();
        db.ReleaseDataSource();
    }
}

TEST_F(WqSampleTest, AnExistingEnvironmentIsNeverOverwritten) {
    // SetUp has already built the sample in this folder, so this is the second call on it and must
    // throw.
    EXPECT_THROW(WqMakeSampleEnvironment(home_.Dir() / "sample"), std::runtime_error);
}

}  // namespace
}  // namespace wq
