// The combo box.
#include "platform/TarnView/CZVComboBox.h"

#include <QKeyEvent>

#include "platform/TarnView/CZVDialog.h"

namespace wq {

CZVComboBox::CZVComboBox(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMinimumContentsLength(6);
    // activated comes from a person's choice and not from setCurrentIndex, so SetCurSel stays
    // silent. RunControlHandler drops the call when no dialog is running.
    QObject::connect(this, &QComboBox::activated, this,
                     [this](int) { CZVDialog::RunControlHandler(this, [this] { OnSelchange(); }); });
}

int CZVComboBox::AddString(const std::string& text) {
    addItem(QString::fromStdString(text));
    return count() - 1;
}

int CZVComboBox::InsertString(int index, const std::string& text) {
    // An index outside the list appends: with 3 entries, -1 and 7 both give 3.
    if (index < 0 || index > count()) {
        index = count();
    }
    insertItem(index, QString::fromStdString(text));
    return index;
}

int CZVComboBox::DeleteString(int index) {
    if (index < 0 || index >= count()) {
        return CB_ERR;
    }
    removeItem(index);
    return count();
}

void CZVComboBox::ResetContent() {
    clear();
}

int CZVComboBox::SetCurSel(int index) {
    if (index < 0 || index >= count()) {
        setCurrentIndex(-1);
        return CB_ERR;
    }
    setCurrentIndex(index);
    return index;
}

std::string CZVComboBox::GetLBText(int index) const {
    // An index outside the list gives an empty string.
    return itemText(index).toStdString();
}

int CZVComboBox::FindStringExact(int startAfter, const std::string& text) const {
    QString wanted = QString::fromStdString(text);
    for (int i = 0; i < count(); ++i) {
        // Searches in a ring that ends with the start entry: with 4 entries and startAfter 1 the
        // order is 2, 3, 0, 1. An empty list never gets here, so there is no division by 0.
        int index = (startAfter + 1 + i) % count();
        if (startAfter < 0) {
            index = i;
        }
        if (itemText(index).compare(wanted, Qt::CaseInsensitive) == 0) {
            return index;
        }
    }
    return CB_ERR;
}

int CZVComboBox::SetItemData(int index, intptr_t value) {
    if (index < 0 || index >= count()) {
        return CB_ERR;
    }
    setItemData(index, QVariant::fromValue<qlonglong>(value));
    return 0;
}

intptr_t CZVComboBox::GetItemData(int index) const {
    if (index < 0 || index >= count()) {
        // The same -1 comes back for a stored -1; an entry without data gives 0.
        return CB_ERR;
    }
    return static_cast<intptr_t>(itemData(index).toLongLong());
}

int CZVComboBox::SetExtendedUI(int extended) {
    extendedUI_ = extended != 0;
    return 0;
}

std::string CZVComboBox::GetWindowTextA() const {
    return currentText().toStdString();
}

void CZVComboBox::OnSelchange() {
    CZVDialog::NotifyControl(this, CBN_SELCHANGE);
}

void CZVComboBox::SelectAsUser(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    // The selection is set before the signal, so OnSelchange already reads the new entry.
    // setCurrentIndex alone would not emit activated.
    setCurrentIndex(index);
    emit activated(index);
}

void CZVComboBox::keyPressEvent(QKeyEvent* event) {
    // Down with a modifier key keeps Qt's own meaning.
    if (extendedUI_ && event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier) {
        showPopup();
        return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace wq
