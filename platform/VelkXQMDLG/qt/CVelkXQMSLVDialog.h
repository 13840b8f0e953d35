// The platform's data-set list dialog, on Qt: the data sets of one database of the
// catalogue, read through the access object's guarded list (read-only connection, one
// statement, business codes bound), shown in the columns the owner configures and
// narrowed by the owner's filter. The owner places the function keys with handlers of its
// own; the list answers the reference (F3), sort (F4) and filter keys itself. The server
// and database come from "DefSelectServer" and "DefSelectDatabase" in "Data" of the
// settings pair; without a database name the server's first database is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/TarnView/CZVDialog.h"
#include "platform/VelkXQManage/CVelkXQMAccess.h"
#include "platform/VelkXQManage/CVelkXQMDataListFilter.h"
#include "platform/VelkXQMDLG/CVelkXQMSLVColumns.h"

class QLabel;

namespace wq {

class CZVListCtrl;
struct stColumnInfo;

class CVelkXQMSLVDialog : public CZVDialog {
public:
    WQ_ZV_DIALOG_CLASS(CVelkXQMSLVDialog)

    static constexpr int IDC_DATALIST = 1001;
    static constexpr int IDC_CONNECT = 1002;

    // A key's handler: for the confirm key its result is NotifyOkEvent's (1 ends the
    // dialog); for other keys it is ignored.
    using FuncHandler = std::function<int()>;
    // The filter key's handler gets a fresh filter holding the WHERE text in force and no
    // code list; 1 makes the list apply it.
    using FilterHandler = std::function<int(CVelkXQMDataListFilter&)>;

    CVelkXQMSLVDialog(std::string productKey, std::string programKey, int screenNo, QWidget* parent = nullptr);
    ~CVelkXQMSLVDialog() override;

    int OnInitDialog() override;

    using CZVDialog::SetFuncBtn;
    // A key with a handler (an empty handler: the key's ordinary meaning).
    int SetFuncBtn(int key, const std::string& caption, FuncHandler handler);
    // F3: reads the connection settings again and reloads the list.
    int SetRefFuncBtn(int key, const std::string& caption, int reserved);
    // F4: switches between the configured order and the latest fiscal year end first.
    int SetSortFuncBtn(int key, const std::string& caption, int reserved);
    int SetFilterFuncBtn(int key, const std::string& caption, FilterHandler handler);
    void SetDblClickFunc(FuncHandler handler);

    // The columns (count of them are used), the order ("KomonsakiCode,JigyonendoTo DESC"),
    // the filter and the key the owner's filters are kept under ("" keeps none); loads the
    // rows. 1 when the list could be read.
    int SetListColumnInfo(int count, const std::vector<stColumnInfo>& columns, const std::string& sortText,
                          const CVelkXQMDataListFilter& filter, const std::string& listId);

    // The connection the list shows; 1 when a database is named.
    int GetConnect(std::string& server, std::string& database);
    int GetConnect(std::string& server, std::string& database, std::string& location);
    // 1 with the data key of the selected row; 0 when no row is selected.
    int GetSelectedDataKey(int32_t& dataKey) const;
    // 1 with the row of the data key; 0 when it is not listed.
    int GetItemByDataKey(int32_t dataKey, int& row) const;
    // 1 with locked 1 when the row's data set has a password; 0 for a row outside.
    int IsLockedPassword(int row, int& locked) const;
    // Reads the rows again, keeping the selected data set selected when it is still there.
    int RedrawDataList(int reserved);

    int GetItemCount() const;
    std::string GetItemText(int row, int column) const;
    // Selects and focuses the row and scrolls it into view; -1 clears the selection.
    void SelectItem(int row);
    const CVelkXQMDataListFilter& GetFilter() const { return filter_; }
    CZVListCtrl* GetListCtrl() const { return list_; }

    // Filters the owner keeps per key; the list calls SaveFilterData after it applied a
    // search, when it has a key.
    virtual int DeleteFilterData(const std::string& key);
    virtual void LoadFilterData(const std::string& key);
    virtual void SaveFilterData(const std::string& key);

    int NotifyOkEvent() override;
    int NotifyFunctionEvent(int key) override;
    void OnControlNotify(int id, int code) override;

protected:
    const std::string& ProductKey() const { return productKey_; }
    const std::string& ProgramKey() const { return programKey_; }

private:
    void ReadConnection();
    void ShowConnection();
    // 1 when the rows were read; a refused filter or an unreachable database shows none.
    int Load();
    void Fill(const std::vector<XqDataListRow>& rows);
    void RunFilter();

    std::string productKey_;
    std::string programKey_;
    [[maybe_unused]] int screenNo_;
    std::string server_;
    std::string database_;
    std::string location_;
    CVelkXQMSLVColumns columns_;
    std::string sortText_;
    bool latestFirst_ = false;
    CVelkXQMDataListFilter filter_;
    std::string listId_;
    std::vector<XqDataListRow> rows_;
    std::map<int, FuncHandler> handlers_;
    int refKey_ = 0;
    int sortKey_ = 0;
    int filterKey_ = 0;
    FilterHandler filterHandler_;
    FuncHandler dblClick_;
    QLabel* connect_;
    CZVListCtrl* list_;
};

}  // namespace wq
