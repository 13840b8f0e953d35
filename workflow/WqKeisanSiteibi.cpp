// The calculation date's rule.
#include "workflow/WqKeisanSiteibi.h"

#include "core/CWQYMDCalc.h"
#include "core/FiscalPeriod.h"
#include "model/KANYOSAKI.h"

namespace wq {

std::optional<YMDDATA> WqAcceptKeisanSiteibi(YMDDATA entered, const KANYOSAKI& k) {
    if (CWQYMDCalc().SetSeireki(&entered, 0) == 0) return std::nullopt;
    // A business established during the fiscal period has nothing to calculate before
    // its establishment.
    const FiscalPeriod year(k.JigyonendoFrom.ymd, k.JigyonendoTo.ymd, k.SeturituYMD.ymd);
    if (!FiscalPeriod(year.FirstDay(), year.To()).Contains(entered.ymd)) return std::nullopt;
    return entered;
}

}  // namespace wq
