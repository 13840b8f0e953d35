// The business settings record of one data set: the head of the business master, the
// settings row of WqKanyosaki, the areas of the thirteen info tables, the lump-sum
// counters and the export's choices. Byte and long columns are held in 32-bit integers;
// dates are YMDDATA (unset = all zero); texts are UTF-8 whose room the column tables
// give in CP932 bytes. Rounding kinds are 1 truncate, 2 round up, 3 round half up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/YMDDATA.h"
#include "model/RecordColumn.h"

namespace wq {

// ----- Blocks that recur in the info tables -----

// Three totals levels: grouping kind, totals wanted, page break.
struct INFOTOTALS {
    int32_t SyuukeiKubun1 = 0;
    int32_t SyuukeiUmu1 = 0;
    int32_t Kaipage1 = 0;
    int32_t SyuukeiKubun2 = 0;
    int32_t SyuukeiUmu2 = 0;
    int32_t Kaipage2 = 0;
    int32_t SyuukeiKubun3 = 0;
    int32_t SyuukeiUmu3 = 0;
    int32_t Kaipage3 = 0;
};

struct INFOPRCHOICE {
    int32_t PRChoiceSisansyurui = 0;
    int32_t PRChoiceHonsiten = 0;
    int32_t PRChoiceBumon = 0;
};

struct INFOORDER {
    int32_t Syuturyokujyun = 0;
    int32_t SyutuYmdSort = 0;
};

struct INFOLEASEKUBUN {
    int32_t ShoyuukenitenKubun = 0;
    int32_t ShoyuukennitengaiBaibaiKubun = 0;
    int32_t ShoyuukennitengaiChintaishakuKubun = 0;
    int32_t OperatingKubun = 0;
};

// Narrowing of the lease lists by code, name and contract number.
struct INFOSHIBORIKOMI {
    int32_t ShiborikomiSisanCodeKubun = 0;
    std::string ShiborikomiSisanCode1;
    std::string ShiborikomiSisanBukatuCode1;
    std::string ShiborikomiSisanCode2;
    std::string ShiborikomiSisanBukatuCode2;
    int32_t ShiborikomiSisanMeishouKubun = 0;
    std::string ShiborikomiSisanMeishou;
    int32_t ShiborikomiKeiyakubangouKubun = 0;
    std::string ShiborikomiKeiyakubangou;
};

// ----- The info tables -----

struct WQSHIWAKEDATA {
    int32_t OutputKikan = 0;
    YMDDATA OutputKikanFrom;
    YMDDATA OutputKikanTo;
    int32_t TyouseigakuKubun = 0;
    int32_t DenpyouNumber = 0;
    int32_t HozyoKamoku = 0;
    int32_t Tekiyou = 0;
    int32_t KingakuZero = 0;
    int32_t Jyokyosaimu = 0;
    int32_t OutputFile = 0;
};

struct WQSHOUGAKUINFO : INFOTOTALS, INFOORDER, INFOPRCHOICE {
    YMDDATA KeisanSiteibi;
    int32_t ToukiSyuturyokuKubun = 0;
    int32_t ZenkiJyokyakuDispKubun = 0;
    int32_t IdouDispKubun = 0;
};

struct WQJYOKYOSAIMUINFO : INFOTOTALS, INFOORDER, INFOPRCHOICE {
    int32_t TaisyouKikan = 0;
    YMDDATA KeisanSiteibi;
    int32_t ToukiSyuturyokuKubun = 0;
    int32_t ZenkiJyokyakuDispKubun = 0;
};

// A date condition is a kind and two dates whose YYYYMMDD has no column: the dates
// stored as era, era year, month and day keep whatever YYYYMMDD they had.
struct WQLEASEBUKKENDAICHOINFO : INFOTOTALS, INFOORDER, INFOPRCHOICE, INFOLEASEKUBUN, INFOSHIBORIKOMI {
    int32_t TaisyouKikan = 0;
    // The lease-register date the lease calculator reads.
    YMDDATA KeisanSiteibi;
    int32_t MikeikaTaishougaiDispKubun = 0;
    int32_t ShiborikomiKeiyakuKaishibiKubun = 0;
    YMDDATA ShiborikomiKeiyakuKaishibi1;
    YMDDATA ShiborikomiKeiyakuKaishibi2;
    int32_t ShiborikomiKeiyakuShuuryoubiKubun = 0;
    YMDDATA ShiborikomiKeiyakuShuuryoubi1;
    YMDDATA ShiborikomiKeiyakuShuuryoubi2;
    int32_t ShiborikomiShiharaiKaishibiKubun = 0;
    YMDDATA ShiborikomiShiharaiKaishibi1;
    YMDDATA ShiborikomiShiharaiKaishibi2;
    int32_t ShiborikomiKaiyakuNengappiKubun = 0;
    YMDDATA ShiborikomiKaiyakuNengappi1;
    YMDDATA ShiborikomiKaiyakuNengappi2;
    int32_t ShiborikomiBikou1Kubun = 0;
    std::string ShiborikomiBikou1;
    int32_t ShiborikomiBikou2Kubun = 0;
    std::string ShiborikomiBikou2;
    int32_t ShiborikomiBikou3Kubun = 0;
    std::string ShiborikomiBikou3;
    int32_t ShiborikomiBikouKubun = 0;
};

struct WQGETUJILEASEINFO : INFOTOTALS, INFOORDER, INFOPRCHOICE, INFOLEASEKUBUN, INFOSHIBORIKOMI {
    YMDDATA KeisanSiteibiFrom;
    YMDDATA KeisanSiteibiTo;
    int32_t SisanBunruiSyukei = 0;
    int32_t MeisaishuturyokuKubun = 0;
    int32_t IdouDispChange = 0;
};

struct WQLEASESAIMUHENSAIYOTEIINFO : INFOORDER, INFOPRCHOICE, INFOLEASEKUBUN, INFOSHIBORIKOMI {
    int32_t ShiborikomiKeiyakuKaishibiKubun = 0;
    YMDDATA ShiborikomiKeiyakuKaishibi1;
    YMDDATA ShiborikomiKeiyakuKaishibi2;
};

struct WQGETUGAKUINFO : INFOTOTALS, INFOPRCHOICE {
    // First date of the monthly range the engine spreads over.
    YMDDATA KeisanSiteibiFrom;
    YMDDATA KeisanSiteibiTo;
    int32_t CalcGetujiRuikei = 0;
    int32_t CalcKessannKubun = 0;
    // 4 makes the obligation's monthly block take the ordinary case.
    int32_t JyokyoSaimuKubun = 0;
    int32_t IkkatuKubun = 0;
    int32_t ShougakuKubun = 0;
    int32_t SisanBunruiSyukei = 0;
    int32_t MeisaUsed = 0;
    int32_t IdouDispChange = 0;
    int32_t SelectGetugaku1 = 0;
    int32_t SelectGetugaku2 = 0;
    int32_t SelectGetugaku3 = 0;
    int32_t SelectGetugaku4 = 0;
};

struct WQSHOUKYAKUYOTEIINFO : INFOTOTALS, INFOPRCHOICE {
    int32_t SyuturyokuKikan = 0;
    int32_t IkkatuKubun = 0;
    int32_t ShougakuKubun = 0;
    int32_t SisanBunruiSyukei = 0;
    int32_t MeisaUsed = 0;
    int32_t JyokyakuUsed = 0;
    int32_t JyokyoSaimuKubun = 0;
    int32_t SelectYotei1 = 0;
    int32_t SelectYotei2 = 0;
    int32_t SelectYotei3 = 0;
    int32_t SelectYotei4 = 0;
};

struct WQKICYUSYUTOKUINFO : INFOTOTALS, INFOPRCHOICE, INFOORDER {
    int32_t CalcKessannKubun = 0;
    int32_t HishoukyakuKubun = 0;
    int32_t SisanBunruiSyukei = 0;
    int32_t SouzokuGappeiSisanSyuturyoku = 0;
};

struct WQKICYUJYOKYAKUKUINFO : INFOTOTALS, INFOPRCHOICE, INFOORDER {
    int32_t CalcKessannKubun = 0;
    int32_t SisanBunruiSyukei = 0;
};

struct WQGENSONINFO : INFOTOTALS, INFOPRCHOICE, INFOORDER {
    YMDDATA KeisanSiteibi;
    int32_t PRChoiceGenson = 0;
    int32_t ToukiGensonBunruiSyukei = 0;
};

// The search conditions of the asset lists.
struct WQKENSAKUJOUKEN {
    int32_t SisanCodeJyouken = 0;
    std::string SisanCodeFrom;
    std::string SisanBukatuCodeFrom;
    std::string SisanCodeTo;
    std::string SisanBukatuCodeTo;
    int32_t SisanMeishouJyouken = 0;
    std::string SisanMeishou;
    int32_t KouzouMeiJyouken = 0;
    std::string KouzouMei;
    int32_t SaimokuMeiJyouken = 0;
    std::string SaimokuMei;
    int32_t SyutokuNengappiJyouken = 0;
    YMDDATA SyutokuNengappiFrom;
    YMDDATA SyutokuNengappiTo;
    int32_t KyouyouNengappiJyouken = 0;
    YMDDATA KyouyouNengappiFrom;
    YMDDATA KyouyouNengappiTo;
    int32_t TaiyouNennsuuJyouken = 0;
    int32_t TaiyouNennsuuFrom = 0;
    int32_t TaiyouNennsuuTo = 0;
    int32_t TaiyouNennsuuHenkouKubun = 0;
    int32_t SyutokukakakuJyouken = 0;
    double SyutokukakakuFrom = 0;
    double SyutokukakakuTo = 0;
    int32_t AssyukuKichou = 0;
    int32_t KisyuchoubokakakuJyouken = 0;
    double KisyuchoubokakakuFrom = 0;
    double KisyuchoubokakakuTo = 0;
    int32_t ShoukyakuJyoukyouJyouken = 0;
    int32_t ToukishoukyakugakuJyouken1 = 0;
    int32_t ToukishoukyakugakuJyouken2 = 0;
    double ToukishoukyakugakuFrom = 0;
    double ToukishoukyakugakuTo = 0;
    int32_t JyokyosaimuJyouken = 0;
    int32_t JyokyakuNengappiJyouken = 0;
    YMDDATA JyokyakuNengappiFrom;
    YMDDATA JyokyakuNengappiTo;
    int32_t Memo1Jyouken = 0;
    std::string Memo1;
    int32_t Memo2Jyouken = 0;
    std::string Memo2;
    int32_t Memo3Jyouken = 0;
    std::string Memo3;
    int32_t MemoKubetu = 0;
    int32_t PRChoiceSisansyurui = 0;
    int32_t PRChoiceShoukyakuHouhou = 0;
    int32_t PRChoiceHonsiten = 0;
    int32_t PRChoiceBumon = 0;
    int32_t PRChoiceTiiki = 0;
    int32_t PRChoiceTiikiZenkai = 0;
    int32_t ChoiceHonsitenNasiFlag = 0;
    int32_t ChoiceBumonNasiFlag = 0;
    int32_t ChoiceTiikiNasiFlag = 0;
    int32_t ChoiceTiikiZenkaiNasiFlag = 0;
    int32_t GonenKintouKaiteiShoukyakuJyouken = 0;
    int32_t TokubetuShoukyakuJyouken = 0;
    int32_t GensonSonsituJyouken = 0;
    int32_t YuuKyuuJyouken = 0;
    int32_t ShoukyakuSisanSyuruiJyouken = 0;
    int32_t KazeiHyoujyunJyouken = 0;
    int32_t IdouUmuJyouken = 0;
    int32_t SisanIdouJyouken = 0;
    std::array<int32_t, 12> ShoukyakuhouhouPRFlag{};
};

// One label-printer slot; the table holds one row per slot.
struct WQTEPRAPRINT {
    int32_t TapeSize = 0;
    int32_t ItemSelect1 = 0;
    int32_t ItemSelect2 = 0;
    int32_t ItemSelect3 = 0;
    int32_t ItemSelect4 = 0;
    int32_t ItemSelect5 = 0;
    std::string ItemName1;
    std::string ItemName2;
    std::string ItemName3;
    std::string ItemName4;
    std::string ItemName5;
};

// One of the business's twelve monthly periods, shown under calendar month HyoudaiMonth.
struct NENDOMONTH {
    int32_t HyoudaiMonth = 0;
    YMDDATA NendoFrom;
    YMDDATA NendoTo;
};

// The link target (SyotokuSyurui) "全て": every income statement. The export leaves it
// unnamed in the file and the conditions dialog stores it for no choice.
inline constexpr int32_t kRendouAll = 98;

struct KANYOSAKI {
    static constexpr int kTepraSlots = 4;

