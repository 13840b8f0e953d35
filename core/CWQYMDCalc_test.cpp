// The fiscal-date calculator: the fiscal-year block for years of twelve months and
// shorter, month counts by rule, era conversions, date completion and monthly periods.
#include "core/CWQYMDCalc.h"

#include <gtest/gtest.h>

#include <string>

#include "core/IWqSettingsSource.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
namespace wq {
namespace {

// Every test gets a calculator bound to its own data set but without a fiscal block. The block
// appears only when Year or SetNendoData runs, so tests of date completion and of the month-end
// rule call one of them first.
class CWQYMDCalcTest : public ::testing::Test {
protected:
    // The settings object reads the registry store; each test gets an empty one.
    testing::ScopedRegistryHome home;
    void SetUp() override {
        data.CreateClass();
        calc.SetWQData(&data);
    }

    // Returned by reference, so a test can fill the periods or switch the month-count rule in the
    // data set's own record.
    KANYOSAKI& Business() { return *data.GetKanyosaki()->GetData(); }

    // A date as the database hands it: YYYYMMDD with its era fields.
    YMDDATA Date(int32_t ymd) const {
        // SetWareki derives the era fields from ymd alone. It fills in the latest era even for a
        // number that is no date, so the result is never the same as an empty YMDDATA.
        YMDDATA d;
        d.ymd = ymd;
        calc.SetWareki(&d);
        return d;
    }

    // A 0 for the establishment or interim date means "not given" and is passed as an empty
    // YMDDATA. Date(0) would not do, because it carries an era number.
    void Year(int32_t from, int32_t to, int32_t seturitu = 0, int32_t cyuukan = 0) {
        calc.SetNendoData(Date(from), Date(to), seturitu ? Date(seturitu) : YMDDATA{},
                          cyuukan ? Date(cyuukan) : YMDDATA{});
    }

