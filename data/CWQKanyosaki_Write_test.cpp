// The business settings writer on a real data-set file: every column of the settings
// row and the info tables saved inside the caller's transaction and read back into a
// fresh object, what the stored row holds for bytes, empty texts and unset dates, the
// four label-printer rows, and the errors that name the table.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "data/testing/KanyosakiColumnProbe.h"

namespace wq {
namespace {

using fixture::Ymd;
using testing::ColumnTexts;
using testing::FillEveryColumn;

// Two records compared column by column, through the same tables that read and write them.
void ExpectSameColumns(KANYOSAKI& expected, KANYOSAKI& actual) {
    const std::vector<std::string> want = ColumnTexts(expected);
    const std::vector<std::string> got = ColumnTexts(actual);
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]);
}

class CWQKanyosakiWriteTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        Master(*db_);
        k_.SetDB(db_.get());
    }

    // A corporation with a twelve-month year: the reader keeps CyukanCalcKubun 1 or 2.
    static void Master(CWQDB& db) {
        DATAMANAGE& m = *db.GetDataManage();
        m.HojinKojinKubun = 1;
        m.JigyonendoFrom = Ymd(20230401);
        m.JigyonendoTo = Ymd(20240331);
    }

    void WriteCommitted() {
        db_->StartTransaction();
        k_.Write();
        db_->Commit();
    }

    // What a later load of the data set reads, on a connection of its own.
    void ReadBack(CWQKanyosaki& fresh) {
        reader_ = OpenDB(key_);
        Master(*reader_);
        fresh.SetDB(reader_.get());
        fresh.Read();
    }

    KANYOSAKI& K() { return *k_.GetData(); }

    CWQKanyosaki k_;
    std::unique_ptr<CWQDB> reader_;
};

const char* const kInfoTables[] = {
    "WqKensakujouken",      "WqShougakuInfo",     "WqJyokyosaimuInfo",     "WqGetujiLeaseInfo",
    "WqLeaseSaimuHensaiyoteiInfo", "WqLeaseBukkenDaichoInfo", "WqShiwakeData", "WqGetugakuInfo",
    "WqShoukyakuyoteiInfo", "WqKicyuSyutokuInfo", "WqKicyuJyokyakukuInfo", "WqGensonInfo"};

TEST_F(CWQKanyosakiWriteTest, EveryColumnOfEveryTableReadsBackAsSaved) {
    // Rows of an earlier save are replaced, not added to.
    AddRow("WqKanyosaki", {{"SisanLength", 6}, {"IsConvertData", 1}});
    for (const char* table : kInfoTables) AddRow(table, {});
    for (int slot : {0, 2, 2}) AddRow("WqTepraPrint", {{"TaisyouSisan", slot}, {"TapeSize", 9}});

    FillEveryColumn(K());
    K().CyukanCalcKubun = 2;
    // Both month rules at 2 would have the reader rebuild the periods.
    K().TukisuuKeisanKubun = 1;
    K().TukisuuKeisanKubun_Chouhyou = 2;
    // The rounding kinds hold codes of their own.
    K().HasuuSyoukyaku = 3;
    K().HasuuZanzon = 2;
    K().HasuuLease = 1;
    // Unset dates and empty texts among the set ones; a year of eleven months.
    K().BepKeisanSiteibi = YMDDATA{};
    K().NendoMonth[11].NendoFrom = YMDDATA{};
    K().NendoMonth[11].NendoTo = YMDDATA{};
    K().GensonInfo.KeisanSiteibi = YMDDATA{};
    K().DaiChouhyoumei8.clear();
    K().Kensakujouken.SisanMeishou.clear();
    K().TepraPrint[1] = WQTEPRAPRINT{};

    WriteCommitted();

    for (const char* table : kInfoTables) EXPECT_EQ(Rows(table, {"VqDataKey"}).size(), 1u) << table;
    EXPECT_EQ(Rows("WqKanyosaki", {"VqDataKey"}).size(), 1u);
    EXPECT_EQ(Rows("WqTepraPrint", {"TaisyouSisan"}),
              (std::vector<std::vector<std::string>>{{"0"}, {"1"}, {"2"}, {"3"}}));
    CWQKanyosaki fresh;
    ReadBack(fresh);
    ExpectSameColumns(K(), *fresh.GetData());
}

