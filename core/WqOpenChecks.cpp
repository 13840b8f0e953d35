// The open checks shared by the business list and the direct open.
#include "core/WqOpenChecks.h"

#include "core/CWQSettings.h"
#include "core/ProgramTitle.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/Windows/MessageBox.h"

namespace wq {
namespace {

constexpr const char kBoardReadOnly[] =
    "選択されたデータは読み取り専用です。（Ｑｘボード設定）\nデータを開きます。よろしいですか？";

// The partner component's object that answers the read-only query.
constexpr int32_t kPartnerDataObject = 3;

}  // namespace

const char kWqDataInUse[] = "選択したデータは現在使用中です。";

// The lock and the access check both decide "in use" here, so they cannot disagree about the two
// codes.
bool WqIsInUse(const std::string& code) { return code == kEVX010 || code == kEVX020; }

// Codes are compared as exact text; an empty or unknown one ends as Other.
WqOpenRefusal WqAccessRefusal(const std::string& code) {
    if (code == kEVX310) return WqOpenRefusal::NoRight;
    if (code == "EVX350") return WqOpenRefusal::NotLoggedIn;
    if (code == "EVX360") return WqOpenRefusal::OtherProduct;
    if (code == kEVX040) return WqOpenRefusal::Removed;
    if (WqIsInUse(code)) return WqOpenRefusal::InUse;
    return WqOpenRefusal::Other;
}

// Any lock already held in the argument is given up first, and on failure the argument is left
// empty. Success needs both a result of 1 and a lock object.
WqOpenRefusal WqTakeDataLock(CVelkXQMAccess& access, int32_t dataKey, TarnPtr<CVelkXQMLock>& lock) {
    lock.reset();
    if (access.OpenData(dataKey, lock.out(), 0) == 1 && lock) return WqOpenRefusal::None;
    lock.reset();
    const std::string code = TarnCreateErrorInfo().code;
    // Coarser than WqAccessRefusal: a missing right, for example, would come out as Removed here.
    return WqIsInUse(code) ? WqOpenRefusal::InUse : WqOpenRefusal::Removed;
}

int32_t WqCheckDataPassword(CVelkXQMAccess& access, const std::string& server, const std::string& database,
                            int32_t dataKey, IWqOpenPrompt& prompt) {
    std::string marker;
    // A data set whose protection cannot be read is not opened; the platform says why.
    if (access.GetPassword(dataKey, marker, 0) != 1) {
        MessageBoxInfo(TarnCreateErrorInfo().message, 0);
        return 0;
    }
    // An empty marker means no password is set, so the person is not asked.
    if (marker.empty()) return 1;
    return prompt.ConfirmPassword(server, database, dataKey) == 1 ? 1 : 0;
}

int32_t WqCheckDataState(CVelkXQMAccess& access, int32_t dataKey, const std::string& server,
                         const std::string& database, IWqOpenPrompt& prompt) {
    // Without data status there is nothing to show, and the partner check below is skipped as
    // well.
    if (access.HasDataStatus() != 1) return 1;
    DATAPROPERTY property;
    access.GetDataProperty(dataKey, property, 0);
    if (CVelkOEMInfo::GetOEMMode() == 2) {
        std::string code;
        access.ReadItem(dataKey, "KomonsakiCode", code);
        TarnPtr<CVelkCOSE> partner;
        int32_t readOnly = 0;
        // If the partner object cannot be had, readOnly stays 0 and the ordinary state check
        // decides.
        if (VelkCOSECreateInstance(kPartnerDataObject, partner.out()) == 1 && partner)
            partner->GetReadOnly(kWqProgramKey, server, database, code, readOnly);
        if (readOnly != 0) {
            std::string title;
            GetProgramTitle(title);
            // This answer is final: after agreeing here the person is not asked again through the
            // prompt, even if the state is notable.
            return ShowMessageBox(kBoardReadOnly, title, MB_ICONINFORMATION | MB_OKCANCEL) == IDOK ? 1 : 0;
        }
    }
    // CompletionFlag counts with any value but 0, while the other two flags count only when they
    // are exactly 1.
    const bool notable = property.CarryingOutFlag == 1 || property.ReadOnlyFlag == 1 || property.CompletionFlag != 0 ||
                         !property.Comment.empty();
    if (!notable) return 1;
    return prompt.ConfirmDataState(property) == 1 ? 1 : 0;
}

}  // namespace wq
