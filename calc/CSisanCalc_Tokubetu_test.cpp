// Special, extra and increase depreciation of a fixed asset. Fiscal year 2023 (April to
// March) of a corporation, truncation; 200% declining balance life 10 is 0.200.
#include <gtest/gtest.h>

#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

class SpecialTest : public SisanCalcTest {
protected:
    // An asset that cost 1,000,000, put in service on the day given, with ordinary
    // depreciation of 200,000 on both sides, the 1-yen memorandum value and first-year
    // special depreciation asked for.
    SISAN WithOrdinary(int32_t service) {
        SISAN s = Asset(service, 1000000, 1, 10);
        s.ZanzonBokaKingaku = 1;
        s.FutuuShoukyakuhi = 200000;
        s.FutuuShoukyakuhiZeimu = 200000;
        s.TokubetuJissiKubun = 1;
        s.TokubetuKubun = 1;
        return s;
    }
};

// An asset bought for 1,000,000 on 1 July 2023 with ordinary depreciation 200,000, the
// 1-yen memorandum value kept: special depreciation, computed or entered, stops where
// both together would reach it, at 1,000,000 - 1 - 200,000 = 799,999, on either side.
//   30% computed: 300,000
//   entered 500,000: 500,000
//   entered 800,000 (cost - ordinary, the usual entry of a write-off): 799,999
//   entered 900,000: 799,999
//   entered -50,000 (refused by the record check): nothing
TEST_F(SpecialTest, SpecialDepreciationStopsAtTheMemorandumValue) {
    struct Case {
        int32_t wariai;
        bool entered;
        double input;
        double expected;
    };
    const Case cases[] = {
        {30, false, 0, 300000}, {0, true, 500000, 500000}, {0, true, 800000, 799999},
        {0, true, 900000, 799999}, {0, true, -50000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        SISAN s = WithOrdinary(20230701);
        s.TokubetuWariai = c.wariai;
        s.TokubetuInputKubun = c.entered ? 1 : 0;
        s.TokubetuInput = c.input;
        calc.CalcTokubetuShoukyakugaku(&s);
        calc.CalcTokubetuShoukyakugakuZeimu(&s);
        EXPECT_EQ(s.TokubetuShoukyakugaku, c.expected);
        EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, c.expected);
    }
}

// Put in service on 1 April 2020, before the year (April 2023 to March 2024): the
// first-year special depreciation of 30% belonged to 2020 and is not taken again, the
// record is one the load names; extra depreciation of 20% runs on in later years (20% of
// the ordinary 200,000 = 40,000).
TEST_F(SpecialTest, FirstYearSpecialDepreciationOnlyInTheYearOfService) {
    SISAN s = WithOrdinary(20200401);
    s.Kisyuchoubokakaku = 900000;
    s.TokubetuWariai = 30;
    calc.CalcTokubetuShoukyakugaku(&s);
    calc.CalcTokubetuShoukyakugakuZeimu(&s);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 0);
    EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, 0);
    EXPECT_TRUE(calc.IsTokubetuKanendo(&s));

    s.TokubetuKubun = 2;
    s.TokubetuWariai = 20;
    calc.CalcWarimasiShoukyakugaku(&s);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 40000);
    EXPECT_FALSE(calc.IsTokubetuKanendo(&s));

    SISAN fresh = WithOrdinary(20230701);
    EXPECT_FALSE(calc.IsTokubetuKanendo(&fresh));
}

