// The lump-sum totals: the order of the rows and the lists by accounting method.
#include "records/CWQIkkatuGoukei.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wq {
namespace {

// Exercises the totals lists in memory, with no database or settings attached. The helper fills
// just the fields that filing and ordering depend on, and AppendRow takes the row over and returns
// its address, so the tests compare positions by identity.
std::unique_ptr<IKKATUGOUKEI> Row(int32_t method, int32_t nendoFrom, int32_t kisyu, int32_t counter,
                                  int32_t sonota = 0) {
    auto r = std::make_unique<IKKATUGOUKEI>();
    r->ShoukyakuHousiki = method;
    r->NendoFrom.ymd = nendoFrom;
    r->KisyuchoubokakakuInputKubun = kisyu;
    r->DataCounter = counter;
    r->SonotaKubun = sonota;
    return r;
}

TEST(CWQIkkatuGoukeiTest, RowsOrderLatestYearFirstAndCatchAllLast) {
    CWQIkkatuGoukei g;
    IKKATUGOUKEI* sonota = g.AppendRow(Row(1, 0, 0, 0, 1));
    IKKATUGOUKEI* old = g.AppendRow(Row(1, 20210401, 0, 3));
    IKKATUGOUKEI* carried = g.AppendRow(Row(1, 20220401, 1, 2));
    IKKATUGOUKEI* tieA = g.AppendRow(Row(1, 20220401, 0, 1));
    IKKATUGOUKEI* tieB = g.AppendRow(Row(1, 20220401, 0, 1));
    IKKATUGOUKEI* higher = g.AppendRow(Row(1, 20220401, 0, 5));
    g.DataSort(1);
    // Within 20220401, input kind 0 precedes kind 1, so the row with counter 1 comes before the
    // carried one with counter 2. Higher counters then go first, and of two equal rows the one
    // appended later leads.
    const std::vector<IKKATUGOUKEI*> want = {higher, tieB, tieA, carried, old, sonota};
    for (int32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g.GetDataPtrFromIndex(1, i), want[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(g.GetDataMaxIndex(1), 5);
}

TEST(CWQIkkatuGoukeiTest, OnlyTwoListsExist) {
    CWQIkkatuGoukei g;
    EXPECT_EQ(g.GetDataMaxIndex(1), -1);
    // A method other than 1 lands in the second list, yet asking for list 3 finds nothing.
    IKKATUGOUKEI* odd = g.AppendRow(Row(3, 20220401, 0, 0));
    EXPECT_EQ(g.GetDataMaxIndex(2), 0);
    EXPECT_EQ(g.GetDataPtrFromIndex(2, 0), odd);
    EXPECT_EQ(g.GetDataMaxIndex(3), -1);
    EXPECT_EQ(g.GetDataPtrFromIndex(3, 0), nullptr);
    EXPECT_EQ(g.GetDataPtrFromIndex(2, 1), nullptr);
    EXPECT_EQ(g.GetDataPtrFromIndex(2, -1), nullptr);
    // Sorting a list that does not exist must be harmless.
    g.DataSort(0);
    g.ClearData();
    EXPECT_EQ(g.GetDataMaxIndex(2), -1);
}

TEST(CWQIkkatuGoukeiTest, CalculationDateIsCopied) {
    CWQIkkatuGoukei g;
    YMDDATA d{20240331, 5, 6, 3, 31};
    g.SetKeisanSiteibi(&d);
    // Changing the caller's date afterwards must not reach the stored one; a null pointer resets
    // it.
    d.ymd = 0;
    EXPECT_EQ(g.GetKeisanSiteibi().ymd, 20240331);
    g.SetKeisanSiteibi(nullptr);
    EXPECT_EQ(g.GetKeisanSiteibi(), YMDDATA{});
}

}  // namespace
}  // namespace wq
