// The builder of annex-16 form 1605H18: the deferred-asset form, in two sections, 2006
// revision. The older layout of the family.
#pragma once

#include "forms/CWQBeppyouKurinobe.h"

namespace wq {

class CWQBeppyou1605H18 : public CWQBeppyouKurinobeOld {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1605H18)
    CWQBeppyou1605H18() : CWQBeppyouKurinobeOld(BK_1605H18, false) {}
};

}  // namespace wq
