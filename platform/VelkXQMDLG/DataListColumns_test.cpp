/*
 * Checks the data-set list's column table, its search items and the conversion and ordering of the
 * kind column. The kind functions are called directly, first for single values and then for whole
 * rows in both sort directions. The two table tests fill a fresh vector and compare it with
 * written-out expectations, so a change to the order or content of either table has to be repeated
 * here. The date functions are private to the implementation and are reached through the pointers
 * stored in the column table.
 */
#include "platform/VelkXQMDLG/DataListColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace wq {
namespace {

TEST(DataListColumns, KindTextsAndIndexes) {
    EXPECT_EQ(GetKojinKubunText(1), "法人");
    EXPECT_EQ(GetKojinKubunText(2), "個人");
    // Numbers on both sides of 1 and 2, including a negative one, must give empty text; the
    // streamed value names the one that failed.
    for (int32_t v : {0, 3, 5, -1}) EXPECT_EQ(GetKojinKubunText(v), "") << v;
    EXPECT_EQ(GetKojinKubunIndex(""), 0);
    EXPECT_EQ(GetKojinKubunIndex("法人"), 1);
    EXPECT_EQ(GetKojinKubunIndex("個人"), 2);
    EXPECT_EQ(GetKojinKubunIndex("その他"), -1);

    // Starts non-empty to show that the converter overwrites the text. The null cell further down
    // must likewise clear the 個人 left by the call before it, and still return 1.
    std::string text = "x";
    EXPECT_EQ(KojinKubunConvert(DataListValue(int32_t{2}), text), 1);
    EXPECT_EQ(text, "個人");
    EXPECT_EQ(KojinKubunConvert(DataListValue(), text), 1);
    EXPECT_EQ(text, "");
}

TEST(DataListColumns, KindComparerOrdersByIndexAndHonoursDirection) {
    DataListRow individual = {std::string("A"), int32_t{2}};
    // Holds the kind as text while the other rows hold a number, so the comparisons below cover
    // both cell forms against each other.
    DataListRow corporation = {std::string("B"), std::string("法人")};
    DataListRow none = {std::string("C"), int32_t{0}};
    ColumnSortInfo up{1, 1};
    ColumnSortInfo down{1, 0};
    // The indexes are 1 and 2, so the corporation comes first when ascending and last when
    // descending.
    EXPECT_EQ(KojinKubunCompare(corporation, individual, up), -1);
    EXPECT_EQ(KojinKubunCompare(corporation, individual, down), 1);
    EXPECT_EQ(KojinKubunCompare(none, corporation, up), -1);
    EXPECT_EQ(KojinKubunCompare(individual, individual, up), 0);
    // The rows have two cells, so 2 is the first index past the end; -1 covers the other side.
    EXPECT_THROW(KojinKubunCompare(individual, corporation, ColumnSortInfo{2, 1}), std::invalid_argument);
    EXPECT_THROW(KojinKubunCompare(individual, corporation, ColumnSortInfo{-1, 1}), std::invalid_argument);
}

TEST(DataListColumns, SevenColumnsInOrder) {
    std::vector<stColumnInfo> columns;
    SetDataListColumn(columns);
    // Alignments and types are expected as plain numbers rather than the header's constants, so a
    // changed constant is noticed too. The converts field stands for both the converter and the
    // comparer, which must be present or absent together.
    struct Row { const char* caption; uint32_t width, align; const char* field; uint16_t type; bool converts; uint32_t flag; };
    const Row expected[] = {
        {"事業者コード", 120, 0, "KomonsakiCode", 129, false, 1},
        {"事業者名", 220, 0, "CmEN16_KomonsakiName", 129, false, 0},
        {"事業年度開始", 108, 2, "JigyonendoFrom", 135, true, 1},
        {"事業年度終了", 108, 2, "JigyonendoTo", 135, true, 1},
        {"法人個人", 76, 2, "HojinKojinKubun", 3, true, 0},
        {"ステータス", 176, 2, "CompletionFlag", 17, true, 0},
        {"保存年月日", 155, 2, "DataUpdateDate", 135, true, 0},
    };
    // Stops the test on a size mismatch, before the loop could index past the expected rows.
    ASSERT_EQ(columns.size(), std::size(expected));
    for (size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(columns[i].caption, expected[i].caption);
        EXPECT_EQ(columns[i].widthAlign >> 16, expected[i].width);
        EXPECT_EQ(columns[i].widthAlign & 0xFFFF, expected[i].align);
        EXPECT_EQ(columns[i].fieldName, expected[i].field);
        EXPECT_EQ(columns[i].dataType, expected[i].type);
        EXPECT_EQ(columns[i].converter != nullptr, expected[i].converts);
        EXPECT_EQ(columns[i].comparer != nullptr, expected[i].converts);
        EXPECT_EQ(columns[i].flag, expected[i].flag);
    }
    // This converter is public and can be compared by address; the date converters can only be
    // tested by calling them.
    EXPECT_EQ(columns[4].converter, &KojinKubunConvert);

    // The date columns show and sort what the platform's date converters give.
    COleDateTime early(2023, 3, 31, 0, 0, 0);
    COleDateTime late(2024, 3, 31, 0, 0, 0);
    std::string shown;
    EXPECT_EQ(columns[3].converter(DataListValue(early), shown), 1);
    // Only checks that there is some text, because its form is decided by JDateConvert.
    EXPECT_FALSE(shown.empty());
    // Seven null cells each, of which only the compared one is filled: the comparer reads just the
    // column named in the sort info.
    DataListRow a(7), b(7);
    a[3] = early;
    b[3] = late;
    EXPECT_EQ(columns[3].comparer(a, b, ColumnSortInfo{3, 1}), -1);
    EXPECT_EQ(columns[3].comparer(a, b, ColumnSortInfo{3, 0}), 1);
}

TEST(DataListColumns, EightFilterItemsInOrder) {
    std::vector<stFilterItemInfo> items;
    SetDataListFilterItem(items);
    // Must hold before items[5] and items[7] are read below.
    ASSERT_EQ(items.size(), 8u);
    std::vector<std::string> fields;
    for (const auto& item : items) fields.push_back(item.fieldName);
    // The outer parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(fields, (std::vector<std::string>{"KomonsakiCode", "CmEN16_KomonsakiName", "JigyonendoFrom",
                                                "JigyonendoTo", "HojinKojinKubun", "CmUDRO_HoujinBangou",
                                                "CmUDRO_Yago", "CmUDRO_MailAddress"}));
    EXPECT_EQ(items[5].caption, "法人番号");
    EXPECT_EQ(items[5].flag, 1u);
    EXPECT_EQ(items[4].converter, &KojinKubunConvert);
    EXPECT_EQ(items[7].dataType, 129);
}

}  // namespace
}  // namespace wq
