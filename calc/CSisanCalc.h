// The depreciation calculator of fixed assets: bound to a data set, given the fiscal year
// once and a calculation date, it recalculates SISAN records in place. This part holds the
// calling protocol, the rounding of amounts by the business's rounding kinds, the
// statutory rates (thousandths; guarantee rates hundred-thousandths) and month counts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "calc/CCalcBase.h"
#include "calc/DeclarationRules.h"
#include "calc/GETUGAKUCALCDATA.h"
#include "model/GETUGAKUDATA.h"
#include "core/CComObject.h"
#include "core/CWQUty.h"
#include "core/CWQYMDCalc.h"
#include "model/NENDODATA.h"
#include "model/YMDDATA.h"

namespace wq {

class ICalcContext;
struct KANYOSAKI;
struct KEIHIANBUN;
struct SISAN;

class CSisanCalc : public CCalcBase {
public:
    WQ_DECLARE_RUNTIME_CLASS(CSisanCalc)

    // YYYYMMDD markers: no date entered, and a service date not yet reached.
    static constexpr int32_t kEmptyYMD = 18010101;
    static constexpr int32_t kNotYetYMD = 29991231;

    CSisanCalc();
    ~CSisanCalc() override;

    // ===== Core steps: the calling protocol and the steps CalcAll runs =====

    // ----- Calling protocol: SetData, SetJigyounendoData (both of CCalcBase),
    // SetKeisanSiteibi, CalcAll -----
    // The calculation date (YYYYMMDD), the interim month mode (2: an interim settlement
    // counts the whole year's months) and the settlement kind (1 annual, 2 interim).
    void SetKeisanSiteibi(int32_t keisanSiteibi, int32_t cyukanTukisuuMode, int32_t kessanKubun);
    int32_t GetKeisanSiteibi() const { return m_KeisanSiteibi; }
    int32_t GetCyukanTukisuuMode() const { return m_CyukanTukisuuMode; }
    int32_t GetKessanKubun() const { return m_KessanKubun; }
    // Recalculates one record; refuses before SetJigyounendoData.
    void CalcAll(SISAN* sisan);

    // Sets the calculation date for a scope and puts the previous one back on every exit.
    class KeisanSiteibiScope {
    public:
        KeisanSiteibiScope(CSisanCalc& calc, int32_t ymd) : m_Calc(calc), m_Saved(calc.m_KeisanSiteibi) {
            calc.m_KeisanSiteibi = ymd;
        }
        ~KeisanSiteibiScope() { m_Calc.m_KeisanSiteibi = m_Saved; }
        KeisanSiteibiScope(const KeisanSiteibiScope&) = delete;
        KeisanSiteibiScope& operator=(const KeisanSiteibiScope&) = delete;

    private:
        CSisanCalc& m_Calc;
        int32_t m_Saved;
    };

    // ----- Rounding -----
    // Rounding kind 1 truncate, 2 round up, 3 round half up as the decimal class's flag.
    int32_t ChangeBcdMode(int32_t kind);
    // The amount rounded to whole yen by a rounding kind, through the decimal class.
    double RoundByKind(double amount, int32_t kind);
    // The flag of the business's kind for depreciation amounts; a kind that is none of the
    // three is refused naming the settings column.
    int32_t SyoukyakuBcdMode();
    // By the business's kind for depreciation amounts, and for residual amounts and limits.
    double RoundSyoukyaku(double amount);
    double RoundZanzon(double amount);

    // ----- Month counts -----
    // Months from one YYYYMMDD to another: mode 0 calendar months (not clamped: to before
    // from gives 0 or less), 1 by the business's twelve periods, 2 month-end rule, 99 the
    // business's own mode. An empty or not-yet from date counts from the period start.
    int32_t CalcKikanTukisuu(int32_t from, int32_t to, int32_t mode);
    // Months of use in the period, and the base months those are set against.
    int32_t CalcSiyouTukisuu(SISAN* sisan);
    int32_t CalcKijyunTukisuu(SISAN* sisan);
    // The amount scaled by months of use over base months, cut to whole yen.
    double CalcTukisuuAnbun(SISAN* sisan, double amount);
    // Months from one date to another less the months the asset stood idle.
    int32_t CalcYuukyuuKadouTukisuu(int32_t from, int32_t to, SISAN* sisan);
    // Months of depreciation of the period: ShoukyakuTukisuu and ShoukyakuTukisuuZeimu.
    void CalcShoukyakuTukisuu(SISAN* sisan);
    void CalcShoukyakuTukisuuZeimu(SISAN* sisan);
    // Months held in the period as of the settlement date.
    int32_t SyoyuuTukisuu(SISAN* sisan);
    // Brings the record's transfers to the period: 1 when a real transfer remains, its
    // codes resolved against the master tables and the record standing in the last
    // office and department; else the transfer block is cleared and 0 returned.
    int32_t CalcIdou(SISAN* sisan);

