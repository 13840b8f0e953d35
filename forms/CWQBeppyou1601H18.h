// The builder of annex-16 form 1601H18: annex 16(1), assets depreciated by the straight-line
// method, 2006 revision.
#pragma once

#include "forms/CWQBeppyouTeigakuOld.h"

namespace wq {

class CWQBeppyou1601H18 : public CWQBeppyouTeigakuOld {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1601H18)
    CWQBeppyou1601H18() : CWQBeppyouTeigakuOld(BK_1601H18) {}
};

}  // namespace wq
