// The data set's save as all or nothing: a step that fails midway (a table writer that
// throws, the database refusing a row or the access-log entry) and a process killed in
// the middle of the save leave both files of the data set as they were, and the data set
// object ready for another save; the access-log entries with and without the lock; the
// defaults and the recalculation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "data/CWQCodeData.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "dataset/testing/DataSetFiles.h"
#include "dataset/testing/StepProbe.h"
#include "platform/VelkCOSE/CVelkCOSEBopData.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkWnd/testing/RecordingProcessingMsg.h"
#include "platform/VelkXQManage/CVelkXQMAccess.h"
#include "platform/TarnBase/TarnBpStringEncode16.h"
#include "platform/Windows/MessageBox.h"
#include "platform/XqCatalogue/testing/XqFailingVfs.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQSisan.h"

namespace wq {
namespace {

YMDDATA Ymd(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    CWQYMDCalc().SetWareki(&d);
    return d;
}

class CWQDataWriteTest : public TableTestFixture {
protected:
    // A business made through the platform: its master, a settings row, one office, one
    // asset type and one fixed asset.
    int32_t NewBusiness(const char* code = "000123") {
        KANYOSAKI k;
        k.KomonsakiCode = code;
        k.CmEN16_KomonsakiName = "保存テスト事業者";
        k.HojinKojinKubun = 2;
        k.JigyonendoFrom = Ymd(20230101);
        k.JigyonendoTo = Ymd(20231231);
        CWQDB db("TOLVE", "Wq70");
        db.SetDBInfo("SERVER1", "Data1", database_.location);
        EXPECT_EQ(db.WriteData(&k), 1);
        const int32_t key = db.GetDataKey();
        AddRowTo(key, "WqKanyosaki",
                 {{"SeturituYMD", "2015-04-01"}, {"SisanLength", 4}, {"IkkatuSisanLength", 4},
                  {"HonsitenLength", 4}, {"BumonLength", 2}, {"GensonGroupLength", 2}, {"TiikiLength", 2},
                  {"SisanSyuruiLength", 2}, {"BukatsuLength", 2}, {"HasuuSyoukyaku", 1}, {"HasuuZanzon", 1},
                  {"HasuuLease", 1}});
        AddRowTo(key, "WqHonsiten",
                 {{"DataCounter", 0}, {"Code", "0001"}, {"HonsitenNaibuCode", "00000001"}, {"Name", "本店"}});
        AddRowTo(key, "WqSisanSyurui", {{"DataCounter", 0}, {"SisanSyuruiNaibuCode", "00000001"}, {"Code", "06"},
                                        {"Name", "工具器具備品"}, {"BunriuKubun", 1}, {"Shoukyakukubun", 1}});
        AddRowTo(key, "WqSisan",
                 {{"SisanNaibuCode", "000000000100"}, {"SisanCode", "0100"}, {"SisanSyuruiNaibuCode", "00000001"},
                  {"SyutokuNengappiGengou", 5}, {"SyutokuNengappiYY", 2}, {"SyutokuNengappiMM", 4},
                  {"SyutokuNengappiDD", 1}, {"KyouyouNengappiGengou", 5}, {"KyouyouNengappiYY", 2},
                  {"KyouyouNengappiMM", 4}, {"KyouyouNengappiDD", 1}, {"CyutoKeisanKubun", 1},
                  {"Shoukyakukubun", 1}, {"ShoukyakuHouhou", 2}, {"TaiyouNennsuu", 10},
                  {"KaiteiSyutokugaku", 1000000.0}, {"Kisyuchoubokakaku", 800000.0}, {"ShoukyakuJishiritu", 100},
                  {"JigyouSenyouWariaiBunsi", "100"}, {"JigyouSenyouWariaiBunbo", "100"}});
        return key;
    }

    std::unique_ptr<CWQData> Load(int32_t key) {
        auto data = std::make_unique<CWQData>();
        data->CreateClass();
        data->GetDB()->SetDBInfo("SERVER1", "Data1", database_.location);
        data->GetDB()->SetDataKey(key);
        data->SetShowProgress(0);
        data->ReadData(1);
        return data;
    }

    DataSetSnapshot Take(int32_t key) { return TakeSnapshot(database_.id, key); }
    void ExpectUnchanged(const DataSetSnapshot& before, int32_t key) {
        const std::vector<std::string> changes = SnapshotDifferences(before, Take(key));
        EXPECT_TRUE(changes.empty()) << Joined(changes);
    }

    // Adds a trigger to a file that refuses every new row of the table, as a database that
    // fails in the middle of a save would.
    void RefuseInserts(const std::filesystem::path& path, const std::string& table) {
        XqSqliteDb file = XqSqliteDb::Open(path, XqSqliteDb::Mode::ReadWrite);
        XqSqliteStmt st(file.get(), "CREATE TRIGGER refuse_insert BEFORE INSERT ON " + XqQuoteIdentifier(table) +
                                        " BEGIN SELECT RAISE(ABORT, 'disk refused the row'); END");
        st.Step();
    }

    std::vector<std::string> boxes_;
    ScopedMessageBoxHandler handler_{[this](const std::string& text, const std::string&, uint32_t) {
        boxes_.push_back(text);
        return IDOK;
    }};
};

TEST_F(CWQDataWriteTest, ASaveWritesEveryTableInItsOrderAndCommitsThemTogether) {
    const int32_t key = NewBusiness();
    std::unique_ptr<CWQData> data = Load(key);
    db_.reset();
    data->GetKanyosaki()->GetData()->HasuuSyoukyaku = 3;
    static_cast<HONSITEN*>(data->GetHonsiten()->GetDataPtr("0001"))->Name = "新本店";
    data->GetSisan()->GetDataFromIndex(0)->SisanMeishou = "旋盤";
    RecordingProcessingMsg window;
    StepProbe probe;

    EXPECT_EQ(data->WriteData(), 1);

    EXPECT_EQ(probe.Steps(), (std::vector<std::string>{
                                 "関与先情報", "本支店情報", "部門情報", "減損グループ情報", "地域情報", "資産種類情報",
                                 "一括償却資産情報", "一括償却合計情報（決算調整方式）", "一括償却合計情報（申告調整方式）",
                                 "固定資産情報", "法人税別表情報", "少額資産情報", "リース資産情報"}));
    std::vector<std::string> messages;
    for (const std::string& call : window.Calls())
        if (call.rfind("SetMessageString(", 0) == 0 && call.find("保存しています") != std::string::npos &&
            (messages.empty() || messages.back() != call))
            messages.push_back(call);
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages.front(), "SetMessageString(関与先情報を保存しています。)");
    EXPECT_NE(std::find(messages.begin(), messages.end(), "SetMessageString(一括償却合計情報を保存しています。)"),
              messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "SetMessageString(法人税別表情報を保存しています。)"),
              messages.end());
    EXPECT_EQ(window.Calls().back(), "End()");
    EXPECT_EQ(CaughtWQ([&] { data->GetDB()->GetSession(); }).GetMessage(), "LPVELKDBA_SESSION NULL POINTER ERROR");
    data.reset();

