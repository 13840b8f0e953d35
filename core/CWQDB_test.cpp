// The database access object on real SQLite files in a private TOLVE_HOME: column types and
// nulls through the shared buffers, CP932 cuts, a lock held by another process, a data set
// that disappears, awkward texts through every read and write, the access log and
// transactions.
#include "core/CWQDB.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "core/CWQRegist.h"
#include "text/Cp932.h"
#include "model/KANYOSAKI.h"
#include "platform/VelkXQManage/XqAccessRights.h"
#include "platform/VelkXQManage/XqUser.h"
#include "platform/Windows/MessageBox.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

// In memory this holds a quote, a percent sign, a real backslash followed by n, a double quote, a
// semicolon and comment marks. Text spliced into SQL instead of bound would break the statement,
// and text taken as a pattern would match too much. It is 42 single-byte characters long, which
// the cuts in later tests count on.
const std::string kAwkward = "O'Brien 100% \\n_x\"; DROP TABLE WqBumon; --";

// One message box as the recording handler saw it. The caption is dropped, so tests can check only
// the text and the style flags.
struct Box {
    std::string text;
    uint32_t style;
};

// GoogleTest builds a new fixture for each test, so each one starts with its own registry home,
// one database and one business whose key is in key_. Tests that expect or forbid message boxes
// must first hold the result of RecordBoxes().
class CWQDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The owner given here and the OwnerName stored below have to agree. With another name in
        // the settings, CreateDataSource() is refused, as ConnectionErrorsLeaveNothingHeld shows.
        db_ = XqCatalogue::AddDatabase("SERVER1", "Data1", "wqowner");
        CWQRegist regist("TOLVE", "Wq70", 0);
        regist.SetValue("Data", "wqowner", "OwnerName");
        key_ = AddBusiness("0001", "テスト商店", "2023-01-01", "2023-12-31", 2);
    }

    // A business made the way the platform makes one, without the program's write path.
    int32_t AddBusiness(const std::string& code, const std::string& name, const std::string& from,
                        const std::string& to, int32_t kubun) {
        // Goes straight to the platform's data object, so the name and fiscal year checks of
        // WriteData() do not run and no access log entry comes from CWQDB. The log tests count on
        // that when they expect an empty log.
        CVelkXQMAccess access(db_);
        TarnPtr<CVelkXQMData> data;
        access.NewData(data.out());
        data->SetString("KomonsakiCode", code, 0);
        data->SetString("CmEN16_KomonsakiName", name, 0);
        data->SetInt("HojinKojinKubun", kubun, 0);
        data->SetDateTime("JigyonendoFrom", VelkDBAParseIso(from), 0);
        data->SetDateTime("JigyonendoTo", VelkDBAParseIso(to), 0);
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns the key.
        EXPECT_EQ(data->SaveData(nullptr, nullptr), 1);
        int32_t key = 0;
        data->GetDataKey(key);
        return key;
    }

    // A database object as the loader sets it up, with its session open.
    void Open(CWQDB& db, int32_t key) {
        // The order matters: the key and connection settings come first, then the data source,
        // then the session. CreateSession() raises an error when there is no data source.
        db.SetDataKey(key);
        db.SetDBInfo("SERVER1", "Data1", db_.location);
        db.CreateDataSource();
        db.CreateSession();
    }

    // Runs a counting query on the platform's master file through a connection of its own, so it
    // sees what was really stored and not what a CWQDB under test remembers. The statement must
    // use ?1, to which the key is bound. A result of -1 means no row came back, which keeps it
    // apart from a count of 0.
    int64_t Count(const std::string& sql, int64_t key) {
        XqSqliteDb m = XqCatalogue::OpenMaster(db_.id, XqSqliteDb::Mode::ReadOnly);
        XqSqliteStmt st(m.get(), sql);
        st.BindInt(1, key);
        return st.Step() ? st.Int(0) : -1;
    }

    // Unlike Count(), this opens the file of the one data set, where the program's own tables such
    // as WqBumon are. The table name is joined into the text because SQL cannot bind an
    // identifier, so pass only constant names.
    int64_t CountRows(const char* table, int32_t key) {
        XqSqliteDb d = XqSqliteDb::Open(XqCatalogue::DataSetPath(db_.id, key), XqSqliteDb::Mode::ReadOnly);
        XqSqliteStmt st(d.get(), std::string("SELECT COUNT(*) FROM ") + table);
        return st.Step() ? st.Int(0) : -1;
    }

    // Answers each box with IDOK, so no test waits for a user. The handler captures this fixture
    // and must not outlive it; tests keep the returned object in a local variable for their whole
    // length.
    ScopedMessageBoxHandler RecordBoxes() {
        return ScopedMessageBoxHandler([this](const std::string& text, const std::string&, uint32_t style) {
            boxes_.push_back({text, style});
            return IDOK;
        });
    }

    // Declared first, so it is built before the other members and destroyed after them. SetUp()
    // relies on it being there before it adds the database and writes settings.
    testing::ScopedRegistryHome home_;
    XqDatabaseInfo db_;
    int32_t key_ = 0;
    std::vector<Box> boxes_;
};

