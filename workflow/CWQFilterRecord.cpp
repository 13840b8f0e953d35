// Filter records and the WHERE text of the data-set list.
#include "workflow/CWQFilterRecord.h"

#include <algorithm>

#include "core/CWQException.h"
#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "platform/TarnBase/TarnBpSQLLikeLiteralEscape.h"
#include "platform/TarnBase/TarnBpStringEncode16.h"
#include "platform/TarnTool/CFmDate.h"

namespace wq {
namespace {

// Turns a filter record into the condition text of a WHERE, without the keyword.
// MakeFilterWhereString works on a copy, switches off criteria that lack their text, and asks one
// clause builder after another; an empty clause means no restriction, and the rest are joined with
// AND. Typed texts enter the SQL through LIKE escaping or the checked name encoding, while
// BaseFilter is inserted as it stands and so must already be valid SQL. A name or month end that
// cannot be written raises CWQException, and no text is returned.
constexpr const char kKessanUnwritable[] = "検索条件の事業年度末日が日付になっていません。";
constexpr const char kNameUnencodable[] = "検索条件の事業者名を検索用の文字に変換できません。";

// The latest fiscal year of each business, as one correlated test on the list's rows.
constexpr const char kLatestFiscalYear[] =
    "( exists ( select * From ( select WqDataManage.VqDataKey From CmDataManage, WqDataManage,"
    "( select max( WqDataManage.JigyonendoFrom ) As JigyonendoFrom, KomonsakiCode "
    "from CmDataManage, WqDataManage where WqDataManage.VqDataKey = CmDataManage.VqDataKey "
    "group by CmDataManage.KomonsakiCode ) As JigyoMax "
    "where CmDataManage.VqDataKey = WqDataManage.VqDataKey and CmDataManage.KomonsakiCode = JigyoMax.KomonsakiCode "
    "and WqDataManage.JigyonendoFrom = JigyoMax.JigyonendoFrom ) As JigyoMaxKey "
    "where WqDataManage.VqDataKey = CmDataManage.VqDataKey and CmDataManage.VqDataKey = JigyoMaxKey.VqDataKey ) )";

// AND binds tighter than OR, so a clause that contains OR must bring its own brackets.
void Append(std::string& where, const std::string& clause) {
    if (!where.empty()) where += " AND ";
    where += clause;
}

// The pattern '<prefix><text><suffix>', with the escape clause only when the escaped text
// needs it, so that ordinary input keeps the plain form.
std::string LikePattern(const std::string& prefix, const std::string& text, const std::string& suffix) {
    bool needsEscape = false;
    // Only the typed text is escaped. The prefix and suffix stay outside, so their % signs keep
    // working as wildcards: "A1" with suffix "%" gives 'A1%'.
    std::string literal = TarnBpSQLLikeLiteralEscape(text, &needsEscape);
    std::string pattern = "'" + prefix + literal + suffix + "'";
    // The doubled backslash is C++ spelling; the SQL receives a single one.
    if (needsEscape) pattern += " ESCAPE '\\'";
    return pattern;
}

// The encoded name stands in the pattern as it is: its alphabet holds no quote, pattern
// or escape character. Anything else means the encoder changed, and no SQL is written.
std::string EncodedName(const std::string& name) {
    std::string encoded = TarnBpStringEncode16(name);
    for (char c : encoded) {
        // Lowercase hex digits are refused as well, since stored names are compared with this
        // exact form.
        bool ok = c == 'U' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        if (!ok) throw CWQException(kNameUnencodable);
    }
    return encoded;
}

// Mode 1 means begins with, 2 contains and 3 does not contain. Target 1 searches the encoded name,
// any other target the code: mode 2 with target 0 and "12" gives ( KomonsakiCode LIKE '%12%' ).
std::string KomonsakiClause(int32_t mode, int32_t target, const std::string& text) {
    const char* column = target == 1 ? "CmEN16_KomonsakiName" : "KomonsakiCode";
    auto pattern = [&](const char* prefix) {
        if (target == 1) return "'" + std::string(prefix) + EncodedName(text) + "%'";
        return LikePattern(prefix, text, "%");
    };
    switch (mode) {
        case 1: return "( " + std::string(column) + " LIKE " + pattern("") + " )";
        case 2: return "( " + std::string(column) + " LIKE " + pattern("%") + " )";
        case 3: return "( " + std::string(column) + " NOT LIKE " + pattern("%") + " )";
        default: return "";
    }
}

// The fixed widths with leading zeros make the order of the texts agree with the order of the
// dates.
std::string DateText(int32_t year, int32_t month, int32_t day) {
    return Format("%04d-%02d-%02d", year, month, day);
}

// A date with just some parts filled in does not count as empty and is written as it is.
bool IsEmptyDate(const YMDDATA& date) { return date.year == 0 && date.month == 0 && date.day == 0; }

std::string KessanClause(const FILTERDATA& f) {
    CWQYMDCalc calc;
    auto written = [&](const YMDDATA& date, const char* whenEmpty) {
        // An empty end of the range falls back to a far bound: without a start, mode 1 writes
        // JigyonendoTo >= '1988-01-01'.
        if (IsEmptyDate(date)) return std::string(whenEmpty);
        return DateText(calc.GetSeirekiYear(date), date.month, date.day);
    };
    switch (f.KessanMode) {
        case 1:
            return "( JigyonendoTo >= '" + written(f.KessanFrom, "1988-01-01") + "' ) AND ( JigyonendoTo <= '" +
                   written(f.KessanTo, "2999-01-01") + "' )";
        case 2:
            return "( JigyonendoTo = '" + DateText(calc.GetSeirekiYear(f.KessanFrom), f.KessanFrom.month,
                                                   f.KessanFrom.day) + "' )";
        case 3: {
            const int32_t year = calc.GetSeirekiYear(f.KessanFrom);
            // Finds the last day by going to the first of the next month and one day back, which
            // covers all month lengths: February 2024 runs 20240201, 20240301, 20240229.
            CFmDate last(Format("%04d%02d01", year, f.KessanFrom.month));
            // The checks run from left to right, so the day is taken off only after the month was
            // added; a failure at any step stops before SQL is written.
            if (!last.HasDate() || !last.AddMonth(1) || !last.DecDay(1)) throw CWQException(kKessanUnwritable);
            return Format("( JigyonendoTo >= '%04d-%02d-01' ) AND ( JigyonendoTo <= '", year, f.KessanFrom.month) +
                   last.GetFormat("YYYY") + "-" + last.GetFormat("MM") + "-" + last.GetFormat("DD") + "' )";
        }
        case 4: return kLatestFiscalYear;
        default: return "";
    }
}

std::string CommentClause(int32_t mode, const std::string& text) {
    switch (mode) {
        case 1: return "( Comment LIKE " + LikePattern("", text, "%") + " )";
        case 2: return "( Comment LIKE " + LikePattern("%", text, "%") + " )";
        case 3: return "( Comment Is NULL )";
        // NOT LIKE on a NULL comment yields NULL, which WHERE drops, so data sets without a
        // comment are let in by name.
        case 4: return "( Comment NOT LIKE " + LikePattern("%", text, "%") + " OR Comment Is NULL )";
        default: return "";
    }
}

// Value 1 asks for the flag set and 2 for not set, where NULL counts as not set. Other values give
// no restriction.
std::string OnOffClause(const char* column, int32_t value) {
    const std::string c = column;
    if (value == 1) return c + " = 1";
    if (value == 2) return "( " + c + " = 0 OR " + c + " Is NULL )";
    return "";
}

}  // namespace

void InitFilterData(FILTERDATA& filter) {
    // Both values are copied out first because the assignment below wipes the whole record.
    const std::string base = filter.BaseFilter;
    const CVelkCMDBopDBInfo bop = filter.BopDBInfo;
    filter = FILTERDATA();
    filter.BaseFilter = base;
    filter.BopDBInfo = bop;
}

// Unlike InitFilterData this clears field by field, so whatever is not listed here keeps its
// value. The dates become day zero with valid status, not invalid or null ones.
void ResetBopFilterData(BOPFILTERDATA& filter) {
    COleDateTime zero;
    zero.m_dt = 0.0;
    zero.SetStatus(COleDateTime::valid);
    filter.KanyoKaisiMode = 0;
    filter.KanyoKaisiDate = zero;
    filter.KanyoSyuryouMode = 0;
    filter.KanyoSyuryouDate = zero;
    filter.ExtraDateMode = 0;
    filter.ExtraDate = zero;
    filter.Yobi1Mode = filter.Yobi2Mode = filter.Yobi3Mode = filter.BikouMode = 0;
    filter.Yobi1Text.clear();
    filter.Yobi2Text.clear();
    filter.Yobi3Text.clear();
    filter.BikouText.clear();
}

std::string MakeFilterWhereString(const FILTERDATA& filter) {
    FILTERDATA f = filter;
    // A NUL would end the statement inside its literal: a typed text ends there, as the C
    // string it was typed into would.
    f.KomonsakiText.resize(std::min(f.KomonsakiText.size(), f.KomonsakiText.find('\0')));
    // Without a NUL, find gives npos, and min then keeps the full length.
    f.CommentText.resize(std::min(f.CommentText.size(), f.CommentText.find('\0')));
    // An empty text must not reach the patterns: mode 3 would become NOT LIKE '%%' and drop every
    // row.
    if (f.KomonsakiText.empty()) f.KomonsakiMode = f.KomonsakiTarget = 0;
    // Mode 3 asks for a missing comment and needs no text, so it stays on.
    if (f.CommentText.empty() && f.CommentMode != 3) f.CommentMode = 0;

    std::string where;
    auto add = [&where](const std::string& clause) {
        if (!clause.empty()) Append(where, clause);
    };
    add(KomonsakiClause(f.KomonsakiMode, f.KomonsakiTarget, f.KomonsakiText));
    add(KessanClause(f));
    if (f.HojinKojinKubun == 1 || f.HojinKojinKubun == 2) add(Format("( HojinKojinKubun = %d )", f.HojinKojinKubun));
    // The brackets hold an OR inside the base filter together when further clauses follow.
    if (!f.BaseFilter.empty()) add("( " + f.BaseFilter + " )");
    add(CommentClause(f.CommentMode, f.CommentText));
    add(OnOffClause("CarryingOutFlag", f.CarryingOut));
    // Status 0 also takes rows whose flag is NULL, -1 leaves the status open, and other values
    // must match exactly.
    if (f.Status == 0) add("( CompletionFlag = 0 OR CompletionFlag Is NULL )");
    if (f.Status != 0 && f.Status != -1) add(Format("( CompletionFlag = %s )", std::to_string(f.Status)));
    add(OnOffClause("ReadOnlyFlag", f.ReadOnly));
    return where;
}

// Finds the kind by literal text, so spacing matters. With neither text present the current kind
// stays; with both, 2 wins because it is tested last.
int32_t HojinKojinOfBaseFilter(const std::string& baseFilter, int32_t current) {
    int32_t kind = current;
    if (baseFilter.find("HojinKojinKubun = 1") != std::string::npos) kind = 1;
    if (baseFilter.find("HojinKojinKubun = 2") != std::string::npos) kind = 2;
    return kind;
}

}  // namespace wq
