// The partner edition's component as the standard edition answers it: no business is made
// read-only by partner settings, and its log entries are accepted.
#pragma once

#include <cstdint>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

class CVelkCOSE : public CTarnBaseClass {
public:
    // result 0: the partner's settings do not make the data read-only.
    int32_t GetReadOnly(const std::string& program, const std::string& server, const std::string& database,
                        const std::string& businessCode, int32_t& result);
    int32_t WriteLog(int32_t kind, const std::string& program, const std::string& server, const std::string& database,
                     int32_t dataKey, const std::string& text, int32_t reserved);
};

// ids 3 (read-only query) and 5 (log); any other id gives 0 and no object.
int32_t VelkCOSECreateInstance(int32_t id, CVelkCOSE** out);

}  // namespace wq
