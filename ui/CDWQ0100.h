// The search filter of the business data-set list, "検索（フィルタ）": a tab strip with the
// page of conditions on the data-set rows ("検索") and, in the standard edition, the page
// of criteria on the business records of the online master-data service ("高度な検索").
// On OK it checks the input, keeps the conditions in the two records, builds the WHERE
// text of the first page and, when the second page is in use, asks the service for the
// business codes that match. The chosen business database is remembered in the registry.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CWQSettings.h"
#include "workflow/CWQFilterRecord.h"
#include "ui/CWQComDialog.h"
#include "platform/TarnView/CZVTabCtrl.h"
#include "platform/VelkCMDatabase/VelkCMDatabase.h"

namespace wq {

class CDWQ0101;
class CDWQ0102;

class CDWQ0100 : public CWQComDialog {
public:
    WQ_ZV_DIALOG_CLASS(CDWQ0100)

    static constexpr int kTemplateId = 222;
    static constexpr int IDC_TAB = 1001;
    static constexpr int IDC_FRAME = 1002;
    static constexpr int kHelpId = 30100;

    explicit CDWQ0100(QWidget* parent = nullptr);
    ~CDWQ0100() override;

    void SetFilter(const FILTERDATA& filter) { _m_Filter = filter; }
    void SetBopFilter(const BOPFILTERDATA& filter) { _m_BopFilter = filter; }
    void SetKivoInstall(int installed) { _m_KivoInstall = installed; }
    void SetHelpFlag(int flag) { _m_HelpFlag = flag; }
    void GetFilter(FILTERDATA& filter) const { filter = _m_Filter; }
    void GetBopFilter(BOPFILTERDATA& filter) const { filter = _m_BopFilter; }
    int GetWhereString(std::string& where) const;
    void GetCodeList(std::vector<std::string>& codes) const;
    int IsCodeList() const { return m_CodeListFlag; }
    void SetOtherProgram(int other);

    static void InitFilterData(FILTERDATA& filter) { wq::InitFilterData(filter); }
    static void ResetBopFilterData(BOPFILTERDATA& filter) { wq::ResetBopFilterData(filter); }

    int OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int NotifyFunctionEvent(int key) override;
    int NotifyOkEvent() override;
    int NotifyHelpPreEvent(int kind) override;
    void OnControlNotify(int id, int code) override;
    void SetFunction() override;
    void SetEditStyle() override;
    void SetDisplayMessage() override;
    void SetInitData() override;

    // What the pages ask of the dialog: a key of the dialog's bar on or off, a key run as
    // if pressed, the reference to the business databases.
    void EnableFuncKey(int key) { ChangeAttribute(key, 1); }
    void DisableFuncKey(int key) { ChangeAttribute(key, 0); }
    void RunFuncKey(int key) { NotifyFunctionEvent(key); }
    void SelectBopDatabase() { _SelectBopDatabase(); }

    CZVTabCtrl& GetTab() { return m_Tab; }
    CDWQ0101& GetPage1() { return *m_pPage1; }
    CDWQ0102& GetPage2() { return *m_pPage2; }
    const CVelkCMDBopDBInfo& GetCurrentBopDBInfo() const { return m_BopDBInfo; }
    int GetOemMode() const { return m_OemMode; }

private:
    void _ShowPage(int index, int onlyIfChanged);
    void _SelectBopDatabase();
    int _SelectBopDBInfo(const std::string& text, int mode);
    void _SetFilterToControl();
    void _SetBopDataCustomSetting();
    void _ResetFilterData();
    int _CheckInputData();
    void _GetFilterData();
    void _MakeWhereString();
    int _GetBopCodeList();

    int CheckKessanDates();
    int CheckKanyoDates();
    int CheckBopDatabase();
    void ShowBopDatabaseName();
    void ApplyModes();

    CZVTabCtrl m_Tab;
    QWidget m_Frame;
    int _m_KivoInstall = 0;
    FILTERDATA _m_Filter;
    std::string m_ProgramKey = kWqProgramKey;
    std::unique_ptr<CDWQ0101> m_pPage1;
    std::unique_ptr<CDWQ0102> m_pPage2;
    std::vector<std::string> m_CodeList;
    std::vector<CVelkCMDBopDataHeader> m_BopData;
    std::vector<CVelkCMDBopDataHeader> m_BopData2;
    BOPFILTERDATA _m_BopFilter;
    BOPFILTERDATA m_SearchBopFilter;
    int m_CodeListFlag = 0;
    int _m_HelpFlag = 1;
    std::vector<CVelkCMDBopDBInfo> m_BopDBList;
    CVelkCMDBopDBInfo m_BopDBInfo;
    int m_OemMode = 1;
};

}  // namespace wq
