// The set-up the three depreciation calculators share: the data set (or another context)
// they read the settings from, their own fiscal-date calculator set to the fiscal year,
// and the rounding of amounts by the business's rounding kinds.
#pragma once

#include <cstdint>

#include "core/CComObject.h"
#include "core/CWQYMDCalc.h"
#include "model/NENDODATA.h"
#include "model/YMDDATA.h"

namespace wq {

class ICalcContext;
struct KANYOSAKI;

class CCalcBase : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CCalcBase)

    // Binds the calculator, and its fiscal-date calculator, to the context's settings.
    void SetData(ICalcContext* data);
    ICalcContext* GetData() const { return m_pData; }
    // Fiscal start and end, establishment date and interim date; makes the calculator
    // ready.
    void SetJigyounendoData(YMDDATA from, YMDDATA to, YMDDATA seturitu, YMDDATA cyuukan);
    bool IsReady() const { return m_Ready != 0; }
    const NENDODATA& GetNendoData() const { return m_NendoData; }

protected:
    CCalcBase() = default;

    // The fiscal block of the year, without a trace entry of its own.
    void SetNendo(YMDDATA from, YMDDATA to, YMDDATA seturitu, YMDDATA cyuukan);
    // The bound settings; refused with the message when there are none.
    const KANYOSAKI& Settings(const char* missing) const;
    // The decimal flag of a rounding kind; any other kind is refused with `bad`.
    short BcdModeOf(int32_t kind, const char* bad) const;
    // The same of a kind from the business settings' column of that name; any other kind
    // is refused naming the column.
    short SettingsBcdModeOf(int32_t kind, const char* column) const;
    // The amount rounded to whole yen by a rounding kind; any other kind is refused.
    double RoundByKindOrRefuse(double amount, int32_t kind, const char* bad) const;

    ICalcContext* m_pData = nullptr;
    CWQYMDCalc m_YMDCalc;
    NENDODATA m_NendoData;
    int32_t m_Ready = 0;
};

}  // namespace wq
