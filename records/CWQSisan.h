// The fixed-asset table (WqSisan): one SISAN per asset, keyed by code and split code.
#pragma once

#include <cstdint>

#include "records/CWQSisanCodeData.h"
#include "model/SISAN.h"

namespace wq {

class CSisanCalc;
struct SisanCarryYear;

class CWQSisan : public CWQSisanTable<SISAN> {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQSisan)

    CWQSisan();

    // Appends the data set's fixed assets in key order, links resolved and stored values
    // made consistent for the engine. A row whose asset type does not exist is left out
    // and named in a warning.
    void Read(CVelkWndProcessingMsg* progress) override;
    // Replaces the data set's fixed-asset rows by the records; refuses, changing nothing,
    // while an asset to be saved has no asset type.
    void Write(CVelkWndProcessingMsg* progress) override;

    // Orders: 1 key, 2 acquisition date, 3 service date; grouping 1 groups by asset type
    // first. Another order is refused; another grouping leaves the order as it is.
    void DataSort(int32_t kind, int32_t grouping) override;

    // The year-end carry-forward: every asset recalculated for the closing year from..to,
    // those that have left the business (and are no longer needed for the next fixed-asset
    // tax declaration, nor held by a running lease) dropped, the others given their opening
    // values of the year that starts on newStart; then the whole table is written. Runs
    // inside the caller's transaction. The records change only once every asset has been
    // carried: an asset that cannot be carried raises, naming it, with every record as it
    // was. The settings must still hold the closing year's twelve periods.
    void CopyData(CVelkWndProcessingMsg* progress, const YMDDATA& from, const YMDDATA& to,
                  const YMDDATA& newStart) override;
    using CWQSisanCodeData::CopyData;

    // Options of the carry-forward.
    void SetCihouzeiTaiyouNennsuuFlag(int32_t flag) { m_CihouzeiTaiyouNennsuuFlag = flag; }
    void SetKurinobeCutFlag(int32_t flag) { m_KurinobeCutFlag = flag; }
    int32_t GetCihouzeiTaiyouNennsuuFlag() const { return m_CihouzeiTaiyouNennsuuFlag; }
    int32_t GetKurinobeCutFlag() const { return m_KurinobeCutFlag; }

protected:
    int32_t _fnSortYMD(const CODEHEADER* record, int32_t kind) const override;
    bool _fnReadRowRule(Block& block, CVelkDBARecordset* rs) override;
    const char* _fnAssetKindName() const override { return "固定資産"; }
    const char* _fnDataName() const override { return "SISAN"; }
    // A new asset is depreciable, calculated for part of a year, dated in the newest era.
    void _fnDataDefaults(SISAN& s) const override;
    // An asset that is not retired carries no retirement date.
    void _fnAfterSetData(SISAN& s) const override;

private:
    // ----- Carry-forward (CWQSisan_Copy*.cpp) -----
    // The drop tests: 1 when the record may go as far as its retirement (in place) is
    // concerned; _fnDataCutLease 0 when a running lease holds the key.
    int32_t _fnDataCutJyokyaku(SISAN& s, const SisanCarryYear& y);
    int32_t _fnDataCutYuusi(SISAN& s, const SisanCarryYear& y);
    int32_t _fnDataCutLease(const std::string& key, const SisanCarryYear& y);
    // One recalculated record into the next year; false when it is dropped.
    bool _fnCarryRecord(SISAN& s, const std::string& key, const SisanCarryYear& y);
    // This year's impairment moved to the earlier-period block.
    void _fnCopyGenson(SISAN& s, CSisanCalc& calc);
    void _fnCopyGensonTouki(SISAN& s);

    int32_t m_CihouzeiTaiyouNennsuuFlag = 0;
    int32_t m_KurinobeCutFlag = 0;
};

// The caller's order and grouping as a sort kind of the asset tables; 0 leaves the order
// unchanged; refuses an order outside the three of the table.
int32_t SisanSortKind(int32_t kind, int32_t grouping, const int32_t (&orders)[3]);

}  // namespace wq
