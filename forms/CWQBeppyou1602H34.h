// The builder of annex-16 form 1602H34: annex 16(2), assets depreciated by the declining-balance
// method, revision 34.
#pragma once

#include "forms/CWQBeppyouTeiritu.h"

namespace wq {

class CWQBeppyou1602H34 : public CWQBeppyouTeiritu {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1602H34)
    CWQBeppyou1602H34() : CWQBeppyouTeiritu(BK_1602H34) {}
};

}  // namespace wq
