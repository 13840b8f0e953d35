// The recalculation a load runs on the assets it has just read: every fixed, small-amount
// and lease asset worked out for the fiscal year as of its last day, the fixed assets'
// costs taken over from their leases settled, and the assets the statement will leave out
// named. The data set reads its tables; this step sits on top of it and the calculators.
#pragma once

#include <memory>

namespace wq {

class CWQData;
class CSisanCalc;
class CLeaseSisanCalc;

class DataSetRecalc {
public:
    // The calculators are set up for the data set's fiscal year here; the tables need
    // not be read yet.
    explicit DataSetRecalc(CWQData& data);
    ~DataSetRecalc();
    DataSetRecalc(const DataSetRecalc&) = delete;
    DataSetRecalc& operator=(const DataSetRecalc&) = delete;

    // Each step runs once its table has been read, in this order.
    void CalcSisan();
    void CalcShougakuSisan();
    void CalcLeaseSisan();
    // A fixed asset whose cost was taken over from its lease keeps that kind only while
    // the lease's recorded amount differs from the cost; otherwise the cost counts as
    // entered.
    void SettleLeaseSyutokugaku();
    // The fixed assets the statement will leave out for a failed record check or a date
    // after the year, named with their reasons in one warning.
    void ReportLeftOutSisan();

private:
    CWQData& m_Data;
    std::unique_ptr<CSisanCalc> m_pSisanCalc;
    std::unique_ptr<CLeaseSisanCalc> m_pLeaseCalc;
};

}  // namespace wq
