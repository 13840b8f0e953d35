// The ordinary depreciation of a corporation's impaired fixed asset around the impairment:
// an entered arbitrary amount and an increase split at the impairment date, an asset
// impaired only earlier (old declining balance without residual, an entered amount as of
// an earlier date), the remaining life, and the statuses that book nothing. Amounts in yen
// of a twelve-month year (April 2023 to March 2024) unless stated.
#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

class ImpairmentOrdinaryTest : public SisanCalcTest {
protected:
    // Straight line over 10 years from April 2021 for 1,000,000 (rate 0.100), opening
    // 800,000, impaired on the given day this year and split there.
    SISAN StraightLine(int32_t impaired, double sonsitu) {
        SISAN s = Asset(20210401, 1000000, 2, 10);
        s.Kisyuchoubokakaku = 800000;
        ImpairedThisYear(s, impaired, sonsitu);
        return s;
    }
};

TEST_F(ImpairmentOrdinaryTest, AnArbitraryAmountIsSplitAtTheImpairment) {
    // 120,000 entered for the year, impaired on 15 July: four months before (40,000) and
    // eight after (80,000). Book value 800,000 - 40,000 = 760,000 before the loss of
    // 100,000, 660,000 after; the year books the whole 120,000.
    SISAN s = StraightLine(20230715, 100000);
    s.NinniShoukyakuInputKubun = 1;
    s.NinniShoukyakuInput = 120000;
    calc.CalcAll(&s);
    ASSERT_EQ(calc.IsToukiGenson(&s), 1);
    EXPECT_EQ(s.GensonMaeTukisuu, 4);
    EXPECT_EQ(s.GensonGoTukisuu, 8);
    EXPECT_EQ(s.GensonMaeShoukyakugaku, 40000);
    EXPECT_EQ(s.GensonTMaechouboKeisan, 760000);
    EXPECT_EQ(s.GensonTAtochoubo, 660000);
    EXPECT_EQ(s.GensonGoShoukyakugaku, 80000);
    EXPECT_EQ(s.ToukiShoukyakugaku, 120000);
    EXPECT_EQ(s.Kimatuchoubokakaku, 800000 - 120000 - 100000);
}

TEST_F(ImpairmentOrdinaryTest, AnIncreaseIsAddedToEachPart) {
    // Impaired on 15 August: five months before at 0.100 on the cost, 1,000,000 x 100 x 5
    // / 12 / 1000 = 41,666, plus a tenth cut to 4,166: 45,832. Book value before 754,168;
    // the loss of 454,168 leaves 300,000. Life 7 after (rate 143): 7 x (143 x 300,000) / 12
    // / 1000 = 25,025, plus 2,502: 27,527. The year 45,832 + 27,527 = 73,359.
    SISAN s = StraightLine(20230815, 454168);
    s.ZoukaJissiKubun = 1;
    s.ZoukaWriai = 10;
    calc.CalcAll(&s);
    EXPECT_EQ(s.GensonMaeTukigaku, 41666);
    EXPECT_EQ(s.GensonMaeShoukyakugaku, 45832);
    EXPECT_EQ(s.GensonTAtochoubo, 300000);
    EXPECT_EQ(s.GensonGoTukigaku, 25025);
    EXPECT_EQ(s.GensonGoShoukyakugaku, 27527);
    EXPECT_EQ(s.ToukiShoukyakugaku, 73359);
}

