// The data set's loader on data sets made through the platform: a failure in the middle
// (a bad code length, a missing lookup, no business master) ends the window and lets go
// of session, data source and lock; the adjustments of the fixed assets around their
// recalculation; the cost taken over from a lease; the asset code length written back;
// values it cannot trust, assets the record check leaves out and a damaged file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "dataset/testing/DataSetFiles.h"
#include "platform/Windows/MessageBox.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

namespace wq {
namespace {

// Fills ymd first and lets SetWareki() work out the Japanese-calendar parts from it, so both forms
// of the date agree. 20200601 becomes era 5, year 2, month 6, day 1, which the refusals further
// down print as 5/2/6/1. AddSisan() needs these parts because the asset tables keep dates split
// into columns.
YMDDATA Ymd(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    CWQYMDCalc().SetWareki(&d);
    return d;
}

// Cuts the number apart by division: for 20150401, 20150401 / 10000 is 2015, 201504 % 100 is 04
// and 20150401 % 100 is 01, giving 2015-04-01. The zero padding keeps the text at ten characters.
std::string Iso(int32_t ymd) { return Format("%04d-%02d-%02d", ymd / 10000, ymd / 100 % 100, ymd % 100); }

// Keeps the calls every progress window made while it lives.
class WindowCalls {
public:
    // The factory handed to the guard makes a new backend for each window, and each of them gets a
    // copy of the same shared pointer. The calls of several windows therefore land in one list,
    // which can still be read after the loader has destroyed its window.
    WindowCalls()
        : log_(std::make_shared<std::vector<std::string>>()),
          guard_([log = log_] { return std::make_unique<Backend>(log); }) {}
    const std::vector<std::string>& Calls() const { return *log_; }

private:
    // Logs the start, the message texts and the end in the order they come. Captions and progress
    // messages are dropped, so the list begins with "Start" and closes with "End" when a window
    // was properly ended, and tests can check just its front and back.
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

