// The checked column reader: the getters' state looked at for every value, the schema's
// word on which columns may be empty, and the limits of amounts and ratios.
#include "data/CheckedColumnReader.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>

#include "core/CWQException.h"
#include "core/CWQYMDCalc.h"
#include "text/Cp932.h"
#include "text/TrimRight.h"
#include "text/WqFormat.h"
#include "data/ColumnIO.h"
#include "data/ColumnRule.h"
#include "platform/Schema/WqSchema.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "platform/TarnTool/CFmDate.h"

namespace wq {

namespace {

const char kCannotRead[] = "データを読み込めませんでした。\nテーブル[%s]　列[%s]：%s";
const char kMissing[] = "この列がありません。";
const char kNotOfType[] = "%sとして読めない値が入っています。";
const char kNoValue[] = "値が入っていません。この列は空にできません。";
const char kRatioOutside[] = "割合 %s/%s が0～100%%の範囲外です。";
const char kNoDenominator[] = "割合の分母が0以下か、入っていません。";
const char kNotADate[] = "日付 %d/%d/%d/%d（元号/年/月/日）は、ありえない日付です。";
const char kRegionLabel[] = "申告先地域の内部コード[%s]";
const char kCodeLabel[] = "コード[%s]";
const char kInteger[] = "整数";
const char kNumber[] = "数値";
const char kText[] = "文字列";
const char kDate[] = "日付";

std::string_view TrimBlanks(std::string_view text) {
    static constexpr std::string_view kFullWidthBlank = "\xE3\x80\x80";
    for (;;) {
        if (!text.empty() && std::string_view(" \t\r\n").find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
        } else if (!text.empty() && std::string_view(" \t\r\n").find(text.back()) != std::string_view::npos) {
            text.remove_suffix(1);
        } else if (text.substr(0, kFullWidthBlank.size()) == kFullWidthBlank) {
            text.remove_prefix(kFullWidthBlank.size());
        } else if (text.size() >= kFullWidthBlank.size() &&
                   text.substr(text.size() - kFullWidthBlank.size()) == kFullWidthBlank) {
            text.remove_suffix(kFullWidthBlank.size());
        } else {
            return text;
        }
    }
}

// An optional minus, digits, and an optional point followed by digits.
bool IsDecimal(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        size_t decimals = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++decimals;
        if (decimals == 0) return false;
        digits += decimals;
    }
    return digits > 0 && i == text.size();
}

// The columns of the table the schema does not let be empty. A load builds hundreds of
// readers over a few dozen tables.
const std::unordered_set<std::string>& RequiredColumns(const std::string& table) {
    static std::mutex lock;
    static auto* const made = new std::map<std::string, std::unordered_set<std::string>>();
    std::lock_guard<std::mutex> hold(lock);
    const auto [it, added] = made->try_emplace(table);
    if (added) {
        if (const WqTable* t = WqFindTable(table)) {
            for (const WqColumn& c : t->columns) {
                if (!c.nullable) it->second.insert(c.name);
            }
        }
    }
    return it->second;
}

}  // namespace

CheckedColumnReader::CheckedColumnReader(CWQDB& db, std::string table, RowLabel label)
    : db_(db),
      table_(std::move(table)),
      label_(label ? std::move(label) : RowLabel(KeyLabel)),
      required_(RequiredColumns(table_)) {}

std::string CheckedColumnReader::KeyLabel(CWQDB& db, CVelkDBARecordset* rs) {
    if (rs == nullptr) return std::string();
    if (rs->ColumnPosition("SisanCode") >= 0) return AssetLabel(db, rs);
    if (rs->ColumnPosition("TiikiNaibuCode") >= 0) return Format(kRegionLabel, ColumnText(db, rs, "TiikiNaibuCode"));
    if (rs->ColumnPosition("Code") >= 0) return Format(kCodeLabel, TrimRightBlanks(ColumnText(db, rs, "Code")));
    return std::string();
}

