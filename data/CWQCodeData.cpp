// The table base: records, maps, code-length rules and internal codes.
#include "data/CWQCodeData.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "data/CheckedColumnReader.h"

namespace wq {

namespace {

const char kLookupError[] = "LOOKUP ERROR";
const char kIndexError[] = "INDEX ERROR[ ARRAY SIZE OVER ]";
const char kCodeLengthError[] = "コードの桁数%dは、%dから%dの範囲外です。\nテーブル[%s]";
const char kCodeWidthOutside[] = "コードが%dバイトで、%dから%dバイトの範囲外です。";
const char kInUse[] = "コード[%s]は次のデータで使われているため、削除できません。\n%s";
const char kCodeOutside[] = "コード[%s]が%dバイトで、%dから%dバイトの範囲外のため保存できません。\nテーブル[%s]";

// The leading decimal number of an internal code, as the old atoi-style reading took it
// (no digits: 0), saturated instead of overflowing.
long long LeadingNumber(const std::string& text) {
    // Base 10 is given explicitly so that leading zeros are not read as octal: "00000012" gives
    // 12. Text beyond the range gives LLONG_MAX or LLONG_MIN.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return v;
}

// Starts from 0, so an empty table, or one whose internal codes hold no digits, yields 0 and the
// next code issued is 1.
long long LargestNaibuCode(const std::vector<std::unique_ptr<CODEHEADER>>& records) {
    long long largest = 0;
    for (const auto& r : records) largest = std::max(largest, LeadingNumber(r->NaibuCode));
    return largest;
}

}  // namespace

// Stores the limits unchecked and does not test lengths or records already present against them.
// The code limits and the Bunkatu limits are separate pairs.
void CWQCodeData::SetLimits(const std::string& tableName, int32_t lengthLimit, int32_t minCodeLength,
                            int32_t maxCodeLength, int32_t bunkatuMinCodeLength, int32_t bunkatuMaxCodeLength) {
    m_TableName = tableName;
    m_LengthLimit = lengthLimit;
    m_MinCodeLength = minCodeLength;
    m_MaxCodeLength = maxCodeLength;
    m_BunkatuMinCodeLength = bunkatuMinCodeLength;
    m_BunkatuMaxCodeLength = bunkatuMaxCodeLength;
}

// The maps hold plain pointers into m_Records, so they are emptied before the records are
// destroyed. The code length returns to 0, while the limits, the table name and the Bunkatu length
// stay.
void CWQCodeData::ClearData() {
    WQ_TRY {
        m_CodeLength = 0;
        m_CodeMap.clear();
        m_NaibuCodeMap.clear();
        m_Records.clear();
    }
    WQ_CATCH("ClearData()");
}

// Compares the external codes through Cp932Compare rather than as the UTF-8 bytes they are held
// in.
void CWQCodeData::SortGaibuCode() {
    WQ_TRY {
        StableOrder([](const CODEHEADER* a, const CODEHEADER* b) { return Cp932Compare(a->Code, b->Code) < 0; });
    }
    WQ_CATCH("SortGaibuCode()");
}

// Must run after records are added or removed or their Code or NaibuCode changes, since lookups
// see only the maps.
void CWQCodeData::RemakeMapTable() {
    WQ_TRY {
        m_CodeMap.clear();
        m_NaibuCodeMap.clear();
        // Sized once, a table of 100,000 assets is not rehashed seventeen times over.
        m_CodeMap.reserve(m_Records.size());
        m_NaibuCodeMap.reserve(m_Records.size());
        for (const auto& r : m_Records) {
            // When two records share a code, the later one in record order is the one found.
            m_CodeMap[r->Code] = r.get();
            m_NaibuCodeMap[r->NaibuCode] = r.get();
        }
    }
    WQ_CATCH("RemakeMapTable()");
}

int32_t CWQCodeData::GetCodeLength() const { return m_CodeLength; }

int32_t CWQCodeData::GetLengthLimit() const { return m_LengthLimit; }

int32_t CWQCodeData::GetBunkatuCodeLength() const { return m_BunkatuCodeLength; }

// Both bounds are allowed: with limits 2 and 6, the lengths 2 and 6 pass while 1 and 7 throw.
void CWQCodeData::CheckLength(int32_t length, int32_t minLength, int32_t maxLength) const {
    if (length < minLength || length > maxLength) {
        throw CreateDataException(Format(kCodeLengthError, length, minLength, maxLength, m_TableName));
    }
}

// The check comes before the assignment, so a refused length leaves the previous one in force.
// Existing codes are not altered; ChangeCDLength does that.
void CWQCodeData::SetCodeLength(int32_t length) {
    WQ_TRY {
        CheckLength(length, m_MinCodeLength, m_MaxCodeLength);
        m_CodeLength = length;
    }
    WQ_CATCH("SetCodeLength()");
}

void CWQCodeData::SetBunkatuCodeLength(int32_t length) {
    WQ_TRY {
        CheckLength(length, m_BunkatuMinCodeLength, m_BunkatuMaxCodeLength);
        m_BunkatuCodeLength = length;
    }
    WQ_CATCH("SetBunkatuCodeLength()");
}

int32_t CWQCodeData::IsExist(const std::string& code) const { return m_CodeMap.count(code) ? 1 : 0; }

int32_t CWQCodeData::IsExistFromNaibuCode(const std::string& naibuCode) const {
    return m_NaibuCodeMap.count(naibuCode) ? 1 : 0;
}

// A missing code throws, so callers that are unsure ask IsExist first. The record stays owned by
// the table and the pointer ends with it. Changing Code through the pointer leaves the map on the
// old key until RemakeMapTable runs.
CODEHEADER* CWQCodeData::GetDataPtr(const std::string& code) const {
    WQ_TRY {
        auto it = m_CodeMap.find(code);
        if (it == m_CodeMap.end()) throw CreateException(kLookupError);
        return it->second;
    }
    WQ_CATCH("GetDataPtr()");
}

// Counts from 0 in record order, so an index does not keep naming the same record once an earlier
// one is erased.
CODEHEADER* CWQCodeData::GetDataPtrFromIndex(int32_t index) const {
    WQ_TRY {
        if (index < 0 || index >= GetDataCount()) throw CreateException(kIndexError);
        return m_Records[static_cast<size_t>(index)].get();
    }
    WQ_CATCH("GetDataPtrFromIndex()");
}

// Matches the exact text: "1" does not find "00000001", although the numbering in AddNaibuCD reads
// both as 1.
CODEHEADER* CWQCodeData::GetDataPtrFromNaibuCD(const std::string& naibuCode) const {
    WQ_TRY {
        auto it = m_NaibuCodeMap.find(naibuCode);
        if (it == m_NaibuCodeMap.end()) throw CreateException(kLookupError);
        return it->second;
    }
    WQ_CATCH("GetDataPtrFromNaibuCD()");
}

// Measures CP932 bytes, not characters or UTF-8 bytes: two full-width kanji count as 4. The limits
// are the table's range, not the current m_CodeLength.
bool CWQCodeData::IsCodeInLimits(const std::string& code) const {
    const size_t width = Cp932Width(code);
    return width >= static_cast<size_t>(m_MinCodeLength) && width <= static_cast<size_t>(m_MaxCodeLength);
}

// Returns 0 for an unknown code and 1 after erasing. The checks that throw come before the erase,
// so a refusal leaves the table as it was.
int32_t CWQCodeData::EraseRecord(const std::string& code) {
    if (!IsExist(code)) return 0;
    auto it = std::find_if(m_Records.begin(), m_Records.end(), [&](const auto& r) { return r->Code == code; });
    // Reached when the map still knows a code that no record carries, as after a Code was changed
    // without RemakeMapTable.
    if (it == m_Records.end()) throw CreateException("NOT EXIST DELETE DATA ERROR");
    if (m_RecordUser) {
        // The callback is optional. It returns a text naming what uses the record, and an empty
        // text lets the deletion go on.
        if (const std::string user = m_RecordUser(**it); !user.empty()) {
            throw CreateDataException(Format(kInUse, code, user));
        }
    }
    // Destroys the record, so pointers to it handed out earlier are dead, and the map entry too
    // until the rebuild below.
    m_Records.erase(it);
    // Rebuilt rather than patched, so a record that shared the code stays findable.
    RemakeMapTable();
    return 1;
}

void CWQCodeData::CheckCodeRead(const CheckedColumnReader& reader, const std::string& column,
                                const std::string& code) const {
    if (IsCodeInLimits(code)) return;
    reader.Refuse(column, Format(kCodeWidthOutside, static_cast<int32_t>(Cp932Width(code)), m_MinCodeLength,
                                 m_MaxCodeLength));
}

// The counterpart of CheckCodeRead for saving: with no reader to report through, it throws a data
// exception naming the code, its width and the table.
void CWQCodeData::CheckCodeToWrite(const CODEHEADER& record) const {
    if (IsCodeInLimits(record.Code)) return;
    throw CreateDataException(Format(kCodeOutside, record.Code, static_cast<int32_t>(Cp932Width(record.Code)),
                                 m_MinCodeLength, m_MaxCodeLength, m_TableName));
}

// Turns a stored internal code into the record and its external code. A null table or an unknown
// code gives null and an empty code instead of the exception GetDataPtrFromNaibuCD would throw.
// The two strings must be different objects, because code is cleared before naibuCode is looked
// up.
CODEHEADER* CWQCodeData::ResolveLink(const CWQCodeData* table, const std::string& naibuCode, std::string& code) {
    code.clear();
    if (table == nullptr || !table->IsExistFromNaibuCode(naibuCode)) return nullptr;
    CODEHEADER* record = table->GetDataPtrFromNaibuCD(naibuCode);
    code = record->Code;
    return record;
}

// Resets only the header fields; whatever a derived record adds has to be initialized by its own
// table.
void CWQCodeData::InitStruct(CODEHEADER* record) {
    WQ_TRY {
        if (record == nullptr) throw CreateException("CREATE STRUCT ERROR");
        record->Code.clear();
        record->Name.clear();
        record->NaibuCode.clear();
        record->PRFlag1 = record->PRFlag2 = record->PRFlag3 = record->PRFlag4 = 0;
        record->PRFlag5 = record->PRFlag6 = record->PRFlag7 = record->PRFlag8 = 0;
        record->PRFlag9 = record->PRFlag10 = record->PRFlag11 = record->HeaderReserved = 0;
    }
    WQ_CATCH("InitStruct()");
}

void CWQCodeData::NotAvailable(const char* operation) const {
    CWQException e = CreateException(Format("%s %s is not available in this program", GetRuntimeClassName(), operation));
    AddTrace(e, operation);
    throw e;
}

// Takes ownership but leaves the maps alone, so the record is not found by code until
// RemakeMapTable runs. The returned pointer survives growth of the vector, which moves only the
// owning pointers.
CODEHEADER* CWQCodeData::AppendRecord(std::unique_ptr<CODEHEADER> record) {
    m_Records.push_back(std::move(record));
    return m_Records.back().get();
}

// One more than the largest number in use, padded to eight digits: "00000007" and "00000012" give
// "00000013". Gaps are not filled. The largest 32-bit value is refused because its successor would
// not fit the cast.
std::string CWQCodeData::AddNaibuCD() const {
    WQ_TRY {
        const long long largest = LargestNaibuCode(m_Records);
        if (largest >= INT32_MAX) throw CreateException("NAIBUCODE OVERFLOW");
        return Format("%08d", static_cast<int32_t>(largest + 1));
    }
    WQ_CATCH("AddNaibuCD()");
}

// The same numbering with twelve digits and 64-bit range; an empty table gives "000000000001". A
// number too long to read saturates at LLONG_MAX and is refused here rather than wrapping.
std::string CWQCodeData::AddSisanNaibuCD() const {
    WQ_TRY {
        const long long largest = LargestNaibuCode(m_Records);
        if (largest == LLONG_MAX) throw CreateException("NAIBUCODE OVERFLOW");
        return Format("%012lld", largest + 1);
    }
    WQ_CATCH("AddSisanNaibuCD()");
}

// Returns 1 when the length is in force and 0 when a table with records was asked to shrink; bad
// arguments throw. Widening "123" from 3 to 5 gives "00123" for kind 0, "12300" for kind 1, and
// "10023" for kind 2 at position 1.
int32_t CWQCodeData::ChangeCDLength(int32_t before, int32_t after, int32_t kind, int32_t position) {
    WQ_TRY {
        if (before < m_MinCodeLength || before > m_MaxCodeLength) throw CreateException("BEFORECODE LENGTH ERROR");
        if (after < m_MinCodeLength || after > m_MaxCodeLength) throw CreateException("AFTERCODE LENGTH ERROR");
        if (before == after) return 1;
        if (after < before) {
            // Codes are never cut: only an empty table may take a shorter length.
            if (!m_Records.empty()) return 0;
            // With no records there are no codes to rewrite and no maps to rebuild.
            m_CodeLength = after;
            return 1;
        }
        switch (kind) {
            case 0:
                AddCDLengthLeft(before, after);
                break;
            case 1:
                AddCDLengthRight(before, after);
                break;
            case 2:
                AddCDLengthMid(before, after, position);
                break;
            default:
                throw CreateException("CODE KUBUN ERROR");
        }
        return 1;
    }
    WQ_CATCH("ChangeCDLength()");
}

void CWQCodeData::AddCDLengthLeft(int32_t before, int32_t after) {
    WQ_TRY { Widen(before, after, 0, 0); }
    WQ_CATCH("AddCDLengthLeft()");
}

void CWQCodeData::AddCDLengthRight(int32_t before, int32_t after) {
    WQ_TRY { Widen(before, after, 1, 0); }
    WQ_CATCH("AddCDLengthRight()");
}

void CWQCodeData::AddCDLengthMid(int32_t before, int32_t after, int32_t position) {
    WQ_TRY {
        if (position == 0) {
            AddCDLengthLeft(before, after);
        } else if (position == before - 1) {
            // Kept as the code tables place it: after the whole code, not before its
            // last character.
            AddCDLengthRight(before, after);
        } else {
            // Positions that are negative or beyond the code arrive here too; Widen refuses them
            // if there are records.
            Widen(before, after, 2, position);
        }
    }
    WQ_CATCH("AddCDLengthMid()");
}

// Works in two passes, first checking every record and then rewriting. Codes are reached through
// WidenedCode and SetWidenedCode, not through the Code field directly.
void CWQCodeData::Widen(int32_t before, int32_t after, int32_t kind, int32_t position) {
    // Kept from going negative, since the conversion to size_t would turn a negative count into a
    // huge string length.
    const int32_t added = std::max(after - before, 0);
    const std::string zeros(static_cast<size_t>(added), '0');
    // A code of another length cannot be split where the user asked, and a code the table
    // has no room for cannot grow: refuse before touching any record, so the table is
    // widened whole or not at all.
    for (const auto& r : m_Records) {
        const int32_t width = static_cast<int32_t>(Cp932Width(WidenedCode(r.get())));
        // Only a middle insertion needs every code to be exactly before bytes wide. At either end
        // shorter codes are accepted and grow by the same amount: adding 2 takes widths 2 and 3 to
        // 4 and 5.
        const bool misplaced = kind == 2 && (width != before || position < 0 || position > before);
        if (misplaced || !WidenedCodeFits(width, added)) {
            throw CreateException(Format("MAKE CODE ERROR [%s][%s]", r->Code, r->Code));
        }
    }
    for (auto& r : m_Records) {
        const std::string code = WidenedCode(r.get());
        if (kind == 0) {
            SetWidenedCode(r.get(), zeros + code);
        } else if (kind == 1) {
            SetWidenedCode(r.get(), code + zeros);
        } else {
            // The position counts CP932 bytes while the string is UTF-8, so the remainder starts
            // at the size of the part actually cut, not at position. "12345" at position 2 with
            // one zero becomes "12" + "0" + "345".
            const std::string left = Cp932Cut(code, static_cast<size_t>(position));
            SetWidenedCode(r.get(), left + zeros + code.substr(left.size()));
        }
    }
    m_CodeLength = after;
    // The maps may still be keyed by the old codes, so lookups work with the new ones only after
    // this.
    RemakeMapTable();
}

}  // namespace wq
