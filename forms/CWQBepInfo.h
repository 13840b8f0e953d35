// The settings object of one annex-16 form: it owns the form's settings record and
// derives the record's condition vectors from its output case. The owner sets the
// output case, caption, validity and asset-type switch through GetDataPtr and then asks
// for CalcJyouken.
#pragma once

#include <cstdint>

#include "core/CComObject.h"
#include "core/CWQUty.h"
#include "forms/BEPINFO.h"
#include "forms/BEPPYOU_KUBUN.h"
#include "forms/BepInfoOptionTables.h"

namespace wq {

class CWQBepInfo : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfo)

    explicit CWQBepInfo(BEPPYOU_KUBUN formId) : m_FormId(formId) {}
    CWQBepInfo(const CWQBepInfo&) = delete;
    CWQBepInfo& operator=(const CWQBepInfo&) = delete;

    BEPPYOU_KUBUN GetFormId() const { return m_FormId; }

    // The form's defaults, vectors included.
    virtual void SetDefault() = 0;
    virtual BEPINFO* GetDataPtr() = 0;
    // The vectors of the record's output case; an output case outside 1 to 5, like a
    // record that holds no settings, gives vectors of zeros.
    virtual void CalcJyouken() = 0;

protected:
    // The caption every form starts with before the owner puts the fiscal year's in.
    static constexpr const char* kDefaultNendoString = "平十二・四・一以後終了事業年度分";

    CWQUty m_Uty;

private:
    BEPPYOU_KUBUN m_FormId;
};

// The forms whose rows form one list.
class CWQBepInfoOneSection : public CWQBepInfo {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfoOneSection)

    // Derivation 1 fills every detail entry the totals table needs, 2 leaves the
    // blank-row placement (entry 15) alone, 3 also the method grouping (7 to 9).
    CWQBepInfoOneSection(BEPPYOU_KUBUN formId, const BepOptionTable40& table, int32_t derivation);

    // Output case 1 (the totals table).
    void SetDefault() override;
    BEPINFO* GetDataPtr() override { return &m_Data; }
    void CalcJyouken() override;

private:
    void CalcGoukeiJyouken();

    BEPINFO_ONESECTION m_Data;
    const BepOptionTable40& m_Table;
    int32_t m_Derivation;
};

// The deferred-asset forms: two sections, each with its own vectors.
class CWQBepInfoTwoSection : public CWQBepInfo {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfoTwoSection)

    // Derivation 5 is derivation 4 that also lists the special-depreciation assets in
    // the totals table.
    CWQBepInfoTwoSection(BEPPYOU_KUBUN formId, const BepOptionTable80& table, int32_t derivation);

    // Output case 2 (every asset).
    void SetDefault() override;
    BEPINFO* GetDataPtr() override { return &m_Data; }
    void CalcJyouken() override;

private:
    void CalcGoukeiJyouken();

    BEPINFO_TWOSECTION m_Data;
    const BepOptionTable80& m_Table;
    int32_t m_Derivation;
};

// The small-amount and lump-sum forms: a caption and an output case, no vectors.
class CWQBepInfoCaption : public CWQBepInfo {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQBepInfoCaption)

    explicit CWQBepInfoCaption(BEPPYOU_KUBUN formId) : CWQBepInfo(formId) {}

    // Output case 2.
    void SetDefault() override;
    BEPINFO* GetDataPtr() override { return &m_Data; }
    void CalcJyouken() override {}

private:
    BEPINFO m_Data;
};

}  // namespace wq
