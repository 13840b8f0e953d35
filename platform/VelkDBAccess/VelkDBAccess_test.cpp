// The database library stand-in on real SQLite files in a temporary TOLVE_HOME: values of
// every type through setters and getters, awkward texts through every path, transactions,
// the statements it refuses and the data source's owner check.
#include "platform/VelkDBAccess/VelkDBAccess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/OwnerPassword/OwnerPassword.h"
#include "platform/VelkDBAccess/VelkDBAErrors.h"
#include "platform/XqCatalogue/testing/XqFailingVfs.h"
#include "platform/XqCatalogue/testing/XqOtherProcess.h"
#include "platform/XqCatalogue/testing/XqTestHome.h"

namespace wq {
namespace {

class VelkDBAccessTest : public testing::Test {
protected:
    void SetUp() override {
        db_ = XqCatalogue::AddDatabase("SERVER1", "Data1", "owner");
        key_ = XqTestAddDataSet(db_);
        ASSERT_EQ(VelkDBACreateInstance(VELKDBA_DATASOURCE, source_.out()), 1);
        ASSERT_EQ(source_->Open("server1", db_.location, "owner", XqCatalogue::ReadOwnerPassword(), {}), 1);
        ASSERT_EQ(source_->CreateSession(session_.out()), 1);
    }

    std::string Sql(const char* fmt) { return std::string(fmt) + std::to_string(key_); }

    TarnPtr<CVelkDBACommand> Command(CVelkDBASession* session = nullptr) {
        TarnPtr<CVelkDBACommand> c;
        (session ? session : session_.get())->CreateCommand(c.out());
        return c;
    }

    int32_t Count(const char* table, CVelkDBASession* session = nullptr) {
        TarnPtr<CVelkDBARecordset> rs;
        Command(session)->Open(rs.out(), std::string("SELECT COUNT(*) AS CNT FROM ") + table + " WHERE VqDataKey = " +
                                             std::to_string(key_), 1, 0);
        int32_t n = -1, status = 0;
        rs->GetLong("CNT", n, status);
        return n;
    }

    // Rows reach a data set's table the way the program's writers add them.
    void AddBumon(const std::string& code, const std::string& name, CVelkDBASession* session = nullptr) {
        TarnPtr<CVelkDBARecordset> rs;
        ASSERT_EQ(Command(session)->Open(rs.out(), Sql("SELECT * FROM WqBumon WHERE VqDataKey="), 0, 0), 1);
        ASSERT_EQ(rs->AddNew(), 1);
        rs->SetLong("VqDataKey", static_cast<int32_t>(key_), 0);
        rs->SetString("Code", code, 0);
        rs->SetString("Name", name, name.empty() ? 1 : 0);
        ASSERT_EQ(rs->Update(), 1);
    }

    // A row into the data set of that key, named by the key bound to the statement.
    void AddBumonTo(int64_t key, const std::string& code) {
        TarnPtr<CVelkDBACommand> cmd = Command();
        cmd->SetParameterLong(1, key);
        TarnPtr<CVelkDBARecordset> rs;
        ASSERT_EQ(cmd->Open(rs.out(), "SELECT * FROM WqBumon WHERE VqDataKey = ?", 0, 0), 1);
        ASSERT_EQ(rs->AddNew(), 1);
        rs->SetLong("VqDataKey", static_cast<int32_t>(key), 0);
        rs->SetString("Code", code, 0);
        ASSERT_EQ(rs->Update(), 1);
    }

