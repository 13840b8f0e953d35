// The fixed-asset-tax declaration of small-amount items. The fiscal year 2023 gives the
// declaration year 2024: this declaration covers 20230102..20240101, the previous one
// 20220102..20230101. Life 4: first-year residual rate 781, later-year 562, old
// declining-balance rate 0.438. Life 5: 815, 631, 0.369.
#include <gtest/gtest.h>

#include "calc/CShougakuSisanCalc.h"
#include "calc/CShougakuSisanCalc_TestBase.h"

namespace wq {
namespace {

using ShougakuDeclarationTest = testing::ShougakuSisanTestBase;

// Bought for 100,000 in May 2023 and valued over two declarations:
//   2024: new (class 3): 781 x 100,000 / 1000 = 78,100; book value
//         100,000 x (1 - 0.438 x 8 / 12) = 70,800 (eight months of its first year)
//   2025: continuing (class 1, second year): cut(562 x 78,100 / 1000) = 43,892; book
//         value cut(0.708 x 0.562 x 100,000) = 39,789; the previous declaration's values
//         are the 2024 ones.
TEST_F(ShougakuDeclarationTest, ValuedOverTwoDeclarations) {
    SHOUGAKUSISAN s = Item(20230515, 100000);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiShoukyakugaku, 100000);
    EXPECT_EQ(s.SyuruibetuMeisaiSyutokuNengappi.ymd, 20230515);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "001"), 3);
    EXPECT_EQ(s.ToukiHyoukagaku, 78100);
    EXPECT_EQ(s.HyoukaZanzonritu, 781);
    EXPECT_EQ(s.ToukiChouboKagaku, 70800);
    EXPECT_EQ(s.ZenHyoukagaku, 0);
    EXPECT_EQ(s.ZenChouboKagaku, 0);
    EXPECT_EQ(s.ZoukajiyuuKeisan, 1);
    EXPECT_EQ(s.GenshoujiyuuKeisan, 0);

    Year(20240101, 20241231);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiShoukyakugaku, 0);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "001"), 1);
    EXPECT_EQ(s.ToukiHyoukagaku, 43892);
    EXPECT_EQ(s.HyoukaZanzonritu, 562);
    EXPECT_EQ(s.ToukiChouboKagaku, 39789);
    EXPECT_EQ(s.ZenHyoukagaku, 78100);
    EXPECT_EQ(s.ZenChouboKagaku, 70800);
    EXPECT_EQ(s.ZoukajiyuuKeisan, 0);
}

TEST_F(ShougakuDeclarationTest, ClassesAndStatus) {
    struct Case {
        int32_t syutoku;
        int32_t genshou;  // 0: not decreased
        const char* region;
        int32_t touki;
        int32_t zenki;
        int32_t status;
    };
    const Case cases[] = {
        {20230515, 0, "001", 3, 0, 1},
        // asked for a region that is neither its own nor its former one
        {20230515, 0, "999", 0, 0, 1},
        {20220515, 0, "001", 1, 3, 1},
        {20210515, 0, "001", 1, 1, 1},
        // 1 January stood on the previous assessment date
        {20230101, 0, "001", 1, 3, 1},
        {20230102, 0, "001", 3, 0, 1},
        {20240101, 0, "001", 3, 0, 1},
        {20240102, 0, "001", 0, 0, 0},
        // gone during the declaration year, before it, after it
        {20200410, 20230915, "001", 2, 1, 1},
        {20200410, 20221201, "001", 0, 1, 1},
        {20200410, 20240201, "001", 1, 1, 1},
        // came and went within one calendar year: never on an assessment date...
        {20230301, 20231001, "001", 0, 0, 0},
        {20220301, 20220801, "001", 0, 3, 0},
        // ...unless it came on the assessment date itself
        {20230101, 20230601, "001", 2, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.syutoku << " gone " << c.genshou << " region " << c.region);
        SHOUGAKUSISAN s = Item(c.syutoku, 1000);
        if (c.genshou != 0) {
            s.GenshouSisanKubun = 1;
            s.GenshouNengappi = Date(c.genshou);
        }
        calc.CalcAll(&s);
        EXPECT_EQ(calc.GetSikokubunrui(&s, c.region), c.touki);
        EXPECT_EQ(calc.GetSikokubunruiZenki(&s, c.region), c.zenki);
        EXPECT_EQ(calc.GetSinkokushoStatus(&s), c.status);
    }
    SHOUGAKUSISAN undeclared = Item(20220515, 1000);
    undeclared.ShoukyakuSisanSyurui = 0;
    calc.CalcAll(&undeclared);
    EXPECT_EQ(calc.GetSinkokushoStatus(&undeclared), 0);
}

