// Era dates between the date library's CFmDate, the class library's date-time value and
// the texts of the screens. Era numbers are 1-based (0: no era); era years, months and
// days are numbers or their decimal texts. Each check gives 1 or 0.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Mfc/COleDateTime.h"
#include "platform/TarnTool/CFmDate.h"

namespace wq {

// Era 0 with year, month and day all 0 is the empty date (1, the date untouched);
// otherwise year, month and day must be given and form a day of that era.
int CheckWarekiDate(CFmDate& date, int32_t era, int32_t year, int32_t month, int32_t day, int32_t flags = 0);
int CheckWarekiDate(int32_t era, int32_t year, int32_t month, int32_t day);

// Four empty texts are the empty date (1). The era text is a number or an era's name.
int CheckWarekiString(CFmDate& date, const std::string& era, const std::string& year, const std::string& month,
                      const std::string& day, int32_t flags = 0);

int WarekiToOleDate(COleDateTime& out, int32_t era, int32_t year, int32_t month, int32_t day, int32_t flags = 0);
// Four empty texts give 1 and leave out untouched.
int WarekiStringToOleDate(COleDateTime& out, const std::string& era, const std::string& year,
                          const std::string& month, const std::string& day, int32_t flags = 0);
// Layout 15 reads era, year, month and day from CP932 bytes 0-3, 4-5, 8-9 and 12-13
// ("平成31年04月01日"); the empty text gives 1.
int WarekiTextToOleDate(COleDateTime& out, const std::string& text, int32_t layout, int32_t flags = 0);
int SplitDateText(const std::string& text, std::string& era, std::string& year, std::string& month,
                  std::string& day, int32_t layout);

// Era 0 with year and month 0 is the empty date; otherwise a day of that era (day 0: the
// month's first day within the era).
int CreateWarekiDate(CFmDate& date, int32_t era, int32_t year, int32_t month, int32_t day);
// Era 0 with year 0 is the empty month; otherwise a month of that era (month 0: the
// year's first month within the era).
int CreateWarekiMonth(CFmDate& date, int32_t era, int32_t year, int32_t month);

int OleDateToFmDate(const COleDateTime& value, CFmDate& date);
// out starts null; 1 with the date at midnight when date holds one.
int FmDateToOleDate(COleDateTime& out, const CFmDate& date);
// Era name, era year, month and day ("令和", "05", "04", "01").
int GetOleDateString(const COleDateTime& value, std::string& era, std::string& year, std::string& month,
                     std::string& day);
std::string FormatOleDate(const COleDateTime& value, const std::string& pattern);
// Month 1 of the 平成 year named by the last two digits of yearText, formatted.
std::string FormatEraYear(const std::string& yearText, const std::string& pattern);
void InitNullDate(COleDateTime& value);

}  // namespace wq
