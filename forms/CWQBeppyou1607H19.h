// The builder of annex-16 form 1607H19: the small-amount asset form, 2007 revision. It
// lists the items put into service in the fiscal year and prints their service dates.
#pragma once

#include "forms/CWQBeppyouShougaku.h"

namespace wq {

class CWQBeppyou1607H19 : public CWQBeppyouShougaku {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1607H19)
    CWQBeppyou1607H19() : CWQBeppyouShougaku(BK_1607H19, Layout::Current) {}
};

}  // namespace wq
