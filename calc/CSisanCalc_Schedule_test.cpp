// Depreciation schedules over many years: each year is one CalcAll on the record whose
// opening book value is the previous year's closing value, as the year-end carry-forward
// leaves it. Every expected figure is worked out by hand in the comments beside it.
#include <vector>

#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

struct YearRow {
    int32_t from;           // first day of the fiscal year; it runs twelve months
    double carriedKaitei;   // revised value the carry-forward entered, 0 for none
    int32_t rate;           // Shoukyakuritu, thousandths
    double kaitei;          // KaiteiSyutokuKagaku
    double touki;           // ToukiShoukyakugaku
    double kimatu;          // Kimatuchoubokakaku
};

class ScheduleTest : public SisanCalcTest {
protected:
    // A calendar year ends on 31 December, one from April on 31 March.
    static int32_t YearEnd(int32_t from) {
        const int32_t year = from / 10000;
        return from % 10000 == 101 ? year * 10000 + 1231 : (year + 1) * 10000 + 331;
    }

    // Runs the rows in order on one record and checks each year.
    void Run(SISAN& s, const std::vector<YearRow>& rows, bool checkKaitei = true) {
        const double cost = s.KaiteiSyutokugaku;
        for (const YearRow& row : rows) {
            SCOPED_TRACE(::testing::Message() << "year from " << row.from);
            Year(row.from, YearEnd(row.from));
            if (row.carriedKaitei > 0) {
                s.TeirituKintougakuKubun = 1;
                s.TeirituKintougakuInput = row.carriedKaitei;
            }
            calc.CalcAll(&s);
            EXPECT_EQ(s.Shoukyakuritu, row.rate);
            if (checkKaitei) {
                EXPECT_EQ(s.KaiteiSyutokuKagaku, row.kaitei);
            }
            EXPECT_EQ(s.ToukiShoukyakugaku, row.touki);
            EXPECT_EQ(s.Kimatuchoubokakaku, row.kimatu);
            EXPECT_EQ(s.ShoukyakuRuikeiGaku, cost - row.kimatu);
            Carry(s);
        }
    }
};

// Individual, calendar years, 200% declining balance (acquired 2013), life 10: rate 0.200,
// revised rate 0.250, guarantee rate 0.06552, so the guarantee amount is 1,000,000 x
// 0.06552 = 65,520. Each year is 0.200 x the opening value, truncated, while that is not
// below 65,520: 200,000, 160,000, 128,000, 102,400, 81,920, and in year 6 0.2 x 327,680 =
// 65,536. In year 7, 0.2 x 262,144 = 52,428 falls under 65,520, so from then on 0.250 x the
// revised value 262,144 (the opening value of year 7) = 65,536, until year 10 leaves the
// memorandum value of 1 yen: 65,536 - 1 = 65,535. Running forward from any year up to 7
// finds 262,144 as the revised value; from year 8 the carry-forward enters it.
TEST_F(ScheduleTest, TwoHundredPercentDecliningBalanceOfAnIndividual) {
    Business().HojinKojinKubun = 2;
    SISAN s = Asset(20130115, 1000000, 1, 10);
    Run(s, {
               {20130101, 0, 200, 262144, 200000, 800000},
               {20140101, 0, 200, 262144, 160000, 640000},
               {20150101, 0, 200, 262144, 128000, 512000},
               {20160101, 0, 200, 262144, 102400, 409600},
               {20170101, 0, 200, 262144, 81920, 327680},
               {20180101, 0, 200, 262144, 65536, 262144},
               {20190101, 0, 250, 262144, 65536, 196608},
               {20200101, 262144, 250, 262144, 65536, 131072},
               {20210101, 262144, 250, 262144, 65536, 65536},
               {20220101, 262144, 250, 262144, 65535, 1},
               // Nothing is left but the memorandum value.
               {20230101, 262144, 250, 262144, 0, 1},
           });
    EXPECT_EQ(s.ShoukyakuHosyougaku, 65520);
}

