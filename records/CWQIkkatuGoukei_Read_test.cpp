// The lump-sum totals read from a real data-set file: rows filed by method, the highest
// counters in the settings, the catch-all rows, the current year given to the first row
// of each method and the order of the lists.
#include <gtest/gtest.h>

#include "core/CWQYMDCalc.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "records/CWQIkkatuGoukei.h"

namespace wq {
namespace {

using fixture::Ymd;

// Builds the setting for two tests of Read: an empty data-set file, a business whose fiscal year
// runs from 2023-04-01 to 2024-03-31, and a totals object taken from the data set and joined to
// the open database. A test stores its rows first and then calls Read once, which files the rows
// into one list per method and writes the highest counters back into the same settings object. The
// results are then checked through list indexes and through those settings.
class CWQIkkatuGoukeiReadTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        data_.CreateClass();
        KANYOSAKI& k = *data_.GetKanyosaki()->GetData();
        k.JigyonendoFrom = Ymd(20230401);
        k.JigyonendoTo = Ymd(20240331);
        // Both counters start above any stored one, so the tests also prove that Read zeroes them
        // first: without the reset, max(99, 2) would stay 99.
        k.IkkatuGoukeiMaxDataCounter1 = 99;
        k.IkkatuGoukeiMaxDataCounter2 = 99;
        goukei_ = data_.GetIkkatuGoukei();
        goukei_->SetDB(db_.get());
    }

    CWQData data_;
    CWQIkkatuGoukei* goukei_ = nullptr;
};

TEST_F(CWQIkkatuGoukeiReadTest, RowsAreFiledByMethodWithTheCurrentYearFirst) {
    // The current year's row was stored with another year: it takes the business's.
    AddRow("WqIkkatuGoukei", {{"ShoukyakuHousiki", 1}, {"DataCounter", 0}, {"NendoFrom", "2019-04-01"},
                              {"NendoTo", "2020-03-31"}, {"KisyuMisannyugaku", 10.0}});
    // The 2021 row is stored before the 2022 row, so the descending order checked below has to
    // come from the sort and not from the database.
    AddRow("WqIkkatuGoukei", {{"ShoukyakuHousiki", 1}, {"DataCounter", 2}, {"NendoFrom", "2021-04-01"},
                              {"NendoTo", "2022-03-31"}});
    AddRow("WqIkkatuGoukei", {{"ShoukyakuHousiki", 2}, {"DataCounter", 4}, {"NendoFrom", "2020-04-01"},
                              {"NendoTo", "2021-03-31"}, {"KisyuchoubokakakuInputKubun", 1}});
    AddRow("WqIkkatuGoukei", {{"ShoukyakuHousiki", 1}, {"DataCounter", 1}, {"NendoFrom", "2022-04-01"},
                              {"NendoTo", "2023-03-31"}, {"ToukiGendogakuInputKubun", 1},
                              {"ToukiGendogakuInput", 1234.0}, {"KessansyoRendousaki", 3}});

    goukei_->Read();

    const KANYOSAKI& k = *data_.GetKanyosaki()->GetData();
    // Method 1 has counters 0, 2 and 1, so its highest is 2 although the last row read has 1;
    // method 2 keeps its own maximum.
    EXPECT_EQ(k.IkkatuGoukeiMaxDataCounter1, 2);
    EXPECT_EQ(k.IkkatuGoukeiMaxDataCounter2, 4);
    // The maximum index is that of the last row: 3 means three stored rows and the catch-all row.
    ASSERT_EQ(goukei_->GetDataMaxIndex(1), 3);
    // The row stored with 2019 would sort last by its own year; it leads because Read gives it
    // 20230401 before sorting. The counters were chosen to equal the resulting positions.
    const int32_t years[] = {20230401, 20220401, 20210401};
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(goukei_->GetDataPtrFromIndex(1, i)->NendoFrom.ymd, years[i]);
        EXPECT_EQ(goukei_->GetDataPtrFromIndex(1, i)->DataCounter, i);
        EXPECT_EQ(goukei_->GetDataPtrFromIndex(1, i)->SonotaKubun, 0);
    }
    const IKKATUGOUKEI& current = *goukei_->GetDataPtrFromIndex(1, 0);
    EXPECT_EQ(current.NendoTo.ymd, 20240331);
    // Only the two year dates are replaced; the stored opening amount stays.
    EXPECT_EQ(current.KisyuMisannyugaku, 10.0);
    const IKKATUGOUKEI& past = *goukei_->GetDataPtrFromIndex(1, 1);
    EXPECT_EQ(past.ToukiGendogakuInput, 1234.0);
    EXPECT_EQ(past.KessansyoRendousaki, 3);
    EXPECT_EQ(goukei_->GetDataPtrFromIndex(1, 3)->SonotaKubun, 1);
    EXPECT_EQ(goukei_->GetDataPtrFromIndex(1, 3)->ShoukyakuHousiki, 1);

    ASSERT_EQ(goukei_->GetDataMaxIndex(2), 1);
    // The only stored row of method 2 is its first: it becomes the current year's.
    EXPECT_EQ(goukei_->GetDataPtrFromIndex(2, 0)->NendoFrom.ymd, 20230401);
    // The counter survives the change of year.
    EXPECT_EQ(goukei_->GetDataPtrFromIndex(2, 0)->DataCounter, 4);
    EXPECT_EQ(goukei_->GetDataPtrFromIndex(2, 1)->SonotaKubun, 1);
    EXPECT_EQ(goukei_->GetDataPtrFromIndex(2, 1)->ShoukyakuHousiki, 2);
}

// With nothing stored, the catch-all row is the front of its list and so receives the fiscal year.
TEST_F(CWQIkkatuGoukeiReadTest, WithoutRowsEachCatchAllRowIsTheCurrentYear) {
    goukei_->Read();
    const KANYOSAKI& k = *data_.GetKanyosaki()->GetData();
    EXPECT_EQ(k.IkkatuGoukeiMaxDataCounter1, 0);
    EXPECT_EQ(k.IkkatuGoukeiMaxDataCounter2, 0);
    for (int32_t method = 1; method <= 2; ++method) {
        SCOPED_TRACE(method);
        ASSERT_EQ(goukei_->GetDataMaxIndex(method), 0);
        const IKKATUGOUKEI& row = *goukei_->GetDataPtrFromIndex(method, 0);
        EXPECT_EQ(row.SonotaKubun, 1);
        EXPECT_EQ(row.NendoFrom.ymd, 20230401);
        EXPECT_EQ(row.NendoTo.ymd, 20240331);
        // The twelve-month year passes the span test, and as it starts and ends with the fiscal
        // year it cannot count as lying after it.
        EXPECT_EQ(goukei_->NendoCheck(&row), 0);
    }
}

}  // namespace
}  // namespace wq
