// The era combo box of the search dates.
#include "ui/CWQZVEraCombo.h"

#include "core/CommonEra.h"

namespace wq {

// Filters repeated era selections by comparing the shown era with m_LastEra.
CWQZVEraCombo::CWQZVEraCombo(QWidget* parent) : CZVEraCombo(parent) {}

void CWQZVEraCombo::SetEra(int era) {
    SetEraMode(era);
    // Read back from the combo, so it holds the era really selected.
    m_LastEra = GetEraMode();
}

void CWQZVEraCombo::OnSelchange() {
    const int era = GetEraMode();
    if (era == m_LastEra) return;
    CZVEraCombo::OnSelchange();
    m_LastEra = era;
}

std::string CWQZVEraCombo::GetEraName() {
    // This also updates m_LastEra, so OnSelchange then treats this era as unchanged.
    m_LastEra = GetEraMode();
    return GetEraString(m_LastEra, kEraFullName);
}

void CWQZVEraCombo::SetEraName(const std::string& text) {
    const int era = GetEraNo(text);
    if (era > 0) SetEra(era);
}

}  // namespace wq
