// The builder of annex-16 form 1607H18: the lump-sum asset form, 2006 revision. It
// takes the columns and steps of its layout from the lump-sum family.
#pragma once

#include "forms/CWQBeppyouIkkatu.h"

namespace wq {

class CWQBeppyou1607H18 : public CWQBeppyouIkkatu {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1607H18)
    CWQBeppyou1607H18() : CWQBeppyouIkkatu(BK_1607H18, false) {}
};

}  // namespace wq
