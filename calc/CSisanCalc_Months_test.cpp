// Month counts of the fixed-asset calculator in each mode.
#include <gtest/gtest.h>

#include "calc/CSisanCalc.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
namespace wq {
namespace {

// The fixture owns both the record data and the calculator. data is declared before calc, so calc
// is destroyed first and the address handed to SetData outlives it.
class CalcKikanTukisuuTest : public ::testing::Test {
protected:
    // The settings object reads the registry store; each test gets an empty one.
    testing::ScopedRegistryHome home;
    void SetUp() override {
        data.CreateClass();
        calc.SetData(&data);
    }

    // Only ymd is set by hand; SetWareki gets the whole struct to work on from there.
    YMDDATA Date(int32_t ymd) {
        YMDDATA d;
        d.ymd = ymd;
        data.GetYMDCalc()->SetWareki(&d);
        return d;
    }

    void Year(int32_t from, int32_t to) { calc.SetJigyounendoData(Date(from), Date(to), YMDDATA{}, YMDDATA{}); }

    CWQData data;
    CSisanCalc calc;
};

// Mode 0 passes a negative count through: 15 February back to 10 January gives -1, while one day
// back inside January gives 0.
TEST_F(CalcKikanTukisuuTest, CalendarMonthsAreNotClamped) {
    Year(20240101, 20241231);
    // A part month at the end counts as one, so a single day gives 1. 31 January to 29 February
    // touches two calendar months and still gives 1.
    const struct {
        int32_t from, to, months;
    } cases[] = {
        {20240115, 20240114, 0}, {20240115, 20240115, 1}, {20230401, 20240331, 12},
        {20240131, 20240229, 1}, {20240215, 20240110, -1},
        // Empty and not-yet from dates count from the period start.
        {18010101, 20240331, 3}, {29991231, 20240331, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        EXPECT_EQ(calc.CalcKikanTukisuu(c.from, c.to, 0), c.months);
    }
}

// The third date, 1 June, replaces 1 January as the start, so the count to 31 December is 7 and
// not 12.
TEST_F(CalcKikanTukisuuTest, EmptyFromDateCountsFromTheEstablishmentInsideTheYear) {
    calc.SetJigyounendoData(Date(20240101), Date(20241231), Date(20240601), YMDDATA{});
    EXPECT_EQ(calc.CalcKikanTukisuu(18010101, 20241231, 0), 7);
}

// Months here run from the 21st to the 20th. 10 January belongs to the month ending 20 January and
// 25 May to the one ending 20 June, which makes 6; one day past 20 May turns 1 into 2.
TEST_F(CalcKikanTukisuuTest, MonthEndRuleOfAYearEndingOnThe20th) {
    Year(20230421, 20240420);
    EXPECT_EQ(calc.CalcKikanTukisuu(20240121, 20240520, 2), 4);
    EXPECT_EQ(calc.CalcKikanTukisuu(20240110, 20240525, 2), 6);
    EXPECT_EQ(calc.CalcKikanTukisuu(20230421, 20230520, 2), 1);
    EXPECT_EQ(calc.CalcKikanTukisuu(20230421, 20230521, 2), 2);
}

// 15 April to 14 May is less than a month long but touches April and May, so it gives 2. From May
// back to April gives 0.
TEST_F(CalcKikanTukisuuTest, MonthEndRuleOfAMonthEndYearCountsStartedMonths) {
    Year(20230401, 20240331);
    EXPECT_EQ(calc.CalcKikanTukisuu(20240415, 20240514, 2), 2);
    EXPECT_EQ(calc.CalcKikanTukisuu(20230401, 20240331, 2), 12);
    EXPECT_EQ(calc.CalcKikanTukisuu(20240515, 20240415, 2), 0);
}

// Year() is left out on purpose: without fiscal year dates mode 2 has no closing day to go by and
// must throw.
TEST_F(CalcKikanTukisuuTest, MonthEndRuleNeedsTheFiscalYear) {
    try {
        calc.CalcKikanTukisuu(20240415, 20240514, 2);
        FAIL() << "no exception";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "末日区分の計算が正しくありません。");
        EXPECT_EQ(e.GetTrace(0).className, "CSisanCalc");
        EXPECT_EQ(e.GetTrace(0).function, "CalcKikanTukisuu()");
    }
}

// Mode 1 reads the periods that SetFromToData puts into NendoMonth: 15 April is in the first and
// 10 June in the third, hence 3. Mode 99 lets TukisuuKeisanKubun choose, 1 for this count and 0
// for the calendar count of 2. An unknown mode gives 0.
TEST_F(CalcKikanTukisuuTest, FiscalMonthsAndTheBusinessMode) {
    Year(20230401, 20240331);
    KANYOSAKI& k = *data.GetKanyosaki()->GetData();
    data.GetYMDCalc()->SetFromToData(k.NendoMonth, Date(20230401), Date(20240331), YMDDATA{}, 0, 0);
    EXPECT_EQ(calc.CalcKikanTukisuu(20230415, 20230610, 1), 3);
    // A date outside all twelve periods counts as the first.
    EXPECT_EQ(calc.CalcKikanTukisuu(20230415, 20250101, 1), 1);
    k.TukisuuKeisanKubun = 1;
    EXPECT_EQ(calc.CalcKikanTukisuu(20230415, 20230610, 99), 3);
    k.TukisuuKeisanKubun = 0;
    EXPECT_EQ(calc.CalcKikanTukisuu(20230415, 20230610, 99), 2);
    EXPECT_EQ(calc.CalcKikanTukisuu(20230415, 20230610, 7), 0);
}

}  // namespace
}  // namespace wq
