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

void CWQData::LinkCalculator(CCalcBase& calc) { calc.SetData(this); }

void CWQData::LinkCalculator(CWQYMDCalc& calc) { calc.SetWQData(this); }

}  // namespace wq
