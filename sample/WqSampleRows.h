// Rows added to one of a data set's tables through the database object's column writers,
// as the depreciation product stores them: every row gets the data key and the next
// DataCounter. The sample's assets and the synthetic business's both write through it.
#pragma once

#include <cstdint>
#include <string>

#include "core/CWQDB.h"
#include "data/ColumnIO.h"

namespace wq {

// The internal codes of the code tables' first records (office, department, region),
// which the written assets link to.
inline constexpr const char kSampleHonsiten[] = "00000001";
inline constexpr const char kSampleBumon[] = "00000001";
inline constexpr const char kSampleTiiki[] = "00000001";

class WqSampleRows {
public:
    // Opens the table for adding on the database object's open session; throws
    // std::runtime_error when it cannot.
    WqSampleRows(CWQDB& db, const char* table);

    CVelkDBARecordset* Begin();
    // Stores the row begun; throws std::runtime_error with the database's reason.
    void End();

    void Text(const char* column, const std::string& value) { db_.SetColumnString(rows_.get(), column, value); }
    void Byte(const char* column, int32_t value) { db_.SetColumnByte(rows_.get(), column, value); }
    void Long(const char* column, int32_t value) { db_.SetColumnLong(rows_.get(), column, value); }
    void Double(const char* column, double value) { db_.SetColumnDouble(rows_.get(), column, value); }
    void DateColumn(const char* column, int32_t ymd);
    // A date kept as four byte columns: era, era year, month, day.
    void EraDate(const std::string& stem, int32_t ymd);
    // The office and department, and the region (this year's and last year's) when asked.
    void Links(bool tiiki);
    // All of the expense booked as selling and administrative cost.
    void ExpenseSplit();

private:
    CWQDB& db_;
    std::string table_;
    DBRows rows_;
    int32_t counter_ = 0;
};

}  // namespace wq
