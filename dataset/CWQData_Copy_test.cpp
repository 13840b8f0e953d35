// The year-end carry-forward through the real data set and the SQLite stand-in: ten years
// of an individual's assets carried, saved and loaded again year after year with nothing
// typed in after the first, the business list following the fiscal year, and a
// carry-forward that fails anywhere (the access-log entry, the business master, a table,
// the last step) leaving both files and the business list as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "dataset/testing/DataSetFiles.h"
#include "dataset/testing/StepProbe.h"
#include "platform/VelkCOSE/CVelkCOSEBopData.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkWnd/testing/RecordingProcessingMsg.h"
#include "platform/VelkXQManage/CVelkXQMAccess.h"
#include "platform/Windows/MessageBox.h"
#include "platform/XqCatalogue/testing/XqFailingVfs.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQSisan.h"

namespace wq {
namespace {

using fixture::Ymd;

// The business's first fiscal year; each carry-forward moves on by one calendar year.
constexpr int32_t kFirstYear = 2013;

int32_t YearStart(int32_t year) { return year * 10000 + 101; }
int32_t YearEnd(int32_t year) { return year * 10000 + 1231; }

class CWQDataCopyTest : public TableTestFixture {
protected:
    // An individual keeping calendar years from 2013, with three things to depreciate:
    //   0001 200% declining balance, in service 15 January 2013, life 10, cost 1,000,000;
    //   0002 old straight line, acquired 15 January 2005, life 8, cost 1,000,000 with a 10%
    //        residual value: 112,500 a year left 100,000 at the start of 2013;
    //   a lump-sum line of 300,000 put in service in June 2013, written off in thirds.
    int32_t NewBusiness() {
        KANYOSAKI k;
        k.KomonsakiCode = "000456";
        k.CmEN16_KomonsakiName = "繰越テスト事業者";
        k.HojinKojinKubun = 2;
        k.JigyonendoFrom = Ymd(YearStart(kFirstYear));
        k.JigyonendoTo = Ymd(YearEnd(kFirstYear));
        CWQDB db(kWqProductKey, kWqProgramKey);
        db.SetDBInfo("SERVER1", "Data1", database_.location);
        EXPECT_EQ(db.WriteData(&k), 1);
        const int32_t key = db.GetDataKey();
        // Month counts by the engine's month ends, so the loader builds the twelve periods.
        AddRowTo(key, "WqKanyosaki",
                 {{"SeturituYMD", "2000-01-01"}, {"SisanLength", 4}, {"IkkatuSisanLength", 4},
                  {"HonsitenLength", 4}, {"BumonLength", 2}, {"GensonGroupLength", 2}, {"TiikiLength", 2},
                  {"SisanSyuruiLength", 2}, {"BukatsuLength", 2}, {"HasuuSyoukyaku", 1}, {"HasuuZanzon", 1},
                  {"HasuuLease", 1}, {"TukisuuKeisanKubun", 2}, {"TukisuuKeisanKubun_Chouhyou", 2}});
        AddRowTo(key, "WqSisanSyurui", {{"DataCounter", 0}, {"SisanSyuruiNaibuCode", "00000001"}, {"Code", "06"},
                                        {"Name", "工具器具備品"}, {"BunriuKubun", 1}, {"Shoukyakukubun", 1}});
        AddAsset(key, "0001", 25, 1, 10, 0, 0);
        AddAsset(key, "0002", 17, 2, 8, 100000.0, 10);
        AddRowTo(key, "WqIkkatuMeisai",
                 {{"DataCounter", 0}, {"SisanNaibuCode", "000000000001"}, {"SisanCode", "0001"},
                  {"IkkatuGoukeiDataCounter", -1}, {"ShoukyakuHousiki", 1}, {"SisanMeishou", "パソコン一式"},
                  {"SyutokuNengappiGengou", 4}, {"SyutokuNengappiYY", 25}, {"SyutokuNengappiMM", 6},
                  {"SyutokuNengappiDD", 1}, {"KyouyouNengappiGengou", 4}, {"KyouyouNengappiYY", 25},
                  {"KyouyouNengappiMM", 6}, {"KyouyouNengappiDD", 1}, {"Suuryou", "1"},
                  {"Syutokukakaku", 300000.0}, {"JigyouSenyouWariaiBunsi", "100"},
                  {"JigyouSenyouWariaiBunbo", "100"}, {"KisyuchoubokakakuInputKubun", 0}});
        AddRowTo(key, "WqIkkatuGoukei",
                 {{"ShoukyakuHousiki", 1}, {"DataCounter", 0}, {"NendoFrom", "2013-01-01"}, {"NendoTo", "2013-12-31"},
                  {"KisyuchoubokakakuInputKubun", 0}, {"KisyuMisannyugaku", 0.0}});
        return key;
    }

