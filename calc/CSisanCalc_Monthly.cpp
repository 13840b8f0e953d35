// The monthly blocks of a fixed-asset record: the year's depreciation and the retirement
// obligation's depreciation spread over the twelve fiscal months, each computed on copies
// of the record with a temporary calculator dated at the end of the reporting period, and
// the month flags of idle and not-held months. Amounts are yen; months are indexes 0..11.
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
