// The direct open: each answer of the platform gives its own box and leaves nothing held
// (a lock held by another process included), a protected data set asks for its password
// in both editions, a refused partner log stops the open, and an open that passes holds
// the lock, logs the open and tells the partner platform of it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/IWqOpenPrompt.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "dataset/DirectOpenTexts.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkXQMDLG/CVelkXQMPWDConfirm.h"
#include "platform/VelkXQManage/CVelkCOSE.h"
#include "platform/VelkXQManage/XqAccessRights.h"
#include "platform/VelkXQManage/XqUser.h"
#include "platform/Windows/MessageBox.h"

namespace wq {
namespace {

// Runs CWQData::DirectOpen on the fixture's database and checks for each outcome the result, the
// boxes, the lock and what reached the log or the partner. Open makes a new CWQData for every call
// and lets FakePrompt answer for the user. An open that passes keeps its lock until data_ is reset
// or replaced, so that object's lifetime matters in every test. Edition, partner refusal and the
// partner's list of opened data outlive a single object, which is why ScopedEdition, SetUp and
// TearDown put them back.
constexpr char kInUse[] = "選択したデータは現在使用中です。";
// Spelled out here and not taken from DirectOpenRefusalText, so a change of wording there makes a
// test fail.
constexpr char kRemoved[] = "選択されているデータは存在していません。\n(削除された可能性があります。)";
constexpr char kLogFailure[] =
    "アクセスログの書き込みに失敗したため、処理を継続できません。\nデータベース接続を確認してください。";

// Types what it was given into the platform's own password check, as the dialog does.
class FakePrompt : public IWqOpenPrompt {
public:
    // Counts the question before checking, so a wrong password counts too. The typed text goes
    // through the platform's check for this very data set, and any answer but 1 becomes 0.
    int32_t ConfirmPassword(const std::string& server, const std::string& database, int32_t dataKey) override {
        ++passwordAsks;
        return CVelkXQMPWDConfirm(kWqProductKey, kWqProgramKey, server, database, dataKey).Confirm(typed) == 1 ? 1 : 0;
    }
    // Answers with stateAnswer, where 1 lets the open go on and 0 cancels it.
    int32_t ConfirmDataState(const DATAPROPERTY& property) override {
        ++stateAsks;
        shownComment = property.Comment;
        return stateAnswer;
    }

    std::string typed;
    int passwordAsks = 0;
    int stateAsks = 0;
    int32_t stateAnswer = 1;
    std::string shownComment;
};

// The edition of the process while it lives.
class ScopedEdition {
public:
    explicit ScopedEdition(int32_t mode) { CVelkOEMInfo::Initialize(mode); }
    // Goes back to what Initialize sets without an argument, not to the mode found at
    // construction, so two of these should not be nested.
    ~ScopedEdition() { CVelkOEMInfo::Initialize(); }
    // A copy would put the edition back as soon as the first of the two was destroyed.
    ScopedEdition(const ScopedEdition&) = delete;
    ScopedEdition& operator=(const ScopedEdition&) = delete;
};

class CWQDataOpenTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        db_.reset();
        // The partner's list outlives the data sets, so entries of an earlier test would spoil the
        // counts.
        VelkCOSEResetOpenedData();
    }
    void TearDown() override {
        // Lifted here as well, because a test that stops at an ASSERT never reaches its own reset
        // and would leave the refusal to the next one.
        VelkCOSESetLogRefusal("");
        TableTestFixture::TearDown();
    }

    int32_t Open(int32_t key, const std::string& server = "SERVER1", const std::string& database = "Data1") {
        boxes_.clear();
        // The assignment destroys the data set of an earlier call, and with it the lock it held,
        // before DirectOpen asks for a lock again.
        data_ = std::make_unique<CWQData>();
        return data_->DirectOpen(server, database, key, prompt_);
    }
    // Sees locks of this process only; one held by another process gives false.
    bool Locked(int32_t key) const { return CVelkXQMLock::IsHeldHere(database_.id, key); }