    // A fixed asset acquired and put in service on 15 January of the Heisei year given.
    void AddAsset(int32_t key, const char* code, int32_t heiseiYear, int32_t houhou, int32_t life, double kisyu,
                  int32_t zanzonRitu) {
        AddRowTo(key, "WqSisan",
                 {{"SisanNaibuCode", std::string("00000000") + code}, {"SisanCode", code},
                  {"SisanSyuruiNaibuCode", "00000001"}, {"SyutokuNengappiGengou", 4},
                  {"SyutokuNengappiYY", heiseiYear}, {"SyutokuNengappiMM", 1}, {"SyutokuNengappiDD", 15},
                  {"KyouyouNengappiGengou", 4}, {"KyouyouNengappiYY", heiseiYear}, {"KyouyouNengappiMM", 1},
                  {"KyouyouNengappiDD", 15}, {"CyutoKeisanKubun", 1}, {"Shoukyakukubun", 1},
                  {"ShoukyakuHouhou", houhou}, {"TaiyouNennsuu", life}, {"KaiteiSyutokugaku", 1000000.0},
                  {"Kisyuchoubokakaku", kisyu}, {"ZanzonInputRitu", zanzonRitu},
                  {"ShoukyakukanouInputRitu", zanzonRitu == 0 ? 0 : 5}, {"ShoukyakuJishiritu", 100},
                  {"JigyouSenyouWariaiBunsi", "100"}, {"JigyouSenyouWariaiBunbo", "100"}});
    }

    std::unique_ptr<CWQData> Load(int32_t key) {
        auto data = std::make_unique<CWQData>();
        data->CreateClass();
        data->GetDB()->SetDBInfo("SERVER1", "Data1", database_.location);
        data->GetDB()->SetDataKey(key);
        data->SetShowProgress(0);
        data->ReadData(1);
        return data;
    }

    // What the depreciation product does before it carries a year forward: the next year's
    // first and last day into the settings. Gives the closing year's.
    static std::pair<YMDDATA, YMDDATA> ToNextYear(CWQData& data) {
        KANYOSAKI& k = *data.GetKanyosaki()->GetData();
        const std::pair<YMDDATA, YMDDATA> closing{k.JigyonendoFrom, k.JigyonendoTo};
        const int32_t next = k.JigyonendoFrom.ymd / 10000 + 1;
        k.JigyonendoFrom = Ymd(YearStart(next));
        k.JigyonendoTo = Ymd(YearEnd(next));
        return closing;
    }

    // The business's line of the database's business list as the platform shows it: code and
    // fiscal year.
    std::vector<std::string> BusinessList() {
        CVelkXQMAccess access(database_);
        std::vector<XqDataListRow> rows;
        EXPECT_EQ(access.GetDataList(CVelkXQMDataListFilter(""), "KomonsakiCode", rows), 1);
        std::vector<std::string> out;
        for (const XqDataListRow& row : rows)
            if (row.KomonsakiCode == "000456")
                out.push_back(row.KomonsakiCode + " " + std::to_string(DateNumber(row.JigyonendoFrom)) + "-" +
                          std::to_string(DateNumber(row.JigyonendoTo)));
        return out;
    }

    static int32_t DateNumber(const COleDateTime& t) { return t.GetYear() * 10000 + t.GetMonth() * 100 + t.GetDay(); }

