// A statement under article 33-2 of the tax accountant law as one region carries it:
// three sheets and the continuation entries, two to a page, each part in a table of its
// own. Paragraphs 1 and 2 differ only in their sheet 3 and their tables, so both are
// this one frame over their own sheet classes. After construction, Read and Write the
// statement holds an even number of entries, at least two.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CComObject.h"
#include "core/CWQDB.h"
#include "text/WqFormat.h"
#include "statutory/CWqDBQuery.h"

namespace wq {

class CVelkWndProcessingMsg;

template <class TSheet1, class TSheet2, class TSheet3, class TEntry>
class CWqZeiHouStatement : public CComObject {
public:
    using EntryType = TEntry;
    static const char* EntryTable() { return TEntry::kTable; }

    CWqZeiHouStatement();
    CWqZeiHouStatement(const CWqZeiHouStatement&) = delete;
    // The sheets field by field (their links and shown values too) and a fresh copy of
    // every entry; this statement's own link stays.
    CWqZeiHouStatement& operator=(const CWqZeiHouStatement& source);

    // The link of the statement, its sheets and its entries.
    void SetDB(CWQDB* db);
    CWQDB* GetDB() const { return m_pDB; }

    // Sheets 2 and 3 and the entries of the region with that internal code; sheet 1 is
    // read by the region table from its own scan. TRUE (1).
    int32_t Read(const std::string& code, const std::string& naibuCode, CVelkWndProcessingMsg* progress);
    // Adds the region's rows to the four tables, the entries numbered 0, 1, 2 ... in
    // order; the caller has removed the old rows first. TRUE (1).
    int32_t Write(const std::string& code, const std::string& naibuCode, CVelkWndProcessingMsg* progress);
    // Removes the rows of every region of the data set from the four tables. TRUE (1).
    int32_t Delete(const std::string& unused);
    // Appends one page of two empty entries.
    void AddPaper(const std::string& unused);
    // Removes page `page` (from 0); the only page is never removed. "PAGEINDEX ERROR" for
    // a page the statement does not have.
    void DeletePaper(const std::string& unused, int32_t page);
    // Empties the sheet-3 fields that the form version of sheet 1 has no room for.
    void ClearVersionData();

    TSheet1& GetSheet1() { return m_Sheet1; }
    TSheet2& GetSheet2() { return m_Sheet2; }
    TSheet3& GetSheet3() { return m_Sheet3; }
    const TSheet1& GetSheet1() const { return m_Sheet1; }
    const TSheet2& GetSheet2() const { return m_Sheet2; }
    const TSheet3& GetSheet3() const { return m_Sheet3; }
    int32_t GetEntryCount() const { return static_cast<int32_t>(m_Entries.size()); }
    // Null for an index outside the entries.
    TEntry* GetEntry(int32_t index) const;

private:
    void AppendEntry();
    // No entry gives two empty ones; an odd count gets one more.
    void PadEntries();
    void ReadEntries(const std::string& naibuCode);
    void WriteEntries(const std::string& code, const std::string& naibuCode);

    TSheet1 m_Sheet1;
    TSheet2 m_Sheet2;
    TSheet3 m_Sheet3;
    std::vector<std::unique_ptr<TEntry>> m_Entries;
    CWQDB* m_pDB = nullptr;
};

// ----- Implementation -----

template <class S1, class S2, class S3, class E>
CWqZeiHouStatement<S1, S2, S3, E>::CWqZeiHouStatement() {
    AppendEntry();
    AppendEntry();
}

template <class S1, class S2, class S3, class E>
CWqZeiHouStatement<S1, S2, S3, E>& CWqZeiHouStatement<S1, S2, S3, E>::operator=(const CWqZeiHouStatement& source) {
    if (this == &source) return *this;
    m_Sheet1 = source.m_Sheet1;
    m_Sheet2 = source.m_Sheet2;
    m_Sheet3 = source.m_Sheet3;
    std::vector<std::unique_ptr<E>> entries;
    entries.reserve(source.m_Entries.size());
    for (const auto& entry : source.m_Entries) entries.push_back(std::make_unique<E>(*entry));
    m_Entries = std::move(entries);
    return *this;
}

template <class S1, class S2, class S3, class E>
void CWqZeiHouStatement<S1, S2, S3, E>::SetDB(CWQDB* db) {
    m_pDB = db;
    m_Sheet1.SetDB(db);
    m_Sheet2.SetDB(db);
    m_Sheet3.SetDB(db);
    for (auto& entry : m_Entries) entry->SetDB(db);
}

template <class S1, class S2, class S3, class E>
E* CWqZeiHouStatement<S1, S2, S3, E>::GetEntry(int32_t index) const {
    if (index < 0 || index >= GetEntryCount()) return nullptr;
    return m_Entries[static_cast<size_t>(index)].get();
}

template <class S1, class S2, class S3, class E>
void CWqZeiHouStatement<S1, S2, S3, E>::AppendEntry() {
    auto entry = std::make_unique<E>();
    entry->SetDB(m_pDB);
    m_Entries.push_back(std::move(entry));
}

template <class S1, class S2, class S3, class E>
void CWqZeiHouStatement<S1, S2, S3, E>::PadEntries() {
    if (m_Entries.empty()) {
        AppendEntry();
        AppendEntry();
    }
    if (m_Entries.size() % 2 != 0) AppendEntry();
}

template <class S1, class S2, class S3, class E>
int32_t CWqZeiHouStatement<S1, S2, S3, E>::Read(const std::string& code, const std::string& naibuCode,
                                                 CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        m_Sheet2.Read(code, naibuCode, progress);
        m_Sheet3.Read(code, naibuCode, progress);
        ReadEntries(naibuCode);
        return 1;
    }
    WQ_CATCH("Read()");
}

