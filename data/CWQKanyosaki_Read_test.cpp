// The business settings reader on a real data-set file: the interim and month-count
// rules where their columns are fetched (individuals first), the missing settings row,
// texts and dates of the row, and the info tables with the label-printer slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"

namespace wq {
namespace {

using fixture::Ymd;

// 20230401 gives 2023, 4 and 1 by division and remainder, so the text is "2023-04-01". Zero would
// come out as "0000-00-00", which is why optional dates go through Date.
std::string Iso(int32_t ymd) { return Format("%04d-%02d-%02d", ymd / 10000, ymd / 100 % 100, ymd % 100); }

// A 0 in a case table stands for an unset date and is stored as a null column.
FixtureValue Date(int32_t ymd) { return ymd == 0 ? FixtureValue(nullptr) : FixtureValue(Iso(ymd)); }

// The twelve monthly periods of a year beginning on the first of the month given, each
// beginning the day after the one before ends, as the settings' rules want them; columns
// added after them.
std::vector<FixtureColumn> WithMonths(int32_t year, int32_t month, std::vector<FixtureColumn> columns) {
    // Looked up with month - 1; the leap day of February is added below, not kept here.
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int32_t i = 1; i <= 12; ++i) {
        // Divisibility by four is a sufficient leap test from 1901 to 2099, which covers the years
        // passed in by these tests.
        const int32_t last = kDays[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
        columns.push_back({Format("NendoFrom%d", i), Iso(year * 10000 + month * 100 + 1)});
        columns.push_back({Format("NendoTo%d", i), Iso(year * 10000 + month * 100 + last)});
        // The year moves on with the month. Starting from June 2022, period 7 is December 2022,
        // period 8 is January 2023, and period 12 ends on 2023-05-31.
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return columns;
}

// Tests that need one data set use k_, db_ and the helpers below. Tests that loop over cases open
// a data set, a database and a reader for each case instead, so that no row or record value
// carries over from one case to the next.
class CWQKanyosakiReadTest : public TableTestFixture {
protected:
    // The base set-up has to run first, because the reader is given the base's db_ at the end.
    void SetUp() override {
        TableTestFixture::SetUp();
        data_.CreateClass();
        k_ = data_.GetKanyosaki();
        k_->SetDB(db_.get());
    }

    // Changes the master held in memory by the database object, not a table row. Read takes the
    // business kind and the fiscal year from there, so this has to be called before k_->Read().
    void Master(int32_t kind, int32_t from, int32_t to) {
        DATAMANAGE& m = *db_->GetDataManage();
        m.HojinKojinKubun = kind;
        m.JigyonendoFrom = Ymd(from);
        m.JigyonendoTo = Ymd(to);
    }

    // The settings row with the columns given; the code lengths a load needs are there.
    void SettingsRow(std::vector<FixtureColumn> columns) {
        // The list is taken by value so that it can be extended here. Even SettingsRow({})
        // therefore writes a usable row, which the info table tests rely on: Read stops before
        // those tables when the settings row is absent.
        columns.insert(columns.end(), {{"SisanLength", 4}, {"HonsitenLength", 4}, {"BumonLength", 2}});
        AddRow("WqKanyosaki", columns);
    }

    // Refers to the live record, so it shows the state before a Read as well as after it, and also
    // what a failed Read left behind.
    const KANYOSAKI& K() const { return *k_->GetData(); }

    // Being a member of the derived class, it is destroyed before the base's db_, so the database
    // outlives the reader that points to it. k_ points into this object and is not freed by the
    // fixture.
    CWQData data_;
    CWQKanyosaki* k_ = nullptr;
};

TEST_F(CWQKanyosakiReadTest, TheInterimKindFollowsTheBusinessMastersKind) {
    struct Case {
        int32_t kind, stored, expected;
    };
    // For a corporation only 1 and 2 are kept as stored; 0 and 3 both fall back to 1.
    const Case cases[] = {
        {2, 1, 2}, {2, 0, 2}, {2, 3, 2},  // an individual always 2
        {1, 0, 1}, {1, 3, 1}, {1, 1, 1}, {1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("kind %d stored %d", c.kind, c.stored));
        // The reader takes the first row of the data key, so a key shared between cases would make
        // later cases read the first one's row.
        const int32_t key = AddDataSet();
        AddRowTo(key, "WqKanyosaki", {{"CyukanCalcKubun", c.stored}});
        auto db = OpenDB(key);
        CWQData data;
        data.CreateClass();
        CWQKanyosaki& k = *data.GetKanyosaki();
        k.SetDB(db.get());
        db->GetDataManage()->HojinKojinKubun = c.kind;
        // The record's own kind is not what counts: the master is copied in afterwards.
        k.GetData()->HojinKojinKubun = c.kind == 2 ? 1 : 2;
        k.Read();
        EXPECT_EQ(k.GetData()->CyukanCalcKubun, c.expected);
    }
}

// Four conditions must hold together: the flag is 1, the master's kind is 1, no interim date is
// stored, and the founding date lies outside the fiscal year. Even then a date results only when
// the fiscal year is exactly twelve months long.
TEST_F(CWQKanyosakiReadTest, ConvertedCorporationDataGetsItsInterimDateOnlyWhenFoundedOutsideTheYear) {
    struct Case {
        const char* what;
        int32_t kind, isConvert, from, to, seturitu, storedCyuukan;
        // Lists YYYYMMDD, era number, year of the era, month and day, since a derived date has to
        // fill the era parts too.
        YMDDATA expected;
    };
    const YMDDATA unset;
    // Twelve months from 20190401 end on 20200331, so that year is whole and its sixth month ends
    // on 20190930. With an end of 20191231 the twelve-month check fails and the date stays unset.
    // The founding date counts as inside on both the first and the last day; a missing one is 0
    // and so counts as outside.
    const Case cases[] = {
        {"individual", 2, 1, 20190401, 20200331, 0, 0, unset},
        {"individual keeps what is stored", 2, 1, 20190401, 20200331, 0, 20191031, Ymd(20191031)},
        {"founded before the year", 1, 1, 20190401, 20200331, 20100401, 0, YMDDATA{20190930, 5, 1, 9, 30}},
        {"no founding date", 1, 1, 20190401, 20200331, 0, 0, YMDDATA{20190930, 5, 1, 9, 30}},
        {"founded after the year", 1, 1, 20190401, 20200331, 20200401, 0, YMDDATA{20190930, 5, 1, 9, 30}},
        {"founded on the first day", 1, 1, 20190401, 20200331, 20190401, 0, unset},
        {"founded on the last day", 1, 1, 20190401, 20200331, 20200331, 0, unset},
        {"nine months", 1, 1, 20190401, 20191231, 0, 0, unset},
        {"not converted", 1, 0, 20190401, 20200331, 0, 0, unset},
        {"stored date kept", 1, 1, 20190401, 20200331, 0, 20191031, Ymd(20191031)},
        {"calendar year", 1, 1, 20230101, 20231231, 0, 0, YMDDATA{20230630, 5, 5, 6, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t key = AddDataSet();
        // The order of columns here is free, because the reader follows its own column list. That
        // list must have both dates ahead of IsConvertData, or the rule would judge dates that
        // have not been read yet.
        AddRowTo(key, "WqKanyosaki",
                 {{"IsConvertData", c.isConvert},
                  {"SeturituYMD", Date(c.seturitu)},
                  {"CyuukannYMD", Date(c.storedCyuukan)}});
        auto db = OpenDB(key);
        CWQData data;
        data.CreateClass();
        CWQKanyosaki& k = *data.GetKanyosaki();
        k.SetDB(db.get());
        DATAMANAGE& m = *db->GetDataManage();
        m.HojinKojinKubun = c.kind;
        m.JigyonendoFrom = Ymd(c.from);
        m.JigyonendoTo = Ymd(c.to);
        k.Read();
        EXPECT_EQ(k.GetData()->CyuukannYMD, c.expected);
    }
}

// The stored first period and heading month are deliberately wrong for this business, so the
// expected values can only come from the rebuild.
TEST_F(CWQKanyosakiReadTest, MonthEndRuleInBothPlacesRebuildsThePeriodsFromTheFoundingDate) {
    Master(2, 20230101, 20231231);
    // The business started on 1 April: the periods run from there to the fiscal end.
    SettingsRow({{"TukisuuKeisanKubun", 2},
                 {"TukisuuKeisanKubun_Chouhyou", 2},
                 {"SeturituYMD", Iso(20230401)},
                 {"HyoudaiMonth1", 6},
                 {"NendoFrom1", Iso(20220601)},
                 {"NendoTo1", Iso(20220630)}});
    // One stored period is enough here: all twelve are rebuilt when NendoTo12 is reached, before
    // the finished record is checked for faults.
    k_->Read();
    EXPECT_EQ(K().TukisuuKeisanKubun, 1);
    EXPECT_EQ(K().TukisuuKeisanKubun_Chouhyou, 1);
    EXPECT_EQ(K().NendoMonth[0].NendoFrom.ymd, 20230401);
    EXPECT_EQ(K().NendoMonth[0].NendoTo.ymd, 20230430);
    // The stored 6 must not come back, so no heading month may be read after the rebuild.
    EXPECT_EQ(K().NendoMonth[0].HyoudaiMonth, 4);
    EXPECT_EQ(K().NendoMonth[8].NendoTo.ymd, 20231231);
    // Heading months run on past the fiscal end: index 0 is April, index 8 is December, and index
    // 11 is March.
    EXPECT_EQ(K().NendoMonth[11].HyoudaiMonth, 3);
}

// The rebuild needs a 2 in both places; a single 2 is not enough. The stored year, June 2022 to
// May 2023, differs from the master's calendar year 2023, so an unwanted rebuild would show in the
// dates.
TEST_F(CWQKanyosakiReadTest, AnyOtherPairOfMonthRulesKeepsTheStoredPeriods) {
    const int32_t pairs[][2] = {{2, 1}, {1, 2}, {0, 0}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(Format("%d/%d", pair[0], pair[1]));
        const int32_t key = AddDataSet();
        // All twelve periods are given because nothing replaces them before the record is checked.
        AddRowTo(key, "WqKanyosaki",
                 WithMonths(2022, 6,
                            {{"TukisuuKeisanKubun", pair[0]},
                             {"TukisuuKeisanKubun_Chouhyou", pair[1]},
                             {"HyoudaiMonth1", 6}}));
        auto db = OpenDB(key);
        CWQData data;
        data.CreateClass();
        CWQKanyosaki& k = *data.GetKanyosaki();
        k.SetDB(db.get());
        db->GetDataManage()->JigyonendoFrom = Ymd(20230101);
        db->GetDataManage()->JigyonendoTo = Ymd(20231231);
        k.Read();
        EXPECT_EQ(k.GetData()->TukisuuKeisanKubun, pair[0]);
        EXPECT_EQ(k.GetData()->TukisuuKeisanKubun_Chouhyou, pair[1]);
        EXPECT_EQ(k.GetData()->NendoMonth[0].HyoudaiMonth, 6);
        EXPECT_EQ(k.GetData()->NendoMonth[0].NendoFrom, Ymd(20220601));
        EXPECT_EQ(k.GetData()->NendoMonth[11].NendoTo, Ymd(20230531));
    }
}

TEST_F(CWQKanyosakiReadTest, ADataSetWithoutASettingsRowIsRefusedUntouched) {
    Master(2, 20230101, 20231231);
    k_->SetDefault();
    const CWQException e = CaughtWQ([&] { k_->Read(); });
    EXPECT_EQ(e.GetMessage(), Format("NO DATA ERROR [WqKanyosaki] VqDataKey=%d", key_));
    // The innermost trace entry is the name that Read passes to its own catch.
    EXPECT_EQ(e.GetTrace(0).function, "Read()");
    EXPECT_EQ(K().SisanLength, 4);  // still the default, nothing half read
    // The default also proves that the interim rule did not run: for this individual it would have
    // turned the 1 into 2.
    EXPECT_EQ(K().CyukanCalcKubun, 1);
}

// The database pointer itself is still set, so Read gets past its own null check. The error arises
// further down, and its message must arrive unchanged.
TEST_F(CWQKanyosakiReadTest, NoSessionIsReportedThroughTheReader) {
    db_->ReleaseSession();
    const CWQException e = CaughtWQ([&] { k_->Read(); });
    EXPECT_EQ(e.GetMessage(), "LPVELKDBA_SESSION NULL POINTER ERROR");
}

TEST_F(CWQKanyosakiReadTest, TheRowsValuesLandInTheRecordWithTextsWholeToTheirRoom) {
    Master(2, 20230101, 20231231);
    // Each of the two Japanese characters takes two bytes, so 56 + 4 fills the room exactly.
    const std::string title = std::string(56, 'x') + "台帳";  // 60 bytes: the whole room
    SettingsRow(WithMonths(2023, 1, {{"SeturituYMD", Iso(20230401)},
                 {"HasuuSyoukyaku", 3},
                 {"HasuuZanzon", 2},
                 {"HasuuLease", 1},
                 {"BukatsuLength", 3},
                 {"KessansyoRendousaki", 4},
                 {"HasuuGetujiSyori", 5},
                 {"HyoudaiMonth12", 12},
                 {"DaiChouhyoumei1", title},
                 {"DaiChouhyoumei8", "  空白付き  "},
                 {"BepKeisanSiteibi", Iso(20231231)},
                 {"BepSyuturyokujyun", 2},
                 {"ShoukyakuHousiki", 2},
                 {"IkkatuIdouDispKubun", 1}}));
    // Read fills the record in place without clearing it first, so a field that is not among the
    // row's columns keeps its value.
    k_->GetData()->KomonsakiCode = "kept";
    k_->Read();
    EXPECT_EQ(K().SeturituYMD, (YMDDATA{20230401, 5, 5, 4, 1}));
    EXPECT_EQ(K().SisanLength, 4);
    EXPECT_EQ(K().HasuuSyoukyaku, 3);
    EXPECT_EQ(K().HasuuZanzon, 2);
    EXPECT_EQ(K().HasuuLease, 1);
    EXPECT_EQ(K().BukatsuLength, 3);
    EXPECT_EQ(K().KessansyoRendousaki, 4);
    EXPECT_EQ(K().HasuuGetujiSyori, 5);
    EXPECT_EQ(K().NendoMonth[2].NendoTo.ymd, 20230331);
    EXPECT_EQ(K().NendoMonth[11].HyoudaiMonth, 12);
    EXPECT_EQ(K().DaiChouhyoumei1, title);
    // Blanks on both sides stay, since trimming applies only to certain code columns of the info
    // tables.
    EXPECT_EQ(K().DaiChouhyoumei8, "  空白付き  ");
    EXPECT_EQ(K().BepKeisanSiteibi.ymd, 20231231);
    EXPECT_EQ(K().BepSyuturyokujyun, 2);
    EXPECT_EQ(K().ShoukyakuHousiki, 2);
    EXPECT_EQ(K().IkkatuIdouDispKubun, 1);
    EXPECT_EQ(K().CyuukannYMD, YMDDATA{});
    EXPECT_EQ(K().KomonsakiCode, "kept");  // the master's head is not the row's
}

// A title one character past its room was read cut, and the next save kept it so.
TEST_F(CWQKanyosakiReadTest, ATextLongerThanItsRoomIsRefusedNamingTableAndColumn) {
    Master(2, 20230101, 20231231);
    // 59 single bytes and two characters of two bytes make the 63 bytes that the message reports.
    SettingsRow({{"DaiChouhyoumei1", std::string(59, 'x') + "台帳"}});
    EXPECT_EQ(CaughtWQ([&] { k_->Read(); }).GetMessage(),
              "データを読み込めませんでした。\nテーブル[WqKanyosaki]　列[DaiChouhyoumei1]："
              "文字列が63バイトあり、入る60バイトを超えています。");
}

// Covers the twelve tables that have one row per data set; the label-printer table has its own
// test below.
TEST_F(CWQKanyosakiReadTest, TheInfoTablesFillTheirAreas) {
    Master(2, 20230101, 20231231);
    SettingsRow({});
    AddRow("WqGetugakuInfo", {{"KeisanSiteibiFrom", Iso(20230101)}, {"JyokyoSaimuKubun", 4}, {"SyuukeiKubun1", 3}});
    // The code and the name both end in blanks, to show that only the code loses them.
    AddRow("WqLeaseBukkenDaichoInfo", {{"KeisanSiteibi", Iso(20231231)},
                                       {"MikeikaTaishougaiDispKubun", 1},
                                       {"ShiborikomiSisanCode1", "0012  "},
                                       {"ShiborikomiSisanMeishou", "機械  "},
                                       {"ShiborikomiKaiyakuNengappiKubun", 1},
                                       {"ShiborikomiKaiyakuNengappiGengou2", 5},
                                       {"ShiborikomiKaiyakuNengappiYY2", 5},
                                       {"ShiborikomiKaiyakuNengappiMM2", 3},
                                       {"ShiborikomiKaiyakuNengappiDD2", 31}});
    AddRow("WqKensakujouken", {{"SisanCodeFrom", "0001 "},
                               {"SisanMeishou", "机 "},
                               {"TaiyouNennsuuTo", 50},
                               {"SyutokukakakuTo", 1234567.5},
                               {"JyokyakuNengappiGengouFrom", 4},
                               {"JyokyakuNengappiYYFrom", 31},
                               {"ShoukyakuhouhouPRFlag12", 1}});
    AddRow("WqShiwakeData", {{"OutputKikanTo", Iso(20231231)}, {"DenpyouNumber", 70000}, {"OutputFile", 2}});
    AddRow("WqShoukyakuyoteiInfo", {{"SyuturyokuKikan", 10}, {"SelectYotei4", 1}});
    AddRow("WqGensonInfo", {{"KeisanSiteibi", Iso(20231231)}, {"PRChoiceGenson", 1}, {"SyutuYmdSort", 2}});
    for (const char* table : {"WqShougakuInfo", "WqJyokyosaimuInfo", "WqGetujiLeaseInfo", "WqLeaseSaimuHensaiyoteiInfo",
                              "WqKicyuSyutokuInfo", "WqKicyuJyokyakukuInfo"}) {
        // The same column exists in all six areas, so one value is enough to show that each table
        // was read into the record.
        AddRow(table, {{"PRChoiceBumon", 9}});
    }
    // A date condition fills era fields only: its YYYYMMDD keeps what it was.
    k_->GetData()->LeaseBukkenDaichoInfo.ShiborikomiKaiyakuNengappi2.ymd = 12345;

    k_->Read();

    const KANYOSAKI& k = K();
    EXPECT_EQ(k.GetugakuInfo.KeisanSiteibiFrom.ymd, 20230101);
    EXPECT_EQ(k.GetugakuInfo.JyokyoSaimuKubun, 4);
    EXPECT_EQ(k.GetugakuInfo.SyuukeiKubun1, 3);
    EXPECT_EQ(k.LeaseBukkenDaichoInfo.KeisanSiteibi.ymd, 20231231);
    EXPECT_EQ(k.LeaseBukkenDaichoInfo.MikeikaTaishougaiDispKubun, 1);
    EXPECT_EQ(k.LeaseBukkenDaichoInfo.ShiborikomiSisanCode1, "0012");
    EXPECT_EQ(k.LeaseBukkenDaichoInfo.ShiborikomiSisanMeishou, "機械  ");
    EXPECT_EQ(k.LeaseBukkenDaichoInfo.ShiborikomiKaiyakuNengappiKubun, 1);
    // The last four parts come from the Gengou, YY, MM and DD columns; 12345 is the value set
    // before the read.
    EXPECT_EQ(k.LeaseBukkenDaichoInfo.ShiborikomiKaiyakuNengappi2, (YMDDATA{12345, 5, 5, 3, 31}));
    EXPECT_EQ(k.Kensakujouken.SisanCodeFrom, "0001");
    EXPECT_EQ(k.Kensakujouken.SisanMeishou, "机 ");
    EXPECT_EQ(k.Kensakujouken.TaiyouNennsuuTo, 50);
    EXPECT_EQ(k.Kensakujouken.SyutokukakakuTo, 1234567.5);
    // Only the era and year columns were stored, so month and day read as 0.
    EXPECT_EQ(k.Kensakujouken.JyokyakuNengappiFrom, (YMDDATA{0, 4, 31, 0, 0}));
    // Column numbers start at 1 and array places at 0, so flag 12 lands at index 11.
    EXPECT_EQ(k.Kensakujouken.ShoukyakuhouhouPRFlag[11], 1);
    EXPECT_EQ(k.Kensakujouken.ShoukyakuhouhouPRFlag[0], 0);
    EXPECT_EQ(k.ShiwakeData.OutputKikanTo.ymd, 20231231);
    EXPECT_EQ(k.ShiwakeData.DenpyouNumber, 70000);
    EXPECT_EQ(k.ShiwakeData.OutputFile, 2);
    EXPECT_EQ(k.ShoukyakuyoteiInfo.SyuturyokuKikan, 10);
    EXPECT_EQ(k.ShoukyakuyoteiInfo.SelectYotei4, 1);
    EXPECT_EQ(k.GensonInfo.KeisanSiteibi.ymd, 20231231);
    EXPECT_EQ(k.GensonInfo.PRChoiceGenson, 1);
    EXPECT_EQ(k.GensonInfo.SyutuYmdSort, 2);
    EXPECT_EQ(k.ShougakuInfo.PRChoiceBumon, 9);
    EXPECT_EQ(k.JyokyosaimuInfo.PRChoiceBumon, 9);
    EXPECT_EQ(k.GetujiLeaseInfo.PRChoiceBumon, 9);
    EXPECT_EQ(k.LeaseSaimuHensaiyoteiInfo.PRChoiceBumon, 9);
    EXPECT_EQ(k.KicyuSyutokuInfo.PRChoiceBumon, 9);
    EXPECT_EQ(k.KicyuJyokyakukuInfo.PRChoiceBumon, 9);
}

// Rows are placed by TaisyouSisan, not by the order in which they were added. Slots run from 0 to
// 3.
TEST_F(CWQKanyosakiReadTest, LabelPrinterRowsFillTheirSlotsAndOnlyThose) {
    Master(2, 20230101, 20231231);
    SettingsRow({});
    AddRow("WqTepraPrint", {{"TaisyouSisan", 3}, {"TapeSize", 12}, {"ItemName5", "資産コードと名"}});
    AddRow("WqTepraPrint", {{"TaisyouSisan", 0}, {"ItemSelect1", 1}});
    AddRow("WqTepraPrint", {{"TaisyouSisan", 1}, {"ItemName1", "first"}});
    // A second row for the same slot overwrites the first, so the row read last wins.
    AddRow("WqTepraPrint", {{"TaisyouSisan", 1}, {"ItemName1", "second"}});
    // Slot 7 would index past the array; the reader skips the row and goes on to the next.
    AddRow("WqTepraPrint", {{"TaisyouSisan", 7}, {"TapeSize", 99}});
    k_->GetData()->TepraPrint[2].ItemName2 = "untouched";

    k_->Read();

    const auto& slots = K().TepraPrint;
    EXPECT_EQ(slots[3].TapeSize, 12);
    EXPECT_EQ(slots[3].ItemName5, "資産コードと名");  // 14 bytes, the whole room
    EXPECT_EQ(slots[0].ItemSelect1, 1);
    EXPECT_EQ(slots[1].ItemName1, "second");
    // A slot without a row is left alone, unlike the one-row tables, whose area is cleared when no
    // row exists.
    EXPECT_EQ(slots[2].ItemName2, "untouched");
    for (const auto& s : slots) EXPECT_NE(s.TapeSize, 99);
}

}  // namespace
}  // namespace wq