    static const SISAN& Asset(CWQData& data, const char* code) {
        CWQSisan& table = *data.GetSisan();
        for (int32_t i = 0; i < table.GetDataCount(); ++i)
            if (table.GetDataFromIndex(i)->SisanCode == code) return *table.GetDataFromIndex(i);
        throw CWQException(std::string("no asset ") + code);
    }

    // The lump-sum amount written off in the year, over every row of the totals, worked out
    // as of the fiscal end: the load leaves the totals to whoever shows them.
    static double IkkatuToukiSannyuugaku(CWQData& data) {
        CWQIkkatuGoukei& totals = *data.GetIkkatuGoukei();
        totals.SetKeisanSiteibi(&data.GetKanyosaki()->GetData()->JigyonendoTo);
        totals.CalcAllData(1);
        double sum = 0;
        for (int32_t i = 0; i < totals.GetDataMaxIndex(1); ++i) sum += totals.GetDataPtrFromIndex(1, i)->ToukiSannyuugaku;
        return sum;
    }

    // One statement on the database's master file, as the platform's own tools would run it.
    void OnMaster(const std::string& sql) {
        XqSqliteDb master = XqCatalogue::OpenMaster(database_.id);
        XqSqliteStmt(master.get(), sql).Step();
    }

    // The access-log entry of the attempt, written before the carry-forward begins, is the
    // one row the database keeps of it; the data set's file is untouched to the byte.
    // Both files as they were, row for row and byte for byte: the access-log entry of the
    // carry-forward is committed with it or not at all.
    void ExpectUnchanged(const DataSetSnapshot& before, int32_t key) {
        const std::vector<std::string> changes = SnapshotDifferences(before, TakeSnapshot(database_.id, key));
        EXPECT_TRUE(changes.empty()) << Joined(changes);
    }

    std::vector<std::string> boxes_;
    ScopedMessageBoxHandler handler_{[this](const std::string& text, const std::string&, uint32_t) {
        boxes_.push_back(text);
        return IDOK;
    }};
};

// Each year: the load recalculates the year from what the last carry-forward left, the
// year's figures are read, the settings are moved to the next year and the data set is
// carried forward and saved; then it is loaded afresh. Nothing is typed in after 2013.
//   0001: 0.200 of the opening value while that is not below the guarantee amount
//         1,000,000 x 0.06552 = 65,520: 200,000 ... 81,920 and 65,536 in 2018; in 2019
//         0.2 x 262,144 = 52,428 is below it, so 0.250 x the revised value 262,144 = 65,536
//         a year, and 2022 leaves the memorandum 1 yen: 65,535. The closing of 2018 finds
//         the switch and carries the revised value into the record from 2019 on.
//   0002: 112,500 would pass the 5% amount 50,000, so 2013 takes 50,000; from 2014 the
//         five-year tail of (50,000 - 1) / 5 = 9,999 a year, and 4 in 2019 down to 1 yen.
//   Lump sum: 300,000 / 3 = 100,000 in each of 2013, 2014 and 2015, then nothing.
TEST_F(CWQDataCopyTest, TenYearsOfDepreciationComeFromTheCarriedRecordsAlone) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    const double decliningBalance[] = {200000, 160000, 128000, 102400, 81920, 65536, 65536, 65536, 65536, 65535};
    const double straightLine[] = {50000, 9999, 9999, 9999, 9999, 9999, 4, 0, 0, 0};
    const double lumpSum[] = {100000, 100000, 100000, 0, 0, 0, 0, 0, 0, 0};

