// How the database library stand-in keeps date-time values (COleDateTime) in SQLite: as ISO
// text, "YYYY-MM-DD" for a date and "YYYY-MM-DD HH:MM:SS" when there is a time of day, so
// that comparisons with 'YYYY-MM-DD' literals in SQL order them correctly.
#pragma once

#include <string>
#include <string_view>

#include "platform/Mfc/COleDateTime.h"

namespace wq {

// The empty text for a value that is not valid.
std::string VelkDBAFormatIso(const COleDateTime& value, bool withTime);
// Accepts the two ISO forms; anything else gives a value of status invalid.
COleDateTime VelkDBAParseIso(std::string_view text);
// True for a valid value whose time of day is not midnight.
bool VelkDBAHasTime(const COleDateTime& value);
COleDateTime VelkDBANullDateTime();
// A date at midnight (invalid when it does not exist).
COleDateTime VelkDBADate(int32_t year, int32_t month, int32_t day);

}  // namespace wq
