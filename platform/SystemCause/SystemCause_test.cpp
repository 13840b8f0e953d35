/*
 * Checks the sentences a person gets for errno values and SQLite codes, and how they are joined
 * with a path. The expected texts are written out rather than taken from the constants, so a
 * change of wording has to be made in both places. The codes are passed in directly; no file or
 * database is opened.
 */
#include "platform/SystemCause/SystemCause.h"

#include <sqlite3.h>

#include <cerrno>

#include <gtest/gtest.h>

namespace wq {
namespace {

// EXDEV has no case of its own and so stands for the fallback; its value on Linux is the 18 in the
// expected text.
TEST(SystemCause, EachErrnoAPersonMeetsHasItsOwnCauseAndAdvice) {
    const struct {
        int error;
        const char* cause;
        const char* advice;
    } cases[] = {
        {ENOSPC, "ディスクの空きが足りません。",
         "不要なファイルを削除するなどしてディスクに空きを作ってから、もう一度実行してください。"},
        {EROFS, "読み取り専用のディスクです。",
         "書き込みのできる場所を指定するか、書き込みを許可してから、もう一度実行してください。"},
        {EACCES, "この場所を読み書きする権限がありません。", "権限のある場所を指定するか、管理者に権限を確認してください。"},
        {ENOENT, "指定したフォルダーまたはファイルがありません。", "場所が正しいか確認してから、もう一度実行してください。"},
        {EISDIR, "ファイル名ではなく、フォルダーを指しています。", "ファイル名まで指定してください。"},
        {EIO, "ディスクの読み書きでエラーが起きました。", "ディスクの接続と状態を確認してから、もう一度実行してください。"},
        {EXDEV, "システムのエラーです（エラー番号 18）。", "場所と状態を確認してから、もう一度実行してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const SystemCause cause = CauseOfErrno(c.error);
        EXPECT_EQ(cause.cause, c.cause);
        EXPECT_EQ(cause.advice, c.advice);
    }
}

// SQLite reports a write that found the disk full as an I/O error; the errno beneath it
// says what happened.
TEST(SystemCause, ADatabaseCauseIsTheSystemsWhereSqliteKeptOne) {
    // The first two rows differ only in the errno, which turns a disk fault into a full disk.
    // SQLITE_READONLY_DBMOVED is an extended code and must be reduced to its family, and
    // SQLITE_MISMATCH reaches the fallback with its number, 20.
    const struct {
        int result;
        int systemError;
        const char* cause;
    } cases[] = {
        {SQLITE_IOERR_WRITE, ENOSPC, "ディスクの空きが足りません。"},
        {SQLITE_IOERR_WRITE, 0, "ディスクの読み書きでエラーが起きました。"},
        {SQLITE_FULL, 0, "ディスクの空きが足りません。"},
        {SQLITE_CANTOPEN, ENOENT, "指定したフォルダーまたはファイルがありません。"},
        {SQLITE_CANTOPEN, EACCES, "この場所を読み書きする権限がありません。"},
        {SQLITE_READONLY_DBMOVED, 0, "ファイルまたはそのフォルダーが読み取り専用です。"},
        {SQLITE_NOTADB, 0, "ファイルが壊れているか、データベースのファイルではありません。"},
        {SQLITE_CORRUPT, 0, "ファイルが壊れているか、データベースのファイルではありません。"},
        {SQLITE_BUSY, 0, "他のプログラムが使用中です。"},
        {SQLITE_MISMATCH, 0, "データベースのエラーです（エラー番号 20）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(CauseOfSqlite(c.result, c.systemError).cause, c.cause);
    }
}

// The slash at the end of the path has to survive.
TEST(SystemCause, ThePlaceComesBeforeTheCauseAndTheAdvice) {
    EXPECT_EQ(DescribeCause("/home/a/out/", CauseOfErrno(EISDIR)),
              "場所：/home/a/out/\n原因：ファイル名ではなく、フォルダーを指しています。\nファイル名まで指定してください。");
}

}  // namespace
}  // namespace wq
