// The annex-16 settings of form 1606: the lump-sum asset form, oldest revision; a caption and an
// output case, no condition vectors.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1606 : public CWQBepInfoCaption {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1606)
    CWQBepInfo1606() : CWQBepInfoCaption(BK_1606) {}
};

}  // namespace wq