    std::unique_ptr<CWQData> again = Load(key);
    EXPECT_EQ(again->GetKanyosaki()->GetData()->HasuuSyoukyaku, 3);
    EXPECT_EQ(again->GetHonsiten()->GetDataPtr("0001")->Name, "新本店");
    EXPECT_EQ(again->GetSisan()->GetDataFromIndex(0)->SisanMeishou, "旋盤");
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(CWQDataWriteTest, AStepThatFailsRollsBackTheWholeSaveAndNamesTheStep) {
    const int32_t key = NewBusiness();
    std::unique_ptr<CWQData> data = Load(key);
    CWQDB& db = *data->GetDB();
    db_.reset();
    const DataSetSnapshot before = Take(key);
    RecordingProcessingMsg window;

    CWQException e;
    {
        // The first step after the master: the master's row has been saved (with its
        // access-log entry) inside the transaction by then.
        StepProbe probe("関与先情報");
        e = CaughtWQ([&] { data->WriteData(); });
        EXPECT_EQ(probe.Steps(), std::vector<std::string>{"関与先情報"});
    }

    EXPECT_EQ(e.GetMessage(),
              "関与先情報（WqKanyosaki）を保存できなかったため、データを保存しませんでした。"
              "データは保存前のまま変わっていません。\ninjected failure");
    ASSERT_GT(e.GetTraceCount(), 0);
    EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "WriteData()");
    ExpectUnchanged(before, key);
    // The window: started, ranged over the three records in memory, captioned, and ended
    // with the failure.
    const std::vector<std::string> calls = window.Calls();
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[0], "Start(2,18,0)");
    EXPECT_EQ(calls[1], "PBM_SETRANGE(0,0x30000)");
    EXPECT_EQ(calls[2], "PBM_SETPOS(0,0x0)");
    EXPECT_EQ(calls[3], "SetWindowCaption(保存)");
    EXPECT_EQ(calls[4], "SetMessageString(関与先情報を保存しています。)");
    EXPECT_EQ(calls.back(), "End()");
    // The object keeps the data set open, its connection let go, ready for another save.
    EXPECT_EQ(db.GetDataKey(), key);
    EXPECT_NE(db.GetDataLock(), nullptr);
    EXPECT_EQ(CaughtWQ([&] { db.GetSession(); }).GetMessage(), "LPVELKDBA_SESSION NULL POINTER ERROR");
    EXPECT_EQ(data->_fnTotalDataCountInMemory(), 3);

    // Later steps fail with more of the data set written inside the transaction; the same
    // object saves again each time, and the last save, with nothing failing, goes through.
    const struct {
        const char* step;
        const char* table;
    } later[] = {{"本支店情報", "WqHonsiten"}, {"固定資産情報", "WqSisan"}, {"リース資産情報", "WqLeaseSisan"}};
    for (const auto& c : later) {
        SCOPED_TRACE(c.step);
        StepProbe probe(c.step);
        const CWQException failed = CaughtWQ([&] { data->WriteData(); });
        EXPECT_EQ(failed.GetMessage().rfind(std::string(c.step) + "（" + c.table + "）を保存できなかったため", 0), 0u)
            << failed.GetMessage();
        ASSERT_FALSE(probe.Steps().empty());
        EXPECT_EQ(probe.Steps().front(), "関与先情報");
        EXPECT_EQ(probe.Steps().back(), c.step);
        ExpectUnchanged(before, key);
    }
    EXPECT_EQ(data->WriteData(), 1);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(CWQDataWriteTest, ARowTheDatabaseRefusesRollsBackTheWholeSave) {
    const int32_t key = NewBusiness();
    std::unique_ptr<CWQData> data = Load(key);
    db_.reset();
    RefuseInserts(XqCatalogue::DataSetPath(database_.id, key), "WqSisan");
    const DataSetSnapshot before = Take(key);
    ProgressMessages window;

    CWQException e = CaughtWQ([&] { data->WriteData(); });

    EXPECT_EQ(e.GetMessage().rfind("固定資産情報（WqSisan）を保存できなかったため", 0), 0u) << e.GetMessage();
    ExpectUnchanged(before, key);
}

TEST_F(CWQDataWriteTest, AMasterSaveThatFailsSavesNothingAndGivesZero) {
    const int32_t key = NewBusiness();
    std::unique_ptr<CWQData> data = Load(key);
    db_.reset();
    // The master's row is updated first; its access-log entry then fails.
    RefuseInserts(XqCatalogue::MasterPath(database_.id), "XqAccessLog");
    const DataSetSnapshot before = Take(key);
    ProgressMessages window;
    StepProbe probe;

    EXPECT_EQ(data->WriteData(), 0);

    EXPECT_TRUE(probe.Steps().empty()) << "no table is written after a refused master save";
    ExpectUnchanged(before, key);
    EXPECT_NE(data->GetDB()->GetDataLock(), nullptr);
}

TEST_F(CWQDataWriteTest, ANewDataSetWhoseSaveFailsIsNotCreated) {
    db_.reset();
    const FileTables master = ReadTables(XqCatalogue::MasterPath(database_.id));
    ProgressMessages window;
    CWQData data;
    data.CreateClass();
    data.GetDB()->SetDBInfo("SERVER1", "Data1", database_.location);
    KANYOSAKI& k = *data.GetKanyosaki()->GetData();
    k.KomonsakiCode = "000777";
    k.HojinKojinKubun = 2;
    k.JigyonendoFrom = Ymd(20240101);
    k.JigyonendoTo = Ymd(20241231);

    StepProbe probe("関与先情報");
    const CWQException first = CaughtWQ([&] { data.WriteData(); });

    EXPECT_EQ(ReadTables(XqCatalogue::MasterPath(database_.id)), master);
    // Neither the key nor the lock of the master row that was rolled back stays: the next
    // save creates the data set afresh, and fails or succeeds as the first did, rather
    // than saving into a data set that is not.
    EXPECT_EQ(data.GetDB()->GetDataKey(), 0);
    EXPECT_EQ(data.GetDB()->GetDataLock(), nullptr);
    StepProbe failsAgain("関与先情報");
    const CWQException again = CaughtWQ([&] { data.WriteData(); });
    EXPECT_EQ(again.GetMessage(), first.GetMessage());
    EXPECT_EQ(ReadTables(XqCatalogue::MasterPath(database_.id)), master);
    EXPECT_EQ(data.GetDB()->GetDataKey(), 0);
}

