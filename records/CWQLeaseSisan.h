// The lease table (WqLeaseSisan): one LEASESISAN per leased item, keyed like the fixed
// assets; kinds 1 and 2 are linked to the fixed asset of the same key.
#pragma once

#include <cstdint>
#include <string>

#include "records/CWQSisanCodeData.h"
#include "model/LEASESISAN.h"

namespace wq {

class CWQLeaseSisan : public CWQSisanTable<LEASESISAN> {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQLeaseSisan)

    CWQLeaseSisan();

    // Appends the data set's leases in key order; kinds 1 and 2 are linked to the fixed
    // asset of the same key, so the fixed assets are read first. A row whose asset type
    // does not exist is left out and named in a warning.
    void Read(CVelkWndProcessingMsg* progress) override;
    // Replaces the data set's lease rows by the records; refuses, changing nothing, while a
    // lease to be saved has no asset type.
    void Write(CVelkWndProcessingMsg* progress) override;

    // The record maintenance of the asset tables under the names callers of the lease
    // table use; a new lease's data is all zero.
    LEASESISAN GetLeaseSisanData(const std::string& key) const { return GetSisanData(key); }
    int32_t SetLeaseSisanData(const std::string& key, const LEASESISAN& data) { return SetSisanData(key, data); }
    void SetLeaseSisanDataDEF(LEASESISAN* data) const { SetSisanDataDEF(data); }

    // Orders: 1 key, 5 contract start, 6 first payment date; grouping 1 groups by asset
    // type first.
    void DataSort(int32_t kind, int32_t grouping) override;

    // The year-end carry-forward: every lease recalculated for from..to (the closing year,
    // as the settings still hold it), the leases cancelled by its last day dropped unless
    // a fixed asset holds their key, the others opening the next year with the closing
    // balances and no month inputs or transfers; then the table is saved inside the
    // caller's transaction. A lease that fails its recalculation stops the carry before
    // any lease is dropped or carried, with the record unchanged and named in the error.
    void CopyData(CVelkWndProcessingMsg* progress, const YMDDATA& from, const YMDDATA& to,
                  const YMDDATA& newStart) override;
    // 1 when the lease leaves the table at the carry-forward: cancelled (after its
    // recalculation) on or before the last day, and no fixed asset under its key.
    int32_t _fnDataCut(const CODEHEADER* record, const YMDDATA& from, const YMDDATA& to) const;

protected:
    // A capitalised lease (kinds 1 and 2) points at the fixed asset under its key, when
    // the fixed assets hold one.
    void _fnLinkSisan(LEASESISAN& lease, const std::string& key) const;
    int32_t _fnSortYMD(const CODEHEADER* record, int32_t kind) const override;
    const char* _fnSortKindError() const override;
    bool _fnReadRowRule(Block& block, CVelkDBARecordset* rs) override;
    const char* _fnAssetKindName() const override { return "リース資産"; }
    const char* _fnDataName() const override { return "LEASESISAN"; }
};

}  // namespace wq
