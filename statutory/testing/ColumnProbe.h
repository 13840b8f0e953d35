// Test helpers over a record's column table: fill every column with a value of its own
// (texts with a quote and Japanese characters, dates that exist, two-character submission
// parts), and list every column as "name=value" so two records can be compared whole.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "text/WqFormat.h"
#include "model/RecordColumn.h"

namespace wq::testing {

class ColumnFiller {
public:
    explicit ColumnFiller(int start) : start_(start) {}

    // Record is the table's record class or one derived from it.
    template <class Rec, class Record>
    void Fill(const RecordColumn<Rec>& c, Record& record) {
        const FieldRef f = c.field(record);
        const int n = start_ + next_++;
        if (c.type == ColumnType::PaddedText) {
            *std::get<std::string*>(f) = Format("%02d", n % 90 + 10);
        } else if (auto text = std::get_if<std::string*>(&f)) {
            **text = Format("%s'日本%d", c.column, n);
        } else if (c.type == ColumnType::Long) {
            *std::get<int32_t*>(f) = start_ * 1000 + (n - start_);
        } else if (auto byte = std::get_if<int32_t*>(&f)) {
            **byte = n % 250 + 1;
        } else if (auto date = std::get_if<WQDATETEXT*>(&f)) {
            // Days of 平成 30 (2018) and 令和 2 (2020), a different one for each column.
            WQDATETEXT& value = **date;
            value.Gengou = n % 2 == 0 ? "4" : "5";
            value.YY = n % 2 == 0 ? "30" : "02";
            value.MM = Format("%02d", n % 12 + 1);
            value.DD = Format("%02d", n % 28 + 1);
        }
    }

private:
    int start_;
    int next_ = 0;
};

template <class Rec, class Record>
std::string ColumnValue(const RecordColumn<Rec>& c, Record& record) {
    const FieldRef f = c.field(record);
    if (auto text = std::get_if<std::string*>(&f)) return **text;
    if (auto number = std::get_if<int32_t*>(&f)) return Format("%d", **number);
    if (auto date = std::get_if<WQDATETEXT*>(&f)) {
        const WQDATETEXT& value = **date;
        return value.Gengou + "/" + value.YY + "/" + value.MM + "/" + value.DD;
    }
    return std::string();
}

template <class Record>
void FillColumns(Record& record, int start) {
    ColumnFiller filler(start);
    const auto& table = Record::Columns();
    for (const auto& c : table.columns) filler.Fill(c, record);
}

template <class Record>
std::vector<std::string> ListColumns(Record& record) {
    std::vector<std::string> items;
    for (const auto& c : Record::Columns().columns) items.push_back(c.column + "=" + ColumnValue(c, record));
    return items;
}

}  // namespace wq::testing
