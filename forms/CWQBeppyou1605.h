// The builder of annex-16 form 1605: the deferred-asset form, in two sections, oldest revision.
// The older layout of the family.
#pragma once

#include "forms/CWQBeppyouKurinobe.h"

namespace wq {

class CWQBeppyou1605 : public CWQBeppyouKurinobeOld {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1605)
    CWQBeppyou1605() : CWQBeppyouKurinobeOld(BK_1605, false) {}
};

}  // namespace wq
