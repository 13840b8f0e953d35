// The builder of annex-16 form 1601H19: annex 16(1), assets depreciated by the straight-line
// method, 2007 revision.
#pragma once

#include "forms/CWQBeppyouTeigaku.h"

namespace wq {

class CWQBeppyou1601H19 : public CWQBeppyouTeigaku {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1601H19)
    CWQBeppyou1601H19() : CWQBeppyouTeigaku(BK_1601H19) {}
};

}  // namespace wq
