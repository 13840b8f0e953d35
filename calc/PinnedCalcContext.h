// A calculator's context for a recalculation spread over threads: everything read from the
// data set as it stands, except the edition's calculation-method switch, which is read
// once before the threads start. The switch comes from the installation store at every
// record otherwise, and the threads would queue at its lock for the same answer.
#pragma once

#include <cstdint>

#include "calc/ICalcContext.h"

namespace wq {

class PinnedCalcContext final : public ICalcContext {
public:
    explicit PinnedCalcContext(const ICalcContext& data)
        : m_Data(data), m_KeisanSyoriHouhou(data.IsKeisanSyoriHouhou()) {}

    const KANYOSAKI* GetSettings() const override { return m_Data.GetSettings(); }
    int32_t IsKeisanSyoriHouhou() const override { return m_KeisanSyoriHouhou; }
    CWQYMDCalc* GetYMDCalc() const override { return m_Data.GetYMDCalc(); }
    const CWQCodeData* LinkedTable(ColumnLink link) const override { return m_Data.LinkedTable(link); }

private:
    const ICalcContext& m_Data;
    const int32_t m_KeisanSyoriHouhou;
};

}  // namespace wq
