// The annex-16 settings of form 1602H19: annex 16(2), declining-balance assets, 2007 revision; one
// list of rows, option table 1, totals derivation 2.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1602H19 : public CWQBepInfoOneSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1602H19)
    CWQBepInfo1602H19() : CWQBepInfoOneSection(BK_1602H19, BepOptionTable1(), 2) {}
};

}  // namespace wq
