// The data set's loader on data sets made through the platform: a failure in the middle
// (a bad code length, a missing lookup, no business master) ends the window and lets go
// of session, data source and lock; the adjustments of the fixed assets around their
// recalculation; the cost taken over from a lease; the asset code length written back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQYMDCalc.h"
#include "core/text/WqFormat.h"
#include "data/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

namespace wq {
namespace {

// Only the number is set by hand; SetWareki derives the era-based parts that AddSisan stores in
// separate columns.
YMDDATA Ymd(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    CWQYMDCalc().SetWareki(&d);
    return d;
}

// Splits the number by division: 20150401 gives 2015, then 201504 % 100 = 4, then 1, so the text
// is 2015-04-01.
std::string Iso(int32_t ymd) { return Format("%04d-%02d-%02d", ymd / 10000, ymd / 100 % 100, ymd % 100); }

// Keeps the calls every progress window made while it lives.
class WindowCalls {
public:
    // Each backend the factory makes receives its own share of the log, so the calls of several
    // windows end up in one list and the log lives as long as anything still writes to it.
    WindowCalls()
        : log_(std::make_shared<std::vector<std::string>>()),
          guard_([log = log_] { return std::make_unique<Backend>(log); }) {}
    const std::vector<std::string>& Calls() const { return *log_; }

private:
    // Logs only the start, the message texts and the end. Captions and progress steps are dropped,
    // so the first and last entries tell whether a window was opened and closed.
    class Backend : public IProcessingMsgBackend {
    public:
        explicit Backend(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
        void Start(int32_t, int32_t, int32_t) override { log_->push_back("Start"); }
        void SetCaption(const std::string&) override {}
        void SetMessage(const std::string& message) override { log_->push_back(message); }
        void OnProgressMessage(uint32_t, uintptr_t, intptr_t, const ProgressState&) override {}
        void End() override { log_->push_back("End"); }

    private:
        std::shared_ptr<std::vector<std::string>> log_;
    };

    // Must stay declared before guard_: members are initialised in this order, and the factory
    // given to guard_ copies this pointer. On destruction the guard goes first.
    std::shared_ptr<std::vector<std::string>> log_;
    ScopedProcessingMsgBackend guard_;
};

// The row with the columns given replacing or added to it.
std::vector<FixtureColumn> Merged(std::vector<FixtureColumn> row, const std::vector<FixtureColumn>& more) {
    // Matches columns by name, so a name already in the row is never added a second time. A
    // replaced column keeps its place and new ones follow at the end; if a name occurs twice in
    // the additions, the later value wins.
    for (const FixtureColumn& c : more) {
        bool replaced = false;
        for (FixtureColumn& r : row) {
            if (r.name == c.name) {
                r.value = c.value;
                replaced = true;
            }
        }
        if (!replaced) row.push_back(c);
    }
    return row;
}

class CWQDataReadTest : public TableTestFixture {
protected:
    // A business made through the platform, as the depreciation product makes one: its
    // master with the fiscal year, a settings row and the asset type 01 (internal code
    // 00000001). The settings columns given replace the defaults.
    int32_t NewBusiness(int32_t kind, int32_t from, int32_t to, int32_t seturitu,
                        std::vector<FixtureColumn> settings = {}) {
        // The master has to be written first, because the data key that ties the other rows to
        // this business is read from the connection after that write.
        KANYOSAKI k;
        // Counts up within one test, giving 000001, 000002 and so on, so a test that loops over
        // cases gets a separate business for each.
        k.KomonsakiCode = Format("%06d", ++businesses_);
        k.CmEN16_KomonsakiName = "テスト事業者";
        k.HojinKojinKubun = kind;
        k.JigyonendoFrom = Ymd(from);
        k.JigyonendoTo = Ymd(to);
        CWQDB db("TOLVE", "Wq70");
        db.SetDBInfo("SERVER1", "Data1", database_.location);
        EXPECT_EQ(db.WriteData(&k), 1);
        const int32_t key = db.GetDataKey();
        // These lengths have to suit the codes the tests add: four characters for assets, two for
        // asset types. A test overrides single columns through the settings argument, for example
        // to store a length the loader must refuse.
        std::vector<FixtureColumn> row = {{"SeturituYMD", Iso(seturitu)}, {"SisanLength", 4},
                                          {"IkkatuSisanLength", 4},        {"HonsitenLength", 4},
                                          {"BumonLength", 2},              {"GensonGroupLength", 2},
                                          {"TiikiLength", 2},              {"SisanSyuruiLength", 2},
                                          {"BukatsuLength", 2},            {"HasuuSyoukyaku", 1},
                                          {"HasuuZanzon", 1},              {"HasuuLease", 1}};
        AddRowTo(key, "WqKanyosaki", Merged(row, settings));
        // Assets link to this row by the internal code 00000001, while the Code it shows is 06. An
        // asset row carrying 06 as its link would not find it.
        AddRowTo(key, "WqSisanSyurui", {{"DataCounter", 0}, {"SisanSyuruiNaibuCode", "00000001"}, {"Code", "06"},
                                        {"Name", "工具器具備品"}, {"BunriuKubun", 1}, {"Shoukyakukubun", 1}});
        return key;
    }

