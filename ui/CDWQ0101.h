// The first page of the search filter, "検索": conditions on the data-set rows themselves
// (business code or name, fiscal year end, corporation or individual, status, comment,
// read-only, carrying-out). It holds the controls and their enabling rules; the search
// filter dialog reads and fills them.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <string>

#include "ui/CWQComDialog.h"
#include "ui/CWQZVDayEdit.h"
#include "ui/CWQZVEraCombo.h"
#include "ui/CWQZVMonthEdit.h"
#include "ui/CWQZVYearEdit.h"
#include "platform/TarnView/CZVButton.h"
#include "platform/TarnView/CZVComboBox.h"
#include "platform/TarnView/CZVDateControl.h"
#include "platform/TarnView/CZVLimitEdit.h"

namespace wq {

class CDWQ0101 : public CWQComDialog {
public:
    WQ_ZV_DIALOG_CLASS(CDWQ0101)

    static constexpr int kTemplateId = 137;
    static constexpr int IDC_K_ALL = 1101, IDC_K_START = 1102, IDC_K_CONTAIN = 1103, IDC_K_NOTCONTAIN = 1104;
    static constexpr int IDC_K_TARGET = 1105, IDC_K_CODE = 1106, IDC_K_NAME = 1107;
    static constexpr int IDC_E_ALL = 1111, IDC_E_LATEST = 1112, IDC_E_PERIOD = 1113, IDC_E_DATE = 1114,
                         IDC_E_MONTH = 1115;
    static constexpr int IDC_FROM_ERA = 1116, IDC_FROM_YEAR = 1117, IDC_FROM_MONTH = 1118, IDC_FROM_DAY = 1119;
    static constexpr int IDC_TO_ERA = 1120, IDC_TO_YEAR = 1121, IDC_TO_MONTH = 1122, IDC_TO_DAY = 1123;
    static constexpr int IDC_H_ALL = 1131, IDC_H_HOJIN = 1132, IDC_H_KOJIN = 1133;
    static constexpr int IDC_STATUS = 1141;
    static constexpr int IDC_C_ALL = 1151, IDC_C_NONE = 1152, IDC_C_START = 1153, IDC_C_CONTAIN = 1154,
                         IDC_C_NOTCONTAIN = 1155, IDC_COMMENT = 1156;
    static constexpr int IDC_READONLY = 1161, IDC_CARRY_LABEL = 1162, IDC_CARRYINGOUT = 1163;

    // oemMode 2 (the partner edition) shortens the code and hides carrying-out.
    explicit CDWQ0101(int oemMode, QWidget* parent = nullptr);
    // The caller's base filter, read when the page's style is set: it decides which
    // corporation/individual buttons may be chosen.
    void SetBaseFilter(const std::string& baseFilter) { m_BaseFilter = baseFilter; }

    int OnInitDialog() override;
    void SetEditStyle() override;
    // Applies the enabling rules to the controls as they stand.
    void SetInitData() override;
    void OnControlNotify(int id, int code) override;

    // The business text's mode by its buttons: 0 すべて … 3 下記を含まない.
    int GetKomonsakiMode() const;
    void SetKomonsakiMode(int mode);
    // The fiscal year end's mode by its buttons (0 すべて, 1 期間指定, 2 日付指定, 3 月指定,
    // 4 最新事業年度).
    int GetKessanMode() const;
    void SetKessanMode(int mode);
    int GetHojinKojin() const;
    void SetHojinKojin(int kind);
    // The comment's mode (0 すべて, 1 下記から始まる, 2 下記を含む, 3 未入力, 4 下記を含まない).
    int GetCommentMode() const;
    void SetCommentMode(int mode);
    // The first field Enter stops moving on at, by edition.
    int LastFieldId() const;

    CZVRadioButton m_KAll{"すべて"}, m_KStart{"下記から始まる"}, m_KContain{"下記を含む"},
        m_KNotContain{"下記を含まない"};
    CZVComboBox m_KTarget;
    CZVLimitEdit m_KCode;
    CZVLimitEdit m_KName;
    CZVRadioButton m_EAll{"すべて"}, m_ELatest{"最新事業年度"}, m_EPeriod{"期間指定"}, m_EDate{"日付指定"},
        m_EMonth{"月指定"};
    CWQZVEraCombo m_FromEra, m_ToEra;
    CWQZVYearEdit m_FromYear, m_ToYear;
    CWQZVMonthEdit m_FromMonth, m_ToMonth;
    CWQZVDayEdit m_FromDay, m_ToDay;
    CZVDateControl m_FromDate, m_ToDate;
    CZVRadioButton m_HAll{"すべて"}, m_HHojin{"法人"}, m_HKojin{"個人"};
    CZVComboBox m_Status;
    CZVRadioButton m_CAll{"すべて"}, m_CNone{"未入力"}, m_CStart{"下記から始まる"}, m_CContain{"下記を含む"},
        m_CNotContain{"下記を含まない"};
    CZVLimitEdit m_Comment;
    CZVComboBox m_ReadOnly;
    QLabel m_CarryLabel;
    CZVComboBox m_CarryingOut;

private:
    int m_OemMode;
    std::string m_BaseFilter;
};

}  // namespace wq
