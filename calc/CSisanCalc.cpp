// The fixed-asset calculator: calling protocol, rounding and statutory rates.
#include "calc/CSisanCalc.h"

#include <stdexcept>

#include "calc/StatutoryRates.h"
#include "calc/YenRounding.h"
#include "core/SettingsRounding.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"

namespace wq {

namespace {

const char kNoDataSet[] = "[SetData()]関数が実行されていません。";

}  // namespace

// Only stores the three values: nothing is checked or recalculated here, so records already
// calculated keep their amounts until CalcAll runs on them again. KeisanSiteibiScope swaps the
// date alone and leaves the month mode and settlement kind as set here.
void CSisanCalc::SetKeisanSiteibi(int32_t keisanSiteibi, int32_t cyukanTukisuuMode, int32_t kessanKubun) {
    m_KeisanSiteibi = keisanSiteibi;
    m_CyukanTukisuuMode = cyukanTukisuuMode;
    m_KessanKubun = kessanKubun;
}

const KANYOSAKI& CSisanCalc::Kanyosaki() const { return Settings(kNoDataSet); }

// For a kind handed in by the caller; kinds read from the settings go through SettingsBcdModeOf
// instead, whose refusal names the column.
int32_t CSisanCalc::ChangeBcdMode(int32_t kind) {
    WQ_TRY { return BcdModeOf(kind, kBadRoundingKind); }
    WQ_CATCH("ChangeBcdMode()");
}

double CSisanCalc::RoundByKind(double amount, int32_t kind) {
    WQ_TRY { return RoundYen(amount, static_cast<short>(ChangeBcdMode(kind))); }
    WQ_CATCH("RoundByKind()");
}

int32_t CSisanCalc::SyoukyakuBcdMode() {
    WQ_TRY { return SettingsBcdModeOf(Kanyosaki().HasuuSyoukyaku, "HasuuSyoukyaku"); }
    WQ_CATCH("SyoukyakuBcdMode()");
}

double CSisanCalc::RoundSyoukyaku(double amount) {
    WQ_TRY { return RoundYen(amount, static_cast<short>(SyoukyakuBcdMode())); }
    WQ_CATCH("RoundSyoukyaku()");
}

// Residual amounts follow their own settings column, so a business may truncate depreciation (kind
// 1) yet round residuals up (kind 2): 100.4 yen then gives 100 in RoundSyoukyaku and 101 here.
double CSisanCalc::RoundZanzon(double amount) {
    WQ_TRY { return RoundYen(amount, SettingsBcdModeOf(Kanyosaki().HasuuZanzon, "HasuuZanzon")); }
    WQ_CATCH("RoundZanzon()");
}

// The table lookup has to run inside f, not before the call, or its exception would escape the
// translation below. Callers invoke this within WQ_TRY so that the translated exception also
// passes through their WQ_CATCH. Exceptions of other types go through unchanged.
template <class F>
int32_t CSisanCalc::Rate(F f) {
    try {
        return f();
    } catch (const std::invalid_argument&) {
        // A useful life from the data that no table holds.
        throw CreateDataException("[TAIYOU_NENNSUU]の値が不正です。");
    }
}

// The result is an integer in thousandths, so 250 stands for 0.250 and the caller divides by 1000.
int32_t CSisanCalc::GetShoukyakurituTeigaku(int32_t life) {
    WQ_TRY { return Rate([&] { return StatutoryRates::GetShoukyakurituTeigaku(life); }); }
    WQ_CATCH("GetShoukyakurituTeigaku()");
}

int32_t CSisanCalc::GetShoukyakurituTeigakuKyuu(int32_t life) {
    WQ_TRY { return Rate([&] { return StatutoryRates::GetShoukyakurituTeigakuKyuu(life); }); }
    WQ_CATCH("GetShoukyakurituTeigakuKyuu()");
}

// Only syutoku.ymd is read, not the era fields, so the acquisition date's YYYYMMDD must be filled
// in beforehand, as CheckYMDSyutoku does.
int32_t CSisanCalc::GetShoukyakurituTeiritu(int32_t life, const YMDDATA& syutoku, int32_t keikasotiKubun,
                                            int32_t keikasoti) {
    WQ_TRY {
        return Rate([&] {
            return StatutoryRates::GetShoukyakurituTeiritu(life, syutoku.ymd, keikasotiKubun, keikasoti);
        });
    }
    WQ_CATCH("GetShoukyakurituTeiritu()");
}

int32_t CSisanCalc::GetShoukyakurituTeirituKyuu(int32_t life) {
    WQ_TRY { return Rate([&] { return StatutoryRates::GetShoukyakurituTeirituKyuu(life); }); }
    WQ_CATCH("GetShoukyakurituTeirituKyuu()");
}

int32_t CSisanCalc::GetZanzonrituSyonen(int32_t life) {
    WQ_TRY { return Rate([&] { return StatutoryRates::GetZanzonrituSyonen(life); }); }
    WQ_CATCH("GetZanzonrituSyonen()");
}

int32_t CSisanCalc::GetZanzonritu(int32_t life) {
    WQ_TRY { return Rate([&] { return StatutoryRates::GetZanzonritu(life); }); }
    WQ_CATCH("GetZanzonritu()");
}

int32_t CSisanCalc::GetKaiteiShoukyakuritu(int32_t life, const YMDDATA& syutoku, int32_t keikasotiKubun,
                                           int32_t keikasoti) {
    WQ_TRY {
        return Rate([&] {
            return StatutoryRates::GetKaiteiShoukyakuritu(life, syutoku.ymd, keikasotiKubun, keikasoti);
        });
    }
    WQ_CATCH("GetKaiteiShoukyakuritu()");
}

// Unlike the other rates, this one is in hundred-thousandths: 12499 stands for 0.12499, and
// dividing it by 1000 would make the guarantee amount a hundred times too large.
int32_t CSisanCalc::GetHoshouritu(int32_t life, const YMDDATA& syutoku, int32_t keikasotiKubun, int32_t keikasoti) {
    WQ_TRY {
        return Rate([&] { return StatutoryRates::GetHoshouritu(life, syutoku.ymd, keikasotiKubun, keikasoti); });
    }
    WQ_CATCH("GetHoshouritu()");
}

}  // namespace wq
