// The asset-type dialog; the export run it starts belongs to the controller.
#include "ui/CDPSisanSyurui.h"

#include <optional>
#include <string>

#include "workflow/CWqPropertyData.h"
#include "workflow/WqExportWindow.h"
#include "core/CWQException.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "model/KANYOSAKI.h"
#include "platform/TarnView/AfxMessageBox.h"
#include "platform/TarnView/CFileDialog.h"
#include "platform/TarnView/ZVNotify.h"

namespace wq {
namespace {

// Each entry is a label and a pattern split by a bar, and the double bar ends the list. The first
// pair, *.xml, is the one shown at first.
constexpr const char kFilter[] = "エクスポート ファイル(*.xml)|*.xml|All Files (*.*)|*.*||";

// The export run's questions and notices as a person meets them: the save dialog and the
// program's message boxes (an unattended run answers both from its answers file).
class DialogExportWindow : public IWqExportWindow {
public:
    std::optional<std::string> ChooseExportFile(const std::string& proposedName, const std::string& folder) override {
        // The leading 0 makes this a save dialog. A name typed without an extension gets "xml",
        // and the overwrite prompt asks before an existing file is replaced.
        CFileDialog dialog(0, "xml", proposedName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, nullptr);
        if (!folder.empty()) dialog.SetInitialDir(folder);
        // Cancel becomes an empty optional rather than an empty path, so the caller can tell that
        // no file was chosen.
        if (dialog.DoModal() != IDOK) return std::nullopt;
        return dialog.GetPathName();
    }
    int ShowMessage(const std::string& text, uint32_t style) override { return KoAfxMessageBox(text, style); }
};

}  // namespace

// The names passed to Bind, "All" and "SisanSyurui", are the keys by which an unattended run's
// answers reach these controls, so renaming one breaks those answers.
CDPSisanSyurui::CDPSisanSyurui() : CZVDialog(kTemplateId) {
    m_All.setText(QString::fromUtf8("すべて"));
    BeginGroup("条件設定");
    AddRow("資産種類:", {Bind(IDC_ALL, m_All, "All")});
    AddWide(Bind(IDC_LIST, m_List, "SisanSyurui"));
    EndGroup();
    m_List.setMinimumSize(420, 260);
}

// Throws when the controller, its data set or the settings object is absent. The reference is to
// the live settings, so a write through it takes effect at once.
KANYOSAKI& CDPSisanSyurui::Kanyosaki() const {
    if (!m_pPropertyData || !m_pPropertyData->GetData() || !m_pPropertyData->GetData()->GetKanyosaki())
        throw CWQException("CDPSisanSyurui: no data set is loaded");
    return *m_pPropertyData->GetData()->GetKanyosaki()->GetData();
}

CWQSisanSyurui& CDPSisanSyurui::SisanSyurui() const {
    if (!m_pPropertyData || !m_pPropertyData->GetData() || !m_pPropertyData->GetData()->GetSisanSyurui())
        throw CWQException("CDPSisanSyurui: no data set is loaded");
    return *m_pPropertyData->GetData()->GetSisanSyurui();
}

// SetPropertyData must have been called before this runs, because SetListData throws without a
// loaded data set. The columns have to exist before SetListData fills their cells.
int CDPSisanSyurui::OnInitDialog() {
    CZVDialog::OnInitDialog();
    SetFuncStyle(1);
    SetFuncBtn(13, "確定", 0);
    SetFuncBtn(27, "ｷｬﾝｾﾙ", 0);
    SetFuncAutoArrange(1);
    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    m_List.InsertColumn(0, "コード", LVCFMT_LEFT, 75);
    m_List.InsertColumn(1, "名称", LVCFMT_LEFT, 315);
    SetListData();
    return 1;
}

void CDPSisanSyurui::SetListData() {
    KANYOSAKI& k = Kanyosaki();
    CWQSisanSyurui& types = SisanSyurui();
    m_List.DeleteAllItems();
    m_All.setEnabled(true);
    // Without types no asset could be chosen: every asset counts as chosen instead.
    if (types.GetDataCount() == 0) {
        // This is written while the dialog opens, so it stays in the settings even if the user
        // cancels.
        k.BepPRChoiceSisansyurui = 1;
        m_All.setEnabled(false);
    }
    m_All.SetCheck(k.BepPRChoiceSisansyurui == 1 ? 1 : 0);

    m_List.SetRedraw(0);
    for (int32_t i = 0; i < types.GetDataCount(); ++i) {
        const CODEHEADER* type = types.GetDataPtrFromIndex(i);
        const int row = m_List.InsertItem(i, type->Code);
        m_List.SetItemText(row, 1, type->Name);
        // Row i shows type i, and SaveSisanSyurui relies on that match. With "すべて" set the stored
        // ticks are skipped, since OnClickedAll below ticks every row anyway.
        if (!m_All.GetCheck()) m_List.SetCheck(row, type->PRFlag2 == 1 ? 1 : 0);
    }
    m_List.SetRedraw(1);
    m_List.viewport()->update();

    // Without the flag, OnClickedAll would clear the ticks just loaded when "すべて" is off: stored
    // flags 1, 0, 1 would show as 0, 0, 0.
    m_Initializing = 1;
    OnClickedAll();
    m_Initializing = 0;
    GotoDlgCtrl(&m_All);
}

void CDPSisanSyurui::OnControlNotify(int id, int code) {
    if (id == IDC_ALL && code == BN_CLICKED) OnClickedAll();
}

void CDPSisanSyurui::OnClickedAll() {
    if (m_All.GetCheck()) {
        for (int row = 0; row < m_List.GetItemCount(); ++row) m_List.SetCheck(row, 1);
        // A locked list should show no current row, so the selection is dropped before the list is
        // disabled. The search gives -1 when no row is selected.
        const int current = m_List.GetNextItem(-1, LVNI_FOCUSED | LVNI_SELECTED);
        if (current >= 0) m_List.SetItemState(current, 0, LVIS_FOCUSED | LVIS_SELECTED);
        m_List.setEnabled(false);
        return;
    }
    if (!m_Initializing) {
        for (int row = 0; row < m_List.GetItemCount(); ++row) m_List.SetCheck(row, 0);
    }
    // Row 0 exists on the way in from SetListData, because an empty list has "すべて" set and leaves
    // through the branch above.
    m_List.SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    m_List.EnsureVisible(0, 0);
    m_List.setEnabled(true);
}

// With "すべて" set every row is ticked, so individual choices are overwritten: flags 1 and 0 are
// both stored as 1.
void CDPSisanSyurui::SaveSisanSyurui() {
    KANYOSAKI& k = Kanyosaki();
    CWQSisanSyurui& types = SisanSyurui();
    k.BepPRChoiceSisansyurui = m_All.GetCheck() ? 1 : 0;
    for (int row = 0; row < m_List.GetItemCount() && row < types.GetDataCount(); ++row) {
        auto* type = static_cast<SISANSYURUI*>(types.GetDataPtrFromIndex(row));
        type->PRFlag2 = m_List.GetCheck(row);
        type->SyuturyokuFlag = type->PRFlag2;
    }
}

int CDPSisanSyurui::NotifyOkEvent() {
    // The choice must be in memory before the export starts, because the run selects its assets
    // from these flags.
    SaveSisanSyurui();
    DialogExportWindow window;
    switch (m_pPropertyData->RunExport(window)) {
        case WqExportResult::kWritten: return 1;
        case WqExportResult::kNoLines: GotoDlgCtrl(&m_All); return 0;
        case WqExportResult::kNotChosen: return 0;
        case WqExportResult::kNotWritten: break;
    }
    // The dialog closes as after a written file, since another try would meet the same
    // failure; its result tells the run that nothing was exported.
    EndDialog(kExportFailed);
    // The result is already set by EndDialog; returning 1 would ask for a close with OK instead.
    return 0;
}

}  // namespace wq