TEST_F(CWQDataWriteTest, ASaveKilledMidwayLeavesTheDataSetAsItWasAndOpenable) {
    const int32_t key = NewBusiness();
    db_.reset();
    const DataSetSnapshot before = Take(key);
    ProgressMessages window;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Never destroyed: the kill ends the process.
        auto* data = Load(key).release();
        CWQData::SetSaveStepHook([&](const std::string& step) {
            // The last step: every other table is written inside the transaction by then.
            if (step != "リース資産情報") return;
            const char held = 'y';
            (void)!::write(fds[1], &held, 1);
            for (;;) ::pause();
        });
        try {
            data->WriteData();
        } catch (...) {
        }
        ::_exit(3);
    }
    ::close(fds[1]);
    char held = 0;
    ASSERT_EQ(::read(fds[0], &held, 1), 1);
    ::close(fds[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));

    ExpectUnchanged(before, key);
    std::unique_ptr<CWQData> data = Load(key);
    EXPECT_EQ(data->GetSisan()->GetDataCount(), 1);
    EXPECT_EQ(data->GetKanyosaki()->GetData()->KomonsakiCode, "000123");
}

// Two people save two businesses of one database at the same moment, each in a process of
// its own. Both saves write the master (the business list and the access log): each waits
// its turn there, and every save is done.
TEST_F(CWQDataWriteTest, TwoProcessesSavingTwoBusinessesOfOneDatabaseAtOnceSaveEveryTime) {
    const int32_t mine = NewBusiness();
    const int32_t theirs = NewBusiness("000456");
    db_.reset();
    ProgressMessages window;
    constexpr int kSaves = 20;
    // How many of the saves were done; each process starts once both have loaded.
    const auto saves = [&](int32_t key, const std::function<bool()>& loaded) {
        std::unique_ptr<CWQData> data = Load(key);
        if (!loaded()) return -1;
        int done = 0;
        for (int i = 0; i < kSaves; ++i) {
            data->GetSisan()->GetDataFromIndex(0)->SisanMeishou = "旋盤" + std::to_string(i);
            try {
                if (data->WriteData() == 1) ++done;
            } catch (CWQException&) {
            }
        }
        return done;
    };
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(saves(theirs, [&] {
            char c = 'r';
            return ::write(toParent[1], &c, 1) == 1 && ::read(toChild[0], &c, 1) == 1;
        }));
    }
    const int done = saves(mine, [&] {
        char c = 'g';
        return ::read(toParent[0], &c, 1) == 1 && ::write(toChild[1], &c, 1) == 1;
    });
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(done, kSaves) << "saves done here";
    EXPECT_EQ(WEXITSTATUS(status), kSaves) << "saves done in the other process";
    EXPECT_TRUE(boxes_.empty()) << Joined(boxes_);
    EXPECT_EQ(Load(mine)->GetSisan()->GetDataFromIndex(0)->SisanMeishou, "旋盤" + std::to_string(kSaves - 1));
    EXPECT_EQ(Load(theirs)->GetSisan()->GetDataFromIndex(0)->SisanMeishou, "旋盤" + std::to_string(kSaves - 1));
}

// Another process holds a file of the database locked for as long as it likes. A load or a
// save waits for it a bounded time in all, not once per statement it tries, and then says
// the data is in use.
TEST_F(CWQDataWriteTest, AFileHeldByAnotherProcessStopsALoadOrASaveAfterOneBoundedWait) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    std::unique_ptr<CWQData> loaded = Load(key);
    loaded->GetSisan()->GetDataFromIndex(0)->SisanMeishou = "旋盤";
    struct Case {
        const char* name;
        std::string file;
        std::function<void()> operation;
    };
    const std::string master = XqCatalogue::MasterPath(database_.id).string();
    const std::string dataSet = XqCatalogue::DataSetPath(database_.id, key).string();
    const Case cases[] = {
        {"save, master held", master, [&] { loaded->WriteData(); }},
        {"save, data set held", dataSet, [&] { loaded->WriteData(); }},
        {"load, master held", master, [&] { Load(key); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Waits started right after one that ran out give up at once; this case's first
        // wait must not.
        if (&c != &cases[0]) std::this_thread::sleep_for(std::chrono::milliseconds(kXqLockWaitMs));
        boxes_.clear();
        int held[2];
        ASSERT_EQ(::pipe(held), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            sqlite3* other = nullptr;
            sqlite3_open(c.file.c_str(), &other);
            const char ok = sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK ? 'y' : 'n';
            (void)!::write(held[1], &ok, 1);
            for (;;) ::pause();
        }
        char answer = 0;
        ASSERT_EQ(::read(held[0], &answer, 1), 1);
        ASSERT_EQ(answer, 'y');
        const auto start = std::chrono::steady_clock::now();
        std::string message;
        try {
            c.operation();
        } catch (CWQException& e) {
            message = e.GetMessage();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(held[0]);
        ::close(held[1]);
        EXPECT_THAT(message + Joined(boxes_), ::testing::HasSubstr("使用中"));
        EXPECT_GE(seconds, kXqLockWaitMs / 1000.0 - 0.5) << "it waited for its turn";
        EXPECT_LT(seconds, kXqLockWaitMs / 1000.0 * 1.6) << "one wait, not one per statement";
    }
}

// The data set and its master row commit as one. A commit that cannot write the data set's
// file, or the master's (a full disk), saves neither: both files stay as they were, byte for
// byte, and the message says so. The same object saves once the disk takes writes again.
TEST_F(CWQDataWriteTest, ACommitThatFailsOnEitherFileSavesNeither) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    const std::string files[] = {"/data/" + std::to_string(key) + ".sqlite", "/master.sqlite"};
    std::unique_ptr<CWQData> data = Load(key);
    data->GetKanyosaki()->GetData()->CmEN16_KomonsakiName = "新しい名前";
    data->GetSisan()->GetDataFromIndex(0)->SisanMeishou = "旋盤";
    const DataSetSnapshot before = Take(key);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        XqFailingVfs vfs;
        // Every table is written inside the transaction by the last step; the files
        // themselves are written by the commit.
        CWQData::SaveStepHook previous = CWQData::SetSaveStepHook([&](const std::string& step) {
            if (step == "リース資産情報") vfs.FailWritesOf(file);
        });

        const CWQException e = CaughtWQ([&] { data->WriteData(); });

        CWQData::SetSaveStepHook(previous);
        vfs.FailWritesOf("");
        EXPECT_GT(vfs.Failures(), 0);
        EXPECT_EQ(e.GetMessage().rfind("保存を確定できなかったため、データを保存しませんでした。"
                                       "データは保存前のまま変わっていません。\n",
                                       0),
                  0u)
            << e.GetMessage();
        ExpectUnchanged(before, key);
    }
    EXPECT_EQ(data->WriteData(), 1);
    data.reset();
    std::unique_ptr<CWQData> again = Load(key);
    EXPECT_EQ(again->GetKanyosaki()->GetData()->CmEN16_KomonsakiName, "新しい名前");
    EXPECT_EQ(again->GetSisan()->GetDataFromIndex(0)->SisanMeishou, "旋盤");
}

