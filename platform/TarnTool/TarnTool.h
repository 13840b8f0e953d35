// Stand-in of the maker's date library. What the program uses of it:
//   CFmDate   the era table (GetLatestEra, GetEraInfo: names, one-character names,
//             letters, first and last days), SetCheck, Create, construction from
//             "YYYYMMDD" or from year, month, day and era index, GetEra, GetEraYear,
//             GetEraName, GetEraShortName, GetEraLetter, GetFormat/Format with the
//             patterns "YYYYMMDD", "WYYMMDD", "YYYY", "YY", "MM", "DD", "ＷＷ" and
//             "ＷＷ YY 年 MM 月 DD 日";
//   CDateData AddDay/DecDay, AddMonth/DecMonth, AddYear/DecYear (landing on the month's
//             last day when the day does not exist there), GetYear, GetMonth, GetDay,
//             GetYMD, comparison.
#pragma once

#include "platform/TarnTool/CDateData.h"
#include "platform/TarnTool/CFmDate.h"