    XqTestHome home_;
    XqDatabaseInfo db_;
    int64_t key_ = 0;
    TarnPtr<CVelkDBADataSource> source_;
    TarnPtr<CVelkDBASession> session_;
};

const std::string kAwkward = "O'Brien 100% \\n_x\"; DROP TABLE WqSisan; --";

TEST_F(VelkDBAccessTest, EveryColumnTypeRoundTripsWithItsNulls) {
    TarnPtr<CVelkDBARecordset> add;
    ASSERT_EQ(Command()->Open(add.out(), Sql("SELECT * FROM WqSisan WHERE VqDataKey="), 0, 0), 1);
    EXPECT_EQ(add->IsEOF(), 1);
    ASSERT_EQ(add->AddNew(), 1);
    add->SetLong("VqDataKey", static_cast<int32_t>(key_), 0);
    add->SetLong("DataCounter", 0, 0);
    add->SetString("SisanCode", kAwkward, 0);
    add->SetString("Kouzou", "ignored", 1);
    add->SetByte("IdouUmu", 255, 0);
    add->SetByte("KessansyoRendousaki", 3, 1);
    add->SetLong("TaiyouNennsuu", INT32_MIN, 0);
    add->SetShort("ZanzonInputRitu", -32768, 0);
    add->SetLong("ShoukyakuJishiritu", 7, 1);
    add->SetDouble("SokujishoukyakuGaku", 1234567.891, 0);
    add->SetDouble("HouhouhenkouKisyuboka", 5.0, 1);
    add->SetDateTime("KeikaLeaseFrom", VelkDBADate(2019, 4, 1), 0);
    add->SetDateTime("KeikaLeaseTo", VelkDBADate(2020, 1, 1), 1);
    add->SetDateTime("IdouNengappi1", VelkDBANullDateTime(), 0);
    ASSERT_EQ(add->Update(), 1);

    TarnPtr<CVelkDBARecordset> rs;
    ASSERT_EQ(Command()->Open(rs.out(), Sql("SELECT * FROM WqSisan WHERE VqDataKey="), 1, 0), 1);
    ASSERT_EQ(rs->IsEOF(), 0);
    int32_t status = -1;
    std::string text;
    EXPECT_EQ(rs->GetString("SisanCode", text, status), 1);
    EXPECT_EQ(text, kAwkward);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(rs->GetString("Kouzou", text, status), 1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(rs->GetString("Saimoku", text, status), 1);  // never set: null
    EXPECT_EQ(status, 1);

    uint8_t b = 0;
    EXPECT_EQ(rs->GetByte("IdouUmu", b, status), 1);
    EXPECT_EQ(b, 255);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(rs->GetByte("KessansyoRendousaki", b, status), 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(status, 1);

    int32_t l = 0;
    EXPECT_EQ(rs->GetLong("TaiyouNennsuu", l, status), 1);
    EXPECT_EQ(l, INT32_MIN);
    EXPECT_EQ(rs->GetLong("ShoukyakuJishiritu", l, status), 1);
    EXPECT_EQ(status, 1);
    int16_t s = 0;
    EXPECT_EQ(rs->GetShort("ZanzonInputRitu", s, status), 1);
    EXPECT_EQ(s, -32768);

    double d = 0;
    EXPECT_EQ(rs->GetDouble("SokujishoukyakuGaku", d, status), 1);
    EXPECT_DOUBLE_EQ(d, 1234567.891);
    EXPECT_EQ(rs->GetDouble("HouhouhenkouKisyuboka", d, status), 1);
    EXPECT_EQ(status, 1);

    COleDateTime dt;
    EXPECT_EQ(rs->GetDateTime("KeikaLeaseFrom", dt, status), 1);
    EXPECT_EQ(dt, VelkDBADate(2019, 4, 1));
    EXPECT_EQ(status, 0);
    for (const char* nullDate : {"KeikaLeaseTo", "IdouNengappi1"}) {
        SCOPED_TRACE(nullDate);
        EXPECT_EQ(rs->GetDateTime(nullDate, dt, status), 1);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(dt.GetStatus(), COleDateTime::null);
    }
    EXPECT_EQ(rs->MoveNext(), 1);
    EXPECT_EQ(rs->IsEOF(), 1);
}

TEST_F(VelkDBAccessTest, DatesAreStoredAsIsoTextSoLiteralComparisonsWork) {
    TarnPtr<CVelkDBACommand> cmd = Command();
    {
        TarnPtr<CVelkDBARecordset> add;
        cmd->Open(add.out(), Sql("SELECT * FROM WqKanyosaki WHERE VqDataKey="), 0, 0);
        add->AddNew();
        add->SetLong("VqDataKey", static_cast<int32_t>(key_), 0);
        add->SetDateTime("SeturituYMD", VelkDBADate(2024, 3, 31), 0);
        add->SetDateTime("BepKeisanSiteibi", COleDateTime(2024, 3, 31, 8, 5, 0), 0);
        ASSERT_EQ(add->Update(), 1);
    }
    TarnPtr<CVelkDBARecordset> rs;
    ASSERT_EQ(cmd->Open(rs.out(), Sql("SELECT SeturituYMD, BepKeisanSiteibi FROM WqKanyosaki WHERE SeturituYMD >= '2024-03-01' AND VqDataKey="), 1, 0), 1);
    ASSERT_EQ(rs->IsEOF(), 0);
    std::string text;
    int32_t status = 0;
    rs->GetString("SeturituYMD", text, status);
    EXPECT_EQ(text, "2024-03-31");
    rs->GetString("BepKeisanSiteibi", text, status);
    EXPECT_EQ(text, "2024-03-31 08:05:00");
    // A text that is no date reads as an invalid value, not as a null one.
    ASSERT_EQ(cmd->Execute(Sql("UPDATE WqKanyosaki SET SeturituYMD = 'soon' WHERE VqDataKey="), 0), 1);
    TarnPtr<CVelkDBARecordset> again;
    cmd->Open(again.out(), Sql("SELECT * FROM WqKanyosaki WHERE VqDataKey="), 1, 0);
    COleDateTime dt;
    EXPECT_EQ(again->GetDateTime("SeturituYMD", dt, status), 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
}

TEST_F(VelkDBAccessTest, AnAwkwardTextGoesThroughBoundParametersUnchanged) {
    AddBumon(kAwkward, "50%");
    AddBumon("02", "500");
    TarnPtr<CVelkDBACommand> cmd = Command();

    // Found by equality and by a LIKE whose wildcard is escaped, and only so.
    cmd->SetParameterString(1, kAwkward);
    TarnPtr<CVelkDBARecordset> rs;
    ASSERT_EQ(cmd->Open(rs.out(), Sql("SELECT Name FROM WqBumon WHERE Code = ? AND VqDataKey="), 1, 0), 1);
    ASSERT_EQ(rs->IsEOF(), 0);
    std::string name;
    int32_t status = 0;
    rs->GetString("Name", name, status);
    EXPECT_EQ(name, "50%");
    cmd->SetParameterString(1, "50\\%");
    TarnPtr<CVelkDBARecordset> like;
    cmd->Open(like.out(), Sql("SELECT Code FROM WqBumon WHERE Name LIKE ? ESCAPE '\\' AND VqDataKey="), 1, 0);
    ASSERT_EQ(like->IsEOF(), 0);
    std::string code;
    like->GetString("Code", code, status);
    EXPECT_EQ(code, kAwkward);
    like->MoveNext();
    EXPECT_EQ(like->IsEOF(), 1);  // "500" is no match for the escaped pattern

    cmd->SetParameterString(1, kAwkward);
    cmd->SetParameterString(2, "02");
    ASSERT_EQ(cmd->Execute(Sql("UPDATE WqBumon SET Name = ? WHERE Code = ? AND VqDataKey="), 0), 1);
    TarnPtr<CVelkDBARecordset> after;
    cmd->Open(after.out(), Sql("SELECT Name FROM WqBumon WHERE Code = '02' AND VqDataKey="), 1, 0);
    after->GetString("Name", name, status);
    EXPECT_EQ(name, kAwkward);
    EXPECT_EQ(Count("WqSisan"), 0);  // no text ran as SQL
}

TEST_F(VelkDBAccessTest, RollbackDiscardsAndCommitKeepsWhatASessionWrote) {
    TarnPtr<CVelkDBASession> other;
    ASSERT_EQ(source_->CreateSession(other.out()), 1);
    ASSERT_EQ(session_->StartTransaction(), 1);
    AddBumon("01", "");
    EXPECT_EQ(Count("WqBumon"), 1);
    ASSERT_EQ(session_->Rollback(), 1);
    EXPECT_EQ(Count("WqBumon"), 0);

    ASSERT_EQ(session_->StartTransaction(), 1);
    AddBumon("01", "");
    AddBumon("02", "");
    EXPECT_EQ(Count("WqBumon", other.get()), 0);  // not yet seen elsewhere
    ASSERT_EQ(session_->Commit(), 1);
    EXPECT_EQ(Count("WqBumon", other.get()), 2);

    EXPECT_EQ(session_->Commit(), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVB070");
    ASSERT_EQ(session_->StartTransaction(), 1);
    EXPECT_EQ(session_->StartTransaction(), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVB070");
    session_->Rollback();
}

TEST_F(VelkDBAccessTest, ATransactionOverTheMasterAndADataSetEndsInBoth) {
    TarnPtr<CVelkDBACommand> cmd = Command();
    ASSERT_EQ(session_->StartTransaction(), 1);
    cmd->SetParameterString(1, "changed");
    cmd->SetParameterLong(2, key_);
    ASSERT_EQ(cmd->Execute("UPDATE CmDataManage SET Comment = ? WHERE VqDataKey = ?", 0), 1);
    ASSERT_EQ(cmd->Execute(Sql("DELETE FROM WqBumon WHERE VqDataKey="), 0), 1);
    AddBumon("02", "");
    ASSERT_EQ(session_->Rollback(), 1);
    EXPECT_EQ(Count("WqBumon"), 0);
    TarnPtr<CVelkDBARecordset> rs;
    cmd->SetParameterLong(1, key_);
    cmd->Open(rs.out(), "SELECT Comment FROM CmDataManage WHERE VqDataKey = ?", 1, 0);
    std::string comment;
    int32_t status = 0;
    rs->GetString("Comment", comment, status);
    EXPECT_EQ(status, 1);
}

TEST_F(VelkDBAccessTest, AStatementFindsItsDataSetByTheKeyBoundToIt) {
    AddBumon("01", "本社");
    AddBumon("02", "");
    TarnPtr<CVelkDBACommand> cmd = Command();
    cmd->SetParameterString(1, "01");
    cmd->SetParameterLong(2, key_);
    ASSERT_EQ(cmd->Execute("DELETE FROM WqBumon WHERE Code = ? AND VqDataKey = ?", 0), 1);
    EXPECT_EQ(Count("WqBumon"), 1);
    cmd->SetParameterLong(1, key_);
    ASSERT_EQ(cmd->Execute("DELETE FROM WqBumon WHERE VqDataKey=?1", 0), 1);
    EXPECT_EQ(Count("WqBumon"), 0);

    // Rows added through a recordset opened with the bound key land in that data set.
    TarnPtr<CVelkDBARecordset> add;
    cmd->SetParameterLong(1, key_);
    ASSERT_EQ(cmd->Open(add.out(), "SELECT * FROM WqBumon WHERE VqDataKey=?", 0, 0), 1);
    ASSERT_EQ(add->AddNew(), 1);
    add->SetLong("VqDataKey", static_cast<int32_t>(key_), 0);
    add->SetString("Code", "03", 0);
    ASSERT_EQ(add->Update(), 1);
    EXPECT_EQ(Count("WqBumon"), 1);

    // A key bound as text names no data set.
    cmd->SetParameterString(1, std::to_string(key_));
    EXPECT_EQ(cmd->Execute("DELETE FROM WqBumon WHERE VqDataKey=?", 0), 0);
    EXPECT_EQ(Count("WqBumon"), 1);
}

// SQLite says "disk I/O error" for some writes that found the disk full or read-only; the
// errno it kept tells the person's cause, not broken hardware.
TEST(VelkDBAWriteErrorCode, AnIoErrorIsTheCauseTheSystemGave) {
    const struct {
        int result;
        int systemError;
        const char* code;
    } cases[] = {
        {SQLITE_IOERR_WRITE, ENOSPC, kEVB089}, {SQLITE_IOERR_FSYNC, EDQUOT, kEVB089},
        {SQLITE_IOERR_WRITE, EROFS, kEVB087},  {SQLITE_IOERR_WRITE, EIO, kEVB086},
        {SQLITE_IOERR_WRITE, 0, kEVB086},      {SQLITE_FULL, 0, kEVB089},
        {SQLITE_CONSTRAINT, ENOSPC, kEVB040},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_STREQ(VelkDBAWriteErrorCode(c.result, kEVB040, c.systemError), c.code);
    }
}

TEST_F(VelkDBAccessTest, RefusedStatementsAndCallsSayWhy) {
    struct Case {
        const char* what;
        std::string sql;
        int32_t mode;
        const char* code;
    } cases[] = {
        {"two statements", Sql("DELETE FROM WqBumon WHERE VqDataKey=") + "; DROP TABLE WqBumon", 1, "EVB040"},
        {"a data-set table without its key", "SELECT * FROM WqBumon", 1, "EVB040"},
        {"a data set that does not exist", "SELECT * FROM WqBumon WHERE VqDataKey=999", 1, "EVB080"},
        {"no such column", Sql("SELECT Nothing FROM WqBumon WHERE VqDataKey="), 1, "EVB040"},
        {"adding rows to a computed column", Sql("SELECT COUNT(*) AS CNT FROM WqBumon WHERE VqDataKey="), 0, "EVB040"},
        {"a placeholder without a value", Sql("SELECT * FROM WqBumon WHERE Code = ? AND VqDataKey="), 1, "EVB040"},
        {"an unknown mode", Sql("SELECT * FROM WqBumon WHERE VqDataKey="), 2, "EVB040"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TarnClearErrorInfo();
        TarnPtr<CVelkDBARecordset> rs;
        EXPECT_EQ(Command()->Open(rs.out(), c.sql, c.mode, 0), 0);
        ASSERT_TRUE(rs);  // never a null recordset
        EXPECT_EQ(rs->IsEOF(), 1);
        EXPECT_EQ(TarnCreateErrorInfo().code, c.code);
    }
    EXPECT_EQ(Count("WqBumon"), 0);  // the table is still there

    TarnPtr<CVelkDBARecordset> rs;
    Command()->Open(rs.out(), Sql("SELECT * FROM WqBumon WHERE VqDataKey="), 0, 0);
    EXPECT_EQ(rs->SetString("Code", "01", 0), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVB030");  // no AddNew
    rs->AddNew();
    EXPECT_EQ(rs->SetString("NoSuchColumn", "x", 0), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVB020");
    EXPECT_EQ(rs->SetDouble("Name", std::nan(""), 0), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVB050");
    std::string text;
    int32_t status = 0;
    EXPECT_EQ(rs->GetString("Code", text, status), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVB030");  // no current row
}

// Positions are kept from the order a reader asked for the columns; a row read in another
// order, in other letter case, or asking for a column that is not there gets the right
// values and the same refusal.
TEST_F(VelkDBAccessTest, ColumnsAskedForInAnyOrderGiveTheirOwnValues) {
    AddBumon("01", "Sales");
    AddBumon("02", "Plant");
    AddBumon("03", "Office");
    TarnPtr<CVelkDBARecordset> rs;
    ASSERT_EQ(Command()->Open(rs.out(), Sql("SELECT * FROM WqBumon WHERE VqDataKey=") + " ORDER BY Code", 1, 0), 1);
    const std::vector<std::vector<std::string>> orders = {
        {"Code", "Name", "Nothing"}, {"Name", "code", "Code"}, {"Code", "Nothing", "NAME"}};
    const std::map<std::string, std::string> expected[] = {
        {{"code", "01"}, {"name", "Sales"}}, {{"code", "02"}, {"name", "Plant"}}, {{"code", "03"}, {"name", "Office"}}};
    for (const auto& row : expected) {
        ASSERT_EQ(rs->IsEOF(), 0);
        for (const auto& order : orders) {
            for (const std::string& column : order) {
                SCOPED_TRACE(row.at("code") + " " + column);
                std::string lower = column;
                for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                std::string text;
                int32_t status = 0;
                TarnClearErrorInfo();
                if (lower == "nothing") {
                    EXPECT_EQ(rs->GetString(column, text, status), 0);
                    EXPECT_EQ(TarnCreateErrorInfo().code, "EVB020");
                    EXPECT_EQ(TarnCreateErrorInfo().message, "no column " + column);
                } else {
                    EXPECT_EQ(rs->GetString(column, text, status), 1);
                    EXPECT_EQ(text, row.at(lower));
                }
            }
        }
        ASSERT_EQ(rs->MoveNext(), 1);
    }
    EXPECT_EQ(rs->IsEOF(), 1);
}

// A name the result repeats (a join, an alias) stands for its first column, in any case.
TEST_F(VelkDBAccessTest, ARepeatedColumnNameGivesTheFirstOfItsColumns) {
    AddBumon("01", "Sales");
    TarnPtr<CVelkDBARecordset> rs;
    ASSERT_EQ(Command()->Open(rs.out(),
                              Sql("SELECT Name AS Label, Code AS LABEL, Code, Name AS code FROM WqBumon WHERE VqDataKey="),
                              1, 0),
              1);
    std::string text;
    int32_t status = 0;
    ASSERT_EQ(rs->GetString("label", text, status), 1);
    EXPECT_EQ(text, "Sales");
    ASSERT_EQ(rs->GetString("CODE", text, status), 1);
    EXPECT_EQ(text, "01");
}

TEST_F(VelkDBAccessTest, AValueThatDoesNotFitTheTypeAskedForIsRefused) {
    AddBumon("A", "");
    TarnPtr<CVelkDBACommand> cmd = Command();
    ASSERT_EQ(cmd->Execute(Sql("UPDATE WqBumon SET DataCounter = 300, PRFlag1 = 1.5 WHERE VqDataKey="), 0), 1);
    TarnPtr<CVelkDBARecordset> rs;
    cmd->Open(rs.out(), Sql("SELECT * FROM WqBumon WHERE VqDataKey="), 1, 0);
    uint8_t b = 7;
    int32_t l = 7, status = 0;
    double d = 0;
    EXPECT_EQ(rs->GetByte("DataCounter", b, status), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVB050");
    EXPECT_EQ(b, 0);
    EXPECT_EQ(rs->GetLong("PRFlag1", l, status), 0);  // not a whole number
    EXPECT_EQ(rs->GetLong("Code", l, status), 0);     // not a number
    EXPECT_EQ(rs->GetDouble("PRFlag1", d, status), 1);
    EXPECT_DOUBLE_EQ(d, 1.5);
    EXPECT_EQ(rs->GetLong("Missing", l, status), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVB020");
}

TEST_F(VelkDBAccessTest, TheDataSourceOpensOnlyForTheOwnerAndAKnownLocation) {
    std::string password = XqCatalogue::ReadOwnerPassword();
    struct Case {
        const char* what;
        std::string server, location, owner, password;
        int32_t result;
    } cases[] = {
        {"right", "SERVER1", db_.location, "owner", password, 1},
        {"wrong password", "SERVER1", db_.location, "owner", password + "x", 0},
        {"empty password", "SERVER1", db_.location, "owner", "", 0},
        {"wrong owner", "SERVER1", db_.location, "admin", password, 0},
        {"unknown location", "SERVER1", "xqm-unknown", "owner", password, 0},
        {"a path as location", "SERVER1", "../../etc", "owner", password, 0},
        {"other server", "SERVER2", db_.location, "owner", password, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TarnPtr<CVelkDBADataSource> source;
        ASSERT_EQ(VelkDBACreateInstance(1, source.out()), 1);
        EXPECT_EQ(source->Open(c.server, c.location, c.owner, c.password, {}), c.result);
        TarnPtr<CVelkDBASession> session;
        EXPECT_EQ(source->CreateSession(session.out()), c.result);
        if (!c.result) {
            EXPECT_EQ(TarnCreateErrorInfo().code, "EVB090");
            EXPECT_EQ(TarnCreateErrorInfo().message.find(password), std::string::npos);
        }
    }
    TarnPtr<CVelkDBADataSource> none;
    EXPECT_EQ(VelkDBACreateInstance(2, none.out()), 0);
    EXPECT_FALSE(none);
    auto mode = std::filesystem::status(OwnerPasswordPath()).permissions();
    EXPECT_EQ(mode & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The master and the data set commit as one. A commit that cannot write one of the two
// files (a full disk) leaves both as they were, whichever file fails, and the session can
// commit again once the disk takes writes. Two data sets in one session: the second has a
// connection of its own and is committed only when the pair was.
TEST_F(VelkDBAccessTest, ACommitThatFailsOnEitherFileLeavesBothFilesAsTheyWere) {
    const int64_t second = XqTestAddDataSet(db_, {"0002", "二号店"});
    // A fresh session, so that every file it opens goes through the failing layer.
    session_.reset();
    XqFailingVfs vfs;
    ASSERT_EQ(source_->CreateSession(session_.out()), 1);
    auto comment = [&] {
        XqSqliteDb m = XqCatalogue::OpenMaster(db_.id, XqSqliteDb::Mode::ReadOnly);
        XqSqliteStmt st(m.get(), "SELECT Comment FROM CmDataManage WHERE VqDataKey = ?1");
        st.BindInt(1, key_);
        return st.Step() && !st.IsNull(0) ? st.Text(0) : std::string("<none>");
    };
    auto bumon = [&](int64_t key) {
        XqSqliteDb d = XqSqliteDb::Open(XqCatalogue::DataSetPath(db_.id, key), XqSqliteDb::Mode::ReadOnly);
        XqSqliteStmt st(d.get(), "SELECT COUNT(*) FROM WqBumon");
        st.Step();
        return st.Int(0);
    };
    auto write = [&](const std::string& text) {
        ASSERT_EQ(session_->StartTransaction(), 1);
        TarnPtr<CVelkDBACommand> cmd = Command();
        cmd->SetParameterString(1, text);
        cmd->SetParameterLong(2, key_);
        ASSERT_EQ(cmd->Execute("UPDATE CmDataManage SET Comment = ? WHERE VqDataKey = ?", 0), 1);
        AddBumon(text, "");
        AddBumonTo(second, text);
    };
    const std::string files[] = {"/data/" + std::to_string(key_) + ".sqlite", "/master.sqlite"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        write("new");
        vfs.FailWritesOf(file);
        const int failuresBefore = vfs.Failures();

        EXPECT_EQ(session_->Commit(), 0);

        vfs.FailWritesOf("");
        EXPECT_GT(vfs.Failures(), failuresBefore) << "the commit never reached the file";
        // Told as the full disk it was, for the person's message.
        EXPECT_EQ(TarnCreateErrorInfo().code, "EVB089") << TarnCreateErrorInfo().message;
        EXPECT_FALSE(session_->InTransaction());
        EXPECT_EQ(comment(), "<none>");
        EXPECT_EQ(bumon(key_), 0);
        EXPECT_EQ(bumon(second), 0);
    }
    write("01");
    ASSERT_EQ(session_->Commit(), 1);
    EXPECT_EQ(comment(), "01");
    EXPECT_EQ(bumon(key_), 1);
    EXPECT_EQ(bumon(second), 1);
}

// A statement names its data set by key: with one data set attached to the session's
// connection, a statement on another data set's tables reaches that one, not the first.
TEST_F(VelkDBAccessTest, AStatementOnASecondDataSetReachesThatOne) {
    const int64_t second = XqTestAddDataSet(db_, {"0002", "二号店"});
    AddBumon("01", "");
    TarnPtr<CVelkDBACommand> cmd = Command();
    ASSERT_EQ(session_->StartTransaction(), 1);
    AddBumonTo(second, "x");
    cmd->SetParameterLong(1, second);
    TarnPtr<CVelkDBARecordset> rs;
    ASSERT_EQ(cmd->Open(rs.out(), "SELECT COUNT(*) AS CNT FROM WqBumon WHERE VqDataKey = ?1", 1, 0), 1);
    int32_t n = -1, status = 0;
    rs->GetLong("CNT", n, status);
    EXPECT_EQ(n, 1);
    rs.reset();
    ASSERT_EQ(session_->Commit(), 1);
    EXPECT_EQ(Count("WqBumon"), 1);
}

// A session's master connection is kept with its data set attached when the session ends;
// the next session takes both up. It sees what the last one wrote, and a data set whose
// file was replaced meanwhile is read from the new file.
TEST_F(VelkDBAccessTest, ANewSessionTakesUpTheAttachedDataSetOnlyWhileItIsTheSameFile) {
    AddBumon("01", "");
    session_.reset();
    ASSERT_EQ(source_->CreateSession(session_.out()), 1);
    AddBumon("02", "");
    EXPECT_EQ(Count("WqBumon"), 2);
    ASSERT_EQ(session_->StartTransaction(), 1);
    AddBumon("03", "");
    ASSERT_EQ(session_->Commit(), 1) << "the kept attachment still commits with the master";
    session_.reset();

    const std::filesystem::path file = XqCatalogue::DataSetPath(db_.id, key_);
    const std::filesystem::path copy = file.string() + ".copy";
    std::filesystem::copy_file(file, copy);
    ASSERT_EQ(source_->CreateSession(session_.out()), 1);
    AddBumon("04", "");
    EXPECT_EQ(Count("WqBumon"), 4);
    session_.reset();
    std::filesystem::rename(copy, file);

    ASSERT_EQ(source_->CreateSession(session_.out()), 1);
    EXPECT_EQ(Count("WqBumon"), 3) << "the file put back, not the one the kept connection had open";
}

// Another process puts the master or the data set on the write-ahead log, while the session
// is released between two uses or while it is open before its transaction begins. The
// write-ahead log would commit the file apart from the other, so a process killed in the
// commit could leave one file new and the other old: the transaction commits both on the
// rollback journal, as one, and leaves neither on the log.
TEST_F(VelkDBAccessTest, AFileAnotherProcessPutOnTheWriteAheadLogIsCommittedOnTheRollbackJournal) {
    const std::filesystem::path files[] = {XqCatalogue::DataSetPath(db_.id, key_), XqCatalogue::MasterPath(db_.id)};
    const auto journal = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        char header[20] = {};
        in.read(header, sizeof header);
        return static_cast<int>(header[18]) * 10 + header[19];
    };
    int written = 0;
    for (const bool released : {true, false}) {
        for (const std::filesystem::path& file : files) {
            SCOPED_TRACE(file.filename().string() + (released ? " between sessions" : " in the session"));
            AddBumon("a" + std::to_string(++written), "");
            if (released) session_.reset();
            ASSERT_TRUE(XqInOtherProcess([&] {
                sqlite3* other = nullptr;
                sqlite3_open(file.c_str(), &other);
                const int rc = sqlite3_exec(other, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
                sqlite3_close(other);
                if (rc != SQLITE_OK) throw std::runtime_error("not switched");
            }));
            ASSERT_EQ(journal(file), 22);
            if (released) {
                ASSERT_EQ(source_->CreateSession(session_.out()), 1);
            }

            ASSERT_EQ(session_->StartTransaction(), 1) << TarnCreateErrorInfo().message;
            TarnPtr<CVelkDBACommand> cmd = Command();
            cmd->SetParameterString(1, std::to_string(written));
            cmd->SetParameterLong(2, key_);
            ASSERT_EQ(cmd->Execute("UPDATE CmDataManage SET Comment = ? WHERE VqDataKey = ?", 0), 1);
            AddBumon("b" + std::to_string(written), "");
            ASSERT_EQ(session_->Commit(), 1) << TarnCreateErrorInfo().message;

            for (const std::filesystem::path& each : files) EXPECT_EQ(journal(each), 11) << each.filename();
        }
    }
    EXPECT_EQ(Count("WqBumon"), 2 * written);
}

// The catalogue reads the owner password through the registry's own reader: the same
// file, the same refusals, told in the program's language.
TEST_F(VelkDBAccessTest, TheCatalogueReadsTheOwnerPasswordAsTheRegistryDoes) {
    ASSERT_TRUE(WriteOwnerPassword("catalogue-所有者"));
    EXPECT_EQ(XqCatalogue::ReadOwnerPassword(), "catalogue-所有者");
    std::string password;
    ASSERT_TRUE(ReadOwnerPassword(password));
    EXPECT_EQ(password, "catalogue-所有者");

    std::filesystem::permissions(OwnerPasswordPath(), std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::add);
    try {
        XqCatalogue::ReadOwnerPassword();
        ADD_FAILURE() << "a file the group may read was used";
    } catch (const XqSqliteError& e) {
        EXPECT_EQ(std::string(e.what()), "所有者パスワードのファイル " + OwnerPasswordPath().string() +
                                             " は所有者以外も読み書きできるモード 640 です。モードを 600 にしてください。");
    }
    // The data source refuses to open rather than compare with a password it may not use.
    TarnPtr<CVelkDBADataSource> source;
    ASSERT_EQ(VelkDBACreateInstance(1, source.out()), 1);
    EXPECT_EQ(source->Open("SERVER1", db_.location, "owner", "catalogue-所有者", {}), 0);
    std::filesystem::permissions(OwnerPasswordPath(), std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::remove);
}

}  // namespace
}  // namespace wq
