// The annex-16 settings of one business's data set: the common block and one settings
// object per form, loaded from and stored to the data set's row of WqHoujinzei, the
// fiscal-year caption that heads every form, and the look-up the form builders use.
// Captions hold at most 43 CP932 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/CComObject.h"
#include "core/CWQUty.h"
#include "forms/BEPPYOU_KUBUN.h"
#include "forms/CWQBepInfo.h"
#include "forms/HOUJINZEI.h"

namespace wq {

class CWQDB;
class CWQIkkatuGoukei;
class CWQKanyosaki;

class CWQHoujinzei : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQHoujinzei)

    // A zero block and the 22 settings objects, each holding no settings yet.
    CWQHoujinzei();
    ~CWQHoujinzei() override;
    CWQHoujinzei(const CWQHoujinzei&) = delete;
    CWQHoujinzei& operator=(const CWQHoujinzei&) = delete;

    void SetDB(CWQDB* db) { m_pDB = db; }
    void SetKanyosaki(CWQKanyosaki* kanyosaki) { m_pKanyosaki = kanyosaki; }
    void SetIkkatuGoukei(CWQIkkatuGoukei* goukei) { m_pIkkatuGoukei = goukei; }
    CWQIkkatuGoukei* GetIkkatuGoukei() const { return m_pIkkatuGoukei; }

    // Loads the data set's row and makes every form's settings valid: a business without
    // a row gets a zero block, an unset calculation date, the 2006 forms' default output
    // cases and the fiscal-year caption everywhere.
    void Read();
    // Replaces the data set's row by the current settings.
    void Write();
    // Defaults of one form, of the common block (BK_COMMON) or of everything (BK_16XXALL);
    // any other id changes nothing.
    void SetDefault(BEPPYOU_KUBUN form);
    // Into a new fiscal year: calculation date at the year's end, captions from it,
    // annual settlement; then stored.
    void CopyData();
    // Every caption from the fiscal-year end.
    void ResetYMDString();
    // Nothing to remove: the settings row goes with the data set.
    virtual void DeleteAll() {}
    // The settings record of a form, the common block for BK_COMMON, null for an id that
    // names no form; BK_16XXALL is refused.
    void* GetDataPtr(BEPPYOU_KUBUN form);
    // Hands the asset-type switch to the forms with condition vectors and recomputes all.
    void CalcJyouken();
    void CalcJyouken(HOUJINZEI block);

    // The output-case number of a long label, 0 for anything else; the label of an output
    // case in its long (0) or short (1) form, empty for anything else.
    static int32_t GetOutPutCaseKubun(const std::string& label);
    static std::string GetOutPutCaseString(int32_t outputCase, int32_t form);

    // The caption for the calculation date (selector 1) or the fiscal-year end (any other
    // selector): "令五・四・一以後終了事業年度分", moved back a year for a date before April.
    std::string _GetNendoString(int32_t selector);
    const HOUJINZEI& GetHoujinzei() const { return m_Houjinzei; }
    // The settings object of a form, null for an id that names none.
    CWQBepInfo* GetBepInfo(BEPPYOU_KUBUN form) const;
    const std::string& GetName() const { return m_Name; }

private:
    std::string _GetNendoStringDefault(const std::string& caption);
    static std::string _GetKanjiJyuu(const std::string& digit);
    static std::string _GetKanjiSuuji(const std::string& digit);
    void ReadRow();

    CWQDB* m_pDB = nullptr;
    CWQUty m_Uty;
    HOUJINZEI m_Houjinzei;
    std::array<std::unique_ptr<CWQBepInfo>, kBeppyouFormCount> m_BepInfo;
    std::string m_Name = "WQHoujinzei";
    CWQKanyosaki* m_pKanyosaki = nullptr;
    CWQIkkatuGoukei* m_pIkkatuGoukei = nullptr;
};

}  // namespace wq
