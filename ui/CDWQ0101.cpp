// The search filter's first page.
#include "ui/CDWQ0101.h"

#include "platform/VelkXQManage/VelkXQManage.h"

namespace wq {
namespace {

// The index carries the meaning: 0 no condition, 1 on, 2 off. Both flag combos share the list, so
// reordering it would change what they store.
constexpr const char* kOnOff[] = {"すべて", "オン", "オフ"};

void Enable(QWidget& w, bool on) { w.setEnabled(on); }

}  // namespace

// Lays out the page and binds the controls to their ids and names, but fills no combo and sets no
// limits; SetEditStyle does that later and needs the edition stored here.
CDWQ0101::CDWQ0101(int oemMode, QWidget* parent) : CWQComDialog(kTemplateId, parent), m_OemMode(oemMode) {
    BeginGroup("事業者指定");
    AddRow("", {Bind(IDC_K_ALL, m_KAll, "KomonsakiAll"), Bind(IDC_K_START, m_KStart, "KomonsakiStart"),
                Bind(IDC_K_CONTAIN, m_KContain, "KomonsakiContain"),
                Bind(IDC_K_NOTCONTAIN, m_KNotContain, "KomonsakiNotContain")});
    // The code and name edits share this row; SetInitData shows one of them at a time.
    AddRow("", {Bind(IDC_K_TARGET, m_KTarget, "KomonsakiTarget"), Bind(IDC_K_CODE, m_KCode, "KomonsakiCode"),
                Bind(IDC_K_NAME, m_KName, "KomonsakiName")});
    EndGroup();
    BeginGroup("事業年度末日指定");
    AddRow("", {Bind(IDC_E_ALL, m_EAll, "KessanAll"), Bind(IDC_E_LATEST, m_ELatest, "KessanLatest"),
                Bind(IDC_E_PERIOD, m_EPeriod, "KessanPeriod"), Bind(IDC_E_DATE, m_EDate, "KessanDate"),
                Bind(IDC_E_MONTH, m_EMonth, "KessanMonth")});
    AddRow("", {Bind(IDC_FROM_ERA, m_FromEra, "FromEra"), Bind(IDC_FROM_YEAR, m_FromYear, "FromYear"), Text("年"),
                Bind(IDC_FROM_MONTH, m_FromMonth, "FromMonth"), Text("月"), Bind(IDC_FROM_DAY, m_FromDay, "FromDay"),
                Text("日"), Text("～"), Bind(IDC_TO_ERA, m_ToEra, "ToEra"), Bind(IDC_TO_YEAR, m_ToYear, "ToYear"),
                Text("年"), Bind(IDC_TO_MONTH, m_ToMonth, "ToMonth"), Text("月"), Bind(IDC_TO_DAY, m_ToDay, "ToDay"),
                Text("日")});
    EndGroup();
    BeginGroup("法人個人区分指定");
    AddRow("", {Bind(IDC_H_ALL, m_HAll, "HojinKojinAll"), Bind(IDC_H_HOJIN, m_HHojin, "Hojin"),
                Bind(IDC_H_KOJIN, m_HKojin, "Kojin")});
    EndGroup();
    BeginGroup("データプロパティ");
    AddRow("ステータス：", {Bind(IDC_STATUS, m_Status, "Status")});
    AddRow("コメント：", {Bind(IDC_C_ALL, m_CAll, "CommentAll"), Bind(IDC_C_NONE, m_CNone, "CommentNone"),
                         Bind(IDC_C_START, m_CStart, "CommentStart"), Bind(IDC_C_CONTAIN, m_CContain, "CommentContain"),
                         Bind(IDC_C_NOTCONTAIN, m_CNotContain, "CommentNotContain")});
    AddRow("", {Bind(IDC_COMMENT, m_Comment, "Comment")});
    // A bound member instead of plain row text, so that SetEditStyle can hide it together with its
    // combo.
    m_CarryLabel.setText(QString::fromUtf8("持ち出し中："));
    AddRow("読み取り専用：", {Bind(IDC_READONLY, m_ReadOnly, "ReadOnly"), Bind(IDC_CARRY_LABEL, m_CarryLabel),
                             Bind(IDC_CARRYINGOUT, m_CarryingOut, "CarryingOut")});
    EndGroup();
    // The mode getters take the first checked button of a set, so checking one must uncheck the
    // others of that set and leave the other sets alone.
    GroupRadios({&m_KAll, &m_KStart, &m_KContain, &m_KNotContain});
    GroupRadios({&m_EAll, &m_ELatest, &m_EPeriod, &m_EDate, &m_EMonth});
    GroupRadios({&m_HAll, &m_HHojin, &m_HKojin});
    GroupRadios({&m_CAll, &m_CNone, &m_CStart, &m_CContain, &m_CNotContain});
}

int CDWQ0101::OnInitDialog() {
    WQ_TRY {
        CWQComDialog::OnInitDialog();
        SetEditStyle();
        return 1;
    }
    WQ_CATCH("OnInitDialog()")
}

// Needs m_BaseFilter to be set before it runs, since the kind radios are locked only here. The
// order of the AddString calls fixes the indexes, such as 1 for 事業者名 in SetInitData.
void CDWQ0101::SetEditStyle() {
    WQ_TRY {
        m_KTarget.AddString("事業者コード");
        m_KTarget.AddString("事業者名");
        m_KTarget.SetCurSel(0);
        m_KCode.InitEdit(m_OemMode == 2 ? 8 : 10, CZVEdit::kLettersDigits, "-", 2);
        m_KName.InitEdit(52, CZVEdit::kAnyChar, "-", 1);
        m_KCode.setMinimumWidth(220);
        m_KName.setMinimumWidth(220);
        for (CWQZVYearEdit* e : {&m_FromYear, &m_ToYear}) e->InitEdit(2, CZVEdit::kDigits, "-", 2);
        for (CWQZVMonthEdit* e : {&m_FromMonth, &m_ToMonth}) e->InitEdit(2, CZVEdit::kDigits, "-", 2);
        for (CWQZVDayEdit* e : {&m_FromDay, &m_ToDay}) e->InitEdit(2, CZVEdit::kDigits, "-", 2);
        m_FromDate.SetDateEdit(&m_FromEra, &m_FromYear, &m_FromMonth, &m_FromDay, 1);
        m_ToDate.SetDateEdit(&m_ToEra, &m_ToYear, &m_ToMonth, &m_ToDay, 1);
        m_Comment.InitEdit(255, CZVEdit::kAnyChar, "-", 1);
        m_Comment.setMinimumWidth(360);

        // The base filter may already fix the kind of business: the other kind and すべて
        // cannot be chosen then.
        if (m_BaseFilter.find("HojinKojinKubun = 1") != std::string::npos) {
            // The condition is searched literally, spaces included. This only disables the radios;
            // checking the remaining one is left to SetHojinKojin.
            m_HAll.setEnabled(false);
            m_HKojin.setEnabled(false);
        } else if (m_BaseFilter.find("HojinKojinKubun = 2") != std::string::npos) {
            m_HAll.setEnabled(false);
            m_HHojin.setEnabled(false);
        }
        if (m_OemMode == 2) {
            // In this edition the carrying-out combo gets no entries either.
            m_CarryLabel.hide();
            m_CarryingOut.hide();
        } else {
            for (const char* t : kOnOff) m_CarryingOut.AddString(t);
        }
        m_Status.AddString("すべて");
        for (const std::string& name : VelkXQMGetDataStatusInfo()) m_Status.AddString(name.empty() ? "未設定" : name);
        for (const char* t : kOnOff) m_ReadOnly.AddString(t);
    }
    WQ_CATCH("SetEditStyle()")
}

// Derives the enabled and visible states from the radios and the target combo alone, so repeated
// calls give the same result, and typed values stay untouched.
void CDWQ0101::SetInitData() {
    WQ_TRY {
        const bool text = !m_KAll.isChecked();
        Enable(m_KTarget, text);
        Enable(m_KCode, text);
        Enable(m_KName, text);
        const bool name = m_KTarget.GetCurSel() == 1;
        m_KCode.setVisible(!name);
        m_KName.setVisible(name);

        const int kessan = GetKessanMode();
        m_FromDate.EnableWindow(0);
        m_ToDate.EnableWindow(0);
        if (kessan == 1) {
            // Both dates were closed just above, so modes 0 and 4 need no branch, and going from
            // period to date closes the end date again.
            m_FromDate.EnableWindow(1);
            m_ToDate.EnableWindow(1);
        } else if (kessan == 2) {
            m_FromDate.EnableWindow(1);
        } else if (kessan == 3) {
            // Opened one by one, because m_FromDate.EnableWindow(1) would open the day as well.
            Enable(m_FromEra, true);
            Enable(m_FromYear, true);
            Enable(m_FromMonth, true);
        }
        Enable(m_Comment, !m_CAll.isChecked() && !m_CNone.isChecked());
    }
    WQ_CATCH("SetInitData()")
}

// Only clicks and a new target can change which fields are open; selections in the other combos
// are ignored.
void CDWQ0101::OnControlNotify(int id, int code) {
    const bool rules = (code == BN_CLICKED && id != IDC_STATUS) || (code == CBN_SELCHANGE && id == IDC_K_TARGET);
    if (rules) SetInitData();
}

// 0 stands for すべて and is also the result when no radio is checked.
int CDWQ0101::GetKomonsakiMode() const {
    return m_KStart.isChecked() ? 1 : m_KContain.isChecked() ? 2 : m_KNotContain.isChecked() ? 3 : 0;
}

// An unknown mode, say 7, falls to すべて. Qt does not report setChecked as a click, so SetInitData
// has to follow for the fields to match.
void CDWQ0101::SetKomonsakiMode(int mode) {
    (mode == 1 ? m_KStart : mode == 2 ? m_KContain : mode == 3 ? m_KNotContain : m_KAll).setChecked(true);
}

// The numbers do not follow the order on screen: the latest year is the second radio but mode 4.
int CDWQ0101::GetKessanMode() const {
    return m_EPeriod.isChecked() ? 1 : m_EDate.isChecked() ? 2 : m_EMonth.isChecked() ? 3 : m_ELatest.isChecked() ? 4 : 0;
}

void CDWQ0101::SetKessanMode(int mode) {
    (mode == 1 ? m_EPeriod : mode == 2 ? m_EDate : mode == 3 ? m_EMonth : mode == 4 ? m_ELatest : m_EAll)
        .setChecked(true);
}

int CDWQ0101::GetHojinKojin() const {
    return m_HHojin.isChecked() ? 1 : m_HKojin.isChecked() ? 2 : 0;
}

// Does not look at the locks: kind 0 checks すべて even while the base filter has disabled it, so the
// caller's kind has to fit that filter.
void CDWQ0101::SetHojinKojin(int kind) {
    (kind == 1 ? m_HHojin : kind == 2 ? m_HKojin : m_HAll).setChecked(true);
}

// Here 3 is 未入力 and 4 is not-contains, whereas GetKomonsakiMode uses 3 for not-contains; the two
// numberings cannot be exchanged.
int CDWQ0101::GetCommentMode() const {
    return m_CStart.isChecked() ? 1 : m_CContain.isChecked() ? 2 : m_CNone.isChecked() ? 3 : m_CNotContain.isChecked() ? 4 : 0;
}

void CDWQ0101::SetCommentMode(int mode) {
    (mode == 1 ? m_CStart : mode == 2 ? m_CContain : mode == 3 ? m_CNone : mode == 4 ? m_CNotContain : m_CAll)
        .setChecked(true);
}

int CDWQ0101::LastFieldId() const {
    return IDC_READONLY;
}

}  // namespace wq
