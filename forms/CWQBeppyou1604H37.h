// The builder of annex-16 form 1604H37: annex 16(4), assets depreciated over the lease period,
// revision 37.
#pragma once

#include "forms/CWQBeppyouLease.h"

namespace wq {

class CWQBeppyou1604H37 : public CWQBeppyouLeaseKeika {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1604H37)
    CWQBeppyou1604H37() : CWQBeppyouLeaseKeika(BK_1604H37) {}
};

}  // namespace wq