    // ----- Business-master head -----
    std::string KomonsakiCode;
    std::string CmEN16_KomonsakiName;
    std::string CmUDRO_KomonsakiNameFurigana;
    YMDDATA JigyonendoFrom;
    YMDDATA JigyonendoTo;
    // 1 corporation, 2 individual.
    int32_t HojinKojinKubun = 0;

    // ----- Interim and establishment dates -----
    YMDDATA CyuukannYMD;
    int32_t CyukanCalcKubun = 0;
    YMDDATA SeturituYMD;

    // ----- Further business-master fields -----
    std::string CmUDRO_KojinBangou;
    std::string CmUDRO_HoujinBangou;
    std::string CmUDRO_MailAddress;
    // Copied from the business master; never logged, shown or written anywhere.
    std::string CmUDRO_PdfPassword;
    std::string CmUDRO_Yago;
    std::string CmUDRO_YagoFurigana;

    // ----- Code lengths, rounding and month counting -----
    int32_t SisanSyuruiLength = 0;
    int32_t SisanLength = 0;
    int32_t IkkatuSisanLength = 0;
    int32_t HonsitenLength = 0;
    int32_t BumonLength = 0;
    int32_t GensonGroupLength = 0;
    int32_t TiikiLength = 0;
    int32_t HasuuSyoukyaku = 0;
    int32_t HasuuZanzon = 0;
    int32_t HasuuLease = 0;
    int32_t BukatsuLength = 0;
    int32_t IdouTukiKeijyou = 0;
    // 0 calendar months, 1 by the twelve monthly periods, 2 month-end rule.
    int32_t TukisuuKeisanKubun = 0;
    int32_t TukisuuKeisanKubun_Chouhyou = 0;
    int32_t SisanListNarabijyun = 0;
    int32_t SisanListCodeBunrui = 0;
    int32_t LeaseSisanListNarabijyun = 0;
    int32_t LeaseSisanListCodeBunrui = 0;

