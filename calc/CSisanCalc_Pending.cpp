// Steps of the fixed-asset recalculation that this calculator does not compute yet: the
// depreciation of an impaired asset. Each is called in its place in the order and leaves
// the record's fields as they are.
#include "calc/CSisanCalc.h"
#include "records/SISAN.h"

namespace wq {

void CSisanCalc::_CalcToukiShoukyakuGaku(SISAN*) {}

}  // namespace wq
