// The annex-16 settings of form 1606H18: the small-amount asset form, 2006 revision; a caption and
// an output case, no condition vectors.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1606H18 : public CWQBepInfoCaption {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1606H18)
    CWQBepInfo1606H18() : CWQBepInfoCaption(BK_1606H18) {}
};

}  // namespace wq
