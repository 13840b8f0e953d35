// The annex-16 settings of form 1607H18: the lump-sum asset form, 2006 revision; a caption and an
// output case, no condition vectors.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1607H18 : public CWQBepInfoCaption {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1607H18)
    CWQBepInfo1607H18() : CWQBepInfoCaption(BK_1607H18) {}
};

}  // namespace wq
