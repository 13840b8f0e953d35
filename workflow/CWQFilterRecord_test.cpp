/*
 * Pins the exact SQL text that MakeFilterWhereString builds from a filter record, together with
 * the two resets and the reading of a base filter. The longer tests are tables: a row changes a
 * fresh FILTERDATA and gives the expected string, and one loop runs the rows. Nothing reaches a
 * database, so spacing, brackets and clause order count as part of the result.
 */
#include "workflow/CWQFilterRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/CWQException.h"

namespace wq {
namespace {

// Era numbers as YMDDATA stores them. The expected dates below show the offsets: year 31 of era 4
// is 2019, so 1988 is added, and year 5 of era 5 is 2023, so 2018 is added.
constexpr int32_t kHeisei = 4;
constexpr int32_t kReiwa = 5;

// Fills the era fields, the way a person enters a date, and leaves ymd at its default. The
// expected dates therefore have to be worked out from era and year: Era(kReiwa, 5, 3, 31) becomes
// 2023-03-31.
YMDDATA Era(int32_t era, int32_t year, int32_t month, int32_t day) {
    YMDDATA d;
    d.era = era;
    d.year = year;
    d.month = month;
    d.day = day;
    return d;
}

// An open end of a period gets a fixed limit, 1988-01-01 or 2999-01-01, so both comparisons are
// written even without dates. A month runs to its real last day: year 6 of Reiwa is 2024, a leap
// year, so February ends on the 29th. The "off" choices and the first state also accept NULL,
// because comparing NULL with 0 is not true in SQL and would drop those rows.
TEST(MakeFilterWhereString, WritesEachClauseInItsOrder) {
    struct Case {
        const char* name;
        std::function<void(FILTERDATA&)> set;
        std::string where;
    } cases[] = {
        {"nothing chosen", [](FILTERDATA&) {}, ""},
        {"code contains", [](FILTERDATA& f) { f.KomonsakiMode = 2, f.KomonsakiText = "12"; },
         "( KomonsakiCode LIKE '%12%' )"},
        {"code with base filter and individuals",
         [](FILTERDATA& f) {
             // The chosen kind and the base filter each add their own clause, even when both say
             // the same, so the condition appears twice and is not merged.
             f.KomonsakiMode = 2, f.KomonsakiText = "12", f.BaseFilter = "HojinKojinKubun = 2";
             f.HojinKojinKubun = 2;
         },
         "( KomonsakiCode LIKE '%12%' ) AND ( HojinKojinKubun = 2 ) AND ( HojinKojinKubun = 2 )"},
        {"code starts with", [](FILTERDATA& f) { f.KomonsakiMode = 1, f.KomonsakiText = "A-0"; },
         "( KomonsakiCode LIKE 'A-0%' )"},
        {"code does not contain", [](FILTERDATA& f) { f.KomonsakiMode = 3, f.KomonsakiText = "9"; },
         "( KomonsakiCode NOT LIKE '%9%' )"},
        {"name starts with, encoded",
         [](FILTERDATA& f) { f.KomonsakiMode = 1, f.KomonsakiTarget = 1, f.KomonsakiText = "山A"; },
         "( CmEN16_KomonsakiName LIKE 'U5C71U0041%' )"},
        {"name does not contain",
         [](FILTERDATA& f) { f.KomonsakiMode = 3, f.KomonsakiTarget = 1, f.KomonsakiText = "%"; },
         "( CmEN16_KomonsakiName NOT LIKE '%U0025%' )"},
        {"empty business text adds nothing", [](FILTERDATA& f) { f.KomonsakiMode = 1, f.KomonsakiTarget = 1; }, ""},
        {"period with only the to date", [](FILTERDATA& f) { f.KessanMode = 1, f.KessanTo = Era(kReiwa, 5, 3, 31); },
         "( JigyonendoTo >= '1988-01-01' ) AND ( JigyonendoTo <= '2023-03-31' )"},
        {"period without dates", [](FILTERDATA& f) { f.KessanMode = 1; },
         "( JigyonendoTo >= '1988-01-01' ) AND ( JigyonendoTo <= '2999-01-01' )"},
        {"period with both dates",
         [](FILTERDATA& f) {
             // The last day of Heisei and the first of Reiwa: two eras and the years 31 and 1 must
             // still come out as consecutive days of 2019.
             f.KessanMode = 1, f.KessanFrom = Era(kHeisei, 31, 4, 30), f.KessanTo = Era(kReiwa, 1, 5, 1);
         },
         "( JigyonendoTo >= '2019-04-30' ) AND ( JigyonendoTo <= '2019-05-01' )"},
        {"one date", [](FILTERDATA& f) { f.KessanMode = 2, f.KessanFrom = Era(kReiwa, 5, 12, 31); },
         "( JigyonendoTo = '2023-12-31' )"},
        {"month of a leap February", [](FILTERDATA& f) { f.KessanMode = 3, f.KessanFrom = Era(kReiwa, 6, 2, 0); },
         "( JigyonendoTo >= '2024-02-01' ) AND ( JigyonendoTo <= '2024-02-29' )"},
        {"month of a common February", [](FILTERDATA& f) { f.KessanMode = 3, f.KessanFrom = Era(kReiwa, 5, 2, 0); },
         "( JigyonendoTo >= '2023-02-01' ) AND ( JigyonendoTo <= '2023-02-28' )"},
        {"month of December", [](FILTERDATA& f) { f.KessanMode = 3, f.KessanFrom = Era(kReiwa, 5, 12, 0); },
         "( JigyonendoTo >= '2023-12-01' ) AND ( JigyonendoTo <= '2023-12-31' )"},
        {"corporations", [](FILTERDATA& f) { f.HojinKojinKubun = 1; }, "( HojinKojinKubun = 1 )"},
        {"base filter alone", [](FILTERDATA& f) { f.BaseFilter = "HojinKojinKubun = 2"; },
         "( HojinKojinKubun = 2 )"},
        {"comment starts with", [](FILTERDATA& f) { f.CommentMode = 1, f.CommentText = "期末"; },
         "( Comment LIKE '期末%' )"},
        {"comment contains", [](FILTERDATA& f) { f.CommentMode = 2, f.CommentText = "確認"; },
         "( Comment LIKE '%確認%' )"},
        {"comment not entered ignores its text", [](FILTERDATA& f) { f.CommentMode = 3, f.CommentText = "x"; },
         "( Comment Is NULL )"},
        {"comment does not contain", [](FILTERDATA& f) { f.CommentMode = 4, f.CommentText = "済"; },
         "( Comment NOT LIKE '%済%' OR Comment Is NULL )"},
        {"empty comment text adds nothing", [](FILTERDATA& f) { f.CommentMode = 2; }, ""},
        {"carried out", [](FILTERDATA& f) { f.CarryingOut = 1; }, "CarryingOutFlag = 1"},
        {"not carried out", [](FILTERDATA& f) { f.CarryingOut = 2; },
         "( CarryingOutFlag = 0 OR CarryingOutFlag Is NULL )"},
        {"first state", [](FILTERDATA& f) { f.Status = 0; }, "( CompletionFlag = 0 OR CompletionFlag Is NULL )"},
        {"third state", [](FILTERDATA& f) { f.Status = 2; }, "( CompletionFlag = 2 )"},
        {"read-only", [](FILTERDATA& f) { f.ReadOnly = 1; }, "ReadOnlyFlag = 1"},
        {"not read-only", [](FILTERDATA& f) { f.ReadOnly = 2; }, "( ReadOnlyFlag = 0 OR ReadOnlyFlag Is NULL )"},
        {"everything, in order",
         [](FILTERDATA& f) {
             // Sets one condition in each group to fix the sequence: business, fiscal year end,
             // kind and base filter, comment, carried out, state, read-only. Clauses containing OR
             // need their brackets here, since AND binds more tightly and the alternative would
             // otherwise escape the other conditions.
             f.KomonsakiMode = 1, f.KomonsakiText = "0", f.KessanMode = 2, f.KessanFrom = Era(kReiwa, 5, 12, 31);
             f.HojinKojinKubun = 2, f.BaseFilter = "HojinKojinKubun = 2", f.CommentMode = 3, f.CarryingOut = 2;
             f.Status = 1, f.ReadOnly = 1;
         },
         "( KomonsakiCode LIKE '0%' ) AND ( JigyonendoTo = '2023-12-31' ) AND ( HojinKojinKubun = 2 ) AND "
         "( HojinKojinKubun = 2 ) AND ( Comment Is NULL ) AND ( CarryingOutFlag = 0 OR CarryingOutFlag Is NULL ) "
         "AND ( CompletionFlag = 1 ) AND ReadOnlyFlag = 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FILTERDATA f;
        c.set(f);
        const FILTERDATA before = f;
        EXPECT_EQ(MakeFilterWhereString(f), c.where);
        EXPECT_EQ(f.KomonsakiMode, before.KomonsakiMode);
        EXPECT_EQ(f.CommentMode, before.CommentMode);
    }
}

// The inner select takes the largest JigyonendoFrom per KomonsakiCode, and a join finds the keys
// of the rows with that start. With periods starting 2022-01-01 and 2023-01-01 for one business,
// only the second passes. The text is long, so its beginning, two joints and its end are checked
// instead of the whole.
TEST(MakeFilterWhereString, LatestFiscalYearIsOneCorrelatedTest) {
    FILTERDATA f;
    f.KessanMode = 4;
    const std::string where = MakeFilterWhereString(f);
    EXPECT_EQ(where.rfind("( exists ( select * From ( select WqDataManage.VqDataKey From CmDataManage, WqDataManage,( "
                          "select max( WqDataManage.JigyonendoFrom ) As JigyonendoFrom, KomonsakiCode from",
                          0),
              0u);
    EXPECT_NE(where.find("group by CmDataManage.KomonsakiCode ) As JigyoMax where"), std::string::npos);
    EXPECT_NE(where.find("and WqDataManage.JigyonendoFrom = JigyoMax.JigyonendoFrom ) As JigyoMaxKey where"),
              std::string::npos);
    EXPECT_TRUE(where.ends_with("where WqDataManage.VqDataKey = CmDataManage.VqDataKey and CmDataManage.VqDataKey = "
                                "JigyoMaxKey.VqDataKey ) )"));
}

// Typed texts stay inside their literals; the plain form is kept for ordinary input.
TEST(MakeFilterWhereString, QuotesAndPatternCharactersStayLiteral) {
    struct Case {
        int32_t target;
        bool comment;
        const char* text;
        std::string where;
    } cases[] = {
        {0, false, "a'b", "( KomonsakiCode LIKE 'a''b%' )"},
        {0, false, "A_1", "( KomonsakiCode LIKE 'A\\_1%' ESCAPE '\\' )"},
        {0, false, "x' OR 1=1 --", "( KomonsakiCode LIKE 'x'' OR 1=1 --%' )"},
        {1, false, "x' OR 1=1 --", "( CmEN16_KomonsakiName LIKE 'U0078U0027U0020U004FU0052U0020U0031U003DU0031U0020"
                                   "U002DU002D%' )"},
        {0, true, "50%", "( Comment LIKE '50\\%%' ESCAPE '\\' )"},
        {0, true, "C:\\", "( Comment LIKE 'C:\\\\%' ESCAPE '\\' )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FILTERDATA f;
        if (c.comment) {
            f.CommentMode = 1, f.CommentText = c.text;
        } else {
            f.KomonsakiMode = 1, f.KomonsakiTarget = c.target, f.KomonsakiText = c.text;
        }
        EXPECT_EQ(MakeFilterWhereString(f), c.where);
    }
    FILTERDATA f;
    // ESCAPE belongs to the LIKE before it, so it has to stand ahead of the OR. The NULL
    // alternative keeps rows without a comment, for which NOT LIKE is not true.
    f.CommentMode = 4, f.CommentText = "5_0";
    EXPECT_EQ(MakeFilterWhereString(f), "( Comment NOT LIKE '%5\\_0%' ESCAPE '\\' OR Comment Is NULL )");
}

// A NUL byte would end the statement in the middle of its literal; a typed text ends there,
// as it would have in the C string it was typed into.
TEST(MakeFilterWhereString, ATypedTextEndsAtItsFirstNul) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes behind the NUL; a plain literal would already end there and the
    // rows would show nothing. In the last row the text has two bytes but counts as empty, so it
    // adds no clause.
    struct Case {
        const char* name;
        std::function<void(FILTERDATA&)> set;
        std::string where;
    } cases[] = {
        {"comment", [](FILTERDATA& f) { f.CommentMode = 2, f.CommentText = "ab\0' OR 1=1"s; },
         "( Comment LIKE '%ab%' )"},
        {"code", [](FILTERDATA& f) { f.KomonsakiMode = 1, f.KomonsakiText = "x\0y"s; }, "( KomonsakiCode LIKE 'x%' )"},
        {"name", [](FILTERDATA& f) { f.KomonsakiMode = 2, f.KomonsakiTarget = 1, f.KomonsakiText = "A\0B"s; },
         "( CmEN16_KomonsakiName LIKE '%U0041%' )"},
        {"nothing before the NUL", [](FILTERDATA& f) { f.CommentMode = 1, f.CommentText = "\0x"s; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FILTERDATA f;
        c.set(f);
        EXPECT_EQ(MakeFilterWhereString(f), c.where);
    }
}

TEST(FilterRecords, DefaultsAndResetsKeepWhatTheyMust) {
    FILTERDATA f;
    f.KomonsakiMode = 2, f.KomonsakiText = "x", f.KessanMode = 1, f.KessanFrom = Era(kReiwa, 1, 1, 1);
    f.CommentMode = 4, f.CommentText = "c", f.Status = 3, f.RegisteredOnly = 1, f.Server = "S";
    f.BaseFilter = "HojinKojinKubun = 2", f.WhereString = "w", f.BopDBInfo.DisplayName = "DATABASE(既定)";
    InitFilterData(f);
    EXPECT_EQ(f.KomonsakiMode, 0);
    EXPECT_EQ(f.KomonsakiText, "");
    EXPECT_EQ(f.KessanFrom, YMDDATA());
    EXPECT_EQ(f.Status, -1);
    EXPECT_EQ(f.RegisteredOnly, 0);
    EXPECT_EQ(f.Server, "");
    EXPECT_EQ(f.WhereString, "");
    EXPECT_EQ(f.BaseFilter, "HojinKojinKubun = 2");
    EXPECT_EQ(f.BopDBInfo.DisplayName, "DATABASE(既定)");

    BOPFILTERDATA bop;
    // A new record holds a null date, whereas the reset writes 0.0 with status valid, which as an
    // OLE date is 30 December 1899. After a reset, a valid status therefore does not mean that a
    // date was chosen.
    EXPECT_EQ(bop.KanyoKaisiDate.GetStatus(), COleDateTime::null);
    bop.Number1 = 7, bop.Number2 = 8, bop.ExtraMode = 2, bop.ExtraText = "e";
    bop.KanyoKaisiMode = 3, bop.Yobi2Mode = 4, bop.Yobi2Text = "y", bop.BikouMode = 1, bop.ExtraDateMode = 2;
    ResetBopFilterData(bop);
    EXPECT_EQ(bop.KanyoKaisiMode, 0);
    EXPECT_EQ(bop.KanyoKaisiDate.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(bop.KanyoKaisiDate.m_dt, 0.0);
    EXPECT_EQ(bop.ExtraDateMode, 0);
    EXPECT_EQ(bop.Yobi2Mode, 0);
    EXPECT_EQ(bop.Yobi2Text, "");
    EXPECT_EQ(bop.BikouMode, 0);
    EXPECT_EQ(bop.Number1, 7);
    EXPECT_EQ(bop.Number2, 8);
    EXPECT_EQ(bop.ExtraMode, 2);
    EXPECT_EQ(bop.ExtraText, "e");
}

// A filter naming both kinds gives 2, since the individual test comes last and overwrites the 1.
// Text that names neither returns the second argument, here 1.
TEST(FilterRecords, BaseFilterDecidesTheKindOfBusiness) {
    EXPECT_EQ(HojinKojinOfBaseFilter("HojinKojinKubun = 2", 0), 2);
    EXPECT_EQ(HojinKojinOfBaseFilter("HojinKojinKubun = 1", 0), 1);
    EXPECT_EQ(HojinKojinOfBaseFilter("HojinKojinKubun = 1 OR HojinKojinKubun = 2", 0), 2);
    EXPECT_EQ(HojinKojinOfBaseFilter("", 1), 1);
}

}  // namespace
}  // namespace wq