// Year 8 of the same asset without the revised value carried: running forward from its
// opening value 196,608 finds 0.2 x 196,608 = 39,321 under the guarantee amount at once,
// so 196,608 is taken as the revised value and the year's amount is 0.25 x 196,608 = 49,152.
TEST_F(ScheduleTest, WithoutTheCarriedRevisedValueTheForwardRunStartsAgain) {
    Business().HojinKojinKubun = 2;
    Year(20200101, 20201231);
    SISAN s = Asset(20130115, 1000000, 1, 10);
    s.Kisyuchoubokakaku = 196608;
    calc.CalcAll(&s);
    EXPECT_EQ(s.KaiteiSyutokuKagaku, 196608);
    EXPECT_EQ(s.ToukiShoukyakugaku, 49152);
    EXPECT_EQ(s.Kimatuchoubokakaku, 147456);
}

// Corporation, fiscal years from April, 250% declining balance (acquired 2010), life 8:
// rate 0.313, revised rate 0.334, guarantee rate 0.05111, guarantee amount 51,110.
// 313,000; 0.313 x 687,000 = 215,031; x 471,969 = 147,726.297; x 324,243 = 101,488.059;
// x 222,755 = 69,722.315; in year 6 0.313 x 153,033 = 47,899 is under 51,110: from then
// 0.334 x 153,033 = 51,113.022 a year; year 8 stops at 1 yen: 101,920 - 51,113 = 50,807,
// of which 50,806 is depreciated.
TEST_F(ScheduleTest, TwoHundredFiftyPercentDecliningBalanceOfACorporation) {
    SISAN s = Asset(20100401, 1000000, 1, 8);
    Run(s, {
               {20100401, 0, 313, 153033, 313000, 687000},
               {20110401, 0, 313, 153033, 215031, 471969},
               {20120401, 0, 313, 153033, 147726, 324243},
               {20130401, 0, 313, 153033, 101488, 222755},
               {20140401, 0, 313, 153033, 69722, 153033},
               {20150401, 0, 334, 153033, 51113, 101920},
               {20160401, 153033, 334, 153033, 51113, 50807},
               {20170401, 153033, 334, 153033, 50806, 1},
           });
    EXPECT_EQ(s.ShoukyakuHosyougaku, 51110);
}

// New straight line (acquired 2020), individual, life 5: rate 0.200 on the cost. Put in
// service on 15 July: July to December is 6 months, 0.2 x 1,000,000 x 6 / 12 = 100,000;
// then 200,000 a year; the sixth year stops at 1 yen: 100,000 - 1 = 99,999.
TEST_F(ScheduleTest, StraightLineFromTheMonthOfService) {
    Business().HojinKojinKubun = 2;
    SISAN s = Asset(20200715, 1000000, 2, 5);
    Run(s,
        {
            {20200101, 0, 200, 0, 100000, 900000},
            {20210101, 0, 200, 0, 200000, 700000},
            {20220101, 0, 200, 0, 200000, 500000},
            {20230101, 0, 200, 0, 200000, 300000},
            {20240101, 0, 200, 0, 200000, 100000},
            {20250101, 0, 200, 0, 99999, 1},
            {20260101, 0, 200, 0, 0, 1},
        },
        false);
    EXPECT_EQ(s.KeisanKisogakuKaikei, 1000000);
}

