// The buttons.
#include "platform/TarnView/CZVButton.h"

#include "platform/TarnView/CZVDialog.h"

namespace wq {

CZVButton::CZVButton(const std::string& caption, QWidget* parent)
    : QPushButton(QString::fromStdString(caption), parent) {
    // Qt makes push buttons in a QDialog auto-default, which would let Enter in another control
    // press one; Enter is left to CZVDialog::HandleKey.
    setAutoDefault(false);
    QObject::connect(this, &QAbstractButton::clicked, this, [this] { CZVDialog::NotifyControl(this, BN_CLICKED); });
}

CZVCheckBox::CZVCheckBox(const std::string& caption, QWidget* parent)
    : QCheckBox(QString::fromStdString(caption), parent) {
    // clicked is not emitted by setChecked, so SetCheck does not notify the dialog.
    QObject::connect(this, &QAbstractButton::clicked, this, [this] { CZVDialog::NotifyControl(this, BN_CLICKED); });
}

int CZVCheckBox::GetCheck() const {
    return isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CZVCheckBox::SetCheck(int check) {
    setChecked(check != 0);
}

CZVRadioButton::CZVRadioButton(const std::string& caption, QWidget* parent)
    : QRadioButton(QString::fromStdString(caption), parent) {
    QObject::connect(this, &QAbstractButton::clicked, this, [this] { CZVDialog::NotifyControl(this, BN_CLICKED); });
}

int CZVRadioButton::GetCheck() const {
    return isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CZVRadioButton::SetCheck(int check) {
    // Qt ignores unchecking the checked button of an exclusive group; such a button is cleared by
    // checking another one.
    setChecked(check != 0);
}

}  // namespace wq