// Moved during 2023 from region 001 to 002, bought in June 2021 for 100,000. In its new
// region it is an increase by a move but valued as the continuing item it is (third
// declaration year): 78,100 -> 43,892 -> cut(562 x 43,892 / 1000) = 24,667; book value
// cut((1 - 0.438 x 7 / 12) x 0.562 x 0.562 x 100,000) = cut(23,514.59) = 23,514. The
// previous declaration had it in its second year: 43,892 and cut(0.7445 x 0.562 x
// 100,000) = 41,840. In its former region it is a decrease and valued at nothing.
TEST_F(ShougakuDeclarationTest, MovedItemIsAnIncreaseInTheNewRegionAndADecreaseInTheFormer) {
    SHOUGAKUSISAN s = Item(20210610, 100000);
    s.IdouUmu = 1;
    s.TiikiCode = "002";
    s.TiikiZenkaiCode = "001";
    calc.CalcAll(&s);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "002"), 3);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "001"), 2);
    EXPECT_EQ(s.ToukiHyoukagaku, 24667);
    EXPECT_EQ(s.HyoukaZanzonritu, 562);
    EXPECT_EQ(s.ToukiChouboKagaku, 23514);
    EXPECT_EQ(s.ZenHyoukagaku, 43892);
    EXPECT_EQ(s.ZenChouboKagaku, 41840);
    EXPECT_EQ(s.ZoukajiyuuKeisan, 3);
    EXPECT_EQ(s.GenshoujiyuuKeisan, 3);
    EXPECT_EQ(s.GenshoukubunKeisan, 1);

    calc.CalcHyoukagaku(&s, "001");
    calc.CalcChouboKagaku(&s, "001");
    EXPECT_EQ(s.ToukiHyoukagaku, 0);
    EXPECT_EQ(s.ToukiChouboKagaku, 0);
}

// Moved from 001 into 002 and gone within the year: 001 held it on 1 January 2023, the
// last assessment date it stood on, and declares the decrease; 002 never held it on one
// and declares nothing. Neither values it as held.
TEST_F(ShougakuDeclarationTest, MovedItemGoneDuringTheYearIsTheFormerRegionsDecrease) {
    SHOUGAKUSISAN s = Item(20210610, 100000);
    s.IdouUmu = 1;
    s.TiikiCode = "002";
    s.TiikiZenkaiCode = "001";
    s.GenshouSisanKubun = 1;
    s.GenshouNengappi = Date(20231015);
    calc.CalcAll(&s);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "001"), 2);
    EXPECT_EQ(calc.GetSikokubunrui(&s, "002"), 0);
    EXPECT_EQ(s.ToukiHyoukagaku, 0);
    EXPECT_EQ(s.ToukiChouboKagaku, 0);
}

// Each year's valuation starts from the whole yen of the year before. Cost 1,002, life 5
// (815, 631), bought in May 2022: previous declaration 815 x 1,002 / 1000 = 816.63 -> 816;
// this one 631 x 816 / 1000 = 514.896 -> 514 (not 515 from the uncut 816.63).
TEST_F(ShougakuDeclarationTest, EachYearIsValuedFromThePreviousYearsWholeYen) {
    SHOUGAKUSISAN s = Item(20220515, 1002, 5);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ZenHyoukagaku, 816);
    EXPECT_EQ(s.ToukiHyoukagaku, 514);
}

