// The fixed-asset forms whose rows are written from a column table: the rows of the
// layout's size, their columns filled from the recalculated asset by the layout's filler,
// and the summed columns added into the totals.
#pragma once

#include <memory>

#include "core/CWQYMDCalc.h"
#include "forms/AssetRowInputs.h"
#include "forms/BeppyouColumns.h"
#include "forms/CWQBeppyouSisan.h"

namespace wq {

template <size_t N>
class CWQBeppyouColumnForm : public CWQBeppyouSisan {
protected:
    using Line = SISANCOLUMNLINE<N>;

    explicit CWQBeppyouColumnForm(BEPPYOU_KUBUN formId) : CWQBeppyouSisan(formId, 1) {}

    virtual const beppyou::ColumnLayout<N>& Layout() const = 0;
    virtual void FillRow(Line& row, const beppyou::AssetRowInputs& in) const = 0;

    std::unique_ptr<BEPPYOULINE> NewLine(int32_t) const override { return std::make_unique<Line>(); }

    void FillColumns(SISANLINE& line) override { FillRow(static_cast<Line&>(line), RowInputs()); }

    void _fnAddGoukei(BEPPYOULINE& total, const BEPPYOULINE& line) override {
        beppyou::AddSummedColumns(static_cast<Line&>(total), static_cast<const Line&>(line), Layout());
    }

private:
    beppyou::AssetRowInputs RowInputs() {
        const CWQYMDCalc* ymd = Context().GetYMDCalc();
        if (ymd == nullptr) throw CreateException("LPYMDCALC NULL POINTER ERROR");
        const HOUJINZEI& common = Common();
        return beppyou::AssetRowInputs{SisanCalc, *ymd, common.KeisanSiteibi.ymd,
                                       beppyou::GetPeriodMonths(*ymd, Business(), common),
                                       [this](const SISAN& s) { return _fnIsHjJyokyakubiJyokyaku(s); }};
    }
};

}  // namespace wq
