// The annex-16 settings of form 1608H19: the lump-sum asset form, 2007 revision; a caption and an
// output case, no condition vectors.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1608H19 : public CWQBepInfoCaption {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1608H19)
    CWQBepInfo1608H19() : CWQBepInfoCaption(BK_1608H19) {}
};

}  // namespace wq
