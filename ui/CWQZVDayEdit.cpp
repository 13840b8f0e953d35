// The two-digit day edit of the search dates.
#include "ui/CWQZVDayEdit.h"

#include "ui/WqTwoDigitText.h"

namespace wq {

// Shows a day with two digits by passing numbers, texts and the text left in the field through
// SetValueText.
CWQZVDayEdit::CWQZVDayEdit(QWidget* parent) : CZVDayEdit(parent) {}

void CWQZVDayEdit::SetValue(int value) {
    SetValueText(std::to_string(value).c_str());
}

void CWQZVDayEdit::SetValueText(const char* text) {
    CZVLimitEdit::SetWindowTextA(WqTwoDigitText(text));
}

int CWQZVDayEdit::GetValue() const {
    return WqLeadingNumber(CZVEdit::GetWindowTextA());
}

void CWQZVDayEdit::OnKillFocus() {
    // The base handler runs first, so the formatting has the last word.
    CZVDayEdit::OnKillFocus();
    SetValueText(CZVEdit::GetWindowTextA().c_str());
}

}  // namespace wq