// An entered increase goes on each part only as far as the room above the floor, as it
// does without an impairment; a negative entry counts as none. Impaired on 15 August,
// five months before and seven after of a twelve-month year.
//   100,000 entered: before 41,666 + 5/12 of it (41,666) = 83,332, leaving 716,668; the
//     loss of 706,668 leaves 10,000, room 9,999 above the memorandum 1 yen. After: the
//     method's amount with the rest of the increase (58,333) passes the room, so 7/12 of
//     it (5,832) and the increase cut to 4,167 take exactly 9,999 (before: 5,832 + 58,333
//     = 64,165, which the year's 93,331 no longer added up to). The books close at 1.
//   -50,000 entered: as none. Before 41,666, leaving 758,334; the loss of 458,334 leaves
//     300,000; after 7 x (143 x 300,000) / 12 / 1000 = 25,025; the year 66,691.
TEST_F(ImpairmentOrdinaryTest, AnEnteredIncreaseStopsAtTheFloorAndANegativeOneCountsAsNone) {
    struct Case {
        const char* name;
        double entered, sonsitu;
        double mae, go;
    };
    const Case cases[] = {
        {"past the room", 100000, 706668, 83332, 9999},
        {"negative", -50000, 458334, 41666, 25025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SISAN s = StraightLine(20230815, c.sonsitu);
        s.ZoukaJissiKubun = 1;
        s.ZoukaInputKubun = 1;
        s.ZoukaInput = c.entered;
        calc.CalcAll(&s);
        EXPECT_EQ(s.GensonMaeShoukyakugaku, c.mae);
        EXPECT_EQ(s.GensonTAtochoubo, 800000 - c.mae - c.sonsitu);
        EXPECT_EQ(s.GensonGoShoukyakugaku, c.go);
        EXPECT_EQ(s.ToukiShoukyakugaku, c.mae + c.go);
        EXPECT_EQ(s.Kimatuchoubokakaku, 800000 - c.mae - c.go - c.sonsitu);
    }
}

TEST_F(ImpairmentOrdinaryTest, TheBeforePartStopsAtTheFloor) {
    // From an opening value of 30,000 the five months' 41,666 would pass the memorandum
    // 1 yen: 29,999 before, leaving 1, which the loss of 10,000 takes to 0 (nothing after).
    // The year is capped by the opening value less the loss and the floor: 30,000 - 10,000
    // - 1 = 19,999, and the books close at 1.
    SISAN s = StraightLine(20230815, 10000);
    s.Kisyuchoubokakaku = 30000;
    calc.CalcAll(&s);
    EXPECT_EQ(s.GensonMaeShoukyakugaku, 29999);
    EXPECT_EQ(s.GensonTMaechouboKeisan, 1);
    EXPECT_EQ(s.GensonTAtochoubo, 0);
    EXPECT_EQ(s.GensonGoShoukyakugaku, 0);
    EXPECT_EQ(s.ToukiShoukyakugaku, 19999);
    EXPECT_EQ(s.Kimatuchoubokakaku, 1);
}

TEST_F(ImpairmentOrdinaryTest, OldDecliningBalanceWithoutResidualGrossesItsBasisUp) {
    // Life 10 from April 2005 (residual 10% = 100,000, 5% amount 50,000), impaired on
    // 15 August 2022 to 300,000 with 5 years left and the residual entered as 0.
    // Rate after it: old table rate of life 5, 0.369. Basis at this period start: seven
    // months of the impairment year were left after August: 300,000 - 7 x 300,000 x 369 /
    // 12 / 1000 = 300,000 - 64,575 = 235,425 (the impairment year is the one just before,
    // so no further year comes off).
    // The year on that basis grossed up by 10/9: 369 x 235,425 x 12 x 10/9 / 12 / 1000 =
    // 96,524.25 -> 96,524, well above the floor of 50,000 from the opening 230,000.
    SISAN s = Asset(20050401, 1000000, 1, 10);
    s.ZanzonInputRitu = 10;
    s.Kisyuchoubokakaku = 230000;
    ImpairedEarlier(s, 300000, 5);
    s.GensonKZanzonFlag = 1;
    s.GensonKZanzon = 0;
    calc.CalcAll(&s);
    ASSERT_EQ(calc.IsKanendoGenson(&s), 1);
    EXPECT_EQ(s.GensonKZanzonKeisan, 0);
    EXPECT_EQ(s.GensonKShoukyakuKeisan, 369);
    EXPECT_EQ(s.GensonKKisoKeisan, 235425);
    EXPECT_EQ(s.GensonKanendoShoukyakugaku, 96524);
    EXPECT_EQ(s.ToukiShoukyakugaku, 96524);
}

TEST_F(ImpairmentOrdinaryTest, AnEnteredAmountAsOfAnEarlierDateCountsItsMonthsOfUse) {
    // Impaired in 2022; sold on 31 December 2023, depreciated up to the sale. Calculated as
    // of 30 September, six of the nine months to the sale have passed: of the 90,000
    // entered for them, 6 x 90,000 / 9 = 60,000.
    Year(20230401, 20240331, 20230930);
    SISAN s = Asset(20210401, 1000000, 2, 10);
    s.Kisyuchoubokakaku = 600000;
    ImpairedEarlier(s, 700000, 8);
    s.JyokyakuKubun = 1;
    s.JyokyakuKeisanhouhou = 2;
    s.JyokyakuNengappi = Date(20231231);
    s.ToukishoukyakugakuInputKubun = 1;
    s.ToukishoukyakugakuInput = 90000;
    calc.CalcAll(&s);
    ASSERT_EQ(calc.IsKanendoGenson(&s), 1);
    EXPECT_EQ(calc.CalcSiyouTukisuu(&s), 6);
    EXPECT_EQ(s.GensonKanendoShoukyakugaku, 60000);
    EXPECT_EQ(s.ToukiShoukyakugaku, 60000);
}

TEST_F(ImpairmentOrdinaryTest, TheRemainingLifeCountsTheYearsInService) {
    struct Row {
        int32_t syutoku, life, thouhou, expected;
    };
    const Row rows[] = {
        {20230401, 10, 1, 9},   // in service this year, split at the impairment
        {20230401, 10, 2, 10},  // in service this year, impaired from the period start
        {20210401, 10, 2, 8},   // two years before this one
        {20100401, 5, 1, 1},    // in service longer than its life: one year is left
        {20191001, 6, 1, 1},    // four years back reaches life - 2: 6 - 4 - 1
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.syutoku);
        SISAN s = Asset(r.syutoku, 1000000, 2, r.life);
        s.Kisyuchoubokakaku = r.syutoku < 20230401 ? 500000 : 0;
        ImpairedThisYear(s, 20230815, 1000, r.thouhou);
        calc.CalcAll(&s);
        EXPECT_EQ(s.GensonTTaiyouKeisan, r.expected);
    }
}