    for (int32_t n = 0; n < 10; ++n) {
        const int32_t year = kFirstYear + n;
        SCOPED_TRACE(::testing::Message() << "year " << year);
        std::unique_ptr<CWQData> data = Load(key);
        ASSERT_EQ(data->GetKanyosaki()->GetData()->JigyonendoFrom.ymd, YearStart(year));
        EXPECT_EQ(BusinessList(), std::vector<std::string>{"000456 " + std::to_string(YearStart(year)) + "-" +
                                                           std::to_string(YearEnd(year))});

        const SISAN& db = Asset(*data, "0001");
        EXPECT_EQ(db.ToukiShoukyakugaku, decliningBalance[n]);
        // From the year of the switch on, the revised value is in the record itself.
        const bool switched = year >= 2019;
        EXPECT_EQ(db.TeirituKintougakuKubun, switched ? 1 : 0);
        EXPECT_EQ(db.TeirituKintougakuInput, switched ? 262144 : 0);
        EXPECT_EQ(Asset(*data, "0002").ToukiShoukyakugaku, straightLine[n]);
        EXPECT_EQ(IkkatuToukiSannyuugaku(*data), lumpSum[n]);
        if (n == 9) break;

        const auto [from, to] = ToNextYear(*data);
        try {
            data->CopyData(from, to);
        } catch (CWQException& e) {
            FAIL() << e.GetMessage();
        }
    }
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

// A carry-forward that fails at any step leaves the database as it was: both files row
// for row and byte for byte, and the business list on the closing year. The message names
// the step and its table and sends the person to open the data again; and a carry-forward
// from a fresh load then goes through.
TEST_F(CWQDataCopyTest, AFailingStepRollsBackTheWholeCarryForwardAndNamesIt) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    const std::vector<std::string> list = BusinessList();
    const struct {
        const char* step;
        int occurrence;
        const char* table;
    } cases[] = {
        {"関与先情報", 1, "WqKanyosaki"},  // the settings put on the new year
        {"固定資産情報", 1, "WqSisan"},
        {"関与先情報", 2, "WqKanyosaki"},  // the settings written, the last step
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.step << " " << c.occurrence);
        std::unique_ptr<CWQData> data = Load(key);
        CWQDB& db = *data->GetDB();
        const DataSetSnapshot before = TakeSnapshot(database_.id, key);
        const auto [from, to] = ToNextYear(*data);
        StepProbe probe(c.step, c.occurrence);

        const CWQException e = CaughtWQ([&] { data->CopyData(from, to); });

        EXPECT_EQ(e.GetMessage(), std::string(c.step) + "（" + c.table +
                                      "）を翌期繰越できなかったため、データを翌期に繰り越しませんでした。"
                                      "保存されているデータは繰越前のまま変わっていません。"
                                      "開いているデータは途中まで繰り越されているため、データを開き直してください。\n"
                                      "injected failure");
        ASSERT_GT(e.GetTraceCount(), 0);
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "CopyData()");
        ASSERT_FALSE(probe.Steps().empty());
        EXPECT_EQ(probe.Steps().front(), "事業者情報");
        EXPECT_EQ(CaughtWQ([&] { db.GetSession(); }).GetMessage(), "LPVELKDBA_SESSION NULL POINTER ERROR");
        data.reset();
        ExpectUnchanged(before, key);
        EXPECT_EQ(BusinessList(), list);
    }

    std::unique_ptr<CWQData> data = Load(key);
    const auto [from, to] = ToNextYear(*data);
    data->CopyData(from, to);
    data.reset();
    EXPECT_EQ(BusinessList(), std::vector<std::string>{"000456 20140101-20141231"});
    EXPECT_EQ(Load(key)->GetKanyosaki()->GetData()->JigyonendoTo.ymd, 20141231);
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

// The business master refusing the new year stops the carry-forward: no table is carried
// and the database stays as it was, rather than the tables moving on while the business
// list keeps the old year. The master save either raises or, after its own box, gives 0.
TEST_F(CWQDataCopyTest, AMasterThatRefusesTheNewYearStopsBeforeAnyTable) {
    const struct {
        const char* what;
        const char* trigger;
        const char* cause;
    } cases[] = {
        {"the row refused", "BEFORE UPDATE ON WqDataManage", nullptr},
        {"its access-log entry refused", "BEFORE INSERT ON XqAccessLog WHEN NEW.Operation = 'データの保存処理を完了'",
         "事業者情報の保存が受け付けられませんでした。"},
    };
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CWQData> data = Load(key);
        OnMaster(std::string("CREATE TRIGGER refuse ") + c.trigger +
                 " BEGIN SELECT RAISE(ABORT, 'disk refused the row'); END");
        const DataSetSnapshot before = TakeSnapshot(database_.id, key);
        const auto [from, to] = ToNextYear(*data);
        StepProbe probe;

        const CWQException e = CaughtWQ([&] { data->CopyData(from, to); });

        EXPECT_EQ(e.GetMessage().rfind("事業者情報（WqDataManage）を翌期繰越できなかったため", 0), 0u) << e.GetMessage();
        if (c.cause != nullptr) {
            EXPECT_NE(e.GetMessage().find(c.cause), std::string::npos) << e.GetMessage();
        }
        EXPECT_EQ(probe.Steps(), std::vector<std::string>{"事業者情報"});
        ExpectUnchanged(before, key);
        OnMaster("DROP TRIGGER refuse");
    }
}

