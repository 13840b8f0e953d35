// Column tables: each record type lists the database columns it is read from and
// written to, in the reader's fetch order, with the fetch type, the field's room in CP932
// bytes (texts only, terminator included) and the member the column lands in. Readers,
// writers and the schema check all walk the same list, so a column is named once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "model/WQDATETEXT.h"
#include "model/YMDDATA.h"

namespace wq {

// The fetch type codes of the database access object's column reader.
enum class ColumnType : int32_t {
    Byte = 0,
    Short = 1,
    Long = 2,
    Double = 3,
    Text = 4,
    Date = 5,
    // Text fetched through the 256-byte buffer, then cut to its field.
    Text256 = 6,
    // The statutory tables' own two: a submission year, month or day, a text column that
    // reads zero-filled to two characters; and a date column held as four texts.
    PaddedText = 7,
    DateText = 8,
};

// Where a column's value goes when it is not a plain member of the record.
enum class ColumnLink : int32_t {
    None,
    // The internal code of the record block's header.
    BlockNaibuCode,
    // An internal code resolved against another table; the record keeps the linked
    // record's Code and a pointer to it.
    Honsiten,
    Bumon,
    GensonGroup,
    Tiiki,
    SisanSyurui,
    // Fetched and tested by the reader but kept nowhere.
    Unkept,
};

// Rows carry every column, but a reader fetches some only when a flag read before
// them is 1 (and leaves the members zero otherwise).
enum class ColumnCondition : int32_t {
    Always,
    IdouJissiFlag,
    GensonToukiFlag,
    GensonKanendoFlag,
};

// Rooms of internal-code columns: code tables number their records with eight digits,
// asset tables with twelve.
inline constexpr int32_t kNaibuCodeRoom = 9;
inline constexpr int32_t kSisanNaibuCodeRoom = 13;

// The member a column lands in. Byte, short and long columns land in int32_t.
using FieldRef = std::variant<std::monostate, int32_t*, double*, std::string*, YMDDATA*, WQDATETEXT*>;

// An era, year, month or day of a plain date member.
template <class Rec>
struct DatePart {
    YMDDATA Rec::*date = nullptr;
    int32_t YMDDATA::*part = nullptr;
};

// The member a column lands in as a pointer to member, where it is a plain member of the
// record: a reader reaches it without calling the column's accessor for every row.
template <class Rec>
using DirectMember = std::variant<std::monostate, int32_t Rec::*, double Rec::*, std::string Rec::*, YMDDATA Rec::*,
                                  WQDATETEXT Rec::*, DatePart<Rec>>;

template <class Rec>
struct RecordColumn {
    std::string column;
    ColumnType type = ColumnType::Byte;
    // Room of a text field in CP932 bytes with the terminator (at most size - 1 bytes
    // are stored); 0 for other types.
    int32_t size = 0;
    // The member as written in code, "SyutokuNengappi.era" or "Idou[0].IdouNengappi";
    // for a link the code text and the pointer, "HonsitenCode/HonsitenRecord".
    std::string member;
    ColumnLink link = ColumnLink::None;
    ColumnCondition condition = ColumnCondition::Always;
    // The member itself (for a link its code text, monostate when it has none).
    std::function<FieldRef(Rec&)> field;
    // The member for reading only, where field would make room for it first: a transfer
    // entry of a record holding none reads as the shared empty entry. Null when field
    // serves both. What it points at must never be written.
    std::function<FieldRef(Rec&)> view;
    // The same member as field, when it is a plain member of the record; monostate when
    // only field reaches it.
    DirectMember<Rec> direct;
    // On the era column of a date kept as four columns: the whole date, so that a writer
    // can tell whether the four make one. Null on every other column.
    std::function<YMDDATA*(Rec&)> eraDate;
};

// The member of a column for reading its value.
template <class Rec>
FieldRef ViewOf(const RecordColumn<Rec>& c, Rec& record) {
    return c.view ? c.view(record) : c.field(record);
}

template <class Rec>
struct RecordTable {
    std::string table;
    // Columns every row holds beside the record's own ("VqDataKey", "DataCounter"):
    // the reader selects by them, the writer sets them, no member keeps them.
    std::vector<std::pair<std::string, ColumnType>> keyColumns;
    std::vector<RecordColumn<Rec>> columns;

    const RecordColumn<Rec>* Find(const std::string& name) const {
        for (const auto& c : columns) {
            if (c.column == name) return &c;
        }
        return nullptr;
    }
};

// Builds a column table row by row; the record files use it with their own accessors.
template <class Rec>
class ColumnListBuilder {
public:
    using Accessor = std::function<FieldRef(Rec&)>;

    explicit ColumnListBuilder(RecordTable<Rec>& t) : t_(t) {}

    ColumnListBuilder& Add(std::string column, ColumnType type, int32_t size, std::string member,
                           Accessor field, ColumnLink link = ColumnLink::None) {
        RecordColumn<Rec> c;
        c.column = std::move(column);
        c.type = type;
        c.size = size;
        c.member = std::move(member);
        c.link = link;
        c.condition = condition_;
        c.field = std::move(field);
        t_.columns.push_back(std::move(c));
        return *this;
    }