TEST_F(ImpairmentOrdinaryTest, DisposedWithoutDepreciationInTheYearBooksNothing) {
    // Scrapped on 31 December by the method that takes no depreciation in that year: the
    // book values around the impairment are still worked out, the year books nothing.
    SISAN s = StraightLine(20230815, 100000);
    s.JyokyakuKubun = 1;
    s.JyokyakuKeisanhouhou = 1;
    s.JyokyakuNengappi = Date(20231231);
    calc.CalcAll(&s);
    ASSERT_EQ(calc.DataKubun(&s, 0), 20011);
    ASSERT_EQ(calc.IsToukiGenson(&s), 1);
    EXPECT_EQ(s.GensonTMaechouboKeisan, 800000);
    EXPECT_EQ(s.GensonTAtochoubo, 700000);
    EXPECT_EQ(s.ToukiShoukyakugaku, 0);
}

TEST_F(ImpairmentOrdinaryTest, ANullLifeIsCalculatedWithoutError) {
    // No useful life entered on an asset put in service this year: no rate, no amounts,
    // and the recalculation goes on.
    SISAN s = Asset(20230401, 1000000, 1, 0);
    ImpairedThisYear(s, 20230815, 100000);
    calc.CalcAll(&s);
    ASSERT_EQ(calc.IsToukiGenson(&s), 1);
    EXPECT_EQ(s.GensonTTaiyouKeisan, -1);
    EXPECT_EQ(s.GensonTShoukyakuKeisan, 0);
    EXPECT_EQ(s.GensonTChouseimaeShoukyakugaku, 0);
    EXPECT_EQ(s.GensonGoShoukyakugaku, 0);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