// Writes one row of extreme values and one of empty values through the column writers, then reads
// both back through GetColumn(). The second row also proves that a null clears what the first row
// left in the shared buffers.
TEST_F(CWQDBTest, EveryColumnTypeRoundTripsThroughItsBufferWithNulls) {
    CWQDB db("TOLVE", "Wq70");
    Open(db, key_);
    {
        // The inner block ends the writing recordset and then its command, in reverse order of
        // declaration, before the reading query is opened on the same session.
        TarnPtr<CVelkDBACommand> cmd;
        db.GetSession()->CreateCommand(cmd.out());
        TarnPtr<CVelkDBARecordset> rs;
        cmd->Open(rs.out(), "SELECT * FROM WqSisan WHERE VqDataKey=" + std::to_string(key_), 0, 0);
        // A row of values, then a row of nulls as the writers store empty values.
        rs->AddNew();
        db.SetColumnLong(rs.get(), "VqDataKey", key_);
        db.SetColumnLong(rs.get(), "DataCounter", 0);
        // 255 is the largest value a byte column takes. SetColumnByte() casts to uint8_t, so 256
        // would be stored as 0 without an error.
        db.SetColumnByte(rs.get(), "IdouUmu", 255);
        // The lowest 16-bit value shows that the sign survives. It is set on the recordset
        // directly, with a null status of 0, meaning a value is present.
        rs->SetShort("ZanzonInputRitu", -32768, 0);
        db.SetColumnLong(rs.get(), "TaiyouNennsuu", INT32_MIN);
        db.SetColumnDouble(rs.get(), "SokujishoukyakuGaku", 1234567.891);
        db.SetColumnString(rs.get(), "SisanCode", kAwkward);
        // The column receives a COleDateTime, which carries no Japanese era. The era 4 and year 31
        // expected on reading must therefore be worked out again from the day itself.
        db.SetColumnDate(rs.get(), "KeikaLeaseFrom", YMDDATA{20190401, 4, 31, 4, 1});
        ASSERT_EQ(rs->Update(), 1);
        rs->AddNew();
        db.SetColumnLong(rs.get(), "VqDataKey", key_);
        db.SetColumnLong(rs.get(), "DataCounter", 1);
        // SetColumnString() turns an empty text into a null by passing status 1, so a stored empty
        // text and a missing one read back alike.
        db.SetColumnString(rs.get(), "SisanCode", "");
        // With ymd 0, SetColumnDate() returns 1 without touching the recordset. The column stays
        // as AddNew() left it, just like the number columns this row does not set.
        db.SetColumnDate(rs.get(), "KeikaLeaseFrom", YMDDATA{});
        ASSERT_EQ(rs->Update(), 1);
    }
    TarnPtr<CVelkDBACommand> cmd;
    db.GetSession()->CreateCommand(cmd.out());
    TarnPtr<CVelkDBARecordset> rs;
    // Sorting by DataCounter puts the row of values (0) before the row of nulls (1); SQL promises
    // no order without it.
    cmd->Open(rs.out(), "SELECT * FROM WqSisan WHERE VqDataKey=" + std::to_string(key_) + " ORDER BY DataCounter", 1,
              0);
    ASSERT_EQ(rs->IsEOF(), 0);
    // GetColumn() returns an untyped pointer, so the cast has to match the type code: uint8_t for
    // BYTE, int16_t for SHORT, int32_t for LONG, std::string for both string codes and YMDDATA for
    // DATE.
    EXPECT_EQ(*static_cast<const uint8_t*>(db.GetColumn(rs.get(), "IdouUmu", DATAVALUE_BYTE)), 255);
    EXPECT_EQ(*static_cast<const int16_t*>(db.GetColumn(rs.get(), "ZanzonInputRitu", DATAVALUE_SHORT)), -32768);
    EXPECT_EQ(*static_cast<const int32_t*>(db.GetColumn(rs.get(), "TaiyouNennsuu", DATAVALUE_LONG)), INT32_MIN);
    EXPECT_DOUBLE_EQ(*static_cast<const double*>(db.GetColumn(rs.get(), "SokujishoukyakuGaku", DATAVALUE_DOUBLE)),
                     1234567.891);
    for (int32_t type : {DATAVALUE_STRING, DATAVALUE_STRING256})
        EXPECT_EQ(*static_cast<const std::string*>(db.GetColumn(rs.get(), "SisanCode", type)), kAwkward);
    // 1 April 2019 is still 平成 (era 4), its 31st year.
    EXPECT_EQ(*static_cast<const YMDDATA*>(db.GetColumn(rs.get(), "KeikaLeaseFrom", DATAVALUE_DATE)),
              (YMDDATA{20190401, 4, 31, 4, 1}));

    rs->MoveNext();
    ASSERT_EQ(rs->IsEOF(), 0);
    // The byte buffer last held 255. Reading 0 here means the null was written into the buffer,
    // not skipped over.
    EXPECT_EQ(*static_cast<const uint8_t*>(db.GetColumn(rs.get(), "IdouUmu", DATAVALUE_BYTE)), 0);
    EXPECT_EQ(*static_cast<const int16_t*>(db.GetColumn(rs.get(), "ZanzonInputRitu", DATAVALUE_SHORT)), 0);
    EXPECT_EQ(*static_cast<const int32_t*>(db.GetColumn(rs.get(), "TaiyouNennsuu", DATAVALUE_LONG)), 0);
    EXPECT_EQ(*static_cast<const double*>(db.GetColumn(rs.get(), "SokujishoukyakuGaku", DATAVALUE_DOUBLE)), 0.0);
    for (int32_t type : {DATAVALUE_STRING, DATAVALUE_STRING256})
        EXPECT_EQ(*static_cast<const std::string*>(db.GetColumn(rs.get(), "SisanCode", type)), "");
    EXPECT_EQ(*static_cast<const YMDDATA*>(db.GetColumn(rs.get(), "KeikaLeaseFrom", DATAVALUE_DATE)), YMDDATA{});
}

// Pins the rule callers must follow: a pointer from GetColumn() is good only until the next read
// of the same type, so the value has to be copied before that.
TEST_F(CWQDBTest, TheNextReadOfATypeOverwritesTheBufferTheFirstReturned) {
    CWQDB db("TOLVE", "Wq70");
    Open(db, key_);
    TarnPtr<CVelkDBACommand> cmd;
    db.GetSession()->CreateCommand(cmd.out());
    TarnPtr<CVelkDBARecordset> rs;
    // Constant columns need no table, so the test controls each value and its type.
    cmd->Open(rs.out(), "SELECT 7 AS A, 9 AS B, 'x' AS S, 'y' AS T, 1.5 AS D", 1, 0);
    const auto* a = static_cast<const int32_t*>(db.GetColumn(rs.get(), "A", DATAVALUE_LONG));
    const auto* s = static_cast<const std::string*>(db.GetColumn(rs.get(), "S", DATAVALUE_STRING));
    EXPECT_EQ(*a, 7);
    // Another type leaves it alone; the same type takes it over.
    db.GetColumn(rs.get(), "D", DATAVALUE_DOUBLE);
    EXPECT_EQ(*a, 7);
    const auto* b = static_cast<const int32_t*>(db.GetColumn(rs.get(), "B", DATAVALUE_LONG));
    // Both pointers name the same buffer, so reading column B changes what a points to from 7 to
    // 9.
    EXPECT_EQ(a, b);
    EXPECT_EQ(*a, 9);
    // STRING and STRING256 share one buffer as well: a read under the second code replaces the
    // text that s, read under the first, points to.
    db.GetColumn(rs.get(), "T", DATAVALUE_STRING256);
    EXPECT_EQ(*s, "y");
}

