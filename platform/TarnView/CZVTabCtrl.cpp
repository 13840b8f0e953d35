// The tab control.
#include "platform/TarnView/CZVTabCtrl.h"

#include "platform/TarnView/CZVDialog.h"

namespace wq {

CZVTabCtrl::CZVTabCtrl(QWidget* parent) : QTabBar(parent) {
    setExpanding(false);
    setDrawBase(true);
    // Qt emits currentChanged for the program's changes as well, so quiet_ tells them from a
    // person's.
    QObject::connect(this, &QTabBar::currentChanged, this, [this](int) {
        if (!quiet_) {
            CZVDialog::NotifyControl(this, TCN_SELCHANGE);
        }
    });
}

int CZVTabCtrl::InsertItem(int index, const std::string& text) {
    // The first tab put into an empty strip becomes the current one, which would otherwise notify
    // the dialog.
    quiet_ = true;
    int at = insertTab(index < 0 || index > count() ? count() : index, QString::fromStdString(text));
    quiet_ = false;
    return at;
}

int CZVTabCtrl::SetCurSel(int index) {
    if (index < 0 || index >= count()) {
        return -1;
    }
    int previous = currentIndex();
    // Set only around the change; the previous index is read before it, as it is the result.
    quiet_ = true;
    setCurrentIndex(index);
    quiet_ = false;
    return previous;
}

int CZVTabCtrl::DeleteAllItems() {
    // Removing the current tab makes another one current, so the loop could notify several times.
    quiet_ = true;
    while (count() > 0) {
        removeTab(0);
    }
    quiet_ = false;
    return 1;
}

std::string CZVTabCtrl::GetItemText(int index) const {
    return tabText(index).toStdString();
}

}  // namespace wq
