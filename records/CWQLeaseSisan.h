// The lease table (WqLeaseSisan): one LEASESISAN per leased item, keyed like the fixed
// assets; kinds 1 and 2 are linked to the fixed asset of the same key.
#pragma once

#include <cstdint>

#include "records/CWQSisanCodeData.h"
#include "records/LEASESISAN.h"

namespace wq {

class CWQLeaseSisan : public CWQSisanTable<LEASESISAN> {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQLeaseSisan)

    CWQLeaseSisan();

    // Orders: 1 key, 5 contract start, 6 first payment date; grouping 1 groups by asset
    // type first.
    void DataSort(int32_t kind, int32_t grouping) override;

protected:
    int32_t _fnSortYMD(const CODEHEADER* record, int32_t kind) const override;
    const char* _fnSortKindError() const override;
};

}  // namespace wq