// Goes through the states GetColumn() can report by its optional last argument: a value, a null, a
// value that does not fit the asked type, and a column the recordset does not have.
TEST_F(CWQDBTest, TheColumnReadTellsWhatTheColumnHeld) {
    auto guard = RecordBoxes();
    CWQDB db("TOLVE", "Wq70");
    Open(db, key_);
    TarnPtr<CVelkDBACommand> cmd;
    db.GetSession()->CreateCommand(cmd.out());
    TarnPtr<CVelkDBARecordset> rs;
    // The values are picked to sit on the border of a type. 300 is too large for a byte but fits a
    // short, 1.5 is no whole number, 30 February is no day, and the number 12 can still be read as
    // text.
    cmd->Open(rs.out(),
              "SELECT 7 AS L, NULL AS N, 'abc' AS T, 1.5 AS D, 300 AS B, '2023-02-30' AS NoDay, "
              "'2023-02-28' AS Day, 12 AS TextOfNumber",
              1, 0);
    ASSERT_EQ(rs->IsEOF(), 0);
    struct Case {
        const char* column;
        int32_t type;
        COLUMNSTATE state;
    } cases[] = {
        {"L", DATAVALUE_LONG, COLUMN_VALUE},         {"L", DATAVALUE_DOUBLE, COLUMN_VALUE},
        {"N", DATAVALUE_BYTE, COLUMN_NULL},          {"N", DATAVALUE_STRING, COLUMN_NULL},
        {"N", DATAVALUE_DATE, COLUMN_NULL},          {"T", DATAVALUE_DOUBLE, COLUMN_UNREADABLE},
        {"T", DATAVALUE_LONG, COLUMN_UNREADABLE},    {"D", DATAVALUE_LONG, COLUMN_UNREADABLE},
        {"B", DATAVALUE_BYTE, COLUMN_UNREADABLE},    {"B", DATAVALUE_SHORT, COLUMN_VALUE},
        {"NoDay", DATAVALUE_DATE, COLUMN_UNREADABLE}, {"Day", DATAVALUE_DATE, COLUMN_VALUE},
        {"L", DATAVALUE_DATE, COLUMN_UNREADABLE},    {"TextOfNumber", DATAVALUE_STRING, COLUMN_VALUE},
        {"Gone", DATAVALUE_LONG, COLUMN_MISSING},    {"Gone", DATAVALUE_STRING, COLUMN_MISSING},
        {"Gone", DATAVALUE_DATE, COLUMN_MISSING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " as type " + std::to_string(c.type));
        // The state starts as COLUMN_VALUE, so a read that forgot to set it would fail each case
        // that expects another state.
        COLUMNSTATE state = COLUMN_VALUE;
        // Even a missing or unreadable column gives a buffer. A null pointer is kept for an
        // unknown type code.
        ASSERT_NE(db.GetColumn(rs.get(), c.column, c.type, &state), nullptr);
        EXPECT_EQ(state, c.state);
    }
    // What could not be read leaves the buffer as a null would.
    COLUMNSTATE state = COLUMN_VALUE;
    EXPECT_EQ(*static_cast<const double*>(db.GetColumn(rs.get(), "T", DATAVALUE_DOUBLE, &state)), 0.0);
    EXPECT_EQ(*static_cast<const YMDDATA*>(db.GetColumn(rs.get(), "NoDay", DATAVALUE_DATE, &state)), YMDDATA{});
    EXPECT_EQ(*static_cast<const std::string*>(db.GetColumn(rs.get(), "Gone", DATAVALUE_STRING, &state)), "");
    EXPECT_TRUE(boxes_.empty()) << "a column's state is the caller's to report";
}

TEST_F(CWQDBTest, ALongTextIsCutToTheBufferOnACharacterBoundary) {
    CWQDB db("TOLVE", "Wq70");
    Open(db, key_);
    std::string wide;
    // Each あ takes two bytes in CP932, so 127 of them make 254. The limit of 255 counts CP932
    // bytes and not the size of the std::string, which would be 381 if the text is held as UTF-8.
    for (int i = 0; i < 127; ++i) wide += "あ";  // 254 bytes
    struct Case {
        std::string stored;
        std::string expected;
    } cases[] = {
        {std::string(300, 'a'), std::string(255, 'a')},
        {wide + "い", wide},            // the 255th byte would split い
        {wide + "ｱい", wide + "ｱ"},     // a half-width kana is one byte and fits
        {std::string(255, 'b'), std::string(255, 'b')},
    };
    for (const Case& c : cases) {
        TarnPtr<CVelkDBACommand> cmd;
        db.GetSession()->CreateCommand(cmd.out());
        // Binding the text leaves its length and content out of the statement, so the only cut
        // that can happen is the one GetColumn() makes.
        cmd->SetParameterString(1, c.stored);
        TarnPtr<CVelkDBARecordset> rs;
        cmd->Open(rs.out(), "SELECT ? AS S", 1, 0);
        EXPECT_EQ(*static_cast<const std::string*>(db.GetColumn(rs.get(), "S", DATAVALUE_STRING)), c.expected);
    }
}

// A wrong type code is a mistake of the caller and not a state of the data: GetColumn() shows its
// error in a box, lets no exception out and returns null.
TEST_F(CWQDBTest, AnUnknownTypeCodeShowsItsErrorAndGivesNoBuffer) {
    auto guard = RecordBoxes();
    CWQDB db("TOLVE", "Wq70");
    Open(db, key_);
    TarnPtr<CVelkDBACommand> cmd;
    db.GetSession()->CreateCommand(cmd.out());
    TarnPtr<CVelkDBARecordset> rs;
    cmd->Open(rs.out(), "SELECT 1 AS A", 1, 0);
    EXPECT_EQ(db.GetColumn(rs.get(), "A", 7), nullptr);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].text.find("DATAVALUETYPE ERROR"), std::string::npos);
}