TEST_F(CWQKanyosakiWriteTest, TheStoredRowHoldsWholeBytesAndNullsForEmptyTextsAndUnsetDates) {
    AddRow("WqKanyosaki", {{"IsConvertData", 1}, {"BepKeisanSiteibi", "2020-01-01"}});
    // A byte column never wraps: 300 would be stored as 44 and -1 as 255.
    for (int32_t refused : {300, -1}) {
        K().SisanLength = refused;
        db_->StartTransaction();
        const CWQException e = CaughtWQ([&] { k_.Write(); });
        db_->Rollback();
        EXPECT_NE(e.GetMessage().find("列[SisanLength]"), std::string::npos) << e.GetMessage();
    }
    K().SisanLength = 255;
    K().HasuuGetujiSyori = 0;
    K().DaiChouhyoumei1 = "";
    K().DaiChouhyoumei2 = "台帳";
    K().SeturituYMD = Ymd(20230401);
    K().Kensakujouken.SyutokukakakuTo = 1234567.5;
    K().ShiwakeData.DenpyouNumber = 70000;
    WriteCommitted();

    EXPECT_EQ(Rows("WqKanyosaki", {"SisanLength", "HasuuGetujiSyori", "DaiChouhyoumei1", "DaiChouhyoumei2",
                                   "SeturituYMD", "BepKeisanSiteibi", "IsConvertData", "VqDataKey"}),
              (std::vector<std::vector<std::string>>{
                  {"255", "0", "", "台帳", "2023-04-01", "", "0", std::to_string(key_)}}));
    // Null, not an empty text or a zero date. IsConvertData is not written: the new row
    // has the schema's default, not the 1 of the row it replaced.
    XqSqliteDb file = DataSetFile(key_);
    XqSqliteStmt st(file.get(),
                    "SELECT COUNT(*) FROM WqKanyosaki WHERE DaiChouhyoumei1 IS NULL AND BepKeisanSiteibi IS NULL");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Text(0), "1");
    EXPECT_EQ(Rows("WqKensakujouken", {"SyutokukakakuTo"}), (std::vector<std::vector<std::string>>{{"1234567.5"}}));
    EXPECT_EQ(Rows("WqShiwakeData", {"DenpyouNumber"}), (std::vector<std::vector<std::string>>{{"70000"}}));
}

