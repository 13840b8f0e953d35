// The steps the annex-16 forms of fixed assets by depreciation method share (16(2) and
// 16(4)): admit the assets of the form's method, recalculate copies of them at the forms'
// calculation date, keep the rows the form's output case asks for, sort them, and close
// method groups, asset types and the whole list with totals before filling pages of 5.
// A form says its method, its method groups and labels, its row layout and its filler.
#pragma once

#include <memory>
#include <string>

#include "forms/AssetRowInputs.h"
#include "forms/BEPINFO.h"
#include "forms/BeppyouColumns.h"
#include "forms/CWQBeppyou.h"

namespace wq {

class CWQBeppyouAssetList : public CWQBeppyou {
public:
    // 1 when the data set's fixed asset belongs on the form: the form's method, and no
    // reason for leaving it off every form.
    int32_t DataCopyCheck(const SISAN& sisan);

    void SetKeisanSiteibi() override;
    void DataCopy() override;
    void ReCalcItem() override;
    int32_t MeisaihyouUsedCheck(BEPPYOULINE* line, int32_t section) override;
    void AddMeisaihyou(BEPPYOULINE* line, int32_t section) override;
    void SortMeisaihyou(int32_t section) override;
    void AddGoukeihyou(int32_t section) override;
    void InsertMeisaiGoukei(int32_t section) override;
    void AjustMeisaihyou(int32_t section) override;
    void AjustGoukeihyou(int32_t section) override;
    int32_t GetSonotaKubunUmu(const SISAN& sisan) override;
    int32_t GetTokubetuShoukyakuUmu(const SISAN& sisan) override;
    int32_t GetCyutoSisanUmu(const SISAN& sisan) override;
    int32_t GetJyokyakuUmu(const SISAN& sisan) override;

    CSisanCalc SisanCalc;

protected:
    explicit CWQBeppyouAssetList(BEPPYOU_KUBUN formId) : CWQBeppyou(formId, 1) {}

    // ----- What a form says -----
    // The depreciation method the form lists (ShoukyakuHouhou).
    virtual int32_t Houhou() const = 0;
    virtual beppyou::ColumnTable Layout() const = 0;
    virtual std::unique_ptr<beppyou::SISANLINE> NewAssetLine() const = 0;
    virtual void FillRow(beppyou::SISANLINE& row, const beppyou::AssetRowInputs& in) const = 0;
    // The oldest layouts have no method groups and recalculate no leases.
    virtual bool HasMethodGroups() const { return true; }
    virtual bool RecalculatesLeases() const { return true; }
    // The asset's group within the method, the second digit of its method key.
    virtual int32_t MethodGroup(const SISAN& sisan) const { (void)sisan; return 0; }
    virtual const char* MethodLabel(const std::string& key) const { (void)key; return ""; }
    // Enough groups in the totals for method subtotals: both of two by default.
    virtual bool EnoughMethodGroups() const { return CountGoukeiKeys(0, 2) == 2; }
    // Inserts the method subtotals: the first group's between the groups, the second's
    // at the end.
    virtual void InsertMethodTotals(const JYOUKEN& meisai);
    // A method subtotal that closes the list leaves the last line of its page to the grand
    // total; one that does not fills its page.
    enum class MethodTotal { None, Inner, Closing };
    virtual MethodTotal MethodTotalKind(const std::string& label) const;

    // ----- Keys -----
    // The asset's method key ("10"); empty for an asset of another method, whose key the
    // forms treat as a broken list rather than an error.
    std::string MethodKey(const SISAN& sisan) const;
    std::string TypeKey(const SISAN& sisan, const JYOUKEN& meisai) const;
    std::string SortKey(const SISAN& sisan, const JYOUKEN& meisai) const;
    // Labels a method subtotal and puts it into the list at index.
    void PlaceMethodTotal(BEPPYOULINE* total, int32_t index, const std::string& key, const JYOUKEN& meisai);

    static beppyou::SISANLINE& Row(BEPPYOULINE* line) { return static_cast<beppyou::SISANLINE&>(*line); }
    static const beppyou::SISANLINE& Row(const BEPPYOULINE& line) {
        return static_cast<const beppyou::SISANLINE&>(line);
    }

private:
    std::unique_ptr<BEPPYOULINE> NewLine(int32_t section) const override;
    beppyou::AssetRowInputs Inputs();
    beppyou::DisposalTable Disposal();
    // The answer of the disposal-class table; a class it has none for is an error.
    int32_t Checked(int32_t answer) const;
    void RecalculateLeases();
    // Blank rows after the totals that end their pages, and the last page completed.
    void FillAllPages(const JYOUKEN& meisai, int32_t grandTotal, int32_t beforeMethodTotal);
};

}  // namespace wq
