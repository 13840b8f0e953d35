// One fixed asset into the next fiscal year: the declaration values of the closing year
// become the previous declaration's, a transfer to another region takes effect, the
// retirement obligation and the idle months roll on, retired assets become assets retired
// earlier, continuing assets open at their closing values, and a 2007-rules declining
// balance switches to its revised cost in the year its guarantee amount first binds.
// Amounts yen; declining-balance rates thousandths, guarantee rates hundred-thousandths.
#include <string>

#include "calc/CSisanCalc.h"
#include "calc/GuaranteeRule.h"
#include "calc/SisanRules.h"
#include "text/Cp932.h"
#include "model/SISAN.h"
#include "records/CWQSisan.h"
#include "records/SisanCarryYear.h"
#include "model/SisanGroupsClear.h"

namespace wq {

namespace {

// Service-date class of an asset put into service in the closing year.
constexpr int32_t kKyouyouTouki = 17;
// Asset class of deferred assets.
constexpr int32_t kBunriuKurinobe = 4;
constexpr size_t kTiikiCodeBytes = 5;

// The declining-balance amounts of the closing year that the revised-cost test compares
// the guarantee amount with, each side computed only where it had a guarantee amount to
// compare (not both a changed life and a fall below the guarantee).
struct ClosingTest {
    bool ordinary = false;
    double base = 0;
    double amount = 0;
    bool asyuku = false;
    double baseAsyuku = 0;
    double amountAsyuku = 0;
};

// The opening value the ordinary side depreciates from, before or after the carry.
double OpeningBase(const SISAN& s, bool adjust) {
    return adjust ? s.Kisyuchoubokakaku - s.AssyukuKisyuhikiatekiZandaka + s.KisyuShoukyakuKafusoku
                  : s.Kisyuchoubokakaku;
}

ClosingTest ClosingTestValues(SISAN& s, const SisanCarryYear& y) {
    ClosingTest t;
    if (!sisan::IsTeiritu2007(s)) return t;
    CSisanCalc& calc = y.calc;
    const bool putInService = calc.GetDataKubunKyouyou(&s) == kKyouyouTouki;
    const bool entered = s.KisyuchoubokakakuInputKubun == 1;
    const auto amount = [&](double base) {
        const int32_t rate = calc.GetShoukyakurituTeiritu(s.TaiyouNennsuu, s.SyutokuNengappi, s.KeikasotiKubun,
                                                          s.Keikasoti);
        return calc.RoundSyoukyaku(rate * base / 1000);
    };
    if (s.TeirituKintougakuKubun == 0 && !sisan::LifeChangedAfterFall(s, false)) {
        t.ordinary = true;
        t.base = putInService && !entered ? s.KaiteiSyutokugaku : OpeningBase(s, y.keisanSyoriHouhou);
        t.amount = amount(t.base);
    }
    if (s.TeirituKintougakuKubun_Asyuku == 0 && !sisan::LifeChangedAfterFall(s, true)) {
        t.asyuku = true;
        t.baseAsyuku = putInService && !entered ? s.AssyukumaeSyutokukakaku : s.Kisyuchoubokakaku;
        t.amountAsyuku = amount(t.baseAsyuku);
    }
    return t;
}

// The entered value carried into the previous declaration: the entry of this declaration
// when there is one, else the calculated value where the previous one was entered.
void CarryDeclarationEntry(int32_t& zenKubun, double& zenKingaku, int32_t& toukiKubun, double toukiKingaku,
                           double calculated) {
    if (toukiKubun == 1 && (zenKubun == 0 || zenKubun == 1)) {
        zenKingaku = toukiKingaku;
        toukiKubun = 0;
        zenKubun = 1;
    } else if (zenKubun == 1 && toukiKubun == 0) {
        zenKingaku = calculated;
    }
}

void ClearKazeiHyoujyun(SISAN& s) {
    s.KazeiHyoujyunBunsi = 0;
    s.KazeiHyoujyunBunbo = 0;
    s.KazeiZeroKubun = 0;
    s.TokureiTekiyouSyuryouNen = YMDDATA{};
}

// A new declaration year: this declaration becomes the previous one, a tax-base measure
// that has run out ends, and the last transfer to another region takes effect.
void CarryDeclarationYear(SISAN& s, const SisanCarryYear& y) {
    CarryDeclarationEntry(s.ZenChouboInputKubun, s.ZenChouboInputKingaku, s.ToukiChouboInputKubun,
                          s.ToukiChouboInputKingaku, s.ToukiChouboKingaku);
    CarryDeclarationEntry(s.ZenHyoukaInputKubun, s.ZenHyoukaInputKingaku, s.ToukiHyoukaInputKubun,
                          s.ToukiHyoukaInputKingaku, s.ToukiHyoukaKingaku);

    // A measure without an end year lasts one declaration, as it always has: the data
    // sets on disk were carried that way.
    const int32_t tokureiYear = s.TokureiTekiyouSyuryouNen.era == 0 ? 0 : y.Year(s.TokureiTekiyouSyuryouNen);
    if (tokureiYear < y.newStartYear) ClearKazeiHyoujyun(s);
    s.TiikiZenkaiCode = s.TiikiCode;
    s.TiikiZenkaiRecord = s.TiikiRecord;
    if (tokureiYear != 0 && y.sinkokuYear > tokureiYear) ClearKazeiHyoujyun(s);

    s.IdouUmu = 0;
    if (s.IdouJissiFlag != 1) return;
    for (int32_t n = kIdouCount - 1; n >= 0; --n) {
        const IDOUDATA& idou = s.Idou[n];
        if (idou.IdouInputFlag != 1) continue;
        if (!idou.IdouTiikiCode.empty() && !s.TiikiCode.empty() && idou.IdouTiikiCode != s.TiikiCode) {
            s.IdouUmu = 1;
            s.TiikiCode = Cp932Cut(idou.IdouTiikiCode, kTiikiCodeBytes);
            s.TiikiRecord = idou.IdouTiikiRecord;
        }
        return;
    }
}

void ClearTransfers(SISAN& s) {
    s.IdouJissiFlag = 0;
    s.IdouMaeHonsitenCode.clear();
    s.IdouMaeHonsitenRecord = nullptr;
    s.IdouMaeBumonCode.clear();
    s.IdouMaeBumonRecord = nullptr;
    s.IdouMaeTiikiCode.clear();
    s.IdouMaeTiikiRecord = nullptr;
    s.Idou.Clear();
    s.IdouTukiKeijyou = 0;
}

// The obligation's closing values become its opening ones; its asset part switches to the
// revised cost like the asset itself, the obligation's own life without transitional rates.
void CarryObligation(SISAN& s, const SisanCarryYear& y) {
    s.JyokyosaimuMitumorigaku += s.JyokyosaimuMitumorigakuKimatu;
    s.JyokyosaimuMitumorigakuKimatu = 0;
    s.JyokyosaimuKingakuInput = s.JyokyosaimuKimatuTyouseigaku +
                                (s.JyokyosaimuKingakuInputKubun == 1 ? s.JyokyosaimuKingakuInput : s.JyokyosaimuKingaku);
    s.JyokyosaimuKingakuInputKubun = 1;
    s.JyokyosaimuKisyuSaimugaku = s.JyokyosaimuKimatuSaimugaku;
    s.JyokyosaimuRisokuhiyouInputKubun = 0;
    s.JyokyosaimuRisokuhiyouInput = 0;
    if (s.JyokyosaimuKanendoTyousei == 0 && s.JyokyosaimuKimatuTyouseigaku != 0) s.JyokyosaimuKanendoTyousei = 1;
    s.JyokyosaimuSyutokukakakuInput += s.JyokyosaimuKimatuTyouseigaku;
    s.JyokyosaimuRikouhiyou = 0;
    if (s.JyokyosaimuTeirituKintougakuKubun == 0 && sisan::IsTeiritu2007(s)) {
        const int32_t rate = y.calc.GetShoukyakurituTeiritu(s.JyokyosaimuTaiyouNennsuu, s.SyutokuNengappi, 0, 0);
        if (s.JyokyosaimuShoukyakuHosyougaku > y.calc.RoundSyoukyaku(rate * s.JyokyosaimuKimatuChouboKagaku / 1000)) {
            s.JyokyosaimuTeirituKintougakuKubun = 1;
            s.JyokyosaimuTeirituKintougakuInput = s.JyokyosaimuKimatuChouboKagaku;
        }
    }
    s.JyokyosaimuKisyuchoubokakaku = s.JyokyosaimuKimatuChouboKagaku;
    s.JyokyosaimuKimatuTyouseigaku = 0;
    s.JyokyosaimuToukishoukyakugakuInputKubun = 0;
    s.JyokyosaimuToukishoukyakugakuInput = 0;
}

void ClearZouka(SISAN& s) {
    s.ZoukaJissiKubun = 0;
    s.ZoukaWriai = 0;
    s.ZoukaInputKubun = 0;
    s.ZoukaInput = 0;
    s.ZoukaShoukyakugaku = 0;
    s.ZoukaShoukyakugakuZeimu = 0;
}

void ClearTokubetu(SISAN& s) {
    s.TokubetuJissiKubun = 0;
    s.TokubetuKubun = 0;
    s.TokubetuTekiyouJyou.clear();
    s.TokubetuTekiyouKou.clear();
    s.TokubetuWariai = 0;
    s.TokubetuInputKubun = 0;
    s.TokubetuInput = 0;
    s.TokubetuKeiriKubun = 0;
    s.TokubetuShoukyakugaku = 0;
    s.TokubetuShoukyakugakuZeimu = 0;
}

// The entries of one year that do not carry over.
void ClearYearEntries(SISAN& s) {
    s.ShoukyakuTukisuuInputKubun = 0;
    s.ShoukyakuTukisuuInput = 0;
    s.NinniShoukyakuInputKubun = 0;
    s.NinniShoukyakuInput = 0;
    s.ToukishoukyakugakuInputKubun = 0;
    s.ToukishoukyakugakuInput = 0;
    s.HyoukasonTouki = 0;
    ClearZouka(s);
    ClearTokubetu(s);
}

// An asset retired, in place or for good, has nothing left to depreciate.
void ClearRetiredValues(SISAN& s) {
    ClearYearEntries(s);
    s.AssyukuKisyuhikiatekiZandaka = 0;
    s.AssyukuTorikuzushigaku = 0;
    s.KisyuShoukyakuKafusoku = 0;
    s.Kisyuchoubokakaku = 0;
    ClearSisanGenson(s);
}

void OpenAtClosingValues(SISAN& s) {
    s.HyoukasonZenkiRuikei += s.HyoukasonTouki;
    ClearYearEntries(s);
    s.SokujishoukyakuGaku = 0;
    switch (s.AssyukuKeiriKubun) {
        case 0:
        case 1:
            break;
        case 2:
        case 3:
            s.AssyukuKisyuhikiatekiZandaka = s.AssyukuKimatuhikiatekiZandaka;
            s.AssyukuTorikuzushigaku = 0;
            break;
        default:
            s.AssyukuKeiriKubun = 0;
            break;
    }
    s.Kisyuchoubokakaku = s.Kimatuchoubokakaku;
    s.KisyuShoukyakuKafusoku = s.KimatuShoukyakuKafusoku;
    s.ShoukyakuJishiritu = 100;
}

// The year from which the 2007-rules declining balance depreciates its revised cost at
// the revised rate: the first year whose depreciation falls below the guarantee amount.
// Found in the closing year (the switch then stores the closing year's opening base) or
// in the new one (its opening base).
void SwitchToRevisedCost(SISAN& s, const SisanCarryYear& y, const ClosingTest& t) {
    CSisanCalc& calc = y.calc;
    const int32_t rate = calc.GetShoukyakurituTeiritu(s.TaiyouNennsuu, s.SyutokuNengappi, s.KeikasotiKubun, s.Keikasoti);
    const int32_t hoshouritu = calc.GetHoshouritu(s.TaiyouNennsuu, s.SyutokuNengappi, s.KeikasotiKubun, s.Keikasoti);
    const bool fromBoka = s.TaiyouNennsuuHenkouKubun == 1 || (s.KeikasotiKubun == 1 && s.Keikasoti == 2);
    const auto amount = [&](double base) { return calc.RoundSyoukyaku(rate * base / 1000); };
    const auto guarantee = [&](double base) { return calc.RoundSyoukyaku(hoshouritu * base / 100000); };

    // A side whose guarantee amount the closing year did not compare (a life changed after
    // the depreciation fell below it) is left as entered: its closing amount was never
    // worked out, and comparing with 0 would store a revised cost of 0.
    // In the new year the asset is new no more: both sides compare from its opening value.
    if (s.TeirituKintougakuKubun == 0 && t.ordinary) {
        const double base = OpeningBase(s, y.keisanSyoriHouhou);
        const double g = guarantee(fromBoka ? s.HouhouhenkouKisyuboka : s.KaiteiSyutokugaku);
        if (g > t.amount) {
            s.TeirituKintougakuKubun = 1;
            s.TeirituKintougakuInput = t.base;
        } else if (g > amount(base)) {
            s.TeirituKintougakuKubun = 1;
            s.TeirituKintougakuInput = base;
        }
    }
    if (s.TeirituKintougakuKubun_Asyuku == 0 && t.asyuku) {
        const double base = s.Kisyuchoubokakaku;
        const double g = guarantee(fromBoka ? s.HouhouhenkouKisyuboka_Asyuku : s.AssyukumaeSyutokukakaku);
        // Switched in the closing year: the reduction-entry books take their own opening
        // base, the one their depreciation was compared on, as every other branch does.
        if (g > t.amountAsyuku) {
            s.TeirituKintougakuKubun_Asyuku = 1;
            s.TeirituKintougakuInput_Asyuku = t.baseAsyuku;
        } else if (g > amount(base)) {
            s.TeirituKintougakuKubun_Asyuku = 1;
            s.TeirituKintougakuInput_Asyuku = base;
        }
    }
}

}  // namespace

bool CWQSisan::_fnCarryRecord(SISAN& s, const std::string& key, const SisanCarryYear& y) {
    const int32_t cutLease = _fnDataCutLease(key, y);
    if (cutLease == 1 && (_fnDataCutJyokyaku(s, y) == 1 || _fnDataCutYuusi(s, y) == 1)) return false;

    if (m_CihouzeiTaiyouNennsuuFlag == 1 && s.ShoukyakuHouhouHenkouKubun != 1 && s.TaiyouNennsuuCihouzei != 0 &&
            s.TaiyouNennsuuCihouzei != s.TaiyouNennsuu) {
        s.TaiyouNennsuu = s.TaiyouNennsuuCihouzei;
    }
    const ClosingTest closing = ClosingTestValues(s, y);
    if (y.fromYear != y.newStartYear) CarryDeclarationYear(s, y);

    s.ZoukajiyuuInputKubun = 0;
    s.GenshoujiyuuInputKubun = 0;
    s.GenshoukubunInputKubun = 0;
    s.ZenShinkokuMijissiInputKubun = 0;
    ClearTransfers(s);
    if (s.JyokyosaimuKeijyouFlag == 1) CarryObligation(s, y);
    for (int32_t month = 1; month <= 12; ++month) *SisanYuukyuuKadou(s, month) = s.YuukyuuKadouYokukisyu;

    if (s.YuushiUmn == 1) {
        if (s.YuushiShobunUmn != 1) {
            // Retired in place and not yet disposed of: it stays so, with nothing to carry.
            ClearRetiredValues(s);
            ClearRetirement(s);
            return true;
        }
        ClearRetirementInPlace(s);
        s.JyokyakuKubun = 1;
    }
    if (s.JyokyakuKubun == 1) {
        // Kept for the next declaration only. The values cleared with an asset retired in
        // place are cleared here too, the retirement itself excepted: it is what the
        // record now says.
        ClearRetiredValues(s);
        s.JyokyakuNengappi = YMDDATA{};
        s.JyokyakuKeisanhouhou = 0;
        s.JyokyakuSyurui = 0;
        s.JyobaikyakuKakaku = 0;
        s.JyokyakuKubun = 1;
        s.ZenkiJyokyakuKubun = 1;
        s.IdouUmu = 0;
        s.TiikiZenkaiCode = s.TiikiCode;
        s.TiikiZenkaiRecord = s.TiikiRecord;
        ClearRetirementInPlace(s);
        return true;
    }

    OpenAtClosingValues(s);
    if (sisan::IsTeiritu2007(s)) {
        if (s.SyutokuNengappi.ymd >= y.newStart.ymd || s.TaiyouNennsuu <= 2) {
            _fnCopyGenson(s, y.calc);
            return true;
        }
        SwitchToRevisedCost(s, y, closing);
    }
    _fnCopyGenson(s, y.calc);

    const SISANSYURUI* type = s.SisanSyuruiRecord;
    if (m_KurinobeCutFlag == 1 && type != nullptr && type->BunriuKubun == kBunriuKurinobe &&
            s.Kisyuchoubokakaku + s.KisyuShoukyakuKafusoku - s.AssyukuKisyuhikiatekiZandaka <= 0 && cutLease == 1) {
        return false;
    }
    return true;
}

}  // namespace wq
