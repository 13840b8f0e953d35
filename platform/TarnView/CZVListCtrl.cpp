// The list control.
#include "platform/TarnView/CZVListCtrl.h"

#include <QHeaderView>

#include "platform/TarnView/CZVDialog.h"

namespace wq {
namespace {

// An item role of its own, so the program's value of a row stays apart from the text and check
// state of the same cell.
constexpr int kDataRole = Qt::UserRole + 1;

}  // namespace

CZVListCtrl::CZVListCtrl(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
    // itemChanged comes for any change of a cell's data, not just its check. Column 0 holds the
    // check boxes, so other columns are passed over, and quiet_ holds back the changes made by the
    // methods that set it.
    QObject::connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!quiet_ && item->column() == 0) {
            CZVDialog::NotifyControl(this, LVN_ITEMCHANGED);
        }
    });
    QObject::connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!quiet_) {
            CZVDialog::NotifyControl(this, LVN_ITEMCHANGED);
        }
    });
    QObject::connect(this, &QTableWidget::cellDoubleClicked, this,
                     [this](int, int) { CZVDialog::NotifyControl(this, NM_DBLCLK); });
}

int CZVListCtrl::InsertColumn(int column, const std::string& heading, int format, int width) {
    // An index outside 0 to the column count appends: with three columns, both -1 and 7 give
    // column 3.
    if (column < 0 || column > columnCount()) {
        column = columnCount();
    }
    insertColumn(column);
    auto* header = new QTableWidgetItem(QString::fromStdString(heading));
    Qt::Alignment align = format == LVCFMT_RIGHT ? Qt::AlignRight : format == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    header->setTextAlignment(align | Qt::AlignVCenter);
    setHorizontalHeaderItem(column, header);
    // A negative width, the default, leaves the column at the header's default size.
    if (width >= 0) {
        setColumnWidth(column, width);
    }
    return column;
}

// The given style replaces the old one whole; bits left out are switched off. To add check boxes
// to grid lines, pass both: 0x1 | 0x4 = 0x5. Returns the style that held before.
uint32_t CZVListCtrl::SetExtendedStyle(uint32_t style) {
    uint32_t previous = exStyle_;
    exStyle_ = style;
    setShowGrid((style & LVS_EX_GRIDLINES) != 0);
    setSelectionBehavior((style & LVS_EX_FULLROWSELECT) != 0 ? QAbstractItemView::SelectRows
                                                            : QAbstractItemView::SelectItems);
    // ApplyCheckable changes flags and check data of column 0, and each change would otherwise
    // reach the dialog as LVN_ITEMCHANGED.
    quiet_ = true;
    for (int row = 0; row < rowCount(); ++row) {
        ApplyCheckable(Cell(row, 0));
    }
    quiet_ = false;
    return previous;
}

// Brings a first-column cell in line with the check box style. It emits itemChanged, so its
// callers set quiet_ around it.
void CZVListCtrl::ApplyCheckable(QTableWidgetItem* item) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if ((exStyle_ & LVS_EX_CHECKBOXES) != 0) {
        item->setFlags(flags | Qt::ItemIsUserCheckable);
        // Qt draws a box only where the cell has a check state. A cell without one starts
        // unchecked; one that has it keeps its mark when the style is set again.
        if (!item->data(Qt::CheckStateRole).isValid()) {
            item->setCheckState(Qt::Unchecked);
        }
    } else {
        item->setFlags(flags);
        // An invalid value removes the box itself, not just the mark, so switching check boxes on
        // later starts from unchecked.
        item->setData(Qt::CheckStateRole, QVariant());
    }
}

// QTableWidget leaves a cell null until an item is set, so this makes it on first use. The flags
// leave out editing, and the table owns the item after setItem. Row and column must be inside the
// table; callers check the row first.
QTableWidgetItem* CZVListCtrl::Cell(int row, int column) {
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(row, column, cell);
    }
    return cell;
}

int CZVListCtrl::InsertItem(int row, const std::string& text) {
    if (row < 0 || row > rowCount()) {
        row = rowCount();
    }
    // Filling the new row changes its column 0, which must not look like a person's change of a
    // check.
    quiet_ = true;
    insertRow(row);
    for (int column = 0; column < columnCount(); ++column) {
        Cell(row, column);
    }
    QTableWidgetItem* first = Cell(row, 0);
    first->setText(QString::fromStdString(text));
    ApplyCheckable(first);
    quiet_ = false;
    return row;
}

int CZVListCtrl::SetItemText(int row, int column, const std::string& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
        return 0;
    }
    quiet_ = true;
    Cell(row, column)->setText(QString::fromStdString(text));
    quiet_ = false;
    return 1;
}

std::string CZVListCtrl::GetItemText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text().toStdString() : std::string();
}

