// Declining balance from 1 April 2007 before its adjustment (the rate times the opening
// book value, which the guarantee amount is compared with), the ordinary depreciation of
// the period and the accumulated write-down loss of a fixed asset. Amounts are yen.
#include "calc/CSisanCalc.h"
#include "calc/GuaranteeRule.h"
#include "calc/SisanRules.h"
#include "data/CWQKanyosaki.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadAssyuku[] = "圧縮記帳の区分が不正です。";

bool TransitionalBoka(const SISAN* s) {
    return s->TaiyouNennsuuHenkouKubun == 1 || (s->KeikasotiKubun == 1 && s->Keikasoti == 2);
}

}  // namespace

void CSisanCalc::CalcChouseimaeShoukyakugaku(SISAN* s, int32_t dataCase) {
    s->ChouseimaeShoukyakugaku = 0;
    const int32_t life = s->TaiyouNennsuu;
    if (sisan::LifeChangedAfterFall(*s, false)) return;
    if (dataCase != sisan::kCaseTeiritu || s->SyutokuNengappi.ymd < sisan::kRules2007 || life < 1 || life > 100) return;

    double base = 0;
    bool adjust = true;
    if (GetDataKubunKyouyou(s) == 17) {
        const bool fromKisyu = s->KisyuchoubokakakuInputKubun == 1;
        if (Kanyosaki().HojinKojinKubun == 2) {
            base = fromKisyu ? s->KisyuchoubokakakuTouki : s->KaiteiSyutokugaku;
            adjust = false;
        } else if (TransitionalBoka(s)) {
            base = s->HouhouhenkouKisyuboka;
            adjust = false;
        } else {
            base = fromKisyu ? s->KisyuchoubokakakuTouki : s->KaiteiSyutokugaku;
            adjust = fromKisyu;
        }
    } else if (s->KyouyouNengappi.ymd == kNotYetYMD) {
        // Not in service yet: the cost on the books, which carries no tax adjustment.
        base = s->ChouboSyutokukakaku;
        adjust = false;
    } else {
        base = s->Kisyuchoubokakaku;
    }
    if (adjust && KeisanSyoriHouhou() == 1) {
        base = base - s->AssyukuKisyuhikiatekiZandaka + s->KisyuShoukyakuKafusoku;
    }
    const int32_t rate = GetShoukyakurituTeiritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
    s->ChouseimaeShoukyakugaku = RoundSyoukyaku(rate * base / 1000);
}

void CSisanCalc::CalcChouseimaeShoukyakugakuAsyuku(SISAN* s, int32_t dataCase) {
    s->ChouseimaeShoukyakugaku_Asyuku = 0;
    const int32_t life = s->TaiyouNennsuu;
    if (sisan::LifeChangedAfterFall(*s, true)) return;
    if (dataCase != sisan::kCaseTeiritu || s->SyutokuNengappi.ymd < sisan::kRules2007 || life < 1 || life > 100) return;
    const int32_t kind = s->AssyukuKeiriKubun;
    if (kind == 0 || kind == 1) return;
    if (kind > 3) throw CreateDataException(kBadAssyuku);

    double base = s->Kisyuchoubokakaku;
    if (GetDataKubunKyouyou(s) == 17) {
        base = s->KisyuchoubokakakuInputKubun == 1 ? s->KisyuchoubokakakuTouki
               : TransitionalBoka(s)               ? s->HouhouhenkouKisyuboka_Asyuku
                                                   : s->AssyukumaeSyutokukakaku;
    }
    const int32_t rate = GetShoukyakurituTeiritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
    s->ChouseimaeShoukyakugaku_Asyuku = RoundSyoukyaku(rate * base / 1000);
}

void CSisanCalc::CalcFutuuShoukyakuhi(SISAN* s) {
    s->FutuuShoukyakuhi = s->SansyutuShoukyakugaku + s->ZoukaShoukyakugaku;
}

void CSisanCalc::CalcFutuuShoukyakuhiZeimu(SISAN* s) {
    s->FutuuShoukyakuhiZeimu = s->SansyutuShoukyakugakuZeimu + s->ZoukaShoukyakugakuZeimu;
}

namespace {

// The life and basis after an impairment of an earlier period: the life recalculated at
// the impairment when it was changed (or moved to the 200% rates), else the entered one.
bool GensonLifeChanged(const SISAN* s) {
    return s->GensonTaiyouNennsuuHenkouKubun == 1 || (s->GensonKeikasotiKubun == 1 && s->GensonKeikasoti == 2);
}

bool GensonApplies(const SISAN* s) {
    return sisan::IsTeiritu2007(*s) && s->GensonKTaiyou <= 100;
}

}  // namespace

double CSisanCalc::CalcGensonChouseimaeShoukyakugaku(SISAN* s) {
    if (!GensonApplies(s)) return 0;
    const int32_t life = GensonLifeChanged(s) ? s->GensonTaiyouNennsuuKeisan : s->GensonKTaiyou;
    const int32_t rate = GetShoukyakurituTeiritu(life, s->SyutokuNengappi, s->GensonKeikasotiKubun, s->GensonKeikasoti);
    return RoundSyoukyaku(rate * s->Kisyuchoubokakaku / 1000);
}

double CSisanCalc::CalcGensonHoshougaku(SISAN* s) {
    if (!GensonApplies(s)) return 0;
    const bool changed = GensonLifeChanged(s);
    const int32_t life = changed ? s->GensonTaiyouNennsuuKeisan : s->GensonKTaiyou;
    const double base = changed ? s->GensonKisyubokaKeisan : s->GensonKAtochoubo;
    const int32_t rate = GetHoshouritu(life, s->SyutokuNengappi, s->GensonKeikasotiKubun, s->GensonKeikasoti);
    return RoundSyoukyaku(rate * base / 100000);
}

void CSisanCalc::CalcHyoukasonRuikei(SISAN* s) { s->HyoukasonRuikei = s->HyoukasonZenkiRuikei + s->HyoukasonTouki; }

}  // namespace wq
