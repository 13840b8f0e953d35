// The data record of one fixed asset: what the table WqSisan stores, the links the
// reader resolves, and every result the depreciation engine writes into it. Amounts are
// yen as double; rates are integers in thousandths; byte and long columns are held in
// 32-bit integers; texts are UTF-8 whose room the column table gives in CP932 bytes.
// Records are copied whole (statement lines and monthly blocks keep their own copies).
//
// Many amounts come once per side. A plain name is the book side: the depreciation the
// accounts take (`KeisanKisogaku` is the one exception: the tax side's base, the book
// side's being `KeisanKisogakuKaikei`). `…Zeimu` is the tax side: the same schedule on
// opening values net of the compressed-entry reserve and with the earlier excess or
// shortfall carried in, which gives the limit the tax return allows. `…_Asyuku` is the
// compressed-entry side, used only under the reserve methods (AssyukuKeiriKubun 2, 3):
// the schedule on the cost before the compressed entry. Fields of the fixed-asset-tax
// declaration form a fourth group of their own.
#pragma once

#include <cstdint>
#include <string>

#include "model/GETUGAKUDATA.h"
#include "model/YMDDATA.h"
#include "model/CodeTableRecords.h"
#include "model/RecordColumn.h"
#include "model/SISANSYURUI.h"
#include "model/IDOUDATA.h"

namespace wq {

struct SISAN {
    // --- Head: the program's own marks, no side ---
    // 1 keeps the record out of the table's save.
    int32_t HozonJogaiFlag = 0;
    std::string SisanWorkText;

    // --- Identity and links: code and branch number, office, department, asset type
    // (the reader resolves the codes to the records); no side ---
    std::string SisanCode;
    std::string SisanBukatuCode;
    std::string HonsitenCode;
    HONSITEN* HonsitenRecord = nullptr;
    std::string BumonCode;
    BUMON* BumonRecord = nullptr;
    int32_t SihontekiSisyutuKubun = 0;
    SISANSYURUI* SisanSyuruiRecord = nullptr;

    // --- Description and method: name, structure and detail, acquisition and service
    // dates, the half-year convention, depreciable or not (Shoukyakukubun 1, 2), immediate
    // write-off, quantity, the method and whether it was changed; shared by all sides ---
    std::string SisanMeishou;
    std::string Kouzou;
    std::string Saimoku;
    YMDDATA SyutokuNengappi;
    YMDDATA KyouyouNengappi;
    int32_t CyutoKeisanKubun = 0;
    int32_t Shoukyakukubun = 0;
    int32_t SokujishoukyakuKubun = 0;
    double SokujishoukyakuGaku = 0;
    std::string Suuryou;
    std::string Tanni;
    // 0 none, 1 declining balance, 2 straight line, 3 equal instalments, 4 one-time,
    // 5 lease-period straight line, 6 arbitrary.
    int32_t ShoukyakuHouhou = 0;
    int32_t ShoukyakuHouhouHenkouKubun = 0;

    // --- Useful life, transitional rules, compressed entry. The life (and the one the
    // fixed-asset tax uses when it differs); the opening book value at a change of method
    // or life, book and compressed-entry side; a lease under the transitional rules;
    // HoshougakuUnderKubun 1 when the asset had already fallen under the guarantee amount
    // at a change of life; the 250%/200% choice. Then the compressed entry itself: how it
    // is booked (0 none, 1 direct reduction, 2 and 3 reserve), the amount entered and the
    // reserve's opening balance and drawing of the period ---
    int32_t TaiyouNennsuu = 0;
    int32_t TaiyouNennsuuCihouzei = 0;
    double HouhouhenkouKisyuboka = 0;
    double HouhouhenkouKisyuboka_Asyuku = 0;
    int32_t KeikaLeaseKubun = 0;
    YMDDATA KeikaLeaseFrom;
    YMDDATA KeikaLeaseTo;
    int32_t TaiyouNennsuuHenkouKubun = 0;
    int32_t HoshougakuUnderKubun = 0;
    int32_t HoshougakuUnderKubun_Asyuku = 0;
    int32_t KeikasotiKubun = 0;
    // 2 chooses the 200% declining-balance rates, any other value the 250% rates.
    int32_t Keikasoti = 0;
    int32_t AssyukuKeiriKubun = 0;
    double AssyukuKichougaku = 0;
    double AssyukuKisyuhikiatekiZandaka = 0;
    double AssyukuTorikuzushigaku = 0;

