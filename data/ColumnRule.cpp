// The limits of the column kinds and the schema's text rooms.
#include "data/ColumnRule.h"

#include <cmath>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"

namespace wq {

namespace {

const char kNotAByte[] = "値[%lld]は0から255までの整数ではありません。";
const char kNotACode[] = "値[%lld]はこの項目の区分（%s）にない値です。";
const char kNotFinite[] = "有限の数値ではありません。";
const char kTooManyDigits[] = "15桁を超える金額です。金額は15桁（999兆9999億9999万9999円）までです。";
const char kNotWholeYen[] = "1円未満の端数がある金額です。金額は1円単位です。";
const char kNotADate[] = "日付[%d]は暦にない日付です。";
const char kEraNotADate[] = "和暦の日付[元号%d %d年%d月%d日]は暦にない日付です。";
const char kEraMissing[] = "日付[%d]に和暦の元号と年が入っていません。";

// Codes 0 up to last.
constexpr uint64_t UpTo(int last) { return (uint64_t{1} << (last + 1)) - 1; }

// The depreciation methods 1 to 6 (calc/SisanRules.h), the depreciable kinds 1 (depreciated)
// and 2 (not), the asset classes 1 to 4 (tangible, intangible, investments, deferred) and
// the settings' rounding kinds 1 to 3 (truncate, round up, round half up): the calculator
// stops at any other. The lump-sum tables' method (1 or 2 only, 0 included among the
// refused) is held by their own rule, `records/IkkatuRules`.
const AllowedCodes kAllowedCodes[] = {
    {"WqKanyosaki", "HasuuSyoukyaku", UpTo(3)},
    {"WqKanyosaki", "HasuuZanzon", UpTo(3)},
    {"WqKanyosaki", "HasuuLease", UpTo(3)},
    {"WqSisan", "ShoukyakuHouhou", UpTo(6)},
    {"WqSisan", "Shoukyakukubun", UpTo(2)},
    {"WqSisanSyurui", "ShoukyakuHouhou", UpTo(6)},
    {"WqSisanSyurui", "Shoukyakukubun", UpTo(2)},
    {"WqSisanSyurui", "BunriuKubun", UpTo(4)},
};

// The eras the date library knows, counted from 1.
constexpr int32_t kLastEra = 5;

bool IsCalendarDay(int32_t year, int32_t month, int32_t day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int32_t last = month == 2 && leap ? 29 : kDays[month - 1];
    return day <= last;
}

}  // namespace

std::string IntegerFault(ColumnType type, int64_t value) {
    if (type == ColumnType::Byte && (value < 0 || value > UINT8_MAX)) {
        return Format(kNotAByte, static_cast<long long>(value));
    }
    return std::string();
}

const AllowedCodes* AllowedCodesOf(std::string_view table, std::string_view column) {
    for (const AllowedCodes& c : kAllowedCodes)
        if (column == c.column && table == c.table) return &c;
    return nullptr;
}

std::string CodeFault(const AllowedCodes* codes, int64_t value) {
    if (IsAllowedCode(codes, value)) return std::string();
    std::string allowed;
    for (int code = 0; code < 64; ++code) {
        if ((codes->codes >> code & 1) == 0) continue;
        if (!allowed.empty()) allowed += "、";
        allowed += std::to_string(code);
    }
    return Format(kNotACode, static_cast<long long>(value), allowed);
}

bool IsAmountTable(std::string_view table) { return table != "WqKensakujouken"; }

std::string NumberFault(double value, bool amount) {
    if (!std::isfinite(value)) return kNotFinite;
    if (!IsWithinAmountLimit(value)) return kTooManyDigits;
    if (amount && !IsAmount(value)) return kNotWholeYen;
    return std::string();
}

std::string DateFault(const YMDDATA& date) {
    if (date.ymd == 0) return std::string();
    if (!IsCalendarDay(date.ymd / 10000, date.ymd / 100 % 100, date.ymd % 100)) return Format(kNotADate, date.ymd);
    return std::string();
}

std::string EraDateFault(const YMDDATA& date) {
    const bool empty = date.era == 0 && date.year == 0 && date.month == 0 && date.day == 0;
    if (empty) return date.ymd == 0 ? std::string() : Format(kEraMissing, date.ymd);
    const auto refused = [&] { return Format(kEraNotADate, date.era, date.year, date.month, date.day); };
    if (date.era < 0 || date.era > kLastEra || date.year < 0 || date.month < 0 || date.month > 12 || date.day < 0 ||
        date.day > 31) {
        return refused();
    }
    // Only the era of a new record's empty date is set; a year without a month, or a day
    // without a month, is no date the load can read.
    if (date.year == 0 && date.month == 0 && date.day == 0) return std::string();
    if (date.year == 0 || (date.month == 0 && date.day != 0)) return refused();
    if (date.ymd != 0 && date.era == 0) return Format(kEraMissing, date.ymd);
    YMDDATA whole = date;
    if (whole.month == 0) whole.month = 1;
    if (whole.day == 0) whole.day = 1;
    if (CWQYMDCalc().GetSeirekiYMD(whole) == 0) return refused();
    return std::string();
}

}  // namespace wq
