// The annex-16 settings of form 1602H34: annex 16(2), declining-balance assets, revision 34; one
// list of rows, option table 1, totals derivation 2.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1602H34 : public CWQBepInfoOneSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1602H34)
    CWQBepInfo1602H34() : CWQBepInfoOneSection(BK_1602H34, BepOptionTable1(), 2) {}
};

}  // namespace wq