    // --- Entered amounts, book side unless `_Asyuku` (compressed-entry side). Each
    // `…InputKubun` 1 makes the engine keep the entered value beside it. KaiteiSyutokugaku,
    // despite its name, is the acquisition cost as entered: the cost after a direct
    // compressed entry, the base of straight line and of the guarantee amount (the
    // revised value is KaiteiSyutokuKagaku below). Then residual value, the depreciable
    // total, months, the excess or shortfall carried in, the opening book value, the
    // arbitrary amount, the share taken, the business-use share, this period's amount ---
    // 9 when the stored SyutokugakuInputKubun was 9 (cost taken over from a lease); no column.
    int32_t SyutokugakuInputKubunMark = 0;
    int32_t SyutokugakuInputKubun = 0;
    double KaiteiSyutokugaku = 0;
    int32_t ZanzonInputKubun = 0;
    double ZanzonInputKingaku = 0;
    int32_t ZanzonInputKubun_Asyuku = 0;
    double ZanzonInputKingaku_Asyuku = 0;
    int32_t ZanzonInputRitu = 0;
    int32_t ShoukyakukanouInputKubun = 0;
    double ShoukyakukanouInputKingaku = 0;
    int32_t ShoukyakukanouInputKubun_Asyuku = 0;
    double ShoukyakukanouInputKingaku_Asyuku = 0;
    int32_t ShoukyakukanouInputRitu = 0;
    int32_t ShoukyakuTukisuuInputKubun = 0;
    int32_t ShoukyakuTukisuuInput = 0;
    double KisyuShoukyakuKafusoku = 0;
    int32_t KisyuchoubokakakuInputKubun = 0;
    double Kisyuchoubokakaku = 0;
    int32_t NinniShoukyakuInputKubun = 0;
    double NinniShoukyakuInput = 0;
    int32_t ShoukyakuJishiritu = 0;
    std::string JigyouSenyouWariaiBunsi;
    std::string JigyouSenyouWariaiBunbo;
    int32_t ToukishoukyakugakuInputKubun = 0;
    double ToukishoukyakugakuInput = 0;
    std::string Memo1;
    std::string Memo2;
    std::string Memo3;

    // --- Declining balance from 2007: an entered revised value (TeirituKintougaku…, book
    // and compressed-entry side) that replaces the computed KaiteiSyutokuKagaku; the
    // memorandum value left on the books (1 yen unless entered); increased depreciation
    // (rate or amount) and special or extra depreciation (the article and paragraph of
    // the law, rate or amount, and whether the books take it); book and tax side alike ---
    int32_t TeirituKintougakuKubun = 0;
    double TeirituKintougakuInput = 0;
    int32_t TeirituKintougakuKubun_Asyuku = 0;
    double TeirituKintougakuInput_Asyuku = 0;
    int32_t ZanzonBokaInputKubun = 0;
    double ZanzonBoka = 0;
    int32_t ZoukaJissiKubun = 0;
    int32_t ZoukaWriai = 0;
    int32_t ZoukaInputKubun = 0;
    double ZoukaInput = 0;
    int32_t TokubetuJissiKubun = 0;
    int32_t TokubetuKubun = 0;
    std::string TokubetuTekiyouJyou;
    std::string TokubetuTekiyouKou;
    int32_t TokubetuWariai = 0;
    int32_t TokubetuInputKubun = 0;
    double TokubetuInput = 0;
    int32_t TokubetuKeiriKubun = 0;

    // --- Disposal: kind, date and method, sale price; valuation losses of this and
    // earlier periods; book side ---
    int32_t JyokyakuKubun = 0;
    int32_t ZenkiJyokyakuKubun = 0;
    YMDDATA JyokyakuNengappi;
    int32_t JyokyakuKeisanhouhou = 0;
    // 1 retirement, 2 sale, 9 other.
    int32_t JyokyakuSyurui = 0;
    double JyobaikyakuKakaku = 0;
    double HyoukasonTouki = 0;
    double HyoukasonZenkiRuikei = 0;

