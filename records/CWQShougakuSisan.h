// The small-amount asset table (WqShougakuSisan): one SHOUGAKUSISAN per item, keyed like
// the fixed assets. It sorts by key and by its two dates only.
#pragma once

#include <cstdint>

#include "records/CWQSisanCodeData.h"
#include "model/SHOUGAKUSISAN.h"

namespace wq {

class CWQShougakuSisan : public CWQSisanTable<SHOUGAKUSISAN> {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQShougakuSisan)

    CWQShougakuSisan();

    // Appends the data set's small-amount assets in key order; an unknown asset type
    // leaves the item without one.
    void Read(CVelkWndProcessingMsg* progress) override;

    // Orders: 1 key, 2 acquisition date, 3 service date; the grouping is not used.
    void DataSort(int32_t kind, int32_t grouping) override;

protected:
    int32_t _fnSortYMD(const CODEHEADER* record, int32_t kind) const override;
    bool _fnIsSortKind(int32_t kind) const override { return kind == 1 || kind == 2 || kind == 5; }
    bool _fnReadRowRule(Block& block, CVelkDBARecordset* rs) override;
};

}  // namespace wq
