// The lease table (WqLeaseSisan): one LEASESISAN per leased item, keyed like the fixed
// assets; kinds 1 and 2 are linked to the fixed asset of the same key.
#pragma once

#include <cstdint>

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

    // Orders: 1 key, 5 contract start, 6 first payment date; grouping 1 groups by asset
    // type first.
    void DataSort(int32_t kind, int32_t grouping) override;

protected:
    int32_t _fnSortYMD(const CODEHEADER* record, int32_t kind) const override;
    const char* _fnSortKindError() const override;
    bool _fnReadRowRule(Block& block, CVelkDBARecordset* rs) override;
    const char* _fnAssetKindName() const override { return "リース資産"; }
};

}  // namespace wq
