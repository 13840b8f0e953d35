// The limit edit.
#include "platform/TarnView/CZVLimitEdit.h"

namespace wq {

CZVLimitEdit::CZVLimitEdit(QWidget* parent) : CZVEdit(parent) {}

// Passes each rule to the setter of CZVEdit; a limit of 0 bytes leaves the length free.
void CZVLimitEdit::InitEdit(int limitBytes, int charClass, const std::string& extraChars, int editMode) {
    SetCharClass(charClass, extraChars);
    SetEditMode(editMode);
    LimitText(limitBytes);
}

}  // namespace wq