TEST_F(CWQKanyosakiWriteTest, OnlyTheDataKeysOwnRowsAreReplaced) {
    const int32_t other = AddDataSet();
    AddRowTo(other, "WqKanyosaki", {{"SisanLength", 6}});
    AddRowTo(other, "WqGensonInfo", {{"PRChoiceGenson", 1}});
    AddRowTo(other, "WqTepraPrint", {{"TaisyouSisan", 0}});
    K().SisanLength = 5;
    WriteCommitted();
    // Each data set has a file of its own; the other's rows are where they were.
    EXPECT_EQ(Rows("WqKanyosaki", {"SisanLength"}, other), (std::vector<std::vector<std::string>>{{"6"}}));
    EXPECT_EQ(Rows("WqGensonInfo", {"PRChoiceGenson"}, other), (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(Rows("WqTepraPrint", {"TaisyouSisan"}, other).size(), 1u);
    EXPECT_EQ(Rows("WqKanyosaki", {"SisanLength"}), (std::vector<std::vector<std::string>>{{"5"}}));
}

TEST_F(CWQKanyosakiWriteTest, TheDefaultsOfANewDataSetReadBackAsTheTemplate) {
    k_.SetDefault();
    WriteCommitted();
    CWQKanyosaki fresh;
    ReadBack(fresh);
    KANYOSAKI defaults;
    k_.GetDefaultData(&defaults);
    ExpectSameColumns(defaults, *fresh.GetData());
    EXPECT_EQ(fresh.GetData()->DaiChouhyoumei3, "固定資産台帳 兼 減価償却計算書（詳細形式）");
    EXPECT_EQ(fresh.GetData()->Kensakujouken.ShoukyakuhouhouPRFlag[0], 1);
    EXPECT_EQ(Rows("WqTepraPrint", {"TaisyouSisan", "TapeSize", "ItemName1"}),
              (std::vector<std::vector<std::string>>{{"0", "0", ""}, {"1", "0", ""}, {"2", "0", ""}, {"3", "0", ""}}));
}

TEST_F(CWQKanyosakiWriteTest, AFailedDeleteNamesItsTableAndTheCallersRollbackKeepsTheOldRows) {
    AddRow("WqKanyosaki", {{"SisanLength", 6}});
    {
        XqSqliteDb file = DataSetFile(key_);
        XqSqliteStmt drop(file.get(), "DROP TABLE WqGensonInfo");
        drop.Step();
    }
    K().SisanLength = 5;
    db_->StartTransaction();
    const CWQException e = CaughtWQ([&] { k_.Write(); });
    EXPECT_EQ(e.GetMessage(), "データファイルが壊れているか、データベースではないため、データを書き込めませんでした。\nテーブル[WqGensonInfo]");
    ASSERT_EQ(e.GetTraceCount(), 2);
    EXPECT_EQ(e.GetTrace(0).function, "WriteGensonInfo()");
    EXPECT_EQ(e.GetTrace(0).className, "CWQKanyosaki");
    EXPECT_EQ(e.GetTrace(1).function, "Write()");
    db_->Rollback();
    // The writer committed nothing of its own: the earlier tables are as they were.
    EXPECT_EQ(Rows("WqKanyosaki", {"SisanLength"}), (std::vector<std::vector<std::string>>{{"6"}}));
    EXPECT_TRUE(Rows("WqTepraPrint", {"TaisyouSisan"}).empty());
}

TEST_F(CWQKanyosakiWriteTest, AValueTheDatabaseRefusesIsNamedInsteadOfSavedEmpty) {
    struct Case {
        const char* what;
        void (*change)(KANYOSAKI&);
        const char* table;
        const char* column;
        const char* writer;
        // Refused by the column's rule before the database sees it.
        bool byRule;
    };
    const Case cases[] = {
        {"a number that is not finite",
         [](KANYOSAKI& k) { k.Kensakujouken.SyutokukakakuTo = std::numeric_limits<double>::quiet_NaN(); },
         "WqKensakujouken", "SyutokukakakuTo", "WriteKensakujouken()", true},
        {"a date without month and day", [](KANYOSAKI& k) { k.GetugakuInfo.KeisanSiteibiFrom.ymd = 20230401; },
         "WqGetugakuInfo", "KeisanSiteibiFrom", "WriteGetugakuInfo()", false},
        {"a date that is none", [](KANYOSAKI& k) { k.SeturituYMD = YMDDATA{20230231, 5, 5, 2, 31}; }, "WqKanyosaki",
         "SeturituYMD", "Write()", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        k_.SetDefault();
        c.change(K());
        db_->StartTransaction();
        const CWQException e = CaughtWQ([&] { k_.Write(); });
        db_->Rollback();
        const std::string head = Format(c.byRule ? "保存できない値があります。\nテーブル[%s]　列[%s]："
                                                 : "データを書き込めませんでした。\nテーブル[%s]　列[%s]：",
                                        c.table, c.column);
        EXPECT_EQ(e.GetMessage().rfind(head, 0), 0u) << e.GetMessage();
        EXPECT_EQ(e.GetTrace(0).function, c.writer);
    }
}

TEST_F(CWQKanyosakiWriteTest, NoSessionIsReportedThroughTheWriter) {
    db_->ReleaseSession();
    const CWQException e = CaughtWQ([&] { k_.Write(); });
    EXPECT_EQ(e.GetMessage(), "LPVELKDBA_SESSION NULL POINTER ERROR");
    EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "Write()");
}


// What the next load would refuse is refused by the save first, naming the column.
TEST_F(CWQKanyosakiWriteTest, SettingsTheLoadWouldRefuseAreNotSaved) {
    struct Case {
        const char* what;
        std::function<void(KANYOSAKI&)> change;
        const char* said;
    };
    const Case cases[] = {
        {"a lease rounding kind of 9", [](KANYOSAKI& k) { k.HasuuLease = 9; },
         "列[HasuuLease]：値[9]はこの項目の区分（0、1、2、3）にない値です。"},
        {"a filing month of 13",
         [](KANYOSAKI& k) {
             k.TeisyutuGengou = 5;
             k.TeisyutuYY = 6;
             k.TeisyutuMM = 13;
             k.TeisyutuDD = 1;
         },
         "列[TeisyutuGengou・TeisyutuYY・TeisyutuMM・TeisyutuDD]：提出年月日[元号5 6年13月1日]は暦にない日付です。"},
        {"a day between two months",
         [](KANYOSAKI& k) {
             k.NendoMonth[0] = NENDOMONTH{4, Ymd(20230401), Ymd(20230429)};
             k.NendoMonth[1] = NENDOMONTH{5, Ymd(20230501), Ymd(20230531)};
         },
         "列[NendoFrom2]：2月目の期間[2023年5月1日～2023年5月31日]が、1月目の期間[2023年4月1日～2023年4月29日]の"
         "翌日から始まっていません。"},
        {"a month after an empty one",
         [](KANYOSAKI& k) { k.NendoMonth[1] = NENDOMONTH{5, Ymd(20230501), Ymd(20230531)}; },
         "列[NendoFrom2]：2月目の期間[2023年5月1日～2023年5月31日]が、空の1月目の後にあります。"},
        {"a month of a start alone", [](KANYOSAKI& k) { k.NendoMonth[0].NendoFrom = Ymd(20230401); },
         "列[NendoTo1]：1月目の期間の開始日と終了日の片方だけが入っています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        K() = KANYOSAKI{};
        K().HasuuSyoukyaku = 1;
        K().HasuuZanzon = 1;
        c.change(K());
        db_->StartTransaction();
        const CWQException e = CaughtWQ([&] { k_.Write(); });
        db_->Rollback();
        EXPECT_EQ(e.GetMessage().rfind("保存できない値があります。\nテーブル[WqKanyosaki]　", 0), 0u) << e.GetMessage();
        EXPECT_NE(e.GetMessage().find(c.said), std::string::npos) << e.GetMessage();
    }
    // Twelve months that follow each other are saved.
    K() = KANYOSAKI{};
    K().HasuuSyoukyaku = 1;
    K().HasuuZanzon = 1;
    K().NendoMonth[0] = NENDOMONTH{4, Ymd(20230401), Ymd(20230430)};
    K().NendoMonth[1] = NENDOMONTH{5, Ymd(20230501), Ymd(20230531)};
    WriteCommitted();
    EXPECT_EQ(Rows("WqKanyosaki", {"NendoTo2"}), (std::vector<std::vector<std::string>>{{"2023-05-31"}}));
}

}  // namespace
}  // namespace wq
