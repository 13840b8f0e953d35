// The fiscal-date calculator: the fiscal-year block for years of twelve months and
// shorter, month counts by rule, era conversions, date completion and monthly periods.
#include "core/CWQYMDCalc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/IWqSettingsSource.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "core/text/WqFormat.h"
#include "platform/TarnTool/CFmDate.h"

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
namespace wq {
namespace {

class CWQYMDCalcTest : public ::testing::Test {
protected:
    // The settings object reads the registry store; each test gets an empty one.
    testing::ScopedRegistryHome home;
    void SetUp() override {
        data.CreateClass();
        calc.SetWQData(&data);
    }

    KANYOSAKI& Business() { return *data.GetKanyosaki()->GetData(); }

    // A date as the database hands it: YYYYMMDD with its era fields.
    YMDDATA Date(int32_t ymd) const {
        YMDDATA d;
        d.ymd = ymd;
        calc.SetWareki(&d);
        return d;
    }

    void Year(int32_t from, int32_t to, int32_t seturitu = 0, int32_t cyuukan = 0) {
        calc.SetNendoData(Date(from), Date(to), seturitu ? Date(seturitu) : YMDDATA{},
                          cyuukan ? Date(cyuukan) : YMDDATA{});
    }

    CWQData data;
    CWQYMDCalc calc;
};

TEST_F(CWQYMDCalcTest, FiscalBlockOfYearsOfEveryLength) {
    struct Case {
        const char* name;
        int32_t from, to, seturitu;
        int32_t hnekou, matujitu, flag, tukisuu, touki, sinkoku, sinkokuFrom, zenSinkoku, zenFrom, sikokusho;
    };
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
    Year(20230401, 20240331);
    EXPECT_EQ(calc.GetNendoData().CyuukanTukisuu, 0);
}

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
        Year(c.yearFrom, c.yearTo);
        EXPECT_EQ(calc.GetKikanTukisuu(Date(c.from), Date(c.to), c.mode), c.months);
    }
    EXPECT_EQ(calc.GetKikanTukisuu(YMDDATA{}, Date(20240515), 0), 0);
}

TEST_F(CWQYMDCalcTest, MonthCountsByTheBusinessPeriodsAndItsOwnRule) {
    Year(20230401, 20240331);
    CWQYMDCalc::Periods& p = Business().NendoMonth;
    calc.SetFromToData(p, Date(20230401), Date(20240331), YMDDATA{}, 0, 0);
    EXPECT_EQ(calc.GetKikanTukisuu(Date(20230415), Date(20230610), 1), 3);
    // A date no period holds counts as the first period.
    EXPECT_EQ(calc.GetKikanTukisuu(Date(20230415), Date(20250101), 1), 1);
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
    unbound.SetWareki(&d);
    try {
        unbound.GetKikanTukisuu(d, d, 0);
        FAIL() << "no exception";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "[SetWQData()]関数が実行されていません。");
        EXPECT_EQ(e.GetTrace(0).function, "GetKikanTukisuu()");
    }
}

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
    source.record = &k;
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
        EXPECT_EQ(d, c.want);
    }
}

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
        CWQYMDCalc fresh;
        EXPECT_EQ(fresh.AjustYMD(c.date), c.check == 0 ? c.monthEnd : 0) << "no fiscal block yet";
        Year(20230401, 20240331);
        EXPECT_EQ(calc.AjustYMD(c.date), c.monthEnd);
        Year(20230531, 20240530);
        EXPECT_EQ(calc.AjustYMD(c.date), c.onThe30th);
        YMDDATA set = c.date;
        EXPECT_EQ(calc.SetSeireki(&set, 1), c.onThe30th);
        EXPECT_EQ(set.ymd, c.onThe30th);
        set = c.date;
        EXPECT_EQ(calc.SetSeireki(&set, 0), c.check == 0 ? c.monthEnd : 0);
    }
}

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

