// The search conditions of the business data-set list: FILTERDATA (conditions on the
// data-set rows, the caller's base filter and the WHERE text built from them),
// BOPFILTERDATA (criteria the online master-data service applies to the business records
// of a business database) and CFilterData, the pair the list keeps per key. Dates are era
// fields as entered; the WHERE text writes them as 'YYYY-MM-DD'.
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"
#include "platform/VelkCMDatabase/VelkCMDatabase.h"

namespace wq {

struct FILTERDATA {
    // 0 すべて, 1 下記から始まる, 2 下記を含む, 3 下記を含まない
    int32_t KomonsakiMode = 0;
    // 0 business code, 1 business name
    int32_t KomonsakiTarget = 0;
    std::string KomonsakiText;
    // Fiscal year end: 0 すべて, 1 期間指定, 2 日付指定, 3 月指定, 4 最新事業年度
    int32_t KessanMode = 0;
    // Era, era year, month and day as entered; their YYYYMMDD stays 0.
    YMDDATA KessanFrom;
    YMDDATA KessanTo;
    // 0 すべて, 1 法人, 2 個人
    int32_t HojinKojinKubun = 0;
    // SQL from the program itself ("HojinKojinKubun = 2"), never from a person.
    std::string BaseFilter;
    std::string WhereString;
    // 0 すべて, 1 下記から始まる, 2 下記を含む, 3 未入力, 4 下記を含まない
    int32_t CommentMode = 0;
    std::string CommentText;
    // 0 すべて, 1 オン, 2 オフ
    int32_t CarryingOut = 0;
    // -1 all; n the n-th data state of the platform (0 未設定)
    int32_t Status = -1;
    // 0 すべて, 1 オン, 2 オフ
    int32_t ReadOnly = 0;
    // 1: only businesses registered in the business database
    int32_t RegisteredOnly = 0;
    // The list's connection, for the default business database.
    std::string Server;
    std::string Database;
    std::string Location;
    // The business database chosen last.
    CVelkCMDBopDBInfo BopDBInfo;
};

struct CFilterData {
    FILTERDATA Filter;
    BOPFILTERDATA BopFilter;
};

// Every choice back to すべて, the texts and the connection empty; the base filter and the
// business database stay.
void InitFilterData(FILTERDATA& filter);
// The four offered text criteria and the three dates back to すべて (dates 0.0, valid); the
// two numbers and the extra text criterion stay.
void ResetBopFilterData(BOPFILTERDATA& filter);

// The WHERE text of the conditions, clauses joined with " AND "; empty when nothing is
// chosen and there is no base filter. The record itself is not changed. Typed texts never
// leave their literal: quotes are doubled, "%", "_" and "\" are escaped with an ESCAPE
// clause added only to the patterns that need it, and the name is compared in its encoded
// form; a typed text ends at its first NUL byte. Throws CWQException when a date of the
// conditions cannot be written.
std::string MakeFilterWhereString(const FILTERDATA& filter);

// The corporation/individual choice a base filter implies: 1 or 2 when it names the kind
// (the individual test made last wins), else the choice given.
int32_t HojinKojinOfBaseFilter(const std::string& baseFilter, int32_t current);

}  // namespace wq
