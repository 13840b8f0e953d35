// The deferred-asset forms: two sections on every page, equal instalments in the first,
// amortisation at once or at will in the second. Every deferred asset the forms may list
// is copied into both sections by the copy step of the asset forms' frame
// (CWQBeppyouAssetCopy.h) and kept in the one of its method; each section is sorted,
// totalled per asset kind and filled to whole pages by its own conditions, and the shorter
// section is then filled to the other's length.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "forms/CWQBeppyouAssetCopy.h"
#include "forms/KurinobeRow.h"
#include "model/SISAN.h"

namespace wq {

class CWQBeppyouKurinobe : public CWQBeppyouAssetCopy {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBeppyouKurinobe)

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
    // What tells the forms of the family apart.
    struct Variant {
        // Special depreciation columns and category (the later layout).
        bool newer = false;
        // The copy step first brings the data set's leases to this year.
        bool recalcLeases = false;
    };

    CWQBeppyouKurinobe(BEPPYOU_KUBUN formId, Variant variant) : CWQBeppyouAssetCopy(formId, 2), m_Variant(variant) {}

    // A deferred asset of one of the forms' methods.
    bool CopiesAsset(const SISAN& sisan) const override;
    bool RecalcLeases() const override { return m_Variant.recalcLeases; }

    // The layout's columns of the row's section, and the summed ones added into a total.
    virtual void FillSection(SISANLINE& row, int32_t section) = 0;
    virtual void _fnAddGoukei(BEPPYOULINE& total, const BEPPYOULINE& line) = 0;
    // Writes a total's two label lines into the name lines of its section.
    virtual void WriteLabel(BEPPYOULINE& total, int32_t section, const std::string& line1,
                            const std::string& line2) = 0;

    const CWQYMDCalc& YmdCalc() const;

private:
    const BEPINFO_TWOSECTION& Info() const;
    // The detail conditions of the section (the first section's decide which assets are
    // listed, in both sections).
    const JYOUKEN& Meisai(int32_t section) const;
    int32_t KeisanSiteibi() const;
    std::string _fnMakeSortKey(const BEPPYOULINE& line, int32_t section) const;
    void _fnAjustPage();
    // The blank rows every total that ends its page asks for, and those of the last page.
    void FillAndPad(int32_t section, int32_t grand);

    Variant m_Variant;
};

// A form of the family with the row of its layout.
template <size_t N>
class CWQBeppyouKurinobeForm : public CWQBeppyouKurinobe {
protected:
    using Line = KURINOBELINE<N>;

    CWQBeppyouKurinobeForm(BEPPYOU_KUBUN formId, Variant variant, const beppyou::ColumnLayout<N>& layout,
                           size_t section2)
        : CWQBeppyouKurinobe(formId, variant), m_Layout(layout), m_Section2(section2) {}

    std::unique_ptr<BEPPYOULINE> NewLine(int32_t section) const override {
        auto line = std::make_unique<Line>();
        line->Section = section;
        return line;
    }
    void _fnAddGoukei(BEPPYOULINE& total, const BEPPYOULINE& line) override {
        beppyou::AddSummedColumns(static_cast<Line&>(total), static_cast<const Line&>(line), m_Layout);
    }
    void WriteLabel(BEPPYOULINE& total, int32_t section, const std::string& line1,
                    const std::string& line2) override {
        beppyou::ColumnWriter<N> w(static_cast<Line&>(total), m_Layout);
        const size_t first = section == 0 ? beppyou::kKurinobeSection1 : m_Section2;
        w.Text(first, line1);
        w.Text(first + 1, line2);
    }

private:
    const beppyou::ColumnLayout<N>& m_Layout;
    size_t m_Section2;
};

// The later layout: special depreciation, the split of the carried shortfall, tax-side months.
class CWQBeppyouKurinobeNew : public CWQBeppyouKurinobeForm<32> {
protected:
    explicit CWQBeppyouKurinobeNew(BEPPYOU_KUBUN formId)
        : CWQBeppyouKurinobeForm(formId, Variant{true, true}, beppyou::kLayoutKurinobeNew,
                                 beppyou::kKurinobeNewSection2) {}

    void FillSection(SISANLINE& row, int32_t section) override;
};

// The older layout; its latest form shows the tax side's months and recalculates leases.
class CWQBeppyouKurinobeOld : public CWQBeppyouKurinobeForm<22> {
protected:
    CWQBeppyouKurinobeOld(BEPPYOU_KUBUN formId, bool latest)
        : CWQBeppyouKurinobeForm(formId, Variant{false, latest}, beppyou::kLayoutKurinobeOld,
                                 beppyou::kKurinobeOldSection2),
          m_ZeimuMonths(latest) {}

    void FillSection(SISANLINE& row, int32_t section) override;

private:
    bool m_ZeimuMonths;
};

}  // namespace wq
