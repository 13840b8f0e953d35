// The builder of annex-16 form 1601: annex 16(1), assets depreciated by the straight-line method,
// oldest revision.
#pragma once

#include "forms/CWQBeppyouTeigakuOld.h"

namespace wq {

class CWQBeppyou1601 : public CWQBeppyouTeigakuOld {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1601)
    CWQBeppyou1601() : CWQBeppyouTeigakuOld(BK_1601) {}
};

}  // namespace wq
