// The straight-line form 16(1) before the 2007 revision: straight line and lease-period
// straight line as its two method groups, each filling its own columns, figures worked
// by hand.
#include "forms/CWQBeppyouTeigakuOld.h"

#include <gtest/gtest.h>

#include "forms/CWQBeppyou1601.h"
#include "forms/CWQBeppyou1601H18.h"
#include "forms/testing/BeppyouTestData.h"

namespace wq {
namespace {

class CWQBeppyouTeigakuOldTest : public testing::BeppyouTest {
protected:
    CWQBeppyou1601& Builder() { return *data.GetBeppyou1601(); }
    const TEIGAKUOLDLINE& Row(size_t i) { return static_cast<const TEIGAKUOLDLINE&>(*Builder().GetDataArray(0)->at(i)); }
};

TEST_F(CWQBeppyouTeigakuOldTest, StraightLineAndLeasePeriodAssetsFormTheTwoGroups) {
    // A2: straight line, bought 1 April 2023, cost 1,200,000, life 10: rate 0.100,
    // 1,200,000 x 0.100 x 12/12 = 120,000.
    Add(Asset("A2", 20230401, 1200000, 2, 10));
    // L5: lease-period straight line from 1 April 2023, cost 600,000 over a 60-month lease:
    // 600,000 x 12 / 60 = 120,000.
    Add(Asset("L5", 20230401, 600000, 5, 60, &kikai));
    Form(BK_1601, 2);
    Builder().ReCalcData();
    ASSERT_EQ(Layout(Builder()), "A2 建物小計 定額法計 - - / L5 機械装置小計 リース定額法計 - 合計");

    const TEIGAKUOLDLINE& a2 = Row(0);
    EXPECT_EQ(a2.Moji[5], "令 5・ 4");
    EXPECT_EQ(a2.Kingaku[6], 1200000);
    EXPECT_EQ(a2.Kingaku[11], 1080000);
    EXPECT_EQ(a2.Suuti[16], 10);
    EXPECT_EQ(a2.Moji[17], "0.100");
    EXPECT_EQ(a2.Moji[18], "");
    EXPECT_EQ(a2.Suuti[19], 0);
    EXPECT_EQ(a2.Suuti[20], 0);
    EXPECT_EQ(a2.Kingaku[21], 120000);
    EXPECT_EQ(a2.Kingaku[24], 120000);

    const TEIGAKUOLDLINE& l5 = Row(5);
    EXPECT_EQ(l5.MotoData.SisanCode, "L5");
    EXPECT_EQ(l5.Suuti[16], 0);
    EXPECT_EQ(l5.Moji[17], "");
    EXPECT_EQ(l5.Moji[18], "");
    EXPECT_EQ(l5.Suuti[19], 60);
    EXPECT_EQ(l5.Suuti[20], 12);
    EXPECT_EQ(l5.Kingaku[21], 120000);
    EXPECT_EQ(l5.Kingaku[24], 120000);

    // The group totals and the grand total.
    EXPECT_EQ(Row(2).Kingaku[6], 1200000);
    EXPECT_EQ(Row(7).Kingaku[6], 600000);
    EXPECT_EQ(Row(9).Kingaku[6], 1800000);
    EXPECT_EQ(Row(9).Kingaku[24], 240000);
    EXPECT_EQ(Row(9).Suuti[16], 0);
}

TEST_F(CWQBeppyouTeigakuOldTest, MonthsShortOfTheYearAreShown) {
    // Bought 1 January 2024: 3 months of 12, 1,200,000 x 0.100 x 3/12 = 30,000.
    Add(Asset("A2", 20240101, 1200000, 2, 10));
    Form(BK_1601, 2);
    Builder().ReCalcData();
    EXPECT_EQ(Row(0).Moji[18], "( 3/12)");
    EXPECT_EQ(Row(0).Kingaku[24], 30000);
}

TEST_F(CWQBeppyouTeigakuOldTest, TheOldLayoutsOtherRevisionBuildsTheSame) {
    Add(Asset("A2", 20230401, 1200000, 2, 10));
    Add(Asset("D1", 20230401, 1200000, 1, 10));
    Form(BK_1601H18, 1);
    CWQBeppyou1601H18& h18 = *data.GetBeppyou1601H18();
    h18.ReCalcData();
    // The totals table: the type total without "小計" and the grand total.
    EXPECT_EQ(Layout(h18), "建物 - - - 合計");
    EXPECT_EQ(static_cast<const TEIGAKUOLDLINE&>(*h18.GetDataArray(0)->at(4)).Kingaku[24], 120000);
}

}  // namespace
}  // namespace wq
