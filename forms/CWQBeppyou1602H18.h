// The builder of annex-16 form 1602H18: annex 16(2), assets depreciated by the declining-balance
// method, 2006 revision.
#pragma once

#include "forms/CWQBeppyouTeiritu.h"

namespace wq {

class CWQBeppyou1602H18 : public CWQBeppyouTeirituOld {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1602H18)
    CWQBeppyou1602H18() : CWQBeppyouTeirituOld(BK_1602H18) {}
};

}  // namespace wq