    // ----- Calculation case, status code and date classes -----
    // 1 declining balance, 2 straight line, 3 lease-period straight line, 4 not
    // depreciated, 5 intangible straight line, 6 equal amortisation, 7 one-time write-off,
    // 8 immediate write-off, 9 and 10 arbitrary depreciation.
    int32_t DataCase(SISAN* sisan);
    // Service part (10000 / 20000) + in-place-disposal part + disposal part, 0 for none.
    // With flag 1 an asset not yet in service counts as in service before the period.
    int32_t DataKubun(SISAN* sisan, int32_t flag);
    // Acquisition date: 0 bad, 1 before the period, 2 up to the calculation date, 3 after.
    int32_t GetDataKubunSyutoku(SISAN* sisan);
    // Service date: 0 bad, 16 before the period, 17 up to the calculation date, 18 after.
    int32_t GetDataKubunKyouyou(SISAN* sisan);
    // Disposal: 10 out of the period or bad, 11 none yet, 12 earlier period, 13 and 14
    // in the period by method 1 or 2.
    int32_t GetDataKubunJyokyaku(SISAN* sisan);
    // In-place disposal: 4 bad, 5 none yet, 6 earlier, 7 in the period, 8 earlier and
    // finally disposed in the period, 9 both in the period.
    int32_t GetDataKubunYuusi(SISAN* sisan);
    // Recognition of the retirement obligation, as the acquisition date's classes.
    int32_t GetDataKubunKeijyou(SISAN* sisan);
    // Disposal class of the statements: 0 none, 1 earlier period, 2 and 3 by method 1 or
    // 2, 4 and 5 in place before or from the period start.
    int32_t GetJyokyakuKubun(SISAN* sisan);
    // Old-system class of an asset acquired before 1 April 2007: -1, 1, 2 or 3.
    int32_t GetKyuuSeidoKubun(SISAN* sisan);
    // Months left of a transitional lease at the period start.
    int32_t GetKeikaLeaseTukisuu(SISAN* sisan);
    // Sets CyutoKeisanKubun to 1 for an asset acquired in the period after the date the
    // half-year convention ended for its kind of business.
    void AjustCyuutoKeisanhou(SISAN* sisan);

    // ----- Acquisition cost, revised acquisition value and depreciation base -----
    void CalcSyutokukakaku(SISAN* sisan);
    void CalcKaiteiSyutokuKagaku(SISAN* sisan, int32_t dataCase);
    void CalcKaiteiSyutokuKagakuZeimu(SISAN* sisan, int32_t dataCase);
    void CalcKaiteiSyutokuKagakuAsyuku(SISAN* sisan, int32_t dataCase);
    void CalcKeisanKisogaku(SISAN* sisan);
    void CalcKeisanKisogakuAsyuku(SISAN* sisan);
    void CalcKeisanKisogakuKaikei(SISAN* sisan);
    void CalcSyutokukakakuSinkoku(SISAN* sisan);

    // ----- Guarantee amount, 5% amount, limits and residual value -----
    void CalcHoshougaku(SISAN* sisan, int32_t dataCase);
    void CalcHoshougakuAsyuku(SISAN* sisan, int32_t dataCase);
    void CalcSashihikikagaku5Per(SISAN* sisan, int32_t dataCase);
    void CalcSashihikikagaku5PerAsyuku(SISAN* sisan, int32_t dataCase);
    void CalcKanouGendogaku(SISAN* sisan, int32_t dataCase);
    void CalcKanouGendogakuAsyuku(SISAN* sisan, int32_t dataCase);
    void CalcZanzon(SISAN* sisan, int32_t dataCase);
    void CalcZanzonAsyuku(SISAN* sisan, int32_t dataCase);
    void CalcShoukyakuGendogaku(SISAN* sisan);
    void CalcShoukyakuGendogakuKaikei(SISAN* sisan);

