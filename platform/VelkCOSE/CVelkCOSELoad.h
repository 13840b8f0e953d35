// The partner component's load announcements (id 3): a program tells the partner platform
// which data set it is loading and when the load is over. The stand-in keeps the last
// announcement for the process, where tests read it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

constexpr int32_t CIDVELKCOSE_LOAD = 3;

struct COSELoadState {
    std::string server;
    std::string database;
    int32_t dataKey = 0;
    bool loading = false;  // announced and not yet ended
    int32_t begun = 0;     // announcements made by the process
    int32_t ended = 0;
};

class CVelkCOSELoad : public CTarnBaseClass {
public:
    // 1; 0 for a data key below 1, which names no data set.
    virtual int32_t BeginLoad(const std::string& server, const std::string& database, int32_t dataKey);
    // 1; an end without a begun load is accepted and changes nothing.
    virtual int32_t EndLoad();
};

int32_t VelkCOSECreateInstance(int32_t id, CVelkCOSELoad** out);

COSELoadState VelkCOSEGetLoadState();
void VelkCOSEResetLoadState();

}  // namespace wq
