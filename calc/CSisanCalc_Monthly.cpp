// The monthly rate of a life in years (thousandths), used where a period shorter than a
// year depreciates by months of a revised or converted life.
#include "calc/CSisanCalc.h"

namespace wq {

int32_t CSisanCalc::CalcTukiwariRitu(int32_t months, int32_t life) {
    if (months < 1 || life < 1 || life > 100) return 0;
    const int32_t d = life * 12;
    const int32_t q = months * 1000 / d;
    const int32_t r = (months * 10000 / d) % 10;
    return r != 0 ? q + 1 : q;
}

}  // namespace wq
