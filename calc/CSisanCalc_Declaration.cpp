// The fixed-asset-tax declaration items of a fixed asset: its class on this and the
// previous declaration, whether it belongs on the declaration, the acquisition date of the
// per-type detail statement and the increase and decrease reasons. A declaration covers
// 2 January to 1 January, the assessment date; dates are YYYYMMDD numbers.
#include "calc/CSisanCalc.h"
#include "calc/DeclarationRules.h"
#include "calc/SisanRules.h"
#include "data/CWQKanyosaki.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadDataCase[] = "データ分類の取得に失敗しました。";
const char kBadShoukyakukubun[] = "償却区分の設定が不正です。";

// Cases with nothing to declare: lease-period straight line, not depreciated,
// intangibles, deferred charges, one-time write-offs and arbitrary depreciation.
bool IsUndeclaredCase(int32_t c) {
    return c == sisan::kCaseLease || c == sisan::kCaseHishoukyaku || c == sisan::kCaseMukeiTeigaku ||
           c == sisan::kCaseKintou || c == sisan::kCaseIchiji || c == sisan::kCaseNinniMukei;
}

// The service date for an asset with an entered opening book value, else the
// declaration's acquisition date.
int32_t BaseYMD(const SISAN* s) {
    return s->KisyuchoubokakakuInputKubun == 1 ? s->KyouyouNengappi.ymd : s->SyuruibetuMeisaiSyutokuNengappi.ymd;
}

bool HasSyutoku(const SISAN* s) {
    const YMDDATA& a = s->SyuruibetuMeisaiSyutokuNengappi;
    return a.ymd != 0 && a.ymd != CSisanCalc::kEmptyYMD && a.year != 0 && a.month != 0;
}

// A disposal date as the table stores a real one: eight digits.
bool IsEightDigitDate(int32_t ymd) { return ymd >= 10000000 && ymd <= 99999999; }

}  // namespace

declaration::Window CSisanCalc::SinkokuWindow(bool zenki) const {
    return zenki ? declaration::Window{m_NendoData.ZenSinkokuNendoFrom, m_NendoData.ZenSinkokuNendoTo}
                 : declaration::Window{m_NendoData.SinkokuNendoFrom, m_NendoData.SinkokuNendoTo};
}

int32_t CSisanCalc::GetSikokubunrui(SISAN* s, std::string tiiki) {
    WQ_TRY {
        const int32_t c = DataCase(s);
        if (c < 1 || c > 10) throw CreateException(kBadDataCase);
        if (IsUndeclaredCase(c)) return 0;
        const bool own = tiiki == s->TiikiCode;
        const bool former = tiiki == s->TiikiZenkaiCode;
        const declaration::Window w = SinkokuWindow(false);
        if ((!own && !former) || !HasSyutoku(s) || BaseYMD(s) > w.to) return 0;

        const int32_t a = s->SyuruibetuMeisaiSyutokuNengappi.ymd;
        const int32_t jyokyaku = s->JyokyakuNengappi.ymd;
        const int32_t yuushi = s->YuushiJyokyaku.ymd;
        if (w.Contains(a)) {
            // Acquired and gone within the same declaration year: never on a declaration.
            const bool disposed = s->JyokyakuKubun == 1 &&
                                  (s->ZenkiJyokyakuKubun == 1 || (s->ZenkiJyokyakuKubun == 0 && w.Contains(jyokyaku)));
            const bool inPlace = s->YuushiUmn == 1 && w.Contains(yuushi);
            return own && !disposed && !inPlace ? 3 : 0;
        }
        if (s->JyokyakuKubun == 1) {
            if (s->ZenkiJyokyakuKubun == 1) return 2;
            if (jyokyaku < w.from && IsEightDigitDate(jyokyaku)) return 0;
            if (w.Contains(jyokyaku)) return declaration::GoneClass(own, former, s->IdouUmu == 1);
        }
        if (s->YuushiUmn == 1) {
            if (yuushi < w.from) return 0;
            if (w.Contains(yuushi)) return declaration::GoneClass(own, former, s->IdouUmu == 1);
        }
        // A move between regions is an increase where the asset went and a decrease
        // where it was.
        if (s->IdouUmu == 1) {
            if (own) return 3;
            return former ? 2 : 1;
        }
        s->SikokubunruiKeizoku = 1;
        return 1;
    }
    WQ_CATCH("GetSikokubunrui()");
}

int32_t CSisanCalc::GetSikokubunruiZenki(SISAN* s, std::string tiiki) {
    WQ_TRY {
        const int32_t c = DataCase(s);
        if (c < 1 || c > 10) throw CreateException(kBadDataCase);
        if (IsUndeclaredCase(c)) return 0;
        const bool own = tiiki == s->TiikiCode;
        const bool former = tiiki == s->TiikiZenkaiCode;
        const declaration::Window w = SinkokuWindow(false);
        if ((!own && !former) || !HasSyutoku(s) || BaseYMD(s) > w.to) return 0;
        if (s->YuushiUmn == 1 && s->YuushiJyokyaku.ymd < w.from) return 0;
        // New to this declaration: it was not on the previous one.
        if (w.Contains(BaseYMD(s))) return 0;
        return SinkokuWindow(true).Contains(s->SyuruibetuMeisaiSyutokuNengappi.ymd) ? 3 : 1;
    }
    WQ_CATCH("GetSikokubunruiZenki()");
}

