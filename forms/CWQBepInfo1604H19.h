// The annex-16 settings of form 1604H19: annex 16(4), lease-period assets, 2007 revision; one list
// of rows, option table 1, totals derivation 1.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1604H19 : public CWQBepInfoOneSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1604H19)
    CWQBepInfo1604H19() : CWQBepInfoOneSection(BK_1604H19, BepOptionTable1(), 1) {}
};

}  // namespace wq