    // --- Expense split, book side: the entered shares and the depreciation booked under
    // each of selling and administrative expenses, manufacturing cost, non-operating
    // expenses ---
    std::string HanbaikanrihiBunsi;
    std::string HanbaikanrihiBunbo;
    double Hanbaikanrihi = 0;
    std::string SeizougenkaBunsi;
    std::string SeizougenkaBunbo;
    double Seizougenka = 0;
    std::string EigyougaihiyouBunsi;
    std::string EigyougaihiyouBunbo;
    double Eigyougaihiyou = 0;

    // --- Retirement in place: the asset taken out of use but kept, its date, disposal
    // value and final disposal; book side ---
    int32_t YuushiUmn = 0;
    YMDDATA YuushiJyokyaku;
    double YuushiShobunkagaku = 0;
    int32_t YuushiShobunUmn = 0;
    YMDDATA YuushiShobun;
    int32_t YuushiKeisanhouhou = 0;

    // --- Fixed-asset-tax declaration (its own side): declared kind and cost, remarks,
    // entered book and valuation amounts of the previous and this year, taxable-base
    // ratio, the special rule's end, the region declared to (and last year's), the
    // reasons for an increase or decrease, the kind code, the date of the list by kind and
    // the acquisition year and month as declared ---
    int32_t ShoukyakuSisanSyurui = 0;
    double ShoukyakuSyutokugaku = 0;
    int32_t ShoukyakuSyutokugakuInput = 0;
    std::string SinkokushoTekiyou1;
    std::string SinkokushoTekiyou2;
    std::string SinkokushoTekiyou3;
    std::string SinkokushoTekiyou4;
    int32_t ZenChouboInputKubun = 0;
    double ZenChouboInputKingaku = 0;
    int32_t ZenHyoukaInputKubun = 0;
    double ZenHyoukaInputKingaku = 0;
    int32_t ToukiChouboInputKubun = 0;
    double ToukiChouboInputKingaku = 0;
    int32_t ToukiHyoukaInputKubun = 0;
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
    int32_t ZoukajiyuuInputKubun = 0;
    int32_t GenshoujiyuuInputKubun = 0;
    int32_t GenshoukubunInputKubun = 0;
    // 1 when the stored ZoukajiyuuInputKubun was 9, so the engine derives the reasons at
    // its next run and clears this; no column.
    int32_t ZoukajiyuuJidouFlag = 0;
    int32_t Zoukajiyuu = 0;
    int32_t Genshoujiyuu = 0;
    int32_t Genshoukubun = 0;
    int32_t ShoukyakuSisanCodeInput = 0;
    std::string ShoukyakuSisanCode;
    YMDDATA SyuruibetuMeisaiSyutokuNengappi;
    int32_t SyutokuNengetuGengou = 0;
    int32_t SyutokuNengetuYY = 0;
    int32_t SyutokuNengetuMM = 0;
    int32_t SyutokuNengetuInputKubun = 0;
    int32_t SyutokuNengappiInputKubun = 0;
    int32_t ZenShinkokuMijissiInputKubun = 0;

    // --- Impairment of this period, book side: date and method, book value before it,
    // the loss, and a life, rate and residual value entered for after it ---
    int32_t GensonToukiFlag = 0;
    int32_t GensonThouhou = 0;
    YMDDATA GensonTNengappi;
    int32_t GensonTMaechouboFlag = 0;
    double GensonTMaechoubo = 0;
    double GensonTSonsitu = 0;
    int32_t GensonTTaiyouFlag = 0;
    int32_t GensonTTaiyou = 0;
    int32_t GensonTShoukyakuFlag = 0;
    int32_t GensonTShoukyaku = 0;
    int32_t GensonTZanzonFlag = 0;
    double GensonTZanzon = 0;

