// The builder of annex-16 form 1606: the lump-sum asset form, oldest revision. It
// takes the columns and steps of its layout from the lump-sum family.
#pragma once

#include "forms/CWQBeppyouIkkatu.h"

namespace wq {

class CWQBeppyou1606 : public CWQBeppyouIkkatu {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1606)
    CWQBeppyou1606() : CWQBeppyouIkkatu(BK_1606, false) {}
};

}  // namespace wq
