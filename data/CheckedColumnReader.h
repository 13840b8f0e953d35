// The columns of an asset table's current row, read as their types say for the tables
// whose values become figures of the statement. A missing column, a value its type cannot
// hold, a null where the schema wants a value, an amount that is not whole yen below the
// limit of data/ColumnRule.h, a text longer than its field, and a business-use ratio
// outside 0 to 100% stop the read with a CWQException naming the table, the column and
// the row's asset. Amounts are yen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQException.h"
#include "text/WqFormat.h"
#include "data/ColumnRule.h"
#include "model/RecordColumn.h"
#include "model/WQDATETEXT.h"
#include "model/YMDDATA.h"

namespace wq {

class CheckedColumnReader {
public:
    // Names the row an error is about, read leniently from it.
    using RowLabel = std::function<std::string(CWQDB&, CVelkDBARecordset*)>;

    // The schema tells once which of the table's columns need a value; a table it does
    // not know needs none. Rows are named by KeyLabel unless told otherwise.
    CheckedColumnReader(CWQDB& db, std::string table, RowLabel label = {});

    // The row named by the first key its table has: an asset's code and name, a region's
    // internal code, a code table's code; nothing for a table of one row per data set.
    static std::string KeyLabel(CWQDB& db, CVelkDBARecordset* rs);

    void SetRow(CVelkDBARecordset* rs) { rs_ = rs; }
    CVelkDBARecordset* Row() const { return rs_; }
    const std::string& Table() const { return table_; }

    int32_t Byte(const std::string& column);
    int32_t Long(const std::string& column);
    double Double(const std::string& column);
    // At most room - 1 CP932 bytes when a room is given, 255 otherwise; a longer text is
    // refused, never cut.
    std::string Text(const std::string& column, int32_t room = 0);
    YMDDATA Date(const std::string& column);

    // One column into the member its column table names; links and columns kept nowhere
    // are the caller's.
    template <class Rec>
    void Read(const RecordColumn<Rec>& c, Rec& record);

    // Where a column lies in the result of the statement being read, found once for all
    // its rows; a position of -1 reads the column by name.
    struct Slot {
        int position = -1;
        bool required = false;
        // The codes the column may hold (data/ColumnRule.h), or null.
        const AllowedCodes* codes = nullptr;
        // A number column that holds whole yen (data/ColumnRule.h).
        bool amount = true;
    };
    // The slots of a column table's columns, in its order, for the statement of the row
    // set now. Good only while rows of that same statement are read. The table is known
    // by its address, so it must be one of the column tables that last as long as the
    // program.
    template <class Rec>
    std::vector<Slot> Resolve(const RecordTable<Rec>& table) const;
    // As Read above, through the column's slot: a value stored as its type wants it and
    // passing every check is taken by position straight into its member; any other value,
    // and any column of a view, a padded text or a date text, is read by name, which says
    // what is wrong with it in the same words.
    template <class Rec>
    void Read(const RecordColumn<Rec>& c, Rec& record, Slot slot);
    // As Text above, through the column's slot.
    std::string Text(const std::string& column, int32_t room, Slot slot);

    // A ratio entered as two decimal texts: each empty or a decimal number, and with a
    // positive denominator the numerator from 0 up to the denominator. A denominator of
    // 0 or below is the record check's to report, unless the denominator is required:
    // then it is refused here, as nothing else would name it.
    void CheckRatio(const std::string& numeratorColumn, const std::string& numerator,
                    const std::string& denominatorColumn, const std::string& denominator,
                    bool denominatorRequired = false) const;

    // Every date of the record kept as an era, era year, month and day: all four 0, or
    // year, month and day 0, is no date; anything else must be a day of the era (the day
    // may be 0 in a date entered by month). Refused naming the column of the first part
    // that cannot be.
    template <class Rec>
    void CheckEraDates(const RecordTable<Rec>& table, Rec& record) const;
    // Every column of the table into the record, then its era dates checked.
    template <class Rec, class Record>
    void ReadAll(const RecordTable<Rec>& table, Record& record);

