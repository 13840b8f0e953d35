// The data-set list dialog.
#include "platform/VelkXQMDLG/qt/CVelkXQMSLVDialog.h"

#include <QHeaderView>
#include <QLabel>
#include <filesystem>

#include "platform/TarnView/CZVListCtrl.h"
#include "platform/TarnView/ZVVirtualKey.h"
#include "platform/VelkRegKey/VelkRegKey.h"
#include "platform/VelkXQManage/VelkXQManage.h"
#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {
namespace {

// Shows the data sets of one database in a table and answers the keys that filter, reload and
// reorder it. Connection settings are read first and decide the server and database; the owner
// then supplies columns, order and filter, which triggers the first load. Later loads reuse that
// stored state, so a key handler changes one part of it and loads again. The rows read are kept
// beside the table in the same order, which lets a row number serve for both.
constexpr const char kLatestFirst[] = "JigyonendoTo DESC,KomonsakiCode";
// The data key is stored under this role in a row's first cell, so a selection can be traced to
// its data set without a visible key column.
constexpr int kDataKeyRole = Qt::UserRole + 1;

// Reads one text from "Data" of the settings pair. A failure at any step gives the empty text,
// which callers treat as not set.
std::string RegistryText(const std::string& product, const std::string& program, const char* name) {
    TarnPtr<CTarnBaseClass> object;
    std::string value;
    if (!VelkRegKeyCreateInstance(CIDRKEY_REGKEY, object.out())) return value;
    auto* key = dynamic_cast<CVelkRegKey*>(object.get());
    if (key == nullptr || !key->Initialize(0, product.c_str(), program.c_str(), 1)) return value;
    // Cleared on failure so that nothing left in the buffer passes for a setting.
    if (!key->GetValue("Data", value, name)) value.clear();
    return value;
}

// The first database of a server in the catalogue, for a list told no database.
std::string FirstDatabase(const std::string& server) {
    const std::filesystem::path path = XqCatalogue::Root() / "catalogue.sqlite";
    std::error_code ignored;
    // The error_code form of exists reports trouble as false instead of throwing, which matters
    // because this line is outside the try block.
    if (server.empty() || !std::filesystem::exists(path, ignored)) return {};
    try {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadOnly);
        XqSqliteStmt st(db.get(),
                        "SELECT d.Name FROM XqDatabase d JOIN XqServer s ON s.ServerId = d.ServerId "
                        "WHERE s.Name = ?1 ORDER BY d.DatabaseId LIMIT 1");
        st.BindText(1, server);
        return st.Step() ? st.Text(0) : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

// The screen number doubles as the dialog's template id. The label and the table are created as
// children of the dialog, so Qt deletes them with it.
CVelkXQMSLVDialog::CVelkXQMSLVDialog(std::string productKey, std::string programKey, int screenNo, QWidget* parent)
    : CZVDialog(screenNo, parent),
      productKey_(std::move(productKey)),
      programKey_(std::move(programKey)),
      screenNo_(screenNo),
      connect_(new QLabel(this)),
      list_(new CZVListCtrl(this)) {
    list_->SetExtendedStyle(LVS_EX_FULLROWSELECT);
    list_->setAlternatingRowColors(true);
    list_->setMinimumSize(720, 300);
    AddRow("", {Bind(IDC_CONNECT, connect_, "connect")});
    AddWide(Bind(IDC_DATALIST, list_, "list"));
}

CVelkXQMSLVDialog::~CVelkXQMSLVDialog() = default;

int CVelkXQMSLVDialog::OnInitDialog() {
    CZVDialog::OnInitDialog();
    // Reads just the connection, no rows. It has to come before SetListColumnInfo, since Load
    // reads nothing while the database name is empty.
    ReadConnection();
    return 1;
}

// ----- Keys -------------------------------------------------------------------------

int CVelkXQMSLVDialog::SetFuncBtn(int key, const std::string& caption, FuncHandler handler) {
    int placed = CZVDialog::SetFuncBtn(key, caption, 0);
    // A handler is kept only when the base class really placed the key.
    if (placed == 1 && handler) handlers_[key] = std::move(handler);
    return placed;
}

int CVelkXQMSLVDialog::SetRefFuncBtn(int key, const std::string& caption, int) {
    int placed = CZVDialog::SetFuncBtn(key, caption, 0);
    if (placed == 1) refKey_ = key;
    return placed;
}

int CVelkXQMSLVDialog::SetSortFuncBtn(int key, const std::string& caption, int) {
    int placed = CZVDialog::SetFuncBtn(key, caption, 0);
    if (placed == 1) sortKey_ = key;
    return placed;
}

int CVelkXQMSLVDialog::SetFilterFuncBtn(int key, const std::string& caption, FilterHandler handler) {
    int placed = CZVDialog::SetFuncBtn(key, caption, 0);
    if (placed == 1) {
        filterKey_ = key;
        filterHandler_ = std::move(handler);
    }
    return placed;
}

void CVelkXQMSLVDialog::SetDblClickFunc(FuncHandler handler) {
    dblClick_ = std::move(handler);
}

int CVelkXQMSLVDialog::NotifyOkEvent() {
    auto found = handlers_.find(VK_RETURN);
    // Without a handler on the confirm key the answer is 1, so the dialog ends with OK.
    return found != handlers_.end() ? found->second() : 1;
}

int CVelkXQMSLVDialog::NotifyFunctionEvent(int key) {
    // The three key members start at 0, meaning not placed, so the test for 0 keeps an event with
    // key 0 from matching them. These keys are tried before the owner's handlers and win if both
    // use the same key.
    if (key != 0 && key == filterKey_) {
        RunFilter();
    } else if (key != 0 && key == refKey_) {
        ReadConnection();
        Load();
    } else if (key != 0 && key == sortKey_) {
        latestFirst_ = !latestFirst_;
        // Goes through the redraw, not a plain load, so the selected data set stays selected at
        // its new position.
        RedrawDataList(0);
    } else if (auto found = handlers_.find(key); found != handlers_.end()) {
        found->second();
    }
    return 1;
}

void CVelkXQMSLVDialog::RunFilter() {
    if (!filterHandler_) return;
    // A fresh filter for every search: a code list of an earlier search must not stay
    // in force when this one sets none.
    CVelkXQMDataListFilter fresh(filter_.GetFilterString());
    // Any answer but 1 leaves the filter in force, the rows and the selection as they were.
    if (filterHandler_(fresh) != 1) return;
    filter_ = fresh;
    // Runs after filter_ is replaced, so an override that calls GetFilter sees the new search.
    if (!listId_.empty()) SaveFilterData(listId_);
    Load();
    SelectItem(GetItemCount() > 0 ? 0 : -1);
}

void CVelkXQMSLVDialog::OnControlNotify(int id, int code) {
    if (id == IDC_DATALIST && code == NM_DBLCLK && dblClick_) dblClick_();
}

// The base versions of these three keep nothing; an owner that wants to remember filters overrides
// them.
int CVelkXQMSLVDialog::DeleteFilterData(const std::string&) { return 0; }
void CVelkXQMSLVDialog::LoadFilterData(const std::string&) {}
void CVelkXQMSLVDialog::SaveFilterData(const std::string&) {}

// ----- Connection and rows ----------------------------------------------------------

void CVelkXQMSLVDialog::ReadConnection() {
    server_ = RegistryText(productKey_, programKey_, "DefSelectServer");
    database_ = RegistryText(productKey_, programKey_, "DefSelectDatabase");
    if (database_.empty()) database_ = FirstDatabase(server_);
    // Emptied before the lookup, so a database that is not found does not keep the location of the
    // one shown before.
    location_.clear();
    try {
        if (auto found = XqCatalogue::FindDatabase(server_, database_)) location_ = found->location;
    } catch (const std::exception&) {
        location_.clear();
    }
    ShowConnection();
}

void CVelkXQMSLVDialog::ShowConnection() {
    const std::string shown = "接続先：" + (server_.empty() ? std::string("（未設定）") : server_) + " ／ " +
                              (database_.empty() ? std::string("（未設定）") : database_);
    connect_->setText(QString::fromStdString(shown));
}

int CVelkXQMSLVDialog::GetConnect(std::string& server, std::string& database) {
    server = server_;
    database = database_;
    return database_.empty() ? 0 : 1;
}

int CVelkXQMSLVDialog::GetConnect(std::string& server, std::string& database, std::string& location) {
    location = location_;
    return GetConnect(server, database);
}

int CVelkXQMSLVDialog::SetListColumnInfo(int count, const std::vector<stColumnInfo>& columns,
                                         const std::string& sortText, const CVelkXQMDataListFilter& filter,
                                         const std::string& listId) {
    columns_.Set(count, columns);
    sortText_ = sortText;
    filter_ = filter;
    listId_ = listId;
    // Drops the columns of an earlier call; otherwise the new ones would be inserted among them.
    list_->setColumnCount(0);
    int width = 0;
    for (int c = 0; c < columns_.Count(); ++c) {
        list_->InsertColumn(c, columns_.Caption(c), columns_.Align(c), columns_.Width(c));
        width += columns_.Width(c);
    }
    // Room for every column and the scroll bar, so no column starts cut off.
    list_->setMinimumWidth(width + 24);
    const int read = Load();
    // Starts on the first row; an empty list passes -1, which clears the selection.
    SelectItem(GetItemCount() > 0 ? 0 : -1);
    return read;
}

int CVelkXQMSLVDialog::Load() {
    std::vector<XqDataListRow> rows;
    int read = 0;
    TarnPtr<CVelkXQMServer> server;
    TarnPtr<CVelkXQMAccess> access;
    // Each step needs the one before it, and the chain stops at the first failure with no rows and
    // a result of 0. An empty database name stops it before any object is created.
    if (!database_.empty() && VelkXQMCreateInstance(VELKXQM_SERVER, server.out()) &&
        server->Initialize(productKey_, programKey_) && server->Connect(server_, 1) &&
        server->GetXQAccessByName(database_, access.out(), 0)) {
        // The sort key flips this choice: one press gives the latest year end first, a second
        // returns to the owner's order.
        const std::string sort = latestFirst_ ? kLatestFirst : sortText_;
        read = access->GetDataList(filter_, sort, rows);
    }
    // The pointer is still null when no database is named, hence the test.
    if (server) server->Disconnect();
    // Also runs after a failure, so rows of an earlier connection or filter do not stay on screen.
    Fill(rows);
    return read;
}

void CVelkXQMSLVDialog::Fill(const std::vector<XqDataListRow>& rows) {
    // Index r here is table row r; the lookups by data key and by password lock rely on this
    // match.
    rows_ = rows;
    // Painting is held back until all cells are set, so the table is not redrawn cell by cell.
    list_->setUpdatesEnabled(false);
    list_->clearContents();
    list_->setRowCount(static_cast<int>(rows_.size()));
    for (size_t r = 0; r < rows_.size(); ++r) {
        for (int c = 0; c < columns_.Count(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(columns_.Text(c, rows_[r])));
            const int align = columns_.Align(c);
            // Alignment 2 centres, 1 goes right and any other value goes left.
            item->setTextAlignment(Qt::AlignVCenter | (align == 2 ? Qt::AlignHCenter : align == 1 ? Qt::AlignRight
                                                                                             : Qt::AlignLeft));
            if (c == 0) item->setData(kDataKeyRole, rows_[r].VqDataKey);
            // The table takes ownership of the item, so it is not deleted here.
            list_->setItem(static_cast<int>(r), c, item);
        }
    }
    list_->setUpdatesEnabled(true);
}

int CVelkXQMSLVDialog::RedrawDataList(int) {
    int32_t selected = 0;
    // The selection must be read before loading, because Fill discards the cells that hold the
    // keys.
    const bool had = GetSelectedDataKey(selected) == 1;
    Load();
    int row = -1;
    if (had && GetItemByDataKey(selected, row)) {
        SelectItem(row);
    } else {
        // The data set is no longer listed or none was selected, so the first row is taken.
        SelectItem(GetItemCount() > 0 ? 0 : -1);
    }
    return 1;
}

int CVelkXQMSLVDialog::GetItemCount() const {
    return list_->rowCount();
}

std::string CVelkXQMSLVDialog::GetItemText(int row, int column) const {
    const QTableWidgetItem* item = list_->item(row, column);
    return item != nullptr ? item->text().toStdString() : std::string();
}

void CVelkXQMSLVDialog::SelectItem(int row) {
    list_->clearSelection();
    // Clearing the selection alone would leave the old row focused, and GetSelectedDataKey looks
    // at focus first.
    list_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    if (row < 0 || row >= list_->rowCount()) return;
    list_->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list_->EnsureVisible(row, 0);
}

int CVelkXQMSLVDialog::GetSelectedDataKey(int32_t& dataKey) const {
    // The row a person or the driver chose last is the focused one among the selected.
    int row = list_->GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED);
    // Falls back to the first selected row when the focused row is not among the selected.
    if (row < 0) row = list_->GetNextItem(-1, LVNI_SELECTED);
    const QTableWidgetItem* first = row >= 0 ? list_->item(row, 0) : nullptr;
    if (first == nullptr) return 0;
    dataKey = first->data(kDataKeyRole).toInt();
    return 1;
}

int CVelkXQMSLVDialog::GetItemByDataKey(int32_t dataKey, int& row) const {
    for (size_t r = 0; r < rows_.size(); ++r) {
        if (rows_[r].VqDataKey == dataKey) {
            row = static_cast<int>(r);
            return 1;
        }
    }
    return 0;
}

int CVelkXQMSLVDialog::IsLockedPassword(int row, int& locked) const {
    // The sign is tested before the cast, as -1 would turn into a huge unsigned number. On 0 the
    // caller's locked value is left unchanged.
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return 0;
    locked = rows_[static_cast<size_t>(row)].PasswordLocked ? 1 : 0;
    return 1;
}

}  // namespace wq
