// The annex-16 settings of form 1601H19: annex 16(1), straight-line assets, 2007 revision; one
// list of rows, option table 1, totals derivation 1.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1601H19 : public CWQBepInfoOneSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1601H19)
    CWQBepInfo1601H19() : CWQBepInfoOneSection(BK_1601H19, BepOptionTable1(), 1) {}
};

}  // namespace wq
