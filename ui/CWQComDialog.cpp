// The common dialog base.
#include "ui/CWQComDialog.h"

#include <QLineEdit>
#include <QWidget>
#include <cstdlib>

#include "core/CWQSettings.h"
#include "core/ProgramTitle.h"
#include "text/WqFormat.h"
#include "ui/CWQPrinterAccess.h"
#include "platform/Windows/MessageBox.h"

namespace wq {
namespace {

// These texts reach the user either as the message of a CWQException or directly in a message box,
// so changing one changes what is seen on screen.
constexpr const char kDuplicateMessage[] = "処理メッセージが重複しています。";
constexpr const char kUnknownMessage[] = "プログラムのエラーが発生しました。";
constexpr const char kKeyNotRegistered[] = "ファンクションキーが未登録です。";
constexpr const char kKeysNotRestored[] = "ファンクションキーが元に戻されていません。";
constexpr const char kNoPrinter[] =
    "OSにプリンタが組み込まれていません。\nOSのメニューよりプリンタの追加を行って下さい。";

std::string Title() {
    // GetProgramTitle hands the title back through its argument. It is asked again for each box,
    // so no copy is kept here.
    std::string title;
    GetProgramTitle(title);
    return title;
}

}  // namespace

CWQComDialog::CWQComDialog(int templateId, QWidget* parent) : CZVDialog(templateId, parent) {}

CWQComDialog::~CWQComDialog() = default;

CWQException CWQComDialog::CreateException(const std::string& message) const {
    CWQException e(message);
    // Exceptions built here carry code 1 and no trace yet; the method that catches one adds its
    // own name through AddTrace.
    e.SetCode(1);
    return e;
}

void CWQComDialog::AddTrace(CWQException& e, const char* label) const {
    // The class name comes from the running dialog, so an error raised in this base is traced
    // under the derived dialog's name, for example "ComTestDialog::AddMessage()".
    e.AddTrace(GetDialogClassName(), label);
}

int CWQComDialog::OnInitDialog() {
    // The base result is dropped and 1 is returned in every case. The four set-up hooks are not
    // called from here, so a derived dialog has to call them itself.
    CZVDialog::OnInitDialog();
    return 1;
}

void CWQComDialog::SetFunction() {}
void CWQComDialog::SetEditStyle() {}
void CWQComDialog::SetDisplayMessage() {}
void CWQComDialog::SetInitData() {}

// ----- Messages ---------------------------------------------------------------------

void CWQComDialog::AddMessage(const std::string& code, const std::string& text, uint32_t type) {
    // The duplicate check comes before the write because operator[] would silently replace the
    // first text. After a refused second registration the first entry still stands.
    WQ_TRY {
        if (m_Messages.count(code) != 0) throw CreateException(kDuplicateMessage);
        m_Messages[code] = MessageEntry{code, text, type};
    }
    WQ_CATCH("AddMessage()")
}

int CWQComDialog::DisplayMessage(const std::string& code, QWidget*) {
    // An unregistered code is not an exception: the person sees the general program error in a box
    // of type 0, and the caller gets that box's answer.
    WQ_TRY {
        auto found = m_Messages.find(code);
        if (found == m_Messages.end()) return MessageBox(kUnknownMessage, Title(), 0);
        return ShowMessageBox(found->second.text, Title(), found->second.type);
    }
    WQ_CATCH("DisplayMessage()")
}

// ----- Function keys ----------------------------------------------------------------

int CWQComDialog::SetFuncBtn(int key, const std::string& caption, int style) {
    int result = 0;
    // Errors are shown here and not passed on, so a caller learns of a failure only from the
    // result, which stays 0 if the bar call itself throws.
    try {
        result = CZVDialog::SetFuncBtn(key, caption, style);
        if (result == 1) {
            // Both tables get the key together, which keeps every saved key present in m_FuncKeys.
            // The saved caption is written nowhere else, so it remains the one the key was placed
            // with.
            m_FuncKeys[key] = FuncEntry{key, 1, caption};
            m_SavedFuncKeys[key] = FuncEntry{key, 1, caption};
        }
    } catch (CWQException& e) {
        AddTrace(e, "SetFuncBtn()");
        e.Show();
    }
    return result;
}

int CWQComDialog::ChangeAttribute(int key, int state) {
    // The bar is asked first and the record follows only if it accepts, so m_FuncKeys does not
    // claim a state the bar refused. When the unregistered-key error is raised, the bar has
    // already taken the new state.
    WQ_TRY {
        int result = CZVDialog::ChangeAttribute(key, state);
        if (result == 0) return 0;
        auto found = m_FuncKeys.find(key);
        if (found == m_FuncKeys.end()) throw CreateException(kKeyNotRegistered);
        found->second.state = state;
        return result;
    }
    WQ_CATCH("ChangeAttribute()")
}

void CWQComDialog::ChangeAttributeAll(int state) {
    WQ_TRY {
        for (auto& [key, entry] : m_FuncKeys) {
            // The base method is called directly, skipping the override and its lookup, since the
            // loop already holds the entry. The state is recorded whatever the bar answers.
            entry.state = state;
            CZVDialog::ChangeAttribute(key, state);
        }
    }
    WQ_CATCH("ChangeAttributeAll()")
}

int CWQComDialog::ChangeFuncName(int key, const std::string& caption) {
    int result = 0;
    try {
        result = CZVDialog::ChangeFuncName(key, caption);
        if (result == 1) {
            // A key the bar renamed but that has no record is passed over without an error, unlike
            // in ChangeAttribute. m_SavedFuncKeys is left alone so that GetFuncNameDef still gives
            // the first caption.
            auto found = m_FuncKeys.find(key);
            if (found != m_FuncKeys.end()) found->second.caption = caption;
        }
    } catch (CWQException& e) {
        AddTrace(e, "ChangeFuncName()");
        e.Show();
    }
    return result;
}

std::string CWQComDialog::GerFucnName(int key) {
    std::string caption;
    try {
        // find is used so that asking for an unknown key does not create an entry; such a key
        // gives an empty caption.
        auto found = m_FuncKeys.find(key);
        if (found != m_FuncKeys.end()) caption = found->second.caption;
    } catch (CWQException& e) {
        AddTrace(e, "GerFucnName()");
        e.Show();
    }
    return caption;
}

std::string CWQComDialog::GetFuncNameDef(int key) {
    std::string caption;
    try {
        auto found = m_SavedFuncKeys.find(key);
        if (found != m_SavedFuncKeys.end()) caption = found->second.caption;
    } catch (CWQException& e) {
        AddTrace(e, "GetFuncNameDef()");
        e.Show();
    }
    return caption;
}

int CWQComDialog::GetFuncAttribute(int key) const {
    // The answer comes from the record, not from the bar, so a change made on the bar directly
    // does not show here.
    auto found = m_FuncKeys.find(key);
    return found == m_FuncKeys.end() ? -1 : found->second.state;
}

void CWQComDialog::SaveFuctionAttribute() {
    // There is one level of saving: a second save before a restore would overwrite the states to
    // go back to, so it raises. Only states are copied, and the captions in the saved table stay
    // as registered.
    WQ_TRY {
        if (m_Saved != 0) throw CreateException(kKeysNotRestored);
        for (const auto& [key, entry] : m_FuncKeys) m_SavedFuncKeys[key].state = entry.state;
        m_Saved = 1;
    }
    WQ_CATCH("SaveFuctionAttribute()")
}

void CWQComDialog::RestoreFunctionAttribute() {
    // Without a save this does nothing. ChangeAttribute writes to m_FuncKeys only, so the saved
    // table can be walked while it runs. The flag is cleared last, so an exception midway leaves
    // the save pending. Captions are not restored.
    WQ_TRY {
        if (m_Saved == 0) return;
        for (const auto& [key, entry] : m_SavedFuncKeys) ChangeAttribute(key, entry.state);
        m_Saved = 0;
    }
    WQ_CATCH("RestoreFunctionAttribute()")
}

// ----- Registry settings ------------------------------------------------------------

int CWQComDialog::GetSystemDisableFullMoveMode() {
    try {
        // The stored setting is turned round: 0 gives 1, and any other value, such as 5, gives 0.
        return CWQSettings().GetFullMoveMode() == 0 ? 1 : 0;
    } catch (CWQException& e) {
        AddTrace(e, "GetSystemDisableFullMoveMode()");
        return 1;
    }
}

int CWQComDialog::GetSystemEnterTabEmulateMode() {
    try {
        // The value is passed on as it is, not reduced to 0 or 1, so a stored 2 returns 2.
        return static_cast<int>(CWQSettings().GetEnterMoveMode());
    } catch (CWQException& e) {
        AddTrace(e, "GetSystemEnterTabEmulateMode()");
        return 0;
    }
}

// ----- Control utilities ------------------------------------------------------------

QWidget* CWQComDialog::ExistingControl(int id) {
    QWidget* control = GetDlgItem(id);
    // The control utilities look up their control here first, so a wrong id raises an error naming
    // it.
    if (control == nullptr) throw CreateException(Format("NOT CREATE WINDOW [%d]", id));
    return control;
}

void CWQComDialog::YMDAddZero(int id) {
    // atoi reads the leading digits, so "5" becomes "05" and "7日" becomes "07". Anything below 1,
    // including text without digits, empties the field. Two digits is a minimum: 123 stays "123".
    WQ_TRY {
        ExistingControl(id);
        const int value = std::atoi(GetDlgItemTextA(id).c_str());
        SetDlgItemTextA(id, value < 1 ? std::string() : Format("%02d", value));
    }
    WQ_CATCH("YMDAddZero()")
}

void CWQComDialog::ZeroPading(int id, int width) {
    // The length is counted on a QString, in characters and not bytes: "日1" at width 3 has length
    // 2 and becomes "0日1". An empty field stays empty, and a longer text raises instead of being
    // cut.
    WQ_TRY {
        ExistingControl(id);
        const QString text = QString::fromStdString(GetDlgItemTextA(id));
        if (text.isEmpty() || text.size() == width) return;
        if (text.size() > width) throw CreateException(Format("EDIT SIZE ERROR [%d]", id));
        SetDlgItemTextA(id, QString(width - text.size(), QChar('0')).append(text).toStdString());
    }
    WQ_CATCH("ZeroPading()")
}

double CWQComDialog::GetDlgItemValue(int id) {
    // Only a leading whole number counts: "42年" gives 42.0 and "1.5" gives 1.0.
    WQ_TRY {
        ExistingControl(id);
        return static_cast<double>(std::atoi(GetDlgItemTextA(id).c_str()));
    }
    WQ_CATCH("GetDlgItemValue()")
}

int CWQComDialog::PrinterCheck(int show) {
    WQ_TRY {
        if (!CWQPrinterAccess::GetPrinterDefault(kWqProductKey, kWqProgramKey).empty()) return 1;
        if (show == 1) ShowMessageBox(kNoPrinter, Title(), MB_ICONINFORMATION);
        return 0;
    }
    WQ_CATCH("PrinterCheck()")
}

void CWQComDialog::SetUnitWidth(int id, int n) {
    // The inner width is shared among n + 1 units: 110 pixels with n = 10 gives 10. The division
    // drops any remainder.
    WQ_TRY { m_UnitWidth = ExistingControl(id)->contentsRect().width() / (n + 1); }
    WQ_CATCH("SetUnitWidth()")
}

void CWQComDialog::ResizeControl(int id, int a, int b, int type) {
    // The unit width is worked out from this control only while it is still 0; later calls reuse
    // it for other controls. With 110 pixels inside and b = 10 the unit is 10, so a = 15 grows the
    // control by 50. Type 1 moves the right edge, type 2 the left edge while the right one stays.
    WQ_TRY {
        QWidget* control = ExistingControl(id);
        if (m_UnitWidth == 0) SetUnitWidth(id, b);
        const int grow = m_UnitWidth * (a - b);
        QRect r = control->geometry();
        if (type == 1) {
            r.setRight(r.right() + grow);
        } else if (type == 2) {
            r.setLeft(r.left() - grow);
        } else {
            return;  // no caller asks for another kind of growth
        }
        control->setFixedWidth(r.width());
        control->move(r.topLeft());
    }
    WQ_CATCH("ResizeControl()")
}

void CWQComDialog::SetControlWidth(int id, int base, int a, int b) {
    // The unit width must have been set by SetUnitWidth or ResizeControl; while it is 0 the
    // control simply gets base. With base 100 and a unit of 8, a = 12 and b = 10 give 116.
    WQ_TRY { ExistingControl(id)->setFixedWidth(base + m_UnitWidth * (a - b)); }
    WQ_CATCH("SetControlWidth()")
}

void CWQComDialog::MoveControl(int id, int n) {
    // A negative n moves the control left, and the vertical position is kept. Nothing moves while
    // the unit width is 0.
    WQ_TRY {
        QWidget* control = ExistingControl(id);
        control->move(control->pos().x() + m_UnitWidth * n, control->pos().y());
    }
    WQ_CATCH("MoveControl()")
}

}  // namespace wq