// An individual's new year is the calendar year: one of thirteen months is refused by the
// master's save, and nothing is carried.
TEST_F(CWQDataCopyTest, AnIndividualsNewYearThatIsNotTheCalendarYearIsRefused) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    std::unique_ptr<CWQData> data = Load(key);
    const auto [from, to] = ToNextYear(*data);
    KANYOSAKI& k = *data->GetKanyosaki()->GetData();
    k.JigyonendoTo = Ymd(k.JigyonendoTo.ymd + 10000 - 1100);  // 31 January of the year after
    const DataSetSnapshot before = TakeSnapshot(database_.id, key);
    StepProbe probe;

    const CWQException e = CaughtWQ([&] { data->CopyData(from, to); });

    EXPECT_NE(e.GetMessage().find("テーブル[WqDataManage]　列[JigyonendoFrom・JigyonendoTo]：個人の事業年度は1月1日から"
                                  "12月31日までの暦年です"),
              std::string::npos)
        << e.GetMessage();
    EXPECT_EQ(probe.Steps(), std::vector<std::string>{"事業者情報"});
    ExpectUnchanged(before, key);
}

// The access-log entry of the carry-forward is written inside its transaction, last: an
// entry the database refuses carries nothing, after the writer's box, and leaves the object
// to be loaded again.
TEST_F(CWQDataCopyTest, AnAccessLogEntryThatCannotBeWrittenCarriesNothing) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    std::unique_ptr<CWQData> data = Load(key);
    OnMaster("CREATE TRIGGER refuse_log BEFORE INSERT ON XqAccessLog WHEN NEW.Detail = 'データの翌期繰越処理を完了' "
             "BEGIN SELECT RAISE(ABORT, 'disk refused the row'); END");
    const DataSetSnapshot before = TakeSnapshot(database_.id, key);
    const auto [from, to] = ToNextYear(*data);
    StepProbe probe;

    const CWQException e = CaughtWQ([&] { data->CopyData(from, to); });

    EXPECT_EQ(e.GetMessage(), "アクセスログを書き込めなかったため、データを翌期に繰り越しませんでした。"
                              "保存されているデータは繰越前のまま変わっていません。"
                              "データを開き直してから、もう一度翌期繰越をしてください。");
    ASSERT_FALSE(probe.Steps().empty());
    EXPECT_EQ(probe.Steps().back(), "関与先情報");
    EXPECT_FALSE(boxes_.empty());
    EXPECT_TRUE(data->NeedsReload());
    ExpectUnchanged(before, key);
}