// Old declining balance (acquired 2005), corporation, life 5: old rate 0.369, residual
// value 10%, depreciable to 95% of the cost. 369,000; 0.369 x 631,000 = 232,839; under the
// rules from April 2007 on: x 398,161 = 146,921.409; x 251,240 = 92,707.56; x 158,533 =
// 58,498.677; x 100,035 = 36,912.915; x 63,123 = 23,292 would pass the 5% amount 50,000,
// so only 13,123. From then the 5% amount less the 1-yen memorandum value, 49,999, goes in
// sixtieths: 12 x 49,999 / 60 = 9,999.8, truncated 9,999, until 1 yen is left: the sixth
// year takes the remaining 4.
TEST_F(ScheduleTest, OldDecliningBalanceToItsFivePercentAndTheFiveYearTail) {
    SISAN s = Asset(20050401, 1000000, 1, 5);
    s.ZanzonInputRitu = 10;
    s.ShoukyakukanouInputRitu = 5;
    Run(s,
        {
            {20050401, 0, 369, 0, 369000, 631000},
            {20060401, 0, 369, 0, 232839, 398161},
            {20070401, 0, 369, 0, 146921, 251240},
            {20080401, 0, 369, 0, 92707, 158533},
            {20090401, 0, 369, 0, 58498, 100035},
            {20100401, 0, 369, 0, 36912, 63123},
            {20110401, 0, 369, 0, 13123, 50000},
            {20120401, 0, 0, 0, 9999, 40001},
            {20130401, 0, 0, 0, 9999, 30002},
            {20140401, 0, 0, 0, 9999, 20003},
            {20150401, 0, 0, 0, 9999, 10004},
            {20160401, 0, 0, 0, 9999, 5},
            {20170401, 0, 0, 0, 4, 1},
            {20180401, 0, 0, 0, 0, 1},
        });
}

// Old straight line (acquired 2005), corporation, life 5: old rate 0.200 on the cost less
// the 10% residual value, 180,000 a year, down to the 5% amount 50,000 (the sixth year
// takes 50,000), then the same five-year tail of 9,999.
TEST_F(ScheduleTest, OldStraightLineToItsFivePercentAndTheFiveYearTail) {
    SISAN s = Asset(20050401, 1000000, 2, 5);
    s.ZanzonInputRitu = 10;
    s.ShoukyakukanouInputRitu = 5;
    Run(s,
        {
            {20050401, 0, 200, 0, 180000, 820000},
            {20060401, 0, 200, 0, 180000, 640000},
            {20070401, 0, 200, 0, 180000, 460000},
            {20080401, 0, 200, 0, 180000, 280000},
            {20090401, 0, 200, 0, 180000, 100000},
            {20100401, 0, 200, 0, 50000, 50000},
            {20110401, 0, 0, 0, 9999, 40001},
        });
}

// One year of a declining-balance asset around the switch to the revised rate, the same on
// each side of the calculation.
struct SwitchRow {
    int32_t year;    // calendar year
    double kisyu;    // opening book value
    int32_t rate;    // thousandths
    double kaitei;   // revised acquisition value of the side
    double touki;    // depreciation of the year
    double kimatu;   // closing book value
};

class RevisedSwitchTest : public ScheduleTest {
protected:
    void SetUp() override {
        ScheduleTest::SetUp();
        Business().HojinKojinKubun = 2;
    }

    // The rows in order on an individual's asset in service from the day, nothing carried
    // forward but the book value: the ordinary side and the tax side on a plain asset, the
    // compressed-entry side on a reserve-method asset with nothing compressed, whose books
    // then follow that side with the same figures.
    void RunAllSides(int32_t service, double cost, int32_t life, const std::vector<SwitchRow>& rows) {
        SISAN plain = Asset(service, cost, 1, life);
        SISAN reserve = Asset(service, cost, 1, life);
        reserve.AssyukuKeiriKubun = 2;
        for (const SwitchRow& row : rows) {
            SCOPED_TRACE(::testing::Message() << "year " << row.year);
            Year(row.year * 10000 + 101, row.year * 10000 + 1231);
            for (SISAN* s : {&plain, &reserve}) {
                if (row.year != rows.front().year) {
                    EXPECT_EQ(s->Kisyuchoubokakaku, row.kisyu);
                }
                calc.CalcAll(s);
                EXPECT_EQ(s->ToukiShoukyakugaku, row.touki);
                EXPECT_EQ(s->Kimatuchoubokakaku, row.kimatu);
                EXPECT_EQ(s->KimatuShoukyakuKafusoku, 0);
            }
            EXPECT_EQ(plain.Shoukyakuritu, row.rate);
            EXPECT_EQ(plain.KaiteiSyutokuKagaku, row.kaitei);
            EXPECT_EQ(plain.KaiteiSyutokuKagakuZeimu, row.kaitei);
            EXPECT_EQ(plain.ShoukyakuGendogaku, row.touki);
            EXPECT_EQ(reserve.Shoukyakuritu_Asyuku, row.rate);
            EXPECT_EQ(reserve.KaiteiSyutokuKagaku_Asyuku, row.kaitei);
            Carry(plain);
            Carry(reserve);
        }
    }
};