    // --- Impairment of earlier periods, book side: date, book value after it, accumulated
    // loss, the life, rate, residual, revised value and base entered for after it, the
    // transitional choice and life change made then, and the impairment group ---
    int32_t GensonKanendoFlag = 0;
    int32_t GensonKhouhou = 0;
    YMDDATA GensonKNengappi;
    double GensonKAtochoubo = 0;
    double GensonKSonsituRui = 0;
    int32_t GensonKTaiyou = 0;
    int32_t GensonKShoukyakuFlag = 0;
    int32_t GensonKShoukyaku = 0;
    int32_t GensonKZanzonFlag = 0;
    double GensonKZanzon = 0;
    double GensonKKaitei = 0;
    int32_t GensonKKisoFlag = 0;
    double GensonKKiso = 0;
    int32_t GensonKeikasotiKubun = 0;
    int32_t GensonKeikasoti = 0;
    int32_t GensonTaiyouNennsuuHenkouKubun = 0;
    int32_t GensonHoshougakuUnderKubun = 0;
    double GensonKisyubokaKeisan = 0;
    int32_t GensonTaiyouNennsuuKeisan = 0;
    std::string GensonGroupCode;
    GENSONGROUP* GensonGroupRecord = nullptr;

    // 0 takes the business's own link target.
    int32_t KessansyoRendousaki = 0;

    // --- Asset-retirement obligation, book side: when it was booked, its life, the
    // estimated cost (at booking and at the end of the period), discount rate, entered
    // amounts (obligation, interest cost, cost, residual, revised value, opening book value,
    // this period's amount), rounding, remarks ---
    int32_t JyokyosaimuKeijyouFlag = 0;
    YMDDATA JyokyosaimuKeijyouNengappi;
    int32_t JyokyosaimuTaiyouNennsuuInputKubun = 0;
    int32_t JyokyosaimuTaiyouNennsuu = 0;
    double JyokyosaimuMitumorigaku = 0;
    double JyokyosaimuMitumorigakuKimatu = 0;
    // Ten-thousandths of a percent.
    int32_t JyokyosaimuWaribikiritu = 0;
    int32_t JyokyosaimuKingakuInputKubun = 0;
    double JyokyosaimuKingakuInput = 0;
    double JyokyosaimuKisyuSaimugaku = 0;
    int32_t JyokyosaimuRisokuhiyouInputKubun = 0;
    double JyokyosaimuRisokuhiyouInput = 0;
    int32_t JyokyosaimuHasuuRisoku = 0;
    double JyokyosaimuKimatuTyouseigaku = 0;
    int32_t JyokyosaimuKanendoTyousei = 0;
    double JyokyosaimuRikouhiyou = 0;
    int32_t JyokyosaimuSyutokukakakuInputKubun = 0;
    double JyokyosaimuSyutokukakakuInput = 0;
    int32_t JyokyosaimuZanzonInputKubun = 0;
    double JyokyosaimuZanzonInputKingaku = 0;
    int32_t JyokyosaimuTeirituKintougakuKubun = 0;
    double JyokyosaimuTeirituKintougakuInput = 0;
    double JyokyosaimuHenkouKisyuchoubokakaku = 0;
    double JyokyosaimuKisyuchoubokakaku = 0;
    int32_t JyokyosaimuToukishoukyakugakuInputKubun = 0;
    double JyokyosaimuToukishoukyakugakuInput = 0;
    int32_t JyokyosaimuHasuu1Genzaikati = 0;
    int32_t JyokyosaimuHasuu2Genzaikati = 0;
    std::string JyokyosaimuBikou1;
    std::string JyokyosaimuBikou2;

    // --- Idle months: one mark per fiscal month (0 in use, 1 idle, 2 not held) ---
    int32_t YuukyuuKadouYokukisyu = 0;
    int32_t YuukyuuToukiShoukyakuGakuKeijyou = 0;
    // 0 takes the business's own setting.
    int32_t YuukyuuHasuuGetuji = 0;
    int32_t YuukyuuHasuuCalc = 0;
    int32_t YuukyuuHasuuMonth = 0;
    int32_t YuukyuuKadou1 = 0;
    int32_t YuukyuuKadou2 = 0;
    int32_t YuukyuuKadou3 = 0;
    int32_t YuukyuuKadou4 = 0;
    int32_t YuukyuuKadou5 = 0;
    int32_t YuukyuuKadou6 = 0;
    int32_t YuukyuuKadou7 = 0;
    int32_t YuukyuuKadou8 = 0;
    int32_t YuukyuuKadou9 = 0;
    int32_t YuukyuuKadou10 = 0;
    int32_t YuukyuuKadou11 = 0;
    int32_t YuukyuuKadou12 = 0;