    // ----- Depreciation before adjustment and ordinary depreciation -----
    void CalcChouseimaeShoukyakugaku(SISAN* sisan, int32_t dataCase);
    void CalcChouseimaeShoukyakugakuAsyuku(SISAN* sisan, int32_t dataCase);
    void CalcFutuuShoukyakuhi(SISAN* sisan);
    void CalcFutuuShoukyakuhiZeimu(SISAN* sisan);
    double CalcGensonChouseimaeShoukyakugaku(SISAN* sisan);
    double CalcGensonHoshougaku(SISAN* sisan);
    void CalcHyoukasonRuikei(SISAN* sisan);

    // ----- Computed and current-period depreciation -----
    void CalcSansyutuShoukyakugaku(SISAN* sisan);
    void CalcSansyutuShoukyakugakuZeimu(SISAN* sisan);
    void CalcToukiShoukyakugaku(SISAN* sisan);
    double CalcToukiShoukyakuGendoGakuTypeHikiate(SISAN* sisan, int32_t dataCase, double cap, double least);

    // ----- Closing: excess or shortfall, closing book value, accumulated depreciation -----
    void CalcKafusoku(SISAN* sisan);
    void CalcKimatuChouboKagaku(SISAN* sisan);
    void CalcToukiZoukaGaku(SISAN* sisan);
    void CalcToukiGenshouGaku(SISAN* sisan);
    void CalcShoukyakuRuikeiGaku(SISAN* sisan);

    // ----- Special, extra and increase depreciation; business use and expense split -----
    void CalcZouka(SISAN* sisan);
    void CalcZoukaZeimu(SISAN* sisan);
    // The gates the book and the tax side share; false when `amount` is settled by them.
    bool ZoukaApplies(SISAN* sisan, double SISAN::*amount);
    // The entered increase, or the rate's share of `ordinary`, capped so that it and
    // `ordinary` together take no more than `room` (the book value above the floor).
    void SetZouka(SISAN* sisan, double SISAN::*amount, double ordinary, double room);
    // An increase on top of `ordinary`, a negative one counting as none, cut so that the
    // two take no more than `room`: the one rule for every path that adds an increase.
    static double CapZouka(double increase, double ordinary, double room);
    void CalcTokubetuShoukyakugaku(SISAN* sisan);
    void CalcTokubetuShoukyakugakuZeimu(SISAN* sisan);
    void CalcWarimasiShoukyakugaku(SISAN* sisan);
    // The part of the year's depreciation beyond the ordinary amount, which the statement
    // shows in its special column: special or extra depreciation booked as depreciation
    // and a shortfall carried in. Runs after CalcToukiShoukyakugaku.
    void CalcTokubetuKeijyou(SISAN* sisan);
    void CalcJigyouSenyouWariai(SISAN* sisan);
    void CalcKeihiSannyuugaku(SISAN* sisan);
    void CalcKeihiAnbun(SISAN* sisan);

    // ===== Rates: statutory tables by useful life and the period's rates (thousandths) =====
    // A life outside what a table holds is refused with a CWQException, which every
    // handler of the program shows, rather than the standard library's error.
    int32_t GetShoukyakurituTeigaku(int32_t life);
    int32_t GetShoukyakurituTeigakuKyuu(int32_t life);
    int32_t GetShoukyakurituTeiritu(int32_t life, const YMDDATA& syutoku, int32_t keikasotiKubun, int32_t keikasoti);
    int32_t GetShoukyakurituTeirituKyuu(int32_t life);
    int32_t GetZanzonrituSyonen(int32_t life);
    int32_t GetZanzonritu(int32_t life);
    int32_t GetKaiteiShoukyakuritu(int32_t life, const YMDDATA& syutoku, int32_t keikasotiKubun, int32_t keikasoti);
    int32_t GetHoshouritu(int32_t life, const YMDDATA& syutoku, int32_t keikasotiKubun, int32_t keikasoti);
    void CalcShoukyakuritu(SISAN* sisan);
    void CalcShoukyakurituAsyuku(SISAN* sisan);
    // Estimated useful life in years of a used asset.
    static int32_t CalcMitumoriTaiyouNennsuu(int32_t legalLife, int32_t elapsedYears);
    // Monthly rate in thousandths of a life in years, raised when the next digit is not 0.
    static int32_t CalcTukiwariRitu(int32_t months, int32_t life);

