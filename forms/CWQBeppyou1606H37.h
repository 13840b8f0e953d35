// The builder of annex-16 form 1606H37: the deferred-asset form, in two sections, revision 37.
// The later layout of the family.
#pragma once

#include "forms/CWQBeppyouKurinobe.h"

namespace wq {

class CWQBeppyou1606H37 : public CWQBeppyouKurinobeNew {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1606H37)
    CWQBeppyou1606H37() : CWQBeppyouKurinobeNew(BK_1606H37) {}
};

}  // namespace wq
