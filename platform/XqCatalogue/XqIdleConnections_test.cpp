// Connections kept between uses: taken up again for the same file and mode, never for a
// file that was replaced, copied over in place, put on the write-ahead log or given other
// permissions by another process, one opened another way, or one that was not idle, and
// handed out without what their last user set. A connection's count of changed rows tells
// whether it is the one used before: a fresh one starts at 0.
#include "platform/XqCatalogue/XqIdleConnections.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/XqCatalogue/XqSqlite.h"
#include "platform/XqCatalogue/testing/XqOtherProcess.h"

namespace wq {
namespace {

namespace fs = std::filesystem;

class XqIdleConnectionsTest : public testing::Test {
protected:
    void SetUp() override {
        XqIdleConnections::CloseAll();
        std::string pattern = (fs::temp_directory_path() / "wq-idle-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        XqIdleConnections::CloseAll();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // A file with one table of one row, written through a connection that is then kept.
    fs::path Made(const char* name) {
        const fs::path path = folder_ / name;
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
        db.Exec("CREATE TABLE t (v INTEGER)");
        db.Exec("INSERT INTO t VALUES (1)");
        return path;
    }

    static int Changes(const XqSqliteDb& db) { return sqlite3_total_changes(db.get()); }

    static std::string Bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Overwrites the file where it is, as cp onto an existing file does: the inode stays.
    static void CopyInPlace(const std::string& bytes, const fs::path& path) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Runs constant SQL on a connection of its own, outside the kept ones.
    static void Run(const fs::path& path, const char* sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(raw);
    }

    static int64_t Value(const XqSqliteDb& db, const char* sql) {
        XqSqliteStmt st(db.get(), sql, XqSqliteStmt::Reuse::Kept);
        return st.Step() ? st.Int(0) : -1;
    }

    // The file's change counter and schema cookie as they stand in its header.
    static std::string CounterAndCookie(const fs::path& path) {
        const std::string bytes = Bytes(path);
        return bytes.substr(24, 4) + bytes.substr(40, 4);
    }

    fs::path folder_;
};

TEST_F(XqIdleConnectionsTest, AConnectionClosedIsTakenUpAgainForTheSameFileAndMode) {
    const fs::path path = Made("a.sqlite");
    {
        XqSqliteDb again = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
        EXPECT_EQ(Changes(again), 1);
    }
    // Another mode is another connection: a reader must not get a writer, nor the reverse.
    XqSqliteDb reader = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadOnly);
    EXPECT_EQ(Changes(reader), 0);
    EXPECT_EQ(sqlite3_db_readonly(reader.get(), "main"), 1);
}

TEST_F(XqIdleConnectionsTest, AFileReplacedAtItsPathIsOpenedAfresh) {
    const fs::path path = Made("a.sqlite");
    fs::remove(path);
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
        sqlite3_exec(raw, "CREATE TABLE u (w INTEGER)", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
    EXPECT_EQ(Changes(db), 0);
    EXPECT_NO_THROW(db.Exec("INSERT INTO u VALUES (2)"));
}

TEST_F(XqIdleConnectionsTest, AConnectionLeftInsideATransactionIsClosedNotKept) {
    const fs::path path = Made("a.sqlite");
    {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
        db.Exec("BEGIN");
        db.Exec("INSERT INTO t VALUES (3)");
    }
    XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
    EXPECT_EQ(Changes(db), 0);
    // The open work went with its connection.
    XqSqliteStmt count(db.get(), "SELECT count(*) FROM t");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 1);
}

TEST_F(XqIdleConnectionsTest, WhatTheLastUserSetGoesWithThatUser) {
    const fs::path path = Made("a.sqlite");
    {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
        db.SetQueryOnly();
        db.SetAuthorizer([](void*, int, const char*, const char*, const char*, const char*) { return SQLITE_DENY; },
                         nullptr);
    }
    XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
    EXPECT_EQ(Changes(db), 1);
    EXPECT_NO_THROW(db.Exec("INSERT INTO t VALUES (4)"));
}

TEST_F(XqIdleConnectionsTest, AnAttachedFileThatWasReplacedIsLetGo) {
    const fs::path path = Made("a.sqlite");
    const fs::path other = Made("b.sqlite");
    {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
        XqSqliteStmt attach(db.get(), "ATTACH DATABASE ?1 AS other");
        attach.BindText(1, other.string());
        attach.Step();
    }
    {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
        EXPECT_NE(sqlite3_db_filename(db.get(), "other"), nullptr) << "kept with its attachment";
    }
    fs::remove(other);
    Made("b.sqlite");
    XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
    EXPECT_GE(Changes(db), 1) << "the connection itself is still good";
    EXPECT_EQ(sqlite3_db_filename(db.get(), "other"), nullptr);
}

TEST_F(XqIdleConnectionsTest, AFileOnTheWriteAheadLogIsNotKept) {
    const fs::path path = Made("a.sqlite");
    {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
        db.Exec("PRAGMA journal_mode=WAL");
    }
    XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
    EXPECT_EQ(Changes(db), 0);
}

// A statement kept with its connection serves the next use of its text on that connection,
// leaves the connection idle enough to be kept, and follows a table its connection changed
// once it has stepped. A change another connection made to the file lets the connection,
// and its statements with it, go.
TEST_F(XqIdleConnectionsTest, AKeptStatementComesBackWithItsConnectionAndFollowsTheTable) {
    const fs::path path = Made("a.sqlite");
    sqlite3_stmt* first = nullptr;
    {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
        XqSqliteStmt st(db.get(), "SELECT * FROM t", XqSqliteStmt::Reuse::Kept);
        ASSERT_TRUE(st.Step());
        first = st.get();
    }
    {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
        db.Exec("ALTER TABLE t ADD COLUMN w INTEGER DEFAULT 7");
    }
    {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
        EXPECT_EQ(Changes(db), 1) << "the connection with a kept statement was kept";
        XqSqliteStmt st(db.get(), "SELECT * FROM t", XqSqliteStmt::Reuse::Kept);
        EXPECT_EQ(st.get(), first);
        ASSERT_TRUE(st.Step());
        ASSERT_EQ(st.ColumnCount(), 2);
        EXPECT_EQ(st.Int(1), 7);
        // A statement that is not to be kept is never one of the kept ones.
        XqSqliteStmt fresh(db.get(), "SELECT * FROM t");
        EXPECT_NE(fresh.get(), first);
    }
    Run(path, "ALTER TABLE t ADD COLUMN x INTEGER DEFAULT 8");
    XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
    EXPECT_EQ(Changes(db), 0);
    XqSqliteStmt st(db.get(), "SELECT * FROM t", XqSqliteStmt::Reuse::Kept);
    ASSERT_TRUE(st.Step());
    ASSERT_EQ(st.ColumnCount(), 3);
    EXPECT_EQ(st.Int(2), 8);
}

// Two copies of one file, each changed once, carry the same change counter and schema
// cookie: SQLite, finding them the same, would keep serving the pages it had in memory of
// the one that was copied over.
TEST_F(XqIdleConnectionsTest, AFileCopiedOverInPlaceIsReadAgain) {
    const fs::path path = Made("a.sqlite");
    const fs::path other = folder_ / "b.sqlite";
    CopyInPlace(Bytes(path), other);
    {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
        db.Exec("UPDATE t SET v = 11111111");
        EXPECT_EQ(Value(db, "SELECT v FROM t"), 11111111);
    }
    Run(other, "UPDATE t SET v = 22222222");
    ASSERT_EQ(CounterAndCookie(path), CounterAndCookie(other));
    ASSERT_EQ(fs::file_size(path), fs::file_size(other));
    const std::string copied = Bytes(other);
    struct stat before {};
    ::stat(path.c_str(), &before);
    ASSERT_TRUE(XqInOtherProcess([&] { CopyInPlace(copied, path); }));
    struct stat after {};
    ::stat(path.c_str(), &after);
    ASSERT_EQ(after.st_ino, before.st_ino) << "copied over in place";

    XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
    EXPECT_EQ(Value(db, "SELECT v FROM t"), 22222222);
}

// A file of the same schema cookie whose table has its columns the other way round: with
// another change counter SQLite reads the pages again, but keeps the schema it parsed, and
// with it a kept statement's column positions.
TEST_F(XqIdleConnectionsTest, AFileOfTheSameSchemaCookieCopiedOverInPlaceIsReadByItsOwnColumns) {
    const fs::path path = folder_ / "a.sqlite";
    const fs::path other = folder_ / "b.sqlite";
    Run(path, "CREATE TABLE t (a INTEGER, b INTEGER); INSERT INTO t VALUES (1, 2)");
    Run(other, "CREATE TABLE t (b INTEGER, a INTEGER); INSERT INTO t VALUES (20, 10)");
    Run(other, "INSERT INTO t VALUES (0, 0); DELETE FROM t WHERE a = 0");
    {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
        EXPECT_EQ(Value(db, "SELECT a * 100 + b FROM t"), 102);
    }
    ASSERT_EQ(CounterAndCookie(path).substr(4), CounterAndCookie(other).substr(4)) << "the same schema cookie";
    ASSERT_NE(CounterAndCookie(path).substr(0, 4), CounterAndCookie(other).substr(0, 4));
    const std::string copied = Bytes(other);
    ASSERT_TRUE(XqInOtherProcess([&] { CopyInPlace(copied, path); }));

    XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
    EXPECT_EQ(Value(db, "SELECT a * 100 + b FROM t"), 1020);
}

// Another process puts the file on the write-ahead log while the connection is kept. The
// kept connection would go on as if on the rollback journal until it next reads, and then
// commit on the log, apart from any file committed with it; a fresh one switches it back.
TEST_F(XqIdleConnectionsTest, AFileAnotherProcessPutOnTheWriteAheadLogIsOpenedAfreshAndSwitchedBack) {
    const fs::path path = Made("a.sqlite");
    const fs::path other = Made("b.sqlite");
    {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
        XqSqliteStmt attach(db.get(), "ATTACH DATABASE ?1 AS other");
        attach.BindText(1, other.string());
        attach.Step();
    }
    for (const fs::path& switched : {other, path}) {
        SCOPED_TRACE(switched.filename().string());
            ASSERT_TRUE(XqInOtherProcess([&] { Run(switched, "PRAGMA journal_mode=WAL"); }));
        ASSERT_EQ(Bytes(switched)[18], 2);
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
        EXPECT_TRUE(XqKeepsRollbackJournal(db.get(), "main"));
        if (sqlite3_db_filename(db.get(), "other") != nullptr) {
            EXPECT_EQ(switched, path) << "an attachment on the log is let go";
            EXPECT_TRUE(XqKeepsRollbackJournal(db.get(), "other"));
        }
        db.Exec("UPDATE t SET v = v + 1");
        EXPECT_EQ(Bytes(path)[18], 1);
    }
}

// Permissions another process changed after the connection was kept, for the file attached
// to it as for its own: no write reaches a file made read-only, nothing is read from a file
// no longer readable, and a file that could only be opened for reading is not handed out to
// write once it is writable again. Run as an ordinary user: root passes over permissions.
TEST_F(XqIdleConnectionsTest, PermissionsChangedByAnotherProcessAreSeenAtTheNextUse) {
    XqHandToUser(folder_.c_str());
    const fs::path path = folder_ / "a.sqlite";
    const fs::path other = folder_ / "b.sqlite";
    const auto made = [&] {
        for (const fs::path& file : {path, other}) {
            XqSqliteDb db = XqSqliteDb::Open(file, XqSqliteDb::Mode::Create);
            db.Exec("CREATE TABLE IF NOT EXISTS t (v INTEGER)");
        }
    };
    const auto attached = [&] {
        XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
        XqSqliteStmt attach(db.get(), "ATTACH DATABASE ?1 AS other");
        attach.BindText(1, other.string());
        attach.Step();
        return db;
    };
    // 0 when the statement runs on the connection taken up again, 1 when it fails.
    const auto fails = [&](const char* sql) {
        return [&, sql] {
            XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
            return sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1;
        };
    };
    const auto chmod = [](const fs::path& file, mode_t mode) { return [file, mode] { ::chmod(file.c_str(), mode); }; };

    EXPECT_EQ(XqAsUserAround([&] { made(), attached(); }, chmod(other, 0444), fails("INSERT INTO other.t VALUES (1)")),
              1)
        << "the attached file made read-only";
    ::chmod(other.c_str(), 0644);
    EXPECT_EQ(XqAsUserAround([&] { made(), attached(); }, chmod(other, 0), fails("SELECT * FROM other.t")), 1)
        << "the attached file made unreadable";
    ::chmod(other.c_str(), 0644);
    EXPECT_EQ(XqAsUserAround(
                  [&] {
                      made();
                      ::chmod(path.c_str(), 0444);
                      XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite).Exec("SELECT * FROM t");
                  },
                  chmod(path, 0644), fails("INSERT INTO t VALUES (2)")),
              0)
        << "the file opened while it was read-only, writable again";
    EXPECT_EQ(XqAsUserAround(
                  [&] {
                      made();
                      ::chmod(other.c_str(), 0444);
                      attached().Exec("SELECT * FROM other.t");
                  },
                  chmod(other, 0644),
                  [&] {
                      XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
                      XqSqliteStmt attach(db.get(), "ATTACH DATABASE ?1 AS other");
                      attach.BindText(1, other.string());
                      if (sqlite3_db_filename(db.get(), "other") == nullptr) attach.Step();
                      return sqlite3_exec(db.get(), "INSERT INTO other.t VALUES (3)", nullptr, nullptr, nullptr) ==
                                     SQLITE_OK
                                 ? 0
                                 : 1;
                  }),
              0)
        << "the file attached while it was read-only, writable again";
}

}  // namespace
}  // namespace wq