    // Members are built in this order and destroyed in reverse: the empty registry store is in
    // place before the data set exists, and calc, which keeps only a pointer to data, goes first.
    CWQData data;
    CWQYMDCalc calc;
};

// The cases pin how the block follows from the year's end. An end on 31 March 2024 gives the
// filing date 20240101, while 30 September 2024 gives 20250101. The filing range runs from 2
// January of the year before to that date, and the previous one lies a year earlier. A business
// founded on 1 July 2023 starts its term that day, so its months to 31 March are 9, not 12.
TEST_F(CWQYMDCalcTest, FiscalBlockOfYearsOfEveryLength) {
    struct Case {
        const char* name;
        int32_t from, to, seturitu;
        int32_t hnekou, matujitu, flag, tukisuu, touki, sinkoku, sinkokuFrom, zenSinkoku, zenFrom, sikokusho;
    };
    // The last row crosses an era change: the year ends in 令和1, but its filing date 20190101 still
    // belongs to 平成31.
    const Case cases[] = {
        {"April to March", 20230401, 20240331, 0, 1, 1, 0, 12, 20230401, 20240101, 20230102, 20230101, 20220102, 1},
        {"calendar year", 20240101, 20241231, 0, 1, 1, 0, 12, 20240101, 20250101, 20240102, 20240101, 20230102, 1},
        {"six months", 20240401, 20240930, 0, 0, 1, 0, 6, 20240401, 20250101, 20240102, 20240101, 20230102, 0},
        {"nine months", 20240401, 20241231, 0, 2, 1, 1, 9, 20240401, 20250101, 20240102, 20240101, 20230102, 1},
        {"ends on the 20th", 20230421, 20240420, 0, 1, 2, 0, 12, 20230421, 20240101, 20230102, 20230101, 20220102, 1},
        {"founded in the year", 20230401, 20240331, 20230701, 1, 1, 2, 9, 20230701, 20240101, 20230102, 20230101,
         20220102, 1},
        {"ends in the first era year", 20180601, 20190531, 0, 1, 1, 0, 12, 20180601, 20190101, 20180102, 20180101,
         20170102, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Year(c.from, c.to, c.seturitu);
        const NENDODATA n = calc.GetNendoData();
        EXPECT_EQ(n.HnekouNnendoKubun, c.hnekou);
        EXPECT_EQ(n.MatujituKubun, c.matujitu);
        EXPECT_EQ(n.NendoFlag, c.flag);
        EXPECT_EQ(n.ToukiTukisuu, c.tukisuu);
        EXPECT_EQ(n.ToukiFromYMD.ymd, c.touki);
        // Comparing with Date(...) checks the era fields as well as the number.
        EXPECT_EQ(n.ToukiToYMD, Date(c.to));
        EXPECT_EQ(n.SinkokuNendoYMD, Date(c.sinkoku));
        EXPECT_EQ(n.SinkokuNendoFrom, c.sinkokuFrom);
        EXPECT_EQ(n.SinkokuNendoTo, c.sinkoku);
        EXPECT_EQ(n.ZenSinkokuNendoYMD, Date(c.zenSinkoku));
        EXPECT_EQ(n.ZenSinkokuNendoFrom, c.zenFrom);
        EXPECT_EQ(n.ZenSinkokuNendoTo, c.zenSinkoku);
        EXPECT_EQ(n.SikokushoTaishouUmu, c.sikokusho);
    }
}

TEST_F(CWQYMDCalcTest, InterimMonthsAndTheDatesTakeTheirYmdFromTheEraFields) {
    YMDDATA from = Date(20230401);
    from.ymd = 99999999;  // stale: the era fields decide
    YMDDATA cyuukan = Date(20230930);
    calc.SetNendoData(from, Date(20240331), YMDDATA{}, cyuukan);
    const NENDODATA n = calc.GetNendoData();
    EXPECT_EQ(n.ToukiFromYMD.ymd, 20230401);
    EXPECT_EQ(n.CyuukannYMD.ymd, 20230930);
    EXPECT_EQ(n.CyuukanTukisuu, 6);
    // A second call replaces the interim result: with no interim date the count is 0 again instead
    // of the earlier 6.
    Year(20230401, 20240331);
    EXPECT_EQ(calc.GetNendoData().CyuukanTukisuu, 0);
}

// A begun month counts as a whole one. By the calendar, 15 April to 14 May is 1 month, and one day
// more begins a second. Under the month-end rule a year ending on a month's last day counts the
// calendar months touched, so both ends give 2. A year ending on the 20th gives the calendar
// results, 1 and 2.
TEST_F(CWQYMDCalcTest, MonthCountsByRule) {
    struct Case {
        const char* name;
        int32_t yearFrom, yearTo;  // the business's fiscal year
        int32_t from, to, mode, months;
    };
    const Case cases[] = {
        {"calendar, a day short", 20230401, 20240331, 20240415, 20240514, 0, 1},
        {"calendar, on the day", 20230401, 20240331, 20240415, 20240515, 0, 2},
        {"calendar, a year", 20230401, 20240331, 20230401, 20240331, 0, 12},
        {"calendar, reversed", 20230401, 20240331, 20240515, 20240415, 0, 0},
        {"month-end rule, month-end year", 20230401, 20240331, 20240415, 20240514, 2, 2},
        {"month-end rule, month-end year, on the day", 20230401, 20240331, 20240415, 20240515, 2, 2},
        {"month-end rule, year ending on the 20th", 20230421, 20240420, 20240415, 20240514, 2, 1},
        {"month-end rule, year ending on the 20th, on the day", 20230421, 20240420, 20240415, 20240515, 2, 2},
        {"unknown mode", 20230401, 20240331, 20240415, 20240515, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mode 2 takes its month-end kind from the fiscal block, so the year has to be set before
        // each count.
        Year(c.yearFrom, c.yearTo);
        EXPECT_EQ(calc.GetKikanTukisuu(Date(c.from), Date(c.to), c.mode), c.months);
    }
    // An unset start gives 0 rather than an error, even though the data set is bound.
    EXPECT_EQ(calc.GetKikanTukisuu(YMDDATA{}, Date(20240515), 0), 0);
}

TEST_F(CWQYMDCalcTest, MonthCountsByTheBusinessPeriodsAndItsOwnRule) {
    Year(20230401, 20240331);
    CWQYMDCalc::Periods& p = Business().NendoMonth;
    // The periods are written straight into the business's record, which is where modes 1 and 99
    // and GetTukiIndex look them up.
    calc.SetFromToData(p, Date(20230401), Date(20240331), YMDDATA{}, 0, 0);
    // 15 April lies in period 0 and 10 June in period 2, so the count is 2 - 0 + 1 = 3. Counting
    // by the calendar would give only 2, as the third month would begin on 15 June.
    EXPECT_EQ(calc.GetKikanTukisuu(Date(20230415), Date(20230610), 1), 3);
    // A date no period holds counts as the first period.
    EXPECT_EQ(calc.GetKikanTukisuu(Date(20230415), Date(20250101), 1), 1);
    // Mode 99 takes its rule from this field; with 1 it counts by the periods, hence the same 3 as
    // mode 1.
    Business().TukisuuKeisanKubun = 1;
    EXPECT_EQ(calc.GetKikanTukisuu(Date(20230415), Date(20230610), 99), 3);
    EXPECT_EQ(calc.GetTukiIndex(20230610), 2);
    EXPECT_EQ(calc.GetTukiIndex(20250101), -1);
    EXPECT_EQ(calc.GetTukiIndex(0), -1);
}

TEST_F(CWQYMDCalcTest, MonthCountsNeedTheDataSetWhateverTheMode) {
    CWQYMDCalc unbound;
    YMDDATA d;
    d.ymd = 20240415;
    // The date is complete, so the call cannot end early with the 0 that an unset date gives.
    unbound.SetWareki(&d);
    try {
        unbound.GetKikanTukisuu(d, d, 0);
        FAIL() << "no exception";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "[SetWQData()]関数が実行されていません。");
        // The first trace entry names the public method that was called.
        EXPECT_EQ(e.GetTrace(0).function, "GetKikanTukisuu()");
    }
}

// The calculator needs only the settings interface, so a small local source replaces the data set.
// A source that is bound but has no record is refused with the same message as no source at all.
TEST(CWQYMDCalcSourceTest, AnySettingsSourceServesTheMonthCountsAndAnEmptyOneIsRefused) {
    struct Source final : IWqSettingsSource {
        const KANYOSAKI* record = nullptr;
        const KANYOSAKI* GetSettings() const override { return record; }
    } source;
    CWQYMDCalc calc;
    calc.SetWQData(&source);
    YMDDATA from, to;
    from.ymd = 20240415;
    to.ymd = 20240515;
    calc.SetWareki(&from);
    calc.SetWareki(&to);
    try {
        calc.GetKikanTukisuu(from, to, 99);
        FAIL() << "no exception";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "[SetWQData()]関数が実行されていません。");
    }
    KANYOSAKI k;
    k.TukisuuKeisanKubun = 0;
    // The record is supplied after binding and without a second SetWQData, so the calculator has
    // to ask the source again on each call.
    source.record = &k;
    // With rule 0 the result is 2, the same as the calendar count for 15 April to 15 May.
    EXPECT_EQ(calc.GetKikanTukisuu(from, to, 99), 2);
}

TEST_F(CWQYMDCalcTest, EraFieldsFromTheNumber) {
    struct Case {
        int32_t ymd;
        YMDDATA want;
    };
    const Case cases[] = {
        {20240215, {20240215, 5, 6, 2, 15}},  {20240200, {20240200, 5, 6, 2, 0}},
        {20240000, {20240000, 5, 6, 0, 0}},   {19890107, {19890107, 3, 64, 1, 7}},
        {19890108, {19890108, 4, 1, 1, 8}},   {20190501, {20190501, 5, 1, 5, 1}},
        {123, {123, 5, 0, 0, 0}},             {20240230, {20240230, 5, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ymd);
        YMDDATA d;
        d.ymd = c.ymd;
        calc.SetWareki(&d);
        // The whole struct is compared, which also shows that ymd keeps its value when the number
        // is no date, as with 20240230.
        EXPECT_EQ(d, c.want);
    }
}

// Each date goes through a calculator without a block, then a month-end year, then a year ending
// on the 30th. Only dates lacking just the day (check 2) differ between them; a full date always
// gives its own number and the other kinds give 0.
TEST_F(CWQYMDCalcTest, ChecksAndCompletion) {
    struct Case {
        YMDDATA date;
        int32_t check;
        int32_t monthEnd;   // completed in a year ending on a month's last day
        int32_t onThe30th;  // completed in a year ending on the 30th
    };
    const Case cases[] = {
        {{0, 5, 6, 2, 15}, 0, 20240215, 20240215},
        {{0, 0, 0, 0, 0}, 1, 0, 0},
        // February has no 30th; the year that ends on the 30th keeps it as a number.
        {{0, 5, 6, 2, 0}, 2, 20240229, 20240230},
        {{0, 5, 6, 12, 0}, 2, 20241231, 20241230},
        {{0, 0, 6, 2, 30}, 3, 0, 0},
        {{0, 0, 6, 2, 0}, 4, 0, 0},
        {{0, 5, 6, 2, 30}, 99, 0, 0},
        // 令和1 begins on 1 May: 1 April of it is no date.
        {{0, 5, 1, 4, 1}, 99, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.date.era << "/" << c.date.year << "/" << c.date.month << "/"
                                        << c.date.day);
        EXPECT_EQ(calc.GetYMDCheck(c.date), c.check);
        // Without a fiscal block there is no month-end kind to complete a day from, so only full
        // dates give a number.
        CWQYMDCalc fresh;
        EXPECT_EQ(fresh.AjustYMD(c.date), c.check == 0 ? c.monthEnd : 0) << "no fiscal block yet";
        Year(20230401, 20240331);
        EXPECT_EQ(calc.AjustYMD(c.date), c.monthEnd);
        // May has 31 days, so an end on 30 May is not a month end and the day 30 itself is used
        // for completion. This year stays in force for the SetSeireki calls below.
        Year(20230531, 20240530);
        EXPECT_EQ(calc.AjustYMD(c.date), c.onThe30th);
        // SetSeireki writes the result into the date it is given, so it works on a copy of the
        // constant case.
        YMDDATA set = c.date;
        EXPECT_EQ(calc.SetSeireki(&set, 1), c.onThe30th);
        EXPECT_EQ(set.ymd, c.onThe30th);
        set = c.date;
        // With complete 0 a missing day is not filled in, so 令和6 February gives 0 here instead of
        // 20240230.
        EXPECT_EQ(calc.SetSeireki(&set, 0), c.check == 0 ? c.monthEnd : 0);
    }
}

// The index is the era number less one, and anything outside 1..5 falls back to 4. The western
// year adds the era year to the year before the era began: 1988 + 31 = 2019 for 平成, 2018 + 6 =
// 2024 for the fallback 令和.
TEST_F(CWQYMDCalcTest, EraIndexAndWesternYear) {
    EXPECT_EQ(calc.ChangeEraIndex(1), 0);
    EXPECT_EQ(calc.ChangeEraIndex(5), 4);
    EXPECT_EQ(calc.ChangeEraIndex(0), 4);
    EXPECT_EQ(calc.ChangeEraIndex(6), 4);
    EXPECT_EQ(calc.ChangeEraIndex(-1), 4);
    EXPECT_EQ(calc.GetSeirekiYear({0, 4, 31, 0, 0}), 2019);
    EXPECT_EQ(calc.GetSeirekiYear({0, 9, 6, 0, 0}), 2024);
    EXPECT_EQ(calc.GetEraName("4"), "平成");
    EXPECT_EQ(calc.GetEraName("0"), "令和");
}

// A period ends the day before the same day n months on. From 31 January one month on there is no
// such day, so the period ends with February, on the 29th in 2024.
TEST_F(CWQYMDCalcTest, PeriodEndsAndYearsBack) {
    auto end = [this](int32_t ymd, int32_t months) {
        return calc.CalcKikanEnd(CWQYMDCalc::LibraryDate(ymd), months).GetYMD();
    };
    EXPECT_EQ(end(20230401, 12), 20240331);
    EXPECT_EQ(end(20240131, 1), 20240229);
    EXPECT_EQ(end(20230421, 12), 20240420);
    EXPECT_EQ(end(20240401, 6), 20240930);
    EXPECT_EQ(calc.CalcDecYear(CWQYMDCalc::LibraryDate(20240229), 1).GetYMD(), 20230301);
    EXPECT_EQ(calc.CalcDecYear(CWQYMDCalc::LibraryDate(20240228), 1).GetYMD(), 20230228);
}

// Each start is counted from the first start, not from the previous one. Where the month has no
// 31st the start moves to the next month's first day, so February gives 1 March, yet the following
// period is back on 31 March. Every end is the day before the next start, which leaves no gap or
// overlap, and the last one is the end passed in.
TEST_F(CWQYMDCalcTest, AnniversaryPeriodsStepOverShortMonths) {
    CWQYMDCalc::Periods p{};
    // An arbitrary mark that would show if SetFromToData touched the calendar months.
    p[0].HyoudaiMonth = 7;
    calc.SetFromToData(p, Date(20240131), Date(20250130), YMDDATA{}, 0, 0);
    const int32_t from[12] = {20240131, 20240301, 20240331, 20240501, 20240531, 20240701,
                              20240731, 20240831, 20241001, 20241031, 20241201, 20241231};
    const int32_t to[12] = {20240229, 20240330, 20240430, 20240530, 20240630, 20240730,
                            20240830, 20240930, 20241030, 20241130, 20241230, 20250130};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p[i].NendoFrom, Date(from[i]));
        EXPECT_EQ(p[i].NendoTo, Date(to[i]));
    }
    EXPECT_EQ(p[0].HyoudaiMonth, 7) << "the calendar months are left alone";
}

TEST_F(CWQYMDCalcTest, EnginePeriodsFollowTheMonthEndRule) {
    Year(20230421, 20240420);
    CWQYMDCalc::Periods p{};
    calc.SetFromToData(p, Date(20230421), Date(20240420), YMDDATA{}, 1, 1);
    EXPECT_EQ(p[0].NendoFrom.ymd, 20230421);
    EXPECT_EQ(p[0].NendoTo.ymd, 20230520);
    // Nine months on from 21 April 2023 the periods have passed into the next calendar year.
    EXPECT_EQ(p[9].NendoFrom.ymd, 20240121);
    EXPECT_EQ(p[9].NendoTo.ymd, 20240220);
    EXPECT_EQ(p[11].NendoTo, Date(20240420));
    // The numbering starts from the first period's start month, so the periods must be filled
    // beforehand. It wraps after December: 4 + 8 = 12 for period 8, then 1 for period 9.
    calc.SetHyoudaiMonth(p);
    EXPECT_EQ(p[0].HyoudaiMonth, 4);
    EXPECT_EQ(p[8].HyoudaiMonth, 12);
    EXPECT_EQ(p[9].HyoudaiMonth, 1);
}

// A fifteen-month year has more months than there are periods. The twelfth one keeps its own
// month, March 2024, and is not stretched to the fiscal end on 30 June.
TEST_F(CWQYMDCalcTest, EnginePeriodsOfALongerYearFillOnlyTwelve) {
    Year(20230401, 20240630);
    CWQYMDCalc::Periods p{};
    calc.SetFromToData(p, Date(20230401), Date(20240630), YMDDATA{}, 1, 1);
    EXPECT_EQ(p[11].NendoFrom.ymd, 20240301);
    EXPECT_EQ(p[11].NendoTo.ymd, 20240331);
}

// The checks complete the date, store its number in ymd and then compare. The fiscal year ends on
// a month's last day, so 令和5 June without a day becomes 20230630; the establishment date 20200401
// is the lower limit.
TEST_F(CWQYMDCalcTest, LumpSumDateChecks) {
    Year(20230401, 20240331, 20200401);
    YMDDATA syutoku{0, 5, 5, 6, 0};
    EXPECT_EQ(calc.CheckYMDIkkatuSyutoku(&syutoku, 0), 0);
    EXPECT_EQ(syutoku.ymd, 20230630);
    // 10 January 2018 lies before the establishment date, which is refused with 2 unless
    // allowEarlier is set.
    YMDDATA early{0, 4, 30, 1, 10};
    EXPECT_EQ(calc.CheckYMDIkkatuSyutoku(&early, 0), 2);
    EXPECT_EQ(calc.CheckYMDIkkatuSyutoku(&early, 1), 0);
    // June has no 31st. The stale 7 in ymd must be replaced by 0, so that no earlier number
    // survives a failed check.
    YMDDATA bad{7, 5, 5, 6, 31};
    EXPECT_EQ(calc.CheckYMDIkkatuSyutoku(&bad, 0), 1);
    EXPECT_EQ(bad.ymd, 0);

    YMDDATA kyouyou{0, 5, 5, 7, 1};
    EXPECT_EQ(calc.CheckYMDIkkatuKyouyou(&syutoku, &kyouyou), 0);
    EXPECT_EQ(kyouyou.ymd, 20230701);
    // 1 June lies before the acquisition date completed to 30 June, hence 35.
    YMDDATA before{0, 5, 5, 6, 1};
    EXPECT_EQ(calc.CheckYMDIkkatuKyouyou(&syutoku, &before), 35);
    YMDDATA none{};
    EXPECT_EQ(calc.CheckYMDIkkatuKyouyou(&none, &kyouyou), 34);
    YMDDATA empty{};
    EXPECT_EQ(calc.CheckYMDIkkatuKyouyou(&syutoku, &empty), 33);
}

// Kind 1 reads the era fields and kind 2 only ymd, so each case leaves the other source empty.
// Without zero fill a single digit is padded with a space to two places. An unknown kind gives an
// empty text.
TEST_F(CWQYMDCalcTest, DisplayTexts) {
    EXPECT_EQ(calc.GetYMDString({0, 5, 6, 2, 5}, 1, 1), "令和06年02月05日");
    EXPECT_EQ(calc.GetYMDString({0, 5, 6, 2, 5}, 1, 0), "令和 6年 2月 5日");
    EXPECT_EQ(calc.GetYMDString({20240205, 0, 0, 0, 0}, 2, 1), "令和 06 年 02 月 05 日");
    EXPECT_EQ(calc.GetYMDString({20240205, 0, 0, 0, 0}, 3, 1), "");
    EXPECT_EQ(calc.FormatYMD(20240205, "YYYYMMDD", 0), "20240205");
    EXPECT_EQ(calc.FormatYMD(0, "YYYYMMDD", 0), "");
    // The "x" marks show which texts are written: a day of 00 leaves its text untouched, while
    // era, year and month become "5", "06" and "02".
    std::string era = "x", year = "x", month = "x", day = "x";
    YMDDATA d{20240200, 0, 0, 0, 0};
    calc.SetWarekiString(&d, era, year, month, day);
    EXPECT_EQ(era + year + month + day, "50602x");
}


// A day number into its era date: the boundaries of every era, a month or day of 00 kept
// as 0, and every number that is not a day given as the latest era with no date.
TEST(CWQYMDCalcEra, SetWarekiGivesTheEraDate) {
    // Neighbouring days sit on both sides of each era change: 24 December 1926 is still year 15 of
    // era 2, and the next day is year 1 of era 3. 18680907 is the day before the first era begins.
    struct Case {
        int32_t ymd;
        int32_t era, year, month, day;
    } cases[] = {
        {20240205, 5, 6, 2, 5},     {20240229, 5, 6, 2, 29},   {20190430, 4, 31, 4, 30},
        {20190501, 5, 1, 5, 1},     {19890107, 3, 64, 1, 7},   {19890108, 4, 1, 1, 8},
        {19261224, 2, 15, 12, 24},  {19261225, 3, 1, 12, 25},  {19120729, 1, 45, 7, 29},
        {19120730, 2, 1, 7, 30},    {18680908, 1, 1, 9, 8},    {20240200, 5, 6, 2, 0},
        {20240000, 5, 6, 0, 0},
        // Not a day of any era.
        {18680907, 5, 0, 0, 0},     {20230229, 5, 0, 0, 0},    {20241301, 5, 0, 0, 0},
        {20240132, 5, 0, 0, 0},     {-1, 5, 0, 0, 0},          {100000000, 5, 0, 0, 0},
    };
    // Conversions need neither a data set nor a fiscal block, so a bare calculator is enough.
    CWQYMDCalc calc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ymd);
        YMDDATA d;
        d.ymd = c.ymd;
        calc.SetWareki(&d);
        EXPECT_EQ(d.era, c.era);
        EXPECT_EQ(d.year, c.year);
        EXPECT_EQ(d.month, c.month);
        EXPECT_EQ(d.day, c.day);
    }
}