    // ----- Journal output -----
    WQSHIWAKEDATA ShiwakeData;

    // ----- Ledger reports -----
    int32_t DaiChouhyouSyurui = 0;
    YMDDATA DaiKeisanSiteibiYMD;
    int32_t DaiSyuukeiKubun1 = 0;
    int32_t DaiSyuukeiUmu1 = 0;
    int32_t DaiKaipage1 = 0;
    int32_t DaiSyuukeiKubun2 = 0;
    int32_t DaiSyuukeiUmu2 = 0;
    int32_t DaiKaipage2 = 0;
    int32_t DaiSyuukeiKubun3 = 0;
    int32_t DaiSyuukeiUmu3 = 0;
    int32_t DaiKaipage3 = 0;
    int32_t DaiSyuturyokujyun = 0;
    int32_t DaiSyutuYmdSort = 0;
    int32_t DaiSisanBunruiSyukei = 0;
    int32_t DaiHishoukyakuKubun = 0;
    int32_t DaiPRChoiceSisansyurui = 0;
    int32_t DaiPRChoiceHonsiten = 0;
    int32_t DaiPRChoiceBumon = 0;
    int32_t DaiSyukeiJyokyakuKubun = 0;
    std::string DaiChouhyoumei1;
    std::string DaiChouhyoumei2;
    std::string DaiChouhyoumei3;
    std::string DaiChouhyoumei4;
    std::string DaiChouhyoumei5;
    std::string DaiChouhyoumei6;
    std::string DaiChouhyoumei7;
    std::string DaiChouhyoumei8;
    int32_t DaiCalcKessannKubun = 0;
    int32_t DaiPRKafusokuKubun = 0;
    int32_t DaiPRKubun1 = 0;
    int32_t DaiSouzokuGappeiKubun = 0;
    int32_t DaiJyokyosaimuKubun = 0;
    // No column and nothing sets it: obligation lines are never copied into the export.
    int32_t DaiJyokyosaimuCopyFlag = 0;

