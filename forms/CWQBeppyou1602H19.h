// The builder of annex-16 form 1602H19: annex 16(2), assets depreciated by the declining-balance
// method, 2007 revision.
#pragma once

#include "forms/CWQBeppyouTeiritu.h"

namespace wq {

class CWQBeppyou1602H19 : public CWQBeppyouTeiritu {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1602H19)
    CWQBeppyou1602H19() : CWQBeppyouTeiritu(BK_1602H19) {}
};

}  // namespace wq
