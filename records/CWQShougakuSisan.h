// The small-amount asset table (WqShougakuSisan): one SHOUGAKUSISAN per item, keyed like
// the fixed assets. It sorts by key and by its two dates only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/CWQSisanCodeData.h"
#include "model/SHOUGAKUSISAN.h"

namespace wq {

// An item of the small-amount special rule as its messages name it.
struct ShougakuTokureiItem {
    std::string code;  // the asset code, with "-" and the split code when there is one
    std::string name;
    double cost = 0;
};

// The items put into service in one fiscal year against the special rule's limits. An
// item qualifies only below 300,000 yen; the qualifying items of 100,000 yen or more may
// together cost no more than the limit. Items below 100,000 yen are necessary expenses in
// their own right and count toward nothing.
struct ShougakuTokurei {
    // 3,000,000 yen, or months / 12 of it, truncated to the yen.
    double limit = 0;
    // The months the limit was prorated over; 12 when it was not.
    int32_t months = 12;
    // The cost of the items in counted.
    double total = 0;
    // From 100,000 up to 300,000 yen, in the table's order.
    std::vector<ShougakuTokureiItem> counted;
    // 300,000 yen or more, in the table's order.
    std::vector<ShougakuTokureiItem> notEligible;
};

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

    // The items put into service in the fiscal year from..to against the special rule's
    // limits; the limit is 3,000,000 yen, prorated by the year's months when prorate is 1
    // and the year (from the founding date, when the business began within it) is not
    // twelve months long. A fiscal year wholly before 1 April 2006 finds nothing, and a
    // limit of 0.
    ShougakuTokurei CheckTokurei(int32_t prorate, const YMDDATA& from, const YMDDATA& to,
                                 const YMDDATA& seturitu) const;
    // The rule's check in words: empty while CheckTokurei finds no item of 300,000 yen or
    // more and a total within the limit, else the message naming the limit, the total
    // and the items, and telling the person to register them as depreciable assets. The
    // statement export refuses to write the year's small-amount line while it is not
    // empty; which items leave the rule is the taxpayer's choice, never the program's.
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