    // A date kept as four byte columns <stem>Gengou, <stem>YY, <stem>MM, <stem>DD filling
    // era, era year, month and day; its YYYYMMDD has no column.
    ColumnListBuilder& EraDate(const std::string& stem, const std::string& member,
                               std::function<YMDDATA*(Rec&)> date) {
        return EraDate(stem + "Gengou", stem + "YY", stem + "MM", stem + "DD", member, std::move(date));
    }

    // The same for a plain date member of the record.
    ColumnListBuilder& EraDate(const std::string& stem, const std::string& member, YMDDATA Rec::*date) {
        EraDate(stem, member, [date](Rec& r) { return &(r.*date); });
        int32_t YMDDATA::*const parts[] = {&YMDDATA::era, &YMDDATA::year, &YMDDATA::month, &YMDDATA::day};
        const size_t first = t_.columns.size() - std::size(parts);
        for (size_t i = 0; i < std::size(parts); ++i) t_.columns[first + i].direct = DatePart<Rec>{date, parts[i]};
        return *this;
    }

    ColumnListBuilder& EraDate(const std::string& gengou, const std::string& yy, const std::string& mm,
                               const std::string& dd, const std::string& member,
                               std::function<YMDDATA*(Rec&)> date) {
        Add(gengou, ColumnType::Byte, 0, member + ".era", [date](Rec& r) -> FieldRef { return &date(r)->era; });
        Add(yy, ColumnType::Byte, 0, member + ".year", [date](Rec& r) -> FieldRef { return &date(r)->year; });
        Add(mm, ColumnType::Byte, 0, member + ".month", [date](Rec& r) -> FieldRef { return &date(r)->month; });
        Add(dd, ColumnType::Byte, 0, member + ".day", [date](Rec& r) -> FieldRef { return &date(r)->day; });
        t_.columns[t_.columns.size() - 4].eraDate = std::move(date);
        return *this;
    }

    // A numbered series of columns <prefix>1, <prefix>2, ... landing in the elements of
    // one array, element n-1 holding column n.
    template <class Get>
    ColumnListBuilder& Series(const std::string& prefix, ColumnType type, const std::string& member, Get array) {
        using Array = std::remove_reference_t<std::invoke_result_t<Get, Rec&>>;
        for (size_t n = 1; n <= std::tuple_size_v<Array>; ++n) {
            Add(prefix + std::to_string(n), type, 0, member + "[" + std::to_string(n - 1) + "]",
                [array, n](Rec& r) -> FieldRef { return &array(r)[n - 1]; });
        }
        return *this;
    }

    // The last column added is read through view, written through its field.
    ColumnListBuilder& View(Accessor view) {
        t_.columns.back().view = std::move(view);
        return *this;
    }

    // The last column added lands in this plain member, the one its field returns.
    ColumnListBuilder& Direct(DirectMember<Rec> member) {
        t_.columns.back().direct = member;
        return *this;
    }

    // The columns added until the next call are fetched only under this condition.
    ColumnListBuilder& When(ColumnCondition c) {
        condition_ = c;
        return *this;
    }

private:
    RecordTable<Rec>& t_;
    ColumnCondition condition_ = ColumnCondition::Always;
};

// What a walk over a record's columns does with each: for records whose table a
// subclass chooses, so that one virtual call reaches the right table.
enum class ColumnPass : int32_t { Read, Write, Clear };

// Empties the member of a column: what a row that is not there reads as.
template <class Rec>
void ClearColumn(const RecordColumn<Rec>& c, Rec& record) {
    if (!c.field) return;
    const FieldRef f = c.field(record);
    if (auto p = std::get_if<int32_t*>(&f)) **p = 0;
    if (auto p = std::get_if<double*>(&f)) **p = 0.0;
    if (auto p = std::get_if<std::string*>(&f)) (*p)->clear();
    if (auto p = std::get_if<YMDDATA*>(&f)) **p = YMDDATA{};
    if (auto p = std::get_if<WQDATETEXT*>(&f)) (*p)->Clear();
}

}  // namespace wq

// Shorthands for the record files: a column named like its member.
#define WQ_COLUMN(Rec, Type, name)                                                                 \
    Add(#name, ::wq::ColumnType::Type, 0, #name, [](Rec& r) -> ::wq::FieldRef { return &r.name; })    \
        .Direct(&Rec::name)
#define WQ_TEXT_COLUMN(Rec, Type, name, size)                                                      \
    Add(#name, ::wq::ColumnType::Type, size, #name, [](Rec& r) -> ::wq::FieldRef { return &r.name; }) \
        .Direct(&Rec::name)
// A numbered series named like its array member.
#define WQ_SERIES(Rec, Type, name) \
    Series(#name, ::wq::ColumnType::Type, #name, [](Rec& r) -> auto& { return r.name; })
