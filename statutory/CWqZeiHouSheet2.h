// Sheet 2 of a statement under article 33-2, the same for paragraphs 1 and 2: 26 lines of
// kind, matter and remark, 10 increases or decreases and 10 changes with their reasons.
// Element n-1 of an array holds the column numbered n.
#pragma once

#include <array>
#include <string>

#include "statutory/CWqZeiHouSheet.h"

namespace wq {

class CWqZeiHouSheet2 : public CWqZeiHouSheet {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHouSheet2)

    explicit CWqZeiHouSheet2(const char* table) : CWqZeiHouSheet(table) {}

    static const RecordTable<CWqZeiHouSheet2>& Columns();
    void PassColumns(ColumnPass pass, CVelkDBARecordset* recordset) override;

    std::array<std::string, 26> Kubun;
    std::array<std::string, 26> Jikou;
    std::array<std::string, 26> Bikou;
    std::array<std::string, 10> ZougenJikou;
    std::array<std::string, 10> ZougenRiyuu;
    std::array<std::string, 10> HenkouJikou;
    std::array<std::string, 10> HenkouRiyuu;
};

class CWqZeiHou3321N_2 : public CWqZeiHouSheet2 {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHou3321N_2)
    CWqZeiHou3321N_2() : CWqZeiHouSheet2("WqZeiHou33212N") {}
};

class CWqZeiHou3322N_2 : public CWqZeiHouSheet2 {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWqZeiHou3322N_2)
    CWqZeiHou3322N_2() : CWqZeiHouSheet2("WqZeiHou33222N") {}
};

}  // namespace wq
