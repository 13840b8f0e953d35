// The builder of annex-16 form 1602: annex 16(2), assets depreciated by the declining-balance
// method, oldest revision.
#pragma once

#include "forms/CWQBeppyouTeiritu.h"

namespace wq {

class CWQBeppyou1602 : public CWQBeppyouTeirituOld {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1602)
    CWQBeppyou1602() : CWQBeppyouTeirituOld(BK_1602) {}
};

}  // namespace wq