    // --- Transfers between offices, departments and regions: where the asset was before,
    // the transfers of the period, the month the depreciation follows it; no side ---
    int32_t IdouJissiFlag = 0;
    std::string IdouMaeHonsitenCode;
    HONSITEN* IdouMaeHonsitenRecord = nullptr;
    std::string IdouMaeBumonCode;
    BUMON* IdouMaeBumonRecord = nullptr;
    std::string IdouMaeTiikiCode;
    TIIKI* IdouMaeTiikiRecord = nullptr;
    IdouSlots<IDOUDATA> Idou;
    int32_t IdouTukiKeijyou = 0;

    // ===== Results of the depreciation engine; no columns =====
    // Life and rate used, book and compressed-entry side; the compressed entry's reserve at
    // the end and the costs before it and on the books; residual value and the depreciable
    // total (book, compressed entry); months of depreciation (book, tax); the excess or
    // shortfall against the tax limit carried in, arising and carried out; the opening book
    // value of this period.
    int32_t KeisanTaiyouNennsuu = 0;
    int32_t Shoukyakuritu = 0;
    int32_t Shoukyakuritu_Asyuku = 0;
    double AssyukuKimatuhikiatekiZandaka = 0;
    double AssyukumaeSyutokukakaku = 0;
    double ChouboSyutokukakaku = 0;
    double ZanzonKingaku = 0;
    double ZanzonKingaku_Asyuku = 0;
    double ShoukyakukanouKingaku = 0;
    double ShoukyakukanouKingaku_Asyuku = 0;
    int32_t ShoukyakuTukisuu = 0;
    int32_t ShoukyakuTukisuuZeimu = 0;
    // Positive: excess over the tax limit; negative: shortfall.
    double KimatuShoukyakuKafusoku = 0;
    double KisyuShoukyakuChouka = 0;
    double KisyuShoukyakuFusoku = 0;
    double ToukiShoukyakuFusoku = 0;
    double ToukiShoukyakuChouka = 0;
    double ShoukyakuChoukaNinyougaku = 0;
    double ShoukyakuChoukaTorikuzushigaku = 0;
    double ShoukyakuFusokuKurikosigaku = 0;
    double ShoukyakuFusokuKurikosigakuKisyu = 0;
    double KisyuchoubokakakuTouki = 0;
    // The base the period's rate is applied to: tax side, compressed-entry side, the tax
    // side with the memorandum value added back for the statements, and the book side.
    double KeisanKisogaku = 0;
    double KeisanKisogaku_Asyuku = 0;
    double KeisanKisogakuBokaKasan = 0;
    double KeisanKisogakuKaikei = 0;
    // The period's depreciation as the method works it out, and before its limit (book,
    // tax); ordinary depreciation with the increase (book, tax); the limit the return
    // allows (from the tax side) and the same from the book side.
    double SansyutuShoukyakugaku = 0;
    double SansyutuShoukyakugakuSeigenmae = 0;
    double SansyutuShoukyakugakuZeimu = 0;
    double SansyutuShoukyakugakuSeigenmaeZeimu = 0;
    double FutuuShoukyakuhi = 0;
    double FutuuShoukyakuhiZeimu = 0;
    double ShoukyakuGendogaku = 0;
    double ShoukyakuGendogakuKaikei = 0;
    // The business-use share and the amount an individual counts as expense; this
    // period's depreciation and its limit, increase and decrease of the period, closing
    // book value and accumulated depreciation; book side.
    double JigyouSenyouWariaiRitu = 0;
    // The business-use percentage as text, at most 7 characters.
    std::string JigyouSenyouWariai;
    double HituyouKeihiSannyuugaku = 0;
    double ToukiShoukyakugaku = 0;
    double ToukiShoukyakuGendoGaku = 0;
    double ToukiZoukaGaku = 0;
    double ToukiGenshouGaku = 0;
    double Kimatuchoubokakaku = 0;
    double ShoukyakuRuikeiGaku = 0;
    // The revised acquisition value of declining balance from 2007 (book, tax and
    // compressed-entry side): the book value at the start of the year whose declining
    // amount first falls under the guarantee amount; the revised rate applies to it from
    // then on. Not the cost: that is KaiteiSyutokugaku above.
    double KaiteiSyutokuKagaku = 0;
    double KaiteiSyutokuKagakuZeimu = 0;
    double KaiteiSyutokuKagaku_Asyuku = 0;
    // Depreciation before adjustment (declining rate × base) and the guarantee amount
    // (cost × guarantee rate) it is compared with; under the old rules the 5% of the cost
    // the depreciation runs down to before the five-year tail; the memorandum value;
    // book and compressed-entry side.
    double ChouseimaeShoukyakugaku = 0;
    double ChouseimaeShoukyakugaku_Asyuku = 0;
    double ShoukyakuHosyougaku = 0;
    double ShoukyakuHosyougaku_Asyuku = 0;
    double Sashihikikagaku5Per = 0;
    double Sashihikikagaku5Per_Asyuku = 0;
    double ZanzonBokaKingaku = 0;
    // Increased and special depreciation (book, tax) and their sum; accumulated valuation
    // losses; the fixed-asset-tax declaration's cost, book and valuation amounts, reasons,
    // residual ratio and declaration class.
    double ZoukaShoukyakugaku = 0;
    double ZoukaShoukyakugakuZeimu = 0;
    double TokubetuShoukyakugaku = 0;
    double TokubetuShoukyakugakuZeimu = 0;
    double TokubetuZoukaShoukyakugaku = 0;
    // What the year's depreciation holds beyond the ordinary amount: the special or extra
    // depreciation booked and a shortfall carried in.
    double TokubetuShoukyakugakuKeijyou = 0;
    double HyoukasonRuikei = 0;
    double SinkokuSyutokukakaku = 0;
    double ZenChouboKingaku = 0;
    double ZenHyoukaKingaku = 0;
    double ToukiChouboKingaku = 0;
    double ToukiHyoukaKingaku = 0;
    int32_t ZoukajiyuuKeisan = 0;
    int32_t GenshoujiyuuKeisan = 0;
    int32_t GenshoukubunKeisan = 0;
    int32_t HyoukaZanzonritu = 0;
    int32_t SikokubunruiKeizoku = 0;

