// The annex-16 settings of form 1602H18: annex 16(2), declining-balance assets, 2006 revision; one
// list of rows, option table 2, totals derivation 3.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1602H18 : public CWQBepInfoOneSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1602H18)
    CWQBepInfo1602H18() : CWQBepInfoOneSection(BK_1602H18, BepOptionTable2(), 3) {}
};

}  // namespace wq
