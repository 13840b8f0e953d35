// Statements, column values and progress steps shared by the table readers and writers.
#include "data/ColumnIO.h"

#include <utility>

#include "core/CWQException.h"
#include "core/CWQYMDCalc.h"
#include "core/WqValueRefusal.h"
#include "core/WqWriteRefusal.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "platform/VelkWnd/VelkWnd.h"

namespace wq {

namespace {

// The data key is bound, never put into statement text; table names are the program's own.
const char kSelectSql[] = "SELECT * FROM %s WHERE VqDataKey=?";
const char kOrderSql[] = " ORDER BY %s ASC";
const char kDeleteSql[] = "DELETE FROM %s WHERE VqDataKey=?";
// CountTableRows reads the result by the alias CNT, so the two must change together.
const char kCountSql[] = "SELECT COUNT(*) AS CNT FROM %s WHERE VqDataKey = ?";
// A value the database would not take is named rather than saved as an empty column.
const char kCannotWrite[] = "データを書き込めませんでした。\nテーブル[%s]　列[%s]：%s";
const char kKeyColumn[] = "VqDataKey";
const char kCounterColumn[] = "DataCounter";
const char kFileDamaged[] = "データファイルが壊れているか、データベースではないため、データを開けませんでした。";
const char kFileUnreadable[] = "データファイルを読み込めないため、データを開けませんでした。";
const char kFileGone[] = "データファイルが見つからないため、データを開けませんでした。";
// Appended to whichever file message is chosen; the leading newline separates the two.
// ThrowReadError fills the places in order with the business code, its name and the file's path.
const char kFileWhere[] = "\n関与先：%s %s\nファイル：%s";
const char kAssetCode[] = "資産コード[%s]";
const char kAssetName[] = "　名称[%s]";

// Has to run before BindKey or any statement, since they use rows.command without testing it.
void CreateCommand(CWQDB& db, DBRows& rows) {
    db.GetSession()->CreateCommand(rows.command.out());
    if (!rows.command) throw CWQException("LPVELKDBA_COMMAND CREATE ERROR");
}

// Bound values serve one statement only, so the key is bound for each.
void BindKey(CWQDB& db, DBRows& rows) { rows.command->SetParameterLong(1, db.GetDataKey()); }

// A refused statement on the data set's table: the person is told what is wrong with
// which file, as the database library found it.
[[noreturn]] void ThrowReadError(CWQDB& db, const std::string& what) {
    const std::string code = TarnCreateErrorInfo().code;
    // Only these three codes speak of the file itself. With any other code text stays null, and
    // the caller's message goes out as a plain CWQException.
    const char* text = code == kEVB085 ? kFileDamaged : code == kEVB086 ? kFileUnreadable
                                                      : code == kEVB080 ? kFileGone : nullptr;
    if (text == nullptr) throw CWQException(what);
    const DATAMANAGE& business = *db.GetDataManage();
    throw EnvironmentError(std::string(text) + Format(kFileWhere, business.KomonsakiCode,
                                                      business.CmEN16_KomonsakiName,
                                                      db.GetSession()->DataSetPath(db.GetDataKey()).string()));
}

// Opens a statement whose one placeholder is the data key.
void Open(CWQDB& db, DBRows& rows, const std::string& sql, int32_t mode, const std::string& table) {
    CreateCommand(db, rows);
    BindKey(db, rows);
    if (rows.command->Open(rows.rows.out(), sql, mode, 0) != 1) {
        ThrowReadError(db, Format("SELECT ERROR [%s]", table));
    }
}

// Expects a command that already exists: OpenTableForWrite passes the one that has just run its
// delete, which is why the key is bound again here. The mode is 0, where the reading statements
// pass 1.
void OpenAdd(CWQDB& db, DBRows& rows, const std::string& table) {
    BindKey(db, rows);
    if (rows.command->Open(rows.rows.out(), Format(kSelectSql, table), 0, 0) != 1) {
        throw CWQException(Format("SELECT ERROR [%s]", table));
    }
}

// Counts code points, not bytes: a full-width digit takes three bytes in UTF-8 but counts as one.
// The loop moves on by the length DecodeUtf8 returns.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        char32_t cp = 0;
        pos += DecodeUtf8(text, pos, cp);
    }
    return count;
}

}  // namespace

