// The partner edition's component as the standard edition answers it: no business is made
// read-only by partner settings, its log entries are accepted and an opened data set is
// registered. Tests may make the log refuse, as a partner platform out of reach does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

class CVelkCOSE : public CTarnBaseClass {
public:
    // result 0: the partner's settings do not make the data read-only.
    int32_t GetReadOnly(const std::string& program, const std::string& server, const std::string& database,
                        const std::string& businessCode, int32_t& result);
    int32_t WriteLog(int32_t kind, const std::string& program, const std::string& server, const std::string& database,
                     int32_t dataKey, const std::string& text, int32_t reserved);
    // Tells the partner platform which data set this program has opened.
    int32_t RegisterOpenData(const std::string& program, const std::string& server, const std::string& database,
                             int32_t dataKey);
};

// Tests: log entries from now on are refused with this code ("EVC2101" and the like; empty
// accepts them again). Returns the code it replaces.
std::string VelkCOSESetLogRefusal(const std::string& code);
// The data sets registered as opened in this process, "server/database/key" each.
std::vector<std::string> VelkCOSEGetOpenedData();
void VelkCOSEResetOpenedData();

// ids 3 (read-only query) and 5 (log); any other id gives 0 and no object.
int32_t VelkCOSECreateInstance(int32_t id, CVelkCOSE** out);

}  // namespace wq
