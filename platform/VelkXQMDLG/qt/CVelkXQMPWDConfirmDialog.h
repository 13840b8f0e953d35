// The platform's data-set password dialog, on Qt: asks for the password of a protected
// data set and ends with OK only when the stored hash accepts it. The typed text is
// neither kept after the check nor shown.
#pragma once

#include <cstdint>
#include <string>

#include "platform/TarnView/CZVDialog.h"
#include "platform/TarnView/CZVEdit.h"

namespace wq {

class CVelkXQMPWDConfirmDialog : public CZVDialog {
public:
    WQ_ZV_DIALOG_CLASS(CVelkXQMPWDConfirmDialog)

    static constexpr int kTemplateId = 39100;
    static constexpr int IDC_PASSWORD = 1001;

    // text: a line shown above the edit instead of the standard one (nullptr for that);
    // mode is accepted as the platform's callers pass it (-1).
    CVelkXQMPWDConfirmDialog(std::string productKey, std::string programKey, std::string server,
                             std::string database, int64_t dataKey, const char* text, int mode,
                             QWidget* parent = nullptr);

    int OnInitDialog() override;
    int NotifyOkEvent() override;

private:
    std::string productKey_;
    std::string programKey_;
    std::string server_;
    std::string database_;
    int64_t dataKey_;
    CZVEdit m_Password;
};

}  // namespace wq
