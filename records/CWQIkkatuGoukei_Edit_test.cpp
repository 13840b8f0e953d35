// The lump-sum totals' maintenance: the first rows, the numbers given to new rows, rows
// removed with their lines untied, the lists started from a new year, every row worked
// out, and the rows of each method written inside the caller's transaction and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"

namespace wq {
namespace {

using fixture::Ymd;

// A corporation with the fiscal year from April 2023 to March 2024, rounding down; its
// lump-sum lines and totals, no database.
class CWQIkkatuGoukeiEditTest : public ::testing::Test {
protected:
    // CreateClass comes first because the totals and the Kanyosaki data are fetched from what it
    // builds. JigyonendoTo set here is what Insert compares a row's end date with, so in these
    // tests a row ending 20240331 without the carried-in mark counts as the current year's.
    void SetUp() override {
        data_.CreateClass();
        goukei_ = data_.GetIkkatuGoukei();
        k_ = data_.GetKanyosaki()->GetData();
        k_->HojinKojinKubun = 1;
        k_->HasuuSyoukyaku = 1;
        k_->JigyonendoFrom = Ymd(20230401);
        k_->JigyonendoTo = Ymd(20240331);
        k_->SeturituYMD = Ymd(20050401);
        data_.GetYMDCalc()->SetNendoData(k_->JigyonendoFrom, k_->JigyonendoTo, k_->SeturituYMD, YMDDATA{});
        const YMDDATA keisan = Ymd(20240331);
        goukei_->SetKeisanSiteibi(&keisan);
    }

    // Adds a detail line and returns the stored one, found at the last index after the insert.
    // Codes run from the line count, so the first is 0001 and the second 0002, unique while no
    // line is removed. Tests keep the returned references while adding more lines, so stored lines
    // must not move. The default counter -1 means tied to no row.
    IKKATUMEISAI& Line(int32_t method, int32_t kyouyou, double cost, int32_t kisyu = 0, int32_t counter = -1) {
        CWQIkkatuMeisai& meisai = *data_.GetIkkatuMeisai();
        const std::string code = Format("%04d", meisai.GetDataCount() + 1);
        meisai.Insert(code, "");
        IKKATUMEISAI& l = *meisai.GetDataFromIndex(meisai.GetDataCount() - 1);
        l.ShoukyakuHousiki = method;
        l.SyutokuNengappi = l.KyouyouNengappi = Ymd(kyouyou);
        l.Syutokukakaku = l.JigyouSenyouSyutokukakaku = cost;
        l.KisyuchoubokakakuInputKubun = kisyu;
        l.IkkatuGoukeiDataCounter = counter;
        return l;
    }

    // The defaults, no carried-in mark and number 0, are those of a current year's row. Any other
    // row is meant to carry a number that lines can name.
    IKKATUGOUKEI RowOf(int32_t method, int32_t from, int32_t to, int32_t kisyu = 0, int32_t counter = 0) {
        IKKATUGOUKEI r;
        r.ShoukyakuHousiki = method;
        r.NendoFrom = Ymd(from);
        r.NendoTo = Ymd(to);
        r.KisyuchoubokakakuInputKubun = kisyu;
        r.DataCounter = counter;
        return r;
    }

    // Gives a method's rows in list order by their start dates, with -1 standing for the catch-all
    // row, which has no year. An empty list has the highest index -1, so the loop does not run.
    std::vector<int32_t> Years(int32_t method) const {
        std::vector<int32_t> years;
        for (int32_t i = 0; i <= goukei_->GetDataMaxIndex(method); ++i) {
            const IKKATUGOUKEI& r = *goukei_->GetDataPtrFromIndex(method, i);
            years.push_back(r.SonotaKubun == 1 ? -1 : r.NendoFrom.ymd);
        }
        return years;
    }