// Walks through calls made out of order and connections that are refused, and checks after a
// failure that no half-open connection is left to be used by the next call.
TEST_F(CWQDBTest, ConnectionErrorsLeaveNothingHeld) {
    CWQDB db("TOLVE", "Wq70");
    db.SetDataKey(key_);
    db.SetDBInfo("SERVER1", "Data1", db_.location);
    // Gives the message of the raised CWQException. When the call succeeds it gives a fixed
    // sentence that matches no expected message, so a missing error also fails the test.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (CWQException& e) {
            return e.GetMessage();
        }
        return std::string("nothing raised");
    };

    EXPECT_EQ(message([&] { db.GetSession(); }), "LPVELKDBA_SESSION NULL POINTER ERROR");
    EXPECT_EQ(message([&] { db.CreateSession(); }), "LPVELKDBA_DATASOURCE NULL POINTER ERROR");

    db.CreateDataSource();
    db.CreateSession();
    EXPECT_NE(db.GetSession(), nullptr);
    // Releasing the data source first is the wrong order: ReleaseSession() needs it and raises an
    // error. Callers release the session, then the data source, as DeleteData() does.
    db.ReleaseDataSource();
    EXPECT_EQ(message([&] { db.ReleaseSession(); }), "LPVELKDBA_DATASOURCE NULL POINTER ERROR");
    // A session asked for after a failure finds no data source either.
    db.CreateDataSource();
    EXPECT_EQ(message([&] { db.GetSession(); }), "LPVELKDBA_SESSION NULL POINTER ERROR");
    // The failed GetSession() dropped the data source created just before it, so CreateSession()
    // finds none. After an error the whole connection has to be set up again from the data source
    // on.
    EXPECT_EQ(message([&] { db.CreateSession(); }), "LPVELKDBA_DATASOURCE NULL POINTER ERROR");

    // A wrong owner name is refused by the data source.
    CWQRegist("TOLVE", "Wq70", 0).SetValue("Data", "intruder", "OwnerName");
    // A new object is made after the settings changed, so its connection starts from the other
    // owner name.
    CWQDB other("TOLVE", "Wq70");
    other.SetDBInfo("SERVER1", "Data1", db_.location);
    EXPECT_EQ(message([&] { other.CreateDataSource(); }), "LPVELKDBA_DATASOURCE OPEN ERROR");
    EXPECT_EQ(message([&] { other.CreateSession(); }), "LPVELKDBA_DATASOURCE NULL POINTER ERROR");
    // An unknown database ends at the platform.
    CWQDB nowhere("TOLVE", "Wq70");
    // The owner name in the settings is still the refused one, yet the error is about the
    // database. The platform's lookup by name therefore comes before the data source is opened.
    nowhere.SetDBInfo("SERVER1", "NoSuchData", db_.location);
    EXPECT_EQ(message([&] { nowhere.CreateDataSource(); }), "LPVELKXQM_SERVER [GetXQAccessByName()] ERROR");
}

// A second process that opens the data set through its own database object, says so and
// waits to be killed.
pid_t StartHolder(const std::string& location, int32_t key) {
    // The pipe is the handshake: the parent goes on only once the child has reported its lock, so
    // the test does not depend on timing.
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // The byte stays n if the lock was refused, so the parent can tell that from a child that
        // ended without writing.
        char ok = 'n';
        {
            auto* db = new CWQDB("TOLVE", "Wq70");  // never destroyed: the kill ends it
            db->SetDBInfo("SERVER1", "Data1", location);
            // The form of LockCheck() without a second argument keeps the lock in the object,
            // which is what the parent has to run into.
            if (db->LockCheck(key) == 1) ok = 'y';
        }
        (void)!::write(fds[1], &ok, 1);
        // The child must not return from here: it would carry on as a second copy of the test and
        // run the fixture's teardown on the files the parent is still using.
        for (;;) ::pause();
    }
    ::close(fds[1]);
    char ok = 0;
    // Waits until the child writes or ends. Because the parent has closed its own writing end, a
    // child that died early gives 0 bytes here and not an endless wait.
    EXPECT_EQ(::read(fds[0], &ok, 1), 1);
    ::close(fds[0]);
    EXPECT_EQ(ok, 'y');
    return pid;
}

// Covers both forms of LockCheck(): without a second argument it takes and keeps the lock and
// shows a box when refused; with one it only probes, and 0 keeps it silent.
TEST_F(CWQDBTest, ADataSetLockedByAnotherProcessIsInUseUntilThatProcessDies) {
    auto guard = RecordBoxes();
    pid_t holder = StartHolder(db_.location, key_);
    CWQDB db("TOLVE", "Wq70");
    db.SetDBInfo("SERVER1", "Data1", db_.location);
    // A data set in use is an ordinary result of 0 with a box, not an exception, and no lock
    // object is left behind.
    EXPECT_EQ(db.LockCheck(key_), 0);
    EXPECT_EQ(db.GetDataLock(), nullptr);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "選択したデータは現在使用中です。");
    EXPECT_EQ(boxes_[0].style, MB_ICONEXCLAMATION);
    // The probe form shows the box only when asked to.
    EXPECT_EQ(db.LockCheck(key_, 0), 0);
    EXPECT_EQ(boxes_.size(), 1u);

    ::kill(holder, SIGKILL);
    int status = 0;
    // The kill only sends the signal. Once waitpid() returns, the system has closed the child's
    // files and its lock is gone, so the next check cannot race with it.
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_EQ(db.LockCheck(key_, 1), 1);
    // The probe answered 1 but kept nothing; the call after it is the one that takes the lock.
    EXPECT_EQ(db.GetDataLock(), nullptr);
    EXPECT_EQ(db.LockCheck(key_), 1);
    ASSERT_NE(db.GetDataLock(), nullptr);
    EXPECT_EQ(db.IsDataLock(), 1);
    EXPECT_EQ(boxes_.size(), 1u);
    // Held here, the probe finds it in use without a box.
    EXPECT_EQ(db.LockCheck(key_, 0), 0);
    db.ReleaseLock();
    EXPECT_EQ(db.LockCheck(key_, 0), 1);
}

