// The annex-16 settings of form 1608H35: the lump-sum asset form, revision 35; a caption and an
// output case, no condition vectors.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1608H35 : public CWQBepInfoCaption {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1608H35)
    CWQBepInfo1608H35() : CWQBepInfoCaption(BK_1608H35) {}
};

}  // namespace wq
