// The data record of one small-amount depreciable asset: written off in the year it is
// put into service, still declared for the fixed-asset tax. Holds what the table
// WqShougakuSisan stores, the links the reader resolves and what the small-amount
// calculator works out. Amounts are yen as double; ratios are decimal texts as entered.
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"
#include "model/CodeTableRecords.h"
#include "model/RecordColumn.h"
#include "model/SISANSYURUI.h"
#include "model/IDOUDATA.h"

namespace wq {

struct SHOUGAKUSISAN {
    // Working fields; no columns.
    int32_t ShougakuWorkFlag = 0;
    std::string ShougakuWorkText;

    std::string SisanCode;
    std::string SisanBukatuCode;
    std::string HonsitenCode;
    HONSITEN* HonsitenRecord = nullptr;
    std::string BumonCode;
    BUMON* BumonRecord = nullptr;
    // Null when the type is unknown; the row is kept all the same.
    SISANSYURUI* SisanSyuruiRecord = nullptr;
    std::string SisanMeishou;
    std::string Kouzou;
    std::string Saimoku;
    YMDDATA SyutokuNengappi;
    YMDDATA KyouyouNengappi;
    int32_t KisyuchoubokakakuInputKubun = 0;
    std::string Suuryou;
    std::string Tanni;
    double Syutokukakaku = 0;
    std::string JigyouSenyouWariaiBunsi;
    std::string JigyouSenyouWariaiBunbo;
    // Business-use percentage, whole, and its text.
    double JigyouSenyouWariai = 0;
    std::string JigyouSenyouWariaiText;
    // The business-use part of the cost put into service this year.
    double ToukiShoukyakugaku = 0;
    int32_t TaiyouNennsuu = 0;
    std::string Memo1;
    std::string Memo2;
    std::string Memo3;
    std::string HanbaikanrihiBunsi;
    std::string HanbaikanrihiBunbo;
    double HanbaikanrihiKingaku = 0;
    std::string SeizougenkaBunsi;
    std::string SeizougenkaBunbo;
    double SeizougenkaKingaku = 0;
    std::string EigyougaihiyouBunsi;
    std::string EigyougaihiyouBunbo;
    double EigyougaihiyouKingaku = 0;
    // 0 not declared, 1..6 the kinds of depreciable asset.
    int32_t ShoukyakuSisanSyurui = 0;
    // ShoukyakuSyutokugaku when ShoukyakuSyutokugakuInput is 1, else Syutokukakaku.
    double ShoukyakuSyutokugakuKeisan = 0;
    double ShoukyakuSyutokugaku = 0;
    int32_t ShoukyakuSyutokugakuInput = 0;
    std::string SinkokushoTekiyou1;
    std::string SinkokushoTekiyou2;
    std::string SinkokushoTekiyou3;
    std::string SinkokushoTekiyou4;
    int32_t ZenChouboInputKubun = 0;
    double ZenChouboKagaku = 0;
    double ZenChouboInputKingaku = 0;
    int32_t ZenHyoukaInputKubun = 0;
    double ZenHyoukagaku = 0;
    double ZenHyoukaInputKingaku = 0;
    int32_t ToukiChouboInputKubun = 0;
    double ToukiChouboKagaku = 0;
    double ToukiChouboInputKingaku = 0;
    int32_t ToukiHyoukaInputKubun = 0;
    double ToukiHyoukagaku = 0;
    double ToukiHyoukaInputKingaku = 0;
    int32_t KazeiHyoujyunBunsi = 0;
    int32_t KazeiHyoujyunBunbo = 0;
    int32_t KazeiZeroKubun = 0;
    YMDDATA TokureiTekiyouSyuryouNen;
    int32_t IdouUmu = 0;
    std::string TiikiCode;
    TIIKI* TiikiRecord = nullptr;
    std::string TiikiZenkaiCode;
    TIIKI* TiikiZenkaiRecord = nullptr;
    // Reasons and kind of the declaration as the calculator derives them.
    int32_t ZoukajiyuuKeisan = 0;
    int32_t GenshoujiyuuKeisan = 0;
    int32_t GenshoukubunKeisan = 0;
    int32_t ZoukajiyuuInputKubun = 0;
    int32_t GenshoujiyuuInputKubun = 0;
    int32_t GenshoukubunInputKubun = 0;
    // 1 when the stored ZoukajiyuuInputKubun was 9: the calculator derives the reason at
    // its next run and clears this; no column.
    int32_t ZoukajiyuuJidouFlag = 0;
    int32_t Zoukajiyuu = 0;
    int32_t Genshoujiyuu = 0;
    int32_t Genshoukubun = 0;
    // Residual rate the valuation applied (thousandths) and whether the asset was classed
    // as continuing without a move.
    int32_t HyoukaZanzonritu = 0;
    int32_t SikokubunruiKeizoku = 0;
    int32_t ShoukyakuSisanCodeInput = 0;
    std::string ShoukyakuSisanCode;
    YMDDATA SyuruibetuMeisaiSyutokuNengappi;
    int32_t SyutokuNengetuGengou = 0;
    int32_t SyutokuNengetuYY = 0;
    int32_t SyutokuNengetuMM = 0;
    int32_t SyutokuNengetuInputKubun = 0;
    int32_t SyutokuNengappiInputKubun = 0;
    int32_t ZenShinkokuMijissiInputKubun = 0;
    // 1: the item left the business on GenshouNengappi.
    int32_t GenshouSisanKubun = 0;
    YMDDATA GenshouNengappi;
    int32_t KessansyoRendousaki = 0;
    int32_t IdouJissiFlag = 0;
    std::string IdouMaeHonsitenCode;
    HONSITEN* IdouMaeHonsitenRecord = nullptr;
    std::string IdouMaeBumonCode;
    BUMON* IdouMaeBumonRecord = nullptr;
    std::string IdouMaeTiikiCode;
    TIIKI* IdouMaeTiikiRecord = nullptr;
    IdouSlots<IDOUDATA> Idou;
    int32_t IdouTukiKeijyou = 0;
};

// The 144 columns of WqShougakuSisan in the reader's fetch order.
const RecordTable<SHOUGAKUSISAN>& ShougakuSisanColumns();

}  // namespace wq
