// Row writing for the sample data sets: one AddNew/Update frame per row, dates with their
// era fields worked out by the program's own date calculator.
#include "sample/WqSampleRows.h"

#include <stdexcept>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {
namespace {

// SetWareki works from ymd, so ymd has to be filled in before the call.
YMDDATA Date(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    CWQYMDCalc().SetWareki(&d);
    return d;
}

}  // namespace

WqSampleRows::WqSampleRows(CWQDB& db, const char* table) : db_(db), table_(table) {
    OpenTableForAdd(db, rows_, table);
}

// The counter starts at 0 for each writer object, so a second writer on the same table would
// number from 0 again. A caller may set DataCounter itself after this, as the lump-sum totals do
// with the years back.
CVelkDBARecordset* WqSampleRows::Begin() {
    rows_.rows->AddNew();
    db_.SetColumnLong(rows_.get(), "VqDataKey", db_.GetDataKey());
    db_.SetColumnLong(rows_.get(), "DataCounter", counter_++);
    return rows_.get();
}

// Update must report exactly one row written; anything else aborts with the table's name.
void WqSampleRows::End() {
    if (rows_.rows->Update() != 1) throw std::runtime_error("cannot write " + table_ + ": " + TarnCreateErrorInfo().message);
}

void WqSampleRows::DateColumn(const char* column, int32_t ymd) { db_.SetColumnDate(rows_.get(), column, Date(ymd)); }

// The stem SyutokuNengappi fills SyutokuNengappiGengou, YY, MM and DD; YY takes the year within
// the era, 5 for 2023.
void WqSampleRows::EraDate(const std::string& stem, int32_t ymd) {
    const YMDDATA d = Date(ymd);
    db_.SetColumnByte(rows_.get(), stem + "Gengou", d.era);
    db_.SetColumnByte(rows_.get(), stem + "YY", d.year);
    db_.SetColumnByte(rows_.get(), stem + "MM", d.month);
    db_.SetColumnByte(rows_.get(), stem + "DD", d.day);
}

// Without tiiki both region columns stay unset, and the asset loads with no region.
void WqSampleRows::Links(bool tiiki) {
    Text("HonsitenNaibuCode", kSampleHonsiten);
    Text("BumonNaibuCode", kSampleBumon);
    if (tiiki) {
        Text("TiikiNaibuCode", kSampleTiiki);
        Text("TiikiNaibuCodeZenkai", kSampleTiiki);
    }
}

// The three shares are fractions kept as text, 100/100, 0/100 and 0/100, and together make up the
// whole expense.
void WqSampleRows::ExpenseSplit() {
    Text("HanbaikanrihiBunsi", "100");
    Text("HanbaikanrihiBunbo", "100");
    Text("SeizougenkaBunsi", "0");
    Text("SeizougenkaBunbo", "100");
    Text("EigyougaihiyouBunsi", "0");
    Text("EigyougaihiyouBunbo", "100");
}

}  // namespace wq
