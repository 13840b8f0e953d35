// The builder of annex-16 form 1606H19: the deferred-asset form, in two sections, 2007
// revision. The older layout of the family.
#pragma once

#include "forms/CWQBeppyouKurinobe.h"

namespace wq {

class CWQBeppyou1606H19 : public CWQBeppyouKurinobeOld {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1606H19)
    CWQBeppyou1606H19() : CWQBeppyouKurinobeOld(BK_1606H19, true) {}
};

}  // namespace wq
