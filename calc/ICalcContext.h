// What the depreciation calculators read from the data set they are bound to: the
// business's settings (rounding kinds, month-count rules, the twelve periods; through
// the settings source their fiscal-date calculators read too), the edition's
// calculation-method switch, the data set's fiscal-date calculator and the master tables
// a transfer's codes are resolved against. The data set implements it; a test that needs
// no more than that may hand a small one of its own.
#pragma once

#include <cstdint>

#include "core/IWqSettingsSource.h"
#include "model/RecordColumn.h"

namespace wq {

class CWQCodeData;
class CWQYMDCalc;

class ICalcContext : public IWqSettingsSource {
public:
    // 1 when the installation's edition makes the accounting side start from the entered
    // cost with the tax adjustments; else 0.
    virtual int32_t IsKeisanSyoriHouhou() const = 0;
    // The data set's own fiscal-date calculator, set to the business's fiscal year.
    virtual CWQYMDCalc* GetYMDCalc() const = 0;
    // The code table a link of that kind points into (offices, departments, regions);
    // null for a table the data set does not hold. The data set answers the asset tables
    // the same question with the same member.
    virtual const CWQCodeData* LinkedTable(ColumnLink link) const = 0;

protected:
    ICalcContext() = default;
    ICalcContext(const ICalcContext&) = default;
    ICalcContext& operator=(const ICalcContext&) = default;
    ~ICalcContext() = default;
};

}  // namespace wq