TEST_F(CWQDBTest, ADataSetRemovedAfterListingIsGoneForTheLockAndTheMasterRead) {
    auto guard = RecordBoxes();
    std::vector<XqDataListRow> rows;
    // The listing is taken before the removal, as a user's list on screen would be, so the key
    // below is one that was valid when chosen.
    CVelkXQMAccess(db_).GetDataList(CVelkXQMDataListFilter(), "KomonsakiCode", rows);
    ASSERT_EQ(rows.size(), 1u);
    const int32_t listed = rows[0].VqDataKey;

    CWQDB remover("TOLVE", "Wq70");
    remover.SetDBInfo("SERVER1", "Data1", db_.location);
    EXPECT_EQ(remover.DeleteData(listed), 1);

    CWQDB db("TOLVE", "Wq70");
    db.SetDataKey(listed);
    db.SetDBInfo("SERVER1", "Data1", db_.location);
    try {
        // A missing data set raises an exception, while a return of 0 means in use. Callers can
        // therefore tell the two apart.
        db.LockCheck(listed);
        ADD_FAILURE() << "a lock on a removed data set was taken";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "データファイルが見つからないため、データを開けませんでした。");
    }
    EXPECT_EQ(db.GetDataLock(), nullptr);
    EXPECT_TRUE(boxes_.empty());

    // The master read shows its error and says so, with nothing left to copy.
    db.GetDataManage()->KomonsakiCode = "stale";
    // ReadData() deals with its own error: it shows the box and returns 0, where LockCheck() lets
    // the exception out.
    EXPECT_EQ(db.ReadData(), 0);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].text.find("ReadData()"), std::string::npos);
    EXPECT_EQ(db.GetDataManage()->KomonsakiCode, "");
}

TEST_F(CWQDBTest, TheBusinessMasterIsReadAndCopiedIntoTheSettingsRecord) {
    // The longest texts the load holds whole: 52 bytes of name (the settings record's
    // room, below the master's 55) and 30 of trade name.
    const std::string longName = "株式会社" + std::string(44, 'x');
    // All characters are single bytes, so the cut keeps exactly the first 30 and ends after the
    // word TABLE.
    const std::string yago = Cp932Cut(kAwkward, 30);
    const int32_t key = AddBusiness("C%_1", longName, "2019-04-01", "2020-03-31", 1);
    {
        CVelkXQMAccess access(db_);
        TarnPtr<CVelkXQMLock> lock;
        // The lock is taken before the data object is fetched and saved. Both end with this block,
        // so ReadData() below starts with nothing held.
        access.OpenData(key, lock.out(), 0);
        TarnPtr<CVelkXQMData> data;
        access.GetData(key, data.out(), 0);
        data->SetString("CmUDRO_Yago", yago, 0);
        data->SetByte("AoiroUmu", 1, 0);
        data->SetInt("XqMaskMode", 0, 0);
        ASSERT_EQ(data->SaveData(nullptr, nullptr), 1);
    }
    // Both switches are turned on first, so that the 0 expected after ReadData() can only come
    // from the data set's XqMaskMode.
    TarnBWSetPrintMaskMode(1);
    TarnBWSetViewMaskMode(1);
    CWQDB db("TOLVE", "Wq70");
    db.SetDataKey(key);
    db.SetDBInfo("SERVER1", "Data1", db_.location);
    ASSERT_EQ(db.ReadData(), 1);
    const DATAMANAGE& m = *db.GetDataManage();
    EXPECT_EQ(m.KomonsakiCode, "C%_1");
    EXPECT_EQ(m.CmEN16_KomonsakiName, longName);
    // One fiscal year spans two eras: 1 April 2019 is year 31 of era 4 and 31 March 2020 is year 2
    // of era 5. Each date has to get its own era.
    EXPECT_EQ(m.JigyonendoFrom, (YMDDATA{20190401, 4, 31, 4, 1}));
    EXPECT_EQ(m.JigyonendoTo, (YMDDATA{20200331, 5, 2, 3, 31}));
    EXPECT_EQ(m.HojinKojinKubun, 1);
    EXPECT_EQ(m.CmUDRO_Yago, yago);
    EXPECT_EQ(m.AoiroUmu, 1);
    // This and the opening date were not set when the business was made, so they must come back as
    // 0 and the empty date.
    EXPECT_EQ(m.ZoukaUmu, 0);
    EXPECT_EQ(m.JigyoukaisiYMD, YMDDATA{});
    // The data set's security said personal data need not be masked.
    EXPECT_EQ(TarnBWGetPrintMaskMode(), 0);
    EXPECT_EQ(TarnBWGetViewMaskMode(), 0);
    TarnBWSetPrintMaskMode(1);  // the switches are the process's: back as they start
    TarnBWSetViewMaskMode(1);
    EXPECT_EQ(db.GetIsSecure(), 0);
    ASSERT_NE(db.GetSecurity(), nullptr);

    KANYOSAKI k;
    // Copies what ReadData() left in the object into the settings record, so a successful read has
    // to come first.
    db.CopyDataManage(&k);
    EXPECT_EQ(k.KomonsakiCode, "C%_1");
    EXPECT_EQ(k.CmEN16_KomonsakiName, longName);
    EXPECT_EQ(k.JigyonendoFrom, m.JigyonendoFrom);
    EXPECT_EQ(k.HojinKojinKubun, 1);
    EXPECT_EQ(k.CmUDRO_Yago, m.CmUDRO_Yago);
    EXPECT_EQ(k.AoiroUmu, 1);
    EXPECT_EQ(db.GetDataProperty(-1).ReadOnlyFlag, 0);
}

