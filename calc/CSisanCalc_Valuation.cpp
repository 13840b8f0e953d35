// The fixed-asset-tax valuation of a fixed asset for this and the previous declaration:
// the declared cost times the first-year residual rate (1 - r/2) in the year of
// acquisition, then the later-year rate (1 - r) for every further year, each year (the
// first too) cut to whole yen and never below 5% of the cost. Yen as double; residual rates in thousandths.
#include "calc/CSisanCalc.h"
#include "calc/DeclarationRules.h"
#include "calc/SisanRules.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadDataCase[] = "データ分類の取得に失敗しました。";

bool IsUndeclaredCase(int32_t c) {
    return c == sisan::kCaseLease || c == sisan::kCaseHishoukyaku || c == sisan::kCaseMukeiTeigaku ||
           c == sisan::kCaseKintou || c == sisan::kCaseIchiji || c == sisan::kCaseNinniMukei;
}

}  // namespace

// The local-tax life once a change of method or life or a transitional choice made it the
// one that counts, else that life when entered.
int32_t CSisanCalc::SinkokuTaiyouNennsuu(const SISAN* s) {
    if (s->ShoukyakuHouhouHenkouKubun == 1 || s->TaiyouNennsuuHenkouKubun == 1 ||
        (s->KeikasotiKubun == 1 && s->Keikasoti == 2)) {
        return s->TaiyouNennsuuCihouzei;
    }
    return s->TaiyouNennsuuCihouzei != 0 ? s->TaiyouNennsuuCihouzei : s->TaiyouNennsuu;
}

void CSisanCalc::CalcHyoukagaku(SISAN* s, std::string tiiki) {
    WQ_TRY {
        s->SikokubunruiKeizoku = 0;
        const int32_t dataCase = DataCase(s);
        if (dataCase < sisan::kCaseTeiritu || dataCase > sisan::kCaseNinniMukei) throw CreateException(kBadDataCase);
        const int32_t life = SinkokuTaiyouNennsuu(s);
        if (IsUndeclaredCase(dataCase) || life > 100) {
            if (!IsUndeclaredCase(dataCase)) s->HyoukaZanzonritu = 0;
            s->ZenShinkokuMijissiInputKubun = 0;
            s->ToukiHyoukaKingaku = 0;
            return;
        }
        const int32_t c = ToukiBunrui(s, tiiki);
        // "Not declared before" holds only for an asset continuing as it was.
        if (s->SikokubunruiKeizoku == 0) s->ZenShinkokuMijissiInputKubun = 0;
        const int32_t years = GetSisanKeikaNensuu(s->SyuruibetuMeisaiSyutokuNengappi, s->KisyuchoubokakakuInputKubun);
        const double cost = s->SinkokuSyutokukakaku;
        double value = 0;
        switch (c) {
            case 1: {
                const int32_t later = GetZanzonritu(life);
                s->HyoukaZanzonritu = later;
                if (s->ToukiHyoukaInputKubun == 1) {
                    s->ToukiHyoukaKingaku = s->ToukiHyoukaInputKingaku;
                    return;
                }
                value = s->ZenHyoukaInputKubun == 1
                            ? declaration::Cut(later * s->ZenHyoukaInputKingaku / 1000)
                            : declaration::Valuation(cost, GetZanzonrituSyonen(life), later, years - 1);
                break;
            }
            case 3: {
                const int32_t first = GetZanzonrituSyonen(life);
                s->HyoukaZanzonritu = first;
                if (s->ToukiHyoukaInputKubun == 1) {
                    s->ToukiHyoukaKingaku = s->ToukiHyoukaInputKingaku;
                    return;
                }
                // Carried in with its previous valuation: a later year of that value.
                if (s->KisyuchoubokakakuInputKubun == 1 && s->ZenHyoukaInputKubun == 1) {
                    s->HyoukaZanzonritu = GetZanzonritu(life);
                    value = declaration::Cut(s->HyoukaZanzonritu * s->ZenHyoukaInputKingaku / 1000);
                } else {
                    value = declaration::Valuation(cost, first, 0, 0);
                }
                break;
            }
            case 2:
                s->ToukiHyoukaKingaku = s->ToukiHyoukaInputKubun == 1 ? s->ToukiHyoukaInputKingaku : 0;
                return;
            default:
                s->ToukiHyoukaKingaku = 0;
                return;
        }
        const double limit = ChouboHyoukaLimit(s);
        if (value < limit) value = limit;
        if (life == 0) {
            s->HyoukaZanzonritu = 0;
            value = 0;
        }
        s->ToukiHyoukaKingaku = value;
    }
    WQ_CATCH("CalcHyoukagaku()");
}

void CSisanCalc::CalcHyoukagakuZenki(SISAN* s, std::string tiiki) {
    WQ_TRY {
        const int32_t dataCase = DataCase(s);
        if (dataCase < sisan::kCaseTeiritu || dataCase > sisan::kCaseNinniMukei) throw CreateException(kBadDataCase);
        const int32_t life = SinkokuTaiyouNennsuu(s);
        if (IsUndeclaredCase(dataCase) || life > 100) {
            if (!IsUndeclaredCase(dataCase)) s->HyoukaZanzonritu = 0;
            s->ZenHyoukaKingaku = 0;
            return;
        }
        const int32_t years = GetSisanKeikaNensuu(s->SyuruibetuMeisaiSyutokuNengappi, s->KisyuchoubokakakuInputKubun);
        const int32_t c = GetSikokubunruiZenki(s, tiiki);
        if (c != 1 && c != 3) {
            s->ZenHyoukaKingaku = 0;
            return;
        }
        if (s->ZenHyoukaInputKubun == 1) {
            s->ZenHyoukaKingaku = s->ZenHyoukaInputKingaku;
            return;
        }
        const double cost = s->SinkokuSyutokukakaku;
        const int32_t first = GetZanzonrituSyonen(life);
        double value = declaration::Valuation(cost, first, GetZanzonritu(life), c == 1 ? years - 2 : 0);
        const double limit = ChouboHyoukaLimit(s);
        if (value < limit) value = limit;
        if (life == 0) {
            s->HyoukaZanzonritu = 0;
            value = 0;
        }
        s->ZenHyoukaKingaku = value;
    }
    WQ_CATCH("CalcHyoukagakuZenki()");
}

}  // namespace wq
