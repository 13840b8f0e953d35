// The annex-16 settings of form 1605H18: the deferred-asset form, 2006 revision; two sections,
// option table 3, totals derivation 4.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1605H18 : public CWQBepInfoTwoSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1605H18)
    CWQBepInfo1605H18() : CWQBepInfoTwoSection(BK_1605H18, BepOptionTable3(), 4) {}
};

}  // namespace wq