// Bought in April 2020 for 100,000, gone in September 2023: a decrease on this
// declaration, valued at nothing unless a value is entered. On the previous one it was in
// its third year: 78,100 -> 43,892 -> 24,667; book value
// cut((1 - 0.438 x 9 / 12) x 0.562 x 0.562 x 100,000) = cut(21,208.92) = 21,208.
TEST_F(ShougakuDeclarationTest, DecreaseDuringTheYear) {
    SHOUGAKUSISAN s = Item(20200410, 100000);
    s.GenshouSisanKubun = 1;
    s.GenshouNengappi = Date(20230915);
    s.ToukiHyoukagaku = 999;
    EXPECT_EQ(calc.CheckYMDJyokyaku(&s), 0);
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiHyoukagaku, 0);
    EXPECT_EQ(s.ToukiChouboKagaku, 0);
    EXPECT_EQ(s.ZenHyoukagaku, 24667);
    EXPECT_EQ(s.ZenChouboKagaku, 21208);
    EXPECT_EQ(s.ZoukajiyuuKeisan, 0);
    EXPECT_EQ(s.GenshoujiyuuKeisan, 1);
    EXPECT_EQ(s.GenshoukubunKeisan, 1);

    s.ToukiHyoukaInputKubun = 1;
    s.ToukiHyoukaInputKingaku = 12345;
    calc.CalcAll(&s);
    EXPECT_EQ(s.ToukiHyoukagaku, 12345);
    EXPECT_EQ(s.ToukiChouboKagaku, 0);
}

TEST_F(ShougakuDeclarationTest, ReasonsOfAnItemOffTheDeclarationAreClearedEvenWhenEntered) {
    SHOUGAKUSISAN s = Item(20230301, 1000);
    s.GenshouSisanKubun = 1;
    s.GenshouNengappi = Date(20231001);
    s.ZoukajiyuuInputKubun = 1;
    s.Zoukajiyuu = 5;
    s.GenshoujiyuuInputKubun = 1;
    s.Genshoujiyuu = 2;
    s.GenshoukubunInputKubun = 1;
    s.Genshoukubun = 2;
    s.ZoukajiyuuKeisan = s.GenshoujiyuuKeisan = s.GenshoukubunKeisan = 7;
    calc.CalcAll(&s);
    for (int32_t v : {s.ZoukajiyuuInputKubun, s.Zoukajiyuu, s.GenshoujiyuuInputKubun, s.Genshoujiyuu,
                      s.GenshoukubunInputKubun, s.Genshoukubun, s.ZoukajiyuuKeisan, s.GenshoujiyuuKeisan,
                      s.GenshoukubunKeisan}) {
        EXPECT_EQ(v, 0);
    }

    // Bought on 1 January it stood on that assessment date: it stays, with its entered
    // reasons.
    SHOUGAKUSISAN jan = Item(20230101, 1000);
    jan.GenshouSisanKubun = 1;
    jan.GenshouNengappi = Date(20231001);
    jan.GenshoujiyuuInputKubun = 1;
    jan.Genshoujiyuu = 2;
    calc.CalcAll(&jan);
    EXPECT_EQ(jan.GenshoujiyuuKeisan, 2);
    EXPECT_EQ(jan.GenshoukubunKeisan, 1);
}

TEST_F(ShougakuDeclarationTest, ReasonsNeverSetAreDerivedOnce) {
    SHOUGAKUSISAN moved = Item(20210610, 1000);
    moved.IdouUmu = 1;
    moved.TiikiCode = "002";
    moved.TiikiZenkaiCode = "001";
    moved.ZoukajiyuuJidouFlag = 1;
    moved.Zoukajiyuu = 3;
    moved.Genshoujiyuu = 3;
    moved.Genshoukubun = 1;
    calc.CalcAll(&moved);
    EXPECT_EQ(moved.ZoukajiyuuInputKubun, 1);
    EXPECT_EQ(moved.GenshoujiyuuInputKubun, 1);
    EXPECT_EQ(moved.GenshoukubunInputKubun, 1);
    EXPECT_EQ(moved.ZoukajiyuuJidouFlag, 0);
    EXPECT_EQ(moved.ZoukajiyuuKeisan, 3);

    // From now on the kept reasons are used: a changed one shows.
    moved.Zoukajiyuu = 2;
    calc.CalcAll(&moved);
    EXPECT_EQ(moved.ZoukajiyuuKeisan, 2);

    SHOUGAKUSISAN kept = Item(20210610, 1000);
    kept.ZoukajiyuuJidouFlag = 1;
    kept.ZoukajiyuuInputKubun = 1;
    calc.CalcAll(&kept);
    EXPECT_EQ(kept.ZoukajiyuuInputKubun, 0);
    EXPECT_EQ(kept.GenshoujiyuuInputKubun, 0);
    EXPECT_EQ(kept.GenshoukubunInputKubun, 0);
    EXPECT_EQ(kept.ZoukajiyuuJidouFlag, 0);
}