    // A depreciable asset of type 01 on the straight-line method, bought on acquired.
    void AddSisan(int32_t key, const std::string& code, int32_t acquired, std::vector<FixtureColumn> more) {
        // The one date fills both the SyutokuNengappi and the KyouyouNengappi columns, so an asset
        // counts as in use from the day it was bought unless a test overrides one of them.
        const YMDDATA d = Ymd(acquired);
        // The defaults describe a cost of 1,000,000 over 10 years. The eight zeros in front make a
        // twelve-digit internal code only for a four-character code: 0001 becomes 000000000001.
        std::vector<FixtureColumn> row = {{"SisanNaibuCode", "00000000" + code},
                                          {"SisanCode", code},
                                          {"SisanSyuruiNaibuCode", "00000001"},
                                          {"SyutokuNengappiGengou", d.era},
                                          {"SyutokuNengappiYY", d.year},
                                          {"SyutokuNengappiMM", d.month},
                                          {"SyutokuNengappiDD", d.day},
                                          {"KyouyouNengappiGengou", d.era},
                                          {"KyouyouNengappiYY", d.year},
                                          {"KyouyouNengappiMM", d.month},
                                          {"KyouyouNengappiDD", d.day},
                                          {"CyutoKeisanKubun", 1},
                                          {"Shoukyakukubun", 1},
                                          {"ShoukyakuHouhou", 2},
                                          {"TaiyouNennsuu", 10},
                                          {"KaiteiSyutokugaku", 1000000.0},
                                          {"ShoukyakuJishiritu", 100},
                                          {"JigyouSenyouWariaiBunsi", "100"},
                                          {"JigyouSenyouWariaiBunbo", "100"}};
        AddRowTo(key, "WqSisan", Merged(row, more));
    }

    // The data set as the workflow hands it to the loader.
    std::unique_ptr<CWQData> Open(int32_t key) {
        // Sets the connection details and the key but reads nothing and takes no lock, so a test
        // can prepare the data set further or watch ReadData fail.
        auto data = std::make_unique<CWQData>();
        data->CreateClass();
        data->GetDB()->SetDBInfo("SERVER1", "Data1", database_.location);
        data->GetDB()->SetDataKey(key);
        return data;
    }

    // The short way for tests that look only at the loaded values: it runs without a progress
    // window. Tests that check the window's calls use Open and leave the progress setting alone.
    std::unique_ptr<CWQData> Load(int32_t key) {
        auto data = Open(key);
        data->SetShowProgress(0);
        data->ReadData(1);
        return data;
    }