    // Counts the platform's entries under the operation name that DirectOpen writes in the
    // standard edition. Entries made with the partner are not among them.
    int64_t LogEntries(int32_t key) {
        XqSqliteDb m = XqCatalogue::OpenMaster(database_.id, XqSqliteDb::Mode::ReadOnly);
        XqSqliteStmt st(m.get(), "SELECT COUNT(*) FROM XqAccessLog WHERE VqDataKey = ?1 AND Operation = 'データ選択'");
        st.BindInt(1, key);
        st.Step();
        return st.Int(0);
    }

    void SetPassword(int32_t key, const std::string& password) {
        TarnPtr<CVelkXQMServer> server;
        TarnPtr<CVelkXQMAccess> access;
        ASSERT_EQ(VelkXQMCreateInstance(VELKXQM_SERVER, server.out()), 1);
        server->Initialize(kWqProductKey, kWqProgramKey);
        ASSERT_EQ(server->Connect("SERVER1", 1), 1);
        ASSERT_EQ(server->GetXQAccessByName("Data1", access.out(), 0), 1);
        ASSERT_EQ(access->SetPassword(key, password), 1);
        // Let go before the disconnect, the same order DirectOpen keeps.
        access.reset();
        server->Disconnect();
    }

    FakePrompt prompt_;
    std::unique_ptr<CWQData> data_;
    std::vector<std::string> boxes_;
    ScopedMessageBoxHandler handler_{[this](const std::string& text, const std::string&, uint32_t) {
        boxes_.push_back(text);
        return IDOK;
    }};
};

TEST_F(CWQDataOpenTest, AnOpenThatPassesHoldsTheLockAndLogsIt) {
    for (int32_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        ScopedEdition edition(mode);
        // Taken anew in each pass, since the pass for edition 1 has already added an entry for
        // this key.
        const int64_t logged = LogEntries(key_);
        ASSERT_EQ(Open(key_), 1);
        EXPECT_TRUE(boxes_.empty());
        EXPECT_TRUE(Locked(key_));
        EXPECT_NE(data_->GetDB()->GetDataLock(), nullptr);
        EXPECT_EQ(data_->GetDB()->GetDataKey(), key_);
        std::string server, database, location;
        data_->GetDB()->GetDBInfo(server, database, location);
        EXPECT_EQ(location, database_.location);
        // The standard edition logs on the platform, the partner edition with the partner.
        EXPECT_EQ(LogEntries(key_), logged + (mode == 1 ? 1 : 0));
        EXPECT_EQ(VelkCOSEGetOpenedData().size(), mode == 2 ? 1u : 0u);
        // Destroying the data set is what frees the lock, and the next pass needs it free.
        data_.reset();
        EXPECT_FALSE(Locked(key_));
    }
}

TEST_F(CWQDataOpenTest, ANameThatReachesNoDatabaseSaysSoInTheEditionsWords) {
    const std::string head = "(エラーメッセージ)\n接続先('";
    const struct {
        int32_t mode;
        const char* server;
        const char* database;
        const char* reason;
    } cases[] = {
        {1, "NOSERVER", "Data1", "データベースが存在していないか、データベースへのアクセス権限がありません。"},
        {1, "SERVER1", "NoData", "データベースが存在していないか、データベースへのアクセス権限がありません。"},
        {2, "SERVER1", "NoData", "データベースが存在していないか、データベースへの利用権限がありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.server) + "/" + c.database);
        ScopedEdition edition(c.mode);
        EXPECT_EQ(Open(key_, c.server, c.database), 0);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0], head + c.server + "/" + c.database + "')への接続ができませんでした。\n(理由)\n" + c.reason);
        EXPECT_FALSE(Locked(key_));
    }
    // Asked of the function directly. The edition plays no part here, because the version text is
    // returned before the mode is looked at.
    EXPECT_EQ(DirectOpenConnectionText("S", "D", 1, true),
              "(エラーメッセージ)\n接続先('S/D')への接続ができませんでした。\n(理由)\nデータベースのバージョンが正しくありません。");
}

