// What the asset tables and the lump-sum totals take from the data set that owns them:
// the business settings, the code tables their link columns point into, the fixed-asset
// table a lease links to, and the data set's link for the calculators they run. The data
// set implements it, so records never reach the data set itself.
#pragma once

#include "model/RecordColumn.h"

namespace wq {

class CWQCodeData;
class CWQLeaseSisan;
class CWQSisan;
class CCalcBase;
class CWQYMDCalc;
struct KANYOSAKI;

class IRecordContext {
public:
    // The business settings; null while the data set holds none.
    virtual const KANYOSAKI* RecordSettings() const = 0;
    // The code table a link column of that kind points into; null for a kind that names
    // no table or a table the data set does not hold.
    virtual const CWQCodeData* LinkedTable(ColumnLink link) const = 0;
    // The fixed assets a capitalised lease is linked to by key; null when not held.
    virtual CWQSisan* FixedAssets() const = 0;
    // The leases, which keep the fixed asset under their key through the carry-forward
    // while they run; null when the data set holds none.
    virtual const CWQLeaseSisan* LeaseAssets() const { return nullptr; }
    // Gives a calculator made for one check the same data set as the loaded tables', so
    // it counts months and reads the settings as they do.
    virtual void LinkCalculator(CCalcBase& calc) = 0;
    virtual void LinkCalculator(CWQYMDCalc& calc) = 0;

protected:
    ~IRecordContext() = default;
};

}  // namespace wq
