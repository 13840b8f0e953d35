// The shared set-up of the depreciation calculators.
#include "calc/CCalcBase.h"

#include "calc/ICalcContext.h"
#include "calc/YenRounding.h"
#include "core/SettingsRounding.h"

namespace wq {

// The context is held by pointer and not owned, so it must outlive the calculator.
void CCalcBase::SetData(ICalcContext* data) {
    m_pData = data;
    m_YMDCalc.SetWQData(data);
}

void CCalcBase::SetJigyounendoData(YMDDATA from, YMDDATA to, YMDDATA seturitu, YMDDATA cyuukan) {
    WQ_TRY { SetNendo(from, to, seturitu, cyuukan); }
    WQ_CATCH("SetJigyounendoData()");
}

void CCalcBase::SetNendo(YMDDATA from, YMDDATA to, YMDDATA seturitu, YMDDATA cyuukan) {
    m_YMDCalc.SetNendoData(from, to, seturitu, cyuukan);
    // A copy of the block just computed, so SetNendoData has to come first. m_Ready is set last:
    // if the first set-up throws, IsReady() stays false.
    m_NendoData = m_YMDCalc.GetNendoData();
    m_Ready = 1;
}

const KANYOSAKI& CCalcBase::Settings(const char* missing) const {
    // Settings are looked up through the context on each call, so nothing is cached here, and a
    // missing context and missing settings end in the same message.
    if (m_pData == nullptr || m_pData->GetSettings() == nullptr) throw CreateException(missing);
    return *m_pData->GetSettings();
}

short CCalcBase::BcdModeOf(int32_t kind, const char* bad) const {
    const std::optional<short> mode = BcdModeOfKind(kind);
    if (!mode) throw CreateException(bad);
    return *mode;
}

short CCalcBase::SettingsBcdModeOf(int32_t kind, const char* column) const {
    const std::optional<short> mode = BcdModeOfKind(kind);
    // The kind comes from the stored settings, not from an argument, hence a data exception.
    if (!mode) throw CreateDataException(BadSettingsRoundingKind(column));
    return *mode;
}

double CCalcBase::RoundByKindOrRefuse(double amount, int32_t kind, const char* bad) const {
    return RoundYen(amount, BcdModeOf(kind, bad));
}

}  // namespace wq
