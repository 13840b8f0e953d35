// The unattended driver and its answers.
#include "platform/TarnView/ZVUnattended.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "text/Cp932.h"
#include "text/ShowNul.h"
#include "text/WqFormat.h"
#include "platform/TarnView/CFileDialog.h"
#include "platform/TarnView/CZVComboBox.h"
#include "platform/TarnView/CZVDialog.h"
#include "platform/TarnView/CZVListCtrl.h"
#include "platform/TarnView/CZVTabCtrl.h"

namespace wq {
namespace {

// The driver now in charge. Each driver remembers the one before it in previous_, so nested
// drivers form a stack and must be destroyed in reverse order.
ZVUnattended* g_current = nullptr;

// These two keys are instructions to the driver in a dialog's section; SetValues skips them, so a
// control with such a name cannot be set by it.
constexpr const char* kKeys = "keys";
constexpr const char* kBoxes = "MessageBoxes";
constexpr const char* kOutsideSection = "MessageBox";
constexpr const char* kOutsideAnswers = "answers";
constexpr const char* kPath = "path";

// What the driver says, in the program's language: the errors that fail a run and the
// lines of its log.
const char kNumberTooLarge[] = "無人実行：%s = '%s'：数 %s が大きすぎます。";
// The reason is formatted first from one of the short texts below and then put in as the last
// argument.
const char kControlRefuses[] = "無人実行：%s のコントロール %d は%s";
const char kNoRow[] = "行 '%s' がありません。";
const char kOneRow[] = "一つの行しか選べません（'%s'）。";
const char kDisabled[] = "使用できない状態です。";
const char kNoTab[] = "タブ '%s' がありません。";
const char kNoEntry[] = "項目 '%s' がありません。";
const char kNotTaken[] = "'%s' を受け付けません。";
const char kCannotSet[] = "値を設定できません。";
const char kNotIniText[] = "無人実行：応答ファイル %s はINI形式のテキストではありません：%d行目%s";
const char kNotUtf8[] = "にUTF-8でないバイト 0x%02X があります。";
const char kControlCharacter[] = "に制御文字 0x%02X があります。";
const char kNoKeyValue[] = "は[セクション]でもキー=値でもありません：'%s'";
const char kUnreadableAnswers[] = "無人実行：応答ファイル %s を読めません。";
const char kNotIniFile[] = "無人実行：応答ファイル %s はINIファイルではありません。";
const char kLogClosing[] = "[無人実行] 人の操作を待っていた %s「%s」を閉じます。\n";
const char kWaited[] = "無人実行：%s の実行中に %s「%s」が人の操作を待ちました。";
const char kLogLeft[] = "[無人実行] %s -> %d%s\n";
const char kConfirmed[] = "（確定）";
const char kCancelled[] = "（取消）";
const char kFailed[] = "（失敗）";
const char kNoControl[] = "無人実行：%s に項目 '%s' はありません。";
const char kNoKey[] = "無人実行：%s にキー '%s' はありません。";
const char kLogEsc[] = "[無人実行] %s はキーの後も開いています。Escを押します。\n";
const char kStayedOpen[] = "無人実行：ダイアログ %s がキーとEscの後も開いたままです。";
const char kNothingToSet[] = "無人実行：設定するコントロールがありません。";
const char kControlOf[] = "%s のコントロール %d";
const char kLogFileCancelled[] = "[無人実行] %s -> 取消\n";
const char kNoSuchFile[] = "無人実行：%s は既存のファイルを求めていますが、%s はありません。";
const char kLogFile[] = "[無人実行] %s -> %s\n";
const char kLogBox[] = "[%s] %s -> %s\n";
const char kNoButton[] = "無人実行：メッセージボックス「%s」にボタン '%s' はありません。";

// Splits at commas, trims blanks and tabs, and drops empty items: " Yes, ,No," gives "Yes" and
// "No".
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    // The <= allows a last pass when the text ends in a comma; start then becomes size + 1 and the
    // loop ends.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            comma = text.size();
        }
        std::string item = text.substr(start, comma - start);
        // For an item of blanks alone the search gives npos, so the whole item is erased; in the
        // next step npos + 1 wraps to 0, which is harmless on an empty string.
        item.erase(0, item.find_first_not_of(" \t"));
        item.erase(item.find_last_not_of(" \t") + 1);
        if (!item.empty()) {
            items.push_back(item);
        }
        start = comma + 1;
    }
    return items;
}

