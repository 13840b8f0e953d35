// The second page of the search filter, "高度な検索": criteria on the business records of
// a business database of the online master-data service (involvement start and end
// dates, three spare items and a remark), the chosen business database and whether only
// businesses registered there are shown. It holds the controls and their enabling rules.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <array>
#include <string>

#include "ui/CWQComDialog.h"
#include "ui/CWQZVDayEdit.h"
#include "ui/CWQZVEraCombo.h"
#include "ui/CWQZVMonthEdit.h"
#include "ui/CWQZVYearEdit.h"
#include "platform/TarnView/CZVButton.h"
#include "platform/TarnView/CZVDateControl.h"
#include "platform/TarnView/CZVLimitEdit.h"
#include "platform/TarnView/CZVPushIconBtn.h"
#include "platform/VelkXQMDLG/qt/CVelkXQMDBEdit.h"

namespace wq {

class CDWQ0100;

class CDWQ0102 : public CWQComDialog {
public:
    WQ_ZV_DIALOG_CLASS(CDWQ0102)

    static constexpr int kTemplateId = 138;
    static constexpr int IDC_DBNAME = 1201, IDC_DBREF = 1202, IDC_REGISTERED = 1203;
    // Involvement dates: the first id of each block; buttons すべて, 未入力, 指定日以前,
    // 指定日, 指定日以後 follow, then era, year, month and day.
    static constexpr int IDC_START = 1211, IDC_END = 1221;
    // Text criteria: the first id of each block; buttons すべて, 未入力, 下記から始まる,
    // 下記を含む, 下記を含まない follow, then the edit.
    static constexpr int IDC_YOBI1 = 1231, IDC_YOBI2 = 1241, IDC_YOBI3 = 1251, IDC_BIKOU = 1261;

    // The involvement date's mode by button, in screen order, and the text criteria's.
    static constexpr std::array<int, 5> kDateModes = {0, 1, 4, 2, 3};
    static constexpr std::array<int, 5> kTextModes = {0, 1, 2, 3, 4};

    struct DateBlock {
        QGroupBox* group = nullptr;
        std::array<CZVRadioButton, 5> radios;
        CWQZVEraCombo era;
        CWQZVYearEdit year;
        CWQZVMonthEdit month;
        CWQZVDayEdit day;
        CZVDateControl date;
        int Mode() const;
        void SetMode(int mode);
    };
    struct TextBlock {
        QGroupBox* group = nullptr;
        std::array<CZVRadioButton, 5> radios;
        CZVLimitEdit edit;
        int Mode() const;
        void SetMode(int mode);
    };

    CDWQ0102(CDWQ0100* owner, std::string programKey, QWidget* parent = nullptr);

    int OnInitDialog() override;
    void SetEditStyle() override;
    // Style 2 with F1 and F3; kept for the page's own bar, which is hidden.
    void SetFunction() override;
    void SetInitData() override;
    void NotifyClickedEvent(int id) override;
    void OnControlNotify(int id, int code) override;

    // Whether any criterion of the page is in use.
    bool IsInUse() const;
    // The text criteria in the order 予備1, 予備2, 予備3, 備考.
    std::array<TextBlock*, 4> TextBlocks() { return {&m_Yobi1, &m_Yobi2, &m_Yobi3, &m_Bikou}; }
    int LastFieldId() const { return IDC_BIKOU + 5; }

    CVelkXQMDBEdit m_DBName;
    CZVPushIconBtn m_DBRef;
    CZVCheckBox m_Registered{"事業者データベースに登録されている事業者のみを表示する"};
    DateBlock m_Start;
    DateBlock m_End;
    TextBlock m_Yobi1;
    TextBlock m_Yobi2;
    TextBlock m_Yobi3;
    TextBlock m_Bikou;

private:
    void BuildDate(DateBlock& block, int firstId, const char* caption, const char* name);
    void BuildText(TextBlock& block, int firstId, const char* caption, const char* name);
    void ClearForRegistered();

    CDWQ0100* m_pOwner;
    std::string m_ProgramKey;
};

}  // namespace wq
