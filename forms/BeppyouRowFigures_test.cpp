// Rows of the fixed-asset and lump-sum forms whose figures must agree with the form's own
// printed definitions: the computed columns before the memorandum floor, the months of a
// lease that ends in the year, a lump-sum batch held only as its totals row, and an asset
// the load leaves out. Every figure is worked by hand beside it; the corporation's year runs
// April 2023 to March 2024, amounts truncated, calendar months.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/CWQBeppyou1601H19.h"
#include "forms/CWQBeppyou1601H34.h"
#include "forms/CWQBeppyou1602H19.h"
#include "forms/CWQBeppyou1602H34.h"
#include "forms/CWQBeppyou1604H19.h"
#include "forms/CWQBeppyou1604H34.h"
#include "forms/CWQBeppyou1604H37.h"
#include "forms/CWQBeppyouTeigaku.h"
#include "forms/DecliningBalanceRow.h"
#include "forms/testing/BeppyouTestData.h"

namespace wq {
namespace {

class BeppyouRowFiguresTest : public testing::BeppyouTest {
protected:
    // The first detail row of a build in the detail table.
    template <class Line>
    const Line& FirstDetail(CWQBeppyou& builder, BEPPYOU_KUBUN form) {
        Form(form, 2);
        builder.ReCalcData();
        for (const BEPPYOULINE* line : *builder.GetDataArray(0))
            if (line->LineKubun == 1) return static_cast<const Line&>(*line);
        throw std::runtime_error("no detail row");
    }

    template <class Line>
    static const Line* GrandTotal(const CWQBeppyou& builder) {
        for (const BEPPYOULINE* line : *builder.GetDataArray(0)) {
            const auto& row = static_cast<const Line&>(*line);
            if (row.LineKubun == 2 && row.SyuruiName == "合計") return &row;
        }
        return nullptr;
    }

