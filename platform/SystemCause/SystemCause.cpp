// The person's words for errno values and SQLite result codes.
#include "platform/SystemCause/SystemCause.h"

#include <sqlite3.h>

#include <cerrno>

#include "text/WqFormat.h"

namespace wq {

namespace {

// Causes and advice are separate texts because several causes share one advice. Those with % marks
// are formats, and the Format calls below must pass arguments that fit them in number, order and
// type.
const char kDiskFull[] = "ディスクの空きが足りません。";
const char kDiskFullAdvice[] = "不要なファイルを削除するなどしてディスクに空きを作ってから、もう一度実行してください。";
const char kReadOnlyDisk[] = "読み取り専用のディスクです。";
const char kReadOnlyFile[] = "ファイルまたはそのフォルダーが読み取り専用です。";
const char kWritableAdvice[] = "書き込みのできる場所を指定するか、書き込みを許可してから、もう一度実行してください。";
const char kNoPermission[] = "この場所を読み書きする権限がありません。";
const char kPermissionAdvice[] = "権限のある場所を指定するか、管理者に権限を確認してください。";
const char kNoSuchPlace[] = "指定したフォルダーまたはファイルがありません。";
const char kNotAFolder[] = "途中にフォルダーでないものが含まれています。";
const char kCheckPlaceAdvice[] = "場所が正しいか確認してから、もう一度実行してください。";
const char kNotAFileName[] = "ファイル名ではなく、フォルダーを指しています。";
const char kFileNameAdvice[] = "ファイル名まで指定してください。";
const char kNameTooLong[] = "名前が長すぎます。";
const char kShorterAdvice[] = "もっと短い名前の場所を指定してください。";
const char kLinkLoop[] = "シンボリックリンクをたどりきれません。";
const char kDiskError[] = "ディスクの読み書きでエラーが起きました。";
const char kDiskAdvice[] = "ディスクの接続と状態を確認してから、もう一度実行してください。";
const char kInUse[] = "他のプログラムが使用中です。";
const char kInUseAdvice[] = "使用しているプログラムを終了してから、もう一度実行してください。";
const char kTooManyFiles[] = "同時に開けるファイルの数を超えました。";
const char kNoMemory[] = "メモリーが足りません。";
const char kCloseOthersAdvice[] = "他のプログラムを終了してから、もう一度実行してください。";
const char kTooLarge[] = "ファイルが、この場所で書けるファイルの大きさの上限を超えます。";
const char kTooLargeAdvice[] = "大きなファイルを書ける場所を指定してください。";
const char kExists[] = "同じ名前のものが既にあります。";
const char kDamaged[] = "ファイルが壊れているか、データベースのファイルではありません。";
const char kDamagedAdvice[] = "バックアップからファイルを戻してください。";
const char kCannotOpen[] = "ファイルを開けません。";
const char kOtherSystem[] = "システムのエラーです（エラー番号 %d）。";
const char kOtherDatabase[] = "データベースのエラーです（エラー番号 %d）。";
const char kOtherAdvice[] = "場所と状態を確認してから、もう一度実行してください。";
// Filled in the order path, cause, advice.
const char kPlace[] = "場所：%s\n原因：%s\n%s";

}  // namespace

// Codes that a person would answer in the same way share a result, such as ENOSPC and EDQUOT. A
// code without a case gets the general sentence with its number in it: 18 is shown as "エラー番号 18".
// Zero would end there too, so this is to be called only after a failure.
SystemCause CauseOfErrno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return {kDiskFull, kDiskFullAdvice};
        case EROFS:
            return {kReadOnlyDisk, kWritableAdvice};
        case EACCES:
        case EPERM:
            return {kNoPermission, kPermissionAdvice};
        case ENOENT:
            return {kNoSuchPlace, kCheckPlaceAdvice};
        case ENOTDIR:
            return {kNotAFolder, kCheckPlaceAdvice};
        case EISDIR:
            return {kNotAFileName, kFileNameAdvice};
        case ENAMETOOLONG:
            return {kNameTooLong, kShorterAdvice};
        case ELOOP:
            return {kLinkLoop, kCheckPlaceAdvice};
        case EIO:
            return {kDiskError, kDiskAdvice};
        case EBUSY:
        case ETXTBSY:
            return {kInUse, kInUseAdvice};
        case EMFILE:
        case ENFILE:
            return {kTooManyFiles, kCloseOthersAdvice};
        case ENOMEM:
            return {kNoMemory, kCloseOthersAdvice};
        case EEXIST:
            return {kExists, kCheckPlaceAdvice};
        case EFBIG:
            return {kTooLarge, kTooLargeAdvice};
        default:
            return {Format(kOtherSystem, error), kOtherAdvice};
    }
}

SystemCause CauseOfSqlite(int result, int systemError) {
    // The low byte of an extended code is the primary code. SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xFF is 10, SQLITE_IOERR, so each variant of a code lands in the case of its family.
    switch (result & 0xFF) {
        case SQLITE_FULL:
            return {kDiskFull, kDiskFullAdvice};
        case SQLITE_IOERR:
        // systemError is looked at for these two codes only; for the others it is ignored even
        // when it is not 0.
        case SQLITE_CANTOPEN:
            // The system call beneath tells a full disk or a missing folder from a fault.
            if (systemError != 0) return CauseOfErrno(systemError);
            // With no errno to go by, the two codes part again: a failed read or write is put down
            // to the disk, while a failed open says only that the file cannot be opened.
            return (result & 0xFF) == SQLITE_IOERR ? SystemCause{kDiskError, kDiskAdvice}
                                                   : SystemCause{kCannotOpen, kOtherAdvice};
        case SQLITE_READONLY:
            return {kReadOnlyFile, kWritableAdvice};
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return {kNoPermission, kPermissionAdvice};
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return {kDamaged, kDamagedAdvice};
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {kInUse, kInUseAdvice};
        case SQLITE_NOMEM:
            return {kNoMemory, kCloseOthersAdvice};
        default:
            // Shows the whole code, not the masked one, so the detail is kept:
            // SQLITE_CONSTRAINT_UNIQUE appears as 2067 rather than 19.
            return {Format(kOtherDatabase, result), kOtherAdvice};
    }
}

// The path is shown just as given, and no line break follows the advice.
std::string DescribeCause(const std::string& path, const SystemCause& cause) {
    return Format(kPlace, path, cause.cause, cause.advice);
}

}  // namespace wq
