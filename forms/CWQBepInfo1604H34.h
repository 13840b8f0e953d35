// The annex-16 settings of form 1604H34: annex 16(4), lease-period assets, revision 34; one list
// of rows, option table 1, totals derivation 1.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1604H34 : public CWQBepInfoOneSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1604H34)
    CWQBepInfo1604H34() : CWQBepInfoOneSection(BK_1604H34, BepOptionTable1(), 1) {}
};

}  // namespace wq
