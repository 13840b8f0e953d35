// The steps the builders of fixed-asset forms share: copying the assets of the form's
// methods and recalculating the copies at the forms' calculation date, the row filter of
// the output case with its categories and disposal classes, sort keys, method, type and
// grand totals, and the page filling around the method subtotals. A layout adds its
// methods, its method groups and its columns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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

class CWQBeppyouSisan : public CWQBeppyou {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyouSisan)

    void SetKeisanSiteibi() override;
    void DataCopy() override;
    // 1 when the asset is of the form's methods and may appear on a form at all.
    int32_t DataCopyCheck(const SISAN& sisan);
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
    CWQBeppyouSisan(BEPPYOU_KUBUN formId, int32_t sectionCount) : CWQBeppyou(formId, sectionCount) {}

    // ----- What a layout gives -----
    // 1 for a depreciation method the form lists.
    virtual bool IsFormHouhou(int32_t houhou) const = 0;
    // Whether the copy step first recalculates the data set's leases.
    virtual bool RecalcLeases() const = 0;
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
    static SISANLINE& Row(BEPPYOULINE& line);
    static const SISANLINE& Row(const BEPPYOULINE& line);
    // The disposal class of the statements, and whether the asset was disposed of by the
    // calculation date (0 for every class, without error).
    int32_t JyokyakuKubun(const SISAN& sisan);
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
    bool IsOld(const SISAN& sisan) const { return sisan.SyutokuNengappi.ymd < 20070401; }
    // The section whose rows the layout builds: every step but the sort and the row steps
    // works on section 0.
    static constexpr int32_t kSection = 0;

private:
    // Filling of the detail table and the totals table alike; `grand` and `before` are
    // the conditions for a grand total and blank rows before a method subtotal.
    void FillAndPad(int32_t grand, int32_t before);
    // A disposal class the category tests do not know.
    [[noreturn]] void DataStatusError() const;
};

}  // namespace wq