    testing::ScopedRegistryHome home_;
    CWQData data_;
    CWQIkkatuGoukei* goukei_ = nullptr;
    KANYOSAKI* k_ = nullptr;
};

// SetDefault appends the two dated rows first and the two catch-all rows after them, so each list
// ends up with its year at index 0 and its catch-all row at index 1.
TEST_F(CWQIkkatuGoukeiEditTest, TheFirstRowsComeOnlyIntoEmptyLists) {
    const YMDDATA from = Ymd(20230401), to = Ymd(20240331);
    goukei_->SetDefault(&from, &to);
    for (int32_t method : {1, 2}) {
        SCOPED_TRACE(method);
        ASSERT_EQ(goukei_->GetDataMaxIndex(method), 1);
        const IKKATUGOUKEI& year = *goukei_->GetDataPtrFromIndex(method, 0);
        EXPECT_EQ(year.ShoukyakuHousiki, method);
        EXPECT_EQ(year.SonotaKubun, 0);
        EXPECT_EQ(year.NendoFrom, from);
        EXPECT_EQ(year.NendoTo, to);
        EXPECT_EQ(goukei_->GetDataPtrFromIndex(method, 1)->SonotaKubun, 1);
    }
    // Both lists are filled by now. The first list is checked first, so its message is the one
    // that appears.
    EXPECT_EQ(CaughtWQ([&] { goukei_->SetDefault(&from, &to); }).GetMessage(),
              "【決算調整方式】に既にデータが存在します。");

    // A totals object outside any data set, with a row in the second list alone, gets past the
    // first check and reaches the second. SetDefault makes all its checks before it appends
    // anything, which is why the first list must still be empty afterwards.
    CWQIkkatuGoukei other;
    auto row = std::make_unique<IKKATUGOUKEI>();
    row->ShoukyakuHousiki = 2;
    other.AppendRow(std::move(row));
    CWQException e = CaughtWQ([&] { other.SetDefault(&from, &to); });
    EXPECT_EQ(e.GetMessage(), "【申告調整方式】に既にデータが存在します。");
    EXPECT_EQ(e.GetTrace(0).function, "SetDefault()");
    EXPECT_EQ(other.GetDataMaxIndex(1), -1) << "nothing was added";
}

// Lines carried in find their row by method and number, so two rows sharing a number would both
// claim the same lines. The cases run in sequence on the same lists, and each one's expected
// numbers depend on the rows added before it.
TEST_F(CWQIkkatuGoukeiEditTest, NewRowsGetANumberNoOtherRowOfTheirMethodHas) {
    k_->IkkatuGoukeiMaxDataCounter1 = 4;
    k_->IkkatuGoukeiMaxDataCounter2 = 9;
    // AppendRow files the row as it is and leaves the highest number at 4, so number 5 is in use
    // although the counter has not reached it. Insert therefore has to look through the list as
    // well as count up.
    goukei_->AppendRow(std::make_unique<IKKATUGOUKEI>(RowOf(1, 20200401, 20210331, 1, 5)));
    // Method 1 traced: the second case raises 4 to 5, finds 5 taken and settles on 6. The third
    // gets 7. The fourth asks for 5, which is taken, and gets 8. The fifth keeps its free 20, and
    // the highest number follows it to 20 so that later rows count on from there. The last case
    // ends this year but is marked as carried in, so it gets a number, 11, instead of 0.
    const struct {
        const char* what;
        IKKATUGOUKEI row;
        int32_t counter, highest1, highest2;
    } cases[] = {
        {"the current year's row is 0", RowOf(1, 20230401, 20240331, 0, 7), 0, 4, 9},
        // Both rows below came with number 0 and would have named the same lines.
        {"a past year without a number", RowOf(1, 20220401, 20230331, 0, 0), 6, 6, 9},
        {"a carried-in row without a number", RowOf(1, 20210401, 20220331, 1, 0), 7, 7, 9},
        {"a number already taken", RowOf(1, 20190401, 20200331, 1, 5), 8, 8, 9},
        {"a free number is kept", RowOf(1, 20180401, 20190331, 1, 20), 20, 20, 9},
        {"the other method counts on its own", RowOf(2, 20220401, 20230331, 1, 0), 10, 20, 10},
        {"a carried-in row ending this year", RowOf(2, 20230401, 20240331, 1, 0), 11, 20, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IKKATUGOUKEI row = c.row;
        // Set on purpose: Insert must clear the catch-all mark, since a second catch-all row in a
        // list would compete for the same lines.
        row.SonotaKubun = 1;
        EXPECT_EQ(goukei_->Insert(&row), 1);
        EXPECT_EQ(row.DataCounter, c.counter) << "the caller learns the number";
        // Insert adds at the end of the list, so the new row is at the highest index until the
        // list is sorted.
        const IKKATUGOUKEI& added = *goukei_->GetDataPtrFromIndex(c.row.ShoukyakuHousiki,
                                                                 goukei_->GetDataMaxIndex(c.row.ShoukyakuHousiki));
        EXPECT_EQ(added.DataCounter, c.counter);
        EXPECT_EQ(added.SonotaKubun, 0);
        EXPECT_NE(&added, &row) << "the list keeps its own copy";
        EXPECT_EQ(k_->IkkatuGoukeiMaxDataCounter1, c.highest1);
        EXPECT_EQ(k_->IkkatuGoukeiMaxDataCounter2, c.highest2);
    }
}

// Three lines separate the two conditions for untying: one matches the row by method and number,
// one by number alone and one by method alone.
TEST_F(CWQIkkatuGoukeiEditTest, ARemovedRowUntiesItsLinesAndTheCatchAllRowStays) {
    IKKATUMEISAI& tied = Line(1, 20210601, 1000, 1, 3);
    IKKATUMEISAI& otherMethod = Line(2, 20210601, 1000, 1, 3);
    IKKATUMEISAI& zero = Line(1, 20210601, 1000, 1, 0);
    goukei_->AppendRow(std::make_unique<IKKATUGOUKEI>(RowOf(1, 20210401, 20220331, 1, 3)));
    auto sonota = std::make_unique<IKKATUGOUKEI>();
    sonota->SonotaKubun = 1;
    sonota->ShoukyakuHousiki = 1;
    goukei_->AppendRow(std::move(sonota));

    // An index past the end, a negative index and a method without a list all find no row, and
    // Delete returns 0 before it touches a line.
    EXPECT_EQ(goukei_->Delete(1, 2), 0) << "no row there";
    EXPECT_EQ(goukei_->Delete(1, -1), 0);
    EXPECT_EQ(goukei_->Delete(3, 0), 0);
    EXPECT_EQ(goukei_->Delete(1, 0), 1);
    EXPECT_EQ(tied.IkkatuGoukeiDataCounter, -1);
    EXPECT_EQ(otherMethod.IkkatuGoukeiDataCounter, 3);
    EXPECT_EQ(zero.IkkatuGoukeiDataCounter, 0);
    ASSERT_EQ(goukei_->GetDataMaxIndex(1), 0);

    // With the dated row gone, the catch-all row has moved to index 0. Delete unties its lines
    // before it looks at the catch-all mark, so a return of 0 does not mean that nothing changed.
    EXPECT_EQ(goukei_->Delete(1, 0), 0) << "the catch-all row is kept";
    EXPECT_EQ(goukei_->GetDataMaxIndex(1), 0);
    EXPECT_EQ(zero.IkkatuGoukeiDataCounter, -1) << "but its number 0 is untied";

    // InitMeisaiNendo compares just the method and number of the row it is given. The row here is
    // in no list, and both method-2 lines numbered 3 are still untied.
    IKKATUMEISAI& again = Line(2, 20210601, 1000, 1, 3);
    const IKKATUGOUKEI row = RowOf(2, 20210401, 20220331, 1, 3);
    goukei_->InitMeisaiNendo(&row);
    EXPECT_EQ(otherMethod.IkkatuGoukeiDataCounter, -1);
    EXPECT_EQ(again.IkkatuGoukeiDataCounter, -1);
}

// Rows ending on or after the new start date go, and earlier ones stay. With the new start
// 20221001, the row ending 20220331 is kept while those ending 20230331 and 20240331 are removed.
TEST_F(CWQIkkatuGoukeiEditTest, ANewYearReplacesTheRowsEndingInIt) {
    for (int32_t method : {1, 2}) {
        goukei_->AppendRow(std::make_unique<IKKATUGOUKEI>(RowOf(method, 20210401, 20220331, 0, 1)));
        goukei_->AppendRow(std::make_unique<IKKATUGOUKEI>(RowOf(method, 20220401, 20230331, 0, 2)));
        goukei_->AppendRow(std::make_unique<IKKATUGOUKEI>(RowOf(method, 20230401, 20240331)));
        auto sonota = std::make_unique<IKKATUGOUKEI>();
        sonota->SonotaKubun = 1;
        sonota->ShoukyakuHousiki = method;
        goukei_->AppendRow(std::move(sonota));
    }
    // Set by hand because AppendRow does not raise the highest numbers. The new row then gets 3,
    // the next after 2.
    k_->IkkatuGoukeiMaxDataCounter1 = k_->IkkatuGoukeiMaxDataCounter2 = 2;
    IKKATUMEISAI& line = Line(1, 20220601, 1000, 1, 2);

    // The fiscal year in the Kanyosaki data still ends 20240331, so the row ending 20230930 is
    // numbered like a past one. Had JigyonendoTo been moved to the new end beforehand, Insert
    // would have given it number 0.
    goukei_->AjustYmd(Ymd(20221001), Ymd(20230930));

    for (int32_t method : {1, 2}) {
        SCOPED_TRACE(method);
        // Insert puts the new row behind the catch-all row. The sort at the end of AjustYmd brings
        // the newest year to the front and the catch-all row back to last place.
        EXPECT_EQ(Years(method), (std::vector<int32_t>{20221001, 20210401, -1}));
        const IKKATUGOUKEI& added = *goukei_->GetDataPtrFromIndex(method, 0);
        EXPECT_EQ(added.NendoTo.ymd, 20230930);
        EXPECT_EQ(added.ShoukyakuHousiki, method);
        EXPECT_EQ(added.DataCounter, 3) << "not the current year: a number of its own";
    }
    EXPECT_EQ(line.IkkatuGoukeiDataCounter, -1) << "its row went";
}

// CalcAllData works through the rows in list order, so the order in which they are appended here
// is what puts the catch-all row last.
TEST_F(CWQIkkatuGoukeiEditTest, EveryRowOfAMethodIsWorkedOutTheCatchAllRowLast) {
    Line(1, 20230601, 300000);
    Line(1, 20240601, 60000);  // after the fiscal year: waits in no row
    Line(1, 20220601, 90000);  // last year's row
    // A line of the other method: if it were counted, the current year's total would be 300999.
    Line(2, 20230601, 999);
    goukei_->AppendRow(std::make_unique<IKKATUGOUKEI>(RowOf(1, 20230401, 20240331)));
    IKKATUGOUKEI past = RowOf(1, 20220401, 20230331, 0, 1);
    // The opening balance of last year's row: of the 90000 cost, 30000 was already included,
    // leaving 60000.
    past.KisyuMisannyugaku = 60000;
    goukei_->AppendRow(std::make_unique<IKKATUGOUKEI>(past));
    auto sonota = std::make_unique<IKKATUGOUKEI>();
    sonota->SonotaKubun = 1;
    sonota->ShoukyakuHousiki = 1;
    goukei_->AppendRow(std::move(sonota));

    goukei_->CalcAllData(1);
    goukei_->CalcAllData(3);  // no such list: nothing

    // Current year: a third of 300000 is 100000, leaving 200000. Last year's row: a third of 90000
    // is 30000, the balance is 60000 - 30000 = 30000, and the total included is 90000 - 30000 =
    // 60000.
    const IKKATUGOUKEI& current = *goukei_->GetDataPtrFromIndex(1, 0);
    EXPECT_EQ(current.JigyouSenyouSyutokukakakuGoukei, 300000);
    EXPECT_EQ(current.ToukiGendogaku, 100000);
    EXPECT_EQ(current.Misyoukyakuzandaka, 200000);
    const IKKATUGOUKEI& last = *goukei_->GetDataPtrFromIndex(1, 1);
    EXPECT_EQ(last.JigyouSenyouSyutokukakakuGoukei, 90000);
    EXPECT_EQ(last.ToukiGendogaku, 30000);
    EXPECT_EQ(last.Misyoukyakuzandaka, 30000);
    EXPECT_EQ(last.SannyuugakuRuikei, 60000);
    // Both dated lines of method 1 belong to a year's row and the third is in service too late, so
    // nothing is left for the catch-all row.
    EXPECT_EQ(goukei_->GetDataPtrFromIndex(1, 2)->JigyouSenyouSyutokukakakuGoukei, 0);
}

// Leftovers of an earlier run must go before a new distribution, because a line that takes part in
// no row is not written again and would keep its old share and key.
TEST_F(CWQIkkatuGoukeiEditTest, TheDistributionStartsFromEmptyShares) {
    IKKATUMEISAI& l = Line(1, 20230601, 1000);
    l.MeisaiBunpai.ToukiGendogaku = 5;
    l.MeisaiSortKey = "39797600";
    EXPECT_EQ(goukei_->InitCalcMeisaiData(), 1);
    EXPECT_EQ(l.MeisaiBunpai.ToukiGendogaku, 0);
    EXPECT_EQ(l.MeisaiSortKey, "40000000");
}

class CWQIkkatuGoukeiWriteTest : public TableTestFixture {
protected:
    // The base fixture has to be set up first, since it supplies the database handed to SetDB.
    void SetUp() override {
        TableTestFixture::SetUp();
        Prepare(data_);
        goukei_ = data_.GetIkkatuGoukei();
        goukei_->SetDB(db_.get());
    }

    // Shared by the data set under test and the fresh one used for reading back, so that both read
    // the rows against the same fiscal year.
    static void Prepare(CWQData& data) {
        data.CreateClass();
        KANYOSAKI& k = *data.GetKanyosaki()->GetData();
        k.HojinKojinKubun = 1;
        k.HasuuSyoukyaku = 1;
        k.JigyonendoFrom = Ymd(20230401);
        k.JigyonendoTo = Ymd(20240331);
        k.SeturituYMD = Ymd(20050401);
        data.GetYMDCalc()->SetNendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, YMDDATA{});
    }

    CWQData data_;
    CWQIkkatuGoukei* goukei_ = nullptr;
};

// Follows rows through a read, an edit, a write and a second read. The row with number 9 belongs
// to another data set and checks that the delete inside Write keeps to its own data key.
TEST_F(CWQIkkatuGoukeiWriteTest, RowsAddedAndRemovedSurviveACommitAndAFreshRead) {
    AddRow("WqIkkatuGoukei", {{"ShoukyakuHousiki", 1}, {"DataCounter", 0}, {"NendoFrom", "2023-04-01"},
                              {"NendoTo", "2024-03-31"}});
    AddRow("WqIkkatuGoukei", {{"ShoukyakuHousiki", 1}, {"DataCounter", 1}, {"NendoFrom", "2021-04-01"},
                              {"NendoTo", "2022-03-31"}, {"KisyuMisannyugaku", 40000.0}});
    AddRow("WqIkkatuGoukei", {{"ShoukyakuHousiki", 2}, {"DataCounter", 2}, {"NendoFrom", "2022-04-01"},
                              {"NendoTo", "2023-03-31"}, {"Zenkikurikosi", 700.0}});
    const int32_t other = AddDataSet();
    AddRowTo(other, "WqIkkatuGoukei", {{"ShoukyakuHousiki", 1}, {"DataCounter", 9}});
    goukei_->Read();
    // Two stored rows and the catch-all row, which is not stored and is added by the read.
    ASSERT_EQ(goukei_->GetDataMaxIndex(1), 2);

    ASSERT_EQ(goukei_->Delete(1, 1), 1);  // the row of 2021
    IKKATUGOUKEI carried;
    carried.ShoukyakuHousiki = 1;
    carried.NendoFrom = Ymd(20200401);
    carried.NendoTo = Ymd(20210331);
    carried.KisyuchoubokakakuInputKubun = 1;
    carried.CmEN16_HisouzokuHiGappeiHojin = "4A4B";
    carried.ShoukyakuTukisuuInputKubun = 1;
    carried.ShoukyakuTukisuuInput = 6;
    carried.KisyuMisannyugaku = 12345;
    carried.ToukiGendogakuInputKubun = 1;
    carried.ToukiGendogakuInput = 2000;
    carried.YouninngakuInputKubun = 1;
    carried.YouninngakuInput = 30;
    carried.KessansyoRendousaki = 2;
    ASSERT_EQ(goukei_->Insert(&carried), 1);
    // Delete leaves the highest number alone, so the number of the row just removed is not given
    // out again: 1 becomes 2.
    EXPECT_EQ(carried.DataCounter, 2) << "the highest of method 1 was 1";

    // Write neither starts nor commits a transaction. It deletes a method's rows before storing
    // the new ones, so the caller needs one around it to get the old rows back if a later row is
    // refused.
    db_->StartTransaction();
    goukei_->Write(1);
    goukei_->Write(2);
    db_->Commit();
    EXPECT_EQ(Rows("WqIkkatuGoukei", {"ShoukyakuHousiki", "DataCounter", "NendoFrom", "NendoTo"}),
              (std::vector<std::vector<std::string>>{{"1", "0", "2023-04-01", "2024-03-31"},
                                                     {"1", "2", "2020-04-01", "2021-03-31"},
                                                     {"2", "2", "2023-04-01", "2024-03-31"}}))
        << "list order, the catch-all rows left out; the first row of a method is read as the current year";
    EXPECT_EQ(Rows("WqIkkatuGoukei", {"DataCounter"}, other), std::vector<std::vector<std::string>>{{"9"}});

    // A separate data set and database object, so the values compared below come from the table
    // and not from memory.
    CWQData fresh;
    Prepare(fresh);
    std::unique_ptr<CWQDB> db = OpenDB(key_);
    CWQIkkatuGoukei& back = *fresh.GetIkkatuGoukei();
    back.SetDB(db.get());
    back.Read();
    // Prepare does not set this number, so the 2 comes from the rows that were read.
    EXPECT_EQ(fresh.GetKanyosaki()->GetData()->IkkatuGoukeiMaxDataCounter1, 2);
    ASSERT_EQ(back.GetDataMaxIndex(1), 2);
    ASSERT_EQ(back.GetDataMaxIndex(2), 1);
    // Before the write the carried row stood behind the catch-all row at index 2. After the read
    // it is at index 1 and the catch-all row is last again.
    const IKKATUGOUKEI& b = *back.GetDataPtrFromIndex(1, 1);
    EXPECT_EQ(b.NendoFrom.ymd, 20200401);
    EXPECT_EQ(b.NendoTo.ymd, 20210331);
    EXPECT_EQ(b.KisyuchoubokakakuInputKubun, 1);
    EXPECT_EQ(b.DataCounter, 2);
    EXPECT_EQ(b.CmEN16_HisouzokuHiGappeiHojin, "4A4B");
    EXPECT_EQ(b.ShoukyakuTukisuuInputKubun, 1);
    EXPECT_EQ(b.ShoukyakuTukisuuInput, 6);
    EXPECT_EQ(b.KisyuMisannyugaku, 12345.0);
    EXPECT_EQ(b.ToukiGendogakuInput, 2000);
    EXPECT_EQ(b.YouninngakuInputKubun, 1);
    EXPECT_EQ(b.YouninngakuInput, 30);
    EXPECT_EQ(b.KessansyoRendousaki, 2);
    // This row was read and written without being edited, so the amount shows that Write also
    // keeps columns nobody touched.
    EXPECT_EQ(back.GetDataPtrFromIndex(2, 0)->Zenkikurikosi, 700);
    EXPECT_EQ(back.GetDataPtrFromIndex(1, 2)->SonotaKubun, 1);
}

// A row of a stray method was once filed with the second list, away from its lines; the
// read refuses it, and a list of another method is no list to write.
TEST_F(CWQIkkatuGoukeiWriteTest, ARowOfAStrayMethodIsRefusedByTheRead) {
    AddRow("WqIkkatuGoukei", {{"ShoukyakuHousiki", 1}, {"DataCounter", 0}, {"NendoFrom", "2023-04-01"},
                              {"NendoTo", "2024-03-31"}});
    AddRow("WqIkkatuGoukei", {{"ShoukyakuHousiki", 3}, {"DataCounter", 4}, {"NendoFrom", "2022-04-01"},
                              {"NendoTo", "2023-03-31"}});
    EXPECT_EQ(CaughtWQ([&] { goukei_->Read(); }).GetMessage(),
              "データを読み込めませんでした。\nテーブル[WqIkkatuGoukei]　列[ShoukyakuHousiki]："
              "値[3]はこの項目の区分（1、2）にない値です。\n一括償却資産合計[償却方式 3　番号 4]");
    // Write looks for the list before it creates a command, so an unknown method is refused
    // without any row being deleted.
    EXPECT_EQ(CaughtWQ([&] { goukei_->Write(3); }).GetMessage(), "償却方式[3]の一括償却資産合計はありません。");
}

// Each value is checked before it is handed to the database, and the message names the column and
// then the row by method and number. The rows from SetDefault have number 0.
TEST_F(CWQIkkatuGoukeiWriteTest, AValueItsColumnCannotHoldIsRefusedNotChanged) {
    const YMDDATA from = Ymd(20230401), to = Ymd(20240331);
    goukei_->SetDefault(&from, &to);
    // One above the column's highest value, 255. The pointer leads to the list's own row, so the
    // change is what Write sees.
    goukei_->GetDataPtrFromIndex(2, 0)->KessansyoRendousaki = 256;
    EXPECT_EQ(CaughtWQ([&] { goukei_->Write(2); }).GetMessage(),
              "テーブル[WqIkkatuGoukei]　列[KessansyoRendousaki]：値[256]は0から255までの整数でないため保存できません。"
              "\n一括償却資産合計[償却方式 2　番号 0]");
    // SQLite stores a bound NaN as NULL, so without the check the amount would be lost with no
    // error.
    goukei_->GetDataPtrFromIndex(1, 0)->KisyuMisannyugaku = std::nan("");
    EXPECT_EQ(CaughtWQ([&] { goukei_->Write(1); }).GetMessage(),
              "テーブル[WqIkkatuGoukei]　列[KisyuMisannyugaku]：数値でない値のため保存できません。"
              "\n一括償却資産合計[償却方式 1　番号 0]");
}

TEST_F(CWQIkkatuGoukeiWriteTest, ARefusedRowNamesItselfAndAnEmptyTableThatCannotBeEmptiedStops) {
    const YMDDATA from = Ymd(20230401), to = Ymd(20240331);
    goukei_->SetDefault(&from, &to);
    IKKATUGOUKEI row;
    row.ShoukyakuHousiki = 1;
    row.NendoFrom = Ymd(20220401);
    row.NendoTo = Ymd(20230331);
    // A past year's row, so Insert gives it number 1, the number the trigger below refuses. The
    // current year's row, number 0, is stored first without trouble, which shows that the message
    // names the row that failed.
    goukei_->Insert(&row);
    {
        XqSqliteDb file = DataSetFile(key_);
        XqSqliteStmt(file.get(),
                     "CREATE TRIGGER refuse BEFORE INSERT ON WqIkkatuGoukei WHEN NEW.DataCounter = 1 "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .Step();
    }
    CWQException e = CaughtWQ([&] { goukei_->Write(1); });
    EXPECT_EQ(e.GetMessage(), "データベースが受け付けなかったため、データを書き込めませんでした。\nテーブル[WqIkkatuGoukei]：refused\n一括償却資産合計[償却方式 1　番号 1]");
    EXPECT_EQ(e.GetTrace(0).function, "Write()");
    {
        // With the table gone, the delete at the start of Write already fails. No row has been
        // reached by then, so this message ends without the method and number that the one above
        // carries.
        XqSqliteDb file = DataSetFile(key_);
        XqSqliteStmt(file.get(), "DROP TABLE WqIkkatuGoukei").Step();
    }
    EXPECT_EQ(CaughtWQ([&] { goukei_->Write(2); }).GetMessage(),
              "データベースが受け付けなかったため、データを書き込めませんでした。\nテーブル[WqIkkatuGoukei]：no such table: "
              "WqIkkatuGoukei");
}

}  // namespace
}  // namespace wq