    // ----- Export settings -----
    YMDDATA BepKeisanSiteibi;
    // 0 none, 1 asset name, 2 structure, 3 detail, 4 asset code.
    int32_t BepMeishouJyoudan = 0;
    int32_t BepMeishouGedan = 0;
    int32_t BepSyuukeiKubun1 = 0;
    int32_t BepSyuukeiUmu1 = 0;
    int32_t BepKaipage1 = 0;
    int32_t BepSyuukeiKubun2 = 0;
    int32_t BepSyuukeiUmu2 = 0;
    int32_t BepKaipage2 = 0;
    int32_t BepSyuukeiKubun3 = 0;
    int32_t BepSyuukeiUmu3 = 0;
    int32_t BepKaipage3 = 0;
    int32_t BepPRChoiceSisansyurui = 0;
    int32_t BepPRIkkatuShoukyaku = 0;
    // 1 by asset code, 2 by acquisition date.
    int32_t BepSyuturyokujyun = 0;
    int32_t BepSyutuYmdSort = 0;
    int32_t BepSyukeiJyokyakuKubun = 0;
    int32_t BepPRShougakuKubun = 0;
    // The export's link target, no column: kRendouAll every statement, 1..4 one income statement.
    int32_t SyotokuSyurui = 0;

    // ----- Lump-sum reports -----
    // The business's lump-sum accounting method, 1 or 2.
    int32_t ShoukyakuHousiki = 0;
    YMDDATA IkkatuKeisanSiteibi;
    int32_t IkkatuSyuukeiKubun1 = 0;
    int32_t IkkatuSyuukeiUmu1 = 0;
    int32_t IkkatuKaipage1 = 0;
    int32_t IkkatuSyuukeiKubun2 = 0;
    int32_t IkkatuSyuukeiUmu2 = 0;
    int32_t IkkatuKaipage2 = 0;
    int32_t IkkatuSyuukeiKubun3 = 0;
    int32_t IkkatuSyuukeiUmu3 = 0;
    int32_t IkkatuKaipage3 = 0;
    int32_t IkkatuSyuturyokujyun = 0;
    int32_t IkkatuSyutuYmdSort = 0;
    int32_t IkkatuSonkinPRUmu = 0;
    int32_t IkkatuShoukyakuzumiPRUmu = 0;
    int32_t IkkatuSougouPRUmu = 0;
    int32_t IkkatuPRChoiceHonsiten = 0;
    int32_t IkkatuPRChoiceBumon = 0;
    int32_t IkkatuIdouDispKubun = 0;

