// The annex-16 settings of form 1604H37: annex 16(4), lease-period assets, revision 37; one list
// of rows, option table 1, totals derivation 1.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1604H37 : public CWQBepInfoOneSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1604H37)
    CWQBepInfo1604H37() : CWQBepInfoOneSection(BK_1604H37, BepOptionTable1(), 1) {}
};

}  // namespace wq