int32_t CSisanCalc::GetSinkokushoStatus(SISAN* s) {
    WQ_TRY {
        if (s->SihontekiSisyutuKubun < 0 || s->SihontekiSisyutuKubun > 2) return 0;
        if (s->ShoukyakuSisanSyurui < 1 || s->ShoukyakuSisanSyurui > 6) return 0;
        if (s->Shoukyakukubun == 2) return 0;
        if (s->Shoukyakukubun != 1) throw CreateDataException(kBadShoukyakukubun);
        const int32_t a = s->SyuruibetuMeisaiSyutokuNengappi.ymd;
        if (a == 0 || a == kEmptyYMD || BaseYMD(s) > SinkokuWindow(false).to) return 0;
        // Bought and gone before any assessment date came round.
        if (s->JyokyakuKubun == 1 && s->ZenkiJyokyakuKubun == 0 &&
            declaration::GoneInYearOfAcquisition(a, s->JyokyakuNengappi.ymd)) {
            return 0;
        }
        if (s->YuushiUmn == 1 && declaration::GoneInYearOfAcquisition(a, s->YuushiJyokyaku.ymd)) return 0;
        return 1;
    }
    WQ_CATCH("GetSinkokushoStatus()");
}

int32_t CSisanCalc::ToukiBunrui(SISAN* s, const std::string& tiiki) {
    const int32_t c = GetSikokubunrui(s, tiiki);
    // Moved in from another region: new to this region's declaration, but valued as the
    // continuing asset it is. Only that increase turns round; an asset gone or not
    // declared here keeps its class and is never valued as still held.
    if (c == 3 && s->IdouUmu == 1 && tiiki == s->TiikiCode &&
        !SinkokuWindow(false).Contains(s->SyuruibetuMeisaiSyutokuNengappi.ymd)) {
        return 1;
    }
    return c;
}

void CSisanCalc::CalcSyutokuNengetu(SISAN* s, std::string) {
    WQ_TRY {
        YMDDATA& sinkoku = s->SyuruibetuMeisaiSyutokuNengappi;
        // An asset that is not declared shows no acquisition date, even an entered one.
        if (s->ShoukyakuSisanSyurui == 0) {
            sinkoku = YMDDATA{};
            s->SyutokuNengetuInputKubun = 0;
            s->SyutokuNengetuGengou = 0;
            s->SyutokuNengetuYY = 0;
            s->SyutokuNengetuMM = 0;
            return;
        }
        if (s->SyutokuNengappiInputKubun == 1) {
            m_YMDCalc.SetSeireki(&sinkoku, 1);
        } else {
            sinkoku = s->SyutokuNengappi;
        }
        if (s->SyutokuNengetuInputKubun == 0) {
            s->SyutokuNengetuGengou = sinkoku.era;
            s->SyutokuNengetuYY = sinkoku.year;
            s->SyutokuNengetuMM = sinkoku.month;
        }
    }
    WQ_CATCH("CalcSyutokuNengetu()");
}

void CSisanCalc::CalcZoukaGenshouJiyuu(SISAN* s, std::string tiiki) {
    WQ_TRY {
        declaration::Reasons r = declaration::ReasonsOf(*s);
        const bool idou = s->IdouUmu == 1;
        // Reasons never set get their flags once; from then on the reasons kept in the
        // record are the ones used.
        if (s->ZoukajiyuuJidouFlag == 1) {
            const int32_t c = GetSikokubunrui(s, tiiki);
            const bool newInService = c == 1 && s->KisyuchoubokakakuInputKubun == 1 &&
                                      SinkokuWindow(false).Contains(s->KyouyouNengappi.ymd);
            declaration::DeriveReasonFlags(r, c, newInService, idou);
            s->ZoukajiyuuJidouFlag = 0;
        }
        if (GetSinkokushoStatus(s) == 1) {
            const int32_t c = GetSikokubunrui(s, tiiki);
            declaration::ComputeReasons(r, c, idou, s->KisyuchoubokakakuInputKubun == 1,
                                        s->ZenShinkokuMijissiInputKubun == 1);
        } else {
            r = declaration::Reasons{};
        }
        declaration::StoreReasons(*s, r);
    }
    WQ_CATCH("CalcZoukaGenshouJiyuu()");
}

// The taxable standard is worked out by the region, not here.
void CSisanCalc::CalcKazeiHyoujyungaku(SISAN*, std::string) {}

}  // namespace wq