    // Must stay declared ahead of guard_: members are initialised in declaration order, and the
    // lambda given to guard_ copies this pointer at that moment. Swapped, it would copy a pointer
    // not yet constructed.
    std::shared_ptr<std::vector<std::string>> log_;
    ScopedProcessingMsgBackend guard_;
};

// The row with the columns given replacing or added to it.
std::vector<FixtureColumn> Merged(std::vector<FixtureColumn> row, const std::vector<FixtureColumn>& more) {
    // A column already in the row keeps its place and takes the new value; an unknown one is
    // appended. With HonsitenLength 4 in the row and 9 in more, the result holds the one column
    // with 9. If more names a column twice, the later value wins, because the second one finds
    // what the first left behind.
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

// Builds data sets on disk and loads them. NewBusiness() comes first, since it gives the key that
// the rows are added under; AddSisan() and AddRowTo() then fill the tables, and Open(), Load() or
// RefusedLoadMessage() run the loader on the result. Message boxes are caught in boxes_, so no
// test waits for a person.
class CWQDataReadTest : public TableTestFixture {
protected:
    // A business made through the platform, as the depreciation product makes one: its
    // master with the fiscal year, a settings row and the asset type 01 (internal code
    // 00000001). The settings columns given replace the defaults.
    int32_t NewBusiness(int32_t kind, int32_t from, int32_t to, int32_t seturitu,
                        std::vector<FixtureColumn> settings = {}) {
        KANYOSAKI k;
        // Counting up before formatting gives each business of a test its own code, beginning with
        // 000001. The count then still belongs to the business made last, which the test of
        // unreadable files relies on when it builds the expected message.
        k.KomonsakiCode = Format("%06d", ++businesses_);
        k.CmEN16_KomonsakiName = "テスト事業者";
        k.HojinKojinKubun = kind;
        k.JigyonendoFrom = Ymd(from);
        k.JigyonendoTo = Ymd(to);
        CWQDB db("TOLVE", "Wq70");
        db.SetDBInfo("SERVER1", "Data1", database_.location);
        EXPECT_EQ(db.WriteData(&k), 1);
        // The key is known only after WriteData() has stored the business, so it is fetched here
        // and not before. All rows of the data set are added under it.
        const int32_t key = db.GetDataKey();
        // The lengths have to fit the codes the tests use: four characters for the asset and two
        // for its split part, so asset 0001 is looked up as 000100. They also have to lie within
        // each table's limits, or _fnSetCodeLength() ends the load.
        std::vector<FixtureColumn> row = {{"SeturituYMD", Iso(seturitu)}, {"SisanLength", 4},
                                          {"IkkatuSisanLength", 4},        {"HonsitenLength", 4},
                                          {"BumonLength", 2},              {"GensonGroupLength", 2},
                                          {"TiikiLength", 2},              {"SisanSyuruiLength", 2},
                                          {"BukatsuLength", 2},            {"HasuuSyoukyaku", 1},
                                          {"HasuuZanzon", 1},              {"HasuuLease", 1}};
        AddRowTo(key, "WqKanyosaki", Merged(row, settings));
        // Assets refer to the type by its internal code 00000001, while refusals name it by the
        // Code column, 06. BunriuKubun 1 is one of the classifications that allow depreciation (1,
        // 2 and 4), so assets of this type load unless a test changes it.
        AddRowTo(key, "WqSisanSyurui", {{"DataCounter", 0}, {"SisanSyuruiNaibuCode", "00000001"}, {"Code", "06"},
                                        {"Name", "工具器具備品"}, {"BunriuKubun", 1}, {"Shoukyakukubun", 1}});
        return key;
    }

    // A depreciable asset of type 01 on the straight-line method, bought on acquired.
    void AddSisan(int32_t key, const std::string& code, int32_t acquired, std::vector<FixtureColumn> more) {
        // The one date serves as both acquisition and start of use, each written as era, year,
        // month and day. A test that wants the two to differ, or a part to be impossible, replaces
        // the single columns through more.
        const YMDDATA d = Ymd(acquired);
        // A complete row that loads without complaint: cost 1,000,000, ten years, used wholly for
        // the business (100/100). Each test then changes just the columns it is about, so a
        // refusal or a warning can be traced to those.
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
        // Only points the object at the data set; nothing is read and no lock is taken. That
        // leaves a test free to hide the progress window, take the lock itself or keep the object
        // for checks after a failed read.
        auto data = std::make_unique<CWQData>();
        data->CreateClass();
        data->GetDB()->SetDBInfo("SERVER1", "Data1", database_.location);
        data->GetDB()->SetDataKey(key);
        return data;
    }

    std::unique_ptr<CWQData> Load(int32_t key) {
        auto data = Open(key);
        // With 0 the loader creates no progress window and skips the row count for its bar. Tests
        // that watch the window leave this call out.
        data->SetShowProgress(0);
        // Open() leaves no lock behind, so asking with 1 makes the loader take the lock and check
        // the password by itself. The returned data set keeps that lock, since a successful load
        // does not release it.
        data->ReadData(1);
        return data;
    }

    // The message of a load that stops. Nothing of the refused data set is kept: another
    // run can open it at once.
    std::string RefusedLoadMessage(int32_t key) {
        // Stays alive until the end of the method on purpose. The second connection below can then
        // get the lock only if the failed load itself gave it up, and not because a destructor
        // did.
        std::unique_ptr<CWQData> data = Open(key);
        data->SetShowProgress(0);
        const CWQException e = CaughtWQ([&] { data->ReadData(1); });
        CWQDB other("TOLVE", "Wq70");
        other.SetDBInfo("SERVER1", "Data1", database_.location);
        EXPECT_EQ(other.LockCheck(key, 0), 1);
        return e.GetMessage();
    }

    int32_t businesses_ = 0;
    std::vector<std::string> boxes_;
    // Declared after boxes_, so it is destroyed first and the handler is gone before the list it
    // writes to. Answering IDOK lets the code that shows a box carry on at once.
    ScopedMessageBoxHandler handler_{[this](const std::string& text, const std::string&, uint32_t) {
        boxes_.push_back(text);
        return IDOK;
    }};
};

// Both failures come after the window, the lock, the data source and the session exist, so
// _fnAbortRead() has all of them to clean up. The test then checks each one, and checks that the
// partly filled object refuses to write.
TEST_F(CWQDataReadTest, AFailureInTheMiddleLetsGoOfEverythingItHeld) {
    struct Case {
        const char* what;
        std::vector<FixtureColumn> settings;
        bool unknownOffice;
        std::string message;
    };
    // The two cases stop the load at different depths. The length 9 is refused by
    // _fnSetCodeLength() before any code table is read, as offices allow 4 to 8. The unknown
    // office is found only when the lump-sum lines are read, with the offices, departments,
    // regions and asset types already in memory.
    const Case cases[] = {
        {"a stored code length outside the table's limits", {{"HonsitenLength", 9}}, false,
         "データを読み込めませんでした。\nテーブル[WqKanyosaki]　列[HonsitenLength]："
         "桁数9は、4から8の範囲外です（テーブル[WqHonsiten]のコード）。"},
        {"a lump-sum line of an office that does not exist", {}, true,
         "データを読み込めませんでした。\nテーブル[WqIkkatuMeisai]　列[HonsitenNaibuCode]：内部コード[00000077]の本支店が"
         "ありません。本支店を登録し直すか、この行の本支店を設定し直してください。\n資産コード[0001]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401, c.settings);
        if (c.unknownOffice) {
            AddRowTo(key, "WqIkkatuMeisai", {{"SisanNaibuCode", "000000000001"}, {"SisanCode", "0001"},
                                             {"HonsitenNaibuCode", "00000077"}});
        }
        // Has to exist before ReadData() runs, because the loader creates its window there and the
        // guard supplies the backend. Each round of the loop gets a fresh list, so the calls of
        // one case cannot satisfy the checks of the next.
        WindowCalls window;
        std::unique_ptr<CWQData> data = Open(key);
        CWQDB& db = *data->GetDB();

        CWQException e = CaughtWQ([&] { data->ReadData(1); });

        EXPECT_EQ(e.GetMessage(), c.message);
        ASSERT_GT(e.GetTraceCount(), 0);
        // ReadData() adds its own trace entry after the inner methods have added theirs, and after
        // the cleanup. Finding it last shows that the exception passed through the outer handler
        // and was not replaced on its way.
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).className, "CWQData");
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "ReadData()");
        ASSERT_FALSE(window.Calls().empty());
        EXPECT_EQ(window.Calls().front(), "Start");
        // The failure leaves the normal path before its own EndProcessingMsg() call, so an "End"
        // here can only come from _fnAbortRead().
        EXPECT_EQ(window.Calls().back(), "End");
        EXPECT_EQ(db.GetDataLock(), nullptr);
        // The two messages tell the states apart: asking for the session reports that there is
        // none, and trying to create one reports that the data source it would be built on is gone
        // as well.
        EXPECT_EQ(CaughtWQ([&] { db.GetSession(); }).GetMessage(), "LPVELKDBA_SESSION NULL POINTER ERROR");
        EXPECT_EQ(CaughtWQ([&] { db.CreateSession(); }).GetMessage(), "LPVELKDBA_DATASOURCE NULL POINTER ERROR");
        // Memory holds only part of the data set now: written back, it would replace the
        // whole of it, so saves and carry-forwards are refused and the file stays as it was.
        const std::filesystem::path file = XqCatalogue::DataSetPath(database_.id, key);
        // A full copy of the tables taken after the failed load and before the refused writes.
        // Comparing it again afterwards shows that WriteData() and CopyData() stopped before
        // touching the file, not merely that they threw.
        const FileTables before = ReadTables(file);
        const std::string reload = "データの読み込みが途中で止まったため、開いているデータは一部しか読み込まれていません。"
                                   "データを開き直すまで、保存と翌期繰越はできません。";
        // _fnAbortRead() sets the reload reason to LoadedInPart, and only a load that runs to its
        // end sets it back to None. Both refusals below carry the text for that reason.
        EXPECT_TRUE(data->NeedsReload());
        EXPECT_EQ(CaughtWQ([&] { data->WriteData(); }).GetMessage(), reload);
        EXPECT_EQ(CaughtWQ([&] { data->CopyData(Ymd(20230101), Ymd(20231231)); }).GetMessage(), reload);
        EXPECT_EQ(ReadTables(file), before);
        // The refused carry-forward must leave the object on the data set it was opened with, so
        // that opening it again reaches the same one.
        EXPECT_EQ(data->GetDB()->GetDataKey(), key);
        // Another run can open the data set at once.
        CWQDB other("TOLVE", "Wq70");
        other.SetDBInfo("SERVER1", "Data1", database_.location);
        EXPECT_EQ(other.LockCheck(key, 0), 1);
    }
    // These failures reach the caller as exceptions alone. A box shown by the loader as well would
    // tell the person the same thing twice.
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(CWQDataReadTest, WithoutItsBusinessMasterNothingIsLoaded) {
    WindowCalls window;
    // The key is moved away from the fixture's own so that no business master is found under it.
    // ReadData(0) skips the lock and the password, which makes the master read the first step that
    // can fail.
    std::unique_ptr<CWQData> data = Open(key_ + 1000);
    CWQException e = CaughtWQ([&] { data->ReadData(0); });
    EXPECT_EQ(e.GetMessage(), "関与先情報を読み込めなかったため、データを開けませんでした。");
    EXPECT_EQ(boxes_.size(), 1u) << "the master read tells its own error";
    // The window is started before the master is read, so even this early failure has one to end.
    EXPECT_EQ(window.Calls().back(), "End");
    // The load stops before the settings are read into memory; the fiscal end still holds its
    // initial 0.
    EXPECT_EQ(data->GetKanyosaki()->GetData()->JigyonendoTo.ymd, 0);
}

TEST_F(CWQDataReadTest, ADataSetInUseElsewhereIsNotRead) {
    const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
    CWQDB holder("TOLVE", "Wq70");
    holder.SetDBInfo("SERVER1", "Data1", database_.location);
    // Called with the key alone, LockCheck() takes the lock and the holder keeps it. The loader's
    // own LockCheck() then does not return 1, and the load ends before the window, the master or
    // the data source come into play.
    ASSERT_EQ(holder.LockCheck(key), 1);
    std::unique_ptr<CWQData> data = Open(key);
    data->SetShowProgress(0);
    CWQException e = CaughtWQ([&] { data->ReadData(1); });
    EXPECT_EQ(e.GetMessage(), "選択したデータは現在使用中です。");
    // Exactly one box, with the same text as the exception: the lock check shows it, and
    // ReadData() adds none of its own.
    EXPECT_EQ(boxes_, std::vector<std::string>{"選択したデータは現在使用中です。"});
    EXPECT_EQ(data->GetKanyosaki()->GetData()->JigyonendoTo.ymd, 0);
    // A lock handed over by the caller is used as it is.
    holder.ReleaseLock();
    std::unique_ptr<CWQData> again = Open(key);
    again->SetShowProgress(0);
    // The caller takes the lock first, as a conversion run does. The loader asks for one only
    // while GetDataLock() is null, so here it skips both the lock check and the password check,
    // even though it is called with 1.
    ASSERT_EQ(again->GetDB()->LockCheck(key), 1);
    // Kept to compare the pointer after the load. The same address shows that the loader used the
    // lock it was given and did not release it and take another.
    CVelkXQMLock* handedOver = again->GetDB()->GetDataLock();
    again->ReadData(1);
    EXPECT_EQ(again->GetDB()->GetDataLock(), handedOver);
    EXPECT_EQ(again->GetKanyosaki()->GetData()->JigyonendoTo.ymd, 20231231);
}

// Each asset stands for one rule about the opening book value or the depreciable limit, and all
// are loaded together. The fiscal year is 2023: 0001 and 0002 were acquired in it, the others
// earlier.
TEST_F(CWQDataReadTest, OpeningBookValuesAroundTheRecalculation) {
    const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
    // Bought in the year: a carried value is cleared unless it was entered on purpose.
    AddSisan(key, "0001", 20230601, {{"Kisyuchoubokakaku", 5000.0}});
    // Differs from 0001 only in KisyuchoubokakakuInputKubun. That 1 marks the value as entered by
    // a person, and it is the reason the 5,000 survives here while the same amount in 0001 is
    // cleared.
    AddSisan(key, "0002", 20230601, {{"Kisyuchoubokakaku", 5000.0}, {"KisyuchoubokakakuInputKubun", 1}});
    // Acquired before the year begins, so an opening value is expected and needs no mark: the
    // 650,000 stays as stored.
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
    // The key is the four-character asset code followed by the two-character split code. The row
    // names no split part, and the asset is found under 00.
    const SISAN& bought = *sisan.GetDataFromCode("000100");
    EXPECT_EQ(bought.Kisyuchoubokakaku, 0);
    // Recalculated without it: 1,000,000 x 0.100 x 7/12, truncated.
    EXPECT_EQ(bought.ToukiShoukyakugaku, 58333);
    EXPECT_EQ(sisan.GetDataFromCode("000200")->Kisyuchoubokakaku, 5000);
    EXPECT_EQ(sisan.GetDataFromCode("000300")->Kisyuchoubokakaku, 650000);
    // Retired in place on era 5, year 4, 1 May, which is 1 May 2022 and so before the year starts
    // on 1 January 2023. The stored 700,000 gives way to the expected disposal value of 30,000.
    EXPECT_EQ(sisan.GetDataFromCode("000400")->Kisyuchoubokakaku, 30000);
    // All three fields have to go back to zero together. A leftover amount or percentage would
    // look like an entry that the cleared kind no longer announces.
    const SISAN& limit = *sisan.GetDataFromCode("000500");
    EXPECT_EQ(limit.ShoukyakukanouInputKubun, 0);
    EXPECT_EQ(limit.ShoukyakukanouInputKingaku, 0.0);
    EXPECT_EQ(limit.ShoukyakukanouInputRitu, 0);
}

// The counterpart to asset 0005 above. This fiscal year ends on 31 March 2007, the last day before
// the limit stopped being entered, so the same three values must come through the load untouched.
// Together the two tests pin the change to the fiscal year and not to the asset's date, which is
// 2004 here and 2020 there.
TEST_F(CWQDataReadTest, BeforeApril2007TheDepreciableLimitStaysAsEntered) {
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
        // Three equal assets of cost 600,000, each with SyutokugakuInputKubun 9. The load has to
        // turn that 9 into 0 or 1 by looking at the lease, which is why SettleLeaseSyutokugaku()
        // runs only after the lease table has been read and recalculated.
        AddSisan(key, code, 20230801,
                 {{"ShoukyakuHouhou", 5}, {"TaiyouNennsuu", 60}, {"SyutokugakuInputKubun", 9},
                  {"KaiteiSyutokugaku", 600000.0}});
    }
    for (const auto& [code, amount] : {std::pair{"0002", 600000.0}, std::pair{"0003", 590000.0}}) {
        // The lease shares the internal code of its asset, 00000000 followed by the asset code,
        // and that ties the two records together. KeijyoukagakuInputFlag 1 goes with an amount
        // given directly, so the amount to compare is the one written here.
        AddRowTo(key, "WqLeaseSisan", {{"SisanNaibuCode", std::string("00000000") + code}, {"SisanCode", code},
                                       {"LeaseSisanKubun", 1}, {"SisanSyuruiNaibuCode", "00000001"},
                                       {"KeijyoukagakuInputFlag", 1}, {"Keijyoukagaku", amount}});
    }
    std::unique_ptr<CWQData> data = Load(key);
    CWQSisan& sisan = *data->GetSisan();
    // Without a lease the kind falls back to 0. With a lease of 600,000 the cost agrees and it is
    // 0 again. The lease of 590,000 differs from the cost of 600,000, so the kind becomes 1 and
    // the cost stands as an entry of its own.
    const struct {
        const char* key;
        int32_t kind;
    } cases[] = {{"000100", 0}, {"000200", 0}, {"000300", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(sisan.GetDataFromCode(c.key)->SyutokugakuInputKubun, c.kind);
        EXPECT_EQ(sisan.GetDataFromCode(c.key)->SyutokugakuInputKubunMark, 0);
    }
    // Compares addresses: the lease must point at the very record the asset table holds, so that a
    // change to the asset is seen through the lease.
    EXPECT_EQ(data->GetLeaseSisan()->GetDataFromCode("000200")->SisanRecord, sisan.GetDataFromCode("000200"));
    EXPECT_EQ(data->GetLeaseSisan()->GetDataFromCode("000200")->KeijyoukagakuKeisan, 600000.0);
}

TEST_F(CWQDataReadTest, TheAssetCodeLengthComesFromTheFirstTableHoldingAssets) {
    struct Case {
        const char* what;
        const char* shougaku;
        const char* lease;
        int32_t length;
    };
    // The settings say four characters, and each code is given another length so that the result
    // shows which table decided. With codes of six and five characters the small-amount table
    // comes first and gives 6. Without any asset the fixed-asset table answers with the length it
    // got from the settings, 4.
    const Case cases[] = {
        {"small-amount items without fixed assets", "000007", "00007", 6},
        {"only a lease", nullptr, "00007", 5},
        {"no asset at all", nullptr, nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
        // A null code means the table stays empty, which makes _fnGetCodeLength() move on to the
        // next one.
        if (c.shougaku) {
            AddRowTo(key, "WqShougakuSisan", {{"SisanNaibuCode", "000000000001"}, {"SisanCode", c.shougaku}});
        }
        if (c.lease) {
            // No fixed asset carries this lease's internal code, so the lease has to load on its
            // own and be the only table that holds an asset.
            AddRowTo(key, "WqLeaseSisan", {{"SisanNaibuCode", "000000000001"}, {"SisanCode", c.lease},
                                           {"SisanSyuruiNaibuCode", "00000001"}, {"LeaseSisanKubun", 3}});
        }
        std::unique_ptr<CWQData> data = Load(key);
        // Read from the settings in memory, where _fnGetCodeLength() writes the length at the end
        // of a load.
        EXPECT_EQ(data->GetKanyosaki()->GetData()->SisanLength, c.length);
    }
}

// An asset row of any of the asset tables, named so that an error can show it.
struct AssetRow {
    const char* table;
    std::vector<FixtureColumn> columns;
};

// Each case damages one row and expects either a refusal naming table, column and asset, or a
// clean load. Cases that load mark the edge of a rule, so that a check made too strict fails here
// as well as one made too loose.
TEST_F(CWQDataReadTest, AValueTheLoaderCannotTrustStopsTheLoadNamingTableColumnAndAsset) {
    struct Case {
        const char* what;
        AssetRow row;
        // A column to take out of WqSisan once the row is stored; null leaves the table as it is.
        const char* dropColumn;
        // The refusal after "データを読み込めませんでした。\n"; empty when the asset loads.
        std::string message;
    };
    // The closing part of each refusal about the fixed asset the loop creates. Code and name have
    // to match the 0001 and the SisanMeishou given there.
    const std::string desk = "\n資産コード[0001]　名称[事務机]";
    // Edges worth knowing: 999,999,999,999,999 has fifteen digits and loads, while 2^53 =
    // 9,007,199,254,740,992 has sixteen and is refused although a double holds it exactly. Expense
    // shares are compared as ratios, not texts: 60/100 + 3/10 + 1/10 is the whole. A right sum is
    // not enough, since 3/2 + (-1/2) is also 1 but its first share lies above 100 %.
    const std::vector<Case> cases = {
        {"a text in an amount column", {"WqSisan", {{"KaiteiSyutokugaku", "百万円"}}}, nullptr,
         "テーブル[WqSisan]　列[KaiteiSyutokugaku]：数値として読めない値が入っています。" + desk},
        {"null in a number the table needs", {"WqSisan", {{"TaiyouNennsuu", nullptr}}}, nullptr,
         "テーブル[WqSisan]　列[TaiyouNennsuu]：値が入っていません。この列は空にできません。" + desk},
        {"null where a text or date may be empty",
         {"WqSisan", {{"Kouzou", nullptr}, {"Memo1", nullptr}, {"KeikaLeaseFrom", nullptr}}}, nullptr, ""},
        {"a number in a text column is its text", {"WqSisan", {{"Suuryou", 3}}}, nullptr, ""},
        {"a column the file does not have", {"WqSisan", {}}, "TaiyouNennsuu",
         "テーブル[WqSisan]　列[TaiyouNennsuu]：この列がありません。" + desk},
        {"infinity", {"WqSisan", {{"KaiteiSyutokugaku", HUGE_VAL}}}, nullptr,
         "テーブル[WqSisan]　列[KaiteiSyutokugaku]：有限の数値ではありません。" + desk},
        {"1e308", {"WqSisan", {{"KaiteiSyutokugaku", 1e308}}}, nullptr,
         "テーブル[WqSisan]　列[KaiteiSyutokugaku]：15桁を超える金額です。金額は15桁（999兆9999億9999万9999円）までです。" + desk},
        {"1e20", {"WqSisan", {{"Kisyuchoubokakaku", 1e20}}}, nullptr,
         "テーブル[WqSisan]　列[Kisyuchoubokakaku]：15桁を超える金額です。金額は15桁（999兆9999億9999万9999円）までです。" + desk},
        {"seventeen digits", {"WqSisan", {{"KaiteiSyutokugaku", -1e16}}}, nullptr,
         "テーブル[WqSisan]　列[KaiteiSyutokugaku]：15桁を超える金額です。金額は15桁（999兆9999億9999万9999円）までです。" + desk},
        {"2^53", {"WqSisan", {{"KaiteiSyutokugaku", 9007199254740992.0}}}, nullptr,
         "テーブル[WqSisan]　列[KaiteiSyutokugaku]：15桁を超える金額です。金額は15桁（999兆9999億9999万9999円）までです。" + desk},
        {"fifteen digits", {"WqSisan", {{"KaiteiSyutokugaku", 999999999999999.0}}}, nullptr, ""},
        {"a business-use ratio of -50/100", {"WqSisan", {{"JigyouSenyouWariaiBunsi", "-50"}}}, nullptr,
         "テーブル[WqSisan]　列[JigyouSenyouWariaiBunsi]：割合 -50/100 が0～100%の範囲外です。" + desk},
        {"a business-use ratio of 150/100", {"WqSisan", {{"JigyouSenyouWariaiBunsi", "150"}}}, nullptr,
         "テーブル[WqSisan]　列[JigyouSenyouWariaiBunsi]：割合 150/100 が0～100%の範囲外です。" + desk},
        {"a ratio text that is no number", {"WqSisan", {{"JigyouSenyouWariaiBunbo", "百"}}}, nullptr,
         "テーブル[WqSisan]　列[JigyouSenyouWariaiBunbo]：数値として読めない値が入っています。" + desk},
        {"a ratio of 0/100", {"WqSisan", {{"JigyouSenyouWariaiBunsi", "0"}}}, nullptr, ""},
        {"a text in a kind column", {"WqSisan", {{"ShoukyakuHouhou", "定額"}}}, nullptr,
         "テーブル[WqSisan]　列[ShoukyakuHouhou]：整数として読めない値が入っています。" + desk},
        {"300 in a byte column", {"WqSisan", {{"IdouUmu", 300}}}, nullptr,
         "テーブル[WqSisan]　列[IdouUmu]：整数として読めない値が入っています。" + desk},
        {"a date that does not exist", {"WqSisan", {{"KeikaLeaseFrom", "2023-02-30"}}}, nullptr,
         "テーブル[WqSisan]　列[KeikaLeaseFrom]：日付として読めない値が入っています。" + desk},
        {"a lump-sum item's cost as text",
         {"WqIkkatuMeisai",
          {{"SisanNaibuCode", "000000000009"}, {"SisanCode", "0002"}, {"SisanMeishou", "携帯電話"},
           {"Syutokukakaku", "abc"}}},
         nullptr,
         "テーブル[WqIkkatuMeisai]　列[Syutokukakaku]：数値として読めない値が入っています。\n"
         "資産コード[0002]　名称[携帯電話]"},
        {"a small-amount item used 150/100 for the business",
         {"WqShougakuSisan",
          {{"SisanNaibuCode", "000000000009"}, {"SisanCode", "0003"}, {"JigyouSenyouWariaiBunsi", "150"},
           {"JigyouSenyouWariaiBunbo", "100"}}},
         nullptr,
         "テーブル[WqShougakuSisan]　列[JigyouSenyouWariaiBunsi]：割合 150/100 が0～100%の範囲外です。\n"
         "資産コード[0003]"},
        {"a lease payment left null",
         {"WqLeaseSisan",
          {{"SisanNaibuCode", "000000000009"}, {"SisanCode", "0004"}, {"SisanBukatuCode", "01"},
           {"SisanSyuruiNaibuCode", "00000001"},
           {"LeaseSisanKubun", 3}, {"ShiharaiLease", nullptr}}},
         nullptr,
         "テーブル[WqLeaseSisan]　列[ShiharaiLease]：値が入っていません。この列は空にできません。\n"
         "資産コード[0004-01]"},
        {"a lump-sum total of 1e20",
         {"WqIkkatuGoukei", {{"ShoukyakuHousiki", 1}, {"DataCounter", 3}, {"SyutokukakakuInput", 1e20}}}, nullptr,
         "テーブル[WqIkkatuGoukei]　列[SyutokukakakuInput]：15桁を超える金額です。金額は15桁（999兆9999億9999万9999円）までです。\n"
         "一括償却資産合計[償却方式 1　番号 3]"},
        // Dates kept as era, year, month and day: each part that cannot be one is named.
        // The asset was bought and put into service on 1 June 2020, Reiwa (era 5) 2.
        {"an era the calendar does not know", {"WqSisan", {{"KyouyouNengappiGengou", 9}}}, nullptr,
         "テーブル[WqSisan]　列[KyouyouNengappiGengou]：日付 9/2/6/1（元号/年/月/日）は、ありえない日付です。" + desk},
        {"era 0 before a year", {"WqSisan", {{"SyutokuNengappiGengou", 0}}}, nullptr,
         "テーブル[WqSisan]　列[SyutokuNengappiGengou]：日付 0/2/6/1（元号/年/月/日）は、ありえない日付です。" + desk},
        {"month 13", {"WqSisan", {{"SyutokuNengappiMM", 13}}}, nullptr,
         "テーブル[WqSisan]　列[SyutokuNengappiMM]：日付 5/2/13/1（元号/年/月/日）は、ありえない日付です。" + desk},
        {"31 June", {"WqSisan", {{"SyutokuNengappiDD", 31}}}, nullptr,
         "テーブル[WqSisan]　列[SyutokuNengappiDD]：日付 5/2/6/31（元号/年/月/日）は、ありえない日付です。" + desk},
        // Heisei ended on 30 April 2019 (its 31st year).
        {"Heisei 31, June", {"WqSisan", {{"SyutokuNengappiGengou", 4}, {"SyutokuNengappiYY", 31}}}, nullptr,
         "テーブル[WqSisan]　列[SyutokuNengappiYY]：日付 4/31/6/1（元号/年/月/日）は、ありえない日付です。" + desk},
        {"a date entered without its day", {"WqSisan", {{"SyutokuNengappiDD", 0}}}, nullptr, ""},
        {"a disposal date of era 7",
         {"WqSisan", {{"JyokyakuNengappiGengou", 7}, {"JyokyakuNengappiYY", 5}, {"JyokyakuNengappiMM", 3},
                      {"JyokyakuNengappiDD", 1}}},
         nullptr,
         "テーブル[WqSisan]　列[JyokyakuNengappiGengou]：日付 7/5/3/1（元号/年/月/日）は、ありえない日付です。" +
             desk},
        {"a lease that begins on 30 February",
         {"WqLeaseSisan",
          {{"SisanNaibuCode", "000000000009"}, {"SisanCode", "0004"}, {"SisanBukatuCode", "01"},
           {"SisanSyuruiNaibuCode", "00000001"}, {"LeaseSisanKubun", 3}, {"KeiyakuKaisibiGengou", 5},
           {"KeiyakuKaisibiYY", 4}, {"KeiyakuKaisibiMM", 2}, {"KeiyakuKaisibiDD", 30}}},
         nullptr,
         "テーブル[WqLeaseSisan]　列[KeiyakuKaisibiDD]：日付 5/4/2/30（元号/年/月/日）は、ありえない日付です。\n"
         "資産コード[0004-01]"},
        {"a small-amount item of era 6",
         {"WqShougakuSisan",
          {{"SisanNaibuCode", "000000000009"}, {"SisanCode", "0003"}, {"KyouyouNengappiGengou", 6},
           {"KyouyouNengappiYY", 5}, {"KyouyouNengappiMM", 4}, {"KyouyouNengappiDD", 1}}},
         nullptr,
         "テーブル[WqShougakuSisan]　列[KyouyouNengappiGengou]：日付 6/5/4/1（元号/年/月/日）は、ありえない日付です。\n"
         "資産コード[0003]"},
        {"a lump-sum item of month 0 with a day",
         {"WqIkkatuMeisai",
          {{"SisanNaibuCode", "000000000009"}, {"SisanCode", "0002"}, {"SisanMeishou", "携帯電話"},
           {"JigyouSenyouWariaiBunsi", "1"}, {"JigyouSenyouWariaiBunbo", "1"}, {"SyutokuNengappiGengou", 5},
           {"SyutokuNengappiYY", 5}, {"SyutokuNengappiMM", 0}, {"SyutokuNengappiDD", 10}}},
         nullptr,
         "テーブル[WqIkkatuMeisai]　列[SyutokuNengappiMM]：日付 5/5/0/10（元号/年/月/日）は、ありえない日付です。\n"
         "資産コード[0002]　名称[携帯電話]"},
        // Shares the calculators would turn into a line of nothing.
        {"a lump-sum item used 1/0 for the business",
         {"WqIkkatuMeisai",
          {{"SisanNaibuCode", "000000000009"}, {"SisanCode", "0002"}, {"SisanMeishou", "携帯電話"},
           {"JigyouSenyouWariaiBunsi", "1"}, {"JigyouSenyouWariaiBunbo", "0"}}},
         nullptr,
         "テーブル[WqIkkatuMeisai]　列[JigyouSenyouWariaiBunbo]：割合の分母が0以下か、入っていません。\n"
         "資産コード[0002]　名称[携帯電話]"},
        {"a lump-sum item's share of 1 without a denominator",
         {"WqIkkatuMeisai",
          {{"SisanNaibuCode", "000000000009"}, {"SisanCode", "0002"}, {"SisanMeishou", "携帯電話"},
           {"JigyouSenyouWariaiBunsi", "1"}}},
         nullptr,
         "テーブル[WqIkkatuMeisai]　列[JigyouSenyouWariaiBunbo]：割合の分母が0以下か、入っていません。\n"
         "資産コード[0002]　名称[携帯電話]"},
        {"a small-amount item used 50/0 for the business",
         {"WqShougakuSisan",
          {{"SisanNaibuCode", "000000000009"}, {"SisanCode", "0003"}, {"JigyouSenyouWariaiBunsi", "50"},
           {"JigyouSenyouWariaiBunbo", "0"}}},
         nullptr,
         "テーブル[WqShougakuSisan]　列[JigyouSenyouWariaiBunbo]：割合の分母が0以下か、入っていません。\n"
         "資産コード[0003]"},
        {"a small-amount item without a share is used whole",
         {"WqShougakuSisan", {{"SisanNaibuCode", "000000000009"}, {"SisanCode", "0003"}}}, nullptr, ""},
        {"a small-amount item of negative cost",
         {"WqShougakuSisan", {{"SisanNaibuCode", "000000000009"}, {"SisanCode", "0003"}, {"Syutokukakaku", -5000.0}}},
         nullptr, "テーブル[WqShougakuSisan]　列[Syutokukakaku]：取得価額がマイナスです。\n資産コード[0003]"},
        // The expense split: each share from 0 to the whole, together the whole.
        {"an expense split of 60, 30 and 10 %",
         {"WqSisan",
          {{"HanbaikanrihiBunsi", "60"}, {"HanbaikanrihiBunbo", "100"}, {"SeizougenkaBunsi", "3"},
           {"SeizougenkaBunbo", "10"}, {"EigyougaihiyouBunsi", "1"}, {"EigyougaihiyouBunbo", "10"}}},
         nullptr, ""},
        {"an expense split of 60 and 30 %",
         {"WqSisan",
          {{"HanbaikanrihiBunsi", "60"}, {"HanbaikanrihiBunbo", "100"}, {"SeizougenkaBunsi", "30"},
           {"SeizougenkaBunbo", "100"}}},
         nullptr,
         "テーブル[WqSisan]　列[HanbaikanrihiBunsi]：経費の配賦割合（販売管理費・製造原価・営業外費用）が0～100%の範囲外か、"
         "合計が100%になりません。" + desk},
        {"an expense share of 150 % made whole by one of -50 %",
         {"WqShougakuSisan",
          {{"SisanNaibuCode", "000000000009"}, {"SisanCode", "0003"}, {"HanbaikanrihiBunsi", "3"},
           {"HanbaikanrihiBunbo", "2"}, {"SeizougenkaBunsi", "-1"}, {"SeizougenkaBunbo", "2"}}},
         nullptr,
         "テーブル[WqShougakuSisan]　列[HanbaikanrihiBunsi]：割合 3/2 が0～100%の範囲外です。\n資産コード[0003]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new business for each case, because the damage stays in the file and a dropped column
        // would spoil every later round.
        const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
        // Wrapped in a std::string to compare the text; comparing the two const char pointers
        // would compare addresses.
        if (std::string(c.row.table) == "WqSisan") {
            // Only fixed assets get the defaults of AddSisan() and the name the refusals quote.
            // The case's columns are merged over them, so MM 13 turns the date 5/2/6/1 into
            // 5/2/13/1 and leaves the rest valid.
            std::vector<FixtureColumn> more = {{"SisanMeishou", "事務机"}};
            more.insert(more.end(), c.row.columns.begin(), c.row.columns.end());
            AddSisan(key, "0001", 20200601, more);
        } else {
            // Rows of the other tables go in just as the case lists them, without defaults, so
            // each case brings its own codes and kinds.
            AddRowTo(key, c.row.table, c.row.columns);
        }
        if (c.dropColumn != nullptr) {
            // Has to follow the insert: AddSisan() writes this column, and the row could not be
            // stored with the column already gone.
            DataSetFile(key).Exec(("ALTER TABLE WqSisan DROP COLUMN " + std::string(c.dropColumn)).c_str());
        }
        if (c.message.empty()) {
            // Asks only that the load does not stop. A warning box about an asset the statement
            // leaves out would not fail the case, since boxes_ is not looked at here.
            EXPECT_NO_THROW(Load(key));
            continue;
        }
        // The helper also checks that the lock is free again, so every refusal in the table is a
        // test of the cleanup too.
        EXPECT_EQ(RefusedLoadMessage(key), "データを読み込めませんでした。\n" + c.message);
    }
}

// The settings, the code tables, the regions with their statements and the corporate-tax
// form data are read as strictly as the assets: a value a damaged file holds would
// otherwise read as 0 and pass for a choice the person made.
TEST_F(CWQDataReadTest, AValueOfTheOtherTablesTheLoaderCannotTrustStopsTheLoadNamingTableColumnAndRow) {
    struct Case {
        const char* what;
        // Rows to add before loading, in this order. The settings row and the asset type come from
        // NewBusiness() and need no entry.
        std::vector<AssetRow> rows;
        // A statement run after the rows are in, for damage to the rows NewBusiness() made; null
        // runs none. It needs no WHERE, as a fresh data set holds one settings row and one asset
        // type.
        const char* sql;
        // The refusal after "データを読み込めませんでした。\n"; empty when the data set loads.
        std::string message;
    };
    // The refusal names the row the way its table allows: by code for offices and asset types, by
    // internal code for regions and their certificates, and by table and column alone for settings
    // and form data. The short office code sits in the first of two rows and the second is right,
    // so a check that looked only at the row read last would miss it.
    const std::vector<Case> cases = {
        {"a text in the settings' link target", {}, "UPDATE WqKanyosaki SET KessansyoRendousaki = 'zz'",
         "テーブル[WqKanyosaki]　列[KessansyoRendousaki]：整数として読めない値が入っています。"},
        {"null in the settings' rounding kind", {}, "UPDATE WqKanyosaki SET HasuuSyoukyaku = NULL",
         "テーブル[WqKanyosaki]　列[HasuuSyoukyaku]：値が入っていません。この列は空にできません。"},
        {"a text in an asset type's print flag", {}, "UPDATE WqSisanSyurui SET PRFlag2 = 'はい'",
         "テーブル[WqSisanSyurui]　列[PRFlag2]：整数として読めない値が入っています。\nコード[06]"},
        {"an asset type without a name", {}, "UPDATE WqSisanSyurui SET Name = NULL", ""},
        {"an asset type of no known classification", {}, "UPDATE WqSisanSyurui SET BunriuKubun = 7",
         "テーブル[WqSisanSyurui]　列[BunriuKubun]：値[7]はこの項目の区分（0、1、2、3、4）にない値です。\nコード[06]"},
        {"an asset type whose classification is not yet set", {}, "UPDATE WqSisanSyurui SET BunriuKubun = 0", ""},
        // 60% + 30% + 0% is 90%: the assets made from the type would leave a tenth of
        // their expense nowhere.
        {"an asset type's expense split of 90%", {},
         "UPDATE WqSisanSyurui SET HanbaikanrihiBunsi = '60', HanbaikanrihiBunbo = '100', SeizougenkaBunsi = '30', "
         "SeizougenkaBunbo = '100', EigyougaihiyouBunsi = '0', EigyougaihiyouBunbo = '100'",
         "テーブル[WqSisanSyurui]　列[HanbaikanrihiBunsi]：経費の配賦割合（販売管理費・製造原価・営業外費用）が0～100%の"
         "範囲外か、合計が100%になりません。\nコード[06]"},
        {"an asset type's manufacturing share of 120/100", {},
         "UPDATE WqSisanSyurui SET SeizougenkaBunsi = '120', SeizougenkaBunbo = '100'",
         "テーブル[WqSisanSyurui]　列[SeizougenkaBunsi]：割合 120/100 が0～100%の範囲外です。\nコード[06]"},
        // 50% + 50% + 0% is the whole.
        {"an asset type's expense split of 100%", {},
         "UPDATE WqSisanSyurui SET HanbaikanrihiBunsi = '50', HanbaikanrihiBunbo = '100', SeizougenkaBunsi = '50', "
         "SeizougenkaBunbo = '100', EigyougaihiyouBunsi = '0', EigyougaihiyouBunbo = '100'",
         ""},
        // The settings give offices four characters; the first of two rows has three.
        {"an office code too short in the first row",
         {{"WqHonsiten", {{"DataCounter", 0}, {"HonsitenNaibuCode", "00000001"}, {"Code", "001"}}},
          {"WqHonsiten", {{"DataCounter", 1}, {"HonsitenNaibuCode", "00000002"}, {"Code", "0002"}}}},
         nullptr, "テーブル[WqHonsiten]　列[Code]：コードが3バイトで、4から8バイトの範囲外です。\nコード[001]"},
        {"300 in an office's print flag",
         {{"WqHonsiten", {{"DataCounter", 0}, {"HonsitenNaibuCode", "00000001"}, {"Code", "0001"}, {"PRFlag3", 300}}}},
         nullptr, "テーブル[WqHonsiten]　列[PRFlag3]：整数として読めない値が入っています。\nコード[0001]"},
        {"a text in a region's flag",
         {{"WqTiiki", {{"DataCounter", 0}, {"TiikiNaibuCode", "00000001"}, {"Code", "01"}, {"KazeiSinkokuNendo", "x"}}}},
         nullptr,
         "テーブル[WqTiiki]　列[KazeiSinkokuNendo]：整数として読めない値が入っています。\n申告先地域の内部コード[00000001]"},
        {"a text in a region's certificate",
         {{"WqTiiki", {{"DataCounter", 0}, {"TiikiNaibuCode", "00000001"}, {"Code", "01"}}},
          {"WqZeimuShoushoN", {{"TiikiNaibuCode", "00000001"}, {"DataCounter", 0}, {"Code", "01"}, {"IninDairiKubun", "x"}}}},
         nullptr,
         "テーブル[WqZeimuShoushoN]　列[IninDairiKubun]：整数として読めない値が入っています。\n"
         "申告先地域の内部コード[00000001]"},
        {"a text in the small-amount list's settings", {{"WqShougakuInfo", {{"SyuukeiKubun1", "x"}}}}, nullptr,
         "テーブル[WqShougakuInfo]　列[SyuukeiKubun1]：整数として読めない値が入っています。"},
        {"a text in the corporate-tax form data", {{"WqHoujinzei", {{"OutputCase1601", "x"}}}}, nullptr,
         "テーブル[WqHoujinzei]　列[OutputCase1601]：整数として読めない値が入っています。"},
        {"a corporate-tax calculation date that is no date", {{"WqHoujinzei", {{"KeisanSiteibi", "2023-13-01"}}}},
         nullptr, "テーブル[WqHoujinzei]　列[KeisanSiteibi]：日付として読めない値が入っています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
        for (const AssetRow& row : c.rows) AddRowTo(key, row.table, row.columns);
        // Runs last so that it meets the finished data set, just before the load.
        if (c.sql != nullptr) DataSetFile(key).Exec(c.sql);
        if (c.message.empty()) {
            EXPECT_NO_THROW(Load(key));
            continue;
        }
        EXPECT_EQ(RefusedLoadMessage(key), "データを読み込めませんでした。\n" + c.message);
    }
}

// An asset type not yet classified, or one of investments, cannot give a depreciated
// asset its rules; a non-depreciated asset may have it.
TEST_F(CWQDataReadTest, ADepreciatedAssetOfATypeThatCannotBeDepreciatedStopsTheLoadNamingBoth) {
    // Classification 0 is one not yet set and 3 one that depreciation does not accept. Both load
    // as long as no depreciated asset uses the type, so the refusal must come from the asset and
    // its type seen together.
    for (int bunrui : {0, 3}) {
        SCOPED_TRACE(bunrui);
        const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
        DataSetFile(key).Exec(("UPDATE WqSisanSyurui SET BunriuKubun = " + std::to_string(bunrui)).c_str());
        AddSisan(key, "0001", 20200401, {});
        // The column named is the asset's link to the type, with the type's code 06 and its table
        // added, so the person can correct either side.
        EXPECT_EQ(RefusedLoadMessage(key), "データを読み込めませんでした。\nテーブル[WqSisan]　列[SisanSyuruiNaibuCode]：資産種類[06]"
                                  "（テーブル[WqSisanSyurui]）の資産分類区分" +
                                      std::to_string(bunrui) +
                                      "では償却できません。有形・無形・繰延（1・2・4）のいずれかにしてください。\n"
                                      "資産コード[0001]");

        // A second business with the same asset type. Its asset has Shoukyakukubun 2 where
        // AddSisan() would put 1, and that alone lets it load.
        const int32_t land = NewBusiness(2, 20230101, 20231231, 20150401);
        DataSetFile(land).Exec(("UPDATE WqSisanSyurui SET BunriuKubun = " + std::to_string(bunrui)).c_str());
        AddSisan(land, "0001", 20200401, {{"Shoukyakukubun", 2}});
        EXPECT_NO_THROW(Load(land));
    }
}

// A depreciated asset whose method is not yet set passes the load's column checks and
// stops the recalculation, which names the asset.
TEST_F(CWQDataReadTest, ARecalculationThatStopsNamesTheAsset) {
    const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
    // The 0 replaces the default method 2. It is a readable integer, so the column checks let it
    // pass and only the calculation finds no method to apply.
    AddSisan(key, "0001", 20200401, {{"ShoukyakuHouhou", 0}, {"SisanMeishou", "旋盤"}});
    // The text lacks the opening sentence of the reader's refusals, because it comes from the
    // recalculation, which adds table, code and name to the calculator's own message.
    EXPECT_EQ(RefusedLoadMessage(key), "償却方法のデータ区分が不正です。\nテーブル[WqSisan]　資産コード[0001]　名称[旋盤]");
}

TEST_F(CWQDataReadTest, AssetsTheRecordCheckLeavesOutAreNamedInOneWarning) {
    const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
    // A null reason means the asset must not appear in the warning. Five of the seven have a
    // reason, 0004 to 0008, which gives the 5 in the box's first line. 0005 and 0006 lie just
    // outside both ends of the allowed 1 to 100 years.
    const struct {
        const char* code;
        const char* name;
        std::vector<FixtureColumn> columns;
        const char* reason;
    } assets[] = {
        {"0001", "事務机", {}, nullptr},
        // Bought 30 years into Reiwa, long after the year's end.
        {"0004", "金庫", {{"SyutokuNengappiYY", 30}, {"KyouyouNengappiYY", 30}}, "取得年月日が事業年度末より後です。"},
        {"0005", "陳列棚", {{"TaiyouNennsuu", 0}}, "耐用年数が1～100年の範囲外です。（エラー番号 3）"},
        {"0006", "看板", {{"TaiyouNennsuu", 101}}, "耐用年数が1～100年の範囲外です。（エラー番号 3）"},
        {"0007", "複写機", {{"KaiteiSyutokugaku", -100000.0}}, "取得価額がマイナスです。"},
        {"0008", "冷蔵庫", {{"JigyouSenyouWariaiBunbo", "0"}}, "事業専用割合の分母が0以下です。（エラー番号 802）"},
        // Retired in an earlier year, an asset is never a line of the statement: nothing
        // is lost that the warning should name.
        {"0009", "旧金庫", {{"TaiyouNennsuu", 0}, {"JyokyakuKubun", 1}, {"ZenkiJyokyakuKubun", 1}}, nullptr},
    };
    for (const auto& a : assets) {
        // Starts with the name because the warning prints it next to the code; the case's own
        // columns are merged over the defaults together with it.
        std::vector<FixtureColumn> columns = {{"SisanMeishou", a.name}};
        columns.insert(columns.end(), a.columns.begin(), a.columns.end());
        AddSisan(key, a.code, 20200601, columns);
    }

    // Must not throw: unlike a value that cannot be read, these entries are well-formed and only
    // keep the asset out of the statement.
    std::unique_ptr<CWQData> data = Load(key);

    // The findings are collected while the assets are recalculated and shown once at the end by
    // ReportLeftOut(), so five bad assets still make one box.
    ASSERT_EQ(boxes_.size(), 1u);
    const std::string& box = boxes_[0];
    EXPECT_THAT(box, ::testing::StartsWith("入力内容に誤りがあるため、次の固定資産 5件は出力されません。"));
    for (const auto& a : assets) {
        SCOPED_TRACE(a.code);
        // Code, name and reason are searched as one piece, so a reason printed beside the wrong
        // asset does not pass.
        const std::string named = Format("資産コード[%s]　名称[%s]　", a.code, a.name);
        if (a.reason == nullptr) {
            // Looks for the code alone. The text must not mention the asset in any form, whatever
            // name or reason might follow.
            EXPECT_THAT(box, ::testing::Not(::testing::HasSubstr(Format("資産コード[%s]", a.code))));
        } else {
            EXPECT_THAT(box, ::testing::HasSubstr(named + a.reason));
        }
        // The rule stays the statement's: the loader keeps every asset.
        EXPECT_EQ(data->GetSisan()->IsExist(std::string(a.code) + "00"), 1);
    }
}

// One faulty entry in each of the three asset tables. The report has to wait until all three are
// read and recalculated, or the leases, which come last, would be missing from it.
TEST_F(CWQDataReadTest, LeasesAndSmallAmountItemsTheStatementLeavesOutAreNamedInTheSameWarning) {
    const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
    AddSisan(key, "0001", 20200601, {{"SisanMeishou", "陳列棚"}, {"TaiyouNennsuu", 0}});
    AddRowTo(key, "WqLeaseSisan",
             {{"SisanNaibuCode", "000000000002"}, {"SisanCode", "0002"}, {"SisanMeishou", "複合機"},
              {"SisanSyuruiNaibuCode", "00000001"}, {"LeaseSisanKubun", 3}, {"ShiharaiKaisuu", -1}});
    // Unlike a fixed asset, a small-amount item is counted in the year it is put into
    // service: one without that date is never counted.
    AddRowTo(key, "WqShougakuSisan", {{"SisanNaibuCode", "000000000003"}, {"SisanCode", "0003"},
                                      {"SisanMeishou", "電卓"}, {"Syutokukakaku", 80000.0}});

    std::unique_ptr<CWQData> data = Load(key);

    ASSERT_EQ(boxes_.size(), 1u);
    // The whole text is compared, so the order counts: fixed assets, small-amount items, leases,
    // as the loader reads them. The lease row is stored first and has the lower code, yet comes
    // last. Each group has its own heading and its own count.
    EXPECT_EQ(boxes_[0],
              "入力内容に誤りがあるため、次の固定資産 1件は出力されません。\n資産の入力内容を確認してください。\n"
              "\n資産コード[0001]　名称[陳列棚]　耐用年数が1～100年の範囲外です。（エラー番号 3）"
              "\n\n入力内容に誤りがあるため、次の少額減価償却資産 1件は出力されません。\n資産の入力内容を確認してください。\n"
              "\n資産コード[0003]　名称[電卓]　事業供用年月日が入力されていないか、正しくありません。（エラー番号 33）"
              "\n\n入力内容に誤りがあるため、次のリース資産 1件は出力されません。\n資産の入力内容を確認してください。\n"
              "\n資産コード[0002]　名称[複合機]　支払回数が正しくありません。（エラー番号 18）");
}

TEST_F(CWQDataReadTest, AWarningOfManyAssetsListsTheFirstAndCountsTheRestWhichTheLogHoldsAll) {
    const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
    // Well above the 30 the box lists, which leaves 45 - 30 = 15 for its closing line.
    constexpr int32_t kAssets = 45;
    for (int32_t i = 1; i <= kAssets; ++i) AddSisan(key, Format("%04d", i), 20200601, {{"TaiyouNennsuu", 0}});

    ::testing::internal::CaptureStderr();
    // Has to run between the start of the capture and the fetching of its text below, since the
    // full list is written to stderr during the load.
    std::unique_ptr<CWQData> data = Load(key);
    const std::string log = ::testing::internal::GetCapturedStderr();

    ASSERT_EQ(boxes_.size(), 1u);
    const std::string& box = boxes_[0];
    EXPECT_THAT(box, ::testing::StartsWith("入力内容に誤りがあるため、次の固定資産 45件は出力されません。"));
    // The box names the first 30 and counts the other 15.
    EXPECT_THAT(box, ::testing::HasSubstr("資産コード[0030]"));
    // Together with the check for 0030, this fixes the cut exactly: the thirtieth asset is still
    // listed and the next one only counted.
    EXPECT_THAT(box, ::testing::Not(::testing::HasSubstr("資産コード[0031]")));
    EXPECT_THAT(box, ::testing::EndsWith("\n\nほか15件（すべての資産はログに書き出しました）"));
    // The log has to name every one of the 45, including those from 0031 on that the box leaves
    // out, as its last line promises.
    for (int32_t i = 1; i <= kAssets; ++i) EXPECT_THAT(log, ::testing::HasSubstr(Format("資産コード[%04d]", i)));
}

TEST_F(CWQDataReadTest, ADataSetFileThatCannotBeReadIsNamedWithItsBusiness) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // Gets the path of the finished data set file and damages it there, leaving the business's
        // entry on the platform intact.
        std::function<void(const fs::path&)> spoil;
        std::string message;
    };
    const std::string damaged = "データファイルが壊れているか、データベースではないため、データを開けませんでした。";
    // Three outcomes are told apart: content that is no usable database, an entry at the path that
    // cannot be read as a file, and nothing at the path. The empty file belongs to the first
    // group; it must not be taken for a new, empty data set.
    const std::vector<Case> cases = {
        {"text where the database should be",
         [](const fs::path& p) { std::ofstream(p, std::ios::trunc) << std::string(8192, 'x'); }, damaged},
        {"the first half of the file",
         [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }, damaged},
        {"an empty file", [](const fs::path& p) { fs::resize_file(p, 0); }, damaged},
        {"a folder in its place",
         [](const fs::path& p) {
             // The file has to go first, as a directory cannot be created under a name still in
             // use.
             fs::remove(p);
             fs::create_directory(p);
         },
         "データファイルを読み込めないため、データを開けませんでした。"},
        {"no file", [](const fs::path& p) { fs::remove(p); },
         "データファイルが見つからないため、データを開けませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t key = NewBusiness(2, 20230101, 20231231, 20150401);
        AddSisan(key, "0001", 20200601, {});
        const fs::path file = XqCatalogue::DataSetPath(database_.id, key);
        // Done before Open(), so the loader meets the damage on its first access and not with a
        // connection already open.
        c.spoil(file);
        WindowCalls window;
        std::unique_ptr<CWQData> data = Open(key);
        // Without a lock to take, the file is first touched by the read itself.
        CWQException e = CaughtWQ([&] { data->ReadData(0); });
        // Code and name can be given although the file is unreadable. The code is rebuilt from
        // businesses_, which NewBusiness() raised in this round: 000001 for the first case, 000002
        // for the second. The path tells the person which file to look for.
        EXPECT_EQ(e.GetMessage(),
                  c.message + Format("\n関与先：%06d テスト事業者\nファイル：%s", businesses_, file.string()));
        // The window is already up when the file turns out to be unreadable, so each of these
        // failures has to end it as well.
        EXPECT_EQ(window.Calls().back(), "End");
    }
}

}  // namespace
}  // namespace wq