// A save the files or the master refuse says why and where in the person's words: the
// cause (read-only file or folder, a file another connection holds, a full disk, a damaged
// or missing file, a business code another data set has, a data set read without its lock)
// and the table, and names no asset when the asset is not at fault. Nothing is half written.
TEST_F(CWQDataWriteTest, ARefusedSaveSaysWhyAndWhereAndWritesNothing) {
    const int32_t key = NewBusiness();
    // A second business the first may not take the code of.
    {
        KANYOSAKI other;
        other.KomonsakiCode = "000456";
        other.CmEN16_KomonsakiName = "別の事業者";
        other.HojinKojinKubun = 2;
        other.JigyonendoFrom = Ymd(20230101);
        other.JigyonendoTo = Ymd(20231231);
        CWQDB db("TOLVE", "Wq70");
        db.SetDBInfo("SERVER1", "Data1", database_.location);
        ASSERT_EQ(db.WriteData(&other), 1);
    }
    db_.reset();
    ProgressMessages window;
    const std::filesystem::path file = XqCatalogue::DataSetPath(database_.id, key);
    const std::string dataFile = "/data/" + std::to_string(key) + ".sqlite";
    const std::string masterFile = "/master.sqlite";
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const auto putBack = [&] {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    };

    struct Case {
        const char* name;
        // Breaks the files or the object after the load, and mends them again.
        std::function<void(XqFailingVfs&, CWQData&)> breakIt;
        std::function<void(XqFailingVfs&)> mend;
        const char* cause;
        // The table named; empty for the commit, which no one table made fail.
        const char* table;
    };
    XqSqliteDb holder;
    const Case cases[] = {
        {"read-only file", [&](XqFailingVfs& vfs, CWQData&) { vfs.OpenReadOnly(dataFile); },
         [&](XqFailingVfs& vfs) { vfs.OpenReadOnly(""); }, "データファイルまたはそのフォルダーが読み取り専用のため",
         "WqKanyosaki"},
        {"read-only master", [&](XqFailingVfs& vfs, CWQData&) { vfs.OpenReadOnly(masterFile); },
         [&](XqFailingVfs& vfs) { vfs.OpenReadOnly(""); }, "データファイルまたはそのフォルダーが読み取り専用のため",
         "CmDataManage"},
        {"read-only folder", [&](XqFailingVfs& vfs, CWQData&) { vfs.RefuseJournalOf(dataFile); },
         [&](XqFailingVfs& vfs) { vfs.RefuseJournalOf(""); }, "データファイルまたはそのフォルダーが読み取り専用のため",
         "WqKanyosaki"},
        {"file held by another connection",
         [&](XqFailingVfs& vfs, CWQData&) {
             vfs.SkipBusyWaits();
             holder = XqSqliteDb::Open(file, XqSqliteDb::Mode::ReadWrite);
             holder.Exec("BEGIN IMMEDIATE");
         },
         [&](XqFailingVfs&) {
             holder.Exec("ROLLBACK");
             holder.Close();
         },
         // The write lock of both files is taken as the save begins, before any table.
         "データファイルを他のプロセスが使用中のため", ""},
        {"full disk while the rows are written",
         [&](XqFailingVfs& vfs, CWQData&) {
             CWQData::SetSaveStepHook([&vfs, dataFile](const std::string& step) {
                 if (step == "固定資産情報") vfs.FailWritesOf(dataFile + "-journal");
             });
         },
         [&](XqFailingVfs& vfs) {
             CWQData::SetSaveStepHook(nullptr);
             vfs.FailWritesOf("");
         },
         "ディスクの空きが不足しているため", "WqSisan"},
        {"full disk at the commit",
         [&](XqFailingVfs& vfs, CWQData&) {
             CWQData::SetSaveStepHook([&vfs, dataFile](const std::string& step) {
                 if (step == "リース資産情報") vfs.FailWritesOf(dataFile);
             });
         },
         [&](XqFailingVfs& vfs) {
             CWQData::SetSaveStepHook(nullptr);
             vfs.FailWritesOf("");
         },
         "ディスクの空きが不足しているため", ""},
        {"garbage file",
         [&](XqFailingVfs&, CWQData&) {
             std::ofstream out(file, std::ios::binary | std::ios::trunc);
             out << std::string(8192, 'x');
         },
         [&](XqFailingVfs&) { putBack(); }, "データファイルが壊れているか、データベースではないため", "WqKanyosaki"},
        {"missing file", [&](XqFailingVfs&, CWQData&) { std::filesystem::remove(file); },
         [&](XqFailingVfs&) { putBack(); }, "データファイルが見つからないため", "XqAccessLog"},
        {"business code of another data set",
         [&](XqFailingVfs&, CWQData& data) { data.GetKanyosaki()->GetData()->KomonsakiCode = "000456"; },
         [&](XqFailingVfs&) {}, "事業者コードが同じ事業年度の他のデータと重複しているため", "CmDataManage"},
        {"read without its lock", [&](XqFailingVfs&, CWQData& data) { data.GetDB()->ReleaseLock(); },
         [&](XqFailingVfs&) {}, "データをロックしないで読み込んだため", "CmDataManage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XqFailingVfs vfs;
        std::unique_ptr<CWQData> data = Load(key);
        data->GetSisan()->GetDataFromIndex(0)->SisanMeishou = "旋盤";
        const DataSetSnapshot before = Take(key);
        c.breakIt(vfs, *data);

        const CWQException e = CaughtWQ([&] { data->WriteData(); });

        c.mend(vfs);
        const std::string& text = e.GetMessage();
        EXPECT_NE(text.find(std::string(c.cause) + "、データを書き込めませんでした。"), std::string::npos) << text;
        if (*c.table != '\0') {
            EXPECT_NE(text.find(std::string("テーブル[") + c.table + "]"), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("テーブル["), std::string::npos) << text;
        }
        EXPECT_EQ(text.find("資産コード"), std::string::npos) << "the asset is not at fault: " << text;
        ExpectUnchanged(before, key);
        EXPECT_EQ(data->GetDB()->GetDataKey(), key);
    }
}

// A code outside its column's set (a method, a kind, a class) is refused by the save before
// anything is written, naming the column and the record, and the same value put into the
// file by hand is refused by the load in the same words: what the load cannot take never
// reaches the file through the program.
TEST_F(CWQDataWriteTest, ACodeOutsideItsColumnsSetIsRefusedBySaveAndLoadAlike) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    struct Case {
        const char* table;
        const char* column;
        int32_t value;
        // What the business holds, put back after the case.
        int32_t stored;
        std::function<void(CWQData&, int32_t)> set;
        const char* codes;
        // The record's code, as both sides name it; none for the one settings row.
        const char* record;
    };
    const auto sisan = [](CWQData& d) { return d.GetSisan()->GetDataFromIndex(0); };
    const auto syurui = [](CWQData& d) { return d.GetSisanSyurui()->GetSisanSyuruiData("06"); };
    const auto settings = [](CWQData& d) -> KANYOSAKI& { return *d.GetKanyosaki()->GetData(); };
    const char* const kMethods = "0、1、2、3、4、5、6";
    const Case cases[] = {
        {"WqSisan", "ShoukyakuHouhou", 9, 2, [&](CWQData& d, int32_t v) { sisan(d)->ShoukyakuHouhou = v; }, kMethods,
         "[0100]"},
        {"WqSisan", "ShoukyakuHouhou", 7, 2, [&](CWQData& d, int32_t v) { sisan(d)->ShoukyakuHouhou = v; }, kMethods,
         "[0100]"},
        {"WqSisan", "Shoukyakukubun", 3, 1, [&](CWQData& d, int32_t v) { sisan(d)->Shoukyakukubun = v; }, "0、1、2",
         "[0100]"},
        {"WqSisanSyurui", "BunriuKubun", 5, 1, [&](CWQData& d, int32_t v) { syurui(d)->BunriuKubun = v; },
         "0、1、2、3、4", "[06]"},
        {"WqSisanSyurui", "Shoukyakukubun", 9, 1, [&](CWQData& d, int32_t v) { syurui(d)->Shoukyakukubun = v; },
         "0、1、2", "[06]"},
        {"WqSisanSyurui", "ShoukyakuHouhou", 200, 0, [&](CWQData& d, int32_t v) { syurui(d)->ShoukyakuHouhou = v; },
         kMethods, "[06]"},
        {"WqKanyosaki", "HasuuSyoukyaku", 4, 1, [&](CWQData& d, int32_t v) { settings(d).HasuuSyoukyaku = v; },
         "0、1、2、3", ""},
        {"WqKanyosaki", "HasuuZanzon", 255, 1, [&](CWQData& d, int32_t v) { settings(d).HasuuZanzon = v; },
         "0、1、2、3", ""},
    };
    const auto store = [&](const Case& c, int32_t value) {
        XqSqliteDb file = XqSqliteDb::Open(XqCatalogue::DataSetPath(database_.id, key), XqSqliteDb::Mode::ReadWrite);
        XqSqliteStmt(file.get(), Format("UPDATE %s SET %s = %d", c.table, c.column, value)).Step();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column + "=" + std::to_string(c.value));
        const std::string refusal = Format("テーブル[%s]　列[%s]：値[%d]はこの項目の区分（%s）にない値です。", c.table,
                                           c.column, c.value, c.codes);
        {
            std::unique_ptr<CWQData> data = Load(key);
            const DataSetSnapshot before = Take(key);
            c.set(*data, c.value);
            const std::string saved = CaughtWQ([&] { data->WriteData(); }).GetMessage();
            EXPECT_NE(saved.find("保存できない値があります。\n" + refusal), std::string::npos) << saved;
            if (*c.record != '\0') {
                EXPECT_NE(saved.find(c.record), std::string::npos) << saved;
            }
            ExpectUnchanged(before, key);
        }
        store(c, c.value);
        const std::string loaded = CaughtWQ([&] { Load(key); }).GetMessage();
        EXPECT_NE(loaded.find("データを読み込めませんでした。\n" + refusal), std::string::npos) << loaded;
        if (*c.record != '\0') {
            EXPECT_NE(loaded.find(c.record), std::string::npos) << loaded;
        }
        store(c, c.stored);
    }
}

