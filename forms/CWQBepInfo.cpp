// Defaults and condition vectors of the annex-16 settings kinds.
#include "forms/CWQBepInfo.h"

namespace wq {

namespace {

bool InOptionTable(int32_t outputCase) { return outputCase >= 1 && outputCase <= kOutputCaseCount; }

// The row of an output case; a record that holds no settings, or an output case the
// table has no row for, reads as a row of zeros.
template <class Row, class Table>
Row OptionRow(const Table& table, const BEPINFO& record) {
    if (record.YuukouFlag != 1 || !InOptionTable(record.OutputCase)) return Row{};
    return table[static_cast<size_t>(record.OutputCase - 1)];
}

bool OneOrTwo(int32_t value) { return value == 1 || value == 2; }

// What a two-section form's totals table needs of one section's detail vector.
void DeriveSection(JYOUKEN& m, const JYOUKEN& g, bool special) {
    if (g[1] == 1) m[1] = 1;
    m[3] = 1;
    m[4] = 0;
    m[5] = 1;
    m[6] = m[7] = m[8] = m[9] = 0;
    m[10] = 1;
    m[11] = 0;
    m[12] = 0;
    if (OneOrTwo(g[6])) m[13] = 1;
    if (OneOrTwo(g[7])) m[14] = 1;
    if (g[14] == 1) m[2] = 1;
    if (special && OneOrTwo(g[5])) m[12] = 1;
}

}  // namespace

// ----- One section -----

CWQBepInfoOneSection::CWQBepInfoOneSection(BEPPYOU_KUBUN formId, const BepOptionTable40& table, int32_t derivation)
    : CWQBepInfo(formId), m_Table(table), m_Derivation(derivation) {}

void CWQBepInfoOneSection::SetDefault() {
    m_Data.OutputCase = 1;
    m_Data.OutputSisanSyurui = 1;
    m_Data.YuukouFlag = 1;
    m_Data.NendoString = kDefaultNendoString;
    CalcJyouken();
}

void CWQBepInfoOneSection::CalcJyouken() {
    const BepOptionRow40 row = OptionRow<BepOptionRow40>(m_Table, m_Data);
    for (size_t n = 0; n < kJyoukenCount; ++n) {
        m_Data.MeisaiJyouken[n] = row[n];
        m_Data.GoukeiJyouken[n] = row[kJyoukenCount + n];
    }
    if (m_Data.OutputCase == 1) {
        CalcGoukeiJyouken();
    } else if (m_Data.MeisaiJyouken[3] == 1) {
        // Type subtotals are printed only when the forms print by asset type.
        m_Data.MeisaiJyouken[5] = m_Data.OutputSisanSyurui == 1 ? 1 : 0;
    }
}

void CWQBepInfoOneSection::CalcGoukeiJyouken() {
    JYOUKEN& m = m_Data.MeisaiJyouken;
    const JYOUKEN& g = m_Data.GoukeiJyouken;
    if (g[1] == 1) m[1] = 1;
    m[3] = 1;
    m[4] = 0;
    m[5] = 1;
    m[6] = 0;
    if (m_Derivation != 3) {
        if (g[2] == 1) m[7] = 1;
        if (g[3] == 1) m[8] = 1;
        if (g[4] == 1) m[9] = 1;
    }
    m[10] = 1;
    m[11] = 1;
    if (OneOrTwo(g[5])) m[12] = 1;
    if (OneOrTwo(g[6])) m[13] = 1;
    if (OneOrTwo(g[7])) m[14] = 1;
    if (m_Derivation == 1) m[15] = g[15];
    if (g[14] == 1) m[2] = 1;
}

// ----- Two sections -----

CWQBepInfoTwoSection::CWQBepInfoTwoSection(BEPPYOU_KUBUN formId, const BepOptionTable80& table, int32_t derivation)
    : CWQBepInfo(formId), m_Table(table), m_Derivation(derivation) {}

void CWQBepInfoTwoSection::SetDefault() {
    m_Data.OutputCase = 2;
    m_Data.OutputSisanSyurui = 1;
    m_Data.YuukouFlag = 1;
    m_Data.NendoString = kDefaultNendoString;
    CalcJyouken();
}

void CWQBepInfoTwoSection::CalcJyouken() {
    const BepOptionRow80 row = OptionRow<BepOptionRow80>(m_Table, m_Data);
    for (size_t n = 0; n < kJyoukenCount; ++n) {
        m_Data.MeisaiJyouken1[n] = row[n];
        m_Data.GoukeiJyouken1[n] = row[20 + n];
        m_Data.MeisaiJyouken2[n] = row[40 + n];
        m_Data.GoukeiJyouken2[n] = row[60 + n];
    }
    if (m_Data.OutputCase == 1) CalcGoukeiJyouken();
}

void CWQBepInfoTwoSection::CalcGoukeiJyouken() {
    const bool special = m_Derivation == 5;
    DeriveSection(m_Data.MeisaiJyouken1, m_Data.GoukeiJyouken1, special);
    DeriveSection(m_Data.MeisaiJyouken2, m_Data.GoukeiJyouken2, special);
}

// ----- Caption only -----

void CWQBepInfoCaption::SetDefault() {
    m_Data.OutputCase = 2;
    m_Data.YuukouFlag = 1;
    m_Data.NendoString = kDefaultNendoString;
}

}  // namespace wq