    // ===== Book values: compressed-entry selectors and floor book values =====
    int32_t _fnSelectKubun(SISAN* sisan, int32_t item);
    double _fnSelectKingaku(SISAN* sisan, int32_t item);
    int32_t _fnSelectRitu(SISAN* sisan, int32_t item);
    double _CalcSaiteiBoka(SISAN* sisan);
    double _CalcSaiteiBokaAsyuku(SISAN* sisan);
    double _CalcSaiteiBokaGenson(SISAN* sisan);

    // ===== Impairment: depreciation of impaired assets (corporations only) =====
    // The entry is _CalcToukiShoukyakuGaku (private); each step hands the record to
    // SisanImpairment. Amounts yen, rates thousandths, lives years (months for the
    // lease-period method).
    // Current depreciation with this period's impairment only, an earlier one only, both.
    void _CalcToukiShoukyakuGakuTouki(SISAN* sisan);
    void _CalcToukiShoukyakuGakuKanendo(SISAN* sisan);
    void _CalcToukiShoukyakuGakuRyouhou(SISAN* sisan);
    // Months of depreciation before and after this period's impairment.
    void _CalcGensonMaeTukisuu(SISAN* sisan);
    void _CalcGensonGoTukisuu(SISAN* sisan);
    // Book values just before and after this period's impairment, and the loss in total.
    void _CalcGensonTMaechoubo(SISAN* sisan);
    void _CalcGensonTAtochoubo(SISAN* sisan);
    void _CalcGensonSonsituGoukei(SISAN* sisan);
    // Remaining life and residual value after this period's impairment.
    void _CalcGensonTTaiyou(SISAN* sisan);
    void _CalcGensonTZanzon(SISAN* sisan);
    // Declining balance from 2007 on the value after the impairment: before adjustment
    // and the guarantee amount.
    void _CalcGensonTChouseimaeShoukyakugaku(SISAN* sisan);
    void _CalcGensonTHoshougaku(SISAN* sisan);
    // Residual value and basis at the period start after an earlier impairment.
    void _CalcGensonKZanzon(SISAN* sisan);
    void _CalcGensonKKiso(SISAN* sisan);
    void _SetGensonChouseimaeShoukyakugaku(SISAN* sisan);
    void _SetGensonHoshougaku(SISAN* sisan);
    // The opening book value, the opening shortfall and the special depreciation booked.
    double _GetGensonKisyuBoka(SISAN* sisan);
    double _GetKisyuShoukyakuFusoku(SISAN* sisan);
    double _GetTokubetuShoukyakuKeiri(SISAN* sisan);
    // 1 when an entered current depreciation counts as of the calculation date.
    int32_t _IsToukiInputTekiyou(SISAN* sisan);
    // The floor after an impairment; leaseZanzon is the residual the lease-period method
    // keeps, kanendo chooses the floor of an asset impaired earlier.
    double GensonSaiteiBoka(SISAN* sisan, double leaseZanzon, bool kanendo);

    // Ordinary depreciation of a period around an impairment, one part each:
    // the months before this period's impairment, from the opening book value down to
    // the ordinary floor (GensonMaeShoukyakugaku);
    int32_t _CalcFutuuuShoukyakugaku_2172(SISAN* sisan);
    // the same months of an asset impaired in an earlier period too, down to that
    // impairment's floor (GensonMaeShoukyakugakuKanendo);
    int32_t _CalcFutuuuShoukyakugaku_2176(SISAN* sisan);
    // the months after this period's impairment, from the value it left
    // (GensonGoShoukyakugaku);
    int32_t _CalcFutuuuShoukyakugaku_2174(SISAN* sisan);
    // the whole period of an asset impaired only in an earlier period
    // (GensonKanendoShoukyakugaku).
    int32_t _CalcFutuuuShoukyakugaku_2173(SISAN* sisan);

    // Rates around an impairment: before this period's one, after an earlier one, after
    // this period's one.
    void _CalcShoukyakuritu_2298(SISAN* sisan);
    void _CalcGensonKShoukyakuritu(SISAN* sisan);
    void _CalcGensonTShoukyakuritu(SISAN* sisan);

    // A year's amount and the amount of some of its months.
    struct GensonGaku {
        double nengaku = 0;
        double tukigaku = 0;
    };