// A text longer than its field and an amount that is not whole yen below 10^15 are refused
// by the save, naming the column and the asset, and the same value put into the file by
// hand is refused by the load in the same words: the load never cuts a quantity, a name or
// a remark, and never takes an amount whose figures would not add up.
TEST_F(CWQDataWriteTest, AValueTheLoadWouldCutOrCouldNotAddUpIsRefusedBySaveAndLoadAlike) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    const std::string name51(51, 'n');
    // Twenty full-width characters and one more byte: 41 bytes.
    std::string remark41;
    for (int i = 0; i < 20; ++i) remark41 += "備";
    remark41 += "x";
    struct Case {
        const char* what;
        const char* column;
        // The value as the file holds it (SQL), and as the program holds it.
        std::string stored;
        std::function<void(SISAN&)> set;
        // What the column holds again after the case.
        const char* original;
        std::string reason;
    };
    const std::string kNotWhole = "1円未満の端数がある金額です。金額は1円単位です。";
    const std::string kTooLarge = "15桁を超える金額です。金額は15桁（999兆9999億9999万9999円）までです。";
    const std::vector<Case> cases = {
        // A quantity of ten characters in a field of nine: it reached the statement as 123456789.
        {"quantity", "Suuryou", "'1234567890'", [](SISAN& s) { s.Suuryou = "1234567890"; }, "NULL",
         "文字列が10バイトあり、入る9バイトを超えています。"},
        {"quantity with a fraction", "Suuryou", "'12345678.5'", [](SISAN& s) { s.Suuryou = "12345678.5"; }, "NULL",
         "文字列が10バイトあり、入る9バイトを超えています。"},
        {"a quantity stored as a number", "Suuryou", "1234567890", [](SISAN& s) { s.Suuryou = "1234567890"; },
         "NULL", "文字列が10バイトあり、入る9バイトを超えています。"},
        {"remark", "Memo1", "'" + remark41 + "'", [&](SISAN& s) { s.Memo1 = remark41; }, "NULL",
         "文字列が41バイトあり、入る40バイトを超えています。"},
        {"unit", "Tanni", "'ｾｯﾄﾀﾝｲ'", [](SISAN& s) { s.Tanni = "ｾｯﾄﾀﾝｲ"; }, "NULL",
         "文字列が6バイトあり、入る5バイトを超えています。"},
        {"name", "SisanMeishou", "'" + name51 + "'", [&](SISAN& s) { s.SisanMeishou = name51; }, "NULL",
         "文字列が51バイトあり、入る50バイトを超えています。"},
        // An opening value of 2.5 printed as opening 2, depreciation 2, closing 1.
        {"opening 2.5", "Kisyuchoubokakaku", "2.5", [](SISAN& s) { s.Kisyuchoubokakaku = 2.5; }, "800000", kNotWhole},
        {"opening 1234.5", "Kisyuchoubokakaku", "1234.5", [](SISAN& s) { s.Kisyuchoubokakaku = 1234.5; }, "800000",
         kNotWhole},
        {"opening -0.5", "Kisyuchoubokakaku", "-0.5", [](SISAN& s) { s.Kisyuchoubokakaku = -0.5; }, "800000",
         kNotWhole},
        // A cost of 0.5 passed the check for a cost of 0 and printed 0.
        {"cost 0.5", "KaiteiSyutokugaku", "0.5", [](SISAN& s) { s.KaiteiSyutokugaku = 0.5; }, "1000000", kNotWhole},
        // Sixteen digits: 9,999,999,999,999,997 has no double and arrived as ...996, and
        // ...998 printed a closing value 1 yen off.
        {"cost of sixteen digits", "KaiteiSyutokugaku", "9999999999999997",
         [](SISAN& s) { s.KaiteiSyutokugaku = 9999999999999997.0; }, "1000000", kTooLarge},
        {"opening of sixteen digits", "Kisyuchoubokakaku", "9999999999999998.0",
         [](SISAN& s) { s.Kisyuchoubokakaku = 9999999999999998.0; }, "800000", kTooLarge},
        {"the largest of sixteen digits", "Kisyuchoubokakaku", "9999999999999999",
         [](SISAN& s) { s.Kisyuchoubokakaku = 9999999999999999.0; }, "800000", kTooLarge},
        {"10^15", "KaiteiSyutokugaku", "1000000000000000", [](SISAN& s) { s.KaiteiSyutokugaku = 1e15; }, "1000000",
         kTooLarge},
    };
    const auto store = [&](const Case& c, const std::string& value) {
        XqSqliteDb file = XqSqliteDb::Open(XqCatalogue::DataSetPath(database_.id, key), XqSqliteDb::Mode::ReadWrite);
        XqSqliteStmt(file.get(), Format("UPDATE WqSisan SET %s = %s", c.column, value)).Step();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string refusal = Format("テーブル[WqSisan]　列[%s]：", c.column) + c.reason;
        {
            std::unique_ptr<CWQData> data = Load(key);
            const DataSetSnapshot before = Take(key);
            c.set(*data->GetSisan()->GetDataFromIndex(0));
            const std::string saved = CaughtWQ([&] { data->WriteData(); }).GetMessage();
            EXPECT_NE(saved.find("保存できない値があります。\n" + refusal), std::string::npos) << saved;
            EXPECT_NE(saved.find("[0100]"), std::string::npos) << saved;
            ExpectUnchanged(before, key);
        }
        store(c, c.stored);
        const std::string loaded = CaughtWQ([&] { Load(key); }).GetMessage();
        EXPECT_NE(loaded.find("データを読み込めませんでした。\n" + refusal + "\n資産コード[0100]"), std::string::npos)
            << loaded;
        store(c, c.original);
    }
    // The largest amount and the longest texts the rule lets through load and save as they are.
    store(cases[0], "'123456789'");
    store(cases[6], "999999999999999");
    {
        std::unique_ptr<CWQData> data = Load(key);
        SISAN& s = *data->GetSisan()->GetDataFromIndex(0);
        EXPECT_EQ(s.Suuryou, "123456789");
        EXPECT_EQ(s.Kisyuchoubokakaku, 999999999999999.0);
        s.SisanMeishou = std::string(50, 'n');
        EXPECT_EQ(data->WriteData(), 1);
    }
    EXPECT_EQ(Load(key)->GetSisan()->GetDataFromIndex(0)->SisanMeishou, std::string(50, 'n'));
}

