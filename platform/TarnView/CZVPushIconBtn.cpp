// The push-icon button.
#include "platform/TarnView/CZVPushIconBtn.h"

#include <QBoxLayout>
#include <QStyle>

#include "platform/TarnView/CZVDialog.h"

namespace wq {
namespace {

// The box layout that holds w, searched through the layouts of w's parent.
QBoxLayout* FindBox(QLayout* layout, QWidget* w) {
    // Ends the recursion: a layout item that is a widget or a spacing has no layout of its own and
    // arrives here as null.
    if (layout == nullptr) {
        return nullptr;
    }
    // indexOf sees only direct entries of a layout, so nested rows need the search below. Other
    // layouts, such as grids, are searched through but never returned.
    if (auto* box = dynamic_cast<QBoxLayout*>(layout); box != nullptr && box->indexOf(w) >= 0) {
        return box;
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QBoxLayout* found = FindBox(layout->itemAt(i)->layout(), w)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

CZVPushIconBtn::CZVPushIconBtn(QWidget* parent) : CZVButton({}, parent) {}

void CZVPushIconBtn::SetIcon(int icon) {
    switch (icon) {
    case 15: setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView)); break;
    case 1: setIcon(style()->standardIcon(QStyle::SP_DialogOkButton)); break;
    case 2: setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton)); break;
    // Any other number clears the picture.
    default: setIcon(QIcon()); break;
    }
}

int CZVPushIconBtn::Create(const std::string& caption, CZVDialog* dialog, int id, int icon, QWidget* beside, int gap,
                           int width) {
    if (dialog == nullptr) {
        return 0;
    }
    setText(QString::fromStdString(caption));
    SetIcon(icon);
    // A width of 0 or less leaves the size to the layout.
    if (width > 0) {
        setFixedWidth(width);
    }
    dialog->Bind(id, *this);
    if (beside != nullptr && beside->parentWidget() != nullptr) {
        if (QBoxLayout* box = FindBox(beside->parentWidget()->layout(), beside)) {
            // Spacings count as entries too. With beside at index 2, the gap goes in at 3 and the
            // button at 4; whatever followed moves up by two.
            int at = box->indexOf(beside) + 1;
            box->insertSpacing(at, gap);
            box->insertWidget(at + 1, this);
        }
    }
    return 1;
}

}  // namespace wq
