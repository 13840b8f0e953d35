// Month counts of the fixed-asset calculator between two YYYYMMDD dates.
#include <array>

#include "calc/CSisanCalc.h"
#include "data/KANYOSAKI.h"

namespace wq {

namespace {

const char kBadMatujituKubun[] = "末日区分の計算が正しくありません。";

int32_t Year(int32_t ymd) { return ymd / 10000; }
int32_t Month(int32_t ymd) { return ymd / 100 % 100; }
int32_t Day(int32_t ymd) { return ymd % 100; }

// The last of the business's twelve periods holding the date; 0 when none does.
int32_t PeriodIndex(const std::array<NENDOMONTH, 12>& periods, int32_t ymd) {
    int32_t index = 0;
    for (int32_t i = 0; i < 12; ++i) {
        if (periods[i].NendoFrom.ymd <= ymd && ymd <= periods[i].NendoTo.ymd) index = i;
    }
    return index;
}

}  // namespace

int32_t CSisanCalc::CalcKikanTukisuu(int32_t from, int32_t to, int32_t mode) {
    WQ_TRY {
        if (from == kEmptyYMD || from == kNotYetYMD) from = m_NendoData.ToukiFromYMD.ymd;
        if (mode == 99) mode = Kanyosaki().TukisuuKeisanKubun;
        const int32_t months = 12 * (Year(to) - Year(from)) + (Month(to) - Month(from));
        switch (mode) {
            case 0:
                return months + (Day(to) >= Day(from) ? 1 : 0);
            case 1: {
                const auto& periods = Kanyosaki().NendoMonth;
                return PeriodIndex(periods, to) - PeriodIndex(periods, from) + 1;
            }
            case 2:
                switch (m_NendoData.MatujituKubun) {
                    case 1: {
                        YMDDATA f, t;
                        f.ymd = from;
                        t.ymd = to;
                        m_YMDCalc.SetWareki(&f);
                        m_YMDCalc.SetWareki(&t);
                        return m_YMDCalc.GetKikanTukisuu(f, t, 2);
                    }
                    case 2: {
                        // The fiscal month runs from the day after the fiscal end's day of one
                        // month to that day of the next.
                        const int32_t endDay = Day(m_NendoData.ToukiToYMD.ymd);
                        return months + (Day(from) <= endDay ? 1 : 0) + (Day(to) > endDay ? 1 : 0);
                    }
                    default:
                        throw CreateException(kBadMatujituKubun);
                }
            default:
                return 0;
        }
    }
    WQ_CATCH("CalcKikanTukisuu()");
}

}  // namespace wq
