// The recalculation of one fixed-asset record: the gate that decides whether it can be
// calculated, then every step in its fixed order (each reads what the earlier ones wrote),
// the totals with impairment losses and the retirement obligation. Amounts are yen.
#include <cstdlib>

#include "calc/CSisanCalc.h"
#include "calc/ICalcContext.h"
#include "calc/SisanRules.h"
#include "platform/TarnNumber/CTarnNumber.h"
#include "model/SISAN.h"
#include "core/FiscalPeriod.h"

namespace wq {

namespace {

const char kNotReady[] = "[SetJigyounendoData()]関数が実行されていません。";

// Keeps the data set's calculation-method switch for the length of one CalcAll, so the
// installation settings are read once per record rather than at every step.
struct KeisanSyoriHouhouScope {
    int32_t& value;
    int32_t saved;
    KeisanSyoriHouhouScope(int32_t& v, int32_t now) : value(v), saved(v) { value = now; }
    ~KeisanSyoriHouhouScope() { value = saved; }
};

}  // namespace

int32_t CSisanCalc::KeisanSyoriHouhou() {
    if (m_KeisanSyoriHouhou >= 0) return m_KeisanSyoriHouhou;
    return m_pData != nullptr ? m_pData->IsKeisanSyoriHouhou() : 0;
}

void CSisanCalc::CalcAll(SISAN* s) {
    WQ_TRY {
        if (m_Ready == 0) throw CreateException(kNotReady);
        if (s->SisanSyuruiRecord == nullptr) return;
        const int32_t c = DataCase(s);
        if (c < sisan::kCaseTeiritu || c > sisan::kCaseNinniMukei) return;
        if (!sisan::IsCalculable(DataKubun(s, 0))) return;

        KeisanSyoriHouhouScope houhou(m_KeisanSyoriHouhou, KeisanSyoriHouhou());
        const std::string tiiki = s->TiikiCode;

        CalcSyutokukakaku(s);

        // The opening book value entered for an asset put in service in this period.
        s->KisyuchoubokakakuTouki = 0;
        const int32_t first = FiscalPeriod(PeriodStart(), PeriodEnd(), m_NendoData.SeturituYMD.ymd).FirstDay();
        const int32_t service = s->KyouyouNengappi.ymd;
        if (service >= first && service <= PeriodEnd() && s->KisyuchoubokakakuInputKubun == 1) {
            s->KisyuchoubokakakuTouki = s->Kisyuchoubokakaku;
        }

        CalcYuukyuuKadou(s, 0);
        CalcYuukyuuKadouYokukisyu(s);
        CalcChouseimaeShoukyakugaku(s, c);
        CalcChouseimaeShoukyakugakuAsyuku(s, c);
        CalcHoshougaku(s, c);
        CalcHoshougakuAsyuku(s, c);
        CalcKaiteiSyutokuKagaku(s, c);
        CalcKaiteiSyutokuKagakuZeimu(s, c);
        CalcKaiteiSyutokuKagakuAsyuku(s, c);
        CalcSashihikikagaku5Per(s, c);
        CalcSashihikikagaku5PerAsyuku(s, c);
        CalcKanouGendogaku(s, c);
        CalcKanouGendogakuAsyuku(s, c);
        CalcZanzon(s, c);
        CalcZanzonAsyuku(s, c);
        CalcShoukyakuritu(s);
        CalcShoukyakurituAsyuku(s);
        CalcShoukyakuTukisuu(s);
        CalcShoukyakuTukisuuZeimu(s);
        CalcKeisanKisogaku(s);
        CalcKeisanKisogakuAsyuku(s);
        CalcKeisanKisogakuKaikei(s);
        CalcSansyutuShoukyakugaku(s);
        CalcSansyutuShoukyakugakuZeimu(s);
        CalcZouka(s);
        CalcZoukaZeimu(s);
        CalcFutuuShoukyakuhi(s);
        CalcFutuuShoukyakuhiZeimu(s);
        CalcTokubetuShoukyakugaku(s);
        CalcTokubetuShoukyakugakuZeimu(s);
        CalcWarimasiShoukyakugaku(s);
        s->TokubetuZoukaShoukyakugaku = s->TokubetuShoukyakugaku + s->ZoukaShoukyakugaku;
        CalcShoukyakuGendogaku(s);
        CalcShoukyakuGendogakuKaikei(s);
        CalcJigyouSenyouWariai(s);
        CalcToukiShoukyakugaku(s);
        CalcTokubetuKeijyou(s);
        CalcKafusoku(s);
        CalcKimatuChouboKagaku(s);
        CalcHyoukasonRuikei(s);
        CalcToukiZoukaGaku(s);
        CalcToukiGenshouGaku(s);
        CalcShoukyakuRuikeiGaku(s);
        CalcKeihiSannyuugaku(s);
        CalcKeihiAnbun(s);
        CalcSyutokuNengetu(s, tiiki);
        CalcZoukaGenshouJiyuu(s, tiiki);
        CalcSyutokukakakuSinkoku(s);
        CalcHyoukagaku(s, tiiki);
        CalcHyoukagakuZenki(s, tiiki);
        CalcChouboKagaku(s, tiiki);
        CalcChouboKagakuZenki(s, tiiki);
        CalcKazeiHyoujyungaku(s, tiiki);
        CalcTotals(s);
        // A working copy of a monthly block computes no blocks of its own.
        if (s->GetugakuKeisanchuu == 0) {
            CalcGetugaku(s);
            CalcYuukyuuKadou(s, 1);
        }
        CalcJyokyosaimu(s, c);
    }
    WQ_CATCH("CalcAll()");
}

void CSisanCalc::CalcTotals(SISAN* s) {
    s->GensonSonsituGaku = 0;
    s->ToukiShoukyakuGensonGaku = s->ToukiShoukyakugaku;
    s->ShoukyakuGensonRuikeiGaku = s->ShoukyakuRuikeiGaku;
    s->GensonZanzonKingaku = s->GensonKZanzonKeisan;
    if (IsToukiGenson(s) == 1) {
        s->GensonSonsituGaku = s->GensonTSonsitu;
        s->ToukiShoukyakuGensonGaku += s->GensonTSonsitu;
        s->ShoukyakuGensonRuikeiGaku += s->GensonTSonsitu;
        s->GensonZanzonKingaku = s->GensonTZanzonKeisan;
    }
    // The earlier losses count where the accumulated depreciation left them out, so that
    // the totals still add up to the cost less the closing value: never on an individual's
    // record, where impairments do not exist.
    if (IsKanendoGenson(s) == 1) {
        s->ShoukyakuGensonRuikeiGaku += s->GensonKSonsituRui;
        s->GensonSonsituGaku += s->GensonKSonsituRui;
    }
}

void CSisanCalc::CalcJyokyosaimu(SISAN* s, int32_t c) {
    if (s->JyokyosaimuKeijyouFlag != 1) {
        s->JyosaiGetugaku = GETUGAKUDATA{};
        return;
    }
    CheckYMDKeijyou(s);
    s->JyokyosaimuTyouseigakuKeisan = s->JyokyosaimuKimatuTyouseigaku;
    if (s->JyokyosaimuTaiyouNennsuuInputKubun == 0) s->JyokyosaimuTaiyouNennsuu = s->TaiyouNennsuu;
    CalcJyosaiKingakuGenzaikati(s);
    CalcJyosaiRisokuHiyou(s);
    CalcJyosaiKimatuSaimugaku(s);
    CalcJyosaiRikousagaku(s);
    CalcJyosaiSyutokukakaku(s, c);
    CalcJyosaiChouseimaeShoukyakugaku(s, c);
    CalcJyosaiShoukyakuHosyougaku(s, c);
    CalcJyosaiKaiteiSyutokuKagaku(s, c);
    CalcJyosaiSashihikikagaku5Per(s, c);
    CalcJyosaiKanouGendogaku(s, c);
    CalcJyosaiZanzon(s, c);
    CalcJyosaiShoukyakuritu(s);
    CalcJyosaiShoukyakuTukisuu(s);
    CalcJyosaiKeisanKisogaku(s);
    CalcJyosaiSansyutuShoukyakugaku(s);
    CalcJyosaiFutuuShoukyakugaku(s);
    CalcJyosaiShoukyakuGendogaku(s);
    CalcJyosaiToukiShoukyakugaku(s);
    CalcJyosaiKimatuChouboKagaku(s);
    CalcJyosaiToukiZoukaGaku(s);
    CalcJyosaiToukiGenshouGaku(s);
    CalcJyosaiShoukyakuRuikeiGaku(s);
    CalcJyosaiKeihiAnbun(s);
    if (s->GetugakuKeisanchuu == 0) CalcJyosaiGetugaku(s);
}

}  // namespace wq