// The lambda takes an unsigned char because tolower is undefined for the negative values a plain
// char can hold in UTF-8 text.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Digits only, so "-1" and "+1" are not numbers. The length is not limited here; AnswerNumber
// catches values too large for an int.
bool IsNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The value of a number an answer gives (IsNumber holds). One too large for an int is
// refused naming the answer: where ("[CDPJouken] 1065") and its value.
int AnswerNumber(const std::string& digits, const std::string& where, const std::string& value) {
    int number = 0;
    const char* end = digits.data() + digits.size();
    // "2147483648" consists of digits but does not fit a 32-bit int, so from_chars reports an
    // error and the answer is refused instead of wrapping.
    auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || stop != end) {
        throw ZVUnattendedError(Format(kNumberTooLarge, where, value, digits));
    }
    return number;
}

// Digits are taken as the button code itself, other text as a name in any letter case, so "No"
// gives IDNO. An unknown name gives 0, which AnswerMessageBox checks against the box's buttons.
int AnswerCode(const std::string& name, const std::string& where) {
    static const std::map<std::string, int> codes = {{"ok", IDOK},    {"cancel", IDCANCEL}, {"abort", IDABORT}, {"retry", IDRETRY},
                                                     {"ignore", IDIGNORE},   {"yes", IDYES},       {"no", IDNO}};
    if (IsNumber(name)) {
        return AnswerNumber(name, where, name);
    }
    auto it = codes.find(Lower(name));
    return it == codes.end() ? 0 : it->second;
}

// Serves the log alone. AnswerMessageBox logs before it checks the code, so an unknown code can
// arrive here and prints as "?".
const char* AnswerName(int code) {
    switch (code) {
    case IDOK: return "OK";
    case IDCANCEL: return "キャンセル";
    case IDABORT: return "中止";
    case IDRETRY: return "再試行";
    case IDIGNORE: return "無視";
    case IDYES: return "はい";
    case IDNO: return "いいえ";
    default: return "?";
    }
}

// Any other text, a misspelling included, means off and raises no error.
bool IsOn(const std::string& value) {
    std::string v = Lower(value);
    return v == "1" || v == "on" || v == "yes" || v == "true" || v == "checked";
}

// Does not return, so callers can use an index after their check without an else branch.
[[noreturn]] void Refuse(const CZVDialog& dialog, int id, const std::string& why) {
    throw ZVUnattendedError(Format(kControlRefuses, dialog.GetDialogClassName(), id, why));
}

// Every dialog of the tree: the dialog, then its pages, depth first.
void Collect(CZVDialog& dialog, std::vector<CZVDialog*>& out) {
    out.push_back(&dialog);
    for (CZVDialog* page : dialog.GetChildDialogs()) {
        Collect(*page, out);
    }
}

void Activate(CZVDialog& dialog) {
    // This is a request to the window system, so pending events run before the result is tested;
    // if the dialog is still not active, Qt is told directly.
    dialog.activateWindow();
    QCoreApplication::processEvents();
    if (!dialog.isActiveWindow()) {
        QApplication::setActiveWindow(&dialog);
    }
}