    int32_t businesses_ = 0;
    // Declared before handler_, whose callback writes into it, so the list exists before the first
    // box can arrive and outlives the handler.
    std::vector<std::string> boxes_;
    // Answers each message box with OK and keeps its text, so a run never waits for a user and a
    // test can tell errors shown in a box from errors thrown.
    ScopedMessageBoxHandler handler_{[this](const std::string& text, const std::string&, uint32_t) {
        boxes_.push_back(text);
        return IDOK;
    }};
};

TEST_F(CWQDataReadTest, AFailureInTheMiddleLetsGoOfEverythingItHeld) {
    struct Case {
        const char* what;
        std::vector<FixtureColumn> settings;
        bool unknownOffice;
        std::string message;
    };
    // The two failures strike at different points: 9 exceeds the upper limit 8 for a code length,
    // while the second case has valid settings but a line linked to office 00000077, which is
    // never added.
    const Case cases[] = {
        {"a stored code length outside the table's limits", {{"HonsitenLength", 9}}, false,
         "CODE LENGTH ERROR([9])<<HIGH[8] LOW[4]>>"},
        {"a lump-sum line of an office that does not exist", {}, true, "LOOKUP ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401, c.settings);
        if (c.unknownOffice) {
            AddRowTo(key, "WqIkkatuMeisai", {{"SisanNaibuCode", "000000000001"}, {"SisanCode", "0001"},
                                             {"HonsitenNaibuCode", "00000077"}});
        }
        // Has to exist before ReadData opens its window, or the calls would go to another backend.
        WindowCalls window;
        std::unique_ptr<CWQData> data = Open(key);
        // The data set stays alive to the end of the case, so what is checked through this
        // reference was let go by ReadData itself and not by a destructor.
        CWQDB& db = *data->GetDB();

        CWQException e = CaughtWQ([&] { data->ReadData(1); });

        EXPECT_EQ(e.GetMessage(), c.message);
        ASSERT_GT(e.GetTraceCount(), 0);
        // Trace entries are added from the inside out, so the last one belongs to the outermost
        // call, ReadData.
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).className, "CWQData");
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "ReadData()");
        ASSERT_FALSE(window.Calls().empty());
        EXPECT_EQ(window.Calls().front(), "Start");
        EXPECT_EQ(window.Calls().back(), "End");
        EXPECT_EQ(db.GetDataLock(), nullptr);
        // With nothing left open both calls must fail: GetSession because the session is gone, and
        // CreateSession because there is no data source to create one from.
        EXPECT_EQ(CaughtWQ([&] { db.GetSession(); }).GetMessage(), "LPVELKDBA_SESSION NULL POINTER ERROR");
        EXPECT_EQ(CaughtWQ([&] { db.CreateSession(); }).GetMessage(), "LPVELKDBA_DATASOURCE NULL POINTER ERROR");
        // Another run can open the data set at once.
        CWQDB other("TOLVE", "Wq70");
        other.SetDBInfo("SERVER1", "Data1", database_.location);
        EXPECT_EQ(other.LockCheck(key, 0), 1);
    }
    // These failures reach the caller as exceptions only; a box here would mean the user is told
    // twice.
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(CWQDataReadTest, WithoutItsBusinessMasterNothingIsLoaded) {
    WindowCalls window;
    // A key far from the fixture's own, for which the test writes no master.
    std::unique_ptr<CWQData> data = Open(key_ + 1000);
    CWQException e = CaughtWQ([&] { data->ReadData(0); });
    EXPECT_EQ(e.GetMessage(), "関与先情報を読み込めなかったため、データを開けませんでした。");
    EXPECT_EQ(boxes_.size(), 1u) << "the master read tells its own error";
    // The window has to close on this path too, although the load stops at its very first table.
    EXPECT_EQ(window.Calls().back(), "End");
    // The end of the fiscal year is still 0, so no part of a master was taken over.
    EXPECT_EQ(data->GetKanyosaki()->GetData()->JigyonendoTo.ymd, 0);
}

TEST_F(CWQDataReadTest, ADataSetInUseElsewhereIsNotRead) {
    const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
    CWQDB holder("TOLVE", "Wq70");
    holder.SetDBInfo("SERVER1", "Data1", database_.location);
    // The rest makes sense only while another connection really holds the lock, hence the hard
    // stop if it cannot be taken.
    ASSERT_EQ(holder.LockCheck(key), 1);
    std::unique_ptr<CWQData> data = Open(key);
    data->SetShowProgress(0);
    CWQException e = CaughtWQ([&] { data->ReadData(1); });
    EXPECT_EQ(e.GetMessage(), "データが使用中のため、データを開けませんでした。");
    // The user sees one box about the data being in use, while the caller gets an exception with a
    // different text.
    EXPECT_EQ(boxes_, std::vector<std::string>{"選択したデータは現在使用中です。"});
    EXPECT_EQ(data->GetKanyosaki()->GetData()->JigyonendoTo.ymd, 0);
    // A lock handed over by the caller is used as it is.
    holder.ReleaseLock();
    // A fresh data set whose own connection takes the lock before the load. This works only
    // because the holder has released it above.
    std::unique_ptr<CWQData> again = Open(key);
    again->SetShowProgress(0);
    ASSERT_EQ(again->GetDB()->LockCheck(key), 1);
    CVelkXQMLock* handedOver = again->GetDB()->GetDataLock();
    again->ReadData(1);
    // The same lock object must still be there after the load: it was neither released nor
    // replaced by a second one.
    EXPECT_EQ(again->GetDB()->GetDataLock(), handedOver);
    EXPECT_EQ(again->GetKanyosaki()->GetData()->JigyonendoTo.ymd, 20231231);
}

TEST_F(CWQDataReadTest, OpeningBookValuesAroundTheRecalculation) {
    const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
    // Bought in the year: a carried value is cleared unless it was entered on purpose.
    AddSisan(key, "0001", 20230601, {{"Kisyuchoubokakaku", 5000.0}});
    // Differs from 0001 only in KisyuchoubokakakuInputKubun, the mark that makes the load keep the
    // 5,000.
    AddSisan(key, "0002", 20230601, {{"Kisyuchoubokakaku", 5000.0}, {"KisyuchoubokakakuInputKubun", 1}});
    // Bought in 2020, before the fiscal year, so its 650,000 is a genuine carried value and has to
    // come through unchanged.
    AddSisan(key, "0003", 20200601, {{"Kisyuchoubokakaku", 650000.0}});
    // Retired in place before the year: it stands at its expected disposal value.
    AddSisan(key, "0004", 20180601,
             {{"Kisyuchoubokakaku", 700000.0}, {"YuushiUmn", 1}, {"YuushiKeisanhouhou", 2},
              {"YuushiJyokyakuGengou", 5}, {"YuushiJyokyakuYY", 4}, {"YuushiJyokyakuMM", 5},
              {"YuushiJyokyakuDD", 1}, {"YuushiShobunkagaku", 30000.0}});
    // The depreciable limit is no longer entered from April 2007.
    AddSisan(key, "0005", 20200601,
             {{"Kisyuchoubokakaku", 650000.0}, {"ShoukyakukanouInputKubun", 1},
              {"ShoukyakukanouInputKingaku", 900000.0}, {"ShoukyakukanouInputRitu", 95}});

    std::unique_ptr<CWQData> data = Load(key);
    CWQSisan& sisan = *data->GetSisan();
    // The lookup key is the asset code followed by two more digits, 00 here, so 0001 is found as
    // 000100.
    const SISAN& bought = *sisan.GetDataFromCode("000100");
    EXPECT_EQ(bought.Kisyuchoubokakaku, 0);
    // Recalculated without it: 1,000,000 x 0.100 x 7/12, truncated.
    EXPECT_EQ(bought.ToukiShoukyakugaku, 58333);
    EXPECT_EQ(sisan.GetDataFromCode("000200")->Kisyuchoubokakaku, 5000);
    EXPECT_EQ(sisan.GetDataFromCode("000300")->Kisyuchoubokakaku, 650000);
    // The stored 700,000 gives way to the 30,000 of YuushiShobunkagaku.
    EXPECT_EQ(sisan.GetDataFromCode("000400")->Kisyuchoubokakaku, 30000);
    const SISAN& limit = *sisan.GetDataFromCode("000500");
    // The three entries are cleared together: the mark, the 900,000 and the 95. A leftover amount
    // or rate without its mark would be a half-entered limit.
    EXPECT_EQ(limit.ShoukyakukanouInputKubun, 0);
    EXPECT_EQ(limit.ShoukyakukanouInputKingaku, 0.0);
    EXPECT_EQ(limit.ShoukyakukanouInputRitu, 0);
}

TEST_F(CWQDataReadTest, BeforeApril2007TheDepreciableLimitStaysAsEntered) {
    // The fiscal year ends on 31 March 2007, the last day on which an entered limit still counts.
    // The limit entries below are the ones that asset 0005 loses in the 2023 data set.
    const int32_t key = NewBusiness(1, 20060401, 20070331, 20000401);
    AddSisan(key, "0005", 20040601,
             {{"Kisyuchoubokakaku", 800000.0}, {"ShoukyakukanouInputKubun", 1},
              {"ShoukyakukanouInputKingaku", 900000.0}, {"ShoukyakukanouInputRitu", 95}});
    std::unique_ptr<CWQData> data = Load(key);
    const SISAN& s = *data->GetSisan()->GetDataFromCode("000500");
    EXPECT_EQ(s.ShoukyakukanouInputKubun, 1);
    EXPECT_EQ(s.ShoukyakukanouInputKingaku, 900000.0);
    EXPECT_EQ(s.ShoukyakukanouInputRitu, 95);
}

TEST_F(CWQDataReadTest, ACostTakenOverFromALeaseIsSettledAgainstTheLease) {
    const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
    // 0001 has no lease; 0002's lease records its cost exactly; 0003's another amount.
    for (const char* code : {"0001", "0002", "0003"}) {
        // All three assets start with SyutokugakuInputKubun 9 and a cost of 600,000, so whatever
        // differs after the load comes from the lease.
        AddSisan(key, code, 20230801,
                 {{"ShoukyakuHouhou", 5}, {"TaiyouNennsuu", 60}, {"SyutokugakuInputKubun", 9},
                  {"KaiteiSyutokugaku", 600000.0}});
    }
    // Lease and asset are paired by code, and each lease repeats the internal code AddSisan built.
    // 0002 gets the asset's exact cost, 0003 is 10,000 below it, and 0001 gets no lease row.
    for (const auto& [code, amount] : {std::pair{"0002", 600000.0}, std::pair{"0003", 590000.0}}) {
        AddRowTo(key, "WqLeaseSisan", {{"SisanNaibuCode", std::string("00000000") + code}, {"SisanCode", code},
                                       {"LeaseSisanKubun", 1}, {"SisanSyuruiNaibuCode", "00000001"},
                                       {"KeijyoukagakuInputFlag", 1}, {"Keijyoukagaku", amount}});
    }
    std::unique_ptr<CWQData> data = Load(key);
    CWQSisan& sisan = *data->GetSisan();
    // The 9 never survives the load. It becomes 0 without a lease or when the amounts agree, and 1
    // when they differ, as 590,000 and 600,000 do for 0003.
    const struct {
        const char* key;
        int32_t kind;
    } cases[] = {{"000100", 0}, {"000200", 0}, {"000300", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(sisan.GetDataFromCode(c.key)->SyutokugakuInputKubun, c.kind);
        EXPECT_EQ(sisan.GetDataFromCode(c.key)->SyutokugakuInputKubunMark, 0);
    }
    // Compares addresses: the lease must point to the very record the asset table owns, not to a
    // copy that would miss later changes.
    EXPECT_EQ(data->GetLeaseSisan()->GetDataFromCode("000200")->SisanRecord, sisan.GetDataFromCode("000200"));
    EXPECT_EQ(data->GetLeaseSisan()->GetDataFromCode("000200")->KeijyoukagakuKeisan, 600000.0);
}

TEST_F(CWQDataReadTest, TheAssetCodeLengthComesFromTheFirstTableHoldingAssets) {
    // A null code means that the table gets no row for the case.
    struct Case {
        const char* what;
        const char* shougaku;
        const char* lease;
        int32_t length;
    };
    // The stored length is 4 each time, so 6 and 5 can only come from the codes found. With both
    // tables filled, the six characters of the small-amount item win over the five of the lease;
    // with neither, the stored 4 stays.
    const Case cases[] = {
        {"small-amount items without fixed assets", "000007", "00007", 6},
        {"only a lease", nullptr, "00007", 5},
        {"no asset at all", nullptr, nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
        if (c.shougaku) {
            AddRowTo(key, "WqShougakuSisan", {{"SisanNaibuCode", "000000000001"}, {"SisanCode", c.shougaku}});
        }
        if (c.lease) {
            AddRowTo(key, "WqLeaseSisan", {{"SisanNaibuCode", "000000000001"}, {"SisanCode", c.lease},
                                           {"SisanSyuruiNaibuCode", "00000001"}, {"LeaseSisanKubun", 3}});
        }
        std::unique_ptr<CWQData> data = Load(key);
        // Read from the business master after the load, because the length found in the asset
        // tables is put back there.
        EXPECT_EQ(data->GetKanyosaki()->GetData()->SisanLength, c.length);
    }
}

}  // namespace
}  // namespace wq
