// The amounts a fixed asset's depreciation of the period is taken from: the acquisition
// costs around a compressed entry, the revised acquisition value of declining balance
// from 1 April 2007 (ordinary, tax and compressed-entry side), the depreciation base of
// the period (tax, compressed-entry and accounting side) and the cost declared for the
// fixed-asset tax. Amounts are yen; rates thousandths.
#include <algorithm>
#include <optional>

#include "calc/CSisanCalc.h"
#include "calc/GuaranteeRule.h"
#include "calc/MonthProration.h"
#include "calc/RevisedValue.h"
#include "calc/SisanRules.h"
#include "core/FiscalPeriod.h"
#include "data/CWQKanyosaki.h"
#include "model/SISAN.h"

namespace wq {

namespace {

const char kBadDataCase[] = "データ分類の取得に失敗しました。";
const char kBadAssyuku[] = "圧縮記帳の区分が不正です。";

// The three sides of the revised acquisition value.
enum KaiteiSide { kKaiteiFutuu, kKaiteiZeimu, kKaiteiAsyuku };
// The three sides of the depreciation base.
enum KisoSide { kKisoZeimu, kKisoKaikei, kKisoAsyuku };

bool IsReserve(int32_t kind) { return kind == 2 || kind == 3; }

}  // namespace

void CSisanCalc::CalcSyutokukakaku(SISAN* s) {
    WQ_TRY {
        const int32_t kind = s->AssyukuKeiriKubun;
        if (kind > 3) throw CreateDataException(kBadAssyuku);
        switch (kind) {
            case 0:
                s->AssyukumaeSyutokukakaku = s->KaiteiSyutokugaku;
                s->ChouboSyutokukakaku = s->KaiteiSyutokugaku;
                s->AssyukuKichougaku = 0;
                s->AssyukuKisyuhikiatekiZandaka = 0;
                s->AssyukuTorikuzushigaku = 0;
                s->AssyukuKimatuhikiatekiZandaka = 0;
                break;
            case 1:
                // Direct reduction: the books hold the reduced cost.
                s->AssyukumaeSyutokukakaku = s->KaiteiSyutokugaku + s->AssyukuKichougaku;
                s->ChouboSyutokukakaku = s->KaiteiSyutokugaku;
                s->AssyukuKisyuhikiatekiZandaka = 0;
                s->AssyukuTorikuzushigaku = 0;
                s->AssyukuKimatuhikiatekiZandaka = 0;
                break;
            default: {
                // Reserve methods: the books hold the full cost and a reserve beside it,
                // which in the year of acquisition starts at the compressed amount.
                s->AssyukumaeSyutokukakaku = s->KaiteiSyutokugaku + s->AssyukuKichougaku;
                s->ChouboSyutokukakaku = s->AssyukumaeSyutokukakaku;
                double opening = s->AssyukuKisyuhikiatekiZandaka;
                if (GetDataKubunSyutoku(s) == 2 && s->KisyuchoubokakakuInputKubun == 0) {
                    opening = s->AssyukuKichougaku;
                    s->AssyukuKisyuhikiatekiZandaka = 0;
                }
                const double closing = opening - s->AssyukuTorikuzushigaku;
                s->AssyukuKimatuhikiatekiZandaka = closing > 0 ? closing : 0;
                break;
            }
        }
    }
    WQ_CATCH("CalcSyutokukakaku()");
}

// ----- Revised acquisition value -----

double CSisanCalc::KaiteiSyutokuKagakuOf(SISAN* s, int32_t dataCase, int32_t side) {
    const int32_t syutoku = s->SyutokuNengappi.ymd;
    if (dataCase == sisan::kCaseTeiritu && syutoku >= sisan::kRules2007) return CalcKaiteiSyutokuKagakuFor(s, side);
    // A lease that began in the old regime keeps the value entered for it.
    if (dataCase == sisan::kCaseLease && syutoku >= sisan::kRules2007 && s->KeikaLeaseKubun == 1) {
        s->TeirituKintougakuKubun = 1;
        return s->TeirituKintougakuInput;
    }
    s->TeirituKintougakuKubun = 0;
    s->TeirituKintougakuInput = 0;
    return 0;
}

void CSisanCalc::CalcKaiteiSyutokuKagaku(SISAN* s, int32_t dataCase) {
    s->KaiteiSyutokuKagaku = KaiteiSyutokuKagakuOf(s, dataCase, kKaiteiFutuu);
}

void CSisanCalc::CalcKaiteiSyutokuKagakuZeimu(SISAN* s, int32_t dataCase) {
    s->KaiteiSyutokuKagakuZeimu = KaiteiSyutokuKagakuOf(s, dataCase, kKaiteiZeimu);
}

void CSisanCalc::CalcKaiteiSyutokuKagakuAsyuku(SISAN* s, int32_t dataCase) {
    s->KaiteiSyutokuKagaku_Asyuku = 0;
    const int32_t kind = s->AssyukuKeiriKubun;
    if (kind > 3) throw CreateDataException(kBadAssyuku);
    if (!IsReserve(kind)) return;
    if (dataCase != sisan::kCaseTeiritu || s->SyutokuNengappi.ymd < sisan::kRules2007) {
        s->TeirituKintougakuKubun_Asyuku = 0;
        s->TeirituKintougakuInput_Asyuku = 0;
        return;
    }
    s->KaiteiSyutokuKagaku_Asyuku = CalcKaiteiSyutokuKagakuFor(s, kKaiteiAsyuku);
}

namespace {

// Runs a record's month count as of another calculation date and puts the caller's date
// back afterwards, also when the count fails.
struct KeisanSiteibiSwap {
    int32_t& date;
    int32_t saved;
    KeisanSiteibiSwap(int32_t& d, int32_t other) : date(d), saved(d) { date = other; }
    ~KeisanSiteibiSwap() { date = saved; }
};

// Everything a month count may write into a record (its results, the entered months it
// clears, the dates its classification computes and the disposal methods it completes),
// put back when the scope ends: the count runs on the record as on a copy of it, without
// copying the whole record.
class TukisuuScratch {
public:
    explicit TukisuuScratch(SISAN& s)
        : s_(s),
          tukisuu_(s.ShoukyakuTukisuu),
          tukisuuZeimu_(s.ShoukyakuTukisuuZeimu),
          inputKubun_(s.ShoukyakuTukisuuInputKubun),
          input_(s.ShoukyakuTukisuuInput),
          jyokyakuHouhou_(s.JyokyakuKeisanhouhou),
          yuushiHouhou_(s.YuushiKeisanhouhou),
          syutoku_(s.SyutokuNengappi.ymd),
          kyouyou_(s.KyouyouNengappi.ymd),
          jyokyaku_(s.JyokyakuNengappi.ymd),
          yuushi_(s.YuushiJyokyaku.ymd),
          shobun_(s.YuushiShobun.ymd),
          meisai_(s.SyuruibetuMeisaiSyutokuNengappi.ymd) {}
    ~TukisuuScratch() {
        s_.ShoukyakuTukisuu = tukisuu_;
        s_.ShoukyakuTukisuuZeimu = tukisuuZeimu_;
        s_.ShoukyakuTukisuuInputKubun = inputKubun_;
        s_.ShoukyakuTukisuuInput = input_;
        s_.JyokyakuKeisanhouhou = jyokyakuHouhou_;
        s_.YuushiKeisanhouhou = yuushiHouhou_;
        s_.SyutokuNengappi.ymd = syutoku_;
        s_.KyouyouNengappi.ymd = kyouyou_;
        s_.JyokyakuNengappi.ymd = jyokyaku_;
        s_.YuushiJyokyaku.ymd = yuushi_;
        s_.YuushiShobun.ymd = shobun_;
        s_.SyuruibetuMeisaiSyutokuNengappi.ymd = meisai_;
    }
    TukisuuScratch(const TukisuuScratch&) = delete;
    TukisuuScratch& operator=(const TukisuuScratch&) = delete;

private:
    SISAN& s_;
    int32_t tukisuu_, tukisuuZeimu_, inputKubun_, input_, jyokyakuHouhou_, yuushiHouhou_;
    int32_t syutoku_, kyouyou_, jyokyaku_, yuushi_, shobun_, meisai_;
};

}  // namespace

// The book value at the start of the year in which the declining-balance amount first
// falls under the guarantee amount, found by running the depreciation forward from this
// period's opening value: the revised acquisition value of 所得税法施行令120条の2
// (法人税法施行令48条の2).
double CSisanCalc::CalcKaiteiSyutokuKagakuFor(SISAN* s, int32_t side) {
    const bool asyuku = side == kKaiteiAsyuku;
    const int32_t life = s->TaiyouNennsuu;
    if (asyuku && s->TeirituKintougakuKubun_Asyuku == 1) return s->TeirituKintougakuInput_Asyuku;
    if (life < 1 || life > 100) return 0;
    if (!asyuku && s->TeirituKintougakuKubun == 1) return s->TeirituKintougakuInput;
    if (s->KyouyouNengappi.ymd > PeriodEnd()) return 0;
    if (sisan::LifeChangedAfterFall(*s, asyuku)) return 0;
    const double hoshou = asyuku ? s->ShoukyakuHosyougaku_Asyuku : s->ShoukyakuHosyougaku;

    const bool newAsset = s->KyouyouNengappi.ymd >= PeriodStart();
    double b = 0;
    bool fromOpening = true;
    if (newAsset && s->KisyuchoubokakakuInputKubun == 1) {
        b = s->KisyuchoubokakakuTouki;
    } else if (newAsset) {
        b = asyuku ? s->ChouboSyutokukakaku : s->KaiteiSyutokugaku;
        fromOpening = false;
    } else {
        b = s->Kisyuchoubokakaku;
    }
    const bool adjust = side == kKaiteiZeimu || (side == kKaiteiFutuu && KeisanSyoriHouhou() == 1);
    if (fromOpening && adjust) b = b - s->AssyukuKisyuhikiatekiZandaka + s->KisyuShoukyakuKafusoku;

    const int32_t rate = GetShoukyakurituTeiritu(life, s->SyutokuNengappi, s->KeikasotiKubun, s->Keikasoti);
    // Opening the year below the guarantee amount: a short life after a part first year
    // gets there in the very year of the switch, whose opening value is then the revised
    // value. A switch in an earlier year, whose value was not carried forward, is found
    // by running the schedule from the acquisition.
    if (!newAsset && b < hoshou) {
        const std::optional<double> earlier = KaiteiBeforePeriod(s, side, rate, hoshou);
        return earlier ? *earlier : std::max(b, 0.0);
    }

    // The first year: its rate is cut to the months of a year that is not twelve months
    // long (for a corporation; on the compressed-entry side for every business).
    auto firstYear = [&](double opening) {
        const bool hojin = Kanyosaki().HojinKojinKubun == 1;
        const bool twelveMonths = FiscalPeriod::IsWholeYear(m_NendoData);
        int32_t rate1 = rate;
        if (!twelveMonths && (asyuku || hojin)) {
            const int32_t m = FiscalPeriod::SettlementMonths(m_NendoData, m_KessanKubun);
            rate1 = m > 0 ? sisan::ProrateUp(rate, m) : 0;
        }
        int32_t months = 0;
        if (asyuku) {
            months = newAsset ? CalcKikanTukisuu(s->KyouyouNengappi.ymd, PeriodEnd(), 99) : m_NendoData.ToukiTukisuu;
        } else {
            // The months of the whole year, as the record would count them at the period end.
            TukisuuScratch scratch(*s);
            KeisanSiteibiSwap swap(m_KeisanSiteibi, PeriodEnd());
            if (side == kKaiteiZeimu) {
                CalcShoukyakuTukisuuZeimu(s);
                months = s->ShoukyakuTukisuuZeimu;
            } else {
                CalcShoukyakuTukisuu(s);
                months = s->ShoukyakuTukisuu;
            }
        }
        const int32_t divisor = FiscalPeriod::YearDivisor(!asyuku && !hojin, m_NendoData, 1, 0);
        double d =
            divisor > 0 ? RoundSyoukyaku(sisan::ProratedAmount(rate1, opening, months, divisor)) : 0;

        // What is booked on top of the ordinary amount lowers the value carried forward too.
        if (s->ZoukaJissiKubun == 1) {
            const double zoukaBase = side == kKaiteiFutuu   ? s->SansyutuShoukyakugaku
                                     : side == kKaiteiZeimu ? s->SansyutuShoukyakugakuZeimu
                                                            : d;
            d += s->ZoukaInputKubun == 1 ? s->ZoukaInput : RoundSyoukyaku(s->ZoukaWriai * zoukaBase / 100);
        }
        if (s->TokubetuJissiKubun == 1 && s->TokubetuKeiriKubun == 1) {
            if (s->TokubetuKubun == 1) {
                d += s->TokubetuInputKubun != 0 ? s->TokubetuInput
                                                : RoundSyoukyaku(s->TokubetuWariai * s->KaiteiSyutokugaku / 100);
            }
            if (s->TokubetuKubun == 2) {
                const double warimasiBase = asyuku ? s->FutuuShoukyakuhi : d;
                d += s->TokubetuInputKubun != 0 ? s->TokubetuInput
                                                : RoundSyoukyaku(s->TokubetuWariai * warimasiBase / 100);
            }
        }
        return d;
    };
    auto round = [this](double v) { return RoundSyoukyaku(v); };
    const auto found = sisan::FindRevisedSwitch(b, rate, hoshou, firstYear, round);
    return found ? found->value : 0;
}

std::optional<double> CSisanCalc::KaiteiBeforePeriod(SISAN* s, int32_t side, int32_t rate, double hoshou) {
    const double cost = side == kKaiteiAsyuku ? s->ChouboSyutokukakaku : s->KaiteiSyutokugaku;
    const int32_t service = s->KyouyouNengappi.ymd;
    const int32_t end = PeriodEnd();
    // Earlier years are taken as twelve months ending on this period's month and day; the
    // first of them is the one the service date falls in, its month counted in full.
    const int32_t firstEndYear = service / 10000 + (service % 10000 <= end % 10000 ? 0 : 1);
    const int32_t yearsBefore = end / 10000 - firstEndYear;
    const int32_t months = (end / 100 % 100 - service / 100 % 100 + 12) % 12 + 1;
    auto round = [this](double v) { return RoundSyoukyaku(v); };
    const auto found = sisan::FindRevisedSwitch(
        cost, rate, hoshou,
        [&](double v) { return round(sisan::ProratedAmount(rate, v, months, 12)); }, round);
    if (!found || found->years >= yearsBefore) return std::nullopt;
    return found->value;
}

// ----- Depreciation base -----

void CSisanCalc::CalcKeisanKisogaku(SISAN* s) {
    WQ_TRY {
        const double base = CalcKeisanKisogakuFor(s, kKisoZeimu);
        s->KeisanKisogaku = base;
        // In the five-year write-off the memorandum value stays on the books apart from
        // the base; added back here for the statements.
        s->KeisanKisogakuBokaKasan =
            base > 0 && IsKintouShoukyaku5Nen(s) == 1 ? base + s->ZanzonBokaKingaku : base;
    }
    WQ_CATCH("CalcKeisanKisogaku()");
}

void CSisanCalc::CalcKeisanKisogakuAsyuku(SISAN* s) {
    WQ_TRY {
        const int32_t kind = s->AssyukuKeiriKubun;
        if (kind > 3) throw CreateDataException(kBadAssyuku);
        s->KeisanKisogaku_Asyuku = IsReserve(kind) ? CalcKeisanKisogakuFor(s, kKisoAsyuku) : 0;
    }
    WQ_CATCH("CalcKeisanKisogaku()");
}

void CSisanCalc::CalcKeisanKisogakuKaikei(SISAN* s) {
    WQ_TRY { s->KeisanKisogakuKaikei = CalcKeisanKisogakuFor(s, kKisoKaikei); }
    WQ_CATCH("CalcKeisanKisogakuKaikei()");
}

double CSisanCalc::CalcKeisanKisogakuFor(SISAN* s, int32_t side) {
    const bool asyuku = side == kKisoAsyuku;
    const bool houhou = side == kKisoKaikei && KeisanSyoriHouhou() == 1;
    double cost = s->KaiteiSyutokugaku;
    if (asyuku) cost = s->AssyukumaeSyutokukakaku;
    if (side == kKisoKaikei && !houhou) cost = s->ChouboSyutokukakaku;
    // The tax side takes its opening values net of the compressed-entry reserve and with
    // the excess carried in; the accounting side only under the alternative method.
    const bool adjust = side == kKisoZeimu || houhou;
    auto adjusted = [&](double v) {
        return adjust ? v - s->AssyukuKisyuhikiatekiZandaka + s->KisyuShoukyakuKafusoku : v;
    };
    auto opening = [&]() {
        if (GetDataKubunKyouyou(s) == 17) {
            return s->KisyuchoubokakakuInputKubun == 1 ? adjusted(s->KisyuchoubokakakuTouki) : cost;
        }
        return adjusted(s->Kisyuchoubokakaku);
    };

    const double zanzon = asyuku ? s->ZanzonKingaku_Asyuku : s->ZanzonKingaku;
    const double per5 = asyuku ? s->Sashihikikagaku5Per_Asyuku : s->Sashihikikagaku5Per;
    const double henkouBoka = asyuku ? s->HouhouhenkouKisyuboka_Asyuku : s->HouhouhenkouKisyuboka;
    const bool seibutu = s->SisanSyuruiRecord != nullptr && s->SisanSyuruiRecord->SeibutuKubun == 1;
    const bool yuukei = s->SisanSyuruiRecord != nullptr && s->SisanSyuruiRecord->BunriuKubun == 1;
    const bool oldSystem = s->SyutokuNengappi.ymd < sisan::kRules2007;
    auto gonen = [&] { return (asyuku ? IsKintouShoukyaku5NenAsyuku(s) : IsKintouShoukyaku5Nen(s)) == 1; };
    const bool changed = s->ShoukyakuHouhouHenkouKubun == 1 || s->TaiyouNennsuuHenkouKubun == 1;

    double base = 0;
    switch (DataCase(s)) {
        case sisan::kCaseTeiritu:
            if (oldSystem) {
                base = gonen() ? (seibutu ? zanzon : per5) - s->ZanzonBokaKingaku : opening();
            } else {
                const double kaitei = side == kKisoZeimu   ? s->KaiteiSyutokuKagakuZeimu
                                      : side == kKisoKaikei ? s->KaiteiSyutokuKagaku
                                                            : s->KaiteiSyutokuKagaku_Asyuku;
                base = sisan::UsesRevisedValue(*s, asyuku) ? kaitei : opening();
            }
            break;
        case sisan::kCaseTeigaku: case sisan::kCaseMukeiTeigaku:
            if (!oldSystem) {
                base = changed ? henkouBoka : cost;
            } else if (gonen()) {
                // An intangible asset keeps no memorandum value.
                base = seibutu ? zanzon - s->ZanzonBokaKingaku : yuukei ? per5 - s->ZanzonBokaKingaku : per5;
            } else if (changed) {
                base = henkouBoka > zanzon ? henkouBoka - zanzon : henkouBoka - RoundZanzon(cost * 5 / 100);
            } else {
                base = cost - zanzon;
            }
            break;
        case sisan::kCaseLease:
            if (asyuku) {
                base = s->SyutokuNengappi.ymd < sisan::kLease2027 ? cost - zanzon : cost;
            } else if (oldSystem) {
                base = cost - zanzon;
            } else if (s->SyutokuNengappi.ymd >= sisan::kLease2027) {
                base = cost;
            } else {
                base = s->KeikaLeaseKubun == 1 ? s->KaiteiSyutokuKagaku : cost - zanzon;
            }
            break;
        case sisan::kCaseHishoukyaku: case sisan::kCaseSokuji:
            base = 0;
            break;
        case sisan::kCaseKintou:
            base = asyuku ? 0 : cost;
            break;
        case sisan::kCaseIchiji: case sisan::kCaseNinniMukei:
            base = asyuku ? 0 : opening();
            break;
        case sisan::kCaseNinni:
            base = opening();
            break;
        default:
            throw CreateException(kBadDataCase);
    }
    return base > 0 ? base : 0;
}

void CSisanCalc::CalcSyutokukakakuSinkoku(SISAN* s) {
    s->SinkokuSyutokukakaku = s->ShoukyakuSyutokugakuInput == 1 ? s->ShoukyakuSyutokugaku : s->AssyukumaeSyutokukakaku;
}

}  // namespace wq