// Finds each listed row by the text of its first column and falls back to a row index counted from
// 0. With codes 001, 002 and 003, "002" is the second row by text, but "2" matches no text and
// picks index 2, the third row.
void SetListValue(CZVDialog& dialog, int id, CZVListCtrl& list, const std::string& value, const std::string& where) {
    std::vector<int> rows;
    for (const std::string& item : SplitList(value)) {
        int row = -1;
        // Stops at the first match, so of several rows with the same text the topmost is taken.
        for (int r = 0; r < list.GetItemCount() && row < 0; ++r) {
            if (list.GetItemText(r, 0) == item) {
                row = r;
            }
        }
        if (row < 0 && IsNumber(item)) {
            row = AnswerNumber(item, where, value);
        }
        if (row < 0 || row >= list.GetItemCount()) {
            Refuse(dialog, id, Format(kNoRow, item));
        }
        rows.push_back(row);
    }
    // With check boxes the answer is the complete set: rows it does not name are unchecked, and an
    // empty value clears them all. Rows already in the wanted state are left alone.
    if ((list.GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0) {
        for (int r = 0; r < list.GetItemCount(); ++r) {
            bool want = std::find(rows.begin(), rows.end(), r) != rows.end();
            if (list.GetCheck(r) != (want ? 1 : 0)) {
                list.SetCheck(r, want ? 1 : 0);
            }
        }
        return;
    }
    // Without check boxes exactly one item is required; an empty value is refused as well as
    // "001,002".
    if (rows.size() != 1) {
        Refuse(dialog, id, Format(kOneRow, value));
    }
    list.SetItemState(rows[0], LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.EnsureVisible(rows[0], 0);
}

// Entries are matched by their exact text first. An index needs a leading #, so "#2" is the third
// entry unless some entry reads "#2" itself, and a plain "2" is tried as text alone. An index past
// the end gives -1.
int FindIndex(const QComboBox& combo, const std::string& value, const std::string& where) {
    int index = combo.findText(QString::fromStdString(value), Qt::MatchExactly);
    if (index < 0 && value.size() > 1 && value[0] == '#' && IsNumber(value.substr(1))) {
        index = AnswerNumber(value.substr(1), where, value);
    }
    return index >= 0 && index < combo.count() ? index : -1;
}

// An answers file is text whose every line is a [section], a key=value, a comment or
// blank. QSettings passes over anything else in silence: a file of random bytes would
// read as no answers at all, and every dialog would be confirmed with its defaults.
void CheckAnswersText(const std::string& path, const std::string& bytes) {
    // Leaves the check by throwing, so the loop below has no error path of its own.
    auto refuse = [&](size_t line, const std::string& why) {
        throw ZVUnattendedError(Format(kNotIniText, path, static_cast<int>(line), why));
    };
    // Skips a UTF-8 byte order mark, which would otherwise stand before the first line's bracket
    // and keep it from being seen as a section.
    size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Line numbers count from 1 for the message. The <= also covers a last line without a newline;
    // an empty file passes as one blank line.
    for (size_t number = 1; start <= bytes.size(); ++number) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        std::string line = bytes.substr(start, end - start);
        // Lines may end in CR LF. A carriage return anywhere else stays in the line and is refused
        // below as a control character.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        for (size_t pos = 0; pos < line.size();) {
            char32_t cp = 0;
            const size_t length = DecodeUtf8(line, pos, cp);
            // The length tells a bad byte from a genuine U+FFFD in the text, which takes three
            // bytes in UTF-8 and is accepted.
            if (cp == 0xFFFD && length == 1) {
                refuse(number, Format(kNotUtf8, static_cast<unsigned char>(line[pos])));
            }
            if ((cp < 0x20 && cp != '\t') || cp == 0x7F) {
                refuse(number, Format(kControlCharacter, static_cast<unsigned>(cp)));
            }
            pos += length;
        }
        const size_t first = line.find_first_not_of(" \t");
        const size_t last = line.find_last_not_of(" \t");
        const bool blank = first == std::string::npos;
        const bool comment = !blank && (line[first] == ';' || line[first] == '#');
        // Testing blank first keeps npos from being used as an index. The closing bracket must be
        // the last visible character, so "[A] note" is no section and is refused for lack of an
        // equals sign.
        const bool section = !blank && line[first] == '[' && line[last] == ']';
        if (!blank && !comment && !section && line.find('=') == std::string::npos) {
            refuse(number, Format(kNoKeyValue, Cp932Cut(line.substr(first), 40)));
        }
        start = end + 1;
    }
}

}  // namespace

// ---- answers -------------------------------------------------------------------------