std::shared_ptr<const std::vector<CheckedColumnReader::Slot>> CheckedColumnReader::KeptSlots(
    const void* columnTable, const std::function<std::vector<Slot>()>& work) const {
    if (rs_ == nullptr || rs_->ColumnNames() == nullptr) return std::make_shared<const std::vector<Slot>>(work());
    struct Kept {
        std::weak_ptr<const VelkDBAColumnNames> names;
        std::shared_ptr<const std::vector<Slot>> slots;
    };
    // One column table may serve several tables of the same layout.
    static std::mutex lock;
    static auto* const kept = new std::map<std::pair<const void*, std::string>, Kept>();
    const std::shared_ptr<const VelkDBAColumnNames>& names = rs_->ColumnNames();
    const std::pair<const void*, std::string> key{columnTable, table_};
    {
        std::lock_guard<std::mutex> hold(lock);
        const auto it = kept->find(key);
        // A names object that went and another one at the same address: the weak pointer
        // tells them apart.
        if (it != kept->end() && it->second.names.lock() == names) return it->second.slots;
    }
    auto slots = std::make_shared<const std::vector<Slot>>(work());
    std::lock_guard<std::mutex> hold(lock);
    (*kept)[key] = Kept{names, slots};
    return slots;
}

CheckedColumnReader::Slot CheckedColumnReader::ResolveColumn(const std::string& column) const {
    Slot slot;
    if (rs_ == nullptr) return slot;
    slot.position = rs_->ColumnPosition(column);
    slot.required = required_.count(column) != 0;
    slot.codes = AllowedCodesOf(table_, column);
    return slot;
}

// Each mirrors the read by name below: the same getter's range, the same checks, and for
// a null the value Fetch hands on. What it cannot take as it is goes the named way.
bool CheckedColumnReader::FastInteger(Slot slot, int64_t low, int64_t high, int32_t& value) const {
    int64_t stored = 0;
    if (rs_->IntegerAt(slot.position, stored)) {
        if (stored < low || stored > high || !IsAllowedCode(slot.codes, stored)) return false;
        value = static_cast<int32_t>(stored);
        return true;
    }
    if (slot.required || !rs_->IsNullAt(slot.position)) return false;
    value = 0;
    return true;
}

bool CheckedColumnReader::FastDouble(Slot slot, double& value) const {
    double stored = 0.0;
    if (rs_->NumberAt(slot.position, stored)) {
        if (!std::isfinite(stored) || std::fabs(stored) >= kAmountLimit) return false;
        value = stored;
        return true;
    }
    if (slot.required || !rs_->IsNullAt(slot.position)) return false;
    value = 0.0;
    return true;
}

bool CheckedColumnReader::FastText(Slot slot, int32_t room, std::string& value) const {
    std::string_view stored;
    if (rs_->TextAt(slot.position, stored)) {
        // A text the buffer or the field would cut is cut the named way.
        const size_t width = Cp932Width(stored);
        if (width > CWQDB::kTextBufferSize - 1 || (room > 0 && width > static_cast<size_t>(room - 1))) return false;
        value.assign(stored);
        return true;
    }
    if (slot.required || !rs_->IsNullAt(slot.position)) return false;
    value.clear();
    return true;
}

bool CheckedColumnReader::FastDate(Slot slot, YMDDATA& value) const {
    COleDateTime stored;
    if (rs_->DateTimeAt(slot.position, stored)) {
        value = CWQDB::ToYMD(stored);
        return true;
    }
    if (slot.required || !rs_->IsNullAt(slot.position)) return false;
    value = YMDDATA{};
    return true;
}

const void* CheckedColumnReader::Fetch(const std::string& column, int32_t type, const char* typeName) {
    COLUMNSTATE state = COLUMN_VALUE;
    const void* value = db_.GetColumn(rs_, column, type, &state);
    switch (state) {
        case COLUMN_VALUE:
            return value;
        case COLUMN_NULL:
            if (required_.count(column) != 0) Refuse(column, kNoValue);
            return value;
        case COLUMN_MISSING:
            Refuse(column, kMissing);
        case COLUMN_UNREADABLE:
            break;
    }
    Refuse(column, Format(kNotOfType, typeName));
}

void CheckedColumnReader::Refuse(const std::string& column, const std::string& why) const {
    // Among thousands of assets the person must learn which row to mend.
    RefuseIn(table_, column, why, label_(db_, rs_));
}

void CheckedColumnReader::RefuseIn(const std::string& table, const std::string& column, const std::string& why,
                                   const std::string& label) {
    throw DataError(Format(kCannotRead, table, column, why) + (label.empty() ? "" : "\n" + label));
}

int32_t CheckedColumnReader::Byte(const std::string& column) {
    const int32_t value = *static_cast<const uint8_t*>(Fetch(column, DATAVALUE_BYTE, kInteger));
    // The save holds codes to the same set.
    if (const std::string why = CodeFault(AllowedCodesOf(table_, column), value); !why.empty()) Refuse(column, why);
    return value;
}

