// The declaration regions: construction and loading with the statements.
#include "statutory/CWQTiiki.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQYMDCalc.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "data/CheckedColumnReader.h"
#include "data/ColumnIO.h"
#include "statutory/TiikiColumns.h"

namespace wq {

namespace {

const char kTable[] = "WqTiiki";
const char kReadMessage[] = "申告先地域情報を読込んでいます。";
const char kReadZeimuShoushoMessage[] = "税務代理権限証書情報を読込んでいます。";
const char kReadZeiHou3321Message[] = "税理士法第33条の2第1項情報を読込んでいます。";
const char kReadZeiHou3322Message[] = "税理士法第33条の2第2項情報を読込んでいます。";

// Turns a number column of the declaration header into the text kept in memory. Zero means "not
// entered" for the submission date but is a real value for a flag: flag 0 gives "0", era 0 gives
// "". Era 5 with parts 7, 5 and 31 gives "5", "07", "05" and "31".
std::string EntryText(int32_t value, TiikiEntryKind kind) {
    switch (kind) {
        case TiikiEntryKind::Flag:
            return Format("%d", value);
        case TiikiEntryKind::SubmissionEra:
            return value == 0 ? std::string() : Format("%d", value);
        case TiikiEntryKind::SubmissionPart:
            return value == 0 ? std::string() : Format("%02d", value);
        // ReadRegion takes text columns straight from the reader, so this kind yields the empty
        // text here.
        case TiikiEntryKind::Text:
            break;
    }
    return std::string();
}

// The statement objects of one form id, read row by row and attached to their regions.
template <class Statement>
struct StatementLoad {
    const char* table;
    const char* message;
    // Pointer to the TIIKI member that owns this form's statement, so one loader can serve both
    // forms.
    std::unique_ptr<Statement> TIIKI::*link;
};

}  // namespace

CWQTiiki::CWQTiiki() {
    SetLimits(kTable, 20, 2, 5);
    // The defaults come from the same column list that ReadRegion loads by, so an option added
    // there gets its default and its loading together.
    for (const TiikiPrInfoColumn& c : TiikiPrInfoColumns()) m_DefaultPrInfo.*c.member = c.defaultValue;
}

CWQTiiki::~CWQTiiki() {
    // An exception that leaves a destructor ends the program, so a failure to clear is shown here
    // instead of passed on.
    try {
        ClearData();
    } catch (CWQException& e) {
        AddTrace(e, "~CWQTiiki()");
        e.Show();
    }
}

// Fills one region from the row the reader stands on, so SetRow must come first. Statements are
// attached later, by the _Read methods.
void CWQTiiki::ReadRegion(CheckedColumnReader& reader, TIIKI& r) {
    r.NaibuCode = reader.Text("TiikiNaibuCode");
    // Trailing blanks must go because Read measures the last code to set the code length: "01"
    // padded to five bytes would otherwise count as 5, not 2.
    r.Code = TrimRightBlanks(reader.Text("Code"));
    r.Name = reader.Text("Name");
    for (const TiikiFlagColumn& c : TiikiHeadFlagColumns()) r.*c.member = reader.Byte(c.column);
    for (const TiikiPrInfoColumn& c : TiikiPrInfoColumns()) r.PrInfo.*c.member = reader.Byte(c.column);
    for (const TiikiSinkokushoColumn& c : TiikiSinkokushoColumns()) {
        r.Sinkokusho.*c.member = c.kind == TiikiEntryKind::Text ? reader.Text(c.column)
                                                                : EntryText(reader.Byte(c.column), c.kind);
    }
    r.Sinkokusho.JigyoukaisiYMD = DateTextOf(reader.Date("JigyoukaisiYMD"), r.Sinkokusho.JigyoukaisiYMD);
    // The check takes the whole header, so it has to wait until the era, year, month and day have
    // been converted. An empty reason means the row is accepted.
    if (const std::string why = TiikiTeisyutuFault(r.Sinkokusho); !why.empty()) reader.Refuse(kTiikiTeisyutuColumns, why);
}

// Regions must be loaded and the map rebuilt before the statements, which find their region by
// internal code.
void CWQTiiki::Read(CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        CVelkWndProgressCtrl* bar = StartProgress(progress, kReadMessage);
        if (GetDB() == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        {
            DBRows rows;
            OpenTableRows(*GetDB(), rows, kTable, true);
            CheckedColumnReader reader(*GetDB(), kTable);
            std::string lastCode;
            bool any = false;
            while (!rows.AtEnd()) {
                // Owned here until AppendRecord takes it, so a row refused halfway is freed and
                // never enters the table.
                auto region = std::make_unique<TIIKI>();
                InitStruct(region.get());
                reader.SetRow(rows.get());
                ReadRegion(reader, *region);
                CheckCodeRead(reader, "Code", region->Code);
                // Copied before the move below, which leaves region null.
                lastCode = region->Code;
                // Stays false for a business without regions, whose code length is then left as it
                // was.
                any = true;
                AppendRecord(std::move(region));
                StepProgress(bar);
                NextRow(*GetDB(), rows, kTable);
            }
            if (any) SetCodeLength(static_cast<int32_t>(Cp932Width(lastCode)));
        }
        RemakeMapTable();
        _ReadZeimuShousho(progress);
        _ReadZeiHou3321(progress);
        _ReadZeiHou3322(progress);
    }
    WQ_CATCH("Read()");
}

// One row holds a whole certificate, so it is read during the scan, with no second pass as in
// LoadZeiHou.
void CWQTiiki::_ReadZeimuShousho(CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        StartProgress(progress, kReadZeimuShoushoMessage);
        DBRows rows;
        OpenTableRows(*GetDB(), rows, CWqZeimuShoushoN::kTable, false);
        CheckedColumnReader reader(*GetDB(), CWqZeimuShoushoN::kTable);
        for (; !rows.AtEnd(); NextRow(*GetDB(), rows, CWqZeimuShoushoN::kTable)) {
            reader.SetRow(rows.get());
            const std::string naibuCode = reader.Text("TiikiNaibuCode");
            if (!IsExistFromNaibuCode(naibuCode)) continue;
            auto certificate = std::make_unique<CWqZeimuShoushoN>();
            certificate->SetDB(GetDB());
            // Filled before it is attached: if this throws, the region keeps the certificate it
            // had.
            certificate->Read(rows.get());
            // A later row of the same region replaces the earlier one, which is freed.
            static_cast<TIIKI*>(GetDataPtrFromNaibuCD(naibuCode))->ZeimuShoushoN = std::move(certificate);
        }
    }
    WQ_CATCH("_ReadZeimuShousho()");
}

