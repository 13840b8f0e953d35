// The calculator of small-amount depreciable assets (SHOUGAKUSISAN): the whole cost, for
// an individual only its business-use share, is charged to the period the item is put
// into service, and the item is still declared for the fixed-asset tax. Amounts are yen
// as double; residual rates are thousandths; ratios are decimal texts as entered; dates
// are YYYYMMDD numbers beside their era fields.
#pragma once

#include <cstdint>
#include <string>

#include "calc/CCalcBase.h"
#include "model/NENDODATA.h"
#include "model/YMDDATA.h"

namespace wq {

class ICalcContext;
struct KANYOSAKI;
struct SHOUGAKUSISAN;

// What the calculator is set up with: the business's establishment date, the fiscal
// period, the date as of which items count as put into service, and the data set.
struct SHOUGAKUCALCINFO {
    YMDDATA SeturituYMD;
    YMDDATA JigyonendoFrom;
    YMDDATA JigyonendoTo;
    YMDDATA KeisanSiteibi;
    ICalcContext* pData = nullptr;
};

class CShougakuSisanCalc : public CCalcBase {
public:
    WQ_DECLARE_RUNTIME_CLASS(CShougakuSisanCalc)

    CShougakuSisanCalc() = default;

    // Binds the data set and sets the fiscal year; may be called again, the last call
    // counts. Takes the place of CCalcBase's SetJigyounendoData.
    void SetJigyounendoData(const SHOUGAKUCALCINFO* info);
    // Every step below in its fixed order, the declaration steps with the item's own
    // region.
    void CalcAll(SHOUGAKUSISAN* rec);

    // ----- Date checks and classes -----
    // 0; 4 unusable decrease date; 5 before the period; 6 after it; 8 before the
    // service date of an item put into service this period.
    int32_t CheckYMDJyokyaku(SHOUGAKUSISAN* rec);
    // 0; 33 unusable or empty service date; 34 no acquisition date; 35 service before
    // acquisition.
    int32_t CheckYMDKyouyou(SHOUGAKUSISAN* rec);
    // 0; 1 unusable acquisition date; 2 before the establishment date; 3 before the
    // entered acquisition date of the declaration.
    int32_t CheckYMDSyutoku(SHOUGAKUSISAN* rec);
    // 0 unusable, 16 in service before the period, 17 put into service from the period
    // start to the calculation date, 18 after the calculation date.
    int32_t GetDataKubunKyouyou(SHOUGAKUSISAN* rec);
    // 0 unusable, 1 acquired before the period, 2 from its start, 3 after the
    // calculation date.
    int32_t GetDataKubunSyutoku(SHOUGAKUSISAN* rec);

    // ----- Amounts -----
    void CalcJigyouSenyouWariai(SHOUGAKUSISAN* rec);
    void CalcToukiShoukyakugaku(SHOUGAKUSISAN* rec);
    void CalcKeihiAnbun(SHOUGAKUSISAN* rec);
    void CalcSyutokukakakuSinkoku(SHOUGAKUSISAN* rec);
    // The region is not used.
    void CalcSyutokuNengetu(SHOUGAKUSISAN* rec, std::string region);
    // The taxable standard is not computed for small-amount items.
    void CalcKazeiHyoujyungaku(SHOUGAKUSISAN* rec, std::string region);
    // Rounding kind 1 truncate, 2 round up, 3 round half up as the decimal class's flag;
    // any other kind is refused.
    int32_t ChangeBcdMode(int32_t kind);

    // ----- Fixed-asset-tax declaration -----
    // 0 not declared, 1 continuing, 2 decrease, 3 increase, for the region asked.
    int32_t GetSikokubunrui(SHOUGAKUSISAN* rec, std::string region);
    // The previous declaration: 0, 1 or 3.
    int32_t GetSikokubunruiZenki(SHOUGAKUSISAN* rec, std::string region);
    // 1 when the item belongs on the declaration.
    int32_t GetSinkokushoStatus(SHOUGAKUSISAN* rec);
    // Declaration years elapsed since the date; -1 for none.
    int32_t GetZennenSyutokuKuKubun(const YMDDATA& date, int32_t kisyuchoubokakakuInputKubun);
    void CalcZoukaGenshouJiyuu(SHOUGAKUSISAN* rec, std::string region);
    void CalcHyoukagaku(SHOUGAKUSISAN* rec, std::string region);
    void CalcHyoukagakuZenki(SHOUGAKUSISAN* rec, std::string region);
    void CalcChouboKagaku(SHOUGAKUSISAN* rec, std::string region);
    void CalcChouboKagakuZenki(SHOUGAKUSISAN* rec, std::string region);
    // 5% of the declared cost, truncated to whole yen; 0 when not positive.
    double ChouboHyoukaLimit(SHOUGAKUSISAN* rec);
    // Fixed-asset-tax residual rates; 0 for life 0 and above 100.
    int32_t GetZanzonrituSyonen(int32_t life);
    int32_t GetZanzonritu(int32_t life);

private:
    const KANYOSAKI& Kanyosaki() const;
    bool IsKojin() const;
    // The business-use share of the cost as the business rounds depreciation.
    double WariaiShoukyakugaku(const SHOUGAKUSISAN* rec);

    // Declaration helpers.
    bool IsOwnRegion(const SHOUGAKUSISAN* rec, const std::string& region) const;
    bool IsFormerRegion(const SHOUGAKUSISAN* rec, const std::string& region) const;
    bool InCurrentWindow(int32_t ymd) const;
    bool InPreviousWindow(int32_t ymd) const;
    // The service date for an item with an entered opening book value, else the
    // declaration's acquisition date.
    static int32_t BaseYMD(const SHOUGAKUSISAN* rec, int32_t syutokuYmd);
    bool IsDeclarable(const SHOUGAKUSISAN* rec, const std::string& region, int32_t syutokuYmd) const;
    // This declaration's class, with an item moved into the region counted as continuing.
    int32_t ToukiBunrui(SHOUGAKUSISAN* rec, const std::string& region);
    double ChouboKagaku(SHOUGAKUSISAN* rec, const std::string& region, int32_t current);

    YMDDATA m_SeturituYMD;
    YMDDATA m_KikanFrom;
    YMDDATA m_KikanTo;
    YMDDATA m_KeisanSiteibi;
};

}  // namespace wq
