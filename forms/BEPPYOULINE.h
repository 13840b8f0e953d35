// One row of an annex-16 form as a builder makes it: its kind, the page-fill and removal
// marks, and the record it was copied from. Each builder family's rows add the copy of
// the record and the printed columns behind this head.
#pragma once

#include <cstdint>

namespace wq {

struct BEPPYOULINE {
    virtual ~BEPPYOULINE() = default;

    // 1 detail, 2 subtotal or total, 4 blank; 0 until a copied row becomes a detail row.
    int32_t LineKubun = 0;
    // On a total row: blank rows complete the page at this row.
    int32_t KaiPageFlag = 0;
    // 1: the row leaves the list when the list is adjusted.
    int32_t SakujoFlag = 0;
    // The source record in its table; not owned.
    const void* MotoRecord = nullptr;
};

}  // namespace wq
