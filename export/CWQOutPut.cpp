// The line container's common part: the line array, the lines it owns, the item registry.
#include "export/CWQOutPut.h"

#include <algorithm>

namespace wq {

namespace {

const char kBadGyouKubun[] = "無効なデータ区分が設定されています。";

}  // namespace

CWQOutPut::~CWQOutPut() {
    try {
        ClearPrintData();
    } catch (CWQException& e) {
        AddTrace(e, "~CWQOutPut()");
        e.Show();
    }
}

void CWQOutPut::SetPRItem(int32_t id, int32_t kingaku, int32_t gamen, int32_t print, int32_t title,
                          int32_t reserved) {
    m_PRItems[id] = PRITEMINFO{id, kingaku, gamen, print, title, reserved};
}

int32_t CWQOutPut::GetPageCount() const {
    if (m_LinesPerPage <= 0) return 1;
    const int32_t lines = static_cast<int32_t>(_m_LineArray.size());
    const int32_t pages = (lines + m_LinesPerPage - 1) / m_LinesPerPage;
    return pages < 1 ? 1 : pages;
}

PRLINE* CWQOutPut::NewOwnLine(int32_t type) {
    m_OwnLines.push_back(std::make_unique<PRLINE>());
    m_OwnLines.back()->GyouKubun = type;
    return m_OwnLines.back().get();
}

bool CWQOutPut::IsOwnLine(const PRLINE* line) const {
    return std::any_of(m_OwnLines.begin(), m_OwnLines.end(), [line](const auto& own) { return own.get() == line; });
}

void CWQOutPut::FreeOwnLine(const PRLINE* line) {
    std::erase_if(m_OwnLines, [line](const auto& own) { return own.get() == line; });
}

// The lines of the builder stay with the builder; only blank and grand-total lines are
// the container's.
void CWQOutPut::ClearPrintData() {
    WQ_TRY {
        for (const PRLINE* line : _m_LineArray) {
            if (line->GyouKubun > GYOU_MAX) throw CreateException(kBadGyouKubun);
        }
        _m_LineArray.clear();
        m_OwnLines.clear();
    }
    WQ_CATCH("ClearPrintData()");
}

}  // namespace wq
