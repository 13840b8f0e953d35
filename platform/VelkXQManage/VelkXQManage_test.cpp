// The data-management stand-in on real files in a temporary TOLVE_HOME: connecting, data
// sets that vanish after listing, passwords kept as salted hashes, the access log, the
// data object and the data-set list with the program's WHERE texts.
#include "platform/VelkXQManage/VelkXQManage.h"

#include <gtest/gtest.h>

#include "platform/TarnBase/TarnBpStringEncode16.h"
#include "platform/VelkDBAccess/VelkDBAccess.h"
#include "platform/VelkXQManage/XqAccessRights.h"
#include "platform/VelkXQManage/XqUser.h"
#include "platform/XqCatalogue/testing/XqTestHome.h"

namespace wq {
namespace {

// Runs the platform's objects against real SQLite files, with a fresh catalogue holding one
// database for each test. The fixture goes through the same steps as a program, from the server
// object to the access object, and the tests start from that access object. Many tests also open
// the master directly, either to check what was really stored or to plant values that the objects
// must refuse. Refusals are checked by return value and mostly by error code too.
class VelkXQManageTest : public testing::Test {
protected:
    void SetUp() override {
        db_ = XqCatalogue::AddDatabase("SERVER1", "Data1", "");
        ASSERT_EQ(VelkXQMCreateInstance(VELKXQM_SERVER, server_.out()), 1);
        ASSERT_EQ(server_->Initialize("TOLVE", "Wq70"), 1);
        // The catalogue entry is SERVER1, so this also shows that the letter case of a server name
        // does not matter.
        ASSERT_EQ(server_->Connect("server1", 1), 1);
        ASSERT_EQ(server_->GetXQAccessByName("Data1", access_.out(), 0), 1);
    }

    std::vector<XqDataListRow> List(const std::string& where) {
        std::vector<XqDataListRow> rows;
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns rows. After a failure the test goes on with whatever rows there
        // are.
        EXPECT_EQ(access_->GetDataList(CVelkXQMDataListFilter(where), "KomonsakiCode,JigyonendoTo DESC", rows), 1)
            << TarnCreateErrorInfo().message;
        return rows;
    }

    static std::vector<int32_t> Keys(const std::vector<XqDataListRow>& rows) {
        std::vector<int32_t> keys;
        for (const auto& r : rows) keys.push_back(r.VqDataKey);
        return keys;
    }