ZVAnswers ZVAnswers::FromFile(const std::string& path) {
    QFileInfo info(QString::fromStdString(path));
    // Also turns away a folder, which exists but holds no answers.
    if (!info.isFile() || !info.isReadable()) {
        throw ZVUnattendedError(Format(kUnreadableAnswers, path));
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ZVUnattendedError(Format(kUnreadableAnswers, path));
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CheckAnswersText(path, bytes);
    QSettings settings(info.absoluteFilePath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        throw ZVUnattendedError(Format(kNotIniFile, path));
    }
    ZVAnswers answers;
    for (const QString& group : settings.childGroups()) {
        // Must be paired with endGroup, or the next group would be looked up inside this one.
        settings.beginGroup(group);
        for (const QString& key : settings.childKeys()) {
            QVariant value = settings.value(key);
            // QSettings hands an unquoted value with commas over as a list.
            QString text = value.metaType().id() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                           : value.toString();
            answers.Set(group.toStdString(), key.toStdString(), text.toStdString());
        }
        settings.endGroup();
    }
    return answers;
}

// Creates the section when it is new; setting the same key again replaces the earlier value.
void ZVAnswers::Set(const std::string& section, const std::string& key, const std::string& value) {
    sections_[section][key] = value;
}

// A missing section and a missing key look alike to the caller, but a key with an empty value
// comes back as an empty string. Keys depends on that difference.
std::optional<std::string> ZVAnswers::Get(const std::string& section, const std::string& key) const {
    const auto* values = Section(section);
    if (values == nullptr) {
        return std::nullopt;
    }
    auto it = values->find(key);
    return it == values->end() ? std::nullopt : std::optional<std::string>(it->second);
}

// The pointer leads into sections_, so it is good only while the answers object and that section
// exist.
const std::map<std::string, std::string>* ZVAnswers::Section(const std::string& section) const {
    auto it = sections_.find(section);
    return it == sections_.end() ? nullptr : &it->second;
}

// ---- driver --------------------------------------------------------------------------

ZVUnattended::ZVUnattended(ZVAnswers answers, std::FILE* log)
    : answers_(std::move(answers)), log_(log), previous_(g_current) {
    // These answer boxes that appear while no dialog is running; each dialog has its own list in
    // its frame.
    outsideAnswers_ = SplitList(answers_.Get(kOutsideSection, kOutsideAnswers).value_or(""));
    // Done after previous_ has saved the old value in the initializer list, so the destructor can
    // put it back.
    g_current = this;
    watchdog_ = std::make_unique<QTimer>();
    watchdog_->setInterval(3000);
    QObject::connect(watchdog_.get(), &QTimer::timeout, [this] { Watch(); });
    // The handler captures this, so it must be taken out before the driver dies; the one it
    // replaces is kept for the destructor.
    previousHandler_ = SetMessageBoxHandler(
        [this](const std::string& text, const std::string& caption, uint32_t style) {
            return AnswerMessageBox(text, caption, style);
        });
}

ZVUnattended::~ZVUnattended() {
    SetMessageBoxHandler(std::move(previousHandler_));
    g_current = previous_;
}

ZVUnattended* ZVUnattended::Current() {
    return g_current;
}

// An unset or empty variable gives null, which ZVRunUi takes as a run for a person. A path that
// cannot be read throws instead, so a mistyped name does not leave the run waiting for someone.
std::unique_ptr<ZVUnattended> ZVUnattended::FromEnvironment() {
    const char* path = std::getenv(kEnvironmentVariable);
    if (path == nullptr || *path == '\0') {
        return nullptr;
    }
    return std::make_unique<ZVUnattended>(ZVAnswers::FromFile(path));
}

void ZVUnattended::SetWatchdogInterval(int milliseconds) {
    watchdog_->setInterval(milliseconds);
}

// Looks for a modal window the driver has no frame for, such as a plain Qt dialog opened by a
// handler. Nobody would answer it, so it is closed and the run fails. Without a running dialog
// there is no place to report the failure, and nothing is done.
void ZVUnattended::Watch() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || frames_.empty() ||
        std::any_of(frames_.begin(), frames_.end(), [modal](const Frame& f) { return f.dialog == modal; })) {
        return;
    }
    // Class and title are copied before the window is closed, since closing may delete it.
    std::string what = modal->metaObject()->className();
    std::string title = modal->windowTitle().toStdString();
    std::fputs(Format(kLogClosing, what, title).c_str(), log_);
    std::fflush(log_);
    // reject ends a QDialog's own event loop with a cancelled result; other windows are merely
    // closed.
    if (auto* dialog = dynamic_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
    CZVDialog* running = frames_.back().dialog;
    // This runs from a timer, and Qt does not support exceptions passing through its event loop,
    // so the error is raised inside the innermost dialog's RunHandler.
    running->RunHandler([&] {
        throw ZVUnattendedError(Format(kWaited, running->GetDialogClassName(), what, title));
    });
}

