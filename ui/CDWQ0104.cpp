// The business-database list.
#include "ui/CDWQ0104.h"

#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "platform/TarnView/ZVVirtualKey.h"

namespace wq {
namespace {

constexpr const char kDefaultDatabase[] = "DATABASE(既定)";

}  // namespace

CDWQ0104::CDWQ0104(QWidget* parent) : CWQComDialog(kTemplateId, parent) {
    m_List.setMinimumSize(520, 240);
    AddWide(Bind(IDC_LIST, m_List, "list"));
}

// Null is tested first because it is also not valid and would otherwise show as "Invalid DateTime"
// instead of an empty cell. A valid status with a negative year is treated as invalid too.
std::string CDWQ0104::FormatSaveTime(const COleDateTime& value) {
    if (value.GetStatus() == COleDateTime::null) return {};
    if (value.GetStatus() != COleDateTime::valid || value.GetYear() < 0) return "Invalid DateTime";
    return Format("%04d/%02d/%02d %02d:%02d:%02d", value.GetYear(), value.GetMonth(), value.GetDay(), value.GetHour(),
                  value.GetMinute(), value.GetSecond());
}

// The order matters: SetEditStyle creates the columns that SetInitData then fills with rows, and
// SetDisplayMessage registers message "001" before NotifyOkEvent can need it.
int CDWQ0104::OnInitDialog() {
    WQ_TRY {
        CWQComDialog::OnInitDialog();
        DisableFullMoveMode(0);
        SetEnterTabEmulate(0);
        SetWindowTextA("事業者データベース一覧");
        SetFunction();
        SetEditStyle();
        SetDisplayMessage();
        SetInitData();
        return 1;
    }
    WQ_CATCH("OnInitDialog()")
}

void CDWQ0104::DoDataExchange(CDataExchange* pDX) {
    CWQComDialog::DoDataExchange(pDX);
}

void CDWQ0104::SetFunction() {
    WQ_TRY {
        SetFuncStyle(1);
        SetFuncBtn(VK_RETURN, "確定", 0);
        SetFuncBtn(VK_ESCAPE, "ｷｬﾝｾﾙ", 0);
        SetFuncAutoArrange(1);
    }
    WQ_CATCH("SetFunction()")
}

void CDWQ0104::SetEditStyle() {
    m_List.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_List.InsertColumn(0, "データベース名称", LVCFMT_LEFT, 293);
    m_List.InsertColumn(1, "最終保存年月日", LVCFMT_CENTER, 205);
}

void CDWQ0104::SetDisplayMessage() {
    WQ_TRY { AddMessage("001", "データが選択されていません。", MB_ICONINFORMATION); }
    WQ_CATCH("SetDisplayMessage()")
}

void CDWQ0104::SetInitData() {
    WQ_TRY { _ListUpdate(); }
    WQ_CATCH("SetInitData()")
}

// Sorts the caller's list in place, moves the default database to the front, then fills the
// control from it. Without a list it works on an empty local one, so the control is just cleared.
void CDWQ0104::_ListUpdate() {
    WQ_TRY {
        std::vector<CVelkCMDBopDBInfo> none;
        std::vector<CVelkCMDBopDBInfo>& list = m_pList != nullptr ? *m_pList : none;
        // Insertion sort by the names' Shift_JIS bytes: equal names keep their order.
        for (size_t i = 1; i < list.size(); ++i) {
            for (size_t j = i; j > 0 && Cp932Compare(list[j - 1].DisplayName, list[j].DisplayName) > 0; --j)
                std::swap(list[j - 1], list[j]);
        }
        for (size_t i = 1; i < list.size(); ++i) {
            // The search starts at 1 because an entry already at the front need not move. The
            // entry is copied before erase, which would otherwise destroy it before it could be
            // inserted again.
            if (list[i].DisplayName != kDefaultDatabase) continue;
            CVelkCMDBopDBInfo moved = list[i];
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            list.insert(list.begin(), moved);
        }
        m_List.DeleteAllItems();
        m_List.SetRedraw(0);
        int selected = -1;
        for (size_t i = 0; i < list.size(); ++i) {
            const int row = m_List.InsertItem(static_cast<int>(i), list[i].DisplayName);
            m_List.SetItemText(row, 1, FormatSaveTime(list[i].UpdateDate));
            // Each row carries its index in the sorted list, which NotifyOkEvent uses to find the
            // entry. The caller's list must therefore stay alive and unchanged while the dialog is
            // open.
            m_List.SetItemData(row, static_cast<intptr_t>(i));
            // Matching is by name only and does not stop at the first hit, so among equal names
            // the last row is selected. With no match the first row is taken, if there is one.
            if (list[i].DisplayName == m_Select.DisplayName) selected = row;
        }
        if (selected < 0 && m_List.GetItemCount() > 0) selected = 0;
        if (selected >= 0) {
            m_List.SetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            m_List.EnsureVisible(selected, 0);
        }
        m_List.SetRedraw(1);
    }
    WQ_CATCH("_ListUpdate()")
}

// The row must be both selected and focused. Without one, the message is shown and 0 is returned
// with m_Select unchanged, so a caller still reads its earlier choice. Otherwise m_Select becomes
// a copy of the list's entry.
int CDWQ0104::NotifyOkEvent() {
    WQ_TRY {
        const int row = m_List.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED);
        if (row < 0 || m_pList == nullptr) {
            DisplayMessage("001", this);
            return 0;
        }
        m_Select = m_pList->at(static_cast<size_t>(m_List.GetItemData(row)));
        return 1;
    }
    WQ_CATCH("NotifyOkEvent()")
}

void CDWQ0104::OnControlNotify(int id, int code) {
    // A double click confirms as the Enter key does.
    if (id == IDC_LIST && code == NM_DBLCLK) PressKey(VK_RETURN);
}

}  // namespace wq
