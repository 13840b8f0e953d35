// The annex-16 settings of form 1607H19: the small-amount asset form, 2007 revision; a caption and
// an output case, no condition vectors.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1607H19 : public CWQBepInfoCaption {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1607H19)
    CWQBepInfo1607H19() : CWQBepInfoCaption(BK_1607H19) {}
};

}  // namespace wq
