// The data-set list's columns.
#include "platform/VelkXQMDLG/CVelkXQMSLVColumns.h"

#include <algorithm>

#include "platform/VelkXQMDLG/DataListColumns.h"
#include "platform/VelkXQManage/CVelkXQMAccess.h"

namespace wq {
namespace {

// Links a column's field name to the row member of the same name. An unknown name yields null,
// which the column then shows through its converter, or as empty text if it has none.
DataListValue ValueOf(const XqDataListRow& row, const std::string& field) {
    auto date = [](const COleDateTime& d) -> DataListValue {
        // Only the null status becomes monostate; a date with any other status is passed on as a
        // date.
        if (d.GetStatus() == COleDateTime::null) return std::monostate();
        return d;
    };
    if (field == "KomonsakiCode") return row.KomonsakiCode;
    if (field == "CmEN16_KomonsakiName") return row.CmEN16_KomonsakiName;
    if (field == "JigyonendoFrom") return date(row.JigyonendoFrom);
    if (field == "JigyonendoTo") return date(row.JigyonendoTo);
    if (field == "HojinKojinKubun") return row.HojinKojinKubun;
    if (field == "CompletionFlag") return row.CompletionFlag;
    if (field == "DataUpdateDate") return date(row.DataUpdateDate);
    return std::monostate();
}

}  // namespace

// Defined here so that the header can do with a forward declaration of stColumnInfo.
struct CVelkXQMSLVColumns::Table {
    std::vector<stColumnInfo> columns;
};

// The table is held by shared_ptr, so a copy of this object refers to the same columns and sees a
// later Set made through either one.
CVelkXQMSLVColumns::CVelkXQMSLVColumns() : table_(std::make_shared<Table>()) {}

void CVelkXQMSLVColumns::Set(int count, const std::vector<stColumnInfo>& columns) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. For a table of seven, -1 gives no columns and 9 gives seven.
    const size_t n = std::min(columns.size(), static_cast<size_t>(std::max(count, 0)));
    table_->columns.assign(columns.begin(), columns.begin() + static_cast<std::ptrdiff_t>(n));
}

int CVelkXQMSLVColumns::Count() const {
    return static_cast<int>(table_->columns.size());
}

std::string CVelkXQMSLVColumns::Caption(int column) const {
    // A negative index becomes a very large size_t, so at() throws std::out_of_range for it as for
    // one past the end.
    return table_->columns.at(static_cast<size_t>(column)).caption;
}

int CVelkXQMSLVColumns::Width(int column) const {
    // A width of 120 with centred alignment is stored as 0x780002; the shift gives 120 and the
    // mask in Align gives 2.
    return static_cast<int>(table_->columns.at(static_cast<size_t>(column)).widthAlign >> 16);
}

int CVelkXQMSLVColumns::Align(int column) const {
    return static_cast<int>(table_->columns.at(static_cast<size_t>(column)).widthAlign & 0xFFFF);
}

std::string CVelkXQMSLVColumns::Text(int column, const XqDataListRow& row) const {
    const stColumnInfo& info = table_->columns.at(static_cast<size_t>(column));
    const DataListValue value = ValueOf(row, info.fieldName);
    std::string text;
    // The value itself is used only when there is no converter or it returns 0. A date or null
    // then matches neither alternative below and shows as empty text.
    if (info.converter != nullptr && info.converter(value, text)) return text;
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* n = std::get_if<int32_t>(&value)) return std::to_string(*n);
    return {};
}

}  // namespace wq