// 200% declining balance, life 3: rate 0.667, revised rate 1.000, guarantee rate 0.11089.
// Cost 2,461,384, so the guarantee amount is 2,461,384 x 0.11089 = 272,942.87, truncated
// 272,942. In service from 15 October 2021: October to December is 3 months of 12.
//
//   year  opening    depreciation                                            closing
//   2021  2,461,384  0.667 x 2,461,384 x 3 / 12 = 410,435.78   -> 410,435   2,050,949
//   2022  2,050,949  0.667 x 2,050,949 = 1,367,982.98         -> 1,367,982    682,967
//   2023    682,967  0.667 x 682,967 = 455,538.99              -> 455,538      227,429
//   2024    227,429  0.667 x 227,429 = 151,695 < 272,942: the switch;
//                    1.000 x 227,429, less the 1 yen kept         227,428            1
//   2025          1  nothing is left                               0                1
//
// The opening value of 2024 is itself under the guarantee amount, in the very year of the
// switch: it is the revised value. Up to 2023 the forward run finds the same 227,429; in
// 2025, with nothing carried forward, so does the run from the acquisition.
TEST_F(RevisedSwitchTest, AShortLifeOpensTheYearOfTheSwitchUnderTheGuaranteeAmount) {
    RunAllSides(20211015, 2461384, 3,
                {
                    {2021, 2461384, 667, 227429, 410435, 2050949},
                    {2022, 2050949, 667, 227429, 1367982, 682967},
                    {2023, 682967, 667, 227429, 455538, 227429},
                    {2024, 227429, 1000, 227429, 227428, 1},
                    {2025, 1, 1000, 227429, 0, 1},
                });
}

// 200% declining balance, life 5: rate 0.400, revised rate 0.500, guarantee rate 0.10800;
// cost 1,000,000, guarantee amount 108,000, in service from 15 October 2021.
//
//   year  opening    depreciation                                      closing
//   2021  1,000,000  0.4 x 1,000,000 x 3 / 12 = 100,000                 900,000
//   2022    900,000  0.4 x 900,000 = 360,000                            540,000
//   2023    540,000  0.4 x 540,000 = 216,000                            324,000
//   2024    324,000  0.4 x 324,000 = 129,600                            194,400
//   2025    194,400  0.4 x 194,400 = 77,760 < 108,000: the switch;
//                    0.5 x 194,400 = 97,200                              97,200
//   2026     97,200  0.5 x 194,400 = 97,200, less the 1 yen kept: 97,199      1
//
// 2026 opens under the guarantee amount a year after the switch. With the revised value not
// carried forward, the run from the acquisition finds the switch in 2025 and its value.
TEST_F(RevisedSwitchTest, ASwitchInAnEarlierYearIsFoundFromTheAcquisition) {
    RunAllSides(20211015, 1000000, 5,
                {
                    {2021, 1000000, 400, 194400, 100000, 900000},
                    {2022, 900000, 400, 194400, 360000, 540000},
                    {2023, 540000, 400, 194400, 216000, 324000},
                    {2024, 324000, 400, 194400, 129600, 194400},
                    {2025, 194400, 500, 194400, 97200, 97200},
                    {2026, 97200, 500, 194400, 97199, 1},
                });
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
