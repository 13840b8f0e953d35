// The data set as the asset tables and lump-sum totals see it: its settings, its code
// tables by the link columns that point into them, and itself as the calculators' data set.
#include "calc/CCalcBase.h"
#include "core/CWQYMDCalc.h"
#include "data/CWQBumon.h"
#include "data/CWQGensonGroup.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "dataset/CWQData.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {

const KANYOSAKI* CWQData::RecordSettings() const { return GetSettings(); }

const CWQCodeData* CWQData::LinkedTable(ColumnLink link) const {
    switch (link) {
        case ColumnLink::Honsiten:
            return m_pHonsiten;
        case ColumnLink::Bumon:
            return m_pBumon;
        case ColumnLink::GensonGroup:
            return m_pGensonGroup;
        case ColumnLink::SisanSyurui:
            return m_pSisanSyurui;
        case ColumnLink::Tiiki:
            return m_pTiiki;
        default:
            return nullptr;
    }
}

std::string CWQData::CodeRecordUser(const CODEHEADER& record, ColumnLink link) const {
    std::string user;
    if (m_pSisan != nullptr) user = m_pSisan->UserOf(record, link);
    if (user.empty() && m_pLeaseSisan != nullptr) user = m_pLeaseSisan->UserOf(record, link);
    if (user.empty() && m_pShougakuSisan != nullptr) user = m_pShougakuSisan->UserOf(record, link);
    if (user.empty() && m_pIkkatuMeisai != nullptr && (link == ColumnLink::Honsiten || link == ColumnLink::Bumon)) {
        user = m_pIkkatuMeisai->UserOf(record, link);
    }
    return user;
}

void CWQData::LinkCalculator(CCalcBase& calc) { calc.SetData(this); }

void CWQData::LinkCalculator(CWQYMDCalc& calc) { calc.SetWQData(this); }

}  // namespace wq
