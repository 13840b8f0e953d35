// The frame every annex-16 form builder shares: the build's fixed order of steps, the row
// lists and total rows of its one or two sections, the page count, the two filters every
// family asks, and the one set of tools the families sort, total and fill pages with.
// A family fills in the steps; a step it has not got refuses as not available.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/CSisanCalc.h"
#include "core/CComObject.h"
#include "core/CWQUty.h"
#include "forms/BEPINFO.h"
#include "forms/BEPPYOULINE.h"
#include "forms/BEPPYOU_KUBUN.h"
#include "forms/HOUJINZEI.h"
#include "forms/IFormContext.h"

namespace wq {

struct IKKATUGOUKEI;
struct KANYOSAKI;
struct SISAN;

class CWQBeppyou : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou)

    // Rows of one printed page in the families that do not say otherwise.
    static constexpr int32_t kPageRows = 5;

    ~CWQBeppyou() override;
    CWQBeppyou(const CWQBeppyou&) = delete;
    CWQBeppyou& operator=(const CWQBeppyou&) = delete;

    // The data set calls it once, right after construction.
    void SetData(IFormContext* data) { Data = data; }
    IFormContext* GetData() const { return Data; }
    BEPPYOU_KUBUN GetFormId() const { return m_FormId; }
    int32_t GetSectionCount() const { return SectionCount; }

    // ----- The build -----
    // SetKeisanSiteibi, then the totals table for output case 1 and the detail table for
    // any other. Refused before SetData.
    virtual void ReCalcData();
    virtual void MakeMeisaihyouData();
    virtual void MakeGoukeiHyouData();
    // The pages of the larger section, a part page counting as a page.
    virtual int32_t GetTotalPage();
    // The section's rows (0 or 1); null for a section the builder does not have.
    virtual const std::vector<BEPPYOULINE*>* GetDataArray(int32_t section) const;

    // ----- The filters every family shares -----
    // 1 when the fixed asset may appear on an annex-16 form at all: acquired by the
    // calculation date, not a capital expenditure of kind 2, not disposed of in an earlier
    // period, depreciated, and not disposed of in place before the fiscal year.
    int32_t ComUsedCheck(const SISAN& sisan);
    // 1 when the lump-sum row has an amount to show.
    int32_t ComUsedCheckIkkatu(const IKKATUGOUKEI& row);

    // ----- The family's steps, in the order a build runs them -----
    virtual void SetKeisanSiteibi();
    // Frees every row and total of the builder.
    virtual void ClearData();
    virtual void DataCopy();
    virtual void ReCalcItem();
    // 1 keeps the row in the section, 0 drops it.
    virtual int32_t MeisaihyouUsedCheck(BEPPYOULINE* line, int32_t section);
    // Makes the row a detail row and fills its columns.
    virtual void AddMeisaihyou(BEPPYOULINE* line, int32_t section);
    // Takes the row at index out of the section and frees it; a bad index raises
    // std::out_of_range.
    virtual void DeleteItem(int32_t index, int32_t section);
    virtual void SortMeisaihyou(int32_t section);
    virtual void AddGoukeihyou(int32_t section);
    virtual void InsertMeisaiGoukei(int32_t section);
    virtual void AjustMeisaihyou(int32_t section);
    virtual void AjustGoukeihyou(int32_t section);
    // Categories of the asset filters: none of the other three, special depreciation,
    // acquired in the period, disposed of in the period. 0 in a family without them.
    virtual int32_t GetSonotaKubunUmu(const SISAN& sisan);
    virtual int32_t GetTokubetuShoukyakuUmu(const SISAN& sisan);
    virtual int32_t GetCyutoSisanUmu(const SISAN& sisan);
    virtual int32_t GetJyokyakuUmu(const SISAN& sisan);
    // The output case of the builder's form.
    virtual int32_t GetOutPutCase();
    // count blank rows inserted at index, or appended; a count below 1 adds nothing.
    virtual void InsertSpace(int32_t count, int32_t index, int32_t section);
    virtual void AddSpace(int32_t count, int32_t section);

