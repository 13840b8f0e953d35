// The annex-16 settings of form 1606H19: the deferred-asset form, 2007 revision; two sections,
// option table 3, totals derivation 4.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1606H19 : public CWQBepInfoTwoSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1606H19)
    CWQBepInfo1606H19() : CWQBepInfoTwoSection(BK_1606H19, BepOptionTable3(), 4) {}
};

}  // namespace wq