    // ===== Retirement obligation =====
    // Obligation status: recognition part 10000 (this period) or 20000 (earlier) plus the
    // disposal part 0, 11, 12 or 20; 0 when nothing is to be calculated.
    int32_t DataKubunJyosai(SISAN* sisan);
    // One discounting step of an amount at the record's rate (monthly: over months / 12).
    double CalcJyosaiGenzaikati(SISAN* sisan, double amount, int32_t months, int32_t monthly);
    int32_t CalcJyosaiSiyouTukisuu(SISAN* sisan);
    // 0, or the first code of the obligation's inconsistencies.
    int32_t JyosaiErrorCheck(SISAN* sisan);
    // The book value the capitalised cost is not depreciated below.
    double _CalcJyosaiGendoZangaku(SISAN* sisan);

    // ===== Monthly blocks =====
    // Standard monthly amount of the final year of depreciation (0 in any other year).
    double CalcHyoujyunnGetugaku(SISAN* work, SISAN* sisan, int32_t pass);
    double CalcJyosaiHyoujyunnGetugaku(SISAN* work, SISAN* sisan, int32_t pass);
    // 1 when the record has a depreciation to spread.
    int32_t _GetStatusDataCut(SISAN* sisan);
    // Month case 1..10 of the monthly blocks, or -1; flag 1 takes the obligation's
    // recognition date as the start.
    int32_t _GetGetujiKubun(SISAN* sisan, int32_t a, int32_t b, int32_t c, int32_t d, int32_t flag);
    int32_t _GetGetujiTukisuu(int32_t kubun, SISAN* sisan, int32_t a, int32_t b, int32_t c, int32_t flag);
    int32_t _GetHaifuTukisuu(SISAN* sisan, int32_t first, int32_t last, int32_t dflt);
    // The current-period depreciation that the monthly blocks spread.
    double GetToukiShoukyakugaku(SISAN* sisan);

    // ===== Declaration: fixed-asset-tax items, valuation and book values =====
    // The region is a region code text: the record's own one, or its former one.
    void CalcSyutokuNengetu(SISAN* sisan, std::string tiiki);
    void CalcZoukaGenshouJiyuu(SISAN* sisan, std::string tiiki);
    void CalcKazeiHyoujyungaku(SISAN* sisan, std::string tiiki);
    // 0 not declared, 1 continuing, 2 decrease, 3 increase; the previous one 0, 1 or 3.
    int32_t GetSikokubunrui(SISAN* sisan, std::string tiiki);
    int32_t GetSikokubunruiZenki(SISAN* sisan, std::string tiiki);
    // 1 when the asset belongs on the declaration.
    int32_t GetSinkokushoStatus(SISAN* sisan);
    void CalcHyoukagaku(SISAN* sisan, std::string tiiki);
    void CalcHyoukagakuZenki(SISAN* sisan, std::string tiiki);
    void CalcChouboKagaku(SISAN* sisan, std::string tiiki);
    void CalcChouboKagakuH19(SISAN* sisan, std::string tiiki);
    void CalcChouboKagakuZenki(SISAN* sisan, std::string tiiki);
    void CalcChouboKagakuZenkiH19(SISAN* sisan, std::string tiiki);
    // Declaration years elapsed since the date (-1 none, 0 new to this declaration).
    int32_t GetSisanKeikaNensuu(const YMDDATA& date, int32_t kisyuchoubokakakuInputKubun);
    // 5% of the declared cost truncated (0 when not positive); 1 under the 2007 rules.
    double ChouboHyoukaLimit(SISAN* sisan);
    double ChouboHyoukaLimitH19(SISAN* sisan);
    double CalcChouboSashihikikagaku5PerH19(SISAN* sisan);
    double CalcChouboHoshougakuH19(SISAN* sisan);
    double CalcChouboKaiteiSyutokuKagakuH19(SISAN* sisan);

    // ===== Record checks =====
    // Each date check also computes its block's YYYYMMDD and puts the empty-date markers
    // in place; 0 when the date is acceptable, else the check's code.
    int32_t CheckYMD(SISAN* sisan);
    int32_t CheckYMDSyutoku(SISAN* sisan);
    int32_t CheckYMDJyokyaku(SISAN* sisan);
    int32_t CheckYMDYuusiJyokyaku(SISAN* sisan);
    int32_t CheckYMDYuusiShobun(SISAN* sisan);
    int32_t CheckYMDGensonTouki(SISAN* sisan);
    int32_t CheckYMDGensonKanendo(SISAN* sisan);
    int32_t CheckYMDKyouyou(SISAN* sisan);
    int32_t CheckYMDKeijyou(SISAN* sisan);
    // The first error code of the entered data, 0 when none; the export leaves out a
    // record with a code.
    int32_t ErrorCheck(SISAN* sisan);
    // Consistency of the amounts of a recalculated record; 0 or a code.
    int32_t TotalCheck(SISAN* sisan);
    // The entered data's code, else the amounts' code, 0 when both checks pass: a record
    // with a code is left out of the statement and of the forms alike.
    int32_t RecordCheck(SISAN* sisan);
    // Compressed-entry consistency; for code 26, side is "0" for the compressed-entry
    // side and "1" for the ordinary side.
    int32_t CheckAssyuku(SISAN* sisan, std::string& side);
    // 1 when the three expense shares add up to the whole.
    int32_t CheckKeihiAnbun(SISAN* sisan);
    int32_t CheckKeihiAnbun(KEIHIANBUN* anbun);

