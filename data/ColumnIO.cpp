// Statements, column values and progress steps shared by the table readers and writers.
#include "data/ColumnIO.h"

#include "core/CWQException.h"
#include "core/CWQYMDCalc.h"
#include "core/text/Cp932.h"
#include "core/text/WqFormat.h"
#include "platform/VelkWnd/VelkWnd.h"

namespace wq {

namespace {

const char kSelectSql[] = "SELECT * FROM %s WHERE VqDataKey=%ld";
const char kOrderSql[] = " ORDER BY %s ASC";
// The write path binds the data key: a save never puts a value into statement text.
const char kDeleteBoundSql[] = "DELETE FROM %s WHERE VqDataKey=?";
const char kSelectBoundSql[] = "SELECT * FROM %s WHERE VqDataKey=?";
const char kCountSql[] = "SELECT COUNT(*) AS CNT FROM %s WHERE VqDataKey = %ld";
const char kCounterColumn[] = "DataCounter";
const char kFileDamaged[] = "データファイルが壊れているか、データベースではないため、データを開けませんでした。";
const char kFileUnreadable[] = "データファイルを読み込めないため、データを開けませんでした。";
const char kFileGone[] = "データファイルが見つからないため、データを開けませんでした。";
const char kFileWhere[] = "\n関与先：%s %s\nファイル：%s";
const char kAssetCode[] = "資産コード[%s]";
const char kAssetName[] = "　名称[%s]";

void CreateCommand(CWQDB& db, DBRows& rows) {
    db.GetSession()->CreateCommand(rows.command.out());
    if (!rows.command) throw CWQException("LPVELKDBA_COMMAND CREATE ERROR");
}

// A refused statement on the data set's table: the person is told what is wrong with
// which file, as the database library found it.
[[noreturn]] void ThrowReadError(CWQDB& db, const std::string& what) {
    const std::string code = TarnCreateErrorInfo().code;
    const char* text = code == kEVB085 ? kFileDamaged : code == kEVB086 ? kFileUnreadable
                                                      : code == kEVB080 ? kFileGone : nullptr;
    if (text == nullptr) throw CWQException(what);
    const DATAMANAGE& business = *db.GetDataManage();
    throw CWQException(std::string(text) + Format(kFileWhere, business.KomonsakiCode, business.CmEN16_KomonsakiName,
                                                  db.GetSession()->DataSetPath(db.GetDataKey()).string()));
}

void Open(CWQDB& db, DBRows& rows, const std::string& sql, int32_t mode, const std::string& table) {
    CreateCommand(db, rows);
    if (rows.command->Open(rows.rows.out(), sql, mode, 0) != 1) {
        ThrowReadError(db, Format("SELECT ERROR [%s]", table));
    }
}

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
    std::string sql = Format(kSelectSql, table, db.GetDataKey());
    if (byCounter) sql += Format(kOrderSql, kCounterColumn);
    Open(db, rows, sql, 1, table);
}

void NextRow(CWQDB& db, DBRows& rows, const std::string& table) {
    if (rows.rows->MoveNext() != 1) ThrowReadError(db, Format("SELECT ERROR [%s]", table));
}

std::string AssetLabel(CWQDB& db, CVelkDBARecordset* rs) {
    const std::string code = TrimRightBlanks(ColumnText(db, rs, "SisanCode"));
    const std::string bunkatu = TrimRightBlanks(ColumnText(db, rs, "SisanBukatuCode"));
    const std::string name = ColumnText(db, rs, "SisanMeishou");
    std::string label = Format(kAssetCode, bunkatu.empty() ? code : code + "-" + bunkatu);
    if (!name.empty()) label += Format(kAssetName, name);
    return label;
}

void OpenTableForWrite(CWQDB& db, DBRows& rows, const std::string& table) {
    CreateCommand(db, rows);
    // Bound values serve one statement only, so the key is bound for each.
    rows.command->SetParameterLong(1, db.GetDataKey());
    if (rows.command->Execute(Format(kDeleteBoundSql, table), 0) == 0) {
        throw CWQException(Format("DELETE ERROR [%s]", table));
    }
    rows.command->SetParameterLong(1, db.GetDataKey());
    if (rows.command->Open(rows.rows.out(), Format(kSelectBoundSql, table), 0, 0) != 1) {
        throw CWQException(Format("SELECT ERROR [%s]", table));
    }
}

void StoreRow(DBRows& rows, const std::string& table) {
    if (rows.rows->Update() != 1) throw CWQException(Format("UPDATE ERROR [%s]", table));
}

int32_t CountTableRows(CWQDB& db, const std::string& table) {
    DBRows rows;
    Open(db, rows, Format(kCountSql, table, db.GetDataKey()), 1, table);
    return ColumnLong(db, rows.get(), "CNT");
}

CVelkWndProgressCtrl* StartProgress(CVelkWndProcessingMsg* progress, const std::string& message) {
    if (progress == nullptr) return nullptr;
    progress->SetMessageString(message);
    return progress->GetProgressControl();
}

void StepProgress(CVelkWndProgressCtrl* bar) {
    if (bar == nullptr) return;
    bar->SendMessage(PBM_SETSTEP, 1, 0);
    bar->SendMessage(PBM_STEPIT, 0, 0);
}

int32_t ColumnByte(CWQDB& db, CVelkDBARecordset* rs, const std::string& column) {
    const auto* v = static_cast<const uint8_t*>(db.GetColumn(rs, column, DATAVALUE_BYTE));
    return v ? *v : 0;
}

int32_t ColumnLong(CWQDB& db, CVelkDBARecordset* rs, const std::string& column) {
    const auto* v = static_cast<const int32_t*>(db.GetColumn(rs, column, DATAVALUE_LONG));
    return v ? *v : 0;
}

double ColumnDouble(CWQDB& db, CVelkDBARecordset* rs, const std::string& column) {
    const auto* v = static_cast<const double*>(db.GetColumn(rs, column, DATAVALUE_DOUBLE));
    return v ? *v : 0.0;
}

std::string ColumnText(CWQDB& db, CVelkDBARecordset* rs, const std::string& column, int32_t room) {
    const auto* v = static_cast<const std::string*>(db.GetColumn(rs, column, DATAVALUE_STRING));
    if (v == nullptr) return std::string();
    if (room <= 0) return *v;
    return Cp932Cut(*v, static_cast<size_t>(room - 1));
}

YMDDATA ColumnDate(CWQDB& db, CVelkDBARecordset* rs, const std::string& column) {
    const auto* v = static_cast<const YMDDATA*>(db.GetColumn(rs, column, DATAVALUE_DATE));
    return v ? *v : YMDDATA{};
}

void ReadPaddedText(CWQDB& db, CVelkDBARecordset* rs, const std::string& column, std::string& value) {
    const std::string stored = ColumnText(db, rs, column);
    if (stored.empty()) return;
    const size_t count = CharacterCount(stored);
    value = count < 2 ? std::string(2 - count, '0') + stored : stored;
}

void ReadDateText(CWQDB& db, CVelkDBARecordset* rs, const std::string& column, WQDATETEXT& value) {
    YMDDATA date = ColumnDate(db, rs, column);
    // The era conversion turns "no date" into the latest era; kept empty instead, so an
    // unset column reads back as the empty date it was written from.
    if (date.ymd == 0) return;
    CWQYMDCalc().SetWarekiString(&date, value.Gengou, value.YY, value.MM, value.DD);
}

void WriteDateText(CWQDB& db, CVelkDBARecordset* rs, const std::string& column, const WQDATETEXT& value) {
    YMDDATA date;
    CWQYMDCalc().StringToYMD(&date, value.Gengou, value.YY, value.MM, value.DD);
    db.SetColumnDate(rs, column, date);
}

}  // namespace wq