// The business master's texts are held to the room the load copies them into: the trade
// name of forty full-width characters (80 bytes, room 30) was saved whole, read back as 30
// bytes and saved again at 30; a business name of 53 to 55 bytes fits the master but was
// cut to the 52 the settings record keeps. The save refuses both, naming the column and the
// business, and the load refuses what the file holds.
TEST_F(CWQDataWriteTest, AMasterTextTheLoadWouldCutIsRefusedBySaveAndLoad) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    std::string yago;
    for (int i = 0; i < 40; ++i) yago += "屋";
    struct Case {
        const char* column;
        std::string value;
        std::string KANYOSAKI::*member;
        std::string reason;
    };
    const Case cases[] = {
        {"CmUDRO_Yago", yago, &KANYOSAKI::CmUDRO_Yago, "文字列が80バイトあり、入る30バイトを超えています。"},
        {"CmEN16_KomonsakiName", std::string(53, 'a'), &KANYOSAKI::CmEN16_KomonsakiName,
         "文字列が53バイトあり、入る52バイトを超えています。"},
        {"CmEN16_KomonsakiName", std::string(55, 'a'), &KANYOSAKI::CmEN16_KomonsakiName,
         "文字列が55バイトあり、入る52バイトを超えています。"},
    };
    const auto store = [&](const char* column, const std::string& value) {
        XqSqliteDb master = XqCatalogue::OpenMaster(database_.id);
        XqSqliteStmt st(master.get(), Format("UPDATE CmDataManage SET %s = ?1 WHERE VqDataKey = ?2", column));
        st.BindText(1, std::string(column).rfind("CmEN16_", 0) == 0 ? TarnBpStringEncode16(value) : value);
        st.BindInt(2, key);
        st.Step();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " of " + std::to_string(c.value.size()) + " bytes");
        const std::string where = Format("テーブル[CmDataManage]　列[%s]：", c.column) + c.reason + "\n事業者コード[000123]";
        std::string kept;
        {
            std::unique_ptr<CWQData> data = Load(key);
            KANYOSAKI& k = *data->GetKanyosaki()->GetData();
            kept = k.*c.member;
            k.*c.member = c.value;
            const std::string saved = CaughtWQ([&] { data->WriteData(); }).GetMessage();
            EXPECT_NE(saved.find("保存できない値があります。\n" + where), std::string::npos) << saved;
        }
        // Nothing reached the master: the next load finds the text it had.
        EXPECT_EQ(Load(key)->GetKanyosaki()->GetData()->*c.member, kept);
        store(c.column, c.value);
        // The refusal stops the load with its place rather than a box of the master's own.
        const std::string refused = CaughtWQ([&] { Load(key); }).GetMessage();
        EXPECT_NE(refused.find("データを読み込めませんでした。\n" + where), std::string::npos) << refused;
        store(c.column, c.column == std::string("CmUDRO_Yago") ? "" : "保存テスト事業者");
    }
    // The longest texts that fit load and save unchanged.
    store("CmEN16_KomonsakiName", std::string(52, 'a'));
    // Fifteen full-width characters: 30 bytes.
    const std::string yago30 = yago.substr(0, 15 * std::string("屋").size());
    {
        std::unique_ptr<CWQData> data = Load(key);
        KANYOSAKI& k = *data->GetKanyosaki()->GetData();
        EXPECT_EQ(k.CmEN16_KomonsakiName, std::string(52, 'a'));
        k.CmUDRO_Yago = yago30;
        EXPECT_EQ(data->WriteData(), 1);
    }
    EXPECT_EQ(Load(key)->GetKanyosaki()->GetData()->CmUDRO_Yago, yago30);
}