    // ===== Record queries =====
    int32_t IsToukiGenson(SISAN* sisan);
    int32_t IsKanendoGenson(SISAN* sisan);
    // An asset of the old system that has reached its 5% amount, written off in equal
    // parts over five years: ordinary, compressed-entry, impairment and obligation side.
    int32_t IsKintouShoukyaku5Nen(SISAN* sisan);
    int32_t IsKintouShoukyaku5NenAsyuku(SISAN* sisan);
    int32_t IsKintouShoukyaku5NenGenson(SISAN* sisan);
    int32_t IsJyosaiKintouShoukyaku5Nen(SISAN* sisan);
    // The business share (individual) or the implementation rate (corporation, when
    // applyRate is 1) of an amount, rounded with a decimal rounding flag.
    double CalcWariaiShoukyakugaku(SISAN* sisan, double amount, int32_t applyRate, short flags);
    // 1 when every month of the year stood idle and idle months are not depreciated.
    int32_t IsAllYuukyuu(SISAN* sisan);
    // Whether the record asks for first-year special depreciation although the asset was
    // put in service before the period, so that none is taken.
    bool IsTokubetuKanendo(SISAN* sisan);

private:
    // ===== Core steps =====
    // The data set's calculation-method switch; read once per CalcAll.
    int32_t KeisanSyoriHouhou();
    const KANYOSAKI& Kanyosaki() const;
    // First and last day of the period (the establishment date when it lies inside the
    // fiscal year), and the settlement date (period end, or interim date for kind 2).
    int32_t PeriodStart() const { return m_NendoData.ToukiFromYMD.ymd; }
    int32_t PeriodEnd() const { return m_NendoData.ToukiToYMD.ymd; }
    int32_t SettlementDate() const;
    // Whether the period is calculated under the rules from 1 April 2007: it ends on or
    // after that day and so does its interim date in an interim settlement.
    bool UnderRules2007() const;
    // The limits written once for the ordinary and the compressed-entry side: the
    // guarantee amount; the 5% amount of an old-system asset on `cost`; its depreciable
    // limit by the entered percentage (5% in an interim settlement before 1 April 2007,
    // a living asset its residual value `zanzon`).
    double HoshougakuOf(const SISAN* s, int32_t dataCase, bool asyuku);
    double Sashihikikagaku5PerOf(const SISAN* s, int32_t dataCase, double cost);
    double OldKanouGendogaku(const SISAN* s, double cost, double zanzon);
    // The period's depreciation limit of the tax side or the book side: that side's
    // ordinary depreciation, its special depreciation when booked, and a shortfall carried
    // in; 0 for an asset not depreciated.
    double ShoukyakuGendogakuOf(SISAN* s, double futuu, double tokubetu);
    // The divisor of a year's amount: months of the year, 12 for an individual, the
    // interim months in an interim settlement that does not count the whole year.
    int32_t YearDivisor();
    // A twelve-month year settled annually, or an interim settlement counting the year.
    bool IsFullYear() const;
    // Months of the period, or to the interim date in an interim settlement.
    int32_t SettlementMonthsM1() const;
    // The months from the service date (or the period start) to the disposal date of a
    // method-2 disposal, else to the settlement date.
    int32_t IntervalTukisuu(SISAN* sisan);
    // The opening value of the accounting side, with or without the tax adjustment.
    double KaikeiOpeningValue(SISAN* sisan, bool adjust);
    void ClearShoukyakuTukisuu(SISAN* sisan);
    void CalcShoukyakuTukisuuFor(SISAN* sisan, bool zeimu);
    void CalcSansyutuShoukyakugakuFor(SISAN* sisan, bool zeimu);
    double CalcKaiteiSyutokuKagakuFor(SISAN* sisan, int32_t side);
    // The revised value of the ordinary or the tax side: worked out for declining balance
    // under the 2007 rules, the entered value for a lease begun under the old ones, else 0
    // with the entered value cleared.
    double KaiteiSyutokuKagakuOf(SISAN* sisan, int32_t dataCase, int32_t side);
    // The revised value of a switch that came in a year before this period, run forward
    // from the acquisition; nothing when the run switches in this period or later.
    std::optional<double> KaiteiBeforePeriod(SISAN* sisan, int32_t side, int32_t rate, double hoshou);
    double CalcKeisanKisogakuFor(SISAN* sisan, int32_t side);
    void CalcTotals(SISAN* sisan);
    // The book value the special, extra and increase steps cap by.
    double TokubetuBoka(SISAN* sisan);
    // Put in service this period without an entered opening value.
    bool IsFreshTokubetu(SISAN* sisan);
    // The tax adjustment an opening value carries into the period: a positive shortfall
    // carried in, less the reserve of a compressed entry.
    static double ZoukaAdjust(const SISAN* sisan);
    // The gates special depreciation passes on either side; false when the amount (the
    // field named) is already settled: cleared, kept, or 0 for a disposal by method 1.
    bool TokubetuApplies(SISAN* sisan, double SISAN::*amount);
    // The entered or the computed amount capped by the room above the floor beside the
    // ordinary depreciation.
    double TokubetuCapped(SISAN* sisan, double computed, double ordinary, double room);