    // Stops the read naming the table, the column and the row.
    [[noreturn]] void Refuse(const std::string& column, const std::string& why) const;
    // The same refusal where no reader is at hand: the row is named by label, if at all.
    [[noreturn]] static void RefuseIn(const std::string& table, const std::string& column, const std::string& why,
                                      const std::string& label = {});

private:
    Slot ResolveColumn(const std::string& column) const;
    // The slots of a column table (known by its address) for the statement of the row set
    // now: worked out once, and kept for as long as the statement keeps its columns. A load
    // reads the same few tables again and again, each of two hundred columns.
    std::shared_ptr<const std::vector<Slot>> KeptSlots(const void* columnTable,
                                                       const std::function<std::vector<Slot>()>& work) const;
    template <class Rec>
    std::shared_ptr<const std::vector<Slot>> SlotsOf(const RecordTable<Rec>& table) const;
    // The value at the slot's position when it passes every check of its type, or a null
    // the column may hold (read as 0, empty or no date); false leaves the value untouched
    // for the read by name.
    // Byte columns take 0 to 255, short and long ones any 32-bit value.
    bool FastInteger(Slot slot, int64_t low, int64_t high, int32_t& value) const;
    bool FastDouble(Slot slot, double& value) const;
    bool FastText(Slot slot, int32_t room, std::string& value) const;
    bool FastDate(Slot slot, YMDDATA& value) const;
    // The member a column is read into: the plain member its table names, else the one
    // its field reaches; null when neither holds a T.
    template <class T, class Rec>
    static T* MemberOf(const RecordColumn<Rec>& c, Rec& record);
    template <class Rec>
    bool ReadDirect(const RecordColumn<Rec>& c, Rec& record, Slot slot) const;

    const void* Fetch(const std::string& column, int32_t type, const char* typeName);
    void CheckEraDate(const std::string& eraColumn, const std::string& yearColumn, const std::string& monthColumn,
                      const std::string& dayColumn, const YMDDATA& date) const;
    std::string PaddedText(const std::string& column, const std::string& now);
    WQDATETEXT DateText(const std::string& column, const WQDATETEXT& now);
    // A column read through its view: the value is checked like any other, and written
    // through the field only when the member does not hold it already.
    template <class Rec>
    void ReadViewed(const RecordColumn<Rec>& c, Rec& record);
    template <class T, class Rec>
    static void Keep(const RecordColumn<Rec>& c, Rec& record, const T& now, T value) {
        if (value == now) return;
        const FieldRef f = c.field(record);
        if (auto p = std::get_if<T*>(&f)) **p = std::move(value);
    }

