// Book values of a fixed asset for the fixed-asset-tax declaration, this one and the
// previous one. They step by declaration years (2 January to 1 January) from the
// declaration's acquisition date: the old rules decline at the old rates down to 5% of
// the cost; the 2007 rules decline at the current rates with guarantee amount and revised
// rate down to 1 yen, and write an older asset off from its 5% amount over five years.
// Yen as double; rates in thousandths, guarantee rates in hundred-thousandths.
#include <algorithm>

#include "calc/CSisanCalc.h"
#include "calc/DeclarationRules.h"
#include "calc/RevisedValue.h"
#include "calc/SisanRules.h"
#include "calc/StatutoryRates.h"
#include "calc/YenRounding.h"
#include "data/CWQKanyosaki.h"
#include "decimal/BcdMode.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadDataCase[] = "データ分類の取得に失敗しました。";

using declaration::Cut;

// What both rule sets work from once the asset is known to have a book value.
struct ChouboBasis {
    bool done = false;  // value below is the book value
    double value = 0;
    int32_t life = 0;
    int32_t steps = 0;   // full declaration years after the first
    int32_t months = 0;  // months of the first declaration year
    int32_t c = 0;       // declaration class: 1 continuing or 3 increase
};

template <class ClassOf>
ChouboBasis Prepare(CSisanCalc& calc, SISAN* s, bool zenki, int32_t life, ClassOf classOf) {
    ChouboBasis b;
    b.done = true;
    const int32_t dataCase = calc.DataCase(s);
    if (dataCase < sisan::kCaseTeiritu || dataCase > sisan::kCaseNinniMukei) throw calc.CreateException(kBadDataCase);
    if (dataCase == sisan::kCaseLease || dataCase == sisan::kCaseHishoukyaku || dataCase == sisan::kCaseMukeiTeigaku ||
            dataCase == sisan::kCaseKintou || dataCase == sisan::kCaseIchiji || dataCase == sisan::kCaseNinniMukei) {
        return b;
    }
    b.life = life;
    if (b.life > 100) {
        s->HyoukaZanzonritu = 0;
        return b;
    }
    const YMDDATA& a = s->SyuruibetuMeisaiSyutokuNengappi;
    const int32_t years = calc.GetSisanKeikaNensuu(a, s->KisyuchoubokakakuInputKubun);
    b.steps = zenki ? years - 2 : years - 1;
    b.months = declaration::FirstYearMonths(a);
    b.c = classOf();
    if (b.c != 1 && b.c != 3) return b;
    b.done = false;
    return b;
}

// A book value of life 0 is none.
double ZeroLife(SISAN* s, int32_t life, double value) {
    if (life != 0) return value;
    s->HyoukaZanzonritu = 0;
    return 0;
}

bool IsOldAsset(const SISAN* s) { return s->SyutokuNengappi.ymd < sisan::kRules2007; }

}  // namespace

int32_t CSisanCalc::GetSisanKeikaNensuu(const YMDDATA& date, int32_t kisyuchoubokakakuInputKubun) {
    WQ_TRY {
        const bool kojinOpening = Kanyosaki().HojinKojinKubun == 2 && kisyuchoubokakakuInputKubun == 1;
        return declaration::ElapsedYears(date.ymd, SinkokuWindow(false), kojinOpening);
    }
    WQ_CATCH("GetSisanKeikaNensuu()");
}

double CSisanCalc::ChouboHyoukaLimit(SISAN* s) {
    WQ_TRY {
        const double limit = RoundYen(s->SinkokuSyutokukakaku * 5 / 100, BCDMODE_FLOOR);
        return limit > 0 ? limit : 0;
    }
    WQ_CATCH("ChouboHyoukaLimit()");
}

double CSisanCalc::ChouboHyoukaLimitH19(SISAN*) { return 1; }

double CSisanCalc::CalcChouboSashihikikagaku5PerH19(SISAN* s) {
    WQ_TRY {
        // Tested before the cut, which would drop the sign.
        const double five = s->SinkokuSyutokukakaku * 5 / 100;
        return five < 0 ? 0 : Cut(five);
    }
    WQ_CATCH("CalcChouboSashihikikagaku5PerH19()");
}

