// The addition of one asset's data block into a totals record. Amounts are yen.
#include "export/CWQOutPutBase.h"

#include "calc/SisanRules.h"
#include "model/KANYOSAKI.h"

namespace wq {

void CWQOutPutBase::SisanGoukeiCalc(const SISAN* d, SISAN* g) { AddSisanGoukei(d, g); }

void CWQOutPutBase::SisanGoukeiCalc(const SISANLINE* d, SISAN* g) { AddSisanGoukei(d, g); }

// One body for a whole record and a line's part of it, so statement and group totals add
// the same figures in the same way. The asset-retirement obligation's own amounts would
// be added here as well when the settings asked for obligation lines; the settings have
// no such switch.
template <class Data>
void CWQOutPutBase::AddSisanGoukei(const Data* d, SISAN* g) {
    WQ_TRY {
        const KANYOSAKI& k = Kanyosaki();
        if (d->Shoukyakukubun == 1) g->ShoukyakukubunUmu = 1;

        g->SokujishoukyakuGaku += d->SokujishoukyakuGaku;
        g->HouhouhenkouKisyuboka += d->HouhouhenkouKisyuboka;
        if (d->AssyukuKeiriKubun == 2 || d->AssyukuKeiriKubun == 3) {
            g->AssyukuUmu = 1;
            g->AssyukuKichougaku += d->AssyukuKichougaku;
        }
        g->AssyukuKisyuhikiatekiZandaka += d->AssyukuKisyuhikiatekiZandaka;
        g->AssyukuTorikuzushigaku += d->AssyukuTorikuzushigaku;
        g->AssyukuKimatuhikiatekiZandaka += d->AssyukuKimatuhikiatekiZandaka;
        g->AssyukumaeSyutokukakaku += d->AssyukumaeSyutokukakaku;
        g->ChouboSyutokukakaku += d->ChouboSyutokukakaku;
        // The acquisition cost as the statement shows it: the book value at the change of
        // method for an asset moved to the 200% rates.
        g->SyutokuKingaku += d->KeikasotiKubun == 1 && d->Keikasoti == 2 ? d->HouhouhenkouKisyuboka
                                                                           : d->ChouboSyutokukakaku;
        g->KaiteiSyutokugaku += d->KaiteiSyutokugaku;
        g->ZanzonKingaku += d->ZanzonKingaku;
        g->ZanzonInputKingaku += d->ZanzonInputKingaku;

        // The rules from 1 April 2007 have depreciation run down to 1 yen, so what can still be
        // depreciated is the amount above the 5% floor; a lease-period asset keeps the old base.
        const bool rules2007 = k.JigyonendoTo.ymd >= sisan::kRules2007 &&
                               (k.DaiCalcKessannKubun == 1 ||
                                (k.DaiCalcKessannKubun == 2 && k.CyuukannYMD.ymd >= sisan::kRules2007));
        if (d->ShoukyakuHouhou == sisan::kHouhouLease) {
            if (!rules2007) g->ShoukyakukanouKingaku += d->ShoukyakukanouKingaku;
        } else {
            g->ShoukyakukanouKingaku += rules2007 ? d->Sashihikikagaku5Per : d->ShoukyakukanouKingaku;
        }

        g->ShoukyakukanouInputKingaku += d->ShoukyakukanouInputKingaku;
        g->KisyuShoukyakuKafusoku += d->KisyuShoukyakuKafusoku;
        g->KimatuShoukyakuKafusoku += d->KimatuShoukyakuKafusoku;
        g->Kisyuchoubokakaku += d->Kisyuchoubokakaku;
        g->KeisanKisogaku += d->KeisanKisogaku;
        g->KeisanKisogakuBokaKasan += d->KeisanKisogakuBokaKasan;
        g->KeisanKisogakuKaikei += d->KeisanKisogakuKaikei;
        g->ToukiShoukyakuChouka += d->ToukiShoukyakuChouka;
        g->ToukiShoukyakuFusoku += d->ToukiShoukyakuFusoku;

        const bool kojinIttoki = d->ShoukyakuHouhou == sisan::kHouhouIchiji && k.HojinKojinKubun == 2;
        if (!kojinIttoki) g->SansyutuShoukyakugaku += d->SansyutuShoukyakugaku;
        g->FutuuShoukyakuhi += d->FutuuShoukyakuhi;
        g->NinniShoukyakuInput += d->NinniShoukyakuInput;
        if (!kojinIttoki) g->ShoukyakuGendogaku += d->ShoukyakuGendogaku;

        g->JigyouSenyouWariaiRitu += d->JigyouSenyouWariaiRitu;
        g->ToukiShoukyakugaku += d->ToukiShoukyakugaku;
        g->ToukishoukyakugakuInput += d->ToukishoukyakugakuInput;
        g->ToukiZoukaGaku += d->ToukiZoukaGaku;
        g->ToukiGenshouGaku += d->ToukiGenshouGaku;
        g->Kimatuchoubokakaku += d->Kimatuchoubokakaku;
        g->ShoukyakuRuikeiGaku += d->ShoukyakuRuikeiGaku;
        g->ZoukaShoukyakugaku += d->ZoukaShoukyakugaku;
        g->ZoukaInput += d->ZoukaInput;
        g->TokubetuShoukyakugaku += d->TokubetuShoukyakugaku;
        g->TokubetuInput += d->TokubetuInput;
        g->TokubetuZoukaShoukyakugaku += d->TokubetuZoukaShoukyakugaku;
        g->TokubetuShoukyakugakuKeijyou += d->TokubetuShoukyakugakuKeijyou;
        if (d->TokubetuKubun == 1) g->TokubetuShoukyakugaku1 += d->TokubetuShoukyakugaku;
        if (d->TokubetuKubun == 2) g->TokubetuShoukyakugaku2 += d->TokubetuShoukyakugaku;

        g->HyoukasonTouki += d->HyoukasonTouki;
        g->HyoukasonZenkiRuikei += d->HyoukasonZenkiRuikei;
        g->HyoukasonRuikei += d->HyoukasonRuikei;
        g->Eigyougaihiyou += d->Eigyougaihiyou;
        g->Seizougenka += d->Seizougenka;
        g->Hanbaikanrihi += d->Hanbaikanrihi;
        g->YuushiShobunkagaku += d->YuushiShobunkagaku;
        g->ZenChouboKingaku += d->ZenChouboKingaku;
        g->ZenHyoukaKingaku += d->ZenHyoukaKingaku;
        g->ToukiChouboKingaku += d->ToukiChouboKingaku;
        g->ToukiHyoukaKingaku += d->ToukiHyoukaKingaku;
        g->HituyouKeihiSannyuugaku += d->HituyouKeihiSannyuugaku;
        g->ShoukyakuHosyougaku += d->ShoukyakuHosyougaku;
        g->GensonTZanzonKeisan += d->GensonTZanzonKeisan;
        g->GensonKSonsituRui += d->GensonKSonsituRui;
        // An impairment dated after the calculation date has not happened yet.
        if (d->GensonTNengappi.ymd <= _m_SisanCalc.GetKeisanSiteibi()) g->GensonTSonsitu += d->GensonTSonsitu;
        g->GensonSonsituGoukei += d->GensonSonsituGoukei;
        g->ToukiShoukyakuGensonGaku += d->ToukiShoukyakuGensonGaku;
        g->ShoukyakuGensonRuikeiGaku += d->ShoukyakuGensonRuikeiGaku;
        g->GensonSonsituGaku += d->GensonSonsituGaku;
        g->GensonZanzonKingaku += d->GensonZanzonKingaku;
    }
    WQ_CATCH("SisanGoukeiCalc()");
}

}  // namespace wq
