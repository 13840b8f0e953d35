// Steps of the fixed-asset recalculation that this calculator does not compute yet: the
// idle-month flags. Each is called in its place in the order and leaves the record's
// fields as they are.
#include "calc/CSisanCalc.h"
#include "records/SISAN.h"

namespace wq {

void CSisanCalc::CalcYuukyuuKadou(SISAN*, int32_t) {}
void CSisanCalc::CalcYuukyuuKadouYokukisyu(SISAN*) {}

}  // namespace wq