int32_t CheckedColumnReader::Long(const std::string& column) {
    return *static_cast<const int32_t*>(Fetch(column, DATAVALUE_LONG, kInteger));
}

double CheckedColumnReader::Double(const std::string& column) {
    const double value = *static_cast<const double*>(Fetch(column, DATAVALUE_DOUBLE, kNumber));
    // The save holds amounts to the same rule.
    if (const std::string why = NumberFault(value); !why.empty()) Refuse(column, why);
    return value;
}

std::string CheckedColumnReader::Text(const std::string& column, int32_t room) {
    const std::string& value = *static_cast<const std::string*>(Fetch(column, DATAVALUE_STRING, kText));
    // Most texts fit their field and are taken as they are.
    if (room <= 0 || Cp932Width(value) <= static_cast<size_t>(room - 1)) return value;
    return Cp932Cut(value, static_cast<size_t>(room - 1));
}

std::string CheckedColumnReader::Text(const std::string& column, int32_t room, Slot slot) {
    std::string value;
    if (slot.position >= 0 && FastText(slot, room, value)) return value;
    return Text(column, room);
}

YMDDATA CheckedColumnReader::Date(const std::string& column) {
    return *static_cast<const YMDDATA*>(Fetch(column, DATAVALUE_DATE, kDate));
}

std::string CheckedColumnReader::PaddedText(const std::string& column, const std::string& now) {
    return PaddedTextOf(Text(column), now);
}

WQDATETEXT CheckedColumnReader::DateText(const std::string& column, const WQDATETEXT& now) {
    return DateTextOf(Date(column), now);
}

// The date calculator reads an era it does not know as the latest one and a day the month
// lacks as no date: either would move the asset's months without a word.
void CheckedColumnReader::CheckEraDate(const std::string& eraColumn, const std::string& yearColumn,
                                       const std::string& monthColumn, const std::string& dayColumn,
                                       const YMDDATA& date) const {
    if (date.year == 0 && date.month == 0 && date.day == 0) return;
    // Every date of every row passes through here: the words are made only for a refusal.
    const auto refuse = [&](const std::string& column) {
        Refuse(column, Format(kNotADate, date.era, date.year, date.month, date.day));
    };
    if (date.era < 1 || date.era > CFmDate::GetLatestEra() + 1) refuse(eraColumn);
    if (date.year < 1) refuse(yearColumn);
    if (date.month < 1 || date.month > 12) refuse(monthColumn);
    if (date.day < 0 || date.day > 31) refuse(dayColumn);
    const CWQYMDCalc calc;
    const std::chrono::year_month western{std::chrono::year(calc.GetSeirekiYear(date)),
                                          std::chrono::month(static_cast<unsigned>(date.month))};
    const auto last = static_cast<int32_t>(static_cast<unsigned>(std::chrono::year_month_day_last(
                                                                   western.year(), std::chrono::month_day_last(western.month()))
                                                                   .day()));
    if (date.day > last) refuse(dayColumn);
    if (date.day != 0) {
        if (calc.GetSeirekiYMD(date) == 0) refuse(yearColumn);
        return;
    }
    // A month entered without its day: one of the month's days lies in the era.
    YMDDATA day = date;
    for (day.day = 1; day.day <= last; ++day.day) {
        if (calc.GetSeirekiYMD(day) != 0) return;
    }
    refuse(yearColumn);
}

void CheckedColumnReader::CheckRatio(const std::string& numeratorColumn, const std::string& numerator,
                                     const std::string& denominatorColumn, const std::string& denominator,
                                     bool denominatorRequired) const {
    const std::string_view n = TrimBlanks(numerator);
    const std::string_view d = TrimBlanks(denominator);
    if (!n.empty() && !IsDecimal(n)) Refuse(numeratorColumn, Format(kNotOfType, kNumber));
    if (!d.empty() && !IsDecimal(d)) Refuse(denominatorColumn, Format(kNotOfType, kNumber));
    const CTarnNumber share{std::string(n)};
    const CTarnNumber whole{std::string(d)};
    if (!(whole > CTarnNumber(0))) {
        if (denominatorRequired) Refuse(denominatorColumn, kNoDenominator);
        return;
    }
    if (CTarnNumber(0) > share || share > whole) Refuse(numeratorColumn, Format(kRatioOutside, n, d));
}

}  // namespace wq