void OpenTableRows(CWQDB& db, DBRows& rows, const std::string& table, bool byCounter) {
    std::string sql = Format(kSelectSql, table);
    // Without this clause SQL promises no row order, so a caller that relies on DataCounter order
    // must pass byCounter.
    if (byCounter) sql += Format(kOrderSql, kCounterColumn);
    Open(db, rows, sql, 1, table);
}

// Needs an opened recordset. The end of the rows is not reported here; ask DBRows::AtEnd before
// reading columns.
void NextRow(CWQDB& db, DBRows& rows, const std::string& table) {
    if (rows.rows->MoveNext() != 1) ThrowReadError(db, Format("SELECT ERROR [%s]", table));
}

std::string AssetLabel(CWQDB& db, CVelkDBARecordset* rs) {
    const std::string code = TrimRightBlanks(ColumnText(db, rs, "SisanCode"));
    const std::string bunkatu = TrimRightBlanks(ColumnText(db, rs, "SisanBukatuCode"));
    const std::string name = ColumnText(db, rs, "SisanMeishou");
    // Code "001" with split "02" gives 資産コード[001-02]. A split code of blanks was trimmed to empty
    // above, so it gives 資産コード[001] without a dangling hyphen.
    std::string label = Format(kAssetCode, bunkatu.empty() ? code : code + "-" + bunkatu);
    if (!name.empty()) label += Format(kAssetName, name);
    return label;
}

void OpenTableForWrite(CWQDB& db, DBRows& rows, const std::string& table) {
    CreateCommand(db, rows);
    BindKey(db, rows);
    // Execute signals refusal by 0, while Open and Update succeed only with 1. Throwing here keeps
    // new rows from being added beside old ones that were not deleted.
    if (rows.command->Execute(Format(kDeleteSql, table), 0) == 0) throw WqWriteRefusal(table);
    OpenAdd(db, rows, table);
}

void OpenTableForAdd(CWQDB& db, DBRows& rows, const std::string& table) {
    CreateCommand(db, rows);
    OpenAdd(db, rows, table);
}

void StoreRow(DBRows& rows, const std::string& table) {
    if (rows.rows->Update() != 1) throw WqWriteRefusal(table);
}

// The reason is fetched here and not by the setter, so pass the setter's result straight in, with
// no other database call between.
void CheckColumnWritten(int32_t result, const std::string& table, const std::string& column) {
    if (result != 1) throw CWQException(Format(kCannotWrite, table, column, TarnCreateErrorInfo().message));
}

// The database and recordset are borrowed and must outlive this object; only the table name is its
// own.
RowColumns::RowColumns(CWQDB& db, CVelkDBARecordset* rs, std::string table)
    : db_(db), rs_(rs), table_(std::move(table)) {}

void RowColumns::Refuse(const std::string& column, const std::string& why) const {
    throw WqStoreRefusal(table_, column, why);
}

// The range is tested before the code set: in WqSisan's ShoukyakuHouhou, which allows 0 to 6, 300
// is reported as no byte and 7 as a code outside the set.
void RowColumns::Byte(const std::string& column, int32_t value) {
    // A byte column would keep the low eight bits only: 300 would come back as 44.
    Check(column, IntegerFault(ColumnType::Byte, value));
    // A code outside its column's set would stop the next load, or be taken for another.
    Check(column, CodeFault(AllowedCodesOf(table_, column), value));
    CheckColumnWritten(db_.SetColumnByte(rs_, column, value), table_, column);
}

// No rule is checked first, since IntegerFault limits byte columns only.
void RowColumns::Long(const std::string& column, int32_t value) {
    CheckColumnWritten(db_.SetColumnLong(rs_, column, value), table_, column);
}

// Whole yen are demanded in every table but WqKensakujouken: 1000.5 is refused in WqSisan and
// passes there. The finite and digit limits hold for both.
void RowColumns::Double(const std::string& column, double value) {
    Check(column, NumberFault(value, IsAmountTable(table_)));
    CheckColumnWritten(db_.SetColumnDouble(rs_, column, value), table_, column);
}

void RowColumns::Text(const std::string& column, const std::string& value, int32_t room) {
    Check(column, TextFault(value, room));
    CheckColumnWritten(db_.SetColumnString(rs_, column, value), table_, column);
}

