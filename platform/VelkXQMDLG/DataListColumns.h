// The columns and search items of the platform's data-set list, and the kind-of-business
// column's converter and comparer. A column's width and alignment share one word: width
// in pixels in the high 16 bits, list-view alignment in the low 16 bits.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/Mfc/COleDateTime.h"

namespace wq {

// OLE DB type indicators of the list's fields.
constexpr uint16_t DBTYPE_I4 = 3;
constexpr uint16_t DBTYPE_UI1 = 17;
constexpr uint16_t DBTYPE_STR = 129;
constexpr uint16_t DBTYPE_DBTIMESTAMP = 135;

constexpr uint32_t LVCFMT_LEFT = 0;
constexpr uint32_t LVCFMT_CENTER = 2;

// One field of a list row as the platform reads it; monostate is null.
using DataListValue = std::variant<std::monostate, int32_t, std::string, COleDateTime>;
using DataListRow = std::vector<DataListValue>;

struct ColumnSortInfo {
    int32_t column = 0;
    int32_t ascending = 1;
};

// value → display text; 1 when converted.
using ColumnConverter = int (*)(const DataListValue& value, std::string& text);
// -1, 0 or 1 for two rows by one column; throws std::invalid_argument for a column
// outside a row.
using ColumnComparer = int (*)(const DataListRow& a, const DataListRow& b, const ColumnSortInfo& sort);

struct stColumnInfo {
    std::string caption;
    uint32_t widthAlign = 0;
    std::string fieldName;
    uint16_t dataType = 0;
    ColumnConverter converter = nullptr;
    ColumnComparer comparer = nullptr;
    uint32_t flag = 0;
};

struct stFilterItemInfo {
    std::string caption;
    std::string fieldName;
    uint16_t dataType = 0;
    ColumnConverter converter = nullptr;
    uint32_t flag = 0;
};

// Position of text among "", "法人" and "個人"; -1 for any other text.
int32_t GetKojinKubunIndex(const std::string& text);
// 1 "法人", 2 "個人", any other value "".
std::string GetKojinKubunText(int32_t value);
int KojinKubunConvert(const DataListValue& value, std::string& text);
int KojinKubunCompare(const DataListRow& a, const DataListRow& b, const ColumnSortInfo& sort);

// The seven columns of the list, in order.
void SetDataListColumn(std::vector<stColumnInfo>& columns);
// The eight search items of the list, in order.
void SetDataListFilterItem(std::vector<stFilterItemInfo>& items);

}  // namespace wq