    // ----- Info-table areas -----
    WQSHOUGAKUINFO ShougakuInfo;
    WQJYOKYOSAIMUINFO JyokyosaimuInfo;
    WQLEASEBUKKENDAICHOINFO LeaseBukkenDaichoInfo;
    WQGETUJILEASEINFO GetujiLeaseInfo;
    WQLEASESAIMUHENSAIYOTEIINFO LeaseSaimuHensaiyoteiInfo;
    WQGETUGAKUINFO GetugakuInfo;
    WQSHOUKYAKUYOTEIINFO ShoukyakuyoteiInfo;
    WQKICYUSYUTOKUINFO KicyuSyutokuInfo;
    WQKICYUJYOKYAKUKUINFO KicyuJyokyakukuInfo;
    WQGENSONINFO GensonInfo;
    WQKENSAKUJOUKEN Kensakujouken;
    std::array<WQTEPRAPRINT, kTepraSlots> TepraPrint;

    // ----- Input and calculation options -----
    int32_t SisanCodeAutoInput = 0;
    int32_t UseBunkatuCode = 0;
    int32_t UseKouzou = 0;
    int32_t UseSaimoku = 0;
    int32_t UseTanni = 0;
    int32_t IkkatuAutoCalc = 0;
    int32_t ShokyakuSisanCalcH19 = 0;
    int32_t SyokitiTeiritu250 = 0;
    // The link target of an asset whose own is 0, codes 1..4 of SyotokuSyurui.
    int32_t KessansyoRendousaki = 0;

