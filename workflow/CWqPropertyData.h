// The workflow controller: the state of one export run and its three modal steps in
// order (pick and load a business's data set, set the conditions, pick the asset types
// and export). It owns the data set and the export object for the run; the dialogs of
// steps 2 and 3 reach them through it, and step 3 hands it the export run itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "workflow/WqExportWindow.h"
#include "workflow/WqRunParts.h"
#include "core/CComObject.h"

namespace wq {

class CWQData;
class CWQDataExport;

class CWqPropertyData : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqPropertyData)

    static constexpr int32_t kStandAlone = 1;  // started by the user
    static constexpr int32_t kLaunched = 2;    // launched by the income-tax product

    explicit CWqPropertyData(CWqRunParts parts);
    ~CWqPropertyData() override;
    CWqPropertyData(const CWqPropertyData&) = delete;
    CWqPropertyData& operator=(const CWqPropertyData&) = delete;

    // Mode 1 reads the last export folder from the settings; another mode keeps path.
    void Init(int32_t mode, const std::string& outputPath, const std::string& key);
    void ReadEdition();
    void InitDBConnectMode();
    // 1 when all three steps ended with OK; 0 as soon as one did not.
    int32_t RunSteps();
    int32_t SelectKanyosaki();
    int32_t ShowJoukenDialog();
    int32_t ShowSisanSyuruiDialog();

    void CreateData();
    void CreateDataExport();
    // Deletes the data set (with its lock) and the export object; 1.
    int32_t ResetData();

    CWQData* GetData() const { return m_pData; }
    CWQDataExport* GetDataExport() const { return m_pDataExport; }
    std::string GetOutputPath() const { return m_OutputPath; }
    void SetOutputPath(const std::string& path) { m_OutputPath = path; }
    const std::string& GetExportFolder() const { return m_ExportFolder; }
    int32_t GetMode() const { return m_Mode; }
    int32_t GetEdition() const { return m_Edition; }
    int32_t IsLoaded() const { return m_Loaded; }
    const std::string& GetSelectKey() const { return m_SelectKey; }

    // 1 when the entry was written or no data set is open; 0 after a failure, which has
    // been shown. Never throws.
    int32_t WriteAccessLog(const std::string& operation, const std::string& detail);

    // The export of step 3 with the asset types already stored: the statement lines, the
    // file a person's run saves under (its folder remembered for the next run), the
    // access log of the standard edition and the file. Every question and notice goes
    // through window.
    WqExportResult RunExport(IWqExportWindow& window);

private:
    using ShowBox = std::function<int(const std::string& text, uint32_t style)>;
    int32_t WriteAccessLog(const std::string& operation, const std::string& detail, const ShowBox& show);
    // False when the person cancelled; else the chosen file is the run's output path.
    bool ChooseExportFile(IWqExportWindow& window);
    // The FUNCTIONID of the file: the program's own mode of the run.
    std::string FunctionId() const;

    // The calculation date the conditions start from: 31 December of the year the fiscal
    // period begins in.
    void SetDefaultKeisanSiteibi();

    std::string m_ExportFolder;
    int32_t m_Mode = 0;
    int32_t m_Loaded = 0;
    std::string m_OutputPath;
    CWQData* m_pData = nullptr;
    CWQDataExport* m_pDataExport = nullptr;
    int32_t m_Edition = 0;
    std::string m_SelectKey;
    CWqRunParts m_Parts;
};

}  // namespace wq
