// The words for a refused write, said once for every writer.
#include "core/WqWriteRefusal.h"

#include "text/WqFormat.h"
#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkDBAccess/VelkDBAErrors.h"
#include "platform/VelkXQManage/VelkXQMErrors.h"

namespace wq {

namespace {

// Each cause is the first half of a sentence, without a full stop; kCannotWrite or kCannotOpen,
// which begin with a comma, complete it. A new cause must keep that form to fit both endings.
const char kReadOnly[] = "データファイルまたはそのフォルダーが読み取り専用のため";
const char kInUse[] = "データファイルを他のプロセスが使用中のため";
const char kDiskFull[] = "ディスクの空きが不足しているため";
const char kDamaged[] = "データファイルが壊れているか、データベースではないため";
const char kUnreadable[] = "データファイルを開けないか、読み込めないため";
const char kFileMissing[] = "データファイルが見つからないため";
const char kDuplicateCode[] = "事業者コードが同じ事業年度の他のデータと重複しているため";
const char kNotLocked[] = "データをロックしないで読み込んだため";
const char kRefused[] = "データベースが受け付けなかったため";

const char kCannotWrite[] = "、データを書き込めませんでした。";
const char kCannotOpen[] = "、データを開けませんでした。";
const char kTable[] = "\nテーブル[%s]";
// Follows the table on the same line; the form below starts a line of its own for messages that
// name no table.
const char kDatabaseWords[] = "：%s";
const char kDatabaseWordsAlone[] = "\n%s";

// The switch has no default and names every cause, so a compiler that warns about unhandled
// enumerators can point out a new one. Refused leaves through the common return at the end.
const char* CausePhrase(WqWriteCause cause) {
    switch (cause) {
        case WqWriteCause::ReadOnly:
            return kReadOnly;
        case WqWriteCause::InUse:
            return kInUse;
        case WqWriteCause::DiskFull:
            return kDiskFull;
        case WqWriteCause::Damaged:
            return kDamaged;
        case WqWriteCause::Unreadable:
            return kUnreadable;
        case WqWriteCause::FileMissing:
            return kFileMissing;
        case WqWriteCause::DuplicateBusinessCode:
            return kDuplicateCode;
        case WqWriteCause::NotLocked:
            return kNotLocked;
        case WqWriteCause::Refused:
            break;
    }
    return kRefused;
}

// Who is to act on a cause: a file, disk or process outside the program is the person's
// surroundings; a duplicate business code is in the data. A data set written without its
// lock, and a row the database refused although every value passed its column's rule
// before the write, are faults of the program.
CWQException::Kind KindOf(WqWriteCause cause) {
    switch (cause) {
        case WqWriteCause::DuplicateBusinessCode:
            return CWQException::Kind::Data;
        case WqWriteCause::NotLocked:
        case WqWriteCause::Refused:
            return CWQException::Kind::Internal;
        case WqWriteCause::ReadOnly:
        case WqWriteCause::InUse:
        case WqWriteCause::DiskFull:
        case WqWriteCause::Damaged:
        case WqWriteCause::Unreadable:
        case WqWriteCause::FileMissing:
            break;
    }
    return CWQException::Kind::Environment;
}

// Builds the message in a fixed order: cause, ending, table, database words, record. DiskFull on
// table WqSisan gives "ディスクの空きが不足しているため、データを書き込めませんでした。\nテーブル[WqSisan]" and stops there, because
// the last two parts are added only when the row is at fault.
CWQException Refusal(WqWriteCause cause, const std::string& table, const std::string& record,
                     const std::string& databaseWords) {
    std::string text = std::string(CausePhrase(cause)) + kCannotWrite;
    if (!table.empty()) text += Format(kTable, table);
    const bool theRecord = WqCauseIsTheRecord(cause);
    if (theRecord && !databaseWords.empty())
        text += Format(table.empty() ? kDatabaseWordsAlone : kDatabaseWords, databaseWords);
    if (theRecord) text += record;
    CWQException e(text);
    e.SetKind(KindOf(cause));
    // AddRecordWhere looks for this code; without it, a writer further up would append its record
    // to an error about the file or disk.
    if (!theRecord) e.SetCode(kWqCodeNotTheRecord);
    return e;
}

}  // namespace

// Any code not listed, an empty one included, becomes Refused. It is then treated as the row's
// fault: the database words and the record are shown and the kind is Internal. A new file or disk
// code therefore has to be added here.
WqWriteCause WqWriteCauseOf(const std::string& code) {
    if (code == kEVB087) return WqWriteCause::ReadOnly;
    if (code == kEVB088) return WqWriteCause::InUse;
    if (code == kEVB089) return WqWriteCause::DiskFull;
    if (code == kEVB085) return WqWriteCause::Damaged;
    if (code == kEVB086) return WqWriteCause::Unreadable;
    if (code == kEVB080 || code == kEVX040) return WqWriteCause::FileMissing;
    if (code == kEVX130) return WqWriteCause::DuplicateBusinessCode;
    if (code == kEVX330) return WqWriteCause::NotLocked;
    return WqWriteCause::Refused;
}

// Decides three things at once: whether the database words appear, whether the record is named,
// and whether the exception carries kWqCodeNotTheRecord.
bool WqCauseIsTheRecord(WqWriteCause cause) { return cause == WqWriteCause::Refused; }

// Relies on the last reported error, so it has to be called before another library call can
// replace that error.
CWQException WqWriteRefusal(const std::string& table, const std::string& record) {
    const TarnErrorInfo last = TarnCreateErrorInfo();
    return Refusal(WqWriteCauseOf(last.code), table, record, last.message);
}

// Passes no database words and no record, so even Refused yields only the sentence and the table.
CWQException WqWriteRefusal(WqWriteCause cause, const std::string& table) {
    return Refusal(cause, table, std::string(), std::string());
}

// Shares the causes and kinds of the write refusals but names no table. The code is left unset, as
// no record is involved in opening.
CWQException WqOpenRefusalError() {
    const TarnErrorInfo last = TarnCreateErrorInfo();
    const WqWriteCause cause = WqWriteCauseOf(last.code);
    std::string text = std::string(CausePhrase(cause)) + kCannotOpen;
    if (WqCauseIsTheRecord(cause) && !last.message.empty()) text += Format(kDatabaseWordsAlone, last.message);
    CWQException e(text);
    e.SetKind(KindOf(cause));
    return e;
}

// Changes the exception in place, so a handler can add the position and then rethrow the same
// object.
void AddRecordWhere(CWQException& e, const std::string& where) {
    if (e.GetCode() == kWqCodeNotTheRecord) return;
    e.SetMessage(e.GetMessage() + where);
}

}  // namespace wq
