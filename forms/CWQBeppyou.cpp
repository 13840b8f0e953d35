// The builder frame: rows, pages and the refused builds.
#include "forms/CWQBeppyou.h"

#include <algorithm>

#include "core/text/WqFormat.h"

namespace wq {

namespace {

constexpr size_t kRowsPerPage = 5;

}  // namespace

CWQBeppyou::CWQBeppyou(BEPPYOU_KUBUN formId, int32_t sectionCount) : SectionCount(sectionCount), m_FormId(formId) {}

CWQBeppyou::~CWQBeppyou() { ClearData(); }

void CWQBeppyou::ClearData() {
    for (auto& list : LineArray) list.clear();
    for (auto& map : GoukeiMap) map.clear();
    m_Rows.clear();
}

int32_t CWQBeppyou::GetTotalPage() {
    return static_cast<int32_t>(std::max(LineArray[0].size() / kRowsPerPage, LineArray[1].size() / kRowsPerPage));
}

const std::vector<BEPPYOULINE*>* CWQBeppyou::GetDataArray(int32_t section) const {
    if (section < 0 || section >= static_cast<int32_t>(LineArray.size())) return nullptr;
    return &LineArray[static_cast<size_t>(section)];
}

void CWQBeppyou::ReCalcData() { NotAvailable("ReCalcData()"); }

void CWQBeppyou::MakeMeisaihyouData() { NotAvailable("MakeMeisaihyouData()"); }

void CWQBeppyou::MakeGoukeiHyouData() { NotAvailable("MakeGoukeiHyouData()"); }

void CWQBeppyou::NotAvailable(const char* operation) const {
    CWQException e = CreateException(Format("%s %s is not available in this program", GetRuntimeClassName(), operation));
    AddTrace(e, operation);
    throw e;
}

}  // namespace wq
