// The builder of annex-16 form 1608H19: the lump-sum asset form, 2007 revision. It
// takes the columns and steps of its layout from the lump-sum family.
#pragma once

#include "forms/CWQBeppyouIkkatu.h"

namespace wq {

class CWQBeppyou1608H19 : public CWQBeppyouIkkatu {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1608H19)
    CWQBeppyou1608H19() : CWQBeppyouIkkatu(BK_1608H19, true) {}
};

}  // namespace wq