    static std::vector<std::string> DetailCodes(const CWQBeppyou& builder) {
        std::vector<std::string> codes;
        for (const BEPPYOULINE* line : *builder.GetDataArray(0))
            if (line->LineKubun == 1) codes.push_back(static_cast<const SISANLINE&>(*line).MotoData.SisanCode);
        return codes;
    }
};

// Straight line from the 2007 rules, life 10: rate 0.100. Cost 4,181,017, bought
// 1 April 2015, opening book value 383,267.
//   computed (base x rate)  4,181,017 x 0.100 = 418,101.7 -> 418,101
//   limit: the lesser of 418,101 and the book value less 1 yen, 383,267 - 1 = 383,266
TEST_F(BeppyouRowFiguresTest, StraightLineComputedAmountIsBaseTimesRateOnBothLayouts) {
    SISAN s = Asset("T1", 20150401, 4181017, 2, 10);
    s.KisyuchoubokakakuInputKubun = 1;
    s.Kisyuchoubokakaku = 383267;
    Add(s);
    for (CWQBeppyou* builder : std::vector<CWQBeppyou*>{data.GetBeppyou1601H19(), data.GetBeppyou1601H34()}) {
        const BEPPYOU_KUBUN form = builder == data.GetBeppyou1601H19() ? BK_1601H19 : BK_1601H34;
        const TEIGAKULINE& row = FirstDetail<TEIGAKULINE>(*builder, form);
        EXPECT_EQ(row.Kingaku[32], 4181017) << form;
        EXPECT_EQ(row.Moji[33], "0.100") << form;
        EXPECT_EQ(row.Kingaku[35], 418101) << form;
        EXPECT_EQ(row.Kingaku[38], 383266) << form;
        EXPECT_EQ(row.Kingaku[39], 383266) << form;
        // The totals move by the same sums: the one row is all of them.
        const TEIGAKULINE* grand = GrandTotal<TEIGAKULINE>(*builder);
        ASSERT_NE(grand, nullptr) << form;
        EXPECT_EQ(grand->Kingaku[35], 418101) << form;
        EXPECT_EQ(grand->Kingaku[38], 383266) << form;
    }
}

// 200% declining balance, life 6: rate 0.333, revised rate 0.334, guarantee rate 0.09911.
// Cost 1,500,000, bought 1 April 2017; the guarantee amount 1,500,000 x 0.09911 = 148,665.
// The revised acquisition value entered is 424,778 and the opening book value 141,028:
//   0.333 x 141,028 = 46,962 < 148,665, so the year runs on the revised value
//   computed on the revised value  424,778 x 0.334 = 141,875.85 -> 141,875
//   limit: the lesser of 141,875 and 141,028 - 1 = 141,027
TEST_F(BeppyouRowFiguresTest, DecliningBalanceRevisedAmountIsValueTimesRateOnBothLayouts) {
    SISAN s = Asset("R1", 20170401, 1500000, 1, 6);
    s.Kisyuchoubokakaku = 141028;
    s.TeirituKintougakuKubun = 1;
    s.TeirituKintougakuInput = 424778;
    Add(s);
    for (CWQBeppyou* builder : std::vector<CWQBeppyou*>{data.GetBeppyou1602H19(), data.GetBeppyou1602H34()}) {
        const BEPPYOU_KUBUN form = builder == data.GetBeppyou1602H19() ? BK_1602H19 : BK_1602H34;
        const BEPPYOULINE1602H19& row = FirstDetail<BEPPYOULINE1602H19>(*builder, form);
        EXPECT_EQ(row.Kingaku[38], 148665) << form;
        EXPECT_EQ(row.Kingaku[39], 424778) << form;
        EXPECT_EQ(row.Moji[40], "0.334") << form;
        EXPECT_EQ(row.Kingaku[42], 141875) << form;
        EXPECT_EQ(row.Kingaku[45], 141027) << form;
        EXPECT_EQ(row.Kingaku[46], 141027) << form;
        const BEPPYOULINE1602H19* grand = GrandTotal<BEPPYOULINE1602H19>(*builder);
        ASSERT_NE(grand, nullptr) << form;
        EXPECT_EQ(grand->Kingaku[42], 141875) << form;
        EXPECT_EQ(grand->Kingaku[46], 141027) << form;
    }
}

// 200% declining balance, life 2: rate 1.000 and no guarantee amount, so the year is never
// revised. Bought 1 April 2022 for 1,000,000, the first year took all but the memorandum
// 1 yen: the opening book value is 1.
//   computed  1 x 1.000 = 1
//   limit: the lesser of 1 and 1 - 1 = 0
TEST_F(BeppyouRowFiguresTest, DecliningBalanceOrdinaryAmountAtTheMemorandumValue) {
    SISAN s = Asset("O1", 20220401, 1000000, 1, 2);
    s.Kisyuchoubokakaku = 1;
    Add(s);
    const BEPPYOULINE1602H19& row = FirstDetail<BEPPYOULINE1602H19>(*data.GetBeppyou1602H19(), BK_1602H19);
    EXPECT_EQ(row.Moji[32], "1.000");
    EXPECT_EQ(row.Kingaku[35], 1);
    EXPECT_EQ(row.Kingaku[38], 0);
    EXPECT_EQ(row.Kingaku[46], 0);
}

// A lease of 500,000 over 24 months from 15 January 2022, by the lease-period method. It
// ends on 14 January 2024, within the year April 2023 to March 2024:
//   1 April 2023 to 14 January 2024 = 9 months 14 days, a part month counting whole: 10.
//   earlier years  15 Jan to 31 Mar 2022: 3 months, 500,000 x 3/24 = 62,500
//                  April 2022 to March 2023: 12 months, 500,000 x 12/24 = 250,000
//   opening value  500,000 - 62,500 - 250,000 = 187,500
//   limit  500,000 x 10/24 = 208,333, at most the value left: 187,500
TEST_F(BeppyouRowFiguresTest, ALeaseEndingInTheYearShowsTheMonthsItRuns) {
    SISAN s = Asset("L1", 20220115, 500000, 5, 24);
    s.Kisyuchoubokakaku = 187500;
    Add(s);
    const auto& h19 = FirstDetail<BEPPYOULINE1604H19>(*data.GetBeppyou1604H19(), BK_1604H19);
    EXPECT_EQ(h19.Suuti[20], 24);
    EXPECT_EQ(h19.Suuti[21], 10);
    EXPECT_EQ(h19.Kingaku[22], 187500);
    const auto& h34 = FirstDetail<BEPPYOULINE1604H34>(*data.GetBeppyou1604H34(), BK_1604H34);
    EXPECT_EQ(h34.Suuti[21], 10);
    EXPECT_EQ(h34.Kingaku[22], 187500);
    const auto& h37 = FirstDetail<BEPPYOULINE1604H37>(*data.GetBeppyou1604H37(), BK_1604H37);
    EXPECT_EQ(h37.Suuti[29], 24);
    EXPECT_EQ(h37.Suuti[30], 10);
}

// A lease running through the whole year keeps its twelve months, and one that began in
// the year counts from its start: 36 months from 1 October 2023, 6 months to 31 March.
TEST_F(BeppyouRowFiguresTest, LeaseMonthsOfLeasesThatDoNotEndInTheYear) {
    SISAN whole = Asset("L1", 20220115, 360000, 5, 36);
    whole.Kisyuchoubokakaku = 340000;
    Add(whole);
    Add(Asset("L2", 20231001, 360000, 5, 36));
    Form(BK_1604H34, 2);
    data.GetBeppyou1604H34()->ReCalcData();
    std::vector<int32_t> months;
    for (const BEPPYOULINE* line : *data.GetBeppyou1604H34()->GetDataArray(0))
        if (line->LineKubun == 1) months.push_back(static_cast<const BEPPYOULINE1604H34&>(*line).Suuti[21]);
    EXPECT_EQ(months, (std::vector<int32_t>{12, 6}));
}

TEST(LeaseLastDayTest, TheDayBeforeTheCorrespondingDay) {
    struct Case {
        int32_t start, months, last;
    } cases[] = {
        {20220115, 24, 20240114},  // the day before the 15th
        {20220401, 24, 20240331},  // from a first: the last day of the month before
        {20230131, 1, 20230228},   // no 31 February: the month's last day
        {20240131, 1, 20240229},   // in a leap year
        {20231231, 2, 20240229},   // across the year's end
    };
    for (const Case& c : cases) EXPECT_EQ(beppyou::LeaseLastDay(c.start, c.months), c.last) << c.start;
}

// A declining-balance asset with a useful life of 120 years, which no rate table holds, is
// left out at load as not output; no form may list it beside the assets the load keeps.
TEST_F(BeppyouRowFiguresTest, AnAssetTheLoadLeavesOutIsOnNoForm) {
    Add(Asset("A1", 20200401, 1000000, 1, 10));
    SISAN* leftOut = Add(Asset("A2", 20200401, 1000000, 1, 120));
    SISAN copy = *leftOut;
    CSisanCalc& calc = data.GetBeppyou1602H19()->SisanCalc;
    Form(BK_1602H19, 2);
    data.GetBeppyou1602H19()->ReCalcData();
    ASSERT_NE(calc.RecordCheck(&copy), 0);
    EXPECT_EQ(DetailCodes(*data.GetBeppyou1602H19()), (std::vector<std::string>{"A1"}));
    Form(BK_1602H34, 2);
    data.GetBeppyou1602H34()->ReCalcData();
    EXPECT_EQ(DetailCodes(*data.GetBeppyou1602H34()), (std::vector<std::string>{"A1"}));
}

}  // namespace
}  // namespace wq