// Only the data set's own fiscal year is carried, and only into the year that begins the
// day after it: carrying a year a second time (on the same object, or after a load of the
// carried data set) would depreciate it twice, and a year two ahead would skip one. Each
// refusal names both years and changes nothing.
TEST_F(CWQDataCopyTest, OnlyTheDataSetsOwnYearIsCarriedAndOnlyIntoTheNextOne) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    {
        std::unique_ptr<CWQData> data = Load(key);
        const auto [from, to] = ToNextYear(*data);
        data->CopyData(from, to);
        // The same object asked to carry 2013 once more, into 2014 again.
        KANYOSAKI& k = *data->GetKanyosaki()->GetData();
        k.JigyonendoFrom = Ymd(20140101);
        k.JigyonendoTo = Ymd(20141231);
        const DataSetSnapshot before = TakeSnapshot(database_.id, key);
        EXPECT_EQ(CaughtWQ([&] { data->CopyData(from, to); }).GetMessage(),
                  "繰越す年度 20130101～20131231 がデータの事業年度 20140101～20141231 ではないため、"
                  "データを翌期に繰り越しませんでした。");
        ExpectUnchanged(before, key);
    }
    // The data set is on 2014 now.
    const struct {
        int32_t from, to, nextFrom, nextTo;
        const char* message;
    } cases[] = {
        {20130101, 20131231, 20140101, 20141231,
         "繰越す年度 20130101～20131231 がデータの事業年度 20140101～20141231 ではないため、"
         "データを翌期に繰り越しませんでした。"},
        {20120101, 20121231, 20130101, 20131231,
         "繰越す年度 20120101～20121231 がデータの事業年度 20140101～20141231 ではないため、"
         "データを翌期に繰り越しませんでした。"},
        {20140101, 20141231, 20160101, 20161231,
         "翌期 20160101～20161231 が繰越す年度 20140101～20141231 に続く年度ではないため、"
         "データを翌期に繰り越しませんでした。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::unique_ptr<CWQData> data = Load(key);
        KANYOSAKI& k = *data->GetKanyosaki()->GetData();
        k.JigyonendoFrom = Ymd(c.nextFrom);
        k.JigyonendoTo = Ymd(c.nextTo);
        const DataSetSnapshot before = TakeSnapshot(database_.id, key);
        StepProbe probe;

        EXPECT_EQ(CaughtWQ([&] { data->CopyData(Ymd(c.from), Ymd(c.to)); }).GetMessage(), c.message);

        EXPECT_TRUE(probe.Steps().empty());
        EXPECT_FALSE(data->NeedsReload());
        ExpectUnchanged(before, key);
    }
    EXPECT_EQ(BusinessList(), std::vector<std::string>{"000456 20140101-20141231"});
}

// A carry-forward that fails half-way leaves the object part carried (the fixed assets on
// the new year, the lump-sum rows and periods not): it refuses every save and carry-forward
// until the data set is loaded again, so the mix never reaches the disk, and a retry on a
// fresh load goes through.
TEST_F(CWQDataCopyTest, AFailedCarryForwardRefusesSavesUntilTheDataSetIsLoadedAgain) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    std::unique_ptr<CWQData> data = Load(key);
    const auto [from, to] = ToNextYear(*data);
    const DataSetSnapshot before = TakeSnapshot(database_.id, key);
    {
        StepProbe probe("一括償却合計情報");
        CaughtWQ([&] { data->CopyData(from, to); });
    }
    ASSERT_TRUE(data->NeedsReload());
    const char kRefused[] = "翌期繰越が途中で止まったため、開いているデータは繰越前の状態に戻っていません。"
                            "データを開き直すまで、保存と翌期繰越はできません。";

    EXPECT_EQ(CaughtWQ([&] { data->WriteData(); }).GetMessage(), kRefused);
    EXPECT_EQ(CaughtWQ([&] { data->CopyData(from, to); }).GetMessage(), kRefused);

    ExpectUnchanged(before, key);
    data.reset();
    std::unique_ptr<CWQData> again = Load(key);
    EXPECT_FALSE(again->NeedsReload());
    const auto [closingFrom, closingTo] = ToNextYear(*again);
    again->CopyData(closingFrom, closingTo);
    EXPECT_EQ(BusinessList(), std::vector<std::string>{"000456 20140101-20141231"});
}

