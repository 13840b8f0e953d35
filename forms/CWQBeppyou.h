// The frame every annex-16 form builder shares: the link to the data set, the row lists
// and total rows of its one or two sections, and the page count of a build. The builds
// themselves serve the depreciation product's printing and are refused by this program;
// the data set only creates, links and deletes its builders. Pages hold 5 rows.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/CSisanCalc.h"
#include "core/CComObject.h"
#include "core/CWQUty.h"
#include "forms/BEPPYOULINE.h"
#include "forms/BEPPYOU_KUBUN.h"

namespace wq {

class CWQData;

class CWQBeppyou : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyou)

    ~CWQBeppyou() override;
    CWQBeppyou(const CWQBeppyou&) = delete;
    CWQBeppyou& operator=(const CWQBeppyou&) = delete;

    // The data set calls it once, right after construction.
    void SetData(CWQData* data) { Data = data; }
    CWQData* GetData() const { return Data; }
    BEPPYOU_KUBUN GetFormId() const { return m_FormId; }
    int32_t GetSectionCount() const { return SectionCount; }

    // Builds the form: "not available" in this program.
    virtual void ReCalcData();
    // The larger page count of the two sections.
    virtual int32_t GetTotalPage();
    // The section's rows (0 or 1); null for a section the builder does not have.
    virtual const std::vector<BEPPYOULINE*>* GetDataArray(int32_t section) const;
    // Frees every row and total of the builder.
    virtual void ClearData();
    virtual void MakeMeisaihyouData();
    virtual void MakeGoukeiHyouData();

protected:
    CWQBeppyou(BEPPYOU_KUBUN formId, int32_t sectionCount);

    [[noreturn]] void NotAvailable(const char* operation) const;

    CWQUty Uty;
    CWQData* Data = nullptr;
    // Per section: the rows in print order, and the total rows by key; every row, totals
    // included, is owned by m_Rows.
    std::array<std::vector<BEPPYOULINE*>, 2> LineArray;
    std::array<std::map<std::string, BEPPYOULINE*>, 2> GoukeiMap;
    int32_t SectionCount;

private:
    std::vector<std::unique_ptr<BEPPYOULINE>> m_Rows;
    BEPPYOU_KUBUN m_FormId;
};

}  // namespace wq