TEST_F(CWQDBTest, AwkwardTextsGoThroughTheMasterWriteTheDuplicateCheckAndTheLog) {
    auto guard = RecordBoxes();
    KANYOSAKI k;
    k.KomonsakiCode = "Q'%\\1";
    // The first 40 of the 42 characters, which drops only the closing comment marks. The text is
    // plain ASCII, so substr() cannot split a character.
    k.CmEN16_KomonsakiName = kAwkward.substr(0, 40);
    k.JigyonendoFrom = YMDDATA{20240101, 5, 6, 1, 1};
    k.JigyonendoTo = YMDDATA{20241231, 5, 6, 12, 31};
    // Kind 2 is an individual, for whom WriteData() accepts only a calendar year, so the period
    // runs from 1 January to 31 December 2024.
    k.HojinKojinKubun = 2;
    k.JigyoukaisiYMD = YMDDATA{20000401, 4, 12, 4, 1};

    // A new business: no key and no lock before, both after.
    CWQDB writer("TOLVE", "Wq70");
    writer.SetDBInfo("SERVER1", "Data1", db_.location);
    // With key 0 and no lock, WriteData() asks the platform for new data, and the save hands back
    // the lock with it. A key above 0 without its lock would be refused instead.
    ASSERT_EQ(writer.WriteData(&k), 1);
    const int32_t key = writer.GetDataKey();
    EXPECT_GT(key, 0);
    EXPECT_NE(writer.GetDataLock(), nullptr);
    EXPECT_TRUE(boxes_.empty());
    // The row text is built by MakeLogRowText(): 2024 is the sixth year of 令和, giving R06, and
    // kind 2 adds 個人.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM XqAccessLog WHERE VqDataKey = ?1 AND Operation = 'データの保存処理を完了' "
                    "AND Detail = '保存' AND RowText = 'R06.01.01～R06.12.31 個人'",
                    key),
              1);

    CWQDB db("TOLVE", "Wq70");
    db.SetDataKey(key);
    db.SetDBInfo("SERVER1", "Data1", db_.location);
    ASSERT_EQ(db.ReadData(), 1);
    EXPECT_EQ(db.GetDataManage()->KomonsakiCode, k.KomonsakiCode);
    EXPECT_EQ(db.GetDataManage()->CmEN16_KomonsakiName, k.CmEN16_KomonsakiName);
    EXPECT_EQ(db.GetDataManage()->JigyoukaisiYMD, k.JigyoukaisiYMD);

    EXPECT_EQ(db.DuplicateCheck(k.KomonsakiCode, k.JigyonendoFrom, k.JigyonendoTo, 0), 1);
    // Mode 1 leaves the object's own data set out of the search, so a business being edited does
    // not count as a duplicate of itself. This needs SetDataKey() to have been called first.
    EXPECT_EQ(db.DuplicateCheck(k.KomonsakiCode, k.JigyonendoFrom, k.JigyonendoTo, 1), 0);
    EXPECT_EQ(db.DuplicateCheck("q'%\\1", k.JigyonendoFrom, k.JigyonendoTo, 0), 0);  // case counts
    EXPECT_EQ(db.DuplicateCheck("%", k.JigyonendoFrom, k.JigyonendoTo, 0), 0);       // no pattern
    EXPECT_EQ(db.GetDataKeyByCode(k.KomonsakiCode, k.JigyonendoFrom, k.JigyonendoTo), key);
    // The end date is part of the search, so the same code and start with another end match no
    // row, and 0 stands for no data set.
    EXPECT_EQ(db.GetDataKeyByCode(k.KomonsakiCode, k.JigyonendoFrom, YMDDATA{20240630, 5, 6, 6, 30}), 0);

    // A second write of the same data set, now under the lock it holds.
    k.CmEN16_KomonsakiName = "100% \\ 'x'";
    // The writer still holds the lock from its first save, so WriteData() now fetches the existing
    // data and updates it under the same key.
    ASSERT_EQ(writer.WriteData(&k), 1);
    // Read by a separate object, so the name comes from the file and not from the master record
    // the writer keeps in memory.
    CWQDB again("TOLVE", "Wq70");
    again.SetDataKey(key);
    again.SetDBInfo("SERVER1", "Data1", db_.location);
    ASSERT_EQ(again.ReadData(), 1);
    EXPECT_EQ(again.GetDataManage()->CmEN16_KomonsakiName, k.CmEN16_KomonsakiName);

    // A second business with the same code and fiscal year is refused by the platform.
    KANYOSAKI twin = k;
    CWQDB other("TOLVE", "Wq70");
    other.SetDBInfo("SERVER1", "Data1", db_.location);
    try {
        // WriteData() does not call DuplicateCheck() itself. The save fails in the platform with a
        // code that has no box of its own, so it becomes an exception naming the master table.
        other.WriteData(&twin);
        ADD_FAILURE() << "a duplicate business was saved";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(),
                  "事業者コードが同じ事業年度の他のデータと重複しているため、データを書き込めませんでした。"
                  "\nテーブル[CmDataManage]");
    }
}

