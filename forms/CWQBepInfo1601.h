// The annex-16 settings of form 1601: annex 16(1), straight-line assets, oldest revision; one list
// of rows, option table 1, totals derivation 1.
#pragma once

#include "forms/CWQBepInfo.h"

namespace wq {

class CWQBepInfo1601 : public CWQBepInfoOneSection {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo1601)
    CWQBepInfo1601() : CWQBepInfoOneSection(BK_1601, BepOptionTable1(), 1) {}
};

}  // namespace wq