    // ----- Further business-master fields -----
    std::string CmUDRO_Yuubin1;
    std::string CmUDRO_Yuubin2;
    std::string CmUDRO_AddressFuri1;
    std::string CmUDRO_Address1;
    std::string CmUDRO_AddressFuri2;
    std::string CmUDRO_Address2;
    std::string CmUDRO_SyoyuuTel1;
    std::string CmUDRO_SyoyuuTel2;
    std::string CmUDRO_SyoyuuTel3;
    std::string CmUDRO_UserId;
    std::string CmUDRO_SimeiFuri2;
    std::string CmUDRO_Simei2;
    std::string DaiYakusyoku;
    std::string JigyouSyumoku;
    std::string SihontouKingaku;
    YMDDATA JigyoukaisiYMD;
    std::string CmUDRO_SinkokuKakari1;
    std::string CmUDRO_SinkokuKakari2;
    std::string CmUDRO_KakariTel1;
    std::string CmUDRO_KakariTel2;
    std::string CmUDRO_KakariTel3;
    std::string CmUDRO_UserIdZeirishi;
    std::string CmUDRO_ZeirisiName1;
    std::string CmUDRO_ZeirisiName2;
    std::string CmUDRO_ZeirisiTel1;
    std::string CmUDRO_ZeirisiTel2;
    std::string CmUDRO_ZeirisiTel3;
    int32_t TansyukuUmu = 0;
    int32_t ZoukaUmu = 0;
    int32_t HikazeiUmu = 0;
    int32_t KazeihyoujunnUmu = 0;
    int32_t TokubetuUmu = 0;
    int32_t ZeimuUmu = 0;
    int32_t AoiroUmu = 0;
    std::string CmUDRO_DaiFuri;
    std::string CmUDRO_DaiSimei;
    std::string CmUDRO_DaiYuubin1;
    std::string CmUDRO_DaiYuubin2;
    std::string CmUDRO_DaiAddress;
    std::string CmUDRO_DaiTel1;
    std::string CmUDRO_DaiTel2;
    std::string CmUDRO_DaiTel3;

    // ----- Twelve monthly periods (HyoudaiMonth1, NendoFrom1, NendoTo1 ...) -----
    std::array<NENDOMONTH, 12> NendoMonth;

    // ----- Lump-sum counters: the highest DataCounter of method 1 and of the others -----
    int32_t IkkatuGoukeiMaxDataCounter1 = 0;
    int32_t IkkatuGoukeiMaxDataCounter2 = 0;

    // ----- Filing date -----
    int32_t TeisyutuGengou = 0;
    int32_t TeisyutuYY = 0;
    int32_t TeisyutuMM = 0;
    int32_t TeisyutuDD = 0;

    // ----- Monthly and special settings -----
    int32_t TokubetuShoukyakuKeijyouMonth = 0;
    int32_t HasuuGetujiSyori = 0;
    int32_t HasuuGetujiCalc = 0;
    int32_t HasuuYuukyuuMonth = 0;
    int32_t YuukyuuSisanHaifu = 0;
};

// Column tables of the settings row and of the info tables, in the readers' fetch order.
const RecordTable<KANYOSAKI>& KanyosakiColumns();
const RecordTable<WQSHIWAKEDATA>& ShiwakeDataColumns();
const RecordTable<WQSHOUGAKUINFO>& ShougakuInfoColumns();
const RecordTable<WQJYOKYOSAIMUINFO>& JyokyosaimuInfoColumns();
const RecordTable<WQLEASEBUKKENDAICHOINFO>& LeaseBukkenDaichoInfoColumns();
const RecordTable<WQGETUJILEASEINFO>& GetujiLeaseInfoColumns();
const RecordTable<WQLEASESAIMUHENSAIYOTEIINFO>& LeaseSaimuHensaiyoteiInfoColumns();
const RecordTable<WQGETUGAKUINFO>& GetugakuInfoColumns();
const RecordTable<WQSHOUKYAKUYOTEIINFO>& ShoukyakuyoteiInfoColumns();
const RecordTable<WQKICYUSYUTOKUINFO>& KicyuSyutokuInfoColumns();
const RecordTable<WQKICYUJYOKYAKUKUINFO>& KicyuJyokyakukuInfoColumns();
const RecordTable<WQGENSONINFO>& GensonInfoColumns();
const RecordTable<WQKENSAKUJOUKEN>& KensakujoukenColumns();
// One row per slot; the slot number comes in the column TaisyouSisan (0..3), not kept.
const RecordTable<WQTEPRAPRINT>& TepraPrintColumns();
// The fields the business master fills by name (no table of their own here), with the
// rooms their texts are cut to.
const RecordTable<KANYOSAKI>& KanyosakiMasterFields();

}  // namespace wq
