// The open prompts as dialogs.
#include "ui/CWqOpenPrompt.h"

#include "core/CWQSettings.h"
#include "platform/VelkXQMDLG/qt/CVelkXQMPWDConfirmDialog.h"
#include "platform/Windows/MessageBox.h"
#include "ui/CDWQ0030.h"

namespace wq {

int32_t CWqOpenPrompt::ConfirmPassword(const std::string& server, const std::string& database, int32_t dataKey) {
    // The dialog checks the typed text itself and ends with OK only for the right one.
    CVelkXQMPWDConfirmDialog password(kWqProductKey, kWqProgramKey, server, database, dataKey, nullptr, -1, nullptr);
    return password.DoModal() == IDOK ? 1 : 0;
}

int32_t CWqOpenPrompt::ConfirmDataState(const DATAPROPERTY& property) {
    CDWQ0030 confirm;
    confirm.SetDataStatus(&property, 0);
    return confirm.DoModal() == IDOK ? 1 : 0;
}

}  // namespace wq
