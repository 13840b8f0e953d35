// Column writer of the statutory tables.
#include "statutory/CWqColumnWriter.h"

#include "core/CWQDB.h"

namespace wq {

// Puts a record's fields into the current row of an add recordset, one visitor call per column,
// through the setters of CWQDB. Nothing here starts or stores a row, so the caller adds the new
// row before the first call and updates the recordset after the last.
void CWqColumnWriter::Text(const std::string& column, std::string& value) {
    m_pDB->SetColumnString(m_pRecordset, column, value);
}

// Zero-filling happens only on reading: "5" is stored as "5" and CWqColumnReader returns it as
// "05".
void CWqColumnWriter::PaddedText(const std::string& column, std::string& value) { Text(column, value); }

void CWqColumnWriter::Byte(const std::string& column, int32_t& value) {
    m_pDB->SetColumnByte(m_pRecordset, column, value);
}

void CWqColumnWriter::Long(const std::string& column, int32_t& value) {
    m_pDB->SetColumnLong(m_pRecordset, column, value);
}

void CWqColumnWriter::Date(const std::string& column, WQDATETEXT& value) {
    YMDDATA date;
    m_Calc.StringToYMD(&date, value.Gengou, value.YY, value.MM, value.DD);
    m_pDB->SetColumnDate(m_pRecordset, column, date);
}

void CWqColumnWriter::Keys(int32_t dataKey, const std::string& naibuCode, int32_t dataCounter,
                           const std::string& code) {
    // The region statements of CWqDBQuery find rows by VqDataKey and TiikiNaibuCode, so these
    // names must match its SQL.
    m_pDB->SetColumnLong(m_pRecordset, "VqDataKey", dataKey);
    m_pDB->SetColumnString(m_pRecordset, "TiikiNaibuCode", naibuCode);
    m_pDB->SetColumnLong(m_pRecordset, "DataCounter", dataCounter);
    m_pDB->SetColumnString(m_pRecordset, "Code", code);
}

}  // namespace wq
