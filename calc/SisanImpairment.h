// The depreciation of impaired fixed assets (corporations only), held apart from the
// calculator: it works on the record it is handed and reads the calculator's settings,
// dates and shared steps through the reference it is made with. Amounts yen, rates
// thousandths, lives years (months for the lease-period method).
#pragma once

#include <cstdint>
#include <string>

#include "calc/CSisanCalc.h"
#include "core/CWQException.h"

namespace wq {

struct SISAN;
struct YMDDATA;

class SisanImpairment {
public:
    explicit SisanImpairment(CSisanCalc& calc) : m_Calc(calc) {}

    using GensonGaku = CSisanCalc::GensonGaku;

    // Current depreciation of an impaired asset: the entry of the block.
    void CalcToukiShoukyakuGaku(SISAN* sisan);
    // Current depreciation with this period's impairment only, an earlier one only, both.
    void CalcToukiShoukyakuGakuTouki(SISAN* sisan);
    void CalcToukiShoukyakuGakuKanendo(SISAN* sisan);
    void CalcToukiShoukyakuGakuRyouhou(SISAN* sisan);
    // Months of depreciation before and after this period's impairment.
    void CalcGensonMaeTukisuu(SISAN* sisan);
    void CalcGensonGoTukisuu(SISAN* sisan);
    // Book values just before and after this period's impairment, and the loss in total.
    void CalcGensonTMaechoubo(SISAN* sisan);
    void CalcGensonTAtochoubo(SISAN* sisan);
    void CalcGensonSonsituGoukei(SISAN* sisan);
    // Remaining life and residual value after this period's impairment.
    void CalcGensonTTaiyou(SISAN* sisan);
    void CalcGensonTZanzon(SISAN* sisan);
    // Declining balance from 2007 on the value after the impairment: before adjustment
    // and the guarantee amount.
    void CalcGensonTChouseimaeShoukyakugaku(SISAN* sisan);
    void CalcGensonTHoshougaku(SISAN* sisan);
    // Residual value and basis at the period start after an earlier impairment.
    void CalcGensonKZanzon(SISAN* sisan);
    void CalcGensonKKiso(SISAN* sisan);
    void SetGensonChouseimaeShoukyakugaku(SISAN* sisan);
    void SetGensonHoshougaku(SISAN* sisan);
    // The opening book value, the opening shortfall and the special depreciation booked.
    double GetGensonKisyuBoka(SISAN* sisan);
    double GetKisyuShoukyakuFusoku(SISAN* sisan);
    double GetTokubetuShoukyakuKeiri(SISAN* sisan);
    // 1 when an entered current depreciation counts as of the calculation date.
    int32_t IsToukiInputTekiyou(SISAN* sisan);
    // The floor after an impairment; leaseZanzon is the residual the lease-period method
    // keeps, kanendo chooses the floor of an asset impaired earlier.
    double GensonSaiteiBoka(SISAN* sisan, double leaseZanzon, bool kanendo);

    // Ordinary depreciation of a period around an impairment, one part each:
    // the months before this period's impairment, from the opening book value down to
    // the ordinary floor (GensonMaeShoukyakugaku);
    int32_t CalcFutuuuShoukyakugaku_2172(SISAN* sisan);
    // the same months of an asset impaired in an earlier period too, down to that
    // impairment's floor (GensonMaeShoukyakugakuKanendo);
    int32_t CalcFutuuuShoukyakugaku_2176(SISAN* sisan);
    // the months after this period's impairment, from the value it left
    // (GensonGoShoukyakugaku);
    int32_t CalcFutuuuShoukyakugaku_2174(SISAN* sisan);
    // the whole period of an asset impaired only in an earlier period
    // (GensonKanendoShoukyakugaku).
    int32_t CalcFutuuuShoukyakugaku_2173(SISAN* sisan);

    // Rates around an impairment: before this period's one, after an earlier one, after
    // this period's one.
    void CalcShoukyakuritu_2298(SISAN* sisan);
    void CalcGensonKShoukyakuritu(SISAN* sisan);
    void CalcGensonTShoukyakuritu(SISAN* sisan);

private:
    // WQ_CATCH files its trace entries, and a refusal its origin, under the calculator, as
    // the steps did while they were the calculator's own.
    void AddTrace(CWQException& e, const char* label) const { m_Calc.AddTrace(e, label); }
    CWQException CreateException(const std::string& message) const { return m_Calc.CreateException(message); }
    // The calculator's steps read most often here.
    double RoundSyoukyaku(double amount) { return m_Calc.RoundSyoukyaku(amount); }
    int32_t PeriodStart() const { return m_Calc.PeriodStart(); }
    int32_t PeriodEnd() const { return m_Calc.PeriodEnd(); }
    int32_t IsKintouShoukyaku5NenGenson(SISAN* sisan) { return m_Calc.IsKintouShoukyaku5NenGenson(sisan); }

    void CalcGensonTCase(SISAN* sisan, bool kanendo);
    // The two parts before this period's impairment (without and after an earlier one)
    // differ in the fields they write, their method amounts and the query that stops the
    // increase while the five-year write-off runs.
    struct GensonMaeSide {
        double SISAN::*part;
        double SISAN::*nengaku;
        double SISAN::*tukigaku;
        GensonGaku (SisanImpairment::*houhou)(SISAN*);
        int32_t (SisanImpairment::*gonen)(SISAN*);
    };
    void GensonMaePart(SISAN* sisan, double kisyu, double floor, const GensonMaeSide& side);
    int32_t GensonGonenKubun(SISAN* sisan);
    // A statutory rate table of the calculator looked up by life, acquisition date and
    // transitional rule.
    using GensonRateTable = int32_t (CSisanCalc::*)(int32_t, const YMDDATA&, int32_t, int32_t);
    // The table's rate of the life left, per unit, on the value after this period's impairment.
    double GensonTAtochouboRate(SISAN* sisan, GensonRateTable table, double unit);
    // The method amounts of the four parts by ShoukyakuHouhou.
    GensonGaku GensonMaeHouhouGaku(SISAN* sisan);
    GensonGaku GensonMaeKanendoHouhouGaku(SISAN* sisan);
    GensonGaku GensonGoHouhouGaku(SISAN* sisan);
    double GensonKanendoHouhouGaku(SISAN* sisan);
    // The entered current depreciation cut to the months of use of its span.
    double GensonToukiInput(SISAN* sisan);
    // Fiscal years back from this period (0) to the one holding the date, searched no
    // further back than the useful life less 2; -1 when none holds it.
    int32_t GensonNendoKazu(SISAN* sisan, int32_t ymd);
    // Months the year's amounts run over: the period's, or the interim months.
    int32_t GensonKessanTukisuu() const;
    bool GensonStraddleStop(SISAN* sisan, double boka);
    double GensonKanendoGonenKiso(SISAN* sisan);
    // The rate rules of the two after-impairment rates.
    int32_t GensonKBasicRate(SISAN* sisan);
    int32_t GensonKRevisedRate(SISAN* sisan);
    int32_t GensonTBasicRate(SISAN* sisan);
    // The rate of a life left, looked up in the 200% table by rateLife, from the residual
    // kept and the basis the impairment left.
    int32_t GensonBasicRate(SISAN* sisan, int32_t life, int32_t rateLife, double residual, double basis);
    int32_t GensonAfterRate(SISAN* sisan, bool touki);

    // The calculator whose settings, dates and shared steps the block reads.
    CSisanCalc& m_Calc;
};

}  // namespace wq
