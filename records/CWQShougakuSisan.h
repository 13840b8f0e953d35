// The small-amount asset table (WqShougakuSisan): one SHOUGAKUSISAN per item, keyed like
// the fixed assets. It sorts by key and by its two dates only.
#pragma once

#include <cstdint>
#include <string>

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
    // Replaces the data set's small-amount rows by the records, items without an asset
    // type included.
    void Write(CVelkWndProcessingMsg* progress) override;

    // The yearly total of the small-amount special rule: empty while the items put into
    // service in the fiscal year cost no more than the limit (3,000,000 yen, or that
    // share of it for a year of other than twelve months when prorate is 1), else the
    // message naming the limit. Fiscal years wholly before 1 April 2006 are not checked.
    std::string CheckGoukeiKingaku(int32_t prorate, const YMDDATA& from, const YMDDATA& to,
                                   const YMDDATA& seturitu) const;
    // An amount for messages: empty for 0, else right-aligned in 15 characters, with
    // thousands separators unless width is less than the amount's digits.
    static std::string _fnGetKingakuString(double amount, int32_t width);

    // Orders: 1 key, 2 acquisition date, 3 service date; the grouping is not used.
    void DataSort(int32_t kind, int32_t grouping) override;

    // The year-end carry-forward: from..to is the year being closed, newStart the first day
    // of the next. Items whose decrease has been declared are dropped; when the next year
    // begins in another calendar year, the others take this declaration's values as the
    // previous ones and their region moves with the last transfer. Every kept item loses
    // its entered reasons and transfers. The values carried are those of the last
    // recalculation; the table is then saved inside the caller's transaction.
    void CopyData(CVelkWndProcessingMsg* progress, const YMDDATA& from, const YMDDATA& to,
                  const YMDDATA& newStart) override;
    // 1 when a decreased item (GenshouSisanKubun 1) leaves the table at a carry-forward
    // into the year starting newStart: acquired and decreased in one calendar year (not
    // on 1 January), decreased in another calendar year than newStart's, or decreased
    // on 1 January. from and to take no part.
    int32_t _fnDataCutJyokyaku(const SHOUGAKUSISAN& item, const YMDDATA& newStart, const YMDDATA& from,
                               const YMDDATA& to) const;

protected:
    int32_t _fnSortYMD(const CODEHEADER* record, int32_t kind) const override;
    bool _fnIsSortKind(int32_t kind) const override { return kind == 1 || kind == 2 || kind == 5; }
    bool _fnReadRowRule(Block& block, CVelkDBARecordset* rs) override;
    bool _fnKeepsRecordWithoutSisanSyurui() const override { return true; }
    const char* _fnAssetKindName() const override { return "少額減価償却資産"; }
    const char* _fnDataName() const override { return "SHOUGAKUSISAN"; }
};

}  // namespace wq
