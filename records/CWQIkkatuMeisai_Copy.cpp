// The lump-sum detail table's year-end copy: a transfer belongs to the year it was entered
// in, so every line starts the next year without one, and the lines are written back.
// Runs inside the data set's transaction; a failed write leaves the lines as they were.
#include <utility>
#include <vector>

#include "records/CWQIkkatuMeisai.h"

namespace wq {

namespace {

// What a line holds of its transfers: the flag, the place before them, the twelve
// entries and the month they are booked in.
struct Transfers {
    int32_t IdouJissiFlag = 0;
    std::string IdouMaeHonsitenCode;
    HONSITEN* IdouMaeHonsitenRecord = nullptr;
    std::string IdouMaeBumonCode;
    BUMON* IdouMaeBumonRecord = nullptr;
    IdouSlots<IKKATUIDOUDATA> Idou;
    int32_t IdouTukiKeijyou = 0;
};

// Moves a line's transfers into t and leaves the line with none; swapping again puts
// them back.
void SwapTransfers(IKKATUMEISAI& line, Transfers& t) {
    std::swap(line.IdouJissiFlag, t.IdouJissiFlag);
    std::swap(line.IdouMaeHonsitenCode, t.IdouMaeHonsitenCode);
    std::swap(line.IdouMaeHonsitenRecord, t.IdouMaeHonsitenRecord);
    std::swap(line.IdouMaeBumonCode, t.IdouMaeBumonCode);
    std::swap(line.IdouMaeBumonRecord, t.IdouMaeBumonRecord);
    std::swap(line.Idou, t.Idou);
    std::swap(line.IdouTukiKeijyou, t.IdouTukiKeijyou);
}

}  // namespace

void CWQIkkatuMeisai::CopyData(CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        std::vector<Transfers> kept(static_cast<size_t>(GetDataCount()));
        for (int32_t i = 0; i < GetDataCount(); ++i) SwapTransfers(*GetDataFromIndex(i), kept[static_cast<size_t>(i)]);
        try {
            Write(progress);
        } catch (...) {
            // The caller rolls the stored rows back; the lines in memory go back with them.
            for (int32_t i = 0; i < GetDataCount(); ++i) {
                SwapTransfers(*GetDataFromIndex(i), kept[static_cast<size_t>(i)]);
            }
            throw;
        }
    }
    WQ_CATCH("CopyData()");
}

}  // namespace wq