// Every refusal of the platform, each with its own words, in both editions. The online
// service's login refusals ("EVX350", "EVX360") never come from the local platform.
TEST_F(CWQDataOpenTest, EachRefusalOfThePlatformHasItsOwnWords) {
    // EVX010 and EVX020 share the in-use text. The unknown EVX999 gives an empty one; for
    // WqOpenRefusal::Other DirectOpen shows the platform's own message instead.
    const struct {
        const char* code;
        int32_t mode;
        const char* text;
    } cases[] = {
        {"EVX310", 1, "選択されているデータへアクセスできません。\n(ミルテKivoのログイン状況、アクセス権限を確認してください。)"},
        {"EVX310", 2, "選択されているデータへアクセスできません。\n(利用権限を確認してください。)"},
        {"EVX350", 1, "選択されているデータへアクセスできません。\n((ミルテKivoのログイン状況を確認してください。)"},
        {"EVX360", 2,
         "選択されているデータにアクセスできません。\n(異なるプロダクトコードでミルテKivoにログインしています。データを"
         "作成した時のプロダクトコードで、ミルテKivoにログインしているか確認してください。)"},
        {"EVX040", 1, kRemoved},
        {"EVX020", 2, kInUse},
        {"EVX010", 1, kInUse},
        {"EVX999", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DirectOpenRefusalText(WqAccessRefusal(c.code), c.mode), c.text);
    }
}

TEST_F(CWQDataOpenTest, ADataSetThatIsGoneOrDeniedIsRefusedWithItsBox) {
    // No data set has this key, so the platform's answer is the one for removed data.
    EXPECT_EQ(Open(key_ + 100), 0);
    EXPECT_EQ(boxes_, std::vector<std::string>{kRemoved});

    // The denial stays in place for both editions; access is checked before the lock is taken, so
    // no lock may be left.
    XqSetAccessDenied(database_.id, key_, XqCurrentUserName(), true);
    for (int32_t mode : {1, 2}) {
        ScopedEdition edition(mode);
        EXPECT_EQ(Open(key_), 0);
        EXPECT_EQ(boxes_, std::vector<std::string>{DirectOpenRefusalText(WqOpenRefusal::NoRight, mode)});
        EXPECT_FALSE(Locked(key_));
    }
}

TEST_F(CWQDataOpenTest, ADataSetLockedByAnotherProcessOrThisOneIsInUse) {
    // The child reports over ready whether it got the lock, and waits on release until the parent
    // is done.
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Holds the lock until the parent closes its end of the pipe.
        close(ready[0]);
        // Without this the child would keep a write end of its own open, its read would never see
        // the end of the pipe, and waitpid below would hang.
        close(release[1]);
        CVelkXQMLock* lock = nullptr;
        const char held = CVelkXQMLock::Acquire(database_.id, key_, &lock) == 1 ? '1' : '0';
        // _exit ends the child without running the test program's exit handlers or the rest of the
        // tests a second time.
        if (write(ready[1], &held, 1) != 1) _exit(2);
        char end = 0;
        if (read(release[0], &end, 1) < 0) _exit(3);
        _exit(0);
    }
    // With the parent's write end closed, a child that dies early makes the read below return 0
    // instead of blocking.
    close(ready[1]);
    close(release[0]);
    char held = 0;
    // Waits until the child really holds the lock, so the open below cannot come too early.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, '1');

    EXPECT_EQ(Open(key_), 0);
    EXPECT_EQ(boxes_, std::vector<std::string>{kInUse});
    EXPECT_FALSE(Locked(key_));
    // The lock is asked for before the entry is written, so a refused open leaves none.
    EXPECT_EQ(LogEntries(key_), 0);

    close(release[1]);
    close(ready[0]);
    int status = 0;
    // The child must be gone, and its lock with it, before the next open is tried.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // The other holder gone, the data set opens; a second open in this process is in use.
    ASSERT_EQ(Open(key_), 1);
    // A separate object, because Open would replace data_ and so give up the very lock this
    // checks.
    CWQData second;
    boxes_.clear();
    EXPECT_EQ(second.DirectOpen("SERVER1", "Data1", key_, prompt_), 0);
    EXPECT_EQ(boxes_, std::vector<std::string>{kInUse});
    EXPECT_TRUE(Locked(key_));
}

