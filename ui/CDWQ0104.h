// The business-database list: the business databases of the online master-data service,
// sorted by name (in Shift_JIS byte order) with the default database first, from which
// the person picks the one the search filter's second page searches. The caller's list
// is sorted in place and stays so.
#pragma once

#include <vector>

#include "ui/CWQComDialog.h"
#include "platform/TarnView/CZVListCtrl.h"
#include "platform/VelkCMDatabase/VelkCMDatabase.h"

namespace wq {

class CDWQ0104 : public CWQComDialog {
public:
    WQ_ZV_DIALOG_CLASS(CDWQ0104)

    static constexpr int kTemplateId = 140;
    static constexpr int IDC_LIST = 1001;

    explicit CDWQ0104(QWidget* parent = nullptr);

    void SetSelectBopDBInfo(const CVelkCMDBopDBInfo& info) { m_Select = info; }
    void SetBopDBInfoList(std::vector<CVelkCMDBopDBInfo>* list) { m_pList = list; }
    CVelkCMDBopDBInfo GetSelectBopDBInfo() const { return m_Select; }

    int OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int NotifyOkEvent() override;
    void OnControlNotify(int id, int code) override;
    void SetFunction() override;
    void SetEditStyle() override;
    void SetDisplayMessage() override;
    void SetInitData() override;

    CZVListCtrl& GetList() { return m_List; }

    // "%Y/%m/%d %H:%M:%S"; empty for a null value, "Invalid DateTime" for an invalid one.
    static std::string FormatSaveTime(const COleDateTime& value);

private:
    void _ListUpdate();

    CVelkCMDBopDBInfo m_Select;
    std::vector<CVelkCMDBopDBInfo>* m_pList = nullptr;
    CZVListCtrl m_List;
};

}  // namespace wq