namespace {

// Attaches a statement per sheet-1 row, then lets each attached statement read the
// rest of its sheets once the scan is closed.
template <class Statement, class Table>
void LoadZeiHou(Table& table, const StatementLoad<Statement>& load, CVelkWndProcessingMsg* progress) {
    StartProgress(progress, load.message);
    // Internal codes of the regions that got a statement, in order of first appearance.
    std::vector<std::string> attached;
    {
        DBRows rows;
        OpenTableRows(*table.GetDB(), rows, load.table, false);
        CheckedColumnReader reader(*table.GetDB(), load.table);
        for (; !rows.AtEnd(); NextRow(*table.GetDB(), rows, load.table)) {
            reader.SetRow(rows.get());
            const std::string naibuCode = reader.Text("TiikiNaibuCode");
            if (!table.IsExistFromNaibuCode(naibuCode)) continue;
            auto statement = std::make_unique<Statement>();
            statement->SetDB(table.GetDB());
            statement->GetSheet1().Read(rows.get());
            // Assigning frees the statement of an earlier row for the same region, so the later
            // row wins.
            static_cast<TIIKI*>(table.GetDataPtrFromNaibuCD(naibuCode))->*load.link = std::move(statement);
            // Rows for regions A, B, A leave A, B here, so A's surviving statement reads its other
            // sheets once.
            if (std::find(attached.begin(), attached.end(), naibuCode) == attached.end()) attached.push_back(naibuCode);
        }
    }
    for (const std::string& naibuCode : attached) {
        // Looked up again by code, which gives the statement that finally stayed attached.
        TIIKI* region = static_cast<TIIKI*>(table.GetDataPtrFromNaibuCD(naibuCode));
        (region->*load.link)->Read(region->Code, region->NaibuCode, progress);
    }
}

}  // namespace

void CWQTiiki::_ReadZeiHou3321(CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        LoadZeiHou(*this, StatementLoad<CWqZeiHou3321N>{"WqZeiHou33211N", kReadZeiHou3321Message, &TIIKI::ZeiHou3321N},
                   progress);
    }
    WQ_CATCH("_ReadZeiHou3321()");
}

// Differs from _ReadZeiHou3321 in the statement type, sheet-1 table, message and owning member it
// hands to LoadZeiHou.
void CWQTiiki::_ReadZeiHou3322(CVelkWndProcessingMsg* progress) {
    WQ_TRY {
        LoadZeiHou(*this, StatementLoad<CWqZeiHou3322N>{"WqZeiHou33221N", kReadZeiHou3322Message, &TIIKI::ZeiHou3322N},
                   progress);
    }
    WQ_CATCH("_ReadZeiHou3322()");
}

}  // namespace wq
