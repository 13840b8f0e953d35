// The copy step of the forms that list fixed assets.
#include "forms/CWQBeppyouAssetCopy.h"

#include "calc/LaterJyokyaku.h"
#include "records/CWQSisan.h"

namespace wq {

void CWQBeppyouAssetCopy::SetKeisanSiteibi() {
    WQ_TRY { PrepareCalc(SisanCalc); }
    WQ_CATCH("SetKeisanSiteibi()");
}

void CWQBeppyouAssetCopy::DataCopy() {
    WQ_TRY {
        // The leases' own figures are brought to this year in the data set itself.
        if (RecalcLeases()) RecalcDataSetLeases();
        CWQSisan* assets = Context().GetSisan();
        if (assets == nullptr) return;
        for (int32_t section = 0; section < GetSectionCount(); ++section) {
            for (int32_t i = 0; i < assets->GetDataCount(); ++i) {
                SISAN* record = assets->GetDataFromIndex(i);
                std::optional<SISAN> copy = AdmittedCopy(*record);
                if (!copy) continue;
                SISANLINE& line = Row(*MakeLine(section));
                line.MotoRecord = record;
                line.MotoData = std::move(*copy);
                Lines(section).push_back(&line);
            }
        }
    }
    WQ_CATCH("DataCopy()");
}

int32_t CWQBeppyouAssetCopy::DataCopyCheck(const SISAN& sisan) {
    WQ_TRY { return AdmittedCopy(sisan) ? 1 : 0; }
    WQ_CATCH("DataCopyCheck()");
}

std::optional<SISAN> CWQBeppyouAssetCopy::AdmittedCopy(const SISAN& sisan) {
    if (!CopiesAsset(sisan) || ComUsedCheck(sisan) != 1) return std::nullopt;
    // The form's figures are the copy's, at the forms' calculation date; the data set's
    // record keeps the year-end figures the statements use.
    SISAN copy = sisan;
    // Sold or disposed of in place after the year's end, the asset was held all year; its
    // row is worked out and shown as such, as in the statement.
    LaterJyokyaku::TakeOut(SisanCalc, copy);
    SisanCalc.CalcAll(&copy);
    // The checks settle entries of the record they look at: they look at a copy of it.
    SISAN checked = copy;
    if (SisanCalc.RecordCheck(&checked) != 0) return std::nullopt;
    return copy;
}

void CWQBeppyouAssetCopy::ReCalcItem() {
    WQ_TRY {
        for (int32_t section = 0; section < GetSectionCount(); ++section)
            for (BEPPYOULINE* line : Lines(section)) SisanCalc.CalcAll(&Row(*line).MotoData);
    }
    WQ_CATCH("ReCalcItem()");
}

// The calculator's query takes the record by pointer and may settle an unset entry on it
// (an unset disposal method becomes 2); the records asked about are the rows' own copies.
int32_t CWQBeppyouAssetCopy::JyokyakuKubun(const SISAN& sisan) {
    return SisanCalc.GetJyokyakuKubun(const_cast<SISAN*>(&sisan));
}

void CWQBeppyouAssetCopy::DataStatusError() const { throw CreateException("DATA STATUS ERROR [DEFAULT]"); }

}  // namespace wq
