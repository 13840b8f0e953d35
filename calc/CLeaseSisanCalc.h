// The lease calculator: recalculates one LEASESISAN for the business's fiscal year (the
// present value of the payments, the implicit interest rate, the opening balances, the
// twelve fiscal months with each payment split into principal, interest and consumption
// tax, the year's totals and the lease register), and checks, normalises and filters
// lease records. Amounts are yen as double; rates are integers in 0.0001 percent
// (35000 = 3.5%); dates are YYYYMMDD numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/CCalcBase.h"
#include "model/NENDODATA.h"
#include "model/YMDDATA.h"

namespace wq {

struct KANYOSAKI;
struct LEASESISAN;

class CLeaseSisanCalc : public CCalcBase {
public:
    WQ_DECLARE_RUNTIME_CLASS(CLeaseSisanCalc)

    // A century of monthly payments. A payment count outside 0..this is taken as no
    // payments at all, so that no stored value can size an endless schedule.
    static constexpr int32_t kMaxShiharaiKaisuu = 1200;

    CLeaseSisanCalc() = default;

    // ----- Calling protocol: SetData, SetJigyounendoData (both of CCalcBase), CalcAll -----
    // Refuses before SetJigyounendoData, leaving the record untouched.
    void CalcAll(LEASESISAN* rec);

    // ----- The whole lease -----
    void CalcGenzaikati(LEASESISAN* rec);
    void CalcKeijyoukagaku(LEASESISAN* rec);
    void CalcNennrisiritu(LEASESISAN* rec);
    void CalcShiharaiLeaseSougaku(LEASESISAN* rec);
    void CalcShouhizeiShiharaiLeaseSougaku(LEASESISAN* rec);
    // Opening balances: entered for a lease whose payments began before the period,
    // else the whole contract.
    void CalcKisyuZandakaKubun(LEASESISAN* rec);
    void CalcKisyuShiharaiKaisuu(LEASESISAN* rec);
    void CalcKisyuShiharaiLeaseZandaka(LEASESISAN* rec);
    void CalcKisyuShouhizeiShiharaiLeaseZandaka(LEASESISAN* rec);
    void CalcKisyuGanponSoutougaku(LEASESISAN* rec);
    void CalcKisyuRisokuSoutougaku(LEASESISAN* rec);
    void CalcKisyuShouhizeiSaimu(LEASESISAN* rec);

    // ----- One fiscal month, 0..11 -----
    void CalcShiharaiLease(LEASESISAN* rec, int32_t month);
    void CalcShiharaiKaisuu(LEASESISAN* rec, int32_t month);
    void CalcShouhizeiShiharaiLease(LEASESISAN* rec, int32_t month);
    void CalcGanponSoutougaku(LEASESISAN* rec, int32_t month);
    void CalcRisokuSoutougaku(LEASESISAN* rec, int32_t month);
    void CalcShouhizeiSaimu(LEASESISAN* rec, int32_t month);
    void CalcShiharaiLeaseZandaka(LEASESISAN* rec, int32_t month);
    void CalcShouhizeiShiharaiLeaseZandaka(LEASESISAN* rec, int32_t month);
    void CalcGanponZandaka(LEASESISAN* rec, int32_t month);

    // ----- The year and the register -----
    void CalcLeaseUtiwake(LEASESISAN* rec);
    void CalcLeaseDaichou(LEASESISAN* rec);

    // ----- Helpers -----
    // Months between payments: 1, 2, 3, 4, 6 or 12; 0 for an interval code outside 1..6.
    int32_t CalcShiharaiKankaku(const LEASESISAN* rec) const;
    // 1 when a payment falls in the month of the date, given what is still to be paid
    // before it.
    int32_t CalcLeaseShiharai(LEASESISAN* rec, double zandaka, YMDDATA nengetu);
    // The interest of the payment with this ordinal on a principal balance.
    double CalcRisokuSoutougakuCalc(LEASESISAN* rec, double ganpon, int32_t kaime);
    // Interest spread evenly over the payments.
    double CalcTeigakuRisokuSoutougaku(LEASESISAN* rec);
    // Rounding kind 1 cut, 2 up, any other half up, as the decimal class's flag.
    int32_t ChangeBcdMode(int32_t kind) const;
    // The discounted payments of the last present value, the discounted guarantee and
    // the total.
    const std::vector<double>& GetGenzaikatiSchedule() const { return m_Genzaikati; }
    // The payment count the calculation uses (0 for one out of range).
    static int32_t ShiharaiKaisuuUsed(const LEASESISAN* rec);

    // ----- Record check, transfers and list conditions -----
    // 0, or the code of the first check the record fails; the computed fields must be
    // current.
    int32_t ErrorCheck(LEASESISAN* rec);
    // 1 when the record keeps at least one real transfer; else its transfer area is
    // cleared and 0 is returned.
    int32_t CalcIdou(LEASESISAN* rec);
    // Kind 0 passes everything; kind 1 passes a record whose code and branch code lie
    // within the bounds (an empty bound is open).
    int32_t CheckCodeJyouken(const LEASESISAN* rec, int32_t kind, const std::string& codeFrom,
                             const std::string& bukatuFrom, const std::string& codeTo, const std::string& bukatuTo);
    // Kind 0 passes; 1 a text beginning with the pattern, 2 one containing it; an empty
    // pattern passes only an empty text.
    int32_t CheckMojiJyouken(const std::string& text, int32_t kind, const std::string& pattern) const;
    // Kind 0 passes; kind 1 a date within two era dates whose day may be missing. The
    // date counts as empty unless one of its three parts is given.
    int32_t CheckYMDJyouken(int32_t kind, int32_t ymd, int32_t hasYear, int32_t hasMonth, int32_t hasDay,
                            const YMDDATA& from, const YMDDATA& to) const;
    // YYYYMMDD of an era date; 0 when it is no date.
    int32_t GetWarekiYMD(int32_t era, int32_t year, int32_t month, int32_t day) const;
    // Where an era year and month lie against the era: 0 outside it, 1 inside, 2 the
    // month the era begins in (ymd: its first day), 3 the month it ends in (ymd: its
    // last day).
    int32_t CheckWarekiMonth(int32_t era, int32_t year, int32_t month, int32_t* ymd) const;

private:
    const KANYOSAKI& Kanyosaki() const;
    static bool IsShisanka(const LEASESISAN* rec);
    double RoundByKind(double amount, int32_t kind) const;
    double RoundLease(double amount) const;
    // Balances after the month before (the opening ones for month 0).
    double PrevShiharaiZandaka(const LEASESISAN* rec, int32_t month) const;
    double PrevShouhizeiZandaka(const LEASESISAN* rec, int32_t month) const;
    double PrevGanponZandaka(const LEASESISAN* rec, int32_t month) const;
    void CalcNengetu(LEASESISAN* rec);
    // The interest by the lease's method, as for a month whose amounts were not entered.
    double RisokuByMethod(LEASESISAN* rec, int32_t month);
    void ClearIdou(LEASESISAN* rec);
    // 1 when the transfers keep their regions: the linked fixed asset is a tangible,
    // depreciable one still on the books.
    int32_t IsTiikiKeep(LEASESISAN* rec);

    std::vector<double> m_Genzaikati;
};

}  // namespace wq
