// Statements of the statutory tables on the data set's session.
#include "statutory/CWqDBQuery.h"

#include <utility>

#include "core/CWQDB.h"
#include "core/CWQException.h"
#include "core/text/WqFormat.h"

namespace wq {

CWqDBQuery::CWqDBQuery(CWQDB* db, std::string table) : table_(std::move(table)) {
    if (db == nullptr) throw CWQException("CWQDB NULL POINTER ERROR");
    if (db->GetSession()->CreateCommand(command_.out()) == 0 || !command_) Fail("COMMAND ERROR");
}

void CWqDBQuery::BindText(int32_t index, const std::string& value) {
    if (command_->SetParameterString(index, value) == 0) Fail("PARAMETER ERROR");
}

CVelkDBARecordset* CWqDBQuery::Open(const std::string& sql, int32_t mode) {
    recordset_.reset();
    const int32_t opened = command_->Open(recordset_.out(), sql, mode, 0);
    if (opened == 0 || !recordset_) Fail("SELECT ERROR");
    return recordset_.get();
}

CVelkDBARecordset* CWqDBQuery::OpenRead(const std::string& sql) { return Open(sql, 1); }

CVelkDBARecordset* CWqDBQuery::OpenAdd(const std::string& sql) { return Open(sql, 0); }

void CWqDBQuery::Execute(const std::string& sql, const std::string& failureMessage) {
    if (command_->Execute(sql, 0) == 0) throw CWQException(failureMessage);
}

void CWqDBQuery::AddRow() {
    if (!recordset_ || recordset_->AddNew() == 0) Fail("INSERT ERROR");
}

void CWqDBQuery::StoreRow() {
    if (!recordset_ || recordset_->Update() == 0) Fail("INSERT ERROR");
}

void CWqDBQuery::Fail(const char* what) const {
    throw CWQException(Format("%s [%s] %s", what, table_, TarnCreateErrorInfo().message));
}

std::vector<std::pair<std::string, ColumnType>> RegionKeyColumns() {
    return {{"VqDataKey", ColumnType::Long}, {"TiikiNaibuCode", ColumnType::Text},
            {"DataCounter", ColumnType::Long}, {"Code", ColumnType::Text}};
}

void SetRowKeys(CWQDB& db, CVelkDBARecordset* recordset, const std::string& naibuCode, int32_t dataCounter,
                const std::string& code) {
    db.SetColumnLong(recordset, "VqDataKey", db.GetDataKey());
    db.SetColumnString(recordset, "TiikiNaibuCode", naibuCode);
    db.SetColumnLong(recordset, "DataCounter", dataCounter);
    db.SetColumnString(recordset, "Code", code);
}

}  // namespace wq
