// The columns of the data-set list as the owner configured them: caption, width in pixels,
// alignment (0 left, 1 right, 2 centred) and each row's text through the column's
// converter. Kept apart from the list control, whose header names the list-view
// constants differently from the column table's header.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace wq {

struct stColumnInfo;
struct XqDataListRow;

class CVelkXQMSLVColumns {
public:
    CVelkXQMSLVColumns();

    // The first count columns of the table.
    void Set(int count, const std::vector<stColumnInfo>& columns);
    int Count() const;
    std::string Caption(int column) const;
    int Width(int column) const;
    int Align(int column) const;
    // The text the row shows in the column: the converter's, else the value itself.
    std::string Text(int column, const XqDataListRow& row) const;

private:
    struct Table;
    std::shared_ptr<Table> table_;
};

}  // namespace wq