// A ymd of 0 passes as unset. 20230229 splits into 2023, 2 and 29 and is refused, while 20240229
// passes as a leap day.
void RowColumns::Date(const std::string& column, const YMDDATA& value) {
    Check(column, DateFault(value));
    CheckColumnWritten(db_.SetColumnDate(rs_, column, value), table_, column);
}

void RowColumns::DateText(const std::string& column, const WQDATETEXT& value) {
    CheckColumnWritten(WriteDateText(db_, rs_, column, value), table_, column);
}

void RowColumns::DataKey() { Long(kKeyColumn, db_.GetDataKey()); }

int32_t CountTableRows(CWQDB& db, const std::string& table) {
    DBRows rows;
    Open(db, rows, Format(kCountSql, table), 1, table);
    // A COUNT without GROUP BY yields exactly one row, so it is read without an AtEnd test.
    return ColumnLong(db, rows.get(), "CNT");
}

CVelkWndProgressCtrl* StartProgress(CVelkWndProcessingMsg* progress, const std::string& message) {
    // The null returned here is accepted by StepProgress, so callers need no test of their own
    // when there is no window.
    if (progress == nullptr) return nullptr;
    progress->SetMessageString(message);
    return progress->GetProgressControl();
}

void StepProgress(CVelkWndProgressCtrl* bar) {
    if (bar == nullptr) return;
    // A Windows progress bar steps by 10 unless told otherwise; 1 makes each call count one row.
    bar->SendMessage(PBM_SETSTEP, 1, 0);
    bar->SendMessage(PBM_STEPIT, 0, 0);
}

int32_t ColumnByte(CWQDB& db, CVelkDBARecordset* rs, const std::string& column) {
    // The cast must match the DATAVALUE kind asked for. The value is copied out at once because
    // the buffer behind the pointer is shared. Reading it as unsigned keeps 200 from turning into
    // -56.
    const auto* v = static_cast<const uint8_t*>(db.GetColumn(rs, column, DATAVALUE_BYTE));
    return v ? *v : 0;
}

int32_t ColumnLong(CWQDB& db, CVelkDBARecordset* rs, const std::string& column) {
    const auto* v = static_cast<const int32_t*>(db.GetColumn(rs, column, DATAVALUE_LONG));
    return v ? *v : 0;
}

std::string ColumnText(CWQDB& db, CVelkDBARecordset* rs, const std::string& column, int32_t room) {
    const auto* v = static_cast<const std::string*>(db.GetColumn(rs, column, DATAVALUE_STRING));
    if (v == nullptr) return std::string();
    // This also keeps room - 1 from going negative and becoming a huge size_t. A room of 11 leaves
    // 10 bytes, enough for five double-byte characters.
    if (room <= 0) return *v;
    return Cp932Cut(*v, static_cast<size_t>(room - 1));
}

std::string PaddedTextOf(const std::string& stored, const std::string& now) {
    if (stored.empty()) return now;
    const size_t count = CharacterCount(stored);
    // "5" becomes "05"; "12" and "123" stay as they are. The test comes first because 2 - count is
    // unsigned and would wrap for three characters.
    return count < 2 ? std::string(2 - count, '0') + stored : stored;
}

WQDATETEXT DateTextOf(YMDDATA stored, const WQDATETEXT& now) {
    // The era conversion turns "no date" into the latest era; kept empty instead, so an
    // unset column reads back as the empty date it was written from.
    if (stored.ymd == 0) return now;
    // Starting from now lets a part the conversion does not set keep its earlier text.
    WQDATETEXT value = now;
    CWQYMDCalc().SetWarekiString(&stored, value.Gengou, value.YY, value.MM, value.DD);
    return value;
}

// Throws nothing for a refused value but returns the setter's raw result, which
// RowColumns::DateText hands to CheckColumnWritten.
int32_t WriteDateText(CWQDB& db, CVelkDBARecordset* rs, const std::string& column, const WQDATETEXT& value) {
    YMDDATA date;
    CWQYMDCalc().StringToYMD(&date, value.Gengou, value.YY, value.MM, value.DD);
    return db.SetColumnDate(rs, column, date);
}

}  // namespace wq
