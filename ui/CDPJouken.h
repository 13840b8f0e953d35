// Step 2 of a run, the conditions dialog: link target, calculation date, line order, the
// two name rows and whether lump-sum rows and the small-amount summary are written. It
// shows the business settings of the loaded data set and, on OK, checks the calculation
// date against the fiscal period and writes the conditions back into the settings record
// in memory (nothing reaches the registry or the database). Dates are YYYYMMDD numbers
// with their era fields.
#pragma once

#include <cstdint>

#include "model/YMDDATA.h"
#include "platform/TarnView/CZVButton.h"
#include "platform/TarnView/CZVComboBox.h"
#include "platform/TarnView/CZVDayEdit.h"
#include "platform/TarnView/CZVDialog.h"
#include "platform/TarnView/CZVMonthEdit.h"
#include "platform/TarnView/CZVYearEdit.h"

namespace wq {

class CWqPropertyData;
struct KANYOSAKI;

class CDPJouken : public CZVDialog {
public:
    WQ_ZV_DIALOG_CLASS(CDPJouken)

    static constexpr int kTemplateId = 223;
    static constexpr int IDC_RENDOUTAISYOU = 1008;
    static constexpr int IDC_ERA = 1012;
    static constexpr int IDC_YEAR = 1065;
    static constexpr int IDC_MONTH = 1066;
    static constexpr int IDC_DAY = 1067;
    static constexpr int IDC_SYUTURYOKUJYUN = 1339;
    static constexpr int IDC_MEISHOUJYOUDAN = 1143;
    static constexpr int IDC_MEISHOUGEDAN = 1144;
    static constexpr int IDC_IKKATU = 1000;
    static constexpr int IDC_SHOUGAKU = 1001;

    CDPJouken();

    void SetPropertyData(CWqPropertyData* controller) { m_pPropertyData = controller; }

    int OnInitDialog() override;
    int NotifyOkEvent() override;
    void OnControlNotify(int id, int code) override;

    void SetJoukenData();
    // 1 when the rule of workflow/WqKeisanSiteibi.h accepts the entered date.
    int32_t CheckKeisanSiteibi();
    void SaveJouken();

private:
    KANYOSAKI& Kanyosaki() const;
    void FillLists();
    // "7" becomes "07" when the edit is left.
    static void CompleteTwoDigits(CZVEdit& edit);

    CZVComboBox m_RendouTaisyou;
    CZVComboBox m_Era;
    CZVYearEdit m_Year;
    CZVMonthEdit m_Month;
    CZVDayEdit m_Day;
    CZVComboBox m_Syuturyokujyun;
    CZVComboBox m_MeishouJyoudan;
    CZVComboBox m_MeishouGedan;
    CZVCheckBox m_Ikkatu;
    CZVCheckBox m_Shougaku;
    CWqPropertyData* m_pPropertyData = nullptr;
    // The date CheckKeisanSiteibi accepted last, stored by SaveJouken.
    YMDDATA m_KeisanSiteibi;
};

}  // namespace wq
