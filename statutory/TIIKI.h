// The record of one declaration region of a business: the code-table head, the header
// data of the region's fixed-asset-tax declaration (SINKOKUSHO, every entry held as text,
// numbers included), its 19 print options and the statements attached to it. The region
// owns its statements; a region has at most one of each form id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/CODEHEADER.h"
#include "model/WQDATETEXT.h"
#include "statutory/CWqZeiHou3321N.h"
#include "statutory/CWqZeiHou3322N.h"
#include "statutory/CWqZeimuShoushoN.h"

namespace wq {

// The declaration form's header, each entry named after the column it is read from.
// The ...Input and ...Umu entries and SyoyuuKubun and HonKubun hold the decimal text of
// a byte column.
struct SINKOKUSHO {
    std::string SyoyuusyaCode;
    std::string TeisyutuInput;
    std::string TeisyutuGengou;
    std::string TeisyutuYY;
    std::string TeisyutuMM;
    std::string TeisyutuDD;
    std::string CmUDRO_Atesaki;
    std::string CmUDRO_Yuubin1;
    std::string CmUDRO_Yuubin2;
    std::string AddressInput;
    std::string CmUDRO_AddressFuri1;
    std::string CmUDRO_Address1;
    std::string CmUDRO_AddressFuri2;
    std::string CmUDRO_Address2;
    std::string CmUDRO_SyoyuuTel1;
    std::string CmUDRO_SyoyuuTel2;
    std::string CmUDRO_SyoyuuTel3;
    std::string SimeInput;
    std::string CmUDRO_SimeiFuri1;
    std::string CmUDRO_Simei1;
    std::string CmUDRO_SimeiFuri2;
    std::string CmUDRO_Simei2;
    std::string CmUDRO_YagouFuri;
    std::string CmUDRO_Yagou;
    std::string JigyouSyumokuInput;
    std::string JigyouSyumoku;
    std::string SihontouKingaku;
    std::string JigyoukaisiYMDInput;
    WQDATETEXT JigyoukaisiYMD;
    std::string SinkokuKakariInput;
    std::string CmUDRO_SinkokuKakari1;
    std::string CmUDRO_SinkokuKakari2;
    std::string CmUDRO_KakariTel1;
    std::string CmUDRO_KakariTel2;
    std::string CmUDRO_KakariTel3;
    std::string ZeirisiNameInput;
    std::string CmUDRO_ZeirisiName1;
    std::string CmUDRO_ZeirisiName2;
    std::string CmUDRO_ZeirisiTel1;
    std::string CmUDRO_ZeirisiTel2;
    std::string CmUDRO_ZeirisiTel3;
    std::string UmuInput;
    std::string TansyukuUmu;
    std::string ZoukaUmu;
    std::string HikazeiUmu;
    std::string KazeihyoujunnUmu;
    std::string TokubetuUmu;
    std::string ZeimuUmu;
    std::string AoiroUmu;
    std::string CmUDRO_JigyousyoAdd1;
    std::string CmUDRO_JigyousyoAdd2;
    std::string CmUDRO_JigyousyoAdd3;
    std::string SyakuyouUmu;
    std::string CmUDRO_KasinusiMei1;
    std::string CmUDRO_KasinusiMei2;
    std::string SyoyuuKubun;
    std::string Bikou1;
    std::string Bikou2;
    std::string Bikou3;
    std::string Bikou4;
    std::string Bikou5;
    std::string Bikou6;
    std::string CmUDRO_UserId;
    std::string CmUDRO_UserIdZeirishi;
    std::string HonKubun;
    std::string CmUDRO_HonYuubin1;
    std::string CmUDRO_HonYuubin2;
    std::string CmUDRO_HonAddress;
    std::string CmUDRO_HonTel1;
    std::string CmUDRO_HonTel2;
    std::string CmUDRO_HonTel3;
    std::string DaiInfoInput;
    std::string CmUDRO_DaiFuri;
    std::string CmUDRO_DaiSimei;
    std::string CmUDRO_DaiYuubin1;
    std::string CmUDRO_DaiYuubin2;
    std::string CmUDRO_DaiAddress;
    std::string CmUDRO_DaiTel1;
    std::string CmUDRO_DaiTel2;
    std::string CmUDRO_DaiTel3;
    std::string ShichousonCode;
    std::string DaiYakusyoku;
};

// The business's own data offered to a region's header: a block of its own type, so that
// taking it over is never mistaken for storing a header the person edited.
struct SINKOKUSHO_OWNER {
    SINKOKUSHO Sinkokusho;
};

// The print options of the region's declaration and detail lists.
struct TIIKI_PRINFO {
    int32_t KazeiSinkokuNendo = 0;
    int32_t KazeiChouboHyouka = 0;
    int32_t KazeiKetteikagaku = 0;
    int32_t KazeiKazeihyoujyungaku = 0;
    int32_t KazeiGoukeiKirisute = 0;
    int32_t KazeiGoukeiZero = 0;
    int32_t MeisaiGengouHyouji = 0;
    int32_t MeisaiZanzonrituHyouji = 0;
    int32_t MeisaiSinkokuNendo = 0;
    int32_t MeisaiSisanCode = 0;
    int32_t MeisaiSisanName = 0;
    int32_t MeisaiMeishouKubun = 0;
    int32_t MeisaiSuuryou = 0;
    int32_t MeisaiSuuryouKubun = 0;
    int32_t MeisaiKagaku = 0;
    int32_t MeisaiKazeiRitu = 0;
    int32_t KazeiZeroKubun = 0;
    int32_t MeisaiKazeiGaku = 0;
    int32_t MeisaiTekiyou = 0;

    friend bool operator==(const TIIKI_PRINFO&, const TIIKI_PRINFO&) = default;
};

struct TIIKI : CODEHEADER {
    int32_t PRFlag12 = 0;
    int32_t PRFlag13 = 0;
    int32_t PRFlag14 = 0;
    int32_t PRFlag15 = 0;
    int32_t PRFlag16 = 0;
    int32_t PRFlag16Zenkai = 0;
    SINKOKUSHO Sinkokusho;
    TIIKI_PRINFO PrInfo;
    // "SOZ070", "SOZ050" and "SOZ040"; null when the region has none of that form.
    std::unique_ptr<CWqZeimuShoushoN> ZeimuShoushoN;
    std::unique_ptr<CWqZeiHou3321N> ZeiHou3321N;
    std::unique_ptr<CWqZeiHou3322N> ZeiHou3322N;
};

}  // namespace wq
