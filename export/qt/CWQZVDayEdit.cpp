// The two-digit day edit of the search dates.
#include "export/qt/CWQZVDayEdit.h"

#include "export/qt/WqTwoDigitText.h"

namespace wq {

// Text given to either setter goes through WqTwoDigitText before it reaches the window. Losing
// focus runs the base class's handling first, then feeds the window's text back through the same
// path.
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
    CZVDayEdit::OnKillFocus();
    SetValueText(CZVEdit::GetWindowTextA().c_str());
}

}  // namespace wq