    // Declared first, so it is built before the other members and destroyed after them, when the
    // server and access objects are already gone.
    XqTestHome home_;
    XqDatabaseInfo db_;
    TarnPtr<CVelkXQMServer> server_;
    TarnPtr<CVelkXQMAccess> access_;
};

TEST_F(VelkXQManageTest, NamesAreLookedUpAndNeverTakenAsPaths) {
    TarnPtr<CVelkXQMServer> server;
    VelkXQMCreateInstance(VELKXQM_SERVER, server.out());
    // Product is still empty here, so Connect stops before it looks at the catalogue.
    EXPECT_EQ(server->Connect("SERVER1", 1), 0);  // not initialised
    server->Initialize("TOLVE", "Wq70");
    EXPECT_EQ(server->Connect("../SERVER1", 1), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVX100");
    ASSERT_EQ(server->Connect("SERVER1", 1), 1);
    TarnPtr<CVelkXQMAccess> access;
    // Two names shaped like paths, one plain unknown name and an empty one must all fail alike,
    // because a name is only compared with catalogue entries. The pointer must be null each time,
    // since the call clears it before any check.
    for (const char* name : {"../db1", "db1/master.sqlite", "Data2", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(server->GetXQAccessByName(name, access.out(), 0), 0);
        EXPECT_FALSE(access);
    }
    TarnPtr<CVelkXQMAuthCheck> auth;
    ASSERT_EQ(VelkXQMCreateInstance(VELKXQM_AUTHCHECK, auth.out()), 1);
    EXPECT_EQ(auth->Initialize("TOLVE", "Wq70", "SERVER1", "Nowhere"), 0);
    TarnPtr<CVelkXQMServer> wrongKind;
    // The pointer type picks the server overload, which accepts only its own id, so no object of
    // the wrong kind can come out.
    EXPECT_EQ(VelkXQMCreateInstance(VELKXQM_AUTHCHECK, wrongKind.out()), 0);
}

TEST_F(VelkXQManageTest, ADataSetRemovedAfterListingIsReportedGone) {
    int64_t first = XqTestAddDataSet(db_, {"0001", "一", "2023-01-01", "2023-12-31", 2});
    int64_t second = XqTestAddDataSet(db_, {"0002", "二", "2023-01-01", "2023-12-31", 2});
    ASSERT_EQ(List("").size(), 2u);

    // Removed by another user of the platform while this one looks at the list.
    {
        // A second access object on the same database plays the other user; access_ is not told of
        // the deletion and has to find it out from the files.
        TarnPtr<CVelkXQMAccess> other(new CVelkXQMAccess(db_));
        ASSERT_EQ(other->DeleteData(first, nullptr, 0, -1), 1);
    }
    TarnPtr<CVelkXQMLock> lock;
    // Each call that takes a key must notice the loss by itself, because a program may come to any
    // of them straight from its old list.
    EXPECT_EQ(access_->CheckAccess(first, 0), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVX040");
    EXPECT_EQ(access_->OpenData(first, lock.out(), 0), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVX040");
    TarnPtr<CVelkXQMData> data;
    EXPECT_EQ(access_->GetData(first, data.out(), 0), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVX040");
    EXPECT_EQ(Keys(List("")), std::vector<int32_t>{static_cast<int32_t>(second)});
    // The deletion takes the data set's own file as well as its master row.
    EXPECT_FALSE(std::filesystem::exists(XqCatalogue::DataSetPath(db_.id, first)));
}

TEST_F(VelkXQManageTest, PasswordsAreKeptOnlyAsSaltedHashesAndAWrongOneIsRefused) {
    int64_t a = XqTestAddDataSet(db_, {"0001"});
    int64_t b = XqTestAddDataSet(db_, {"0002"});
    // Holds a quote, a percent sign and a backslash, which would show up any place where the text
    // is pasted into SQL or taken as a pattern.
    const std::string password = "s3cret'%\\";
    ASSERT_EQ(access_->SetPassword(a, password), 1);
    ASSERT_EQ(access_->SetPassword(b, password), 1);

    XqSqliteDb m = XqCatalogue::OpenMaster(db_.id);
    XqSqliteStmt st(m.get(), "SELECT Hash FROM XqDataPassword ORDER BY VqDataKey");
    std::vector<std::string> hashes;
    while (st.Step()) hashes.push_back(st.Text(0));
    ASSERT_EQ(hashes.size(), 2u);
    for (const auto& h : hashes) {
        // A find from the back limited to position 0 is a test for the prefix. This prefix marks a
        // SHA-512 crypt hash with its number of rounds written out.
        EXPECT_EQ(h.rfind("$6$rounds=", 0), 0u) << h;
        EXPECT_EQ(h.find("s3cret"), std::string::npos);
    }
    // Both data sets got the same password, so equal hashes would mean that no salt of their own
    // went in.
    EXPECT_NE(hashes[0], hashes[1]);  // salted

    EXPECT_EQ(access_->CheckPassword(a, password), 1);
    // Near misses: the last character cut off, nothing at all, a space added and the case changed.
    // A comparison by prefix, with trimming or without regard to case would let one of them pass.
    for (const std::string& wrong : {std::string("s3cret'%"), std::string(""), password + " ", std::string("S3CRET'%\\")}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(access_->CheckPassword(a, wrong), 0);
        EXPECT_EQ(TarnCreateErrorInfo().code, "EVX510");
    }
    std::string shown;
    access_->GetPassword(a, shown, 0);
    // The password has nine characters and the mask eight, so the mask does not give away the
    // length.
    EXPECT_EQ(shown, "********");
    EXPECT_TRUE(List("")[0].PasswordLocked);

    ASSERT_EQ(access_->SetPassword(a, ""), 1);
    access_->GetPassword(a, shown, 0);
    EXPECT_EQ(shown, "");
    // An empty password takes the protection off, after which any text is accepted.
    EXPECT_EQ(access_->CheckPassword(a, "anything"), 1);
}

// A master number its type cannot hold is refused, not cut to its low bits: 2^32 + 2
// would read as 2, an individual, and the mask mode 2^32 as 0, personal data shown.
TEST_F(VelkXQManageTest, AMasterNumberOutsideItsTypeIsRefused) {
    const int64_t key = XqTestAddDataSet(db_, {"0001", "山田", "2023-01-01", "2023-12-31", 2});
    {
        XqSqliteDb m = XqCatalogue::OpenMaster(db_.id);
        XqSqliteStmt st(m.get(), "UPDATE CmDataManage SET HojinKojinKubun = 4294967298 WHERE VqDataKey = ?1");
        st.BindInt(1, key);
        st.Step();
    }
    TarnPtr<CVelkXQMData> data;
    // Loading the row succeeds; the range is checked only when the column is read, so the other
    // columns stay usable.
    ASSERT_EQ(access_->GetData(key, data.out(), 0), 1);
    // Starts at 7 so that the 0 expected below must have been written by the failing call.
    int32_t value = 7;
    int32_t status = 0;
    EXPECT_EQ(data->GetInt("HojinKojinKubun", value, status), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVX110");
    EXPECT_EQ(value, 0);
    uint8_t flag = 7;
    EXPECT_EQ(data->GetByte("HojinKojinKubun", flag, status), 0);
    EXPECT_EQ(data->GetInt("KomonsakiCode", value, status), 1);  // a text reads as null
    EXPECT_EQ(status, 1);
}

// A damaged value is handed out as stored and said to be damaged, so that the reader does
// not take it for no date or for the name.
TEST_F(VelkXQManageTest, AMasterDateThatIsNoneAndAnEncodedTextThatIsNotAreRefused) {
    const int64_t key = XqTestAddDataSet(db_, {"0001", "山田", "2023-01-01", "2023-12-31", 2});
    // The first date has the right form but names a day that does not exist, and the second has
    // another form. The first text carries a lone surrogate, D800, between two good characters,
    // and the second has letters that are not hex digits.
    const struct {
        const char* sql;
        const char* column;
        bool date;
    } cases[] = {
        {"UPDATE WqDataManage SET JigyonendoFrom = '2023-02-30' WHERE VqDataKey = ?1", "JigyonendoFrom", true},
        {"UPDATE WqDataManage SET JigyonendoFrom = 'R5/1/1' WHERE VqDataKey = ?1", "JigyonendoFrom", true},
        {"UPDATE CmDataManage SET CmEN16_KomonsakiName = 'U0041UD800U0042' WHERE VqDataKey = ?1",
         "CmEN16_KomonsakiName", false},
        {"UPDATE CmDataManage SET CmEN16_KomonsakiName = 'U00ZZ' WHERE VqDataKey = ?1", "CmEN16_KomonsakiName", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        {
            XqSqliteDb m = XqCatalogue::OpenMaster(db_.id);
            XqSqliteStmt st(m.get(), c.sql);
            st.BindInt(1, key);
            st.Step();
        }
        TarnPtr<CVelkXQMData> data;
        ASSERT_EQ(access_->GetData(key, data.out(), 0), 1);
        // Preset to 1, the mark of a null column, so the 0 checked at the end proves that a
        // damaged value is not reported as null.
        int32_t status = 1;
        if (c.date) {
            COleDateTime value;
            EXPECT_EQ(data->GetDateTime(c.column, value, status), 0);
            EXPECT_FALSE(value.GetStatus() == COleDateTime::valid);
        } else {
            std::string text;
            EXPECT_EQ(data->GetString(c.column, text, status), 0);
            // The text as stored still comes back with the failure, so a caller can show it.
            EXPECT_FALSE(text.empty());
        }
        EXPECT_EQ(status, 0);
        EXPECT_EQ(TarnCreateErrorInfo().code, "EVX110");
    }
}

TEST_F(VelkXQManageTest, TheAccessLogRecordsWhatIsWritten) {
    int64_t key = XqTestAddDataSet(db_, {"0001", "山田", "2023-01-01", "2023-12-31", 2});
    TarnPtr<CVelkXQMLogWriter> writer;
    ASSERT_EQ(access_->GetLogWriter(writer.out(), key), 1);
    // The callback gets the loaded row and builds the text from its columns; the name arrives
    // decoded, which is why the log row below holds readable characters.
    writer->SetRowTextCallback([](const CVelkXQMData& row, std::string& text) {
        int32_t status = 0;
        std::string from, name;
        row.GetString("KomonsakiCode", from, status);
        row.GetString("CmEN16_KomonsakiName", name, status);
        text = from + " " + name;
        return 1;
    });
    const std::string detail = "連動データの作成 'x' 100%";
    ASSERT_EQ(writer->Write("所得税のミルテデータのエクスポート処理を開始", detail, 0, nullptr), 1);

    XqSqliteDb m = XqCatalogue::OpenMaster(db_.id);
    XqSqliteStmt st(m.get(), "SELECT VqDataKey, Operation, Detail, Kind, RowText, UserName, LoggedAt FROM XqAccessLog");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Int(0), key);
    EXPECT_EQ(st.Text(1), "所得税のミルテデータのエクスポート処理を開始");
    // Quote and percent sign come back unchanged because the writer binds its texts as parameters.
    EXPECT_EQ(st.Text(2), detail);
    EXPECT_EQ(st.Int(3), 0);
    EXPECT_EQ(st.Text(4), "0001 山田");
    EXPECT_EQ(st.Text(5), XqCurrentUserName());
    // 19 characters fit a date and a time to the second: 10 for the date, 1 between them and 8 for
    // the time.
    EXPECT_EQ(st.Text(6).size(), 19u);
    EXPECT_FALSE(st.Step());

    XqSetAccessDenied(db_.id, key, XqCurrentUserName(), true);
    // The same writer that succeeded before is now refused, since the right is checked at each
    // Write and not when the writer is made.
    EXPECT_EQ(writer->Write("op", "detail", 0, nullptr), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVX410");
}

TEST_F(VelkXQManageTest, ALogEntryWrittenInsideARolledBackTransactionIsGone) {
    int64_t key = XqTestAddDataSet(db_);
    TarnPtr<CVelkDBADataSource> source;
    VelkDBACreateInstance(1, source.out());
    ASSERT_EQ(source->Open("SERVER1", db_.location, "", VelkXQMReadOwnerPassword(), {}), 1);
    TarnPtr<CVelkDBASession> session;
    source->CreateSession(session.out());
    TarnPtr<CVelkXQMLogWriter> writer;
    access_->GetLogWriter(writer.out(), key);
    ASSERT_EQ(session->StartTransaction(), 1);
    ASSERT_EQ(writer->Write("保存", "detail", 0, session.get()), 1);
    // Takes back the first entry although its Write returned 1: success inside a transaction holds
    // only once that is committed.
    ASSERT_EQ(session->Rollback(), 1);
    // With no transaction open the entry stands at once, and the separate connection below can see
    // it.
    ASSERT_EQ(writer->Write("保存", "kept", 0, session.get()), 1);
    XqSqliteDb m = XqCatalogue::OpenMaster(db_.id);
    XqSqliteStmt st(m.get(), "SELECT Detail FROM XqAccessLog");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Text(0), "kept");
    EXPECT_FALSE(st.Step());
}

TEST_F(VelkXQManageTest, ANewDataObjectCreatesADataSetThatReadsBackAsWritten) {
    TarnPtr<CVelkXQMData> data;
    ASSERT_EQ(access_->NewData(data.out()), 1);
    const std::string name = "100% 'O''Neil' \\ 商店";
    data->SetString("KomonsakiCode", "A'1", 0);
    data->SetString("CmEN16_KomonsakiName", name, 0);
    data->SetDateTime("JigyonendoFrom", VelkDBADate(2024, 1, 1), 0);
    data->SetDateTime("JigyonendoTo", VelkDBADate(2024, 12, 31), 0);
    data->SetInt("HojinKojinKubun", 2, 0);
    data->SetByte("AoiroUmu", 1, 0);
    // The refused column must leave nothing behind in the object, or the save below would fail on
    // it.
    EXPECT_EQ(data->SetString("NoSuchColumn", "x", 0), 0);
    // These three together identify the data set, and the save looks for another one with the same
    // values before it creates anything.
    for (const char* k : {"KomonsakiCode", "JigyonendoFrom", "JigyonendoTo"}) ASSERT_EQ(data->SetKeyColumn(k), 1);
    TarnPtr<CVelkXQMLock> lock;
    // Passing a lock pointer makes the save open the new data set as well, so no other process can
    // get in between.
    ASSERT_EQ(data->SaveData(nullptr, lock.out()), 1) << TarnCreateErrorInfo().message;
    int32_t key = 0;
    ASSERT_EQ(data->GetDataKey(key), 1);
    EXPECT_TRUE(lock);
    EXPECT_TRUE(std::filesystem::exists(XqCatalogue::DataSetPath(db_.id, key)));

    TarnPtr<CVelkXQMData> read;
    ASSERT_EQ(access_->GetData(key, read.out(), 0), 1);
    std::string text;
    int32_t status = 0;
    read->GetString("CmEN16_KomonsakiName", text, status);
    EXPECT_EQ(text, name);
    read->GetString("KomonsakiCode", text, status);
    EXPECT_EQ(text, "A'1");
    COleDateTime to;
    read->GetDateTime("JigyonendoTo", to, status);
    EXPECT_EQ(to, VelkDBADate(2024, 12, 31));
    read->GetString("CmUDRO_MailAddress", text, status);
    // The column was not set before saving, so it reads as null, which is status 1 and no failure.
    EXPECT_EQ(status, 1);
    COleDateTime saved;
    read->GetDateTime("DataUpdateDate", saved, status);
    EXPECT_TRUE(saved.GetStatus() == COleDateTime::valid);
    // Kept encoded, so the list's LIKE on the name stays inside its literal.
    EXPECT_EQ(List("( CmEN16_KomonsakiName LIKE '%" + TarnBpStringEncode16("% 'O") + "%' )").size(), 1u);

    // The same business and fiscal year cannot be created twice.
    TarnPtr<CVelkXQMData> twin;
    // The twin has no name and no other details; its three key columns alone must be enough for
    // the clash.
    access_->NewData(twin.out());
    twin->SetString("KomonsakiCode", "A'1", 0);
    twin->SetDateTime("JigyonendoFrom", VelkDBADate(2024, 1, 1), 0);
    twin->SetDateTime("JigyonendoTo", VelkDBADate(2024, 12, 31), 0);
    for (const char* k : {"KomonsakiCode", "JigyonendoFrom", "JigyonendoTo"}) twin->SetKeyColumn(k);
    EXPECT_EQ(twin->SaveData(nullptr, nullptr), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVX130");

    // An existing data set is saved only by the process that has it open.
    lock.reset();
    read->SetString("Comment", "c", 0);
    EXPECT_EQ(read->SaveData(nullptr, nullptr), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVX330");
}

TEST_F(VelkXQManageTest, TheListRunsTheProgramsWhereTextsAndNothingElse) {
    // Created in an order that differs from the sorted one, so a list in key order would fail the
    // first check.
    int64_t a23 = XqTestAddDataSet(db_, {"0012", "甲", "2023-01-01", "2023-12-31", 2});
    int64_t a24 = XqTestAddDataSet(db_, {"0012", "甲", "2024-01-01", "2024-12-31", 2});
    int64_t b24 = XqTestAddDataSet(db_, {"0120", "乙", "2024-01-01", "2024-12-31", 1});
    int64_t c23 = XqTestAddDataSet(db_, {"0300", "丙", "2023-01-01", "2023-12-31", 2});
    auto k = [](int64_t key) { return static_cast<int32_t>(key); };

    // Sorted by code, then by the end of the fiscal year, latest first.
    EXPECT_EQ(Keys(List("")), (std::vector<int32_t>{k(a24), k(a23), k(b24), k(c23)}));
    // Both 0012 and 0120 contain 12, but the latter has kind 1 and drops out. The repeated
    // condition must do no harm.
    EXPECT_EQ(Keys(List("( KomonsakiCode LIKE '%12%' ) AND ( HojinKojinKubun = 2 ) AND ( HojinKojinKubun = 2 )")),
              (std::vector<int32_t>{k(a24), k(a23)}));
    EXPECT_EQ(Keys(List("( JigyonendoTo >= '2024-01-01' ) AND ( JigyonendoTo <= '2024-12-31' )")),
              (std::vector<int32_t>{k(a24), k(b24)}));
    // Keeps the newest fiscal year of each code. The innermost query finds the latest start per
    // code, the next one turns that into keys, and the outer condition ties those keys to the row
    // being listed. For 0012 the latest start is 2024-01-01, so a23 falls away, while 0120 and
    // 0300 have one year each and stay.
    const std::string latest =
        "( exists ( select * From ( select WqDataManage.VqDataKey From CmDataManage, WqDataManage,"
        "( select max( WqDataManage.JigyonendoFrom ) As JigyonendoFrom, KomonsakiCode "
        "from CmDataManage, WqDataManage where WqDataManage.VqDataKey = CmDataManage.VqDataKey "
        "group by CmDataManage.KomonsakiCode ) As JigyoMax "
        "where CmDataManage.VqDataKey = WqDataManage.VqDataKey and CmDataManage.KomonsakiCode = JigyoMax.KomonsakiCode "
        "and WqDataManage.JigyonendoFrom = JigyoMax.JigyonendoFrom ) As JigyoMaxKey "
        "where WqDataManage.VqDataKey = CmDataManage.VqDataKey and CmDataManage.VqDataKey = JigyoMaxKey.VqDataKey ) )";
    EXPECT_EQ(Keys(List(latest)), (std::vector<int32_t>{k(a24), k(b24), k(c23)}));
    EXPECT_EQ(Keys(List("( CompletionFlag = 0 OR CompletionFlag Is NULL ) AND ( Comment Is NULL )")).size(), 4u);

    CVelkXQMDataListFilter codes("");
    // The second code matches nothing; its quotes and bracket must be taken as plain text and not
    // upset the query.
    codes.SetCodeFilterList({"0300", "x\"]'"});
    std::vector<XqDataListRow> rows;
    ASSERT_EQ(access_->GetDataList(codes, "", rows), 1) << TarnCreateErrorInfo().message;
    EXPECT_EQ(Keys(rows), std::vector<int32_t>{k(c23)});
    // An empty list that was set differs from no list at all: it keeps no row, whereas a filter
    // without a list keeps all four.
    codes.SetCodeFilterList({});
    access_->GetDataList(codes, "", rows);
    EXPECT_TRUE(rows.empty());

    // Whatever a WHERE text tries beyond reading the list's two tables is refused.
    access_->SetPassword(a23, "pw");
    // One text closes the condition and adds a second statement, two read tables outside the list,
    // and the last calls a function that loads code. All must end in EVX100 with no rows.
    const char* refused[] = {
        "1=1 ); DROP TABLE CmDataManage; --",
        "( exists ( select Hash from XqDataPassword ) )",
        "( KomonsakiCode = ( select UserName from XqAccessLog ) )",
        "( load_extension('x') IS NULL )",
    };
    for (const char* where : refused) {
        SCOPED_TRACE(where);
        EXPECT_EQ(access_->GetDataList(CVelkXQMDataListFilter(where), "", rows), 0);
        EXPECT_TRUE(rows.empty());
        EXPECT_EQ(TarnCreateErrorInfo().code, "EVX100");
    }
    // The sort text is checked too, not only the WHERE text.
    EXPECT_EQ(access_->GetDataList(CVelkXQMDataListFilter(""), "KomonsakiCode; DROP TABLE x", rows), 0);
    EXPECT_EQ(List("").size(), 4u);
}

TEST_F(VelkXQManageTest, StatesSecurityAndTheDatabasesProperties) {
    int64_t key = XqTestAddDataSet(db_);
    DATAPROPERTY property;
    // A leftover value that must be gone after the call, which shows that the whole structure is
    // filled anew.
    property.Comment = "stale";
    ASSERT_EQ(access_->GetDataProperty(key, property, 0), 1);
    EXPECT_EQ(property.CompletionFlag, 0);
    EXPECT_EQ(property.Comment, "");
    // The 2 becomes the completion state and the 1 the read-only flag, as the next read confirms.
    ASSERT_EQ(access_->UpdateDataStatus(key, 2, 1, 0), 1);
    access_->GetDataProperty(key, property, 0);
    EXPECT_EQ(property.CompletionFlag, 2);
    EXPECT_EQ(property.ReadOnlyFlag, 1);
    EXPECT_EQ(VelkXQMGetDataStatusInfo().at(2), "作成完了（電子変換済）");

    TarnPtr<CVelkXQMSecurity> security;
    ASSERT_EQ(access_->GetSecurity(key, security.out(), 0), 1);
    EXPECT_EQ(security->GetMaskMode(), 1);  // masked unless the master says otherwise

    // The 1 comes back below as the answer of IsSecuredDatabase, the 2 as Kind and the text as the
    // business database's name.
    XqCatalogue::SetDatabaseSecurity(db_.id, 1, 2, "DATABASE(既定)");
    TarnPtr<CVelkXQMAuthCheck> auth;
    VelkXQMCreateInstance(VELKXQM_AUTHCHECK, auth.out());
    ASSERT_EQ(auth->Initialize("TOLVE", "Wq70", "SERVER1", "Data1"), 1);
    int32_t value = 0;
    auth->IsSecuredDatabase(value, 0);
    EXPECT_EQ(value, 1);
    auth->GetAccessRight(key, value, 0);
    EXPECT_EQ(value, 1);
    XqSetAccessDenied(db_.id, key, XqCurrentUserName(), true);
    // The object is not initialised again, so the change from 1 to 0 shows that the right is read
    // at each call.
    auth->GetAccessRight(key, value, 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(access_->CheckAccess(key, 0), 0);
    // The same denial has its own code here, EVX310, whereas the log writer reports it as EVX410.
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVX310");

    TarnPtr<CVelkXQMSecureDatabase> secure;
    VelkXQMCreateInstance(VELKXQM_SECUREDATABASE, secure.out());
    ASSERT_EQ(secure->Initialize("TOLVE", "Wq70", "SERVER1", "Data1"), 1);
    CVelkXQMSecureDatabaseProperty p;
    ASSERT_EQ(secure->GetProperty(p, 0), 1);
    EXPECT_EQ(p.Kind, 2);
    EXPECT_EQ(p.BopDatabaseName, "DATABASE(既定)");
}

}  // namespace
}  // namespace wq
