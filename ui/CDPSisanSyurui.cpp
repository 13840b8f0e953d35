// The asset-type dialog and the export run.
#include "ui/CDPSisanSyurui.h"

#include <filesystem>
#include <string_view>

#include "workflow/CWqPropertyData.h"
#include "workflow/WqRunMode.h"
#include "core/CWQException.h"
#include "core/CommonEra.h"
#include "core/text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "model/KANYOSAKI.h"
#include "export/CWQDataExport.h"
#include "platform/TarnView/AfxMessageBox.h"
#include "platform/TarnView/CFileDialog.h"
#include "platform/TarnView/CWaitCursor.h"
#include "platform/TarnView/ZVNotify.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkRegKey/VelkRegKey.h"

namespace wq {
namespace {

constexpr const char kProduct[] = "TOLVE";
constexpr const char kProgram[] = "Wq70";

constexpr const char kNoExportData[] =
    "エクスポートするデータが存在しません。\nエクスポートを実行することができませんでした。";
// The income-tax product's side of the same run calls it an import.
constexpr const char kNoImportData[] =
    "インポートするデータが存在しません。\nインポートを実行することができませんでした。";
constexpr const char kExportDone[] = "エクスポートは正常に完了しました。";
constexpr const char kFilter[] = "エクスポート ファイル(*.xml)|*.xml|All Files (*.*)|*.*||";
constexpr const char kLogOperation[] = "連動データの作成";
constexpr const char kLogDetail[] = "所得税のミルテデータのエクスポート処理を開始";

// Kept out of the proposed name so that it names a file in the chosen folder on either
// system the file travels between.
constexpr std::string_view kNotInFileNames = "\\/:,;*?<>|";

bool IsStandardEdition() { return CVelkOEMInfo::GetOEMMode() == 1; }

// Remembers the folder for the next run; a registry that cannot be opened keeps the old
// one, which costs the user nothing but a click.
void StoreExportFolder(const std::string& folder) {
    CTarnBaseClass* object = nullptr;
    if (!VelkRegKeyCreateInstance(CIDRKEY_REGKEY, &object) || !object) return;
    TarnPtr<CVelkRegKey> settings(static_cast<CVelkRegKey*>(object));
    if (!settings->Initialize(0, kProduct, kProgram, 1)) return;
    settings->SetValue("Environment", folder.c_str(), "ExportFolder");
}

}  // namespace

CDPSisanSyurui::CDPSisanSyurui() : CZVDialog(kTemplateId) {
    m_All.setText(QString::fromUtf8("すべて"));
    BeginGroup("条件設定");
    AddRow("資産種類:", {Bind(IDC_ALL, m_All, "All")});
    AddWide(Bind(IDC_LIST, m_List, "SisanSyurui"));
    EndGroup();
    m_List.setMinimumSize(420, 260);
}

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
        k.BepPRChoiceSisansyurui = 1;
        m_All.setEnabled(false);
    }
    m_All.SetCheck(k.BepPRChoiceSisansyurui == 1 ? 1 : 0);

    m_List.SetRedraw(0);
    for (int32_t i = 0; i < types.GetDataCount(); ++i) {
        const CODEHEADER* type = types.GetDataPtrFromIndex(i);
        const int row = m_List.InsertItem(i, type->Code);
        m_List.SetItemText(row, 1, type->Name);
        if (!m_All.GetCheck()) m_List.SetCheck(row, type->PRFlag2 == 1 ? 1 : 0);
    }
    m_List.SetRedraw(1);
    m_List.viewport()->update();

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
        const int current = m_List.GetNextItem(-1, LVNI_FOCUSED | LVNI_SELECTED);
        if (current >= 0) m_List.SetItemState(current, 0, LVIS_FOCUSED | LVIS_SELECTED);
        m_List.setEnabled(false);
        return;
    }
    if (!m_Initializing) {
        for (int row = 0; row < m_List.GetItemCount(); ++row) m_List.SetCheck(row, 0);
    }
    m_List.SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    m_List.EnsureVisible(0, 0);
    m_List.setEnabled(true);
}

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
    SaveSisanSyurui();
    CWQDataExport* exporter = m_pPropertyData->GetDataExport();
    if (exporter == nullptr) throw CWQException("CDPSisanSyurui: the run has no export object");
    exporter->SetData(m_pPropertyData->GetData());
    int32_t lines = 0;
    {
        CWaitCursor wait;
        lines = exporter->MakeOutPutData();
    }
    const bool byUser = m_pPropertyData->GetMode() == CWqPropertyData::kStandAlone;
    if (lines <= 0) {
        KoAfxMessageBox(byUser ? kNoExportData : kNoImportData, MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(&m_All);
        return 0;
    }
    if (byUser && SelectExportFile() == 0) return 0;
    exporter->SetTarget(m_pPropertyData->GetOutputPath(), FunctionId());
    if (ExecuteExport() == 1) return 1;
    // The dialog closes as after a written file, since another try would meet the same
    // failure; its result tells the run that nothing was exported.
    EndDialog(kExportFailed);
    return 0;
}

std::string CDPSisanSyurui::FunctionId() const {
    // The controller knows only whether the run was launched; a launched run that writes
    // a file is the reporting one.
    const int32_t mode = m_pPropertyData->GetMode() == CWqPropertyData::kStandAlone ? kWqUserMode : kWqReportMode;
    return Format("%d", mode);
}

std::string CDPSisanSyurui::MakeDefaultFileName(const std::string& outputPath, const KANYOSAKI& k) {
    std::string name;
    if (!outputPath.empty()) {
        const size_t slash = outputPath.find_last_of('/');
        name = slash == std::string::npos ? outputPath : outputPath.substr(slash + 1);
    } else {
        const YMDDATA& date = k.BepKeisanSiteibi;
        name = k.KomonsakiCode + k.CmEN16_KomonsakiName +
               Format("(%s%02d%02d%02d)", GetEraString(date.era, kEraLetter), date.year, date.month, date.day);
    }
    std::erase_if(name, [](char c) { return kNotInFileNames.find(c) != std::string_view::npos; });
    return name;
}

int32_t CDPSisanSyurui::SelectExportFile() {
    CFileDialog dialog(0, "xml", MakeDefaultFileName(m_pPropertyData->GetOutputPath(), Kanyosaki()),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, nullptr);
    if (!m_pPropertyData->GetExportFolder().empty()) dialog.SetInitialDir(m_pPropertyData->GetExportFolder());
    if (dialog.DoModal() != IDOK) return 0;
    const std::string path = dialog.GetPathName();
    m_pPropertyData->SetOutputPath(path);
    StoreExportFolder(std::filesystem::path(path).parent_path().string());
    return 1;
}

int32_t CDPSisanSyurui::ExecuteExport() {
    if (IsStandardEdition() && m_pPropertyData->WriteAccessLog(kLogOperation, kLogDetail) == 0) return 0;
    int32_t written = 0;
    {
        CWaitCursor wait;
        written = m_pPropertyData->GetDataExport()->MakeTagData();
    }
    if (written == 0) return 0;
    if (m_pPropertyData->GetMode() == CWqPropertyData::kStandAlone)
        KoAfxMessageBox(kExportDone, MB_OK | MB_ICONINFORMATION);
    return 1;
}

}  // namespace wq