    // Impairment, book side: values before and after it, the loss, the life, rate,
    // residual and months before (Mae) and after (Go) it; the depreciation of the months
    // before, its yearly and monthly amount, the same with an earlier impairment
    // (…Kanendo), after it, and of an asset impaired only earlier, each filled by one of
    // CSisanCalc::_CalcFutuuuShoukyakugaku_2172…2176; the guarantee amount, the depreciation
    // before adjustment and the accumulated loss.
    double GensonTMaechouboKeisan = 0;
    double GensonTAtochoubo = 0;
    double GensonSonsituGoukei = 0;
    int32_t GensonTTaiyouKeisan = 0;
    int32_t GensonMaeShoukyakuritu = 0;
    int32_t GensonTShoukyakuKeisan = 0;
    double GensonTZanzonKeisan = 0;
    int32_t GensonMaeTukisuu = 0;
    int32_t GensonGoTukisuu = 0;
    double GensonToukiShoukyakugaku = 0;
    double GensonMaeShoukyakugaku = 0;
    double GensonMaeNengaku = 0;
    double GensonMaeTukigaku = 0;
    double GensonGoShoukyakugaku = 0;
    double GensonGoNengaku = 0;
    double GensonGoTukigaku = 0;
    double GensonGendogaku = 0;
    double GensonMaeShoukyakugakuKanendo = 0;
    double GensonMaeNengakuKanendo = 0;
    double GensonMaeTukigakuKanendo = 0;
    double GensonKanendoShoukyakugaku = 0;
    double GensonTChouseimaeShoukyakugaku = 0;
    double GensonTHoshougaku = 0;
    int32_t GensonKShoukyakuKeisan = 0;
    double GensonKZanzonKeisan = 0;
    double GensonKKisoKeisan = 0;
    double GensonChouseimaeShoukyakugaku = 0;
    double GensonHoshougaku = 0;
    double GensonSonsituGaku = 0;
    double GensonZanzonKingaku = 0;
    double ToukiShoukyakuGensonGaku = 0;
    double ShoukyakuGensonRuikeiGaku = 0;

