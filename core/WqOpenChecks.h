// The checks every way of opening a data set makes before it is read: access right, lock,
// password and data state. The business list and the direct open share them, so a data
// set refused on one way is refused on the other; each shows its own texts for a refusal.
#pragma once

#include <cstdint>
#include <string>

#include "core/IWqOpenPrompt.h"
#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkXQManage/VelkXQManage.h"

namespace wq {

// Why a data set may not be opened.
enum class WqOpenRefusal {
    None,
    NoRight,       // no access right ("EVX310")
    NotLoggedIn,   // the online service's login is missing ("EVX350")
    OtherProduct,  // logged in to the online service with another product code ("EVX360")
    Removed,       // the data set is gone ("EVX040")
    InUse,         // open elsewhere ("EVX010", "EVX020")
    Other,         // any other code: the platform's own text tells
};

// The one text for a data set open elsewhere (another process or this one), whichever
// way of opening met it.
extern const char kWqDataInUse[];

// Whether a platform error code says the data set is open elsewhere.
bool WqIsInUse(const std::string& code);

// The refusal a platform error code of an access check stands for.
WqOpenRefusal WqAccessRefusal(const std::string& code);

// Takes the data set's lock: None with the lock held in `lock`; InUse when another holder
// has it; Removed for anything else, which leaves nothing to open.
WqOpenRefusal WqTakeDataLock(CVelkXQMAccess& access, int32_t dataKey, TarnPtr<CVelkXQMLock>& lock);

// 1 when the data set has no password or the person gave it; 0 otherwise, also when the
// platform cannot tell whether it has one (after the platform's own message).
int32_t WqCheckDataPassword(CVelkXQMAccess& access, const std::string& server, const std::string& database,
                            int32_t dataKey, IWqOpenPrompt& prompt);

// 1 when the data set may be opened as it stands. In the partner edition a data set the
// partner's settings make read-only is opened only after the person agrees (a box with
// the program title); otherwise a state worth a look (a status, a comment, carried out or
// read-only) is shown through the prompt first.
int32_t WqCheckDataState(CVelkXQMAccess& access, int32_t dataKey, const std::string& server,
                         const std::string& database, IWqOpenPrompt& prompt);

}  // namespace wq
