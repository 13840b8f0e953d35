// The frame of the forms that list fixed assets row by row (the straight-line,
// declining-balance and lease-period forms, and the deferred-asset forms): the row that
// holds the copy of an asset, the builder's own calculator, and the copy step that puts
// every asset the form may list into each of its sections and recalculates the copies at
// the forms' calculation date.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/CSisanCalc.h"
#include "forms/CWQBeppyou.h"
#include "model/SISAN.h"

namespace wq {

// A row of a fixed-asset form: the copy of the asset and the first two printed columns,
// which name the asset type and structure or, on a total row, the total.
struct SISANLINE : BEPPYOULINE {
    SISAN MotoData;
    // 1 on a method subtotal.
    int32_t HouhouGoukeiFlag = 0;
    std::string SyuruiName;
    std::string Kouzou;
};

// A fixed-asset row with its printed columns numbered as on the form: a column number
// indexes the one array its kind of column lives in (columns 1 and 2 are SyuruiName and
// Kouzou); the other arrays stay zero there.
template <size_t Columns>
struct SISANCOLUMNLINE : SISANLINE {
    std::array<double, Columns + 1> Kingaku{};
    std::array<std::string, Columns + 1> Moji{};
    std::array<int32_t, Columns + 1> Suuti{};
    std::array<YMDDATA, Columns + 1> Hiduke{};
};

class CWQBeppyouAssetCopy : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyouAssetCopy)

    void SetKeisanSiteibi() override;
    // Every section gets a copy of every asset DataCopyCheck admits; the row filter then
    // keeps each where it belongs.
    void DataCopy() override;
    // 1 when the asset is of the form's kind, may appear on a form at all, and, recalculated
    // at the forms' date, passes the record checks by which the load and the statement
    // leave an asset out: a form lists only what they keep.
    int32_t DataCopyCheck(const SISAN& sisan);
    void ReCalcItem() override;

    CSisanCalc SisanCalc;

protected:
    CWQBeppyouAssetCopy(BEPPYOU_KUBUN formId, int32_t sectionCount) : CWQBeppyou(formId, sectionCount) {}

    // Whether the asset is of the methods (and kinds) the form lists.
    virtual bool CopiesAsset(const SISAN& sisan) const = 0;
    // Whether the copy step first recalculates the data set's leases.
    virtual bool RecalcLeases() const = 0;

    static SISANLINE& Row(BEPPYOULINE& line) { return static_cast<SISANLINE&>(line); }
    static const SISANLINE& Row(const BEPPYOULINE& line) { return static_cast<const SISANLINE&>(line); }
    // The disposal class of the statements.
    int32_t JyokyakuKubun(const SISAN& sisan);
    // A disposal class the category tests do not know.
    [[noreturn]] void DataStatusError() const;

private:
    // The asset's copy recalculated at the forms' date, when DataCopyCheck admits it.
    std::optional<SISAN> AdmittedCopy(const SISAN& sisan);
};

}  // namespace wq