// Life 5, cost 1,000,000: 815,000 in its first year, cut(631 x v / 1000) each later one;
// never below 5% of the cost (50,000) unless a value is entered.
TEST_F(ShougakuDeclarationTest, ValuationStepsAndTheFivePercentFloor) {
    struct Case {
        int32_t syutoku;
        int32_t inputKubun;
        double input;
        double hyouka;
    };
    const Case cases[] = {
        {20210515, 0, 0, 324501},  // third year: 815,000 -> 514,265 -> 324,501
        {20120515, 0, 0, 50000},   // twelfth year: 5,145 computed, raised to the floor
        {20120515, 1, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.syutoku);
        SHOUGAKUSISAN s = Item(c.syutoku, 1000000, 5);
        s.ToukiHyoukaInputKubun = c.inputKubun;
        s.ToukiHyoukaInputKingaku = c.input;
        calc.CalcAll(&s);
        EXPECT_EQ(s.ToukiHyoukagaku, c.hyouka);
    }
    // The previous declaration's entered value carries one year on: cut(631 x 514,265 /
    // 1000) = 324,501.
    SHOUGAKUSISAN zen = Item(20120515, 1000000, 5);
    zen.ZenHyoukaInputKubun = 1;
    zen.ZenHyoukaInputKingaku = 514265;
    zen.ToukiChouboInputKubun = 1;
    zen.ToukiChouboInputKingaku = 10;
    calc.CalcAll(&zen);
    EXPECT_EQ(zen.ToukiHyoukagaku, 324501);
    EXPECT_EQ(zen.ZenHyoukagaku, 514265);
    EXPECT_EQ(zen.ToukiChouboKagaku, 10);
}

// Bought on 1 January 2022 for 100,000: one month in its first year and one more year
// elapsed. Third declaration year: 24,667; book value
// cut((1 - 0.438 / 12) x 0.562 x 0.562 x 100,000) = cut(30,431.57) = 30,431.
TEST_F(ShougakuDeclarationTest, AcquisitionOnFirstOfJanuary) {
    SHOUGAKUSISAN s = Item(20220101, 100000);
    calc.CalcAll(&s);
    EXPECT_EQ(calc.GetZennenSyutokuKuKubun(s.SyuruibetuMeisaiSyutokuNengappi, 0), 3);
    EXPECT_EQ(s.ToukiHyoukagaku, 24667);
    EXPECT_EQ(s.ToukiChouboKagaku, 30431);
}

TEST_F(ShougakuDeclarationTest, ElapsedDeclarationYears) {
    struct Case {
        int32_t hojinKojin;
        int32_t ymd;
        int32_t kisyuInput;
        int32_t years;
    };
    const Case cases[] = {
        {2, 20230515, 0, 0},  {2, 20230102, 0, 0},  {2, 20220515, 0, 2}, {2, 20210101, 0, 4},
        {2, 20240102, 0, -1}, {2, 18010101, 0, -1}, {2, 0, 0, -1},
        // an individual's item carried in with its book value is at least in its second year
        {2, 20230515, 1, 2},  {2, 20220515, 1, 2},
        {1, 20230515, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ymd << " kind " << c.hojinKojin << " input " << c.kisyuInput);
        Business().HojinKojinKubun = c.hojinKojin;
        YMDDATA d;
        d.ymd = c.ymd;
        EXPECT_EQ(calc.GetZennenSyutokuKuKubun(d, c.kisyuInput), c.years);
    }
}

// A life the tables do not hold, or life 0, gives no valuation and no book value.
TEST_F(ShougakuDeclarationTest, LivesWithoutRates) {
    for (int32_t life : {0, 101, -1}) {
        SCOPED_TRACE(life);
        SHOUGAKUSISAN s = Item(20210515, 100000, life);
        s.ZenShinkokuMijissiInputKubun = 1;
        s.HyoukaZanzonritu = 9;
        calc.CalcAll(&s);
        EXPECT_EQ(s.ToukiHyoukagaku, 0);
        EXPECT_EQ(s.ZenHyoukagaku, 0);
        EXPECT_EQ(s.ToukiChouboKagaku, 0);
        EXPECT_EQ(s.ZenChouboKagaku, 0);
        EXPECT_EQ(s.HyoukaZanzonritu, 0);
        // A continuing item keeps "not declared before" when it can be valued at all.
        EXPECT_EQ(s.ZenShinkokuMijissiInputKubun, life == 0 ? 1 : 0);
        EXPECT_EQ(s.ZoukajiyuuKeisan, 4);
    }
}

}  // namespace
}  // namespace wq
