// Statements of the statutory tables on the data set's session.
#include "statutory/CWqDBQuery.h"

#include <utility>

#include "core/CWQDB.h"
#include "core/CWQException.h"
#include "core/WqWriteRefusal.h"
#include "text/WqFormat.h"
#include "data/ColumnIO.h"

namespace wq {

namespace {

// Table names are the program's own; the key and the region code are bound.
const char kSelectRegion[] = "SELECT * FROM %s WHERE VqDataKey=?1 AND TiikiNaibuCode=?2";
// Appended directly to kSelectRegion; the leading space keeps ORDER apart from the "?2" before it.
const char kByCounter[] = " ORDER BY DataCounter ASC";
const char kSelectKey[] = "SELECT * FROM %s WHERE VqDataKey=?1";
const char kDeleteKey[] = "DELETE FROM %s WHERE VqDataKey=?1";
const char kDeleteRegion[] = "DELETE FROM %s WHERE VqDataKey=?1 AND TiikiNaibuCode=?2";

}  // namespace

// The data key is taken once here, so every statement of this object runs for the key the data set
// had at construction. The table name is set before anything can fail, because Fail puts it in the
// message.
CWqDBQuery::CWqDBQuery(CWQDB* db, std::string table) : table_(std::move(table)) {
    if (db == nullptr) throw CWQException("CWQDB NULL POINTER ERROR");
    dataKey_ = db->GetDataKey();
    if (db->GetSession()->CreateCommand(command_.out()) == 0 || !command_) Fail("COMMAND ERROR");
}

void CWqDBQuery::BindText(int32_t index, const std::string& value) {
    if (command_->SetParameterString(index, value) == 0) Fail("PARAMETER ERROR");
}

// Each fixed statement above has the data key as "?1", so the methods using them call this before
// they open or execute.
void CWqDBQuery::BindKey() {
    if (command_->SetParameterLong(1, dataKey_) == 0) Fail("PARAMETER ERROR");
}

CVelkDBARecordset* CWqDBQuery::OpenRegionRows(const std::string& naibuCode, bool byCounter) {
    BindKey();
    BindText(2, naibuCode);
    return OpenRead(Format(kSelectRegion, table_) + (byCounter ? kByCounter : ""));
}

CVelkDBARecordset* CWqDBQuery::OpenAddRows() {
    BindKey();
    return OpenAdd(Format(kSelectKey, table_));
}

void CWqDBQuery::DeleteRows() {
    BindKey();
    Execute(Format(kDeleteKey, table_));
}

void CWqDBQuery::DeleteRegionRows(const std::string& naibuCode) {
    BindKey();
    BindText(2, naibuCode);
    Execute(Format(kDeleteRegion, table_));
}

CVelkDBARecordset* CWqDBQuery::Open(const std::string& sql, int32_t mode) {
    // One query holds one recordset at a time: opening again lets go of the previous one, and a
    // pointer returned earlier must no longer be used.
    recordset_.reset();
    const int32_t opened = command_->Open(recordset_.out(), sql, mode, 0);
    if (opened == 0 || !recordset_) Fail("SELECT ERROR");
    // The caller borrows this pointer; recordset_ keeps the ownership, so the query object has to
    // outlive every use of the rows.
    return recordset_.get();
}

CVelkDBARecordset* CWqDBQuery::OpenRead(const std::string& sql) { return Open(sql, 1); }

CVelkDBARecordset* CWqDBQuery::OpenAdd(const std::string& sql) { return Open(sql, 0); }

void CWqDBQuery::Execute(const std::string& sql) {
    if (command_->Execute(sql, 0) == 0) throw WqWriteRefusal(table_);
}

// Adding a row takes a fixed order: OpenAddRows, AddRow, the key and data columns, then StoreRow.
// Calling this with no open recordset raises the same error as a refused AddNew.
void CWqDBQuery::AddRow() {
    if (!recordset_ || recordset_->AddNew() == 0) throw WqWriteRefusal(table_);
}

void CWqDBQuery::StoreRow() {
    if (!recordset_ || recordset_->Update() == 0) throw WqWriteRefusal(table_);
}

// A failed open on WqZeiHou33211N gives "SELECT ERROR [WqZeiHou33211N] " followed by the
// platform's own error message.
void CWqDBQuery::Fail(const char* what) const {
    throw CWQException(Format("%s [%s] %s", what, table_, TarnCreateErrorInfo().message));
}

// These names and their order match what SetRowKeys sets; a key column changed in one has to
// change in the other.
std::vector<std::pair<std::string, ColumnType>> RegionKeyColumns() {
    return {{"VqDataKey", ColumnType::Long}, {"TiikiNaibuCode", ColumnType::Text},
            {"DataCounter", ColumnType::Long}, {"Code", ColumnType::Text}};
}

void SetRowKeys(CWQDB& db, CVelkDBARecordset* recordset, const std::string& table, const std::string& naibuCode,
                int32_t dataCounter, const std::string& code) {
    RowColumns row(db, recordset, table);
    row.DataKey();
    row.Text("TiikiNaibuCode", naibuCode);
    row.Long("DataCounter", dataCounter);
    row.Text("Code", code);
}

}  // namespace wq
