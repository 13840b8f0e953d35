// The two-digit year edit of the search dates.
#include "ui/CWQZVYearEdit.h"

#include "ui/WqTwoDigitText.h"

namespace wq {

// Shows a year with two digits, formatting it in SetValueText both when set and when the field
// loses focus.
CWQZVYearEdit::CWQZVYearEdit(QWidget* parent) : CZVYearEdit(parent) {}

void CWQZVYearEdit::SetValue(int value) {
    SetValueText(std::to_string(value).c_str());
}

void CWQZVYearEdit::SetValueText(const char* text) {
    CZVLimitEdit::SetWindowTextA(WqTwoDigitText(text));
}

int CWQZVYearEdit::GetValue() const {
    // Nothing is cached; the shown text is the only store of the number.
    return WqLeadingNumber(CZVEdit::GetWindowTextA());
}

void CWQZVYearEdit::OnKillFocus() {
    CZVYearEdit::OnKillFocus();
    SetValueText(CZVEdit::GetWindowTextA().c_str());
}

}  // namespace wq
