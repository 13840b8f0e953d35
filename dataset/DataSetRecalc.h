// The recalculation a load runs on the assets it has just read: every fixed, small-amount
// and lease asset worked out for the fiscal year as of its last day (a fixed asset
// disposed of after the year as held all year), the fixed assets' costs taken over from
// their leases settled, and the assets the statement will leave out named. The data set reads its tables; this step sits on top of it and the calculators.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace wq {

class CWQData;
class CSisanCalc;
class CLeaseSisanCalc;
class CShougakuSisanCalc;
class PinnedCalcContext;

class DataSetRecalc {
public:
    // The calculators are set up for the data set's fiscal year here; the tables need
    // not be read yet.
    explicit DataSetRecalc(CWQData& data);
    ~DataSetRecalc();
    DataSetRecalc(const DataSetRecalc&) = delete;
    DataSetRecalc& operator=(const DataSetRecalc&) = delete;

    // Told the number of fixed assets recalculated so far, on the calling thread only.
    using Progress = std::function<void(int32_t done)>;

    // Each step runs once its table has been read, in this order. The fixed assets are
    // spread over the threads WorkThreadCount() gives; the first failing asset in the
    // table's order stops the load with its error, as the loop of one thread would.
    void CalcSisan(const Progress& progress = {});
    void CalcShougakuSisan();
    void CalcLeaseSisan();
    // A fixed asset whose cost was taken over from its lease keeps that kind only while
    // the lease's recorded amount differs from the cost; otherwise the cost counts as
    // entered.
    void SettleLeaseSyutokugaku();
    // The assets the statement will leave out, named with their reasons in one warning:
    // fixed assets for a failed record check or a date after the year, leases for a
    // failed record check, small-amount items for a service date that fails its check.
    // Fixed assets disposed of after the year's end, which it shows as held all year, are
    // named in another. A disposed asset without a usable disposal date stops the load
    // with a CWQException naming it and the column.
    void ReportLeftOut();
    // The fixed assets still marked for first-year special depreciation although put in
    // service before the year, which get none, named in one warning.
    void ReportTokubetuKanendo();

private:
    void NoteLeftOutSisan();
    void NoteLeftOutShougaku();
    void NoteLeftOutLease();
    void SetUpShougakuCalc(CShougakuSisanCalc& calc);

    std::vector<std::unique_ptr<CSisanCalc>>& WorkerCalcs(int32_t threads);

    CWQData& m_Data;
    std::unique_ptr<CSisanCalc> m_pSisanCalc;
    std::unique_ptr<CLeaseSisanCalc> m_pLeaseCalc;
    // The threads' calculators and the context they share, made on first use.
    std::unique_ptr<PinnedCalcContext> m_pContext;
    std::vector<std::unique_ptr<CSisanCalc>> m_WorkerCalcs;
};

}  // namespace wq
