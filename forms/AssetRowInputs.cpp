// The period's months and the shared amounts of the annex-16 asset rows.
#include "forms/AssetRowInputs.h"

#include "forms/BeppyouTexts.h"
#include "model/SISAN.h"

namespace wq::beppyou {

// Collects the period's months by asking PeriodMonths once for each rule, and works out the
// depreciation and type name the rows print. The results depend only on the arguments.
PeriodMonthsByRule GetPeriodMonths(const CWQYMDCalc& ymd, const KANYOSAKI& business, const HOUJINZEI& common) {
    return PeriodMonthsByRule{PeriodMonths(ymd, business, common, PeriodRule::Interim),
                              PeriodMonths(ymd, business, common, PeriodRule::InterimAlways),
                              PeriodMonths(ymd, business, common, PeriodRule::InterimBeforeYearEnd)};
}

double ToukiWithImpairment(const SISAN& s, int32_t keisanSiteibi) {
    // The calculation date itself counts: depreciation of 10000 with a loss of 3000 gives 13000 on
    // that date, but 10000 if the impairment falls a day later.
    const bool impaired = s.GensonToukiFlag == 1 && s.GensonTNengappi.ymd <= keisanSiteibi;
    return s.ToukiShoukyakugaku + (impaired ? s.GensonTSonsitu : 0.0);
}

std::string SyuruiName(const SISAN& s) { return s.SisanSyuruiRecord ? s.SisanSyuruiRecord->Name : std::string(); }

}  // namespace wq::beppyou