TEST_F(CWQDataOpenTest, AProtectedDataSetAsksForItsPasswordInBothEditions) {
    SetPassword(key_, "himitsu");
    for (int32_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        ScopedEdition edition(mode);
        prompt_.passwordAsks = 0;
        prompt_.typed = "machigai";
        EXPECT_EQ(Open(key_), 0);
        EXPECT_EQ(prompt_.passwordAsks, 1);
        EXPECT_FALSE(Locked(key_));
        EXPECT_TRUE(VelkCOSEGetOpenedData().empty());

        prompt_.typed = "himitsu";
        EXPECT_EQ(Open(key_), 1);
        // The counter was not set back after the wrong password, so the right one makes it 2.
        EXPECT_EQ(prompt_.passwordAsks, 2);
        EXPECT_TRUE(Locked(key_));
        data_.reset();
        VelkCOSEResetOpenedData();
    }
    // A data set without a password asks for none.
    const int32_t open = AddDataSet();
    prompt_.passwordAsks = 0;
    EXPECT_EQ(Open(open), 1);
    EXPECT_EQ(prompt_.passwordAsks, 0);
}

TEST_F(CWQDataOpenTest, APartnerThatRefusesTheLogStopsTheOpenWithTheLockLetGo) {
    ScopedEdition edition(2);
    for (const char* code : {"EVC2101", "EVC2105"}) {
        SCOPED_TRACE(code);
        VelkCOSESetLogRefusal(code);
        EXPECT_EQ(Open(key_), 0);
        EXPECT_EQ(boxes_, std::vector<std::string>{kLogFailure});
        // DirectOpen takes the lock before it logs, so this shows that the refusal gave it back.
        EXPECT_FALSE(Locked(key_));
        EXPECT_TRUE(VelkCOSEGetOpenedData().empty());
        EXPECT_EQ(data_->GetDB()->GetDataLock(), nullptr);
    }
    VelkCOSESetLogRefusal("");
    EXPECT_EQ(Open(key_), 1);
    EXPECT_EQ(VelkCOSEGetOpenedData(), std::vector<std::string>{"SERVER1/Data1/" + std::to_string(key_)});
}

TEST_F(CWQDataOpenTest, ANotableStateIsShownAndCancellingItLeavesTheDataSetFree) {
    TarnPtr<CVelkXQMServer> server;
    TarnPtr<CVelkXQMAccess> access;
    ASSERT_EQ(VelkXQMCreateInstance(VELKXQM_SERVER, server.out()), 1);
    server->Initialize(kWqProductKey, kWqProgramKey);
    server->Connect("SERVER1", 1);
    ASSERT_EQ(server->GetXQAccessByName("Data1", access.out(), 0), 1);
    // Gives the data set a state that the open has to show to the user.
    ASSERT_EQ(access->UpdateDataStatus(key_, 1, 0, 0), 1);
    access.reset();
    server->Disconnect();

    prompt_.stateAnswer = 0;
    EXPECT_EQ(Open(key_), 0);
    EXPECT_EQ(prompt_.stateAsks, 1);
    // Cancelling is the user's own choice, so no box follows it.
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(Locked(key_));

    prompt_.stateAnswer = 1;
    EXPECT_EQ(Open(key_), 1);
    EXPECT_EQ(prompt_.stateAsks, 2);
    EXPECT_TRUE(Locked(key_));
}

}  // namespace
}  // namespace wq
