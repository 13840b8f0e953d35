// The data-set password dialog.
#include "platform/VelkXQMDLG/qt/CVelkXQMPWDConfirmDialog.h"

#include "platform/TarnView/AfxMessageBox.h"
#include "platform/TarnView/ZVVirtualKey.h"
#include "platform/VelkXQMDLG/CVelkXQMPWDConfirm.h"

namespace wq {
namespace {

// Asks for a data set's password and ends with OK once the check accepts it. The constructor
// stores which data set is meant and builds the masked edit, initialization sets the title, keys
// and length limit, and the confirm event runs the check.
constexpr const char kPrompt[] = "このデータにはパスワードが設定されています。\nパスワードを入力してください。";
constexpr const char kWrong[] = "パスワードが正しくありません。";

}  // namespace

CVelkXQMPWDConfirmDialog::CVelkXQMPWDConfirmDialog(std::string productKey, std::string programKey,
                                                   std::string server, std::string database, int64_t dataKey,
                                                   const char* text, int, QWidget* parent)
    : CZVDialog(kTemplateId, parent),
      productKey_(std::move(productKey)),
      programKey_(std::move(programKey)),
      server_(std::move(server)),
      database_(std::move(database)),
      dataKey_(dataKey) {
    AddNote(text != nullptr ? text : kPrompt);
    m_Password.setEchoMode(QLineEdit::Password);
    AddRow("パスワード", {Bind(IDC_PASSWORD, m_Password, "password")});
}

int CVelkXQMPWDConfirmDialog::OnInitDialog() {
    CZVDialog::OnInitDialog();
    SetWindowTextA("パスワードの確認");
    SetFuncStyle(1);
    SetFuncBtn(VK_RETURN, "確定", 0);
    SetFuncBtn(VK_ESCAPE, "ｷｬﾝｾﾙ", 0);
    SetFuncAutoArrange(1);
    m_Password.LimitText(20);
    return 1;
}

// Returning 1 lets the dialog end; 0 keeps it open for another try.
int CVelkXQMPWDConfirmDialog::NotifyOkEvent() {
    CVelkXQMPWDConfirm check(productKey_, programKey_, server_, database_, dataKey_);
    const int32_t accepted = check.Confirm(m_Password.GetWindowTextA());
    // Cleared before the result is looked at, so the typed text is gone on both outcomes and
    // before the message box opens.
    m_Password.clear();
    if (accepted == 1) return 1;
    AfxMessageBox(kWrong, MB_OK | MB_ICONEXCLAMATION);
    // Puts the cursor back in the emptied edit after the message.
    m_Password.setFocus(Qt::OtherFocusReason);
    return 0;
}

}  // namespace wq
