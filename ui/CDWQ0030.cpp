// The data-state confirmation.
#include "ui/CDWQ0030.h"

#include <QStyle>

#include "core/ProgramTitle.h"
#include "platform/TarnView/ZVVirtualKey.h"

namespace wq {
namespace {

// Shown for mode 0; any other mode asks with the save text below.
constexpr const char kOpenMessage[] = "選択されたデータは以下の状態にあります。\nデータを開きます。よろしいですか？";
constexpr const char kSaveMessage[] =
    "現在開かれているデータは以下の状態にあります。\nデータを上書き保存します。よろしいですか？";
// Indexed by the completion flag, 0 to 3, so the order is fixed. A new state also needs the range
// check in SetInitData widened.
constexpr const char* kStates[] = {"未設定", "作成完了", "作成完了(電子変換済)", "作成完了(印刷済)"};
// What the template shows until a known state replaces it.
constexpr const char kStatePlaceholder[] = "－";

}  // namespace

CDWQ0030::CDWQ0030(QWidget* parent) : CWQComDialog(kTemplateId, parent) {
    m_Ok.setText(QString::fromUtf8("OK"));
    m_Cancel.setText(QString::fromUtf8("キャンセル"));
    m_Status.setText(QString::fromUtf8(kStatePlaceholder));
    m_StateLabel.setText(QString::fromUtf8("データの状態："));
    m_Message.setWordWrap(true);
    // OK is bound first: it takes the focus, so Enter confirms as on the original form.
    Bind(IDC_OK, m_Ok, "ok");
    Bind(IDC_CANCEL, m_Cancel, "cancel");
    // The icon and the message share one row. The status, comment and state rows below stay
    // without data until SetInitData fills them.
    AddRow("", {Bind(IDC_ICON, m_Icon), Bind(IDC_MESSAGE, m_Message)});
    AddRow("ステータス：", {Bind(IDC_STATUS, m_Status)});
    AddRow("コメント：", {Bind(IDC_COMMENT, m_CommentEdit, "comment")});
    AddRow("", {Bind(IDC_STATE_LABEL, m_StateLabel), Bind(IDC_STATE, m_State)});
    // Both buttons were bound above to fix the focus order, so here they are only placed.
    AddRow("", {&m_Ok, &m_Cancel});
}

// Only stores values and touches no control, so it must be called before the dialog opens. A null
// property keeps the values held so far, but the mode is always taken.
void CDWQ0030::SetDataStatus(const DATAPROPERTY* property, int mode) {
    if (property != nullptr) {
        m_CompletionFlag = property->CompletionFlag;
        m_Comment = property->Comment;
        m_CarryingOutFlag = property->CarryingOutFlag;
        m_ReadOnlyFlag = property->ReadOnlyFlag;
    }
    m_Mode = mode;
}

int CDWQ0030::OnInitDialog() {
    WQ_TRY {
        CWQComDialog::OnInitDialog();
        DisableFullMoveMode(GetSystemDisableFullMoveMode());
        SetFunction();
        SetEditStyle();
        SetInitData();
        return 1;
    }
    WQ_CATCH("OnInitDialog()")
}

void CDWQ0030::SetFunction() {
    WQ_TRY {
        SetFuncStyle(1);
        SetFuncBtn(VK_ESCAPE, "ｷｬﾝｾﾙ", 0);
        SetFuncStyle(0);
    }
    WQ_CATCH("SetFunction()")
}

void CDWQ0030::SetEditStyle() {
    std::string title;
    GetProgramTitle(title);
    SetWindowTextA(title);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    // Uses the icon and size that the current style gives its own message boxes, so the dialog
    // looks like one of them.
    m_Icon.setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size, size));
    m_CommentEdit.LimitText(255);
    // The comment is shown for reading only; the dialog never writes it back.
    m_CommentEdit.setReadOnly(true);
    m_CommentEdit.setMinimumWidth(360);
}

// A completion flag outside 0 to 3 leaves the "－" set by the constructor. The combined carried-out
// and read-only case is tested first, since either single test would also match it and hide the
// other half.
void CDWQ0030::SetInitData() {
    WQ_TRY {
        m_Message.setText(QString::fromUtf8(m_Mode == 0 ? kOpenMessage : kSaveMessage));
        if (m_CompletionFlag >= 0 && m_CompletionFlag <= 3)
            m_Status.setText(QString::fromUtf8(kStates[m_CompletionFlag]));
        m_CommentEdit.SetWindowTextA(m_Comment);
        const char* state = m_CarryingOutFlag == 1 && m_ReadOnlyFlag == 1 ? "持ち出し中、読み取り専用"
                            : m_CarryingOutFlag == 1                     ? "持ち出し中"
                            : m_ReadOnlyFlag == 1                        ? "読み取り専用"
                                                                         : nullptr;
        if (state != nullptr) {
            // Shown explicitly, as an earlier pass may have hidden both controls.
            m_StateLabel.show();
            m_State.show();
            m_State.setText(QString::fromUtf8(state));
        } else {
            // Without that line the window is shorter and the buttons sit higher.
            m_StateLabel.hide();
            // Both parts are hidden before adjustSize, which then measures the layout without
            // them.
            m_State.hide();
            adjustSize();
        }
    }
    WQ_CATCH("SetInitData()")
}

// Nothing is entered here that could be refused, so OK is accepted at once.
int CDWQ0030::NotifyOkEvent() {
    return 1;
}

// The result is the user's answer: IDOK to go on with opening or saving, IDCANCEL to stop. Clicks
// from other controls are ignored.
void CDWQ0030::NotifyClickedEvent(int id) {
    if (id == IDC_OK && NotifyOkEvent() == 1) EndDialog(IDOK);
    if (id == IDC_CANCEL) EndDialog(IDCANCEL);
}

}  // namespace wq
