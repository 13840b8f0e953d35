// The builder of annex-16 form 1602: annex 16(2), assets depreciated by the declining-balance
// method, oldest revision. It owns the depreciation calculator its build recalculates with.
#pragma once

#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyou1602 : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou1602)
    CWQBeppyou1602() : CWQBeppyou(BK_1602, 1) {}

    CSisanCalc SisanCalc;
};

}  // namespace wq