int CZVListCtrl::DeleteItem(int row) {
    if (row < 0 || row >= rowCount()) {
        return 0;
    }
    // Removing the selected row changes the selection, which would send LVN_ITEMCHANGED in the
    // middle of the deletion.
    quiet_ = true;
    removeRow(row);
    quiet_ = false;
    return 1;
}

int CZVListCtrl::DeleteAllItems() {
    quiet_ = true;
    setRowCount(0);
    quiet_ = false;
    return 1;
}

int CZVListCtrl::GetCheck(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    return cell != nullptr && cell->checkState() == Qt::Checked ? 1 : 0;
}

int CZVListCtrl::SetCheck(int row, int check) {
    // Without the check box style nothing is set, as a check state would make a box appear in the
    // cell.
    if (row < 0 || row >= rowCount() || (exStyle_ & LVS_EX_CHECKBOXES) == 0) {
        return 0;
    }
    // quiet_ is not set here, so a check changed by the program also reaches the dialog as
    // LVN_ITEMCHANGED.
    Cell(row, 0)->setCheckState(check != 0 ? Qt::Checked : Qt::Unchecked);
    return 1;
}

// Only states named in mask are touched, and state gives their new values. With mask 0x3 and state
// 0x2 the row is selected and loses the focus if it has it; with mask 0x2 the focus stays as it
// is.
int CZVListCtrl::SetItemState(int row, uint32_t state, uint32_t mask) {
    if (row < 0 || row >= rowCount()) {
        return 0;
    }
    QItemSelectionModel* selection = selectionModel();
    QModelIndex index = model()->index(row, 0);
    if ((mask & LVIS_SELECTED) != 0) {
        // Rows widens the one index to the whole row, which isRowSelected in GetItemState asks
        // for. The selection model is not bound by the view's single selection mode, so Select
        // adds the row to those already selected.
        auto flags = QItemSelectionModel::Rows |
                     ((state & LVIS_SELECTED) != 0 ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
        selection->select(index, flags);
    }
    if ((mask & LVIS_FOCUSED) != 0) {
        if ((state & LVIS_FOCUSED) != 0) {
            // NoUpdate moves the focus without changing the selection, keeping the two states
            // independent.
            selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        } else if (selection->currentIndex().row() == row) {
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
    }
    return 1;
}

uint32_t CZVListCtrl::GetItemState(int row, uint32_t mask) const {
    uint32_t state = 0;
    if (row < 0 || row >= rowCount()) {
        return 0;
    }
    if (selectionModel()->isRowSelected(row, QModelIndex())) {
        state |= LVIS_SELECTED;
    }
    // The focus is the current cell's row, whichever column the cell is in.
    if (selectionModel()->currentIndex().isValid() && selectionModel()->currentIndex().row() == row) {
        state |= LVIS_FOCUSED;
    }
    return state & mask;
}

// Flags combine: with LVNI_SELECTED and LVNI_FOCUSED the row must have both states, with LVNI_ALL
// the next row always fits. With rows 1 and 4 selected, starting at -1 and passing each result
// back in gives 1, 4 and then -1.
int CZVListCtrl::GetNextItem(int start, int flags) const {
    for (int row = start + 1; row < rowCount(); ++row) {
        uint32_t state = GetItemState(row, LVIS_SELECTED | LVIS_FOCUSED);
        bool wantSelected = (flags & LVNI_SELECTED) != 0;
        bool wantFocused = (flags & LVNI_FOCUSED) != 0;
        if ((!wantSelected || (state & LVIS_SELECTED) != 0) && (!wantFocused || (state & LVIS_FOCUSED) != 0)) {
            return row;
        }
    }
    return -1;
}

int CZVListCtrl::GetSelectedCount() const {
    int count = 0;
    for (int row = 0; row < rowCount(); ++row) {
        count += selectionModel()->isRowSelected(row, QModelIndex()) ? 1 : 0;
    }
    return count;
}

// The second argument is ignored; the list scrolls as Qt sees fit to show the cell in column 0.
int CZVListCtrl::EnsureVisible(int row, int) {
    if (row < 0 || row >= rowCount()) {
        return 0;
    }
    scrollToItem(Cell(row, 0));
    return 1;
}

void CZVListCtrl::SetRedraw(int redraw) {
    setUpdatesEnabled(redraw != 0);
}

int CZVListCtrl::SetItemData(int row, intptr_t value) {
    if (row < 0 || row >= rowCount()) {
        return 0;
    }
    // Storing the value also emits itemChanged for column 0, though nothing visible changes.
    quiet_ = true;
    Cell(row, 0)->setData(kDataRole, QVariant::fromValue<qlonglong>(value));
    quiet_ = false;
    return 1;
}

// A row whose value was never set gives 0, the same as a stored 0.
intptr_t CZVListCtrl::GetItemData(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    return cell != nullptr ? static_cast<intptr_t>(cell->data(kDataRole).toLongLong()) : 0;
}

}  // namespace wq