    // ===== Rates =====
    int32_t CalcShoukyakurituFor(SISAN* sisan, bool asyuku);
    template <class F>
    int32_t Rate(F f);

    // ===== Impairment =====
    // Current depreciation of an impaired asset of a corporation: the entry of the block.
    // The block's steps live in SisanImpairment, which reads the calculator's settings,
    // dates and shared steps.
    void _CalcToukiShoukyakuGaku(SISAN* sisan);
    friend class SisanImpairment;

    // ===== Retirement obligation =====
    void CalcJyokyosaimu(SISAN* sisan, int32_t dataCase);
    void CalcJyosaiKingakuGenzaikati(SISAN* sisan);
    void CalcJyosaiRisokuHiyou(SISAN* sisan);
    void CalcJyosaiKimatuSaimugaku(SISAN* sisan);
    void CalcJyosaiRikousagaku(SISAN* sisan);
    void CalcJyosaiSyutokukakaku(SISAN* sisan, int32_t dataCase);
    void CalcJyosaiChouseimaeShoukyakugaku(SISAN* sisan, int32_t dataCase);
    void CalcJyosaiShoukyakuHosyougaku(SISAN* sisan, int32_t dataCase);
    void CalcJyosaiKaiteiSyutokuKagaku(SISAN* sisan, int32_t dataCase);
    void CalcJyosaiSashihikikagaku5Per(SISAN* sisan, int32_t dataCase);
    void CalcJyosaiKanouGendogaku(SISAN* sisan, int32_t dataCase);
    void CalcJyosaiZanzon(SISAN* sisan, int32_t dataCase);
    void CalcJyosaiShoukyakuritu(SISAN* sisan);
    void CalcJyosaiShoukyakuTukisuu(SISAN* sisan);
    void CalcJyosaiKeisanKisogaku(SISAN* sisan);
    void CalcJyosaiSansyutuShoukyakugaku(SISAN* sisan);
    void CalcJyosaiFutuuShoukyakugaku(SISAN* sisan);
    void CalcJyosaiShoukyakuGendogaku(SISAN* sisan);
    void CalcJyosaiToukiShoukyakugaku(SISAN* sisan);
    void CalcJyosaiKimatuChouboKagaku(SISAN* sisan);
    void CalcJyosaiToukiZoukaGaku(SISAN* sisan);
    void CalcJyosaiToukiGenshouGaku(SISAN* sisan);
    void CalcJyosaiShoukyakuRuikeiGaku(SISAN* sisan);
    void CalcJyosaiKeihiAnbun(SISAN* sisan);
    // Opening value of the capitalised cost: the cost when recognised in this period.
    double JyosaiKisyuBase(SISAN* sisan);

