// What opening a data set asks the person: the password of a protected data set and
// whether to open one whose state is worth a look. The dialogs answer on the screen; the
// engine layers, which show no window, reach them only through this port.
#pragma once

#include <cstdint>
#include <string>

#include "platform/VelkXQManage/CVelkXQMAccess.h"

namespace wq {

class IWqOpenPrompt {
public:
    virtual ~IWqOpenPrompt() = default;
    // 1 when the person gave the data set's password, 0 when they gave up. The typed text
    // stays with the one who checks it.
    virtual int32_t ConfirmPassword(const std::string& server, const std::string& database, int32_t dataKey) = 0;
    // The data set's state shown before it opens: 1 to open it, 0 not.
    virtual int32_t ConfirmDataState(const DATAPROPERTY& property) = 0;
};

}  // namespace wq