// What the master's next read would refuse is never written: an individual's year that is
// not the calendar year, and a business without a name.
TEST_F(CWQDBTest, AMasterTheReadWouldRefuseIsNotSaved) {
    auto guard = RecordBoxes();
    struct Case {
        const char* what;
        int32_t kind;
        int32_t from, to;
        const char* name;
        const char* said;
    };
    const Case cases[] = {
        {"an individual's thirteen months", 2, 20230101, 20240131, "青葉商店",
         "保存できない値があります。\nテーブル[WqDataManage]　列[JigyonendoFrom・JigyonendoTo]：個人の事業年度は1月1日から"
         "12月31日までの暦年です（所得税法）。事業年度[2023年1月1日～2024年1月31日]は暦年ではありません。"
         "事業年度を、同じ年の1月1日から12月31日までに直してください。\n事業者コード[K1]"},
        {"an individual's year from April", 2, 20230401, 20240331, "青葉商店",
         "保存できない値があります。\nテーブル[WqDataManage]　列[JigyonendoFrom・JigyonendoTo]：個人の事業年度は"},
        {"no name", 1, 20230401, 20240331, "",
         "保存できない値があります。\nテーブル[CmDataManage]　列[CmEN16_KomonsakiName]：事業者の名称が入っていません。"
         "名称を入力してください。\n事業者コード[K1]"},
    };
    // Count() binds one key whatever the query, so a condition of at least 0 is used to take in
    // the whole table.
    const int64_t before = Count("SELECT COUNT(*) FROM CmDataManage WHERE VqDataKey >= ?1", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KANYOSAKI k;
        k.KomonsakiCode = "K1";
        k.CmEN16_KomonsakiName = c.name;
        k.HojinKojinKubun = c.kind;
        // Only the day number is given; the era, year, month and day parts stay zero.
        k.JigyonendoFrom = YMDDATA{c.from};
        k.JigyonendoTo = YMDDATA{c.to};
        // A new object for each case starts with key 0, so no case can be affected by the one
        // before.
        CWQDB writer("TOLVE", "Wq70");
        writer.SetDBInfo("SERVER1", "Data1", db_.location);
        try {
            writer.WriteData(&k);
            ADD_FAILURE() << "saved";
        } catch (CWQException& e) {
            // Compares only as many bytes as the expected text has. The second case can thus give
            // just the beginning of the message.
            EXPECT_EQ(e.GetMessage().substr(0, std::string(c.said).size()), c.said);
        }
        // The checks in WriteData() come before it connects to the platform, so a refusal leaves
        // no empty master row behind.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM CmDataManage WHERE VqDataKey >= ?1", 0), before);
    }
    // A corporation keeps a year of its own choosing.
    KANYOSAKI k;
    k.KomonsakiCode = "K1";
    k.CmEN16_KomonsakiName = "青葉商事";
    // The same period as the refused individual from April, now with kind 1: the calendar year
    // rule depends on the kind, not on the dates alone.
    k.HojinKojinKubun = 1;
    k.JigyonendoFrom = YMDDATA{20230401, 5, 5, 4, 1};
    k.JigyonendoTo = YMDDATA{20240331, 5, 6, 3, 31};
    CWQDB writer("TOLVE", "Wq70");
    writer.SetDBInfo("SERVER1", "Data1", db_.location);
    EXPECT_EQ(writer.WriteData(&k), 1);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(CWQDBTest, TheAccessLogRecordsTheEntryOrRefusesWithItsBox) {
    auto guard = RecordBoxes();
    CVelkXQMAccess access(db_);
    CWQDB db("TOLVE", "Wq70");
    db.SetDBInfo("SERVER1", "Data1", db_.location);

    // Without a data key nothing is written and that counts as done.
    EXPECT_EQ(db.WriteLog(&access, "連動データの作成", "所得税のミルテデータのエクスポート処理を開始", 0), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM XqAccessLog WHERE VqDataKey >= ?1", 0), 0);

    db.SetDataKey(key_);
    EXPECT_EQ(db.WriteLog(&access, "連動データの作成", "所得税のミルテデータのエクスポート処理を開始", 0), 1);
    EXPECT_EQ(db.WriteLog(&access, kAwkward, kAwkward, 3), 1);
    XqSqliteDb m = XqCatalogue::OpenMaster(db_.id, XqSqliteDb::Mode::ReadOnly);
    XqSqliteStmt st(m.get(), "SELECT Operation, Detail, Kind, RowText FROM XqAccessLog WHERE VqDataKey = ?1 "
                             "ORDER BY LogId");
    st.BindInt(1, key_);
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Text(0), "連動データの作成");
    EXPECT_EQ(st.Text(1), "所得税のミルテデータのエクスポート処理を開始");
    EXPECT_EQ(st.Int(2), 0);
    EXPECT_EQ(st.Text(3), "R05.01.01～R05.12.31 個人");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Text(0), kAwkward);
    EXPECT_EQ(st.Text(1), kAwkward);
    EXPECT_EQ(st.Int(2), 3);
    // Exactly two rows: the call without a key has added nothing here either.
    EXPECT_FALSE(st.Step());
    EXPECT_TRUE(boxes_.empty());

    XqSetAccessDenied(db_.id, key_, XqCurrentUserName(), true);
    // Lack of access is found when the entry is written: WriteLog() shows the box and passes the 0
    // on instead of raising an error, so the caller must look at the result.
    EXPECT_EQ(db.WriteLog(&access, "連動データの作成", "x", 0), 0);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "データに対するアクセス権限がないため、処理を実施できません。");

    // A data set that is gone has no writer at all.
    XqSetAccessDenied(db_.id, key_, XqCurrentUserName(), false);
    // The denial is lifted first, so the missing data set is the only reason left. No writer can
    // be had for it, and that raises an exception naming the log table.
    db.SetDataKey(key_ + 100);
    try {
        db.WriteLog(&access, "連動データの作成", "x", 0);
        ADD_FAILURE() << "a log writer for a missing data set";
    } catch (CWQException& e) {
        EXPECT_EQ(e.GetMessage(),
                  "データファイルが見つからないため、データを書き込めませんでした。\nテーブル[XqAccessLog]");
    }
}

TEST_F(CWQDBTest, TheRowTextNamesNoKindForAnyOtherValue) {
    const int32_t key = AddBusiness("0003", "名", "2019-05-01", "2020-04-30", 3);
    CVelkXQMData row(db_);
    ASSERT_EQ(row.Load(key), 1);
    std::string text;
    EXPECT_EQ(CWQDB::MakeLogRowText(row, text), 1);
    // Kind 3 is neither 法人 nor 個人, so nothing follows the dates, but the space after them stays.
    // May 2019 is the first month of 令和, hence R01.
    EXPECT_EQ(text, "R01.05.01～R02.04.30 ");
}

TEST_F(CWQDBTest, ARolledBackTransactionLeavesNothingAndACommittedOneKeepsItsRows) {
    CWQDB db("TOLVE", "Wq70");
    Open(db, key_);
    // Opens a new recordset on each call, within whatever transaction the session has open. The
    // lambda returns nothing, which lets it use ASSERT; a failure there leaves only the lambda,
    // not the test.
    auto addBumon = [&](const std::string& code) {
        TarnPtr<CVelkDBACommand> cmd;
        db.GetSession()->CreateCommand(cmd.out());
        TarnPtr<CVelkDBARecordset> rs;
        cmd->Open(rs.out(), "SELECT * FROM WqBumon WHERE VqDataKey=" + std::to_string(key_), 0, 0);
        rs->AddNew();
        db.SetColumnLong(rs.get(), "VqDataKey", key_);
        db.SetColumnString(rs.get(), "Code", code);
        db.SetColumnString(rs.get(), "Name", kAwkward);
        ASSERT_EQ(rs->Update(), 1);
    };

    db.StartTransaction();
    addBumon("01");
    addBumon("02");
    // A rollback that succeeds keeps the session, so the next transaction can start without
    // connecting again.
    db.Rollback();
    EXPECT_EQ(CountRows("WqBumon", key_), 0);

    db.StartTransaction();
    addBumon("03");
    db.Commit();
    // One row, the one added after the rollback; rows 01 and 02 have not come back with the
    // commit.
    EXPECT_EQ(CountRows("WqBumon", key_), 1);

    // A commit without a transaction fails: the open work and the connection go.
    try {
        db.Commit();
        ADD_FAILURE() << "a commit without a transaction";
    } catch (CWQException& e) {
        // Commit() gives no table name, as no single table is to blame, so the message holds the
        // cause alone.
        EXPECT_EQ(e.GetMessage(), "データベースが受け付けなかったため、データを書き込めませんでした。\nno transaction is open");
    }
    // The failed commit dropped the connection, so even asking for the session raises an error
    // until it is set up again.
    EXPECT_THROW(db.GetSession(), CWQException);
    // A rollback without a session does nothing.
    EXPECT_NO_THROW(db.Rollback());
}

