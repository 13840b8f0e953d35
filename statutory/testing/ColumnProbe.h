// Test helpers over a record's column list: fill every column with a value of its own
// (texts with a quote and Japanese characters, dates that exist, two-character submission
// parts), and list every column as "name=value" so two records can be compared whole.
#pragma once

#include <string>
#include <vector>

#include "core/text/WqFormat.h"
#include "statutory/IWqColumnVisitor.h"

namespace wq::testing {

class ColumnFiller : public IWqColumnVisitor {
public:
    explicit ColumnFiller(int start) : start_(start) {}

    void Text(const std::string& column, std::string& value) override {
        value = Format("%s'日本%d", column, start_ + next_++);
    }
    void PaddedText(const std::string&, std::string& value) override {
        value = Format("%02d", (start_ + next_++) % 90 + 10);
    }
    void Byte(const std::string&, int32_t& value) override { value = (start_ + next_++) % 250 + 1; }
    void Long(const std::string&, int32_t& value) override { value = start_ * 1000 + next_++; }
    void Date(const std::string&, WQDATETEXT& value) override {
        // Days of 平成 30 (2018) and 令和 2 (2020), a different one for each column.
        const int n = start_ + next_++;
        value.Gengou = n % 2 == 0 ? "4" : "5";
        value.YY = n % 2 == 0 ? "30" : "02";
        value.MM = Format("%02d", n % 12 + 1);
        value.DD = Format("%02d", n % 28 + 1);
    }

private:
    int start_;
    int next_ = 0;
};

class ColumnLister : public IWqColumnVisitor {
public:
    void Text(const std::string& column, std::string& value) override { Add(column, value); }
    void PaddedText(const std::string& column, std::string& value) override { Add(column, value); }
    void Byte(const std::string& column, int32_t& value) override { Add(column, Format("%d", value)); }
    void Long(const std::string& column, int32_t& value) override { Add(column, Format("%d", value)); }
    void Date(const std::string& column, WQDATETEXT& value) override {
        Add(column, value.Gengou + "/" + value.YY + "/" + value.MM + "/" + value.DD);
    }

    const std::vector<std::string>& Items() const { return items_; }

private:
    void Add(const std::string& column, const std::string& value) { items_.push_back(column + "=" + value); }
    std::vector<std::string> items_;
};

template <class Record>
void FillColumns(Record& record, int start) {
    ColumnFiller filler(start);
    record.VisitColumns(filler);
}

template <class Record>
std::vector<std::string> ListColumns(Record& record) {
    ColumnLister lister;
    record.VisitColumns(lister);
    return lister.Items();
}

}  // namespace wq::testing