    CWQDB& db_;
    std::string table_;
    RowLabel label_;
    // The table's columns that must hold a value, made once per table for every reader.
    const std::unordered_set<std::string>& required_;
    CVelkDBARecordset* rs_ = nullptr;
};

template <class Rec>
void CheckedColumnReader::Read(const RecordColumn<Rec>& c, Rec& record) {
    if (c.link != ColumnLink::None || !c.field) return;
    if (c.view) return ReadViewed(c, record);
    const FieldRef f = c.field(record);
    switch (c.type) {
        case ColumnType::Byte:
            if (auto p = std::get_if<int32_t*>(&f)) **p = Byte(c.column);
            break;
        case ColumnType::Short:
        case ColumnType::Long:
            if (auto p = std::get_if<int32_t*>(&f)) **p = Long(c.column);
            break;
        case ColumnType::Double:
            if (auto p = std::get_if<double*>(&f)) **p = Double(c.column);
            break;
        case ColumnType::Text:
        case ColumnType::Text256:
            if (auto p = std::get_if<std::string*>(&f)) **p = Text(c.column, c.size);
            break;
        case ColumnType::Date:
            if (auto p = std::get_if<YMDDATA*>(&f)) **p = Date(c.column);
            break;
        case ColumnType::PaddedText:
            if (auto p = std::get_if<std::string*>(&f)) **p = PaddedText(c.column, **p);
            break;
        case ColumnType::DateText:
            if (auto p = std::get_if<WQDATETEXT*>(&f)) **p = DateText(c.column, **p);
            break;
    }
}

template <class Rec>
void CheckedColumnReader::CheckEraDates(const RecordTable<Rec>& table, Rec& record) const {
    // The builder lays an era date out as four byte columns in a row, era first.
    static const std::string kEra = ".era";
    const auto& columns = table.columns;
    for (size_t i = 0; i + 3 < columns.size(); ++i) {
        const auto& c = columns[i];
        if (c.type != ColumnType::Byte || c.member.size() < kEra.size() ||
            c.member.compare(c.member.size() - kEra.size(), kEra.size(), kEra) != 0 || !c.field) {
            continue;
        }
        YMDDATA date;
        int32_t YMDDATA::*const parts[] = {&YMDDATA::era, &YMDDATA::year, &YMDDATA::month, &YMDDATA::day};
        for (size_t k = 0; k < 4; ++k) {
            const FieldRef f = ViewOf(columns[i + k], record);
            if (auto p = std::get_if<int32_t*>(&f)) date.*parts[k] = **p;
        }
        CheckEraDate(c.column, columns[i + 1].column, columns[i + 2].column, columns[i + 3].column, date);
        i += 3;
    }
}

template <class Rec, class Record>
void CheckedColumnReader::ReadAll(const RecordTable<Rec>& table, Record& record) {
    const std::shared_ptr<const std::vector<Slot>> places = SlotsOf(table);
    for (size_t i = 0; i < table.columns.size(); ++i) Read<Rec>(table.columns[i], record, (*places)[i]);
    CheckEraDates<Rec>(table, record);
}

template <class Rec>
std::shared_ptr<const std::vector<CheckedColumnReader::Slot>> CheckedColumnReader::SlotsOf(
    const RecordTable<Rec>& table) const {
    return KeptSlots(&table, [&] {
        std::vector<Slot> places;
        places.reserve(table.columns.size());
        for (const auto& c : table.columns) places.push_back(ResolveColumn(c.column));
        return places;
    });
}

template <class Rec>
std::vector<CheckedColumnReader::Slot> CheckedColumnReader::Resolve(const RecordTable<Rec>& table) const {
    return *SlotsOf(table);
}

template <class Rec>
void CheckedColumnReader::Read(const RecordColumn<Rec>& c, Rec& record, Slot slot) {
    if (slot.position < 0 || c.link != ColumnLink::None || c.view || !ReadDirect(c, record, slot)) Read(c, record);
}

template <class T, class Rec>
T* CheckedColumnReader::MemberOf(const RecordColumn<Rec>& c, Rec& record) {
    if (auto m = std::get_if<T Rec::*>(&c.direct)) return &(record.**m);
    if (!c.field) return nullptr;
    const FieldRef f = c.field(record);
    auto p = std::get_if<T*>(&f);
    return p != nullptr ? *p : nullptr;
}

template <class Rec>
bool CheckedColumnReader::ReadDirect(const RecordColumn<Rec>& c, Rec& record, Slot slot) const {
    switch (c.type) {
        case ColumnType::Byte:
            if (auto d = std::get_if<DatePart<Rec>>(&c.direct))
                return FastInteger(slot, 0, UINT8_MAX, (record.*d->date).*d->part);
            if (int32_t* p = MemberOf<int32_t>(c, record)) return FastInteger(slot, 0, UINT8_MAX, *p);
            return false;
        case ColumnType::Short:
        case ColumnType::Long:
            if (int32_t* p = MemberOf<int32_t>(c, record)) return FastInteger(slot, INT32_MIN, INT32_MAX, *p);
            return false;
        case ColumnType::Double:
            if (double* p = MemberOf<double>(c, record)) return FastDouble(slot, *p);
            return false;
        case ColumnType::Text:
        case ColumnType::Text256:
            if (std::string* p = MemberOf<std::string>(c, record)) return FastText(slot, c.size, *p);
            return false;
        case ColumnType::Date:
            if (YMDDATA* p = MemberOf<YMDDATA>(c, record)) return FastDate(slot, *p);
            return false;
        case ColumnType::PaddedText:
        case ColumnType::DateText:
            break;
    }
    return false;
}

template <class Rec>
void CheckedColumnReader::ReadViewed(const RecordColumn<Rec>& c, Rec& record) {
    const FieldRef now = c.view(record);
    switch (c.type) {
        case ColumnType::Byte:
            if (auto p = std::get_if<int32_t*>(&now)) Keep(c, record, **p, Byte(c.column));
            break;
        case ColumnType::Short:
        case ColumnType::Long:
            if (auto p = std::get_if<int32_t*>(&now)) Keep(c, record, **p, Long(c.column));
            break;
        case ColumnType::Double:
            if (auto p = std::get_if<double*>(&now)) Keep(c, record, **p, Double(c.column));
            break;
        case ColumnType::Text:
        case ColumnType::Text256:
            if (auto p = std::get_if<std::string*>(&now)) Keep(c, record, **p, Text(c.column, c.size));
            break;
        case ColumnType::Date:
            if (auto p = std::get_if<YMDDATA*>(&now)) Keep(c, record, **p, Date(c.column));
            break;
        case ColumnType::PaddedText:
            if (auto p = std::get_if<std::string*>(&now)) Keep(c, record, **p, PaddedText(c.column, **p));
            break;
        case ColumnType::DateText:
            if (auto p = std::get_if<WQDATETEXT*>(&now)) Keep(c, record, **p, DateText(c.column, **p));
            break;
    }
}

}  // namespace wq
