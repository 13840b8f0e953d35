// The annex-16 settings of form 1601H18: annex 16(1), straight-line assets, 2006 revision; one
// list of rows, option table 1, totals derivation 1.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1601H18 : public CWQBepInfoOneSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1601H18)
    CWQBepInfo1601H18() : CWQBepInfoOneSection(BK_1601H18, BepOptionTable1(), 1) {}
};

}  // namespace wq