    // Asset-retirement obligation, book side: the obligation, interest cost, closing
    // balance and settlement difference; the asset cost it adds and that cost's own
    // depreciation schedule (rate, life, revised value, residual, limits, amounts, closing
    // value) and its expense split.
    double JyokyosaimuKingaku = 0;
    double JyokyosaimuRisokuhiyou = 0;
    double JyokyosaimuKimatuSaimugaku = 0;
    double JyokyosaimuRikousagaku = 0;
    double JyokyosaimuSyutokukakaku = 0;
    double JyokyosaimuSyutokukakakuKiso = 0;
    double JyokyosaimuTyouseigakuKeisan = 0;
    int32_t JyokyosaimuShoukyakuritu = 0;
    int32_t JyokyosaimuShoukyakuNennsuu = 0;
    double JyokyosaimuKaiteiSyutokuKagaku = 0;
    double JyokyosaimuZanzonKingaku = 0;
    double JyokyosaimuShoukyakukanouKingaku = 0;
    double JyokyosaimuSashihikikagaku5Per = 0;
    double JyokyosaimuZanzonBokaKingaku = 0;
    int32_t JyokyosaimuShoukyakuTukisuu = 0;
    double JyokyosaimuChouseimaeShoukyakugaku = 0;
    double JyokyosaimuShoukyakuHosyougaku = 0;
    double JyokyosaimuKeisanKisogaku = 0;
    double JyokyosaimuSansyutuShoukyakugaku = 0;
    double JyokyosaimuFutuuShoukyakugaku = 0;
    double JyokyosaimuShoukyakuGendogaku = 0;
    double JyokyosaimuToukiShoukyakugaku = 0;
    double JyokyosaimuKimatuChouboKagaku = 0;
    double JyokyosaimuShoukyakuRuikeiGaku = 0;
    double JyokyosaimuToukiZoukaGaku = 0;
    double JyokyosaimuToukiGenshouGaku = 0;
    std::string JyokyosaimuHanbaikanrihiBunsi;
    std::string JyokyosaimuHanbaikanrihiBunbo;
    double JyokyosaimuHanbaikanrihi = 0;
    std::string JyokyosaimuSeizougenkaBunsi;
    std::string JyokyosaimuSeizougenkaBunbo;
    double JyokyosaimuSeizougenka = 0;
    std::string JyokyosaimuEigyougaihiyouBunsi;
    std::string JyokyosaimuEigyougaihiyouBunbo;
    double JyokyosaimuEigyougaihiyou = 0;

    // The monthly amounts of the asset and of its obligation.
    GETUGAKUDATA Getugaku;
    GETUGAKUDATA JyosaiGetugaku;
    // 1 while a monthly block of this record is computed, on the record and its copies,
    // so the copies do not compute blocks of their own.
    int32_t GetugakuKeisanchuu = 0;

    // ===== Kept by the export on its own copies; the engine never touches them =====
    // The keys of the subtotals, the life shown in years, the mark of an obligation's
    // detail line, and on total records whether any line had a compressed entry or a
    // depreciation kind, the two special depreciations and the acquisition amount.
    std::string SyuukeiKey1;
    std::string SyuukeiKey2;
    std::string SyuukeiKey3;
    int32_t TaiyouNennsuuNen = 0;
    int32_t JyokyosaimuMeisaiFlag = 0;
    // Only on total records.
    int32_t AssyukuUmu = 0;
    int32_t ShoukyakukubunUmu = 0;
    double TokubetuShoukyakugaku1 = 0;
    double TokubetuShoukyakugaku2 = 0;
    double SyutokuKingaku = 0;
};

// The columns of WqSisan in the order the reader fetches them, each with the member it
// fills. SyutokugakuInputKubun and JyokyakuKeisanhouhou appear once each although the
// reader of old fetched them twice.
const RecordTable<SISAN>& SisanColumns();

// The idle mark YuukyuuKadou<month> for month 1..12; null for any other month, so a
// month number taken from data never reaches past the twelve members.
int32_t* SisanYuukyuuKadou(SISAN& r, int32_t month);

}  // namespace wq