// The commit of a carry-forward that cannot write the data set's file, or the master's,
// carries neither: the business list stays on the closing year and the tables on its
// figures, byte for byte.
TEST_F(CWQDataCopyTest, ACommitThatFailsOnEitherFileCarriesNeither) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    const std::vector<std::string> list = BusinessList();
    for (const std::string& file : {"/data/" + std::to_string(key) + ".sqlite", std::string("/master.sqlite")}) {
        SCOPED_TRACE(file);
        std::unique_ptr<CWQData> data = Load(key);
        const auto [from, to] = ToNextYear(*data);
        const DataSetSnapshot before = TakeSnapshot(database_.id, key);
        XqFailingVfs vfs;
        int settings = 0;
        // The settings' second step is the last: every table is written inside the
        // transaction by then, and the files themselves are written by the commit.
        CWQData::SaveStepHook previous = CWQData::SetSaveStepHook([&](const std::string& step) {
            if (step == "関与先情報" && ++settings == 2) vfs.FailWritesOf(file);
        });

        const CWQException e = CaughtWQ([&] { data->CopyData(from, to); });

        CWQData::SetSaveStepHook(previous);
        vfs.FailWritesOf("");
        EXPECT_GT(vfs.Failures(), 0);
        EXPECT_EQ(e.GetMessage().rfind("翌期繰越を確定できなかったため、データを翌期に繰り越しませんでした。", 0), 0u)
            << e.GetMessage();
        EXPECT_TRUE(data->NeedsReload());
        ExpectUnchanged(before, key);
        EXPECT_EQ(BusinessList(), list);
    }
}

// Years that do not follow one another are refused before anything is written.
TEST_F(CWQDataCopyTest, YearsThatDoNotFollowOneAnotherAreRefused) {
    const int32_t key = NewBusiness();
    db_.reset();
    std::unique_ptr<CWQData> data = Load(key);
    const DataSetSnapshot before = TakeSnapshot(database_.id, key);
    StepProbe probe;
    // The settings still on the closing year: the caller did not move them on.
    const KANYOSAKI& k = *data->GetKanyosaki()->GetData();

    const CWQException e = CaughtWQ([&] { data->CopyData(k.JigyonendoFrom, k.JigyonendoTo); });

    EXPECT_EQ(e.GetMessage(), "翌期繰越の事業年度が正しくありません。繰越す年度 20130101～20131231、"
                              "翌期 20130101～20131231");
    EXPECT_TRUE(probe.Steps().empty());
    const std::vector<std::string> changes = SnapshotDifferences(before, TakeSnapshot(database_.id, key));
    EXPECT_TRUE(changes.empty()) << Joined(changes);
}

// The asset tables carry their records over while the settings and the data set's date
// calculator are wholly on the closing year (dates, interim date, monthly periods), since
// the engine reads them there; every later step sees the new year. After the commit the
// settings hold the whole new year: dates, periods, and the period the retirement-obligation
// and lease-register lists cover; the business list shows it.
TEST_F(CWQDataCopyTest, TheAssetTablesSeeTheClosingYearAndEverythingAfterThemTheNewOne) {
    const int32_t key = NewBusiness();
    db_.reset();
    RecordingProcessingMsg window;
    std::unique_ptr<CWQData> data = Load(key);
    KANYOSAKI& k = *data->GetKanyosaki()->GetData();
    ToNextYear(*data);
    // The closing year by its numbers alone: the era fields follow them.
    YMDDATA from, to;
    from.ymd = 20130101;
    to.ymd = 20131231;
    // What each step saw: the settings' year, the first period and the calculator's year.
    std::vector<std::string> seen;
    const CWQData::SaveStepHook previous = CWQData::SetSaveStepHook([&](const std::string& step) {
        seen.push_back(step + " " + std::to_string(k.JigyonendoFrom.ymd) + "-" + std::to_string(k.JigyonendoTo.ymd) +
                       " " + std::to_string(k.NendoMonth[0].NendoFrom.ymd) + " " +
                       std::to_string(data->GetYMDCalc()->GetNendoData().ToukiFromYMD.ymd));
    });

    try {
        data->CopyData(from, to);
    } catch (CWQException& e) {
        ADD_FAILURE() << e.GetMessage();
    }
    CWQData::SetSaveStepHook(previous);

    const std::string closing = " 20130101-20131231 20130101 20130101";
    const std::string next = " 20140101-20141231 20130101 20140101";
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "事業者情報 20140101-20141231 20130101 20130101", "固定資産情報" + closing,
                        "リース資産情報" + closing, "少額資産情報" + closing,
                        // The settings' own step puts the calculator on the new year.
                        "関与先情報 20140101-20141231 20130101 20130101", "本支店情報" + next, "部門情報" + next,
                        "減損グループ情報" + next, "地域情報" + next, "資産種類情報" + next,
                        "一括償却資産情報" + next, "一括償却合計情報" + next, "一括償却資産情報" + next,
                        "法人税別表情報" + next, "関与先情報 20140101-20141231 20140101 20140101"}));
    EXPECT_EQ(k.NendoMonth[11].NendoTo.ymd, 20141231);
    EXPECT_EQ(k.NendoMonth[0].HyoudaiMonth, 1);
    EXPECT_EQ(k.JyokyosaimuInfo.TaisyouKikan, 12);
    EXPECT_EQ(k.LeaseBukkenDaichoInfo.TaisyouKikan, 12);
    const std::vector<std::string>& calls = window.Calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "Start(2,14,0)");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetWindowCaption(翌期繰越)"), calls.end());
    for (const char* message : {"関与先情報の翌期繰越処理をしています。", "一括償却合計情報の翌期繰越処理をしています。",
                                "法人税別表情報の翌期繰越処理をしています。"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), std::string("SetMessageString(") + message + ")"), calls.end())
            << message;
    EXPECT_EQ(calls.back(), "End()");
    EXPECT_EQ(CaughtWQ([&] { data->GetDB()->GetSession(); }).GetMessage(), "LPVELKDBA_SESSION NULL POINTER ERROR");
    data.reset();

    EXPECT_EQ(BusinessList(), std::vector<std::string>{"000456 20140101-20141231"});
    std::unique_ptr<CWQData> again = Load(key);
    EXPECT_EQ(again->GetKanyosaki()->GetData()->NendoMonth[11].NendoTo.ymd, 20141231);
    EXPECT_EQ(again->GetKanyosaki()->GetData()->JyokyosaimuInfo.TaisyouKikan, 12);
}

