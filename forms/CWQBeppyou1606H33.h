// The builder of annex-16 form 1606H33: the deferred-asset form, in two sections, revision 33.
// The later layout of the family.
#pragma once

#include "forms/CWQBeppyouKurinobe.h"

namespace wq {

class CWQBeppyou1606H33 : public CWQBeppyouKurinobeNew {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1606H33)
    CWQBeppyou1606H33() : CWQBeppyouKurinobeNew(BK_1606H33) {}
};

}  // namespace wq
