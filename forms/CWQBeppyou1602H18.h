// The builder of annex-16 form 1602H18: annex 16(2), assets depreciated by the declining-balance
// method, 2006 revision. It owns the depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1602H18 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1602H18)
    CWQBeppyou1602H18() : CWQBeppyou(BK_1602H18, 1) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
