// A continuation entry of a statement under article 33-2, the same for paragraphs 1 and
// 2: the five boxes A to D of the entry and 24 added lines of three texts. Two entries
// make one page. Element n-1 of an array holds the column numbered n.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/CComObject.h"
#include "model/RecordColumn.h"

namespace wq {

class CWQDB;
class CVelkDBARecordset;

class CWqZeiHouEntry : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHouEntry)

    void SetDB(CWQDB* db) { m_pDB = db; }
    CWQDB* GetDB() const { return m_pDB; }

    // The data columns in the order the reader and the writer take them; the four key
    // columns the statement sets are not part of the list.
    static const RecordTable<CWqZeiHouEntry>& Columns();
    // The 77 data columns of the current row. TRUE (1).
    int32_t Read(CVelkDBARecordset* recordset);
    // The 77 data columns of a new row of the table; the statement sets the keys. TRUE (1).
    int32_t Write(CVelkDBARecordset* recordset, const char* table);

    std::string Aran;
    std::string Bran1dan;
    std::string Bran2dan;
    std::string Cran;
    std::string Dran;
    std::array<std::string, 24> TuikaKisaiB;
    std::array<std::string, 24> TuikaKisaiC;
    std::array<std::string, 24> TuikaKisaiD;

private:
    CWQDB* m_pDB = nullptr;
};

class CWqZeiHou3321N_4 : public CWqZeiHouEntry {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHou3321N_4)
    static constexpr const char* kTable = "WqZeiHou33214N";
};

class CWqZeiHou3322N_4 : public CWqZeiHouEntry {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHou3322N_4)
    static constexpr const char* kTable = "WqZeiHou33224N";
};

}  // namespace wq