// A data set made by the program itself: created by its first save (master row, file and
// access-log entry together), then loaded again as it was saved. A first save that fails
// leaves neither a master row nor a file behind.
TEST_F(CWQDataWriteTest, ANewDataSetIsCreatedByItsFirstSaveAndLoadsAgain) {
    db_.reset();
    ProgressMessages window;
    const auto dataFiles = [&] {
        size_t n = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(XqCatalogue::DataSetPath(database_.id, 1).parent_path()))
            n += entry.path().extension() == ".sqlite" ? 1 : 0;
        return n;
    };
    const size_t filesBefore = dataFiles();
    CWQData data;
    data.CreateClass();
    data.GetDB()->SetDBInfo("SERVER1", "Data1", database_.location);
    // A new data set starts from the defaults, as the depreciation product makes one.
    data.SetDefault();
    KANYOSAKI& k = *data.GetKanyosaki()->GetData();
    k.KomonsakiCode = "000888";
    k.CmEN16_KomonsakiName = "新規事業者";
    k.HojinKojinKubun = 2;
    k.JigyonendoFrom = Ymd(20240101);
    k.JigyonendoTo = Ymd(20241231);
    k.HasuuSyoukyaku = 3;
    {
        StepProbe probe("固定資産情報");
        CaughtWQ([&] { data.WriteData(); });
    }
    EXPECT_EQ(dataFiles(), filesBefore) << "a failed first save left its file behind";

    int32_t saved = 0;
    try {
        saved = data.WriteData();
    } catch (CWQException& e) {
        FAIL() << e.GetMessage();
    }
    ASSERT_EQ(saved, 1);

    const int32_t key = data.GetDB()->GetDataKey();
    ASSERT_NE(key, 0);
    EXPECT_NE(data.GetDB()->GetDataLock(), nullptr);
    EXPECT_EQ(dataFiles(), filesBefore + 1);
    const TableRows log = ReadTables(XqCatalogue::MasterPath(database_.id))["XqAccessLog"];
    ASSERT_FALSE(log.empty());
    EXPECT_NE(std::find(log.back().begin(), log.back().end(), "VqDataKey=" + std::to_string(key)), log.back().end());
    EXPECT_NE(std::find(log.back().begin(), log.back().end(), "Operation=データの保存処理を完了"), log.back().end());
    data.GetDB()->ReleaseLock();
    std::unique_ptr<CWQData> again;
    try {
        again = Load(key);
    } catch (CWQException& e) {
        FAIL() << e.GetMessage();
    }
    const KANYOSAKI& loaded = *again->GetKanyosaki()->GetData();
    EXPECT_EQ(loaded.KomonsakiCode, "000888");
    EXPECT_EQ(loaded.CmEN16_KomonsakiName, "新規事業者");
    EXPECT_EQ(loaded.JigyonendoFrom.ymd, 20240101);
    EXPECT_EQ(loaded.HasuuSyoukyaku, 3);
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

// The partner edition: a save the partner platform does not take is still a save (1, with
// a box that says the partner was not updated), and a business without a code is not
// stored in the master at all.
TEST_F(CWQDataWriteTest, ThePartnerEditionReportsASavedDataSetAsSaved) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    std::unique_ptr<CWQData> data = Load(key);
    data->GetKanyosaki()->GetData()->HasuuSyoukyaku = 3;
    CVelkOEMInfo::Initialize(2);
    VelkCOSERefuseBopDataUpdates(true);

    const int32_t saved = data->WriteData();

    VelkCOSERefuseBopDataUpdates(false);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(boxes_, std::vector<std::string>{"データは保存しましたが、連携先の事業者情報を更新できませんでした。"});
    boxes_.clear();

    const DataSetSnapshot before = Take(key);
    data->GetKanyosaki()->GetData()->KomonsakiCode.clear();
    EXPECT_EQ(data->WriteData(), 0);
    CVelkOEMInfo::Initialize();
    EXPECT_EQ(boxes_, std::vector<std::string>{"事業者コードが入力されていないため、データを保存できません。"});
    ExpectUnchanged(before, key);
    data.reset();
    EXPECT_EQ(Load(key)->GetKanyosaki()->GetData()->HasuuSyoukyaku, 3);
}

