// The data-set list's columns. The date and state columns use the platform dialog
// library's converters and comparers, fitted here to the list's row form.
#include "platform/VelkXQMDLG/DataListColumns.h"

#include <stdexcept>

#include "platform/VelkXQMDLG/DataStatusConvert.h"
#include "platform/VelkXQMDLG/JDateConvert.h"

namespace wq {

namespace {

// Both directions of the kind conversion use these two texts, and KindIndex depends on them
// agreeing.
const char kHojin[] = "法人";
const char kKojin[] = "個人";

// The shift binds tighter than the or, so 120 with LVCFMT_CENTER gives 0x780002. An alignment
// above 0xFFFF would spill into the width.
constexpr uint32_t WidthAlign(uint32_t width, uint32_t align) { return width << 16 | align; }

const DataListValue& Cell(const DataListRow& row, int32_t column) {
    // The comparers read their cells through here, so a short row throws instead of being read
    // past its end. The negative test comes first because the cast would hide the sign.
    if (column < 0 || static_cast<size_t>(column) >= row.size())
        throw std::invalid_argument("list column " + std::to_string(column) + " is outside the row");
    return row[static_cast<size_t>(column)];
}

// Gives the date converters and comparers one input type: a null, number or text cell becomes a
// date with null status.
COleDateTime DateOf(const DataListValue& value) {
    if (const auto* date = std::get_if<COleDateTime>(&value)) return *date;
    COleDateTime none;
    none.SetStatus(COleDateTime::null);
    return none;
}

// Null and cells of another type count as 0, so a null kind shows the same empty text as the
// stored number 0.
int32_t IntOf(const DataListValue& value) {
    const auto* number = std::get_if<int32_t>(&value);
    return number ? *number : 0;
}

// Reduces any difference to -1, 0 or 1 before applying the direction: -2 gives -1 ascending and 1
// descending. Negating the reduced sign also cannot overflow, as negating the smallest int32_t
// would. Any non-zero ascending value means ascending.
int Ordered(int32_t result, const ColumnSortInfo& sort) {
    int sign = result < 0 ? -1 : (result > 0 ? 1 : 0);
    return sort.ascending == 0 ? -sign : sign;
}

int ConvertJDate(const DataListValue& value, std::string& text) {
    // The result is reported as converted even for a null date, so the list shows whatever
    // JDateConvert returns for it and does not fall back to the raw value.
    text = JDateConvert(DateOf(value));
    return 1;
}

int CompareJDate(const DataListRow& a, const DataListRow& b, const ColumnSortInfo& sort) {
    return Ordered(JDateCompare(DateOf(Cell(a, sort.column)), DateOf(Cell(b, sort.column))), sort);
}

int ConvertJDateTime(const DataListValue& value, std::string& text) {
    text = JDateTimeConvert(DateOf(value));
    return 1;
}

int CompareJDateTime(const DataListRow& a, const DataListRow& b, const ColumnSortInfo& sort) {
    // Uses the date-and-time comparison to match ConvertJDateTime, the converter set beside it in
    // the column table.
    return Ordered(JDateTimeCompare(DateOf(Cell(a, sort.column)), DateOf(Cell(b, sort.column))), sort);
}

int ConvertDataStatus(const DataListValue& value, std::string& text) {
    text = DataStatusConvert(IntOf(value));
    return 1;
}

int CompareDataStatus(const DataListRow& a, const DataListRow& b, const ColumnSortInfo& sort) {
    return Ordered(DataStatusCompare(IntOf(Cell(a, sort.column)), IntOf(Cell(b, sort.column))), sort);
}

// A kind cell holds the stored number or, once shown, its text.
int32_t KindIndex(const DataListValue& value) {
    // Unrecognised text gets -1 and so sorts before blank cells when ascending.
    if (const auto* text = std::get_if<std::string>(&value)) return GetKojinKubunIndex(*text);
    // Going through the text folds unknown numbers into the blank kind: 5 becomes empty text and
    // then 0. Compared directly, 5 would sort after 2 although it shows as blank.
    return GetKojinKubunIndex(GetKojinKubunText(IntOf(value)));
}

}  // namespace

int32_t GetKojinKubunIndex(const std::string& text) {
    if (text.empty()) return 0;
    if (text == kHojin) return 1;
    if (text == kKojin) return 2;
    return -1;
}

std::string GetKojinKubunText(int32_t value) {
    switch (value) {
        case 1: return kHojin;
        case 2: return kKojin;
        default: return "";
    }
}

int KojinKubunConvert(const DataListValue& value, std::string& text) {
    text = GetKojinKubunText(IntOf(value));
    return 1;
}

int KojinKubunCompare(const DataListRow& a, const DataListRow& b, const ColumnSortInfo& sort) {
    // Indexes lie between -1 and 2, so the subtraction cannot overflow. 法人 against 個人 is 1 - 2,
    // giving -1 ascending and 1 descending.
    return Ordered(KindIndex(Cell(a, sort.column)) - KindIndex(Cell(b, sort.column)), sort);
}

// Replaces whatever the vector held. Each field name must match one that ValueOf in
// CVelkXQMSLVColumns.cpp knows, or the column gets null for every row. Columns with a null
// converter show their stored value directly. Converters and comparers are set in pairs, so a
// column shown through a converter is also sorted by its own comparer.
void SetDataListColumn(std::vector<stColumnInfo>& columns) {
    columns = {
        {"事業者コード", WidthAlign(120, LVCFMT_LEFT), "KomonsakiCode", DBTYPE_STR, nullptr, nullptr, 1},
        {"事業者名", WidthAlign(220, LVCFMT_LEFT), "CmEN16_KomonsakiName", DBTYPE_STR, nullptr, nullptr, 0},
        {"事業年度開始", WidthAlign(108, LVCFMT_CENTER), "JigyonendoFrom", DBTYPE_DBTIMESTAMP, ConvertJDate,
         CompareJDate, 1},
        {"事業年度終了", WidthAlign(108, LVCFMT_CENTER), "JigyonendoTo", DBTYPE_DBTIMESTAMP, ConvertJDate,
         CompareJDate, 1},
        {"法人個人", WidthAlign(76, LVCFMT_CENTER), "HojinKojinKubun", DBTYPE_I4, KojinKubunConvert,
         KojinKubunCompare, 0},
        {"ステータス", WidthAlign(176, LVCFMT_CENTER), "CompletionFlag", DBTYPE_UI1, ConvertDataStatus,
         CompareDataStatus, 0},
        {"保存年月日", WidthAlign(155, LVCFMT_CENTER), "DataUpdateDate", DBTYPE_DBTIMESTAMP, ConvertJDateTime,
         CompareJDateTime, 0},
    };
}

// Not the same set as the columns: 法人番号, 屋号 and メールアドレス can be searched but have no column, while
// the status and the saved date have a column but no search item. Shared fields use the same
// converters as the list, so their values read alike in both places.
void SetDataListFilterItem(std::vector<stFilterItemInfo>& items) {
    items = {
        {"事業者コード", "KomonsakiCode", DBTYPE_STR, nullptr, 1},
        {"事業者名", "CmEN16_KomonsakiName", DBTYPE_STR, nullptr, 1},
        {"事業年度開始", "JigyonendoFrom", DBTYPE_DBTIMESTAMP, ConvertJDate, 0},
        {"事業年度終了", "JigyonendoTo", DBTYPE_DBTIMESTAMP, ConvertJDate, 0},
        {"法人個人", "HojinKojinKubun", DBTYPE_I4, KojinKubunConvert, 0},
        {"法人番号", "CmUDRO_HoujinBangou", DBTYPE_STR, nullptr, 1},
        {"屋号", "CmUDRO_Yago", DBTYPE_STR, nullptr, 0},
        {"メールアドレス", "CmUDRO_MailAddress", DBTYPE_STR, nullptr, 0},
    };
}

}  // namespace wq