// A new year of more than twelve months has no monthly period ending on its last day (the
// periods stop after the twelfth month): the covered period of both lists stays as it was.
TEST_F(CWQDataCopyTest, NoPeriodEndingOnTheFiscalEndLeavesTheCoveredPeriodAlone) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    std::unique_ptr<CWQData> data = Load(key);
    KANYOSAKI& k = *data->GetKanyosaki()->GetData();
    k.JyokyosaimuInfo.TaisyouKikan = 5;
    k.LeaseBukkenDaichoInfo.TaisyouKikan = 7;
    const auto [from, to] = ToNextYear(*data);
    // A corporation's: an individual's year is the calendar year.
    k.HojinKojinKubun = 1;
    k.JigyonendoTo = Ymd(20150228);

    try {
        data->CopyData(from, to);
    } catch (CWQException& e) {
        ADD_FAILURE() << e.GetMessage();
    }

    EXPECT_EQ(k.NendoMonth[11].NendoTo.ymd, 20141231);
    EXPECT_EQ(k.JyokyosaimuInfo.TaisyouKikan, 5);
    EXPECT_EQ(k.LeaseBukkenDaichoInfo.TaisyouKikan, 7);
}

// In the partner edition the partner platform gets the business record of the new year,
// marked as a carry-forward, once the carry-forward is committed.
TEST_F(CWQDataCopyTest, ThePartnerEditionHandsTheNewYearOverAfterTheCommit) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    std::unique_ptr<CWQData> data = Load(key);
    const auto [from, to] = ToNextYear(*data);
    VelkCOSEResetBopDataState();
    CVelkOEMInfo::Initialize(2);

    try {
        data->CopyData(from, to);
    } catch (CWQException& e) {
        ADD_FAILURE() << e.GetMessage();
    }
    CVelkOEMInfo::Initialize();

    const COSEBopDataState state = VelkCOSEGetBopDataState();
    EXPECT_EQ(state.updates, 1);
    EXPECT_EQ(state.option, 1);
    EXPECT_EQ(state.header.KomonsakiCode, "000456");
    EXPECT_EQ(state.header.Nendo, 2014);
    EXPECT_EQ(state.databaseKey, "Data1");
}

}  // namespace
}  // namespace wq
