// Step 3 of a run, the asset-type dialog: the user ticks the asset types to export, or
// "すべて" for every type, and OK runs the export itself: the choice goes into the settings
// in memory, the statement lines are built, a run started by the user asks for the file
// name, the access log is written in the standard edition and the XML file is written.
#pragma once

#include <cstdint>
#include <string>

#include "platform/TarnView/CZVButton.h"
#include "platform/TarnView/CZVDialog.h"
#include "platform/TarnView/CZVListCtrl.h"
#include "platform/Windows/MessageBox.h"

namespace wq {

class CWqPropertyData;
class CWQSisanSyurui;
struct KANYOSAKI;

class CDPSisanSyurui : public CZVDialog {
public:
    WQ_ZV_DIALOG_CLASS(CDPSisanSyurui)

    static constexpr int kTemplateId = 225;
    static constexpr int IDC_LIST = 1151;
    static constexpr int IDC_ALL = 1416;
    // DoModal's result when the dialog closed after an export that wrote no file (the
    // access log or the file could not be written): the step must not count as done, so
    // that a launched run tells its caller the export failed.
    static constexpr int kExportFailed = IDABORT;

    CDPSisanSyurui();

    void SetPropertyData(CWqPropertyData* controller) { m_pPropertyData = controller; }

    int OnInitDialog() override;
    // The export run; 1 closes the dialog with OK.
    int NotifyOkEvent() override;
    void OnControlNotify(int id, int code) override;

    // Ticking "すべて" ticks every type and locks the list; clearing it clears every tick.
    void OnClickedAll();
    void SaveSisanSyurui();
    // 1 when the user chose the file, which becomes the run's output path.
    int32_t SelectExportFile();
    // 1 when the file was written; 0 when the access log or the file failed (shown).
    int32_t ExecuteExport();

    // The name the save dialog proposes: the file part of the path already chosen, or the
    // business code and name with the calculation date, without the characters a file
    // name cannot hold.
    static std::string MakeDefaultFileName(const std::string& outputPath, const KANYOSAKI& kanyosaki);

private:
    KANYOSAKI& Kanyosaki() const;
    CWQSisanSyurui& SisanSyurui() const;
    void SetListData();
    // The FUNCTIONID of the file: the program's own mode of the run.
    std::string FunctionId() const;

    CZVListCtrl m_List;
    CZVCheckBox m_All;
    CWqPropertyData* m_pPropertyData = nullptr;
    // Set while the list is filled, so that the stored ticks survive the first OnClickedAll.
    int m_Initializing = 0;
};

}  // namespace wq
