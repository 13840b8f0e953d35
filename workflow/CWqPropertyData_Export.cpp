// The export run of step 3: statement lines, file choice, access log and file.
#include "workflow/CWqPropertyData.h"

#include <exception>
#include <filesystem>

#include "workflow/WqExportFileName.h"
#include "workflow/WqRunMode.h"
#include "core/CWQException.h"
#include "core/CWQSettings.h"
#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "export/CWQDataExport.h"
#include "platform/TarnView/CWaitCursor.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/Windows/MessageBox.h"

namespace wq {
namespace {

constexpr const char kNoExportData[] =
    "エクスポートするデータが存在しません。\nエクスポートを実行することができませんでした。";
// The income-tax product's side of the same run calls it an import.
constexpr const char kNoImportData[] =
    "インポートするデータが存在しません。\nインポートを実行することができませんでした。";
constexpr const char kExportDone[] = "エクスポートは正常に完了しました。";
constexpr const char kLogOperation[] = "連動データの作成";
constexpr const char kLogDetail[] = "所得税のミルテデータのエクスポート処理を開始";

bool IsStandardEdition() { return CVelkOEMInfo::GetOEMMode() == 1; }

// Remembers the folder for the next run; settings that cannot be written keep the old
// one, which costs the person nothing but a click.
void RememberExportFolder(const std::string& folder) {
    try {
        CWQSettings().SetExportFolder(folder);
    } catch (const CWQException&) {
    } catch (const std::exception&) {
    }
}

}  // namespace

WqExportResult CWqPropertyData::RunExport(IWqExportWindow& window) {
    if (m_pDataExport == nullptr) throw CWQException("CDPSisanSyurui: the run has no export object");
    if (!m_pData || !m_pData->GetKanyosaki()) throw CWQException("CDPSisanSyurui: no data set is loaded");
    m_pDataExport->SetData(m_pData);
    int32_t lines = 0;
    {
        CWaitCursor wait;
        lines = m_pDataExport->MakeOutPutData();
    }
    // The builder has shown why; a statement it could not build is not one without lines.
    if (lines == CWQDataExport::kNotBuilt) return WqExportResult::kNotWritten;
    const bool byUser = m_Mode == kStandAlone;
    if (lines <= 0) {
        window.ShowMessage(byUser ? kNoExportData : kNoImportData, MB_OK | MB_ICONEXCLAMATION);
        return WqExportResult::kNoLines;
    }
    if (byUser && !ChooseExportFile(window)) return WqExportResult::kNotChosen;
    m_pDataExport->SetTarget(m_OutputPath, FunctionId());

    const ShowBox show = [&window](const std::string& text, uint32_t style) { return window.ShowMessage(text, style); };
    if (IsStandardEdition() && WriteAccessLog(kLogOperation, kLogDetail, show) == 0) return WqExportResult::kNotWritten;
    int32_t written = 0;
    {
        CWaitCursor wait;
        written = m_pDataExport->MakeTagData();
    }
    if (written == 0) return WqExportResult::kNotWritten;
    if (byUser) window.ShowMessage(kExportDone, MB_OK | MB_ICONINFORMATION);
    return WqExportResult::kWritten;
}

bool CWqPropertyData::ChooseExportFile(IWqExportWindow& window) {
    const std::optional<std::string> path =
        window.ChooseExportFile(WqExportFileName(m_OutputPath, *m_pData->GetKanyosaki()->GetData()), m_ExportFolder);
    if (!path) return false;
    m_OutputPath = *path;
    RememberExportFolder(std::filesystem::path(*path).parent_path().string());
    return true;
}

std::string CWqPropertyData::FunctionId() const {
    // The controller knows only whether the run was launched; a launched run that writes
    // a file is the reporting one.
    return Format("%d", m_Mode == kStandAlone ? kWqUserMode : kWqReportMode);
}

}  // namespace wq