template <class S1, class S2, class S3, class E>
void CWqZeiHouStatement<S1, S2, S3, E>::ReadEntries(const std::string& naibuCode) {
    CWqDBQuery query(m_pDB, E::kTable);
    CVelkDBARecordset* rows = query.OpenRegionRows(naibuCode, true);
    m_Entries.clear();
    // Whatever happens below, the statement is left with whole pages.
    struct Pad {
        CWqZeiHouStatement* self;
        ~Pad() { self->PadEntries(); }
    } pad{this};
    for (; rows->IsEOF() != 1; rows->MoveNext()) {
        AppendEntry();
        m_Entries.back()->Read(rows);
    }
}

template <class S1, class S2, class S3, class E>
int32_t CWqZeiHouStatement<S1, S2, S3, E>::Write(const std::string& code, const std::string& naibuCode,
                                                  CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        m_Sheet1.Write(code, naibuCode, progress);
        m_Sheet2.Write(code, naibuCode, progress);
        m_Sheet3.Write(code, naibuCode, progress);
        PadEntries();
        WriteEntries(code, naibuCode);
        return 1;
    }
    WQ_CATCH("Write()");
}

template <class S1, class S2, class S3, class E>
void CWqZeiHouStatement<S1, S2, S3, E>::WriteEntries(const std::string& code, const std::string& naibuCode) {
    CWqDBQuery query(m_pDB, E::kTable);
    CVelkDBARecordset* rows = query.OpenAddRows();
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        query.AddRow();
        SetRowKeys(*m_pDB, rows, E::kTable, naibuCode, static_cast<int32_t>(i), code);
        m_Entries[i]->Write(rows, E::kTable);
        query.StoreRow();
    }
}

template <class S1, class S2, class S3, class E>
int32_t CWqZeiHouStatement<S1, S2, S3, E>::Delete(const std::string&) {
    WQ_TRY {
        for (const char* table : {m_Sheet1.GetTableName(), m_Sheet2.GetTableName(), m_Sheet3.GetTableName(), E::kTable}) {
            CWqDBQuery(m_pDB, table).DeleteRows();
        }
        return 1;
    }
    WQ_CATCH("Delete()");
}

template <class S1, class S2, class S3, class E>
void CWqZeiHouStatement<S1, S2, S3, E>::AddPaper(const std::string&) {
    WQ_TRY {
        AppendEntry();
        AppendEntry();
    }
    WQ_CATCH("AddPaper()");
}

template <class S1, class S2, class S3, class E>
void CWqZeiHouStatement<S1, S2, S3, E>::DeletePaper(const std::string&, int32_t page) {
    WQ_TRY {
        if (m_Entries.size() % 2 != 0) AppendEntry();
        const int64_t first = 2 * static_cast<int64_t>(page);
        if (first + 1 >= GetEntryCount()) throw CreateException("PAGEINDEX ERROR");
        if (GetEntryCount() == 2) return;
        // A negative page is an index like any other the statement does not have.
        if (page < 0) throw CreateException("PAGEINDEX ERROR");
        m_Entries.erase(m_Entries.begin() + first, m_Entries.begin() + first + 2);
    }
    WQ_CATCH("DeletePaper()");
}

template <class S1, class S2, class S3, class E>
void CWqZeiHouStatement<S1, S2, S3, E>::ClearVersionData() {
    m_Sheet3.ClearVersionData(m_Sheet1.YousikiVersion);
}

}  // namespace wq