TEST_F(CWQYMDCalcTest, AnniversaryPeriodsStepOverShortMonths) {
    CWQYMDCalc::Periods p{};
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
    EXPECT_EQ(p[9].NendoFrom.ymd, 20240121);
    EXPECT_EQ(p[9].NendoTo.ymd, 20240220);
    EXPECT_EQ(p[11].NendoTo, Date(20240420));
    calc.SetHyoudaiMonth(p);
    EXPECT_EQ(p[0].HyoudaiMonth, 4);
    EXPECT_EQ(p[8].HyoudaiMonth, 12);
    EXPECT_EQ(p[9].HyoudaiMonth, 1);
}

TEST_F(CWQYMDCalcTest, EnginePeriodsOfALongerYearFillOnlyTwelve) {
    Year(20230401, 20240630);
    CWQYMDCalc::Periods p{};
    calc.SetFromToData(p, Date(20230401), Date(20240630), YMDDATA{}, 1, 1);
    EXPECT_EQ(p[11].NendoFrom.ymd, 20240301);
    EXPECT_EQ(p[11].NendoTo.ymd, 20240331);
}

TEST_F(CWQYMDCalcTest, LumpSumDateChecks) {
    Year(20230401, 20240331, 20200401);
    YMDDATA syutoku{0, 5, 5, 6, 0};
    EXPECT_EQ(calc.CheckYMDIkkatuSyutoku(&syutoku, 0), 0);
    EXPECT_EQ(syutoku.ymd, 20230630);
    YMDDATA early{0, 4, 30, 1, 10};
    EXPECT_EQ(calc.CheckYMDIkkatuSyutoku(&early, 0), 2);
    EXPECT_EQ(calc.CheckYMDIkkatuSyutoku(&early, 1), 0);
    YMDDATA bad{7, 5, 5, 6, 31};
    EXPECT_EQ(calc.CheckYMDIkkatuSyutoku(&bad, 0), 1);
    EXPECT_EQ(bad.ymd, 0);

    YMDDATA kyouyou{0, 5, 5, 7, 1};
    EXPECT_EQ(calc.CheckYMDIkkatuKyouyou(&syutoku, &kyouyou), 0);
    EXPECT_EQ(kyouyou.ymd, 20230701);
    YMDDATA before{0, 5, 5, 6, 1};
    EXPECT_EQ(calc.CheckYMDIkkatuKyouyou(&syutoku, &before), 35);
    YMDDATA none{};
    EXPECT_EQ(calc.CheckYMDIkkatuKyouyou(&none, &kyouyou), 34);
    YMDDATA empty{};
    EXPECT_EQ(calc.CheckYMDIkkatuKyouyou(&syutoku, &empty), 33);
}

TEST_F(CWQYMDCalcTest, DisplayTexts) {
    EXPECT_EQ(calc.GetYMDString({0, 5, 6, 2, 5}, 1, 1), "令和06年02月05日");
    EXPECT_EQ(calc.GetYMDString({0, 5, 6, 2, 5}, 1, 0), "令和 6年 2月 5日");
    EXPECT_EQ(calc.GetYMDString({20240205, 0, 0, 0, 0}, 2, 1), "令和 06 年 02 月 05 日");
    EXPECT_EQ(calc.GetYMDString({20240205, 0, 0, 0, 0}, 3, 1), "");
    EXPECT_EQ(calc.FormatYMD(20240205, "YYYYMMDD", 0), "20240205");
    EXPECT_EQ(calc.FormatYMD(0, "YYYYMMDD", 0), "");
    std::string era = "x", year = "x", month = "x", day = "x";
    YMDDATA d{20240200, 0, 0, 0, 0};
    calc.SetWarekiString(&d, era, year, month, day);
    EXPECT_EQ(era + year + month + day, "50602x");
}


