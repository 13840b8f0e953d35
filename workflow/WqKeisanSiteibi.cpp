// The calculation date's rule.
#include "workflow/WqKeisanSiteibi.h"

#include "core/CWQYMDCalc.h"
#include "model/KANYOSAKI.h"

namespace wq {

std::optional<YMDDATA> WqAcceptKeisanSiteibi(YMDDATA entered, const KANYOSAKI& k) {
    if (CWQYMDCalc().SetSeireki(&entered, 0) == 0) return std::nullopt;
    int32_t lower = k.JigyonendoFrom.ymd;
    if (k.SeturituYMD.ymd >= k.JigyonendoFrom.ymd && k.SeturituYMD.ymd <= k.JigyonendoTo.ymd)
        lower = k.SeturituYMD.ymd;
    if (entered.ymd < lower || entered.ymd > k.JigyonendoTo.ymd) return std::nullopt;
    return entered;
}

}  // namespace wq
