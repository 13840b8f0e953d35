// Message boxes on QMessageBox.
#include "platform/TarnView/QtMessageBoxHandler.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/TarnView/CZVDialog.h"

namespace wq {
namespace {

// Ties Qt's button to the Windows answer it stands for and the text shown on it.
struct Button {
    QMessageBox::StandardButton qt;
    int id;
    const char* text;
};

// The default case serves IDOK, and also any answer not named above it.
Button ButtonFor(int answer) {
    switch (answer) {
    case IDCANCEL: return {QMessageBox::Cancel, IDCANCEL, "キャンセル"};
    case IDABORT: return {QMessageBox::Abort, IDABORT, "中止(&A)"};
    case IDRETRY: return {QMessageBox::Retry, IDRETRY, "再試行(&R)"};
    case IDIGNORE: return {QMessageBox::Ignore, IDIGNORE, "無視(&I)"};
    case IDYES: return {QMessageBox::Yes, IDYES, "はい(&Y)"};
    case IDNO: return {QMessageBox::No, IDNO, "いいえ(&N)"};
    default: return {QMessageBox::Ok, IDOK, "OK"};
    }
}

// Keeps the order of MessageBoxAnswers, which the default button's number in ShowQtMessageBox
// counts by.
std::vector<Button> ButtonsOf(uint32_t style) {
    std::vector<Button> buttons;
    for (int answer : MessageBoxAnswers(style)) buttons.push_back(ButtonFor(answer));
    return buttons;
}

// The icon flags are values of one field, not single bits: in Windows, exclamation (0x30) contains
// the bits of error (0x10) and question (0x20). So the field is masked out and compared whole.
QMessageBox::Icon IconOf(uint32_t style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The running dialog comes first, then any other modal widget, then the active window; with none
// of these the box has no owner.
QWidget* Owner() {
    if (CZVDialog* dialog = CZVDialog::GetActiveDialog()) {
        return dialog;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

}  // namespace

int ShowQtMessageBox(const std::string& text, const std::string& caption, uint32_t style) {
    std::vector<Button> buttons = ButtonsOf(style);
    // Starts without buttons, as they are added one by one below to get their own texts.
    QMessageBox box(IconOf(style), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::NoButton,
                    Owner());
    std::vector<QAbstractButton*> made;
    for (const Button& b : buttons) {
        QPushButton* button = box.addButton(b.qt);
        button->setText(QString::fromUtf8(b.text));
        made.push_back(button);
    }
    // Turns the flag into an index from 0. A number past the last button falls back to the first:
    // MB_OK with MB_DEFBUTTON2 gives 1, but there is one button, so 0 is used.
    size_t def = (style & MB_DEFMASK) == MB_DEFBUTTON2 ? 1 : (style & MB_DEFMASK) == MB_DEFBUTTON3 ? 2 : 0;
    box.setDefaultButton(static_cast<QPushButton*>(made[def < made.size() ? def : 0]));
    box.exec();
    // made and buttons were filled in step, so the index of the clicked button finds its Windows
    // answer.
    for (size_t i = 0; i < made.size(); ++i) {
        if (box.clickedButton() == made[i]) {
            return buttons[i].id;
        }
    }
    // Closed without a button: the answer of the box's escape, else its default.
    return (style & MB_TYPEMASK) == MB_OK ? IDOK : DefaultMessageBoxAnswer(style);
}

MessageBoxHandler InstallQtMessageBoxHandler() {
    return SetMessageBoxHandler(ShowQtMessageBox);
}

}  // namespace wq