protected:
    CWQBeppyou(BEPPYOU_KUBUN formId, int32_t sectionCount);

    [[noreturn]] void NotAvailable(const char* operation) const;

    // ----- Settings, read afresh wherever a step needs them -----
    IFormContext& Context() const;
    const HOUJINZEI& Common() const;
    const KANYOSAKI& Business() const;
    // The form's settings record, and the one-section kind of it; the second refuses a
    // form whose record has no single list of conditions.
    BEPINFO& FormInfo() const;
    const BEPINFO_ONESECTION& OneSection() const;
    // The calculator given the data set, the business's fiscal year and the forms'
    // calculation date with their settlement kind.
    void PrepareCalc(CSisanCalc& calc) const;
    // Recalculates the data set's lease records in place for the business's fiscal year,
    // as the forms that list leases or lump sums do before they copy.
    void RecalcDataSetLeases();

    // ----- Rows: every row is made and freed here -----
    // A new zeroed row of the family's own kind for the section; blank rows, copies and
    // totals are all made by it.
    virtual std::unique_ptr<BEPPYOULINE> NewLine(int32_t section) const;
    // Takes a new row into the builder's keeping.
    BEPPYOULINE* AdoptLine(std::unique_ptr<BEPPYOULINE> line);
    BEPPYOULINE* MakeLine(int32_t section) { return AdoptLine(NewLine(section)); }
    void FreeLine(BEPPYOULINE* line);
    // The section's list; a section outside 0 and 1 raises std::out_of_range.
    std::vector<BEPPYOULINE*>& Lines(int32_t section);
    const std::vector<BEPPYOULINE*>& Lines(int32_t section) const;
    int32_t LineCount(int32_t section) const { return static_cast<int32_t>(Lines(section).size()); }
    BEPPYOULINE* LineAt(int32_t section, int32_t index) const;
    void InsertLine(int32_t section, int32_t index, BEPPYOULINE* line);

    // ----- Totals by key -----
    // The section's total of the key, made (LineKubun 2) when the map has none.
    BEPPYOULINE* Goukei(int32_t section, const std::string& key);
    // The total of the key, or null.
    BEPPYOULINE* FindGoukei(int32_t section, const std::string& key) const;
    // The total of the key; "LOOKUP ERROR GOUKEI MAP" when the map has none.
    BEPPYOULINE* MustGoukei(int32_t section, const std::string& key) const;
    // The number of keys of the section's map that are exactly `bytes` bytes long.
    int32_t CountGoukeiKeys(int32_t section, size_t bytes) const;

    // ----- Sorting, subtotals and page filling -----
    using LineKey = std::function<std::string(const BEPPYOULINE&)>;
    // Orders the section's rows by key as CP932 bytes; rows of equal keys keep their order.
    void SortLines(int32_t section, const LineKey& key);
    using DressTotal = std::function<void(BEPPYOULINE& total, const BEPPYOULINE& last)>;
    // At the first two neighbouring detail rows whose keys differ, inserts the total of
    // the first's key between them, dressed by `dress` with the first, and returns it;
    // null when no keys differ.
    BEPPYOULINE* InsertAtFirstChange(int32_t section, const LineKey& key, const DressTotal& dress);
    // Closes every run of detail rows of one key with the total of that key: between a
    // detail row and a following row that is no detail row or one of another key, and
    // after the last row when that is a detail row. `dress` labels each inserted total
    // with the detail row it closes.
    void InsertGroupTotals(int32_t section, const LineKey& key, const DressTotal& dress);
    // Marks for removal the totals whose key counts exactly one detail row; with
    // `exceptLast` the list's last row is not counted.
    void MarkSingleRowTotals(int32_t section, const LineKey& key, bool exceptLast);
    // Takes the rows marked for removal out of the list; totals stay in their map.
    void RemoveMarkedLines(int32_t section);
    // Takes every detail row out of the list and frees it.
    void RemoveDetailLines(int32_t section);
    // Blank rows that complete the page of the row at index; 0 when it ends its page.
    int32_t PageRest(int32_t index) const;
    // Where a total that ends its page gets its blank rows: how many, and before it
    // (the total then ends the page) or after it.
    struct PageFill {
        int32_t count = 0;
        bool before = false;
    };
    // Walks the list from the top and gives every total row with KaiPageFlag 1 the blank
    // rows `fill` asks for, knowing the rows that complete its page.
    void FillPages(int32_t section, const std::function<PageFill(const BEPPYOULINE& total, int32_t rest)>& fill);
    // Completes the last page: before the last row (a grand total that so ends the last
    // page) or at the end. An empty list stays empty.
    void PadLastPage(int32_t section, bool beforeLast);
    // Rows of one page of the family.
    virtual int32_t PageRows() const { return kPageRows; }

    CWQUty Uty;
    IFormContext* Data = nullptr;
    // Per section: the rows in print order, and the total rows by key. Every row is owned
    // by m_Owned; the lists and maps only point at them.
    std::array<std::vector<BEPPYOULINE*>, 2> LineArray;
    std::array<std::map<std::string, BEPPYOULINE*>, 2> GoukeiMap;
    int32_t SectionCount;

private:
    void RunBuild(bool goukeiHyou);

    std::unordered_map<const BEPPYOULINE*, std::unique_ptr<BEPPYOULINE>> m_Owned;
    BEPPYOU_KUBUN m_FormId;
};

}  // namespace wq
