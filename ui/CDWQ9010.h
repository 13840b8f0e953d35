// Step 1 of a run: the list of the business data sets of the data-management platform,
// of which the person opens one. It sets up the platform's list (title, keys, columns,
// order, base filter, the business a launched run names: one not listed ends the run
// before the list is shown), keeps the person's search filters for the rest of the
// process, runs the search filter on F5 and decides whether the chosen data set may be
// opened: connection, access right, lock, password, right to see personal numbers and the
// data state, by open mode. The caller then gets the data key and the lock taken on the
// data set.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "workflow/WqRunParts.h"
#include "core/CWQException.h"
#include "workflow/CWQFilterRecord.h"
#include "platform/VelkXQMDLG/qt/CVelkXQMSLVDialog.h"

namespace wq {

class CVelkXQMLock;

class CDWQ9010 : public CVelkXQMSLVDialog, public IWqDataSetList {
public:
    WQ_ZV_DIALOG_CLASS(CDWQ9010)

    static constexpr int kScreenNo = 39010;

    explicit CDWQ9010(QWidget* parent = nullptr);
    ~CDWQ9010() override;

    // Set-up before DoModal. The base filter is SQL from the program itself.
    void SetBaseFilter(const std::string& filter) override;
    void SetHelpFlag(int32_t flag) override { _m_HelpFlag = flag; }
    void SetKivoInstall(int32_t installed) override { _m_KivoInstall = installed; }
    void SetOpenMode(int32_t mode) override { _m_OpenMode = mode; }
    void SetSelectKey(int32_t mode, const std::string& key) override;
    void SetNumberCheckConnect(const std::string& server, const std::string& database, int32_t flag);

    int DoModal() override { return CVelkXQMSLVDialog::DoModal(); }

    // Read after DoModal gave 1.
    int32_t GetSelectDataKey() override { return _m_DataKey; }
    // Ownership of the lock passes to the caller.
    CVelkXQMLock* GetOpenData() override;
    int32_t GetKojinFlag() const { return _m_KojinFlag; }
    void GetConnect(std::string& server, std::string& database, std::string& location) override;

    int OnInitDialog() override;

    int DeleteFilterData(const std::string& key) override;
    void LoadFilterData(const std::string& key) override;
    void SaveFilterData(const std::string& key) override;
    virtual int NotifyFilterEvent(CVelkXQMDataListFilter& filter);
    virtual int EnterEvent();

    const FILTERDATA& GetFilterRecord() const { return _m_Filter; }
    const BOPFILTERDATA& GetBopFilterRecord() const { return _m_BopFilter; }

    CWQException CreateException(const std::string& message) const;
    void AddTrace(CWQException& e, const char* label) const;

protected:
    // The platform's access check of the data set (1 allowed); a refusal leaves its reason
    // in the platform's error info. Tests stand in for refusals the local platform never
    // gives, such as those of the online service's login.
    virtual int32_t CheckDataAccess(CVelkXQMAccess& access, int32_t dataKey);

private:
    int OnListDblClick();
    int32_t CheckDataSetAccess(CVelkXQMAccess& access, int32_t dataKey);
    int32_t CheckDataSetNumberRight(CVelkXQMAccess& access, int32_t dataKey, const std::string& server,
                              const std::string& database);
    int ShowBox(const std::string& text, uint32_t flags);

    int32_t _m_DataKey = 0;
    CVelkXQMLock* _m_OpenData = nullptr;
    bool m_OpenDataTaken = false;
    int32_t _m_KivoInstall = 0;
    int32_t _m_HelpFlag = 1;
    int32_t _m_OpenMode = 0;
    std::string _m_CheckServer;
    std::string _m_CheckDatabase;
    int32_t _m_CheckFlag = 0;
    int32_t _m_KojinFlag = 0;
    int32_t _m_SelectMode = 0;
    std::string _m_SelectKey;
    CFilterData _m_SaveFilter;
    BOPFILTERDATA _m_BopFilter;
    FILTERDATA _m_Filter;
};

// The filters kept for the rest of the process, by the list's key.
std::map<std::string, CFilterData>& WqFilterStore();

}  // namespace wq
