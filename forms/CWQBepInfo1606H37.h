// The annex-16 settings of form 1606H37: the deferred-asset form, revision 37; two sections,
// option table 4, totals derivation 5.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1606H37 : public CWQBepInfoTwoSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1606H37)
    CWQBepInfo1606H37() : CWQBepInfoTwoSection(BK_1606H37, BepOptionTable4(), 5) {}
};

}  // namespace wq
