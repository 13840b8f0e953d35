// The transfer block the fixed-asset and lease records share (the codes before the first
// transfer and the twelve monthly slots) seen through one view, and the normalisation of
// that block for one fiscal year that the fixed-asset and lease calculators both apply.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/CodeTableRecords.h"
#include "model/IDOUDATA.h"

namespace wq {

struct IdouBlock {
    int32_t& IdouJissiFlag;
    std::string& IdouMaeHonsitenCode;
    HONSITEN*& IdouMaeHonsitenRecord;
    std::string& IdouMaeBumonCode;
    BUMON*& IdouMaeBumonRecord;
    std::string& IdouMaeTiikiCode;
    TIIKI*& IdouMaeTiikiRecord;
    IdouSlots<IDOUDATA>& Idou;
    // The office and department the record stands in now.
    std::string& HonsitenCode;
    HONSITEN*& HonsitenRecord;
    std::string& BumonCode;
    BUMON*& BumonRecord;

    // Any record holding the block under these member names.
    template <class Record>
    static IdouBlock Of(Record& r) {
        return IdouBlock{r.IdouJissiFlag,    r.IdouMaeHonsitenCode, r.IdouMaeHonsitenRecord, r.IdouMaeBumonCode,
                         r.IdouMaeBumonRecord, r.IdouMaeTiikiCode,  r.IdouMaeTiikiRecord,    r.Idou,
                         r.HonsitenCode,     r.HonsitenRecord,      r.BumonCode,             r.BumonRecord};
    }
};

// Where in the fiscal year the asset can hold a transfer, as fiscal-month indexes (0..11,
// -1 for a date outside the twelve months) with the dates that bound them.
struct IdouSpan {
    // The month the asset came in (acquisition, contract start) and that date.
    int32_t startIndex = -1;
    int32_t startYMD = 0;
    // The month it leaves (disposal, contract end) and that date.
    int32_t endIndex = -1;
    int32_t endYMD = 0;
    // The month of the fiscal end.
    int32_t yearEndIndex = -1;
};

// Gives a kept transfer the master records of its codes.
using IdouResolver = std::function<void(IDOUDATA&)>;

// Empties the flag, the codes before the first transfer and the twelve slots; the month
// booking kind stays.
void ClearIdouBlock(const IdouBlock& block);

// Brings the slots to the year: slots outside the span are emptied (an entry in the first
// or last month dated outside the span loses its flag); without keepTiiki every region
// code goes. The slots are then walked from the codes before the first transfer: an
// entry repeating the codes in force is no transfer and loses flag and date, an unflagged
// slot takes the codes in force. Each flagged slot passes through resolve (when given)
// before its codes come into force. 1 when a real transfer remains, the record's office
// and department becoming the last codes; else the block is cleared and 0 returned.
int32_t NormaliseIdou(const IdouBlock& block, const IdouSpan& span, bool keepTiiki, const IdouResolver& resolve);

}  // namespace wq