// Steps queue up by class name, and each showing of that class takes one set in EnterDialog, first
// in first out.
void ZVUnattended::OnNextDialog(const std::string& className, std::function<void(CZVDialog&)> steps) {
    steps_[className].push_back(std::move(steps));
}

// Counts a showing with every call, so it must be called once for each. The second showing of
// ZVSampleDialog uses [ZVSampleDialog.2] if it exists and otherwise [ZVSampleDialog]; the two are
// not merged.
std::string ZVUnattended::SectionFor(const std::string& className) {
    int showing = ++showings_[className];
    std::string numbered = className + "." + std::to_string(showing);
    return answers_.HasSection(numbered) ? numbered : className;
}

// The result points into the frames_ vector and becomes invalid once a dialog is entered or left.
ZVUnattended::Frame* ZVUnattended::FindFrame(const CZVDialog& dialog) {
    for (Frame& frame : frames_) {
        if (frame.dialog == &dialog) {
            return &frame;
        }
    }
    return nullptr;
}

// Without the key the dialog gets Enter. An empty "keys=" gives an empty list instead, so Drive
// presses nothing before its final Esc.
std::vector<std::string> ZVUnattended::Keys(const std::string& section) const {
    std::optional<std::string> keys = answers_.Get(section, kKeys);
    return keys ? SplitList(*keys) : std::vector<std::string>{"Enter"};
}

void ZVUnattended::EnterDialog(CZVDialog& dialog) {
    Frame frame{&dialog, SectionFor(dialog.GetDialogClassName()), {}, 0, nullptr};
    frame.boxAnswers = SplitList(answers_.Get(frame.section, kBoxes).value_or(""));
    auto queued = steps_.find(dialog.GetDialogClassName());
    if (queued != steps_.end() && !queued->second.empty()) {
        // Moved out and removed from the queue, so a later showing of the same class gets the next
        // steps.
        frame.steps = std::move(queued->second.front());
        queued->second.pop_front();
    }
    frames_.push_back(std::move(frame));
    watchdog_->start();
}

void ZVUnattended::LeaveDialog(CZVDialog& dialog, int result) {
    // Removed by address, not by position, so the frames of other dialogs stay as they are.
    frames_.erase(std::remove_if(frames_.begin(), frames_.end(), [&](const Frame& f) { return f.dialog == &dialog; }),
                  frames_.end());
    // The watchdog keeps running while an outer dialog is still open.
    if (frames_.empty()) {
        watchdog_->stop();
    }
    const char* how = result == IDOK ? kConfirmed : result == IDCANCEL ? kCancelled : result == CZVDialog::kAborted ? kFailed : "";
    std::fputs(Format(kLogLeft, dialog.GetDialogClassName(), result, how).c_str(), log_);
    std::fflush(log_);
}

// Works in two passes over the dialog and its pages. The first checks that every key names a
// control, so a wrong name fails before anything has been changed; the second sets the values.
void ZVUnattended::SetValues(CZVDialog& dialog, const std::string& section) {
    const auto* values = answers_.Section(section);
    if (values == nullptr) {
        return;
    }
    std::vector<CZVDialog*> tree;
    Collect(dialog, tree);
    for (const auto& [key, value] : *values) {
        if (key == kKeys || key == kBoxes) {
            continue;
        }
        // Named, not captured as a binding: clang 14 cannot capture a structured binding.
        const std::string& name = key;
        bool known = std::any_of(tree.begin(), tree.end(), [&](CZVDialog* d) { return d->FindControlId(name) != 0; });
        if (!known) {
            throw ZVUnattendedError(Format(kNoControl, dialog.GetDialogClassName(), key));
        }
    }
    // Values go in by the order of the dialogs and their control ids, not by the order in the
    // answers file, which matters when one control's handler affects another.
    for (CZVDialog* owner : tree) {
        for (int id : owner->GetControlIds()) {
            for (const auto& [key, value] : *values) {
                if (key != kKeys && key != kBoxes && owner->FindControlId(key) == id) {
                    SetControlValue(*owner, owner->GetDlgItem(id), value, "[" + section + "] " + key);
                    // A control named by two keys, say by number and by name, is set once, with
                    // the key that sorts first.
                    break;
                }
            }
            if (!dialog.isVisible()) {
                return;  // a handler closed the dialog
            }
        }
    }
}

