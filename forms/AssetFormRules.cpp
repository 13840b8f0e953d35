// The period's months and the disposal-class table of the annex-16 asset builders.
#include "forms/AssetFormRules.h"

#include "forms/AssetRowInputs.h"

#include "calc/CSisanCalc.h"
#include "core/CWQYMDCalc.h"
#include "forms/HOUJINZEI.h"
#include "model/KANYOSAKI.h"
#include "model/SISAN.h"

namespace wq::beppyou {

namespace {

// The months of an interim settlement that does not count the whole year: from the
// establishment date when it lies in the year before the interim date, else from the
// fiscal start, to the interim date.
int32_t InterimMonths(const KANYOSAKI& k, const CWQYMDCalc& ymdCalc) {
    // Both ends count. With a fiscal start of 20190401 and an interim date of 20190930, an
    // establishment on 20190615 starts the count there, while one on 20180615 lies before the
    // start and leaves the fiscal start in use.
    const bool fromSeturitu =
        k.JigyonendoFrom.ymd <= k.SeturituYMD.ymd && k.SeturituYMD.ymd <= k.CyuukannYMD.ymd;
    return ymdCalc.GetKikanTukisuu(fromSeturitu ? k.SeturituYMD : k.JigyonendoFrom, k.CyuukannYMD,
                                   k.TukisuuKeisanKubun);
}

}  // namespace

// The rules differ only in what makes them give the whole year instead of the interim months. An
// annual settlement does so for all three; rule 2 ignores CyukanCalcKubun, and rule 3 also gives
// the whole year when the calculation date is the fiscal end.
PeriodMonths GetPeriodMonths(const KANYOSAKI& k, const HOUJINZEI& common, const CWQYMDCalc& ymdCalc) {
    const int32_t year = ymdCalc.GetNendoData().ToukiTukisuu;
    const bool annual = common.CalcKessannKubun == 1;
    PeriodMonths p;
    p.rule1 = annual || k.CyukanCalcKubun != 1 ? year : InterimMonths(k, ymdCalc);
    p.rule2 = annual ? year : InterimMonths(k, ymdCalc);
    p.rule3 = common.KeisanSiteibi.ymd == k.JigyonendoTo.ymd || annual || k.CyukanCalcKubun != 1
                  ? year
                  : InterimMonths(k, ymdCalc);
    return p;
}

int32_t DisposalTable::Kubun(const SISAN& s) const {
    SISAN copy = s;
    return m_Calc.GetJyokyakuKubun(&copy);
}

// The comparison is strict, so a disposal on the calculation date itself counts as gone: against
// 20190930, 20190930 gives false and 20191001 gives true.
bool DisposalTable::AfterKeisanSiteibi(const SISAN& s, int32_t kubun) const {
    const int32_t date = kubun == 5 ? s.YuushiJyokyaku.ymd : s.JyokyakuNengappi.ymd;
    return date > m_KeisanSiteibi;
}

int32_t DisposalTable::KeepUndisposed(const SISAN& s) const {
    const int32_t kubun = Kubun(s);
    switch (kubun) {
        case 0: case 3: case 4:
            return 1;
        case 2:
            return AfterKeisanSiteibi(s, kubun) ? 1 : 0;
        case 5:
            // Class 5 is dropped only when its date has been reached and YuushiKeisanhouhou is 1;
            // either condition alone keeps the row.
            return !AfterKeisanSiteibi(s, kubun) && s.YuushiKeisanhouhou == 1 ? 0 : 1;
        default:
            return kStatusError;
    }
}

// Differs from KeepUndisposed in class 4 alone, which is left out here. The class 5 test is the
// same condition written the other way round.
int32_t DisposalTable::InCategory(const SISAN& s) const {
    const int32_t kubun = Kubun(s);
    switch (kubun) {
        case 0: case 3:
            return 1;
        case 4:
            return 0;
        case 2:
            return AfterKeisanSiteibi(s, kubun) ? 1 : 0;
        case 5:
            return AfterKeisanSiteibi(s, kubun) || s.YuushiKeisanhouhou != 1 ? 1 : 0;
        default:
            return kStatusError;
    }
}

// Class 3 is tested by date here, though the two methods above keep it whatever its date. Class 5
// ignores YuushiKeisanhouhou, so such an asset can be both kept and disposed of.
int32_t DisposalTable::Disposed(const SISAN& s) const {
    const int32_t kubun = Kubun(s);
    switch (kubun) {
        case 0: case 4:
            return 0;
        case 2: case 3: case 5:
            return AfterKeisanSiteibi(s, kubun) ? 0 : 1;
        default:
            return kStatusError;
    }
}

double ToukiWithImpairment(const SISAN& s, int32_t keisanSiteibi) {
    const bool impaired = s.GensonToukiFlag == 1 && s.GensonTNengappi.ymd <= keisanSiteibi;
    return s.ToukiShoukyakugaku + (impaired ? s.GensonTSonsitu : 0.0);
}

// The pointer leads into the type record's own string, so it holds only while that record lives
// and its name is unchanged.
const char* SyuruiName(const SISAN& s) { return s.SisanSyuruiRecord ? s.SisanSyuruiRecord->Name.c_str() : ""; }

int32_t DisposalTable::DisposedByDate(const SISAN& s) const {
    const int32_t answer = Disposed(s);
    return answer == kStatusError ? 0 : answer;
}

}  // namespace wq::beppyou
