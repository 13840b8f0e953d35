// Report-style list of the dialog library on QTableWidget, with the calls of a Windows
// list view: columns with a heading, alignment and width in pixels; rows addressed from
// 0; check boxes in the first column with the LVS_EX_CHECKBOXES style; selected and
// focused states. Cells cannot be edited. A person's changes of checks and selection
// reach the dialog as LVN_ITEMCHANGED, a double click as NM_DBLCLK.
#pragma once

#include <QTableWidget>
#include <cstdint>
#include <string>

namespace wq {

constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr uint32_t LVS_EX_GRIDLINES = 0x1;
constexpr uint32_t LVS_EX_CHECKBOXES = 0x4;
constexpr uint32_t LVS_EX_FULLROWSELECT = 0x20;
constexpr uint32_t LVIS_FOCUSED = 0x1;
constexpr uint32_t LVIS_SELECTED = 0x2;
constexpr int LVNI_ALL = 0x0;
constexpr int LVNI_FOCUSED = 0x1;
constexpr int LVNI_SELECTED = 0x2;

class CZVListCtrl : public QTableWidget {
public:
    explicit CZVListCtrl(QWidget* parent = nullptr);

    int InsertColumn(int column, const std::string& heading, int format = LVCFMT_LEFT, int width = -1);
    uint32_t SetExtendedStyle(uint32_t style);
    uint32_t GetExtendedStyle() const { return exStyle_; }

    // The new row's index; an index past the end appends.
    int InsertItem(int row, const std::string& text);
    int SetItemText(int row, int column, const std::string& text);
    std::string GetItemText(int row, int column) const;
    int GetItemCount() const { return rowCount(); }
    int DeleteItem(int row);
    int DeleteAllItems();

    int GetCheck(int row) const;
    int SetCheck(int row, int check = 1);

    int SetItemState(int row, uint32_t state, uint32_t mask);
    uint32_t GetItemState(int row, uint32_t mask) const;
    // The next row after start (-1: from the first) in the state flags asks for; -1 for
    // none.
    int GetNextItem(int start, int flags) const;
    int GetSelectedCount() const;
    int EnsureVisible(int row, int partialOK);
    // 0 holds back painting while many rows are added; 1 paints again.
    void SetRedraw(int redraw);
    int SetItemData(int row, intptr_t value);
    intptr_t GetItemData(int row) const;

private:
    QTableWidgetItem* Cell(int row, int column);
    void ApplyCheckable(QTableWidgetItem* item) const;

    uint32_t exStyle_ = 0;
    bool quiet_ = false;
};

}  // namespace wq