// An era date into its day number: inside and just outside each era boundary, leap days,
// impossible months and days, and a western year typed where the era year belongs.
TEST(CWQYMDCalcEra, GetSeirekiYMDGivesTheDayOrZero) {
    // A day outside its era gives 0 even if the calendar has it: 1 May of 平成31 already belongs to
    // 令和. 29 February of 令和5 fails because 2023 is no leap year. A year such as 2024 is taken as
    // the western year itself, not added to the era's start.
    struct Case {
        int32_t era, year, month, day;
        int32_t ymd;
    } cases[] = {
        {5, 6, 2, 5, 20240205},   {5, 6, 2, 29, 20240229},  {5, 5, 2, 29, 0},
        {4, 31, 4, 30, 20190430}, {4, 31, 5, 1, 0},         {5, 1, 5, 1, 20190501},
        {5, 1, 4, 30, 0},         {3, 64, 1, 7, 19890107},  {3, 64, 1, 8, 0},
        {2, 15, 12, 24, 19261224}, {2, 15, 12, 25, 0},      {1, 1, 9, 8, 18680908},
        {1, 1, 9, 7, 0},          {5, 6, 13, 1, 0},         {5, 6, 2, 0, 0},
        {5, 6, 4, 31, 0},         {5, 2024, 2, 5, 20240205},
    };
    CWQYMDCalc calc;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.era << "/" << c.year << "/" << c.month << "/" << c.day);
        YMDDATA d;
        d.era = c.era;
        d.year = c.year;
        d.month = c.month;
        d.day = c.day;
        EXPECT_EQ(calc.GetSeirekiYMD(d), c.ymd);
    }
}

}  // namespace
}  // namespace wq