double CSisanCalc::CalcChouboHoshougakuH19(SISAN* s) {
    WQ_TRY {
        const int32_t rate = GetHoshouritu(SinkokuTaiyouNennsuu(s), s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
        return Cut(rate * s->SinkokuSyutokukakaku / 100000);
    }
    WQ_CATCH("CalcChouboHoshougakuH19()");
}

double CSisanCalc::CalcChouboKaiteiSyutokuKagakuH19(SISAN* s) {
    WQ_TRY {
        const int32_t life = SinkokuTaiyouNennsuu(s);
        const double rd = GetShoukyakurituTeiritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
        const double g = CalcChouboHoshougakuH19(s);
        const double cost = s->SinkokuSyutokukakaku;
        const int32_t months = declaration::FirstYearMonths(s->SyutokuNengappi);
        const double b = cost - Cut(rd * cost / 1000 * months / 12);
        // Year by year until the declining amount falls under the guarantee amount; the
        // value then is what the revised rate works from. The years are not rounded.
        const auto found = sisan::FindRevisedSwitch(b, rd, g, [](double v) { return v; });
        return found ? Cut(found->value) : 0;
    }
    WQ_CATCH("CalcChouboKaiteiSyutokuKagakuH19()");
}

// ----- The rule set of the declaration year -----

namespace {

bool Uses2007Rules(int32_t h19, const YMDDATA& newYear, const SISAN* s) {
    if (h19 != 1) return false;
    const int32_t year = newYear.ymd / 10000;
    return year > 2008 || (year == 2008 && !IsOldAsset(s));
}

}  // namespace

void CSisanCalc::CalcChouboKagaku(SISAN* s, std::string tiiki) {
    WQ_TRY {
        if (Uses2007Rules(Kanyosaki().ShokyakuSisanCalcH19, m_NendoData.SinkokuNendoYMD, s)) {
            CalcChouboKagakuH19(s, tiiki);
            return;
        }
        s->ToukiChouboKingaku = CalcChouboKagakuFor(s, tiiki, false);
    }
    WQ_CATCH("CalcChouboKagaku()");
}

void CSisanCalc::CalcChouboKagakuZenki(SISAN* s, std::string tiiki) {
    WQ_TRY {
        if (Uses2007Rules(Kanyosaki().ShokyakuSisanCalcH19, m_NendoData.ZenSinkokuNendoYMD, s)) {
            CalcChouboKagakuZenkiH19(s, tiiki);
            return;
        }
        s->ZenChouboKingaku = CalcChouboKagakuFor(s, tiiki, true);
    }
    WQ_CATCH("CalcChouboKagakuZenki()");
}

void CSisanCalc::CalcChouboKagakuH19(SISAN* s, std::string tiiki) {
    WQ_TRY { s->ToukiChouboKingaku = CalcChouboKagakuH19For(s, tiiki, false); }
    WQ_CATCH("CalcChouboKagakuH19()");
}

void CSisanCalc::CalcChouboKagakuZenkiH19(SISAN* s, std::string tiiki) {
    WQ_TRY { s->ZenChouboKingaku = CalcChouboKagakuH19For(s, tiiki, true); }
    WQ_CATCH("CalcChouboKagakuZenkiH19()");
}

// ----- Old rules -----

double CSisanCalc::CalcChouboKagakuFor(SISAN* s, const std::string& tiiki, bool zenki) {
    const ChouboBasis b = Prepare(*this, s, zenki, SinkokuTaiyouNennsuu(s), [&] {
        return zenki ? GetSikokubunruiZenki(s, tiiki) : ToukiBunrui(s, tiiki);
    });
    if (b.done) return b.value;
    const double r = StatutoryRates::At(RateTable::OldDecliningBalance, b.life) / 1000.0;
    const double cost = s->SinkokuSyutokukakaku;
    double value = 0;
    if (!zenki && s->ToukiChouboInputKubun == 1) return s->ToukiChouboInputKingaku;
    if (zenki && s->ZenChouboInputKubun == 1) return s->ZenChouboInputKingaku;
    if (b.c == 1) {
        value = !zenki && s->ZenChouboInputKubun == 1
                    ? Cut(GetZanzonritu(b.life) * s->ZenChouboInputKingaku / 1000)
                    : declaration::OldRulesBookValue(cost, r, b.months, b.steps);
    } else {
        // Carried in with the previous declaration's book value: this year from there.
        const bool carried = !zenki && s->KisyuchoubokakakuInputKubun == 1 && s->ZenChouboInputKubun == 1;
        value = Cut((carried ? s->ZenChouboInputKingaku : cost) * (1 - r * b.months / 12));
    }
    value = std::max(value, ChouboHyoukaLimit(s));
    return ZeroLife(s, b.life, value);
}

// ----- 2007 rules -----

double CSisanCalc::CalcChouboKagakuH19For(SISAN* s, const std::string& tiiki, bool zenki) {
    const ChouboBasis b = Prepare(*this, s, zenki, SinkokuTaiyouNennsuu(s), [&] {
        return zenki ? GetSikokubunruiZenki(s, tiiki) : ToukiBunrui(s, tiiki);
    });
    if (b.done) return b.value;
    if (!zenki && s->ToukiChouboInputKubun == 1) return s->ToukiChouboInputKingaku;
    if (zenki && s->ZenChouboInputKubun == 1) return s->ZenChouboInputKingaku;

    const int32_t life = b.life;
    const double cost = s->SinkokuSyutokukakaku;
    const bool old = IsOldAsset(s);
    const int32_t rdRate = GetShoukyakurituTeiritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
    const double rd = rdRate / 1000.0;
    const double ro = StatutoryRates::At(RateTable::OldDecliningBalance, life) / 1000.0;
    const double p = s->ZenChouboInputKingaku;
    const double m = b.months;
    double value = 0;

    if (b.c == 3) {
        const bool carried = Kanyosaki().HojinKojinKubun != 1 && s->KisyuchoubokakakuInputKubun == 1 &&
                             s->ZenChouboInputKubun == 1;
        if (!zenki) {
            value = Cut((carried ? p : cost) * (1 - rd * m / 12));
        } else {
            value = Cut(cost * (1 - (old ? ro : rd) * m / 12));
        }
    } else if (s->ZenChouboInputKubun == 1) {
        // This declaration from the previous one's entered book value.
        const double five = CalcChouboSashihikikagaku5PerH19(s);
        if (old && five < p) {
            return std::max(Cut(GetZanzonritu(life) * p / 1000), ChouboHyoukaLimit(s));
        }
        if (old) {
            value = p - Cut((five - 1) * 12 / 60);
        } else {
            const double revisedBase = CalcChouboKaiteiSyutokuKagakuH19(s);
            const int32_t revised = GetKaiteiShoukyakuritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
            value = revisedBase < p ? Cut((1000 - rdRate) * p / 1000) : p - Cut(revised * revisedBase / 1000);
        }
    } else if (!old) {
        const double g = CalcChouboHoshougakuH19(s);
        const double revisedBase = CalcChouboKaiteiSyutokuKagakuH19(s);
        const int32_t revised = GetKaiteiShoukyakuritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
        const double first = 1 - rd * m / 12;
        double factor = 1;
        for (int32_t k = 0; k < b.steps; ++k) {
            const double a = Cut(first * factor * cost);
            factor *= 1 - rd;
            const double next = Cut(first * factor * cost);
            // Below the guarantee amount the revised rate takes over for the remaining
            // years, a fixed amount of the revised base each year.
            if (a - next < g) {
                double v = a;
                for (int32_t i = 0; i < b.steps - k; ++i) v -= Cut(revised * revisedBase / 1000);
                return std::max(v, 1.0);
            }
        }
        value = Cut(first * factor * cost);
    } else {
        // An asset of the old rules declines at the old rate to its 5% amount, then is
        // written off to 1 yen over five years, the first of them the 2008 declaration.
        const double five = CalcChouboSashihikikagaku5PerH19(s);
        const double first = 1 - ro * m / 12;
        // With no full year yet the value is that of the first year.
        value = Cut(first * cost);
        double factor = 1;
        for (int32_t k = 0; k < b.steps; ++k) {
            factor *= 1 - ro;
            value = Cut(first * factor * cost);
            if (value <= five) {
                if (k + 1 == b.steps) {
                    value = five;
                    break;
                }
                const int32_t newYear = (zenki ? m_NendoData.ZenSinkokuNendoYMD : m_NendoData.SinkokuNendoYMD).ymd;
                const int32_t years = std::min(b.steps - k - 1, newYear / 10000 - 2008);
                const double yearly = Cut((five - 1) * 12 / 60);
                return std::max(five - years * yearly, 1.0);
            }
        }
    }
    value = std::max(value, 1.0);
    return ZeroLife(s, life, value);
}

}  // namespace wq
