// Tab strip of the dialog library on QTabBar. The pages themselves are separate
// controls the dialog shows and hides; a tab chosen by a person reaches the dialog as
// TCN_SELCHANGE, a tab selected by the program does not.
#pragma once

#include <QTabBar>
#include <string>

namespace wq {

class CZVTabCtrl : public QTabBar {
public:
    explicit CZVTabCtrl(QWidget* parent = nullptr);

    // The new tab's index; an index past the end appends.
    int InsertItem(int index, const std::string& text);
    int GetItemCount() const { return count(); }
    int GetCurSel() const { return currentIndex(); }
    // The previously selected tab; -1 for an index outside the strip.
    int SetCurSel(int index);
    int DeleteAllItems();
    std::string GetItemText(int index) const;

private:
    bool quiet_ = false;
};

}  // namespace wq