TEST_F(CWQDBTest, TheDestructorReleasesASessionStillHeldWithItsOpenWork) {
    {
        CWQDB db("TOLVE", "Wq70");
        Open(db, key_);
        db.StartTransaction();
        TarnPtr<CVelkDBACommand> cmd;
        // The command is declared after the database object and so ends before it, which leaves
        // the destructor only the session and its open transaction to release.
        db.GetSession()->CreateCommand(cmd.out());
        EXPECT_EQ(cmd->Execute("DELETE FROM WqBumon WHERE VqDataKey=" + std::to_string(key_), 0), 1);
        // Left without ReleaseSession, as a load that stopped half-way leaves it.
    }
    // A write transaction still held would keep every other writer out.
    XqSqliteDb other = XqSqliteDb::Open(XqCatalogue::DataSetPath(db_.id, key_), XqSqliteDb::Mode::ReadWrite);
    // With no waiting time, a lock left behind makes the next statement fail at once and not after
    // a delay that could hide it.
    sqlite3_busy_timeout(other.get(), 0);
    // IMMEDIATE takes SQLite's write lock right away. A plain BEGIN would put that off until the
    // first write and would succeed even with the file locked.
    EXPECT_NO_THROW(other.Exec("BEGIN IMMEDIATE"));
    EXPECT_NO_THROW(other.Exec("COMMIT"));
}

TEST_F(CWQDBTest, ConnectionSettingsComeFromTheSettingsAndThePlatform) {
    CWQRegist regist("TOLVE", "Wq70", 0);
    regist.SetValue("Data", "SERVER1", "DefSelectServer");
    regist.SetValue("Data", "Data1", "DefSelectDatabase");
    CWQDB db("TOLVE", "Wq70");
    // Server and database names come from the settings, but the location is asked of the platform,
    // so a result of 1 also means that the database was reached.
    EXPECT_EQ(db.SetDBInfoDefault(), 1);
    std::string server, database, location;
    db.GetDBInfo(server, database, location);
    EXPECT_EQ(server, "SERVER1");
    EXPECT_EQ(database, "Data1");
    EXPECT_EQ(location, db_.location);

    CWQDB ex("TOLVE", "Wq70");
    // An empty name returns 0 before anything is stored. An unknown database returns 0 too, but
    // only after the new names have been set.
    EXPECT_EQ(ex.SetDBInfoEx("SERVER1", ""), 0);
    EXPECT_EQ(ex.SetDBInfoEx("SERVER1", "NoSuchData"), 0);
    EXPECT_EQ(ex.SetDBInfoEx("SERVER1", "Data1"), 1);
    ex.GetDBInfo(server, database, location);
    EXPECT_EQ(location, db_.location);
    // The result 2 means the first level is not below the second; 1 would mean it is. 9 stands for
    // a server or database that cannot be reached, and 0 for levels that were not reported.
    EXPECT_EQ(ex.CompareDatabaseLevel(), 2);
    EXPECT_EQ(ex.IsSecureDatabase(), 0);

    XqCatalogue::SetDatabaseSecurity(db_.id, 1, 2, "BOP1");
    // The security was changed in the catalogue after the earlier object had asked, so a new
    // object is used to see it.
    CWQDB secured("TOLVE", "Wq70");
    EXPECT_EQ(secured.IsSecureDatabase(), 0);  // nothing set: not asked
    secured.SetDBInfoEx("SERVER1", "Data1");
    EXPECT_EQ(secured.IsSecureDatabase(), 1);
    CVelkXQMSecureDatabaseProperty property;
    EXPECT_EQ(secured.GetSecureDatabaseProperty(&property), 1);
    EXPECT_EQ(property.Kind, 2);
    EXPECT_EQ(property.BopDatabaseName, "BOP1");
    int32_t right = 0;
    EXPECT_EQ(secured.GetAuthSecurityData(key_, &right), 1);
    EXPECT_EQ(right, 1);
}

TEST_F(CWQDBTest, AProtectedDataSetOpensOnlyWithItsPassword) {
    CVelkXQMAccess(db_).SetPassword(key_, "s3cret'%");
    CWQDB db("TOLVE", "Wq70");
    db.SetDBInfo("SERVER1", "Data1", db_.location);
    // Without a prompt installed the password cannot be asked for, and the check answers 0 rather
    // than letting the data set open.
    EXPECT_EQ(db._PassWordCheck(key_), 0);  // nobody to ask
    std::string answer = "wrong";
    // The prompt belongs to the class and not to one object, so the earlier one is kept to be put
    // back. The lambda reads answer by reference, so changing that variable later changes what is
    // typed.
    auto previous = CWQDB::SetPasswordPrompt([&](std::string& typed) {
        typed = answer;
        return true;
    });
    EXPECT_EQ(db._PassWordCheck(key_), 0);
    answer = "s3cret'%";
    EXPECT_EQ(db._PassWordCheck(key_), 1);
    // Put back before the test ends, because the lambda refers to a local variable that is about
    // to go.
    CWQDB::SetPasswordPrompt(previous);
    const int32_t open = AddBusiness("0002", "無", "2023-01-01", "2023-12-31", 2);
    // The prompt is already gone here, so a result of 1 shows that a data set without a password
    // opens without asking.
    EXPECT_EQ(db._PassWordCheck(open), 1);
}

}  // namespace
}  // namespace wq
