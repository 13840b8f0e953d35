// One entered transfer of an asset between offices, departments and regions, as the
// asset records keep twelve of them. The code texts hold the linked records' codes as
// users see them, never the internal codes stored in the tables.
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"
#include "model/CodeTableRecords.h"

namespace wq {

struct IDOUDATA {
    int32_t IdouInputFlag = 0;
    YMDDATA IdouNengappi;
    std::string IdouHonsitenCode;
    HONSITEN* IdouHonsitenRecord = nullptr;
    std::string IdouBumonCode;
    BUMON* IdouBumonRecord = nullptr;
    std::string IdouTiikiCode;
    TIIKI* IdouTiikiRecord = nullptr;
};

// Lump-sum lines move between offices and departments only.
struct IKKATUIDOUDATA {
    int32_t IdouInputFlag = 0;
    YMDDATA IdouNengappi;
    std::string IdouHonsitenCode;
    HONSITEN* IdouHonsitenRecord = nullptr;
    std::string IdouBumonCode;
    BUMON* IdouBumonRecord = nullptr;
};

// Number of transfer entries every asset record holds.
inline constexpr int kIdouCount = 12;

}  // namespace wq