// The part of the year's depreciation beyond the ordinary 150,000 that the statement shows:
//   special 300,000 booked, year's 450,000: 300,000
//   special 300,000 as a reserve (kind 2) or with no kind (0), year's 150,000: nothing
//   a shortfall of 141,988 carried in, year's 291,988: 141,988
//   special 300,000 with the book value leaving a year's 400,000: 250,000
TEST_F(SpecialTest, WhatTheYearBooksBeyondTheOrdinary) {
    struct Case {
        int32_t keiri;
        double special, kafusoku, year, expected;
    };
    const Case cases[] = {
        {1, 300000, 0, 450000, 300000}, {2, 300000, 0, 150000, 0}, {0, 300000, 0, 150000, 0},
        {1, 0, -141988, 291988, 141988}, {1, 300000, 0, 400000, 250000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        SISAN s;
        s.TokubetuKeiriKubun = c.keiri;
        s.TokubetuShoukyakugaku = c.special;
        s.KisyuShoukyakuKafusoku = c.kafusoku;
        s.FutuuShoukyakuhi = 150000;
        s.ToukiShoukyakugaku = c.year;
        calc.CalcTokubetuKeijyou(&s);
        EXPECT_EQ(s.TokubetuShoukyakugakuKeijyou, c.expected);
    }
}

// Bought for 1,000,000 on 1 July 2023: ordinary depreciation 1,000,000 x 0.200 x 9 / 12
// = 150,000 and special depreciation 30% of the cost, 300,000, in its first year.
TEST_F(SpecialTest, SpecialDepreciationInTheFirstYear) {
    SISAN s = Asset(20230701, 1000000, 1, 10);
    s.TokubetuJissiKubun = 1;
    s.TokubetuKubun = 1;
    s.TokubetuWariai = 30;
    calc.CalcAll(&s);
    EXPECT_EQ(s.FutuuShoukyakuhi, 150000);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 300000);
    EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, 300000);
    EXPECT_EQ(s.TokubetuZoukaShoukyakugaku, 300000);

    // On a monthly calculation date: nothing, unless the business books it monthly; the
    // tax side never.
    calc.SetKeisanSiteibi(20230930, 2, 1);
    calc.CalcAll(&s);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 0);
    EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, 0);
    Business().TokubetuShoukyakuKeijyouMonth = 1;
    calc.CalcAll(&s);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 300000);
    EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, 0);
}

// Extra depreciation of 20% on ordinary depreciation of 150,000 is 30,000 on both sides.
TEST_F(SpecialTest, ExtraDepreciation) {
    SISAN s = Asset(20230701, 1000000, 1, 10);
    s.TokubetuJissiKubun = 1;
    s.TokubetuKubun = 2;
    s.TokubetuWariai = 20;
    s.TokubetuInput = 999;
    calc.CalcAll(&s);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 30000);
    EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, 30000);
    EXPECT_EQ(s.TokubetuInput, 0);
}

// Increase depreciation of 10% on the computed 150,000: 15,000, which joins the ordinary
// depreciation (165,000).
TEST_F(SpecialTest, IncreaseDepreciation) {
    SISAN s = Asset(20230701, 1000000, 1, 10);
    s.ZoukaJissiKubun = 1;
    s.ZoukaWriai = 10;
    calc.CalcAll(&s);
    EXPECT_EQ(s.ZoukaShoukyakugaku, 15000);
    EXPECT_EQ(s.ZoukaShoukyakugakuZeimu, 15000);
    EXPECT_EQ(s.FutuuShoukyakuhi, 165000);
}

