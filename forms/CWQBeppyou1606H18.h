// The builder of annex-16 form 1606H18: the small-amount asset form, 2006 revision. It
// lists the items acquired in the fiscal year and prints their acquisition dates.
#pragma once

#include "forms/CWQBeppyouShougaku.h"

namespace wq {

class CWQBeppyou1606H18 : public CWQBeppyouShougaku {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1606H18)
    CWQBeppyou1606H18() : CWQBeppyouShougaku(BK_1606H18, Layout::Oldest) {}
};

}  // namespace wq
