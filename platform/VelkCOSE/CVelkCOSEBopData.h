// The partner component's business-record object (id 1): a program hands the partner
// platform the business header and the list of master items of a data set it has saved.
// The stand-in keeps the last update of the process, where tests read it back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Mfc/COleDateTime.h"
#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

constexpr int32_t CIDVELKCOSE_BOPDATA = 1;

// The business header, fields in the order a program fills them.
struct COSEBOPDATAHEADER {
    std::string ProgramKey;
    std::string KomonsakiCode;
    std::string KomonsakiName;
    std::string KomonsakiNameFurigana;
    int32_t HojinKojinKubun = 0;  // 0 corporation, 1 individual
    int32_t Nendo = 0;            // western year of the fiscal start, -1 when it is no date
    COleDateTime JigyonendoFrom;
    COleDateTime JigyonendoTo;
    int32_t KessanMonth = 0;  // month of the fiscal end, -1 when it is no date
    std::string StatusText;
};

// One master item: its key, the number the partner platform gives it, its caption and,
// when the program has one, its value.
struct COSEBOPDATAITEM {
    std::string Key;
    int32_t Number = 0;
    std::string Caption;
    bool HasValue = false;
    std::string Value;
};

struct COSEBopDataState {
    COSEBOPDATAHEADER header;
    std::vector<COSEBOPDATAITEM> items;
    std::string databaseKey;
    int32_t option = 0;
    int32_t updates = 0;  // updates accepted by the process
};

class CVelkCOSEBopData : public CTarnBaseClass {
public:
    // 1 with the record kept; 0 and the error info "ECS040" for a header without a
    // business code, which names no business.
    virtual int32_t UpdateBopData(const COSEBOPDATAHEADER& header, const std::vector<COSEBOPDATAITEM>& items,
                                  const std::string& databaseKey, int32_t option = 0);
};

int32_t VelkCOSECreateInstance(int32_t id, CVelkCOSEBopData** out);

COSEBopDataState VelkCOSEGetBopDataState();
void VelkCOSEResetBopDataState();
// Tests: while on, every update is refused with "ECS050", as an unreachable platform would.
void VelkCOSERefuseBopDataUpdates(bool refuse);

}  // namespace wq
