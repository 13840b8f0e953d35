// Sheet 3 of the statements under article 33-2: the matters of the statement (consulted
// matters under paragraph 1, examined matters under paragraph 2) and the further matters
// both share. Element n-1 of an array holds the column numbered n.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "statutory/CWqZeiHouSheet.h"

namespace wq {

class CWqZeiHouSheet3 : public CWqZeiHouSheet {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHouSheet3)

    explicit CWqZeiHouSheet3(const char* table) : CWqZeiHouSheet(table) {}

    // Empties what the form of that version has no room for: version 2 has none of the
    // new further matters, version 3 only the first fourteen further matters.
    void ClearVersionData(int32_t version);

    std::array<std::string, 24> Sonota;
    std::array<std::string, 14> SonotaNew;

protected:
    // The further matters, after the statement's own columns in both tables.
    template <class Sheet>
    static void AddFurtherMatters(ColumnListBuilder<Sheet>& b) {
        b.WQ_SERIES(Sheet, Text, Sonota).WQ_SERIES(Sheet, Text, SonotaNew);
    }
};

// Paragraph 1: the consulted matters and whether each needs consultation.
class CWqZeiHou3321N_3 : public CWqZeiHouSheet3 {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHou3321N_3)
    CWqZeiHou3321N_3() : CWqZeiHouSheet3("WqZeiHou33213N") {}

    static const RecordTable<CWqZeiHou3321N_3>& Columns();
    void PassColumns(ColumnPass pass, CVelkDBARecordset* recordset) override;

    std::array<std::string, 25> Jikou;
    std::array<std::string, 25> SoudanYouhi;
};

// Paragraph 2: the examined matters.
class CWqZeiHou3322N_3 : public CWqZeiHouSheet3 {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHou3322N_3)
    CWqZeiHou3322N_3() : CWqZeiHouSheet3("WqZeiHou33223N") {}

    static const RecordTable<CWqZeiHou3322N_3>& Columns();
    void PassColumns(ColumnPass pass, CVelkDBARecordset* recordset) override;

    std::array<std::string, 24> Shinsa;
};

}  // namespace wq
