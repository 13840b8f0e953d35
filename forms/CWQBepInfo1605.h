// The annex-16 settings of form 1605: the deferred-asset form, oldest revision; two sections,
// option table 3, totals derivation 4.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1605 : public CWQBepInfoTwoSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1605)
    CWQBepInfo1605() : CWQBepInfoTwoSection(BK_1605, BepOptionTable3(), 4) {}
};

}  // namespace wq