// Plays one showing: values, then queued steps, then keys, then Esc if the dialog is still open,
// and an error if even that does not close it. Any stage may close the dialog, so visibility is
// tested again before the next.
void ZVUnattended::Drive(CZVDialog& dialog) {
    Frame* frame = FindFrame(dialog);
    if (frame == nullptr || !dialog.isVisible()) {
        return;
    }
    Activate(dialog);
    const std::string className = dialog.GetDialogClassName();
    // Section and steps are copied because a nested dialog can make frames_ reallocate while they
    // are in use.
    const std::string section = frame->section;
    auto steps = frame->steps;
    // Nested dialogs may grow frames_ from here on: frame is not used again.
    dialog.RunHandler([&] { SetValues(dialog, section); });
    if (steps && dialog.isVisible()) {
        dialog.RunHandler([&] { steps(dialog); });
    }
    for (const std::string& name : Keys(section)) {
        if (!dialog.isVisible()) {
            return;
        }
        // 0 means the name is no known key; the error is raised inside RunHandler like the
        // dialog's other failures.
        int key = VirtualKeyFromName(name);
        if (key == 0) {
            dialog.RunHandler([&] { throw ZVUnattendedError(Format(kNoKey, className, name)); });
            return;
        }
        dialog.PressKey(key);
    }
    if (!dialog.isVisible()) {
        return;
    }
    std::fputs(Format(kLogEsc, className).c_str(), log_);
    std::fflush(log_);
    dialog.PressKey(VK_ESCAPE);
    if (dialog.isVisible()) {
        dialog.RunHandler([&] {
            throw ZVUnattendedError(Format(kStayedOpen, className));
        });
    }
}

// Sets a control the way a person would, by its type, so that its handlers run. The answer text
// only serves error messages; when empty, the dialog's class and control id stand in for it.
void ZVUnattended::SetControlValue(CZVDialog& dialog, QWidget* control, const std::string& value,
                                   const std::string& answer) {
    if (control == nullptr) {
        throw ZVUnattendedError(kNothingToSet);
    }
    int id = dialog.GetDlgCtrlID(control);
    const std::string where =
        answer.empty() ? Format(kControlOf, dialog.GetDialogClassName(), id) : answer;
    // A person could not use a disabled control either, so this is an error and not skipped.
    if (!control->isEnabled()) {
        Refuse(dialog, id, kDisabled);
    }
    // Moves the focus as the Tab key would, which also takes it from the previous control. Hidden
    // controls and those Tab does not reach are set without focus.
    if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus) != 0) {
        control->setFocus(Qt::TabFocusReason);
    }
    if (auto* list = dynamic_cast<CZVListCtrl*>(control)) {
        SetListValue(dialog, id, *list, value, where);
    } else if (auto* tabs = dynamic_cast<CZVTabCtrl*>(control)) {
        int index = -1;
        for (int i = 0; i < tabs->count() && index < 0; ++i) {
            if (tabs->GetItemText(i) == value) {
                index = i;
            }
        }
        // The title has priority over the index. With two tabs, "1" selects the second, while "2"
        // is past the end and is refused.
        if (index < 0 && IsNumber(value) && AnswerNumber(value, where, value) < tabs->count()) {
            index = AnswerNumber(value, where, value);
        }
        if (index < 0) {
            Refuse(dialog, id, Format(kNoTab, value));
        }
        tabs->setCurrentIndex(index);
    } else if (auto* combo = dynamic_cast<QComboBox*>(control)) {
        int index = FindIndex(*combo, value, where);
        if (index < 0) {
            Refuse(dialog, id, Format(kNoEntry, value));
        }
        if (auto* zv = dynamic_cast<CZVComboBox*>(combo)) {
            zv->SelectAsUser(index);
        } else {
            // Qt emits activated only for a choice by the user, so after setting the index in code
            // it is emitted by hand.
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        }
    } else if (auto* button = dynamic_cast<QAbstractButton*>(control)) {
        bool on = IsOn(value);
        // A checkable button is clicked only if its state differs, and a checked auto-exclusive
        // one, such as a radio button, is not clicked for "off", because a click cannot uncheck
        // it. A plain push button is clicked for "on" and left alone for "off".
        if (button->isCheckable() ? button->isChecked() != on && (on || !button->autoExclusive()) : on) {
            button->click();
        }
    } else if (auto* edit = dynamic_cast<QLineEdit*>(control)) {
        // insert replaces the selection and validates the result as typing does, whereas setText
        // would pass over the validator.
        edit->selectAll();
        edit->insert(QString::fromStdString(value));
        // Catches text that was cut or turned down: if the edit does not hold the exact value, the
        // answer is refused.
        if (edit->text().toStdString() != value) {
            Refuse(dialog, id, Format(kNotTaken, value));
        }
    } else {
        Refuse(dialog, id, kCannotSet);
    }
}

