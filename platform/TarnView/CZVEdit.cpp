// The edit control, its input rules and its focus notifications.
#include "platform/TarnView/CZVEdit.h"

#include <QKeyEvent>
#include <QValidator>

#include "text/Cp932.h"
#include "platform/TarnView/CZVDialog.h"

namespace wq {

// Judges the whole text as it would be after the edit. It never answers Intermediate, so a
// keystroke that breaks a rule is refused at once.
class CZVEdit::Validator : public QValidator {
public:
    explicit Validator(CZVEdit* edit) : QValidator(edit), edit_(edit) {}
    State validate(QString& input, int&) const override {
        return edit_->Accepts(input.toStdString()) ? Acceptable : Invalid;
    }

private:
    const CZVEdit* edit_;
};

namespace {

// Digits and letters are ASCII only; a full-width digit belongs to neither. An unlisted class
// accepts every character.
bool InClass(char32_t c, int charClass) {
    bool digit = c >= U'0' && c <= U'9';
    bool letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    switch (charClass) {
    case CZVEdit::kDigits: return digit;
    case CZVEdit::kLetters: return letter;
    case CZVEdit::kLettersDigits: return digit || letter;
    default: return true;
    }
}

}  // namespace

// The validator is a child of the edit, so Qt deletes it along with the edit.
CZVEdit::CZVEdit(QWidget* parent) : QLineEdit(parent), validator_(new Validator(this)) {
    setValidator(validator_);
    QObject::connect(this, &QLineEdit::textEdited, this, [this] { CZVDialog::NotifyControl(this, EN_CHANGE); });
}

CZVEdit::~CZVEdit() = default;

// Returns the width in CP932 bytes, not the size of the UTF-8 string: "日" gives 2 although text
// holds 3 bytes.
int CZVEdit::GetWindowTextA(std::string& text) const {
    text = GetWindowTextA();
    return static_cast<int>(Cp932Width(text));
}

std::string CZVEdit::GetWindowTextA() const {
    return text().toStdString();
}

// setText does not emit textEdited, so a change made by the program sends no EN_CHANGE.
void CZVEdit::SetWindowTextA(const std::string& text) {
    setText(QString::fromStdString(text));
}

// Zero or a negative number removes the limit.
void CZVEdit::LimitText(int bytes) {
    limit_ = bytes > 0 ? bytes : 0;
}

void CZVEdit::SetEditMode(int mode) {
    editMode_ = mode;
}

void CZVEdit::SetCharClass(int charClass, const std::string& extraChars) {
    charClass_ = charClass;
    extra_.clear();
    for (size_t pos = 0; pos < extraChars.size();) {
        char32_t c = 0;
        pos += DecodeUtf8(extraChars, pos, c);
        extra_.push_back(c);
    }
}

bool CZVEdit::Accepts(const std::string& text) const {
    if (limit_ > 0 && Cp932Width(text) > static_cast<size_t>(limit_)) {
        return false;
    }
    for (size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        pos += DecodeUtf8(text, pos, c);
        // Extra characters skip both the class and the mode 2 test, but they have already counted
        // towards the limit.
        if (extra_.find(c) != std::u32string::npos) {
            continue;
        }
        if (!InClass(c, charClass_) || (editMode_ == 2 && Cp932CharWidth(c) != 1)) {
            return false;
        }
    }
    return true;
}

void CZVEdit::OnKillFocus() {
    CZVDialog::NotifyControl(this, EN_KILLFOCUS);
}

void CZVEdit::OnSetFocus() {
    CZVDialog::NotifyControl(this, EN_SETFOCUS);
}

void CZVEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    CZVDialog::RunControlHandler(this, [this] { OnSetFocus(); });
}

void CZVEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    CZVDialog::RunControlHandler(this, [this] { OnKillFocus(); });
}

void CZVEdit::keyPressEvent(QKeyEvent* event) {
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    const QString typed = event->text();
    // Keys without printable text, such as Backspace, neither report a full edit nor move the
    // focus.
    if (limit_ == 0 || typed.isEmpty() || !typed.at(0).isPrint()) {
        return;
    }
    bool full = Cp932Width(text().toStdString()) >= static_cast<size_t>(limit_);
    // Unchanged text means a refused character. With limit 2 and "日" entered, "x" reports
    // EN_MAXTEXT; a character refused for its class while there is room reports nothing.
    if (text() == before) {
        if (full) {
            CZVDialog::NotifyControl(this, EN_MAXTEXT);
        }
        return;
    }
    // Typing in the middle of the text does not move on, even if it fills the edit.
    if (full && cursorPosition() == text().size()) {
        CZVDialog* dialog = CZVDialog::FromWidget(parentWidget());
        if (dialog != nullptr && dialog->IsFullMoveMode()) {
            // The nearest dialog decides the mode, but the window moves the focus, so an edit in a
            // page can hand it on to a control outside the page.
            if (CZVDialog* top = dynamic_cast<CZVDialog*>(window())) {
                top->MoveFocusOn(this);
            }
        }
    }
}

}  // namespace wq
