// Single-line edit of the dialog library on QLineEdit. Its limit counts CP932 bytes (a
// kanji takes 2), as the program's field widths do; a character class and the edit mode
// (1 any character, 2 half-width characters only) decide what may be typed. Text is
// UTF-8.
#pragma once

#include <QLineEdit>
#include <string>

namespace wq {

class CZVEdit : public QLineEdit {
public:
    // Character classes: 0 any character, 1 digits, 2 letters, 3 letters and digits.
    static constexpr int kAnyChar = 0;
    static constexpr int kDigits = 1;
    static constexpr int kLetters = 2;
    static constexpr int kLettersDigits = 3;

    explicit CZVEdit(QWidget* parent = nullptr);
    ~CZVEdit() override;

    // The text's CP932 width.
    int GetWindowTextA(std::string& text) const;
    std::string GetWindowTextA() const;
    // Shown as given, even past the limit: the limit holds back typing, not the program.
    void SetWindowTextA(const std::string& text);

    // 0 removes the limit.
    void LimitText(int bytes);
    int GetLimitText() const { return limit_; }
    void SetEditMode(int mode);
    int GetEditMode() const { return editMode_; }
    // Further characters (UTF-8) allowed besides the class, such as "-".
    void SetCharClass(int charClass, const std::string& extraChars = {});

    // Whether text could be typed into the edit as it is set up now.
    bool Accepts(const std::string& text) const;

    // Losing and gaining the focus: the base tells the dialog (EN_KILLFOCUS,
    // EN_SETFOCUS); overrides call it first.
    virtual void OnKillFocus();
    virtual void OnSetFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Asks Accepts, so a change of the rules holds from the next keystroke on.
    class Validator;

    int limit_ = 0;
    int editMode_ = 1;
    int charClass_ = kAnyChar;
    std::u32string extra_;
    Validator* validator_;
};

}  // namespace wq
