// The data-state confirmation: before a data set with a notable state is opened (a
// completion state other than 未設定, a comment, carried out or read-only), the person
// sees that state and confirms with OK or stops with キャンセル. A second wording asks
// before an overwrite-save of the open data set.
#pragma once

#include <QLabel>
#include <cstdint>
#include <string>

#include "ui/CWQComDialog.h"
#include "platform/TarnView/CZVButton.h"
#include "platform/TarnView/CZVEdit.h"
#include "platform/VelkXQManage/CVelkXQMAccess.h"

namespace wq {

class CDWQ0030 : public CWQComDialog {
public:
    WQ_ZV_DIALOG_CLASS(CDWQ0030)

    static constexpr int kTemplateId = 139;
    static constexpr int IDC_ICON = 1001;
    static constexpr int IDC_MESSAGE = 1002;
    static constexpr int IDC_STATUS = 1003;
    static constexpr int IDC_COMMENT = 1004;
    static constexpr int IDC_STATE_LABEL = 1005;
    static constexpr int IDC_STATE = 1006;
    static constexpr int IDC_OK = 1;
    static constexpr int IDC_CANCEL = 2;

    explicit CDWQ0030(QWidget* parent = nullptr);

    // mode 0: opening; any other: overwrite-save.
    void SetDataStatus(const DATAPROPERTY* property, int mode);

    int OnInitDialog() override;
    int NotifyOkEvent() override;
    void NotifyClickedEvent(int id) override;
    void SetFunction() override;
    void SetEditStyle() override;
    void SetInitData() override;

    // Whether the carrying-out/read-only line is shown (false: the window was shortened).
    bool IsStateLineShown() const { return !m_StateLabel.isHidden(); }

private:
    int32_t m_CompletionFlag = 0;
    std::string m_Comment;
    int32_t m_CarryingOutFlag = 0;
    int32_t m_ReadOnlyFlag = 0;
    int m_Mode = 0;
    QLabel m_Icon;
    CZVEdit m_CommentEdit;
    QLabel m_Message;
    QLabel m_Status;
    CZVButton m_Ok;
    CZVButton m_Cancel;
    QLabel m_StateLabel;
    QLabel m_State;
};

}  // namespace wq
