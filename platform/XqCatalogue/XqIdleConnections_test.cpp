// Connections kept between uses: taken up again for the same file and mode, never for a
// file that was replaced, one opened another way, or one that was not idle, and handed out
// without what their last user set. A connection's count of changed rows tells whether it
// is the one used before: a fresh one starts at 0.
#include "platform/XqCatalogue/XqIdleConnections.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/XqCatalogue/XqSqlite.h"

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
// leaves the connection idle enough to be kept, and sees a table another connection changed
// once it has stepped.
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
        XqSqliteDb other = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
        other.Exec("ALTER TABLE t ADD COLUMN w INTEGER DEFAULT 7");
    }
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

}  // namespace
}  // namespace wq