// Answers without showing a dialog and takes no frame. SectionFor still counts the call, so
// numbered sections work here too.
int ZVUnattended::RunFileDialog(CFileDialog& dialog) {
    const std::string className = dialog.GetDialogClassName();
    const std::string section = SectionFor(className);
    std::vector<std::string> keys = Keys(section);
    // The first key alone decides: Esc cancels, and anything else, or no key, accepts the path.
    if (!keys.empty() && VirtualKeyFromName(keys.front()) == VK_ESCAPE) {
        std::fputs(Format(kLogFileCancelled, className).c_str(), log_);
        std::fflush(log_);
        return IDCANCEL;
    }
    std::optional<std::string> name = answers_.Get(section, kPath);
    std::string path = name ? dialog.ProposedPath(*name) : dialog.ProposedPath();
    // Existence is demanded only of an open dialog with this flag; a path for saving may name a
    // new file.
    if (dialog.IsOpenDialog() && (dialog.GetFlags() & OFN_FILEMUSTEXIST) != 0 && !std::filesystem::exists(path)) {
        throw ZVUnattendedError(Format(kNoSuchFile, className, path));
    }
    dialog.SetPathName(path);
    std::fputs(Format(kLogFile, className, path).c_str(), log_);
    std::fflush(log_);
    return IDOK;
}

// Takes the next answer from the innermost running dialog, or from the list for boxes outside
// dialogs when none is running. Answers are used up in order: with "No" as the whole list, the
// first box gets No and the second its default button.
int ZVUnattended::AnswerMessageBox(const std::string& text, const std::string& caption, uint32_t style) {
    std::string answer;
    std::string where;
    if (!frames_.empty()) {
        Frame& frame = frames_.back();
        if (frame.nextBox < frame.boxAnswers.size()) {
            answer = frame.boxAnswers[frame.nextBox++];
        }
        where = "[" + frame.section + "] " + kBoxes;
    } else {
        if (nextOutside_ < outsideAnswers_.size()) {
            answer = outsideAnswers_[nextOutside_++];
        }
        where = std::string("[") + kOutsideSection + "] " + kOutsideAnswers;
    }
    int code = answer.empty() ? DefaultMessageBoxAnswer(style) : AnswerCode(answer, where);
    // Written before the check, so the log also shows the box whose answer is then refused.
    std::fputs(Format(kLogBox, ShowNul(caption), ShowNul(text), AnswerName(code)).c_str(), log_);
    std::fflush(log_);
    std::vector<int> allowed = MessageBoxAnswers(style);
    // An answer must match a button the box has: "Cancel" for a yes/no box ends in an error, not
    // in a code the caller does not expect.
    if (std::find(allowed.begin(), allowed.end(), code) == allowed.end()) {
        throw ZVUnattendedError(Format(kNoButton, text, answer));
    }
    return code;
}

}  // namespace wq