    // ===== Monthly blocks =====
    void CalcGetugaku(SISAN* sisan);
    void CalcJyosaiGetugaku(SISAN* sisan);
    GETUGAKUDATA _CalcGetugakuNormal(GETUGAKUCALCDATA* ctx, int32_t pass);
    GETUGAKUDATA _CalcJyosaiGetugakuNormal(GETUGAKUCALCDATA* ctx, int32_t pass);
    int32_t _GetGetugakuCase(GETUGAKUCALCDATA* ctx);
    int32_t _GetJyosaiGetugakuCase(GETUGAKUCALCDATA* ctx);
    static void _ClearGetugakuInput(SISAN* sisan);
    // What both monthly blocks start from: a temporary calculator as of the period end,
    // the spreader, the record recalculated on a working copy and its snapshot, and the
    // month indexes of the range start and the calculation date; `fillable` false when the
    // block has no months to fill.
    struct GetugakuRun;
    GetugakuRun& StartGetugakuRun(SISAN* rec, bool& fillable);
    // Rewrites YuukyuuKadou1..12: pass 0 before the amounts (months not held become 2),
    // pass 1 after the monthly block (months in use that got nothing become 2 as well).
    void CalcYuukyuuKadou(SISAN* sisan, int32_t pass);
    // The month flag carried into the next fiscal year.
    void CalcYuukyuuKadouYokukisyu(SISAN* sisan);
    // The year's amount of an entered depreciation, a one-time or arbitrary method or a
    // disposal, spread evenly over the months held up to the disposal, the period end or
    // the calculation date as the month case asks.
    GETUGAKUDATA _CalcGetugakuInput(GETUGAKUCALCDATA* ctx);
    GETUGAKUDATA _CalcJyosaiGetugakuInput(GETUGAKUCALCDATA* ctx);
    // The ordinary block at the full implementation rate; the temporary calculator then
    // recalculates the snapshot and the working copy.
    GETUGAKUDATA _CalcGetugakuNormalRecalc(GETUGAKUCALCDATA* ctx);
    // An entered amount on the compressed-entry side under the declining balance whose
    // guarantee amount binds, or under the straight line with a changed life or method.
    static bool _IsAsyukuTeirituInput(const SISAN* sisan);
    static bool _IsAsyukuTeigakuInput(const SISAN* sisan);

    // ===== Declaration =====
    // This (zenki false) or the previous declaration's window.
    declaration::Window SinkokuWindow(bool zenki) const;
    // This declaration's class as valued: an asset moved in from another region counts
    // as the continuing asset it is.
    int32_t ToukiBunrui(SISAN* sisan, const std::string& tiiki);
    double CalcChouboKagakuFor(SISAN* sisan, const std::string& tiiki, bool zenki);
    double CalcChouboKagakuH19For(SISAN* sisan, const std::string& tiiki, bool zenki);
    // The useful life the declaration values by.
    static int32_t SinkokuTaiyouNennsuu(const SISAN* sisan);

    // ===== Record checks =====
    int32_t ErrorCheck110(SISAN* sisan);
    int32_t ErrorCheckTaiyouNennsuu(SISAN* sisan);
    int32_t ErrorCheck160(SISAN* sisan);
    int32_t ErrorCheckZanzon(SISAN* sisan);
    int32_t ErrorCheckShoukyakukanou(SISAN* sisan);
    int32_t ErrorCheckRitu(SISAN* sisan);
    int32_t ErrorCheck210(SISAN* sisan);
    int32_t ErrorCheckJishiritu(SISAN* sisan);
    int32_t ErrorCheck390(SISAN* sisan);
    int32_t ErrorCheck460(SISAN* sisan);
    int32_t ErrorCheckTokubetu(SISAN* sisan);

    // ===== Members =====
    CWQUty m_Uty;
    int32_t m_KeisanSiteibi = 0;
    int32_t m_CyukanTukisuuMode = 0;
    int32_t m_KessanKubun = 0;
    // -1 outside CalcAll; else the data set's calculation-method switch.
    int32_t m_KeisanSyoriHouhou = -1;
    // Working fields of the monthly blocks: the record spread, the first date of the
    // range, the calculation date and the running amount.
    SISAN* m_pGetugakuSisan = nullptr;
    YMDDATA m_GetugakuFrom;
    YMDDATA m_GetugakuKeisanSiteibi;
    double m_GetugakuRuikei = 0;
    // Special depreciation booked apart of the block being built.
    double m_GetugakuTokubetu = 0;
    // The monthly blocks' temporary calculator, spreader and working copies, set up once
    // per business and fiscal year rather than once per record.
    std::unique_ptr<GetugakuRun> m_pGetugakuRun;
};

}  // namespace wq
