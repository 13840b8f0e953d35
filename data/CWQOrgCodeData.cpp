// The organisation code tables' reader, writer and edits.
#include "data/CWQOrgCodeData.h"

#include <algorithm>
#include <array>

#include "core/CWQDB.h"
#include "core/WqWriteRefusal.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "data/CheckedColumnReader.h"
#include "data/ColumnIO.h"

namespace wq {

namespace {

// Sizes the pointer array and bounds the flag loops of both the reader and the writer, so the
// three stay in step.
constexpr int kFlags = 16;
const char kRecordWhere[] = "\nコード[%s]　名称[%s]";

// Gives the flags as pointers so they can be looped over. Element i must be the member for
// FlagColumn(i), and the pointers are good only while the record lives.
std::array<int32_t*, kFlags> Flags(ORGCODERECORD& r) {
    return {&r.PRFlag1, &r.PRFlag2,  &r.PRFlag3,  &r.PRFlag4,  &r.PRFlag5,  &r.PRFlag6,  &r.PRFlag7,  &r.PRFlag8,
            &r.PRFlag9, &r.PRFlag10, &r.PRFlag11, &r.PRFlag12, &r.PRFlag13, &r.PRFlag14, &r.PRFlag15, &r.PRFlag16};
}

// Columns count from 1 and the array from 0: index 0 is PRFlag1, index 15 is PRFlag16.
std::string FlagColumn(int index) { return Format("PRFlag%d", index + 1); }

}  // namespace

// The copy of the setting holds the same text pointers, not the texts, so the strings must outlive
// this object.
CWQOrgCodeData::CWQOrgCodeData(const Setting& setting) : m_Setting(setting) {
    SetLimits(setting.table, setting.lengthLimit, setting.minLength, setting.maxLength);
}

// The reader must already stand on the row. Trailing blanks are cut from the code alone, before
// Read checks it.
void CWQOrgCodeData::ReadRow(CheckedColumnReader& reader, ORGCODERECORD& r) {
    r.NaibuCode = reader.Text(m_Setting.naibuColumn);
    r.Code = TrimRightBlanks(reader.Text("Code"));
    r.Name = reader.Text("Name");
    const auto flags = Flags(r);
    for (int i = 0; i < kFlags; ++i) *flags[static_cast<size_t>(i)] = reader.Byte(FlagColumn(i));
}

void CWQOrgCodeData::Read(CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        CVelkWndProgressCtrl* bar = StartProgress(progress, m_Setting.readMessage);
        if (GetDB() == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        DBRows rows;
        OpenTableRows(*GetDB(), rows, m_Setting.table, m_Setting.byCounter);
        CheckedColumnReader reader(*GetDB(), m_Setting.table);
        const ORGCODERECORD* last = nullptr;
        while (!rows.AtEnd()) {
            std::unique_ptr<ORGCODERECORD> r = NewRecord();
            InitStruct(r.get());
            reader.SetRow(rows.get());
            ReadRow(reader, *r);
            // Checked before the append, so a code refused by an exception never joins the
            // records.
            CheckCodeRead(reader, "Code", r->Code);
            // Taken before the move empties r. The code length follows from it after the loop: a
            // last code of "A01" gives 3, and a table without rows leaves the length unchanged.
            last = r.get();
            AppendRecord(std::move(r));
            StepProgress(bar);
            NextRow(*GetDB(), rows, m_Setting.table);
        }
        if (last != nullptr) SetCodeLength(static_cast<int32_t>(Cp932Width(last->Code)));
        RemakeMapTable();
    }
    WQ_CATCH("Read()");
}

// No transaction is begun or committed here, so undoing a half-finished save is up to the caller.
void CWQOrgCodeData::Write(CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        CVelkWndProgressCtrl* bar = StartProgress(progress, m_Setting.writeMessage);
        if (GetDB() == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        CWQDB& db = *GetDB();
        DBRows rows;
        OpenTableForWrite(db, rows, m_Setting.table);
        int32_t counter = 0;
        for (const auto& header : Records()) {
            // The cast is unchecked and relies on the records being ORGCODERECORDs, as those from
            // NewRecord are.
            auto& r = static_cast<ORGCODERECORD&>(*header);
            CVelkDBARecordset* rs = rows.get();
            try {
                // Comes before AddNew, so a refused code starts no row.
                CheckCodeToWrite(r);
                rs->AddNew();
                RowColumns row(db, rs, m_Setting.table);
                // Numbers follow the list, 0, 1, 2, which lets a table read by counter come back
                // in the same order.
                row.Long("DataCounter", counter++);
                row.Text("Code", r.Code);
                row.Text(m_Setting.naibuColumn, r.NaibuCode);
                row.Text("Name", r.Name);
                const auto flags = Flags(r);
                for (int i = 0; i < kFlags; ++i) row.Byte(FlagColumn(i), *flags[static_cast<size_t>(i)]);
                row.DataKey();
                StoreRow(rows, m_Setting.table);
            } catch (CWQException& e) {
                // The exception is caught by reference and rethrown as the same object, so the
                // code and name added here reach the caller.
                AddRecordWhere(e, Format(kRecordWhere, r.Code, r.Name));
                throw;
            }
            StepProgress(bar);
        }
    }
    WQ_CATCH("Write()");
}

// Returns 0 and changes nothing for a known or out-of-limits code. A new record goes to the end of
// the list in memory and reaches the database with the next Write.
int32_t CWQOrgCodeData::Insert(const std::string& code, const std::string& name) {
    WQ_TRY {
        // A code outside the table's lengths would make the data set fail its next load.
        if (IsExist(code) || !IsCodeInLimits(code)) return 0;
        std::unique_ptr<ORGCODERECORD> r = NewRecord();
        InitStruct(r.get());
        r->NaibuCode = AddNaibuCD();
        r->Code = code;
        r->Name = name;
        AppendRecord(std::move(r));
        RemakeMapTable();
        return 1;
    }
    WQ_CATCH("Insert()");
}

// Saves the records through whatever GetDB() gives at the time. The progress argument is ignored.
void CWQOrgCodeData::CopyData(CVelkWndProcessingMsg*) {
    WQ_TRY { Write(nullptr); }
    WQ_CATCH("CopyData()");
}

}  // namespace wq
