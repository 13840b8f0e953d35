// What a statement line keeps of a recalculated fixed asset: the fields its columns, its
// order, its group totals and the export file read, under the asset record's own names,
// and three answers of the engine taken while the whole record was at hand. A line keeps
// this instead of a whole record, so a large business's statement fits in memory.
#pragma once

#include <cstdint>
#include <string>

#include "model/SISAN.h"

namespace wq {

// The asset record's fields a line keeps.
#define WQ_SISANLINE_FIELDS(X)                                                                                \
    X(SisanCode) X(SisanBukatuCode) X(SisanSyuruiRecord) X(SisanMeishou) X(Kouzou) X(Saimoku)                 \
    X(SyutokuNengappi) X(Shoukyakukubun) X(SokujishoukyakuKubun) X(SokujishoukyakuGaku) X(Suuryou) X(Tanni)   \
    X(ShoukyakuHouhou) X(TaiyouNennsuu) X(HouhouhenkouKisyuboka) X(KeikaLeaseKubun) X(KeikasotiKubun)         \
    X(Keikasoti) X(AssyukuKeiriKubun) X(AssyukuKichougaku) X(AssyukuKisyuhikiatekiZandaka)                    \
    X(AssyukuTorikuzushigaku) X(KaiteiSyutokugaku) X(ZanzonInputKingaku) X(ShoukyakukanouInputKingaku)        \
    X(KisyuShoukyakuKafusoku) X(Kisyuchoubokakaku) X(NinniShoukyakuInput) X(JigyouSenyouWariaiBunsi)          \
    X(JigyouSenyouWariaiBunbo) X(ToukishoukyakugakuInput) X(Memo1) X(Memo2) X(ZoukaInput)                     \
    X(TokubetuJissiKubun) X(TokubetuKubun) X(TokubetuInput) X(JyokyakuKubun) X(JyokyakuNengappi)              \
    X(JyokyakuSyurui) X(HyoukasonTouki) X(HyoukasonZenkiRuikei) X(Hanbaikanrihi) X(Seizougenka)               \
    X(Eigyougaihiyou) X(YuushiUmn) X(YuushiJyokyaku) X(YuushiShobunkagaku) X(YuushiShobunUmn)                 \
    X(YuushiShobun) X(GensonTNengappi) X(AssyukuKimatuhikiatekiZandaka) X(AssyukumaeSyutokukakaku)            \
    X(ChouboSyutokukakaku) X(SyutokuKingaku) X(ZanzonKingaku) X(ShoukyakukanouKingaku)                        \
    X(Sashihikikagaku5Per) X(KimatuShoukyakuKafusoku) X(KeisanKisogaku) X(KeisanKisogakuBokaKasan)            \
    X(KeisanKisogakuKaikei) X(ToukiShoukyakuChouka) X(ToukiShoukyakuFusoku) X(SansyutuShoukyakugaku)          \
    X(FutuuShoukyakuhi) X(ShoukyakuGendogaku) X(JigyouSenyouWariaiRitu) X(ToukiShoukyakugaku)                 \
    X(ToukiZoukaGaku) X(ToukiGenshouGaku) X(Kimatuchoubokakaku) X(ShoukyakuRuikeiGaku) X(ZoukaShoukyakugaku)  \
    X(TokubetuShoukyakugaku) X(TokubetuZoukaShoukyakugaku) X(TokubetuShoukyakugakuKeijyou) X(HyoukasonRuikei) \
    X(ZenChouboKingaku) X(ZenHyoukaKingaku) X(ToukiChouboKingaku) X(ToukiHyoukaKingaku)                       \
    X(HituyouKeihiSannyuugaku)                                                                                \
    X(ShoukyakuHosyougaku) X(GensonTZanzonKeisan) X(GensonKSonsituRui) X(GensonTSonsitu)                      \
    X(GensonSonsituGoukei) X(ToukiShoukyakuGensonGaku) X(ShoukyakuGensonRuikeiGaku) X(GensonSonsituGaku)      \
    X(GensonZanzonKingaku) X(Shoukyakuritu) X(ShoukyakuTukisuu) X(ChouseimaeShoukyakugaku)                    \
    X(KaiteiSyutokuKagaku) X(JigyouSenyouWariai) X(SyuukeiKey1) X(SyuukeiKey2) X(SyuukeiKey3)

struct SISANLINE {
#define WQ_SISANLINE_DECLARE(name) decltype(SISAN::name) name{};
    WQ_SISANLINE_FIELDS(WQ_SISANLINE_DECLARE)
#undef WQ_SISANLINE_DECLARE
    // Written by the statement's life column: equal instalments show their months as years.
    int32_t TaiyouNennsuuNen = 0;

    // The engine's answers for the asset as recalculated; a totals line leaves them 0.
    // 1 when the asset is depreciated evenly over five years.
    int32_t KintouShoukyaku5Nen = 0;
    // The acquisition's place in the period (GetDataKubunSyutoku).
    int32_t DataKubunSyutoku = 0;
    // The disposal's kind (GetJyokyakuKubun).
    int32_t JyokyakuKubunCalc = 0;

    SISANLINE() = default;
    // The fields of a recalculated record or a totals record; the answers stay 0.
    explicit SISANLINE(const SISAN& s) { Assign(s); }
    // Takes the fields of a record; the answers are left as they are.
    void Assign(const SISAN& s) {
#define WQ_SISANLINE_COPY(name) name = s.name;
        WQ_SISANLINE_FIELDS(WQ_SISANLINE_COPY)
#undef WQ_SISANLINE_COPY
        TaiyouNennsuuNen = s.TaiyouNennsuuNen;
    }
};

}  // namespace wq
