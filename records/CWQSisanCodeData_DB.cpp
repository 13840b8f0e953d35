// The database frame of the fixed, lease and small-amount asset tables: rows read through
// a column table into asset blocks with their links resolved, and blocks written back.
#include <type_traits>

#include "core/ProgramTitle.h"
#include "core/WqWriteRefusal.h"
#include "text/WqFormat.h"

#include "core/CWQDB.h"
#include "data/CheckedColumnReader.h"
#include "data/ColumnIO.h"
#include "data/UniqueCodeCheck.h"
#include "platform/Windows/MessageBox.h"
#include "model/KANYOSAKI.h"
#include "records/AssetLinks.h"
#include "records/CWQSisanCodeData.h"
#include "records/IRecordContext.h"
#include "records/OwnLinkCheck.h"
#include "records/ReadShareChecks.h"
#include "model/LEASESISAN.h"
#include "model/SHOUGAKUSISAN.h"
#include "model/SISAN.h"
#include "statutory/TIIKI.h"

namespace wq {

namespace {

// Filled in ReadRow with the type's code and then its BunriuKubun. The text spells out the
// accepted values 1, 2 and 4, so it has to change together with the test there.
const char kTypeNotDepreciable[] =
    "資産種類[%s]（テーブル[WqSisanSyurui]）の資産分類区分%dでは償却できません。有形・無形・繰延（1・2・4）のいずれかにしてください。";
const char kLeftOutHeading[] = "入力内容に誤りがあるため、次の%s %d件は出力されません。\n"
                                "資産の入力内容を確認してください。\n";
const char kLeftOutLine[] = "\n資産コード[%s]　名称[%s]　%s";
const char kLeftOutCode[] = "（エラー番号 %d）";
// Both warning boxes append this text. It tells the reader that the log holds every asset, so it
// may be added only on a path that has called WriteRunLog first.
const char kLeftOutMore[] = "\n\nほか%d件（すべての資産はログに書き出しました）";
// The assets a warning box lists before it only counts the rest.
constexpr size_t kLeftOutListed = 30;

// The lines naming the assets are appended straight after this text, and here the list is not cut:
// every asset without a type is named.
const char kWriteRefused[] = "資産種類が設定されていない%s %d件があるため、保存できません。\n"
                             "資産種類を設定してから保存してください。\n";
// The rows the load passed over are still in the file; the save replaces every row, so
// it would delete them.
const char kSkippedRefused[] = "資産種類が登録されていないため読み込まなかった%s %d件がデータにあります。\n"
                               "保存するとこれらの資産が失われるため、保存できません。資産種類を確認してください。\n";
// A long list would outgrow the box; the count still says how many are missing.
constexpr size_t kListed = 20;

// Finds the pair of code and record pointer by the address of the code member, not by its text, so
// two links holding the same code stay apart. The cast is unchecked: record must come from the
// table of this same link, or be null. When no pair has that address, nothing is set.
template <class Data>
void SetLinkRecord(Data& r, ColumnLink link, const std::string* codeMember, CODEHEADER* record) {
    ForEachLink(r, link, [&](std::string& code, auto*& pointer) {
        using Target = std::remove_reference_t<decltype(*pointer)>;
        if (&code == codeMember) pointer = static_cast<Target*>(record);
    });
}

// The counterpart of SetLinkRecord, with the same comparison of addresses: codeMember must point
// into r itself, as a copy of the text would match nothing. Null means either an empty link or no
// such pair, and WriteRow treats both alike.
template <class Data>
const CODEHEADER* GetLinkRecord(Data& r, ColumnLink link, const std::string* codeMember) {
    const CODEHEADER* found = nullptr;
    ForEachLink(r, link, [&](std::string& code, auto*& pointer) {
        if (&code == codeMember) found = pointer;
    });
    return found;
}

// One line for each of the first `listed` rows passed over.
std::string SkippedRowList(const std::vector<CWQSisanCodeData::SkippedRow>& rows, size_t listed) {
    std::string text;
    for (size_t i = 0; i < rows.size() && i < listed; ++i) {
        const CWQSisanCodeData::SkippedRow& row = rows[i];
        // The hyphen is for the reader only, giving for example 0001-01; the key a block is found
        // by is made by MakeSisanKey and has none.
        const std::string code = row.bunkatuCode.empty() ? row.sisanCode : row.sisanCode + "-" + row.bunkatuCode;
        const std::string type = row.sisanSyuruiNaibuCode.empty() ? std::string("（未設定）") : row.sisanSyuruiNaibuCode;
        text += Format("\n資産コード[%s]　資産種類の内部コード[%s]", code, type);
    }
    return text;
}

// The count of the rows a list of kListed leaves out, when it leaves any out.
std::string MoreRows(size_t rows) {
    // With 25 rows this counts 5 more, with 20 it is empty. Unlike kLeftOutMore it promises no
    // log, because the refusal of a save writes none.
    return rows > kListed ? Format("\nほか%d件", static_cast<int32_t>(rows - kListed)) : std::string();
}

// ReadRow asks this column by column while it fills the record, so the answer rests on what has
// been read so far. The column of a flag must therefore stand ahead of the columns that depend on
// it in the column table.
template <class Data>
bool ConditionHolds(const Data& r, ColumnCondition condition) {
    switch (condition) {
        case ColumnCondition::Always:
            return true;
        case ColumnCondition::IdouJissiFlag:
            return r.IdouJissiFlag == 1;
        case ColumnCondition::GensonToukiFlag:
            // The three record types share this template and need not all have the flag. For a
            // record without the member the condition is false, so a column that depends on it is
            // passed over.
            if constexpr (requires { r.GensonToukiFlag; }) return r.GensonToukiFlag == 1;
            return false;
        case ColumnCondition::GensonKanendoFlag:
            if constexpr (requires { r.GensonKanendoFlag; }) return r.GensonKanendoFlag == 1;
            return false;
    }
    return false;
}

}  // namespace

// Null when no data set is attached, so callers must allow for a missing table; WriteRow tests for
// it before it looks up a code.
const CWQCodeData* CWQSisanCodeData::LinkTable(ColumnLink link) const {
    return m_pData != nullptr ? m_pData->LinkedTable(link) : nullptr;
}

// A row noted here has two effects later: _fnReportSkippedRows warns of it after the load, and
// _fnCheckBeforeWrite refuses every save until another load has cleared the list.
void CWQSisanCodeData::_fnSkipRow(const std::string& sisanCode, const std::string& bunkatuCode,
                                  const std::string& sisanSyuruiNaibuCode) {
    m_SkippedRows.push_back(SkippedRow{sisanCode, bunkatuCode, sisanSyuruiNaibuCode});
}

void CWQSisanCodeData::_fnReportSkippedRows() const {
    if (m_SkippedRows.empty()) return;
    // The heading gives the full count and opens both the box and the log text, so the two agree
    // even when the box lists only the first kListed rows.
    const std::string head = Format("資産種類が登録されていないため、次の%s %d件を読み込みませんでした。\n"
                                    "これらの資産は出力されません。資産種類を確認してください。\n",
                                    _fnAssetKindName(), static_cast<int32_t>(m_SkippedRows.size()));
    std::string text = head + SkippedRowList(m_SkippedRows, kListed);
    std::string title;
    GetProgramTitle(title);
    // Up to 20 rows the box shows everything and no log is written. From the 21st on, the log gets
    // the whole list before the box refers to it.
    if (m_SkippedRows.size() > kListed) {
        WriteRunLog(head + SkippedRowList(m_SkippedRows, m_SkippedRows.size()), title);
        text += Format(kLeftOutMore, static_cast<int32_t>(m_SkippedRows.size() - kListed));
    }
    ShowMessageBox(text, title, MB_OK | MB_ICONEXCLAMATION);
}

// Takes several tables so that one box covers them all. Null tables and tables with nothing left
// out are passed over, and when none remains no box is shown.
void CWQSisanCodeData::ReportLeftOutRows(const std::vector<const CWQSisanCodeData*>& tables) {
    // Every asset is named: the person has to mend each one before the statement is
    // complete. Ten thousand of them would make a box no screen holds, so the box lists
    // the first and the log keeps them all.
    std::string box;
    // Box and log are built in the same pass, because only at the end is it known whether the box
    // was cut and the log is needed.
    std::string log;
    // The limit is shared by all the tables, not counted anew for each. With 25 assets in the
    // first table and 10 in the second, the box lists 25 and 5, unlisted becomes 5, and the log
    // has all 35.
    size_t listed = 0;
    size_t unlisted = 0;
    for (const CWQSisanCodeData* table : tables) {
        if (table == nullptr || table->m_LeftOutRows.empty()) continue;
        const std::string heading = Format(kLeftOutHeading, table->_fnAssetKindName(),
                                           static_cast<int32_t>(table->m_LeftOutRows.size()));
        // The heading goes into the box even when the limit is already used up, so the kind and
        // count of every table with left-out assets are still seen.
        box += (box.empty() ? "" : "\n\n") + heading;
        log += (log.empty() ? "" : "\n\n") + heading;
        for (const LeftOutRow& row : table->m_LeftOutRows) {
            const std::string code = row.bunkatuCode.empty() ? row.sisanCode : row.sisanCode + "-" + row.bunkatuCode;
            std::string line = Format(kLeftOutLine, code, row.name, row.reason);
            // A code of 0 stands for no error number, and the line then ends with the reason.
            if (row.code != 0) line += Format(kLeftOutCode, row.code);
            log += line;
            if (listed < kLeftOutListed) {
                box += line;
                ++listed;
            } else {
                ++unlisted;
            }
        }
    }
    if (box.empty()) return;
    std::string title;
    GetProgramTitle(title);
    if (unlisted > 0) {
        WriteRunLog(log, title);
        box += Format(kLeftOutMore, static_cast<int32_t>(unlisted));
    }
    ShowMessageBox(box, title, MB_OK | MB_ICONEXCLAMATION);
}

// Fills one block from the row the reader stands on: first the columns in table order, then the
// checks that need the whole record, and last the key. places must have been resolved from these
// same columns, since the two are walked by one index.
template <class Data>
void CWQSisanTable<Data>::ReadRow(CheckedColumnReader& reader, const RecordTable<Data>& columns,
                                  const std::vector<CheckedColumnReader::Slot>& places, Block& block,
                                  const RecordColumn<Data>* const (&keys)[2]) {
    Data& r = block.DataRecord;
    for (size_t i = 0; i < columns.columns.size(); ++i) {
        const auto& c = columns.columns[i];
        const CheckedColumnReader::Slot place = places[i];
        // A column passed over leaves its member as NewBlock made it, even when the row holds a
        // value there.
        if (!ConditionHolds(r, c.condition)) continue;
        switch (c.link) {
            case ColumnLink::None:
                reader.Read(c, r, place);
                // Only the two key columns lose their trailing blanks, so that a stored "000123  "
                // is found as 000123. Other texts keep theirs. The columns are told apart by
                // address, which is why keys must point into this same column table.
                if (&c == keys[0] || &c == keys[1]) {
                    const FieldRef f = c.field(r);
                    if (auto p = std::get_if<std::string*>(&f)) **p = TrimRightBlanks(**p);
                }
                break;
            case ColumnLink::BlockNaibuCode:
                // The inner code belongs to the block, not to the data record, so it has no field
                // to be read through.
                block.NaibuCode = reader.Text(c.column, 0, place);
                break;
            case ColumnLink::Unkept:
                break;
            case ColumnLink::SisanSyurui: {
                // The record keeps only the pointer to its type; the code that ResolveLink also
                // yields is dropped with this local.
                std::string code;
                r.SisanSyuruiRecord =
                    static_cast<SISANSYURUI*>(ResolveLink(LinkTable(c.link), reader.Text(c.column, 0, place), code));
                break;
            }
            default: {
                if (c.view) {
                    // A transfer entry takes room only for a link the row holds.
                    std::string code;
                    CODEHEADER* linked = ResolveLink(LinkTable(c.link), reader.Text(c.column, 0, place), code);
                    // view looks at what the record holds now, and field is asked for the member
                    // only once there is something to store. Calling field first would take room
                    // for an entry that stays empty.
                    const FieldRef now = c.view(r);
                    auto held = std::get_if<std::string*>(&now);
                    // Nothing is stored when no record was found and the code equals the one
                    // already held. A differing code is still stored, even without a record.
                    if (held == nullptr || (linked == nullptr && code == **held)) break;
                    const FieldRef f = c.field(r);
                    std::string* codeMember = *std::get_if<std::string*>(&f);
                    *codeMember = std::move(code);
                    SetLinkRecord(r, c.link, codeMember, linked);
                    break;
                }
                const FieldRef f = c.field(r);
                auto codeMember = std::get_if<std::string*>(&f);
                if (codeMember == nullptr) break;
                const std::string naibu = reader.Text(c.column, 0, place);
                // This has to come before ResolveLink: an own link that names no record stops the
                // load here, while a transfer's link to a record that is gone passes on and ends
                // as a null pointer.
                if (IsOwnLinkColumn(c.column)) CheckOwnLink(reader, c.column, c.link, LinkTable(c.link), naibu);
                CODEHEADER* linked = ResolveLink(LinkTable(c.link), naibu, **codeMember);
                SetLinkRecord(r, c.link, *codeMember, linked);
                break;
            }
        }
    }
    // A date is spread over columns for era, year, month and day, so it can be judged only after
    // the loop has read them all.
    reader.CheckEraDates(columns, r);
    // Every table with a business-use ratio holds it in these two texts. A fixed asset's
    // record check names a missing denominator; a small-amount item has no such check.
    if constexpr (requires { r.JigyouSenyouWariaiBunsi; }) {
        // Without a data set or its settings kojin is false. The last argument of the check below
        // is true only for SHOUGAKUSISAN, whatever kojin says for the other tables.
        const KANYOSAKI* k = m_pData != nullptr ? m_pData->RecordSettings() : nullptr;
        const bool kojin = k != nullptr && k->HojinKojinKubun == 2;
        CheckOwnBusinessUse(reader, r, kojin && std::is_same_v<Data, SHOUGAKUSISAN>);
    }
    if constexpr (requires { r.HanbaikanrihiBunsi; }) CheckExpenseSplit(reader, r);
    // A depreciated fixed asset is calculated by its type's kind: tangible, intangible or
    // deferred. Of any other kind its recalculation would stop naming neither.
    if constexpr (std::is_same_v<Data, SISAN>) {
        const SISANSYURUI* type = r.SisanSyuruiRecord;
        // A row without a type is not refused here, since there is no kind to test. A type with
        // BunriuKubun 3 is refused only while Shoukyakukubun is 1.
        if (r.Shoukyakukubun == 1 && type != nullptr && type->BunriuKubun != 1 && type->BunriuKubun != 2 &&
            type->BunriuKubun != 4) {
            reader.Refuse("SisanSyuruiNaibuCode", Format(kTypeNotDepreciable, type->Code, type->BunriuKubun));
        }
    }
    if constexpr (std::is_same_v<Data, SHOUGAKUSISAN>) CheckCostNotNegative(reader, r.Syutokukakaku);
    // Made last, from the trimmed codes: 0001 with split code 1 gives 00011. Had the blanks
    // stayed, the same asset would get another key.
    block.Code = MakeSisanKey(r.SisanCode, r.SisanBukatuCode);
}

template <class Data>
void CWQSisanTable<Data>::ReadRows(CVelkWndProcessingMsg* progress, const std::string& message,
                                   const RecordTable<Data>& columns) {
    WQ_TRY {
        CVelkWndProgressCtrl* bar = StartProgress(progress, message);
        if (GetDB() == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        m_SkippedRows.clear();
        m_LeftOutRows.clear();
        {
            CheckedColumnReader reader(*GetDB(), columns.table);
            // Found once: comparing names at every column of every row is a cost of its own.
            const RecordColumn<Data>* const keys[2] = {columns.Find("SisanCode"), columns.Find("SisanBukatuCode")};
            DBRows rows;
            OpenTableRows(*GetDB(), rows, columns.table, false);
            reader.SetRow(rows.get());
            const std::vector<CheckedColumnReader::Slot> places = reader.Resolve(columns);
            UniqueCodeCheck codes;
            for (; !rows.AtEnd(); NextRow(*GetDB(), rows, columns.table)) {
                // A new block for each row, so that a column passed over by its condition cannot
                // show the value of the row before.
                std::unique_ptr<Block> block = NewBlock();
                reader.SetRow(rows.get());
                ReadRow(reader, columns, places, *block, keys);
                const Data& r = block->DataRecord;
                // The key is checked before the table's own rule, so a row the rule then drops
                // still counts as the first of its key. The last argument is the code as a person
                // reads it and serves the message.
                codes.Check(reader, "SisanCode", block->Code,
                            r.SisanBukatuCode.empty() ? r.SisanCode : r.SisanCode + "-" + r.SisanBukatuCode);
                // When the rule returns false the block is freed here and never enters the table;
                // the progress bar still moves on for that row.
                if (_fnReadRowRule(*block, rows.get())) AddBlock(std::move(block));
                StepProgress(bar);
            }
        }
        _fnEndRead();
        _fnReportSkippedRows();
    }
    WQ_CATCH("Read()");
}

// The columns a record stores as 0 whatever its members hold: a declaration acquisition
// date or month is kept only while its input kind says it was entered.
template <class Data>
bool StoredAsZero(const Data& r, const std::string& column) {
    if constexpr (requires { r.SyutokuNengappiInputKubun; }) {
        if (column.rfind("SyuruibetuMeisaiSyutokuNengappi", 0) == 0) return r.SyutokuNengappiInputKubun != 1;
        // The input kind's own name begins with the same prefix. Without the exception it would be
        // stored as 0 whenever it is not 1, and its real value would be lost.
        if (column.rfind("SyutokuNengetu", 0) == 0 && column != "SyutokuNengetuInputKubun") {
            return r.SyutokuNengetuInputKubun != 1;
        }
    }
    return false;
}

// Such an asset gets no row and no counter in WriteRows, and a missing type on it does not stop
// the save. Records without the flag are all saved.
template <class Data>
bool KeptOutOfSaving(const Data& r) {
    if constexpr (requires { r.HozonJogaiFlag; }) return r.HozonJogaiFlag == 1;
    return false;
}

// Describes the first asset that refers to the record, or gives an empty text when none does. The
// type is compared by pointer, as the record holds no code for it; the other links go through
// LinksTo.
template <class Data>
std::string CWQSisanTable<Data>::UserOf(const CODEHEADER& record, ColumnLink link) const {
    for (const auto& header : Records()) {
        Data& r = AsBlock(header.get())->DataRecord;
        const bool uses = link == ColumnLink::SisanSyurui ? r.SisanSyuruiRecord == &record : LinksTo(r, link, record);
        // The first character is dropped because the text stands alone here, whereas
        // _fnCheckBeforeWrite appends it as a further line.
        if (uses) return AssetWhere(*header, r).substr(1);
    }
    return std::string();
}

// Must run before OpenTableForWrite, so that a refusal leaves the stored rows as they were.
template <class Data>
void CWQSisanTable<Data>::_fnCheckBeforeWrite() const {
    if (!m_SkippedRows.empty()) {
        throw CreateDataException(Format(kSkippedRefused, _fnAssetKindName(), static_cast<int32_t>(m_SkippedRows.size())) +
                              SkippedRowList(m_SkippedRows, kListed) + MoreRows(m_SkippedRows.size()));
    }
    // Stands after the test for skipped rows on purpose: a table that accepts assets without a
    // type must still not delete rows it never loaded.
    if (_fnKeepsRecordWithoutSisanSyurui()) return;
    std::string missing;
    int32_t count = 0;
    for (const auto& header : Records()) {
        const Data& r = DataOf(header.get());
        if (KeptOutOfSaving(r) || r.SisanSyuruiRecord != nullptr) continue;
        ++count;
        missing += AssetWhere(*header, r);
    }
    if (count == 0) return;
    throw CreateDataException(Format(kWriteRefused, _fnAssetKindName(), count) + missing);
}

// Writes one asset by the same column table that ReadRow reads. The conditions of the columns are
// not asked here, so a column the load passed over is written with what its member holds.
template <class Data>
void CWQSisanTable<Data>::WriteRow(CVelkDBARecordset* rs, const RecordTable<Data>& columns, Block& block,
                                   int32_t counter) {
    RowColumns row(*GetDB(), rs, columns.table);
    Data& r = block.DataRecord;
    // The load refuses a small-amount item of a negative cost; the save does not write one.
    if constexpr (std::is_same_v<Data, SHOUGAKUSISAN>) CheckCostNotNegativeOnSave(columns.table, r.Syutokukakaku);
    row.Long("DataCounter", counter);
    for (const auto& c : columns.columns) {
        if (StoredAsZero(r, c.column)) {
            row.Byte(c.column, 0);
            continue;
        }
        switch (c.link) {
            case ColumnLink::None:
                // Stored whole: the booking rule of transfers is a long in the row.
                if (c.column == "IdouTukiKeijyou") {
                    row.Long(c.column, r.IdouTukiKeijyou);
                } else {
                    row.Column(c, r);
                }
                break;
            case ColumnLink::BlockNaibuCode:
                row.Text(c.column, block.NaibuCode, c.size);
                break;
            case ColumnLink::Unkept:
                break;
            case ColumnLink::SisanSyurui:
                // The pointer is all there is to go by: without a type an empty text is stored.
                row.Text(c.column, r.SisanSyuruiRecord ? r.SisanSyuruiRecord->NaibuCode : std::string(), c.size);
                break;
            default: {
                const FieldRef f = ViewOf(c, r);
                auto member = std::get_if<std::string*>(&f);
                const std::string* code = member ? *member : nullptr;
                const CODEHEADER* linked = code ? GetLinkRecord(r, c.link, code) : nullptr;
                // Without a move the previous year's region is the region itself.
                if constexpr (requires { r.TiikiZenkaiRecord; }) {
                    // The address picks out this one column among the links. With IdouUmu 0,
                    // TiikiCode and TiikiRecord take its place, so both region columns store the
                    // same inner code.
                    if (code == &r.TiikiZenkaiCode && r.IdouUmu != 1) {
                        code = &r.TiikiCode;
                        linked = r.TiikiRecord;
                    }
                }
                // A link the record keeps as its code only is found again by that code.
                const CWQCodeData* table = LinkTable(c.link);
                // For example, an asset whose HonsitenCode was set to 0002 with no record is
                // stored with the inner code of office 0002. A code the table does not know is
                // stored as an empty text.
                if (linked == nullptr && code && !code->empty() && table && table->IsExist(*code)) {
                    linked = table->GetDataPtr(*code);
                }
                row.Text(c.column, linked ? linked->NaibuCode : std::string(), c.size);
                break;
            }
        }
    }
    row.DataKey();
}

template <class Data>
void CWQSisanTable<Data>::WriteRows(CVelkWndProcessingMsg* progress, const std::string& message,
                                    const RecordTable<Data>& columns) {
    WQ_TRY {
        CVelkWndProgressCtrl* bar = StartProgress(progress, message);
        if (GetDB() == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        _fnCheckBeforeWrite();
        DBRows rows;
        OpenTableForWrite(*GetDB(), rows, columns.table);
        int32_t counter = 0;
        for (const auto& header : Records()) {
            // Not const, because the region rule below changes the loaded record itself and not
            // only the row. It must do so before WriteRow, which reads IdouUmu to choose the
            // region.
            Block& block = *AsBlock(header.get());
            Data& r = block.DataRecord;
            if (KeptOutOfSaving(r)) continue;
            // A move needs two different regions; the record keeps what is stored.
            if constexpr (requires { r.TiikiZenkaiRecord; }) {
                if (r.TiikiRecord == nullptr || r.TiikiZenkaiRecord == nullptr || r.TiikiRecord == r.TiikiZenkaiRecord) {
                    r.IdouUmu = 0;
                }
            }
            // An error from a column names no asset, so the asset is added to it here and the same
            // exception goes on. The save ends at the first one.
            try {
                rows.rows->AddNew();
                // The counter moves only for assets that are written, so the stored numbers run
                // from 0 without gaps even when some are kept out.
                WriteRow(rows.get(), columns, block, counter++);
                StoreRow(rows, columns.table);
            } catch (CWQException& e) {
                AddRecordWhere(e, AssetWhere(*header, r));
                throw;
            }
            StepProgress(bar);
        }
    }
    WQ_CATCH("Write()");
}

// The members are defined in this source file, so other files can link only against the types
// instantiated here. A further record type needs its own line.
template class CWQSisanTable<SISAN>;
template class CWQSisanTable<LEASESISAN>;
template class CWQSisanTable<SHOUGAKUSISAN>;

}  // namespace wq
