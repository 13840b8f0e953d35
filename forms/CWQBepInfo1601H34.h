// The annex-16 settings of form 1601H34: annex 16(1), straight-line assets, revision 34; one list
// of rows, option table 1, totals derivation 1.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1601H34 : public CWQBepInfoOneSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1601H34)
    CWQBepInfo1601H34() : CWQBepInfoOneSection(BK_1601H34, BepOptionTable1(), 1) {}
};

}  // namespace wq
