// The base of every in-memory table of a data set: heap records that begin with
// CODEHEADER, kept in an ordered array and indexed by code and by internal code, the
// code-length rules of the table and the virtual interface through which the data set
// loads, writes and edits all its tables alike. Code lengths count CP932 bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/CComObject.h"
#include "core/CWQUty.h"
#include "model/CODEHEADER.h"

namespace wq {

class CWQDB;
class CheckedColumnReader;
class CVelkWndProcessingMsg;

class CWQCodeData : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQCodeData)

    CWQCodeData() = default;
    ~CWQCodeData() override = default;
    CWQCodeData(const CWQCodeData&) = delete;
    CWQCodeData& operator=(const CWQCodeData&) = delete;

    // ----- Virtual interface, in the order every table keeps -----
    // Frees every record, empties array and maps, code length 0.
    virtual void ClearData();
    // Orders the array by Code in CP932 byte order; equal codes keep their order.
    virtual void SortGaibuCode();
    // Enters every record in array order, so of two records with one code the later wins.
    virtual void RemakeMapTable();
    virtual int32_t GetCodeLength() const;
    // Refuses a length outside the table's limits with the code-length error.
    virtual void SetCodeLength(int32_t length);
    virtual int32_t GetLengthLimit() const;
    virtual int32_t GetBunkatuCodeLength() const;
    virtual void SetBunkatuCodeLength(int32_t length);
    virtual int32_t IsExist(const std::string& code) const;
    virtual int32_t IsExistFromNaibuCode(const std::string& naibuCode) const;
    virtual int32_t Insert(const std::string& code, const std::string& name) = 0;
    // Gives the record of oldCode the new code and name (CWQCodeData_Edit.cpp); 0 when
    // oldCode is unknown, or the new code is another record's or outside the table's code
    // lengths. Internal code and position stay.
    virtual int32_t Update(const std::string& oldCode, const std::string& newCode, const std::string& name);
    // Frees the record of the code as EraseRecord does; 0 for an unknown code.
    virtual int32_t Delete(const std::string& code);
    // Widens every code (kind 0 zeros in front, 1 at the end, 2 after position
    // characters); shortening is refused (0) unless the table is empty.
    virtual int32_t ChangeCDLength(int32_t before, int32_t after, int32_t kind, int32_t position);
    virtual void Read(CVelkWndProcessingMsg* progress) = 0;
    virtual void Write(CVelkWndProcessingMsg* progress) = 0;
    virtual void ChangeKojinData() = 0;
    virtual void CopyData(CVelkWndProcessingMsg* progress) = 0;
    virtual void InitStruct(CODEHEADER* record);
    virtual void AddCDLengthLeft(int32_t before, int32_t after);
    virtual void AddCDLengthRight(int32_t before, int32_t after);
    // Position 0 widens on the left, before - 1 on the right, any other after that many
    // characters of codes that all have before characters.
    virtual void AddCDLengthMid(int32_t before, int32_t after, int32_t position);

    // ----- Non-virtual -----
    void SetDB(CWQDB* db) { m_pDB = db; }
    CWQDB* GetDB() const { return m_pDB; }
    const std::string& GetTableName() const { return m_TableName; }
    int32_t GetDataCount() const { return static_cast<int32_t>(m_Records.size()); }
    // "LOOKUP ERROR" for a code the map does not hold.
    CODEHEADER* GetDataPtr(const std::string& code) const;
    // "INDEX ERROR[ ARRAY SIZE OVER ]" for a position outside the array, negative ones too.
    CODEHEADER* GetDataPtrFromIndex(int32_t index) const;
    CODEHEADER* GetDataPtrFromNaibuCD(const std::string& naibuCode) const;
    int32_t GetMinCodeLength() const { return m_MinCodeLength; }
    int32_t GetMaxCodeLength() const { return m_MaxCodeLength; }
    int32_t GetBunkatuMinCodeLength() const { return m_BunkatuMinCodeLength; }
    int32_t GetBunkatuMaxCodeLength() const { return m_BunkatuMaxCodeLength; }
    // The largest internal code plus one: eight digits for code tables ("00000001" for an
    // empty table), twelve for asset tables.
    std::string AddNaibuCD() const;
    std::string AddSisanNaibuCD() const;

    // ----- Database frame (CWQCodeData_DB.cpp) -----
    // Rows of this table for the data set's key in the database, as the load counts them
    // for its progress bar.
    int32_t GetDataCountDB() const;

    // Within the table's code lengths, which the next load insists on.
    bool IsCodeInLimits(const std::string& code) const;

    // Who still uses a record of this table: the label of one record that links to it, or
    // the empty text when none does. The data set tells each code table; a table told
    // nothing has no users.
    using RecordUser = std::function<std::string(const CODEHEADER&)>;
    void SetRecordUser(RecordUser user) { m_RecordUser = std::move(user); }

    // A link stored as an internal code: the record of that internal code and its Code,
    // or null and the empty text when the table does not know it (never an error).
    static CODEHEADER* ResolveLink(const CWQCodeData* table, const std::string& naibuCode, std::string& code);