// The era conversions are computed; these are the date library's text round trips they
// replaced, kept here as the reference.
YMDDATA WarekiThroughText(int32_t ymd) {
    YMDDATA date;
    date.ymd = ymd;
    std::string text = Format("%08ld", ymd);
    bool noDay = false, noMonth = false;
    if (text.size() == 8) {
        if (text.compare(6, 2, "00") == 0) {
            noDay = true;
            text.replace(6, 2, "01");
        }
        if (text.compare(4, 2, "00") == 0) {
            noMonth = true;
            text.replace(4, 2, "01");
        }
    }
    CFmDate d;
    if (!d.SetDate(text)) {
        date.era = CFmDate::GetLatestEra() + 1;
        return date;
    }
    const std::string w = d.GetFormat("WYYMMDD");
    date.era = d.GetEra() + 1;
    date.year = std::atoi(w.substr(1, 2).c_str());
    date.month = noMonth ? 0 : std::atoi(w.substr(3, 2).c_str());
    date.day = noDay ? 0 : std::atoi(w.substr(5, 2).c_str());
    return date;
}

int32_t SeirekiThroughLibrary(const YMDDATA& date) {
    const int32_t latest = CFmDate::GetLatestEra();
    const int32_t index = date.era <= 0 || date.era > latest + 1 ? latest : date.era - 1;
    CFmDate d;
    return d.SetCheck(date.year, date.month, date.day, index, 0) ? d.GetYMD() : 0;
}

// Every day number of 1860 to 2130 with months and days 00 to 32, a month 13, the era
// boundaries, the years of three-digit era years, the earliest and latest years the library
// holds, negatives and numbers past eight digits.
TEST(CWQYMDCalcEra, SetWarekiAgreesWithTheLibraryText) {
    CWQYMDCalc calc;
    std::vector<int32_t> numbers = {-99999999, -10000000, -9999999, -1, 0, 1, 101, 10101, 9991231, 10000000,
                                    99991231, 99991232, 99999999, 100000000, 2147483647, -2147483647 - 1};
    for (int32_t year : {1, 999, 1000, 1867, 2117, 2118, 2119, 3000, 9998, 9999}) {
        for (int32_t md : {0, 100, 101, 229, 1231, 1299, 1300}) numbers.push_back(year * 10000 + md);
    }
    for (int32_t year = 1860; year <= 2130; ++year) {
        for (int32_t month = 0; month <= 13; ++month) {
            for (int32_t day = 0; day <= 32; ++day) numbers.push_back(year * 10000 + month * 100 + day);
        }
    }
    int32_t held = 0;
    for (const int32_t ymd : numbers) {
        YMDDATA computed;
        computed.ymd = ymd;
        calc.SetWareki(&computed);
        const YMDDATA expected = WarekiThroughText(ymd);
        ASSERT_EQ(computed, expected) << ymd << " gave " << computed.era << "/" << computed.year << "/"
                                      << computed.month << "/" << computed.day;
        if (expected.year != 0) ++held;
    }
    EXPECT_GT(held, 90000) << "the range must hold real days, not only refusals";
}

// Every era (and the numbers that mean the latest) with era years 0 to 120, western years,
// months 0 to 13 and days 0 to 32: days outside their era, before the first era, 29
// February of leap and common years.
TEST(CWQYMDCalcEra, GetSeirekiYMDAgreesWithTheLibrary) {
    CWQYMDCalc calc;
    std::vector<int32_t> years;
    for (int32_t y = -1; y <= 120; ++y) years.push_back(y);
    for (int32_t y : {998, 999, 1000, 1868, 1900, 1989, 2000, 2019, 2100, 9999, 10000}) years.push_back(y);
    int32_t held = 0;
    for (int32_t era = -1; era <= 7; ++era) {
        for (const int32_t year : years) {
            for (int32_t month = 0; month <= 13; ++month) {
                for (int32_t day = 0; day <= 32; ++day) {
                    YMDDATA date;
                    date.era = era;
                    date.year = year;
                    date.month = month;
                    date.day = day;
                    const int32_t expected = SeirekiThroughLibrary(date);
                    ASSERT_EQ(calc.GetSeirekiYMD(date), expected)
                        << "era " << era << " year " << year << " month " << month << " day " << day;
                    if (expected != 0) ++held;
                }
            }
        }
    }
    EXPECT_GT(held, 50000);
}

}  // namespace
}  // namespace wq
