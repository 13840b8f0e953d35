// The builder of annex-16 form 1608H35: the lump-sum asset form, revision 35. It
// takes the columns and steps of its layout from the lump-sum family.
#pragma once

#include "forms/CWQBeppyouIkkatu.h"

namespace wq {

class CWQBeppyou1608H35 : public CWQBeppyouIkkatu {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1608H35)
    CWQBeppyou1608H35() : CWQBeppyouIkkatu(BK_1608H35, true) {}
};

}  // namespace wq