protected:
    // Set once by each derived constructor.
    void SetLimits(const std::string& tableName, int32_t lengthLimit, int32_t minCodeLength, int32_t maxCodeLength,
                   int32_t bunkatuMinCodeLength = 0, int32_t bunkatuMaxCodeLength = 0);
    // Readers set the length found in the data without the limits test.
    void SetCodeLengthDirect(int32_t length) { m_CodeLength = length; }
    void SetBunkatuCodeLengthDirect(int32_t length) { m_BunkatuCodeLength = length; }
    // Appends a record the table owns from now on; the maps are rebuilt by the caller.
    CODEHEADER* AppendRecord(std::unique_ptr<CODEHEADER> record);
    CWQUty& GetUty() { return m_Uty; }
    std::vector<std::unique_ptr<CODEHEADER>>& Records() { return m_Records; }
    const std::vector<std::unique_ptr<CODEHEADER>>& Records() const { return m_Records; }
    // Reorders the array stably by "a belongs before b"; the maps stay valid. The
    // comparison must not throw: a throw half-way through would lose records.
    template <class Before>
    void StableOrder(Before before);
    // Removes the record of the code; 0 when there is none. A record another record still
    // links to is refused, naming that record: removing it would leave the link pointing
    // at freed memory.
    int32_t EraseRecord(const std::string& code);
    // Stops the load at a row whose code is outside the table's code lengths, naming the
    // table, the column and the row: every row is read to the same rule.
    void CheckCodeRead(const CheckedColumnReader& reader, const std::string& column, const std::string& code) const;
    // Refuses to store a record whose code is outside the table's code lengths, naming it.
    void CheckCodeToWrite(const CODEHEADER& record) const;
    // For operations whose bodies belong to the maintenance side: a clear refusal
    // instead of a silent result.
    [[noreturn]] void NotAvailable(const char* operation) const;

    // ----- Hooks of the widening, for tables whose records keep more than Code -----
    // The code the widening lengthens: Code itself here.
    virtual std::string WidenedCode(CODEHEADER* record) { return record->Code; }
    // Gives a record its widened code.
    virtual void SetWidenedCode(CODEHEADER* record, const std::string& code) { record->Code = code; }
    // Whether a code of width characters still fits the table once added more are put
    // in; asked of every record before the first one changes. A code table holds codes
    // up to its longest code length: a wider one would fail the next load.
    virtual bool WidenedCodeFits(int32_t width, int32_t added) const { return width + added <= m_MaxCodeLength; }

private:
    void CheckLength(int32_t length, int32_t minLength, int32_t maxLength) const;
    // Every code must be widened or none: checked before the first change.
    void Widen(int32_t before, int32_t after, int32_t kind, int32_t position);

    CWQDB* m_pDB = nullptr;
    CWQUty m_Uty;
    int32_t m_CodeLength = 0;
    int32_t m_LengthLimit = 0;
    int32_t m_MinCodeLength = 0;
    int32_t m_MaxCodeLength = 0;
    int32_t m_BunkatuCodeLength = 0;
    int32_t m_BunkatuMinCodeLength = 0;
    int32_t m_BunkatuMaxCodeLength = 0;
    std::unordered_map<std::string, CODEHEADER*> m_CodeMap;
    std::unordered_map<std::string, CODEHEADER*> m_NaibuCodeMap;
    std::vector<std::unique_ptr<CODEHEADER>> m_Records;
    std::string m_TableName;
    RecordUser m_RecordUser;
};

}  // namespace wq

#include <algorithm>

namespace wq {

template <class Before>
void CWQCodeData::StableOrder(Before before) {
    std::stable_sort(m_Records.begin(), m_Records.end(),
                     [&before](const std::unique_ptr<CODEHEADER>& a, const std::unique_ptr<CODEHEADER>& b) {
                         return before(a.get(), b.get());
                     });
}

}  // namespace wq
