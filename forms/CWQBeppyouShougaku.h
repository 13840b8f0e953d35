// The family of the small-amount asset forms: one row per item of the fiscal year up to
// the forms' calculation date, by asset type and asset code, blank rows completing the
// last page of 15, and the cost of the listed items. The oldest form admits items by
// their acquisition date and prints it; the current one admits them by their service
// date and depreciation of the period, prints the service date and first brings the
// data set's leases to this year.
#pragma once

#include <memory>
#include <string>

#include "forms/CWQBeppyou.h"
#include "forms/SHOUGAKULINE.h"

namespace wq {

class CWQBeppyouShougaku : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyouShougaku)

    // Rows of one printed page of these forms.
    static constexpr int32_t kShougakuPageRows = 15;

    // The forms' calculation date is read where it is needed; the items are not recalculated.
    void SetKeisanSiteibi() override {}
    void DataCopy() override;
    void ReCalcItem() override {}
    // An item without a cost is not listed.
    int32_t MeisaihyouUsedCheck(BEPPYOULINE* line, int32_t section) override;
    void AddMeisaihyou(BEPPYOULINE* line, int32_t section) override;
    void SortMeisaihyou(int32_t section) override;
    // These forms have no totals rows.
    void AddGoukeihyou(int32_t) override {}
    void InsertMeisaiGoukei(int32_t) override {}
    void AjustMeisaihyou(int32_t section) override;
    void AjustGoukeihyou(int32_t) override {}
    int32_t GetSonotaKubunUmu(const SISAN&) override { return 1; }
    int32_t GetTokubetuShoukyakuUmu(const SISAN&) override { return 1; }
    int32_t GetCyutoSisanUmu(const SISAN&) override { return 1; }
    int32_t GetJyokyakuUmu(const SISAN&) override { return 1; }

    double GetSyutokukakakuGoukei() const { return SyutokukakakuGoukei; }

    // Never primed: the items carry the depreciation the data set's load worked out.
    CSisanCalc SisanCalc;
    // The cost of the items the last build admitted, those of cost 0 included; 0 before
    // the first build.
    double SyutokukakakuGoukei = 0.0;

protected:
    enum class Layout { Oldest, Current };

    CWQBeppyouShougaku(BEPPYOU_KUBUN formId, Layout layout) : CWQBeppyou(formId, 1), m_Layout(layout) {}

    std::unique_ptr<BEPPYOULINE> NewLine(int32_t) const override { return std::make_unique<SHOUGAKULINE>(); }
    int32_t PageRows() const override { return kShougakuPageRows; }

    static SHOUGAKULINE& Row(BEPPYOULINE& line) { return static_cast<SHOUGAKULINE&>(line); }
    static const SHOUGAKULINE& Row(const BEPPYOULINE& line) { return static_cast<const SHOUGAKULINE&>(line); }

    // The asset-type code, or as many "@" as type codes have characters (at most five)
    // for an item without a type, then the item's asset and split codes. A key that
    // cannot be made is empty, so that its row sorts first.
    std::string _fnMakeSortKey(const BEPPYOULINE& line) const;

private:
    bool Admits(const SHOUGAKUSISAN& item, int32_t nendoFrom, int32_t keisanSiteibi) const;

    Layout m_Layout;
};

}  // namespace wq
