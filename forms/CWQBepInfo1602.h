// The annex-16 settings of form 1602: annex 16(2), declining-balance assets, oldest revision; one
// list of rows, option table 2, totals derivation 3.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1602 : public CWQBepInfoOneSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1602)
    CWQBepInfo1602() : CWQBepInfoOneSection(BK_1602, BepOptionTable2(), 3) {}
};

}  // namespace wq
