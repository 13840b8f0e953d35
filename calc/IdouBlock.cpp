// The normalisation of a record's transfers for one fiscal year, shared by the fixed-asset
// and lease calculators.
#include "calc/IdouBlock.h"

namespace wq {

namespace {

struct IdouCodes {
    std::string honsiten;
    HONSITEN* honsitenRecord = nullptr;
    std::string bumon;
    BUMON* bumonRecord = nullptr;
    std::string tiiki;
    TIIKI* tiikiRecord = nullptr;

    static IdouCodes Of(const IDOUDATA& e) {
        return IdouCodes{e.IdouHonsitenCode, e.IdouHonsitenRecord, e.IdouBumonCode,
                         e.IdouBumonRecord,  e.IdouTiikiCode,      e.IdouTiikiRecord};
    }
    bool SameCodes(const IDOUDATA& e) const {
        return e.IdouHonsitenCode == honsiten && e.IdouBumonCode == bumon && e.IdouTiikiCode == tiiki;
    }
};

}  // namespace

void ClearIdouBlock(const IdouBlock& b) {
    b.IdouJissiFlag = 0;
    b.IdouMaeHonsitenCode.clear();
    b.IdouMaeHonsitenRecord = nullptr;
    b.IdouMaeBumonCode.clear();
    b.IdouMaeBumonRecord = nullptr;
    b.IdouMaeTiikiCode.clear();
    b.IdouMaeTiikiRecord = nullptr;
    b.Idou.Clear();
}

int32_t NormaliseIdou(const IdouBlock& b, const IdouSpan& span, bool keepTiiki, const IdouResolver& resolve) {
    // Every month of the year ends up holding the codes in force, so the entries are
    // written whatever they held.
    auto& idou = b.Idou.EditAll();
    // Only the months the asset is held in this year can hold a transfer.
    int32_t first = span.startIndex;
    if (first >= 0) {
        if (b.Idou[first].IdouNengappi.ymd < span.startYMD) b.Idou.Edit(first).IdouInputFlag = 0;
    } else {
        first = 0;
    }
    const int32_t lastOfYear = span.yearEndIndex >= 0 ? span.yearEndIndex : kIdouCount - 1;
    int32_t last = span.endIndex;
    if (last >= 0 && last <= lastOfYear) {
        if (b.Idou[last].IdouNengappi.ymd > span.endYMD) b.Idou.Edit(last).IdouInputFlag = 0;
    } else {
        last = lastOfYear;
    }
    for (int32_t i = 0; i < kIdouCount; ++i) {
        if (i < first || i > last) b.Idou.Edit(i) = IDOUDATA{};
    }
    if (!keepTiiki) {
        b.IdouMaeTiikiCode.clear();
        b.IdouMaeTiikiRecord = nullptr;
        for (IDOUDATA& e : idou) {
            e.IdouTiikiCode.clear();
            e.IdouTiikiRecord = nullptr;
        }
    }

    // Each month holds the codes in force: an entry that changes nothing is no transfer,
    // and a month without entry carries the codes of the month before.
    IdouCodes current{b.IdouMaeHonsitenCode, b.IdouMaeHonsitenRecord, b.IdouMaeBumonCode,
                      b.IdouMaeBumonRecord,  b.IdouMaeTiikiCode,      b.IdouMaeTiikiRecord};
    bool moved = false;
    for (int32_t i = first; i <= last; ++i) {
        IDOUDATA& e = b.Idou.Edit(i);
        if (e.IdouInputFlag == 1) {
            if (current.SameCodes(e)) {
                e.IdouInputFlag = 0;
                e.IdouNengappi = YMDDATA{};
            } else {
                moved = true;
            }
            if (resolve) resolve(e);
            current = IdouCodes::Of(e);
            continue;
        }
        e.IdouInputFlag = 0;
        e.IdouNengappi = YMDDATA{};
        if (e.IdouHonsitenCode != current.honsiten) {
            e.IdouHonsitenCode = current.honsiten;
            e.IdouHonsitenRecord = current.honsitenRecord;
        }
        if (e.IdouBumonCode != current.bumon) {
            e.IdouBumonCode = current.bumon;
            e.IdouBumonRecord = current.bumonRecord;
        }
        if (e.IdouTiikiCode != current.tiiki) {
            e.IdouTiikiCode = current.tiiki;
            e.IdouTiikiRecord = current.tiikiRecord;
        }
    }
    if (!moved) {
        ClearIdouBlock(b);
        return 0;
    }
    b.HonsitenCode = current.honsiten;
    b.HonsitenRecord = current.honsitenRecord;
    b.BumonCode = current.bumon;
    b.BumonRecord = current.bumonRecord;
    return 1;
}

}  // namespace wq
