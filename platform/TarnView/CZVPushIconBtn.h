// Push button with a small picture beside its caption. Icon numbers of the maker's
// library that the program uses are mapped to Qt's standard pictures (15: browse).
#pragma once

#include "platform/TarnView/CZVButton.h"

namespace wq {

class CZVDialog;

class CZVPushIconBtn : public CZVButton {
public:
    explicit CZVPushIconBtn(QWidget* parent = nullptr);

    // Binds the button in dialog under id. With beside, it is placed right after that
    // control in the control's row, gap pixels apart and width pixels wide. 1 when done.
    int Create(const std::string& caption, CZVDialog* dialog, int id, int icon, QWidget* beside = nullptr, int gap = 3,
               int width = 60);
    void SetIcon(int icon);
};

}  // namespace wq