// An increase, entered or computed, goes on top of the computed depreciation only as far
// as the room above the floor; the line then adds up: ordinary = computed + increase,
// limit = ordinary, year = limit, and opening - year stays at the floor.
//   old rules, cost 1,000,000, opening 60,000, 5% floor 50,000: computed 10,000 (cut to
//     the room), entered increase 5,000 -> 0; ordinary, limit and year 10,000 (before:
//     ordinary and limit 15,000, year 10,000)
//   2007 rules, cost 1,000,000, opening 5,000, memorandum 1: computed 4,999, entered
//     increase 1 -> 0; ordinary, limit and year 4,999 (before: 5,000)
//   2007 rules, opening 5,000, increase 10% of the computed (499) -> 0
//   2007 rules, opening 500,000: computed 250,000 (straight line 4 years, 0.250), entered
//     5,000 fits: ordinary 255,000
TEST_F(SpecialTest, AnIncreaseStopsAtTheFloor) {
    struct Case {
        const char* name;
        int32_t syutoku;
        double opening;
        int32_t wariai;
        double input;
        double computed, increase;
    };
    const Case cases[] = {
        {"old rules, entered", 20050401, 60000, 0, 5000, 10000, 0},
        {"2007 rules, entered", 20200401, 5000, 0, 1, 4999, 0},
        {"2007 rules, computed", 20200401, 5000, 10, 0, 4999, 0},
        {"room enough", 20200401, 500000, 0, 5000, 250000, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SISAN s = Asset(c.syutoku, 1000000, 2, 4);
        s.Kisyuchoubokakaku = c.opening;
        s.ZoukaJissiKubun = 1;
        s.ZoukaWriai = c.wariai;
        s.ZoukaInputKubun = c.wariai == 0 ? 1 : 0;
        s.ZoukaInput = c.input;
        calc.CalcAll(&s);
        EXPECT_EQ(s.SansyutuShoukyakugaku, c.computed);
        EXPECT_EQ(s.ZoukaShoukyakugaku, c.increase);
        EXPECT_EQ(s.ZoukaShoukyakugakuZeimu, c.increase);
        EXPECT_EQ(s.FutuuShoukyakuhi, c.computed + c.increase);
        EXPECT_EQ(s.ShoukyakuGendogakuKaikei, c.computed + c.increase);
        EXPECT_EQ(s.ShoukyakuGendogaku, c.computed + c.increase);
        EXPECT_EQ(s.ToukiShoukyakugaku, c.computed + c.increase);
        EXPECT_EQ(s.Kimatuchoubokakaku, c.opening - c.computed - c.increase);
    }
}

// A one-time write-off put in service on 15 June 2021 gets no extra depreciation and its
// block is cleared; from 16 June 2021 it does.
TEST_F(SpecialTest, OneTimeWriteOffFromItsStartDate) {
    for (int32_t service : {20210615, 20210616}) {
        SCOPED_TRACE(service);
        SISAN s = Asset(20210601, 300000, 4, 3);
        s.KyouyouNengappi = Date(service);
        s.Kisyuchoubokakaku = 200000;
        s.TokubetuJissiKubun = 1;
        s.TokubetuKubun = 2;
        s.TokubetuInputKubun = 1;
        s.TokubetuInput = 1000;
        calc.CalcWarimasiShoukyakugaku(&s);
        EXPECT_EQ(s.TokubetuJissiKubun, service == 20210616 ? 1 : 0);
        EXPECT_EQ(s.TokubetuShoukyakugaku, service == 20210616 ? 1000 : 0);
    }
}

// A sold asset (disposal method 1) has no special, extra or increase depreciation.
TEST_F(SpecialTest, SoldAsset) {
    SISAN s = Asset(20200401, 1000000, 1, 10);
    s.Kisyuchoubokakaku = 800000;
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20230930);
    s.JyokyakuKeisanhouhou = 1;
    s.TokubetuJissiKubun = 1;
    s.TokubetuKubun = 2;
    s.TokubetuWariai = 30;
    s.ZoukaJissiKubun = 1;
    s.ZoukaWriai = 10;
    calc.CalcAll(&s);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 0);
    EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, 0);
    EXPECT_EQ(s.ZoukaShoukyakugaku, 0);
}

// A kind other than 1 (special) or 2 (extra) and a negative entered amount are refused by
// the record check; the calculation takes nothing for them instead of stopping.
TEST_F(SpecialTest, AnUnknownKindAndANegativeEntryAreRefusedByTheRecordCheck) {
    SISAN s = Asset(20230701, 1000000, 1, 10);
    s.TokubetuJissiKubun = 1;
    s.TokubetuKubun = 3;
    s.TokubetuWariai = 30;
    calc.CalcAll(&s);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 0);
    EXPECT_EQ(s.TokubetuShoukyakugakuZeimu, 0);
    EXPECT_EQ(calc.ErrorCheck(&s), 870);

    s.TokubetuKubun = 1;
    s.TokubetuInputKubun = 1;
    s.TokubetuInput = -50000;
    calc.CalcAll(&s);
    EXPECT_EQ(s.TokubetuShoukyakugaku, 0);
    EXPECT_EQ(calc.ErrorCheck(&s), 871);
    s.TokubetuInput = 50000;
    EXPECT_EQ(calc.ErrorCheck(&s), 0);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
