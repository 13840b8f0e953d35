// The steps the builders of fixed-asset forms share beside the copy step of their frame
// (CWQBeppyouAssetCopy.h): the row filter of
// the output case with its categories and disposal classes, sort keys, method, type and
// grand totals, and the page filling around the method subtotals. A layout adds its
// methods, its method groups and its columns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/SisanRules.h"
#include "forms/CWQBeppyouAssetCopy.h"
#include "model/SISAN.h"

namespace wq {

class CWQBeppyouSisan : public CWQBeppyouAssetCopy {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyouSisan)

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

protected:
    CWQBeppyouSisan(BEPPYOU_KUBUN formId, int32_t sectionCount) : CWQBeppyouAssetCopy(formId, sectionCount) {}

    // ----- What a layout gives -----
    // 1 for a depreciation method the form lists.
    virtual bool IsFormHouhou(int32_t houhou) const = 0;
    bool CopiesAsset(const SISAN& sisan) const override { return IsFormHouhou(sisan.ShoukyakuHouhou); }
    // The method group of an asset; "Program Logic Error( 償却方法不正 )" for a method
    // the form does not list.
    virtual std::string MethodKey(const SISAN& sisan) const = 0;
    // The two method groups in print order, and what their subtotals are called.
    virtual const char* FirstMethodKey() const = 0;
    virtual const char* SecondMethodKey() const = 0;
    virtual const char* MethodLabel(const std::string& key) const = 0;
    // The layout's columns, from the row's copy.
    virtual void FillColumns(SISANLINE& line) = 0;
    // Adds the summed columns of the row into the total.
    virtual void _fnAddGoukei(BEPPYOULINE& total, const BEPPYOULINE& line) = 0;

    // ----- Shared helpers -----
    // Whether the asset was disposed of by the calculation date (0 for every class,
    // without error).
    int32_t _fnIsHjJyokyakubiJyokyaku(const SISAN& sisan);
    // The type key: the method group when rows are grouped by method, then the type's code.
    std::string TypeKey(const SISAN& sisan) const;
    std::string _fnMakeSortKey(const BEPPYOULINE& line) const;
    // 1 when both method groups have totals.
    virtual int32_t _fnUsedCheckShoukyauHouhou() const;
    // The method subtotals: the first group's between the groups, the second's at the end.
    virtual void InsertMethodTotals(const JYOUKEN& meisai);
    // Labels a method subtotal by its key.
    void DressMethodTotal(BEPPYOULINE& total, const std::string& key, const JYOUKEN& meisai) const;
    // The blank rows of a total with KaiPageFlag 1 when rows are grouped by method: the
    // first group's subtotal fills its page, before it with `before`; the second's leaves
    // the last line of its page to the grand total.
    virtual PageFill MethodTotalFill(const std::string& label, int32_t rest, int32_t grand, int32_t before) const;
    bool IsOld(const SISAN& sisan) const { return sisan.SyutokuNengappi.ymd < sisan::kRules2007; }
    // The section whose rows the layout builds: every step but the sort and the row steps
    // works on section 0.
    static constexpr int32_t kSection = 0;

private:
    // Filling of the detail table and the totals table alike; `grand` and `before` are
    // the conditions for a grand total and blank rows before a method subtotal.
    void FillAndPad(int32_t grand, int32_t before);
};

}  // namespace wq
