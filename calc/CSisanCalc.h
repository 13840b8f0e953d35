// The depreciation calculator of fixed assets: bound to a data set, given the fiscal year
// once and a calculation date, it recalculates SISAN records in place. This part holds the
// calling protocol, the rounding of amounts by the business's rounding kinds, the
// statutory rates (thousandths; guarantee rates hundred-thousandths) and month counts.
#pragma once

#include <cstdint>

#include "core/CComObject.h"
#include "core/CWQUty.h"
#include "core/CWQYMDCalc.h"
#include "core/NENDODATA.h"
#include "core/YMDDATA.h"

namespace wq {

class CWQData;
struct KANYOSAKI;
struct SISAN;

class CSisanCalc : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CSisanCalc)

    // YYYYMMDD markers: no date entered, and a service date not yet reached.
    static constexpr int32_t kEmptyYMD = 18010101;
    static constexpr int32_t kNotYetYMD = 29991231;

    CSisanCalc() = default;

    // ----- Calling protocol: SetData, SetJigyounendoData, SetKeisanSiteibi, CalcAll -----
    void SetData(CWQData* data);
    CWQData* GetData() const { return m_pData; }
    // Fiscal start and end, establishment date and interim date; makes the calculator
    // ready.
    void SetJigyounendoData(YMDDATA from, YMDDATA to, YMDDATA seturitu, YMDDATA cyuukan);
    // The calculation date (YYYYMMDD), the interim month mode (2: an interim settlement
    // counts the whole year's months) and the settlement kind (1 annual, 2 interim).
    void SetKeisanSiteibi(int32_t keisanSiteibi, int32_t cyukanTukisuuMode, int32_t kessanKubun);
    int32_t GetKeisanSiteibi() const { return m_KeisanSiteibi; }
    int32_t GetCyukanTukisuuMode() const { return m_CyukanTukisuuMode; }
    int32_t GetKessanKubun() const { return m_KessanKubun; }
    bool IsReady() const { return m_Ready != 0; }
    const NENDODATA& GetNendoData() const { return m_NendoData; }
    // Recalculates one record; refuses before SetJigyounendoData.
    void CalcAll(SISAN* sisan);

    // ----- Rounding -----
    // Rounding kind 1 truncate, 2 round up, 3 round half up as the decimal class's flag.
    int32_t ChangeBcdMode(int32_t kind);
    // The amount rounded to whole yen by a rounding kind, through the decimal class.
    double RoundByKind(double amount, int32_t kind);
    // By the business's kind for depreciation amounts, and for residual amounts and limits.
    double RoundSyoukyaku(double amount);
    double RoundZanzon(double amount);

    // ----- Statutory rates by useful life -----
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

    // ----- Month counts -----
    // Months from one YYYYMMDD to another: mode 0 calendar months (not clamped: to before
    // from gives 0 or less), 1 by the business's twelve periods, 2 month-end rule, 99 the
    // business's own mode. An empty or not-yet from date counts from the period start.
    int32_t CalcKikanTukisuu(int32_t from, int32_t to, int32_t mode);

private:
    const KANYOSAKI& Kanyosaki() const;
    template <class F>
    int32_t Rate(F f);

    // Working fields of the monthly blocks: the record spread, the first date of the
    // range, the calculation date and the running amount.
    SISAN* m_pGetugakuSisan = nullptr;
    YMDDATA m_GetugakuFrom;
    YMDDATA m_GetugakuKeisanSiteibi;
    double m_GetugakuRuikei = 0;

    CWQUty m_Uty;
    int32_t m_Ready = 0;
    CWQData* m_pData = nullptr;
    CWQYMDCalc m_YMDCalc;
    int32_t m_KeisanSiteibi = 0;
    int32_t m_CyukanTukisuuMode = 0;
    int32_t m_KessanKubun = 0;
    NENDODATA m_NendoData;
};

}  // namespace wq