// The load that takes the lock itself makes the open check of a protected data set, and no
// data set is saved that was opened without it or that is flagged read-only.
TEST_F(CWQDataWriteTest, AProtectedOrReadOnlyDataSetIsNotSavedWithoutItsChecks) {
    const int32_t key = NewBusiness();
    db_.reset();
    ProgressMessages window;
    CVelkXQMAccess access(database_);
    ASSERT_EQ(access.SetPassword(key, "himitsu"), 1);

    // No password given: the load stops and leaves the data set free.
    const CWQException refused = CaughtWQ([&] { Load(key); });
    EXPECT_EQ(refused.GetMessage(), "パスワードが確認できなかったため、データを開けませんでした。");
    {
        const CWQDB::PasswordPrompt previous = CWQDB::SetPasswordPrompt([](std::string& typed) {
            typed = "himitsu";
            return true;
        });
        std::unique_ptr<CWQData> data = Load(key);
        CWQDB::SetPasswordPrompt(previous);
        EXPECT_EQ(data->WriteData(), 1);
    }

    // A lock taken by hand passed no check.
    CWQData bypass;
    bypass.CreateClass();
    bypass.GetDB()->SetDBInfo("SERVER1", "Data1", database_.location);
    bypass.GetDB()->SetDataKey(key);
    ASSERT_EQ(bypass.GetDB()->LockCheck(key), 1);
    const DataSetSnapshot saved = Take(key);
    EXPECT_EQ(CaughtWQ([&] { bypass.WriteData(); }).GetMessage(),
              "パスワードの確認をしないで開いたデータのため、保存と翌期繰越はできません。データを開き直してください。");
    bypass.GetDB()->ReleaseLock();
    ExpectUnchanged(saved, key);

    ASSERT_EQ(access.SetPassword(key, ""), 1);
    ASSERT_EQ(access.UpdateDataStatus(key, 0, 1, 0), 1);
    std::unique_ptr<CWQData> data = Load(key);
    const DataSetSnapshot flagged = Take(key);
    EXPECT_EQ(CaughtWQ([&] { data->WriteData(); }).GetMessage(), "読み取り専用のデータのため、保存と翌期繰越はできません。");
    const YMDDATA from = Ymd(20230101), to = Ymd(20231231);
    data->GetKanyosaki()->GetData()->JigyonendoFrom = Ymd(20240101);
    data->GetKanyosaki()->GetData()->JigyonendoTo = Ymd(20241231);
    EXPECT_EQ(CaughtWQ([&] { data->CopyData(from, to); }).GetMessage(),
              "読み取り専用のデータのため、保存と翌期繰越はできません。");
    ExpectUnchanged(flagged, key);
}

TEST_F(CWQDataWriteTest, TheAccessLogIsWrittenOnlyForAnOpenDataSetUnlessTheLockIsNotAsked) {
    const int32_t key = NewBusiness();
    db_.reset();
    auto entries = [&] { return ReadTables(XqCatalogue::MasterPath(database_.id))["XqAccessLog"].size(); };
    CWQData data;
    data.CreateClass();
    data.GetDB()->SetDBInfo("SERVER1", "Data1", database_.location);
    const size_t first = entries();

    // No data key: nothing to write.
    EXPECT_EQ(data.WriteAccessLogNoLock("翌期繰越", "データの翌期繰越処理を完了", 4, 0), 1);
    EXPECT_EQ(entries(), first);
    data.GetDB()->SetDataKey(key);
    // Without the lock only the form that does not ask for it writes.
    EXPECT_EQ(data.WriteAccessLog("翌期繰越", "データの翌期繰越処理を完了", 4, 0), 1);
    EXPECT_EQ(entries(), first);
    EXPECT_EQ(data.WriteAccessLogNoLock("翌期繰越", "データの翌期繰越処理を完了", 4, 0), 1);
    ASSERT_EQ(entries(), first + 1);
    const std::vector<std::string> row = ReadTables(XqCatalogue::MasterPath(database_.id))["XqAccessLog"].back();
    EXPECT_NE(std::find(row.begin(), row.end(), "Operation=翌期繰越"), row.end());
    EXPECT_NE(std::find(row.begin(), row.end(), "Detail=データの翌期繰越処理を完了"), row.end());
    ASSERT_EQ(data.GetDB()->LockCheck(key), 1);
    EXPECT_EQ(data.WriteAccessLog("保存", "データの保存処理を完了", 0, 0), 1);
    EXPECT_EQ(entries(), first + 2);
    EXPECT_TRUE(boxes_.empty());

    // A database the platform does not know: the box, 0, and no exception.
    data.GetDB()->SetDBInfo("SERVER1", "NoSuchData", database_.location);
    EXPECT_EQ(data.WriteAccessLog("保存", "データの保存処理を完了", 0, 0), 0);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0],
              "アクセスログの書き込みに失敗したため、処理を継続できません。\nデータベース接続を確認してください。");
    EXPECT_EQ(entries(), first + 2);
}

TEST_F(CWQDataWriteTest, DefaultsResetTheSettingsAndEveryCodeLength) {
    const int32_t key = NewBusiness();
    std::unique_ptr<CWQData> data = Load(key);
    KANYOSAKI& k = *data->GetKanyosaki()->GetData();
    k.HasuuSyoukyaku = 3;

    data->SetDefault();

    KANYOSAKI defaults;
    data->GetKanyosaki()->GetDefaultData(&defaults);
    EXPECT_EQ(k.HasuuSyoukyaku, defaults.HasuuSyoukyaku);
    EXPECT_EQ(k.HonsitenLength, 4);
    EXPECT_EQ(data->GetHonsiten()->GetCodeLength(), defaults.HonsitenLength);
    EXPECT_EQ(data->GetSisan()->GetCodeLength(), defaults.SisanLength);
    EXPECT_EQ(data->GetSisan()->GetBunkatuCodeLength(), defaults.BukatsuLength);
}

TEST_F(CWQDataWriteTest, RecalculationWorksOutEveryAssetAsItStands) {
    const int32_t key = NewBusiness();
    std::unique_ptr<CWQData> data = Load(key);
    SISAN& s = *data->GetSisan()->GetDataFromIndex(0);
    // 1,000,000 straight line over 10 years (0.100), 800,000 left at the year's start.
    EXPECT_EQ(s.ToukiShoukyakugaku, 100000);

    s.TaiyouNennsuu = 5;  // 0.200
    data->ReCalcAll();

    EXPECT_EQ(s.ToukiShoukyakugaku, 200000);
}

}  // namespace
}  // namespace wq
