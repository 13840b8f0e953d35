// Column reader of the statutory tables.
#include "statutory/CWqColumnReader.h"

#include "core/CWQDB.h"
#include "core/text/Cp932.h"

namespace wq {

namespace {

size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        char32_t cp = 0;
        pos += DecodeUtf8(text, pos, cp);
    }
    return count;
}

}  // namespace

std::string CWqColumnReader::ReadText(const std::string& column) {
    return *static_cast<const std::string*>(m_pDB->GetColumn(m_pRecordset, column, DATAVALUE_STRING));
}

void CWqColumnReader::Text(const std::string& column, std::string& value) { value = ReadText(column); }

void CWqColumnReader::PaddedText(const std::string& column, std::string& value) {
    const std::string stored = ReadText(column);
    if (stored.empty()) return;
    const size_t count = CharacterCount(stored);
    value = count < 2 ? std::string(2 - count, '0') + stored : stored;
}

void CWqColumnReader::Byte(const std::string& column, int32_t& value) {
    value = *static_cast<const uint8_t*>(m_pDB->GetColumn(m_pRecordset, column, DATAVALUE_BYTE));
}

void CWqColumnReader::Long(const std::string& column, int32_t& value) {
    value = *static_cast<const int32_t*>(m_pDB->GetColumn(m_pRecordset, column, DATAVALUE_LONG));
}

void CWqColumnReader::Date(const std::string& column, WQDATETEXT& value) {
    YMDDATA date = *static_cast<const YMDDATA*>(m_pDB->GetColumn(m_pRecordset, column, DATAVALUE_DATE));
    // The era conversion turns "no date" into the latest era; kept empty instead, so an
    // unset column reads back as the empty date it was written from.
    if (date.ymd == 0) return;
    m_Calc.SetWarekiString(&date, value.Gengou, value.YY, value.MM, value.DD);
}

}  // namespace wq
