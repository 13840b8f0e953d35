// The driver of runs without a person. With TOLVE_UNATTENDED=<answers file> (INI), each
// modal dialog finds its section by its class name ("CDPJouken"; for its n-th showing
// "CDPJouken.n" when there is one), and the driver, once the dialog is up:
//   1. sets the controls named there, by id ("1065=06") or by the name the dialog gave
//      them, in the order the dialog bound them, each as a person would (focus, then
//      the value, so focus handlers run);
//   2. runs the steps a test queued for that dialog, if any;
//   3. presses the keys of "keys" ("F5,Enter"), by default the confirm key;
//   4. presses Esc once if the dialog is still open, and if it is open even then, fails
//      the run with an error naming the dialog: an unattended run never waits.
// Message boxes print their text on standard error and answer from "MessageBoxes" of
// the active dialog's section (in order: OK, Cancel, Yes, No, …), boxes outside any
// dialog from "answers" of [MessageBox]; without an answer, the default button. The file
// dialog takes "path" of [CFileDialog] (default: the proposed name) or is cancelled by
// "keys=Esc". A window opened around these ports, which no answer can reach, is closed
// by a watchdog and fails the dialog that runs. Tests build the answers in code and use
// the same driver in-process.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Windows/MessageBox.h"

class QTimer;
class QWidget;

namespace wq {

class CZVDialog;
class CFileDialog;

// A run that cannot go on without a person: a dialog that stays open, an answer that
// names no control or button, an unreadable answers file.
class ZVUnattendedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZVAnswers {
public:
    // Throws ZVUnattendedError naming the file when it cannot be read, or is not INI text:
    // every line a [section], a key=value, a comment (; or #) or blank, in UTF-8 without
    // control characters.
    static ZVAnswers FromFile(const std::string& path);

    void Set(const std::string& section, const std::string& key, const std::string& value);
    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    bool HasSection(const std::string& section) const { return sections_.count(section) != 0; }
    const std::map<std::string, std::string>* Section(const std::string& section) const;

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

class ZVUnattended {
public:
    static constexpr const char* kEnvironmentVariable = "TOLVE_UNATTENDED";

    // Becomes the driver in force and answers the message-box port until destroyed.
    explicit ZVUnattended(ZVAnswers answers, std::FILE* log = stderr);
    ~ZVUnattended();
    ZVUnattended(const ZVUnattended&) = delete;
    ZVUnattended& operator=(const ZVUnattended&) = delete;

    // The driver in force; null in a person's run.
    static ZVUnattended* Current();
    // The driver of the answers file TOLVE_UNATTENDED names; null when it is not set.
    static std::unique_ptr<ZVUnattended> FromEnvironment();

    ZVAnswers& Answers() { return answers_; }
    // Steps for the next showing of a dialog class, run after its values are set and
    // before its keys are pressed.
    void OnNextDialog(const std::string& className, std::function<void(CZVDialog&)> steps);

    // Called by CZVDialog::DoModal around and inside the dialog's run.
    void EnterDialog(CZVDialog& dialog);
    void Drive(CZVDialog& dialog);
    void LeaveDialog(CZVDialog& dialog, int result);
    // Called by CFileDialog::DoModal: IDOK with the path set, or IDCANCEL.
    int RunFileDialog(CFileDialog& dialog);
    int AnswerMessageBox(const std::string& text, const std::string& caption, uint32_t style);

    // How long a window nobody answers may wait before the watchdog closes it.
    void SetWatchdogInterval(int milliseconds);

    // Sets a control of dialog as a person would. Throws ZVUnattendedError for a
    // disabled control or a value the control does not take; answer names where the
    // value was written ("[CDPJouken] 1065") in that message, else the control does.
    static void SetControlValue(CZVDialog& dialog, QWidget* control, const std::string& value,
                                const std::string& answer = std::string());

private:
    struct Frame {
        CZVDialog* dialog;
        std::string section;
        std::vector<std::string> boxAnswers;
        size_t nextBox = 0;
        std::function<void(CZVDialog&)> steps;
    };

    std::string SectionFor(const std::string& className);
    Frame* FindFrame(const CZVDialog& dialog);
    void SetValues(CZVDialog& dialog, const std::string& section);
    std::vector<std::string> Keys(const std::string& section) const;
    void Watch();

    ZVAnswers answers_;
    std::FILE* log_;
    std::vector<Frame> frames_;
    std::map<std::string, int> showings_;
    std::map<std::string, std::deque<std::function<void(CZVDialog&)>>> steps_;
    std::vector<std::string> outsideAnswers_;
    size_t nextOutside_ = 0;
    ZVUnattended* previous_;
    MessageBoxHandler previousHandler_;
    std::unique_ptr<QTimer> watchdog_;
};

}  // namespace wq
