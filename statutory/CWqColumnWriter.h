// Sets the columns a column list names on the new row of an add recordset.
#pragma once

#include "core/CWQYMDCalc.h"
#include "statutory/IWqColumnVisitor.h"

namespace wq {

class CWQDB;
class CVelkDBARecordset;

class CWqColumnWriter : public IWqColumnVisitor {
public:
    CWqColumnWriter(CWQDB* db, CVelkDBARecordset* recordset) : m_pDB(db), m_pRecordset(recordset) {}

    // An empty text is stored as null.
    void Text(const std::string& column, std::string& value) override;
    void PaddedText(const std::string& column, std::string& value) override;
    // The low eight bits.
    void Byte(const std::string& column, int32_t& value) override;
    void Long(const std::string& column, int32_t& value) override;
    // The four texts as one date; texts that form no whole date leave the column unset
    // (the writer's calculator has no fiscal year to complete a missing day from).
    void Date(const std::string& column, WQDATETEXT& value) override;

    // The key columns every statutory row begins with.
    void Keys(int32_t dataKey, const std::string& naibuCode, int32_t dataCounter, const std::string& code);

private:
    CWQDB* m_pDB;
    CVelkDBARecordset* m_pRecordset;
    CWQYMDCalc m_Calc;
};

}  // namespace wq
