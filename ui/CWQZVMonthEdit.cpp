// The two-digit month edit of the search dates.
#include "ui/CWQZVMonthEdit.h"

#include "ui/WqTwoDigitText.h"

namespace wq {

// Shows a month with two digits; every way of setting it ends in SetValueText, and GetValue parses
// the shown text.
CWQZVMonthEdit::CWQZVMonthEdit(QWidget* parent) : CZVMonthEdit(parent) {}

void CWQZVMonthEdit::SetValue(int value) {
    SetValueText(std::to_string(value).c_str());
}

void CWQZVMonthEdit::SetValueText(const char* text) {
    CZVLimitEdit::SetWindowTextA(WqTwoDigitText(text));
}

int CWQZVMonthEdit::GetValue() const {
    return WqLeadingNumber(CZVEdit::GetWindowTextA());
}

void CWQZVMonthEdit::OnKillFocus() {
    CZVMonthEdit::OnKillFocus();
    // Rewrites what was typed: "3" becomes "03", "0" becomes empty.
    SetValueText(CZVEdit::GetWindowTextA().c_str());
}

}  // namespace wq
