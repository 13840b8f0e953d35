// The builder of annex-16 form 1601H34: annex 16(1), assets depreciated by the straight-line
// method, revision 34.
#pragma once

#include "forms/CWQBeppyouTeigaku.h"

namespace wq {

class CWQBeppyou1601H34 : public CWQBeppyouTeigaku {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1601H34)
    CWQBeppyou1601H34() : CWQBeppyouTeigaku(BK_1601H34) {}
};

}  // namespace wq
