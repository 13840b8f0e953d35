// Reads the current row of an open recordset into the fields a column list names.
#pragma once

#include "core/CWQYMDCalc.h"
#include "statutory/IWqColumnVisitor.h"

namespace wq {

class CWQDB;
class CVelkDBARecordset;

class CWqColumnReader : public IWqColumnVisitor {
public:
    CWqColumnReader(CWQDB* db, CVelkDBARecordset* recordset) : m_pDB(db), m_pRecordset(recordset) {}

    // A null text reads as empty.
    void Text(const std::string& column, std::string& value) override;
    // A non-empty value is zero-filled on the left to two characters; an empty one
    // leaves the field as it was.
    void PaddedText(const std::string& column, std::string& value) override;
    void Byte(const std::string& column, int32_t& value) override;
    void Long(const std::string& column, int32_t& value) override;
    // Era number "%d", era year, month and day "%02d", each only when it is above 0.
    // An unset date leaves all four texts as they were.
    void Date(const std::string& column, WQDATETEXT& value) override;

    // The text of one column, for the keys that decide where a row belongs.
    std::string ReadText(const std::string& column);

private:
    CWQDB* m_pDB;
    CVelkDBARecordset* m_pRecordset;
    CWQYMDCalc m_Calc;
};

}  // namespace wq
