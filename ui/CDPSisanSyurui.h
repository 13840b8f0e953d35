// Step 3 of a run, the asset-type dialog: the user ticks the asset types to export, or
// "すべて" for every type. OK stores the choice in the settings in memory and hands the
// export to the controller, answering its questions with the save dialog and message
// boxes; the run's outcome decides whether the dialog closes.
#pragma once

#include <cstdint>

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
    // Stores the choice and runs the export; 1 closes the dialog with OK.
    int NotifyOkEvent() override;
    void OnControlNotify(int id, int code) override;

    // Ticking "すべて" ticks every type and locks the list; clearing it clears every tick.
    void OnClickedAll();
    void SaveSisanSyurui();

private:
    KANYOSAKI& Kanyosaki() const;
    CWQSisanSyurui& SisanSyurui() const;
    void SetListData();

    CZVListCtrl m_List;
    CZVCheckBox m_All;
    CWqPropertyData* m_pPropertyData = nullptr;
    // Set while the list is filled, so that the stored ticks survive the first OnClickedAll.
    int m_Initializing = 0;
};

}  // namespace wq
