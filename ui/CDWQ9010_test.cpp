/*
 * Runs the list dialog against a handful of data sets added before each test and checks the rows
 * it shows, the boxes it raises and the lock it hands over. DoModal blocks, so a test first
 * registers a callback with the driver under the dialog's class name; the callback runs while the
 * dialog is up, presses keys and copies out what it sees, and the assertions follow once DoModal
 * has returned. The search, confirmation and password dialogs opened from the list are steered the
 * same way, or by answers set per class and field. Locks are checked by asking whether this
 * process holds the data set's key, since a chosen data set stays locked until the dialog or the
 * caller releases it.
 */
#include "ui/CDWQ9010.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <QApplication>

#include "ui/CDWQ0030.h"
#include "ui/CDWQ0100.h"
#include "ui/CDWQ0101.h"
#include "ui/CDWQ0102.h"
#include "ui/testing/WqSelectTesting.h"
#include "platform/TarnView/ZVScreenshot.h"
#include "platform/TarnView/CZVListCtrl.h"
#include "platform/TarnView/testing/ZVKeys.h"
#include "platform/VelkXQManage/VelkXQMErrors.h"
#include "platform/VelkXQManage/XqAccessRights.h"
#include "platform/VelkXQManage/VelkXQManage.h"
#include "platform/TolveHome/TolveHome.h"
#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::BopDatabase;
using testing::BopRecord;

class CDWQ9010Test : public testing::WqSelectTest {
protected:
    // The counts in the tests rest on these five data sets: with the base filter for individuals
    // the list has four rows, without it five.
    void SetUp() override {
        WqSelectTest::SetUp();
        // Three individuals, one of them with two fiscal years, and a corporation.
        k1 = AddDataSet("0001", "山田商店", "2023-01-01", "2023-12-31");
        // The older fiscal year goes in first, so the latest year standing on top cannot come from
        // the order of insertion.
        k2old = AddDataSet("0002", "佐藤工務店", "2022-01-01", "2022-12-31");
        k2 = AddDataSet("0002", "佐藤工務店", "2023-01-01", "2023-12-31");
        k3 = AddDataSet("0003", "鈴木農園", "2023-04-01", "2024-03-31");
        // The one data set the base filter has to keep out. Its code also serves as a business
        // that exists but is not listed.
        kCorp = AddDataSet("0100", "株式会社テスト", "2023-04-01", "2024-03-31", 1);
    }

    // Set up as the workflow controller does for a run.
    void SetUpAsTheRun(CDWQ9010& list, int selectMode = 1, const std::string& code = "") {
        // Tests that skip this helper run without a base filter, and their list then holds the
        // corporation too.
        list.SetBaseFilter("HojinKojinKubun = 2");
        list.SetHelpFlag(0);
        list.SetKivoInstall(1);
        // Mode 2 opens a data set without asking about its state; the tests that need mode 0 set
        // the dialog up themselves.
        list.SetOpenMode(2);
        // Select mode 2 is a launched run, which looks for the code; mode 1 is a start by a
        // person, where the code is ignored.
        list.SetSelectKey(selectMode, code);
    }

    // Gives column 0 in display order, so comparing the result checks the sorting as well as the
    // filter. It also works after DoModal has returned, as the dialog object still has its rows.
    std::vector<std::string> Codes(const CDWQ9010& list) {
        std::vector<std::string> codes;
        for (int r = 0; r < list.GetItemCount(); ++r) codes.push_back(list.GetItemText(r, 0));
        return codes;
    }
    // Gives 0 when no row is selected.
    int32_t Selected(const CDWQ9010& list) {
        int32_t key = 0;
        return list.GetSelectedDataKey(key) ? key : 0;
    }
    // A failed ASSERT leaves only this helper, and the calling callback goes on with whatever row
    // was selected before.
    void Select(CDWQ9010& list, int64_t key) {
        int row = -1;
        ASSERT_TRUE(list.GetItemByDataKey(static_cast<int32_t>(key), row));
        list.SelectItem(row);
    }

    int64_t k1 = 0, k2old = 0, k2 = 0, k3 = 0, kCorp = 0;
    // Keeps a lock taken inside a callback alive after that callback's locals are gone, so that
    // the data set is still in use when Enter is pressed.
    TarnPtr<CVelkXQMLock> heldLock;
};

TEST_F(CDWQ9010Test, ListsIndividualsInCodeOrderWithTheLatestYearFirst) {
    CDWQ9010 list;
    SetUpAsTheRun(list);
    std::vector<std::string> row0;
    driver.OnNextDialog("CDWQ9010", [&](CZVDialog&) {
        for (int c = 0; c < 7; ++c) row0.push_back(list.GetItemText(0, c));
        list.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(list.DoModal(), IDCANCEL);
    EXPECT_EQ(list.GetWindowTextA(), "開く");
    EXPECT_THAT(Codes(list), ElementsAre("0001", "0002", "0002", "0003"));
    // The dates are shown in the Japanese era: Reiwa year = 2023 - 2018 = 5, hence R05.01.01 for
    // 2023-01-01.
    EXPECT_THAT(row0, ElementsAre("0001", "山田商店", "R05.01.01", "R05.12.31", "個人", "未設定", "R06.01.10 09:30:00"));
    EXPECT_EQ(list.GetFilterRecord().HojinKojinKubun, 2);
    // The helper passes help flag 0, and the bar must then have no F1.
    EXPECT_FALSE(list.GetFuncBar()->HasKey(VK_F1));
    // 114, 115 and 116 are the virtual key codes of F3, F4 and F5.
    for (int key : {114, 115, 116, VK_RETURN, VK_ESCAPE}) EXPECT_TRUE(list.GetFuncBar()->HasKey(key)) << key;
}

TEST_F(CDWQ9010Test, ALaunchedRunPreselectsItsBusiness) {
    struct Case {
        int selectMode;
        std::string code;
        int64_t* selected;
    } cases[] = {
        {2, "0002", &k2},  // the latest of its fiscal years
        {2, "0003", &k3},
        {2, "", &k1},      // launched without a business: the list's own first row
        {1, "0003", &k1},  // started by a person: no preselection
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " mode " + std::to_string(c.selectMode));
        CDWQ9010 list;
        SetUpAsTheRun(list, c.selectMode, c.code);
        // Selected never gives -1 for a missing selection, so this value in a failure means that
        // the callback did not run.
        int32_t selected = -1;
        driver.OnNextDialog("CDWQ9010", [&](CZVDialog&) {
            selected = Selected(list);
            list.PressKey(VK_ESCAPE);
        });
        list.DoModal();
        EXPECT_EQ(selected, *c.selected);
    }
}

// A launched run is for one business: when its code is not in the list, another
// business's data set must not be opened in its place.
TEST_F(CDWQ9010Test, ALaunchedRunForABusinessNotListedEndsBeforeTheListIsShown) {
    // 102,400 digits, to show that the box cuts a long code: 40 of the sevens and an ellipsis are
    // left.
    const std::string longCode(100 * 1024, '7');
    // The codes are near misses that must all count as not listed. "000" begins every listed code,
    // "%" would match anything in a LIKE, and the quoted text would make a condition true if it
    // were pasted into the SQL.
    struct Case {
        std::string code;
        std::string named;  // how the box names it
    } cases[] = {
        {"9999", "9999"},
        {"0100", "0100"},  // a corporation: the list holds individuals only
        {"000", "000"},
        {"%", "%"},
        {"' OR '1'='1", "' OR '1'='1"},
        {longCode, std::string(40, '7') + "…"},
    };
    for (const Case& c : cases) {
        // Cut to 20 bytes so that the long code does not flood the test output.
        SCOPED_TRACE(c.code.substr(0, 20));
        boxes.boxes.clear();
        CDWQ9010 list;
        SetUpAsTheRun(list, 2, c.code);
        bool shown = false;
        // Runs only if the list comes up after all. It presses Enter so that a wrongly preselected
        // data set would really be opened and the checks below would notice.
        driver.OnNextDialog("CDWQ9010", [&](CZVDialog&) {
            shown = true;
            list.PressKey(VK_RETURN);
        });
        EXPECT_EQ(list.DoModal(), IDCANCEL);
        EXPECT_FALSE(shown);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text,
                  "事業者コード「" + c.named + "」に該当する個人のデータが見つからないため、処理を中止します。");
        EXPECT_EQ(boxes.boxes[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
        EXPECT_EQ(list.GetOpenData(), nullptr);
        // No data set may be left locked, neither the corporation that was named nor an
        // individual's in its place.
        for (int64_t key : {k1, k2old, k2, k3, kCorp}) EXPECT_FALSE(CVelkXQMLock::IsHeldHere(database.id, key));
    }

    // A list that could not be read cannot tell whether the business is there.
    CWQRegist("TOLVE", "Wq70", 1).SetValue("Data", "NOPE", "DefSelectDatabase");
    boxes.boxes.clear();
    // 0001 is in the fixture's own database, so the box must speak of a list that cannot be read
    // and not of a business that is missing.
    CDWQ9010 unread;
    SetUpAsTheRun(unread, 2, "0001");
    EXPECT_EQ(unread.DoModal(), IDCANCEL);
    EXPECT_THAT(boxes.Texts(), ElementsAre("データの一覧を読み込めないため、事業者コード「0001」のデータを開けません。"
                                           "処理を中止します。\n接続先「SERVER1」に、データベース「NOPE」がありません。"));
}

// A missing catalogue (an empty home), a missing master and a damaged file each need another
// mend: the box names the file and the cause.
TEST_F(CDWQ9010Test, AListThatCannotBeReadSaysWhichFileAndWhy) {
    namespace fs = std::filesystem;
    const fs::path master = XqCatalogue::MasterPath(database.id);
    const fs::path catalogue = XqCatalogue::Root() / "catalogue.sqlite";
    // The process id keeps test processes that run at the same time out of each other's copies.
    const fs::path kept = fs::path(::testing::TempDir()) / ("wq-list-kept-" + std::to_string(::getpid()));
    fs::create_directories(kept);
    // Both copies are taken before the first case spoils anything; each later case starts from
    // them.
    fs::copy_file(master, kept / "master", fs::copy_options::overwrite_existing);
    fs::copy_file(catalogue, kept / "catalogue", fs::copy_options::overwrite_existing);
    // A new file in the old one's place, so that no connection kept open reads the old one.
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    auto replace = [&](const fs::path& file, const std::string& bytes) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the rename below puts it in place.
        std::ofstream(file.string() + ".new", std::ios::binary) << bytes;
        fs::rename(file.string() + ".new", file);
    };
    // The first line is the same for each case; the cause appended to it is what tells the four
    // apart.
    const std::string unread = "データの一覧を読み込めないため、事業者コード「0001」のデータを開けません。処理を中止します。\n";
    const std::string damaged = "\n原因：ファイルが壊れているか、データベースのファイルではありません。\n"
                                "バックアップからファイルを戻してください。";
    const struct {
        const char* what;
        std::function<void()> spoil;
        std::string said;
    } cases[] = {
        {"a missing master", [&] { fs::remove(master); },
         "データベースの管理ファイルを読めません。\n場所：" + master.string() +
             "\n原因：指定したフォルダーまたはファイルがありません。\n場所が正しいか確認してから、もう一度実行してください。"},
        {"a damaged master", [&] { replace(master, std::string(4096, 'x')); },
         "データベースの管理ファイルを読めません。\n場所：" + master.string() + damaged},
        {"a damaged catalogue", [&] { replace(catalogue, "not a catalogue"); },
         "データベースの一覧のファイルを読めません。\n場所：" + catalogue.string() + damaged},
        {"a missing catalogue", [&] { fs::remove(catalogue); },
         "データの保管場所 " + TolveHome().string() +
             " に、接続先「SERVER1」のデータベースがありません。保管場所（環境変数 TOLVE_HOME）が正しいか確認してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is spoiled before the dialog exists, so already the list's first read meets it.
        c.spoil();
        boxes.boxes.clear();
        CDWQ9010 list;
        SetUpAsTheRun(list, 2, "0001");
        EXPECT_EQ(list.DoModal(), IDCANCEL);
        EXPECT_THAT(boxes.Texts(), ElementsAre(unread + c.said));
        // Both files are put back although a case spoils only one, because the next case expects
        // exactly one bad file. The rename also works where the file was removed and there is
        // nothing to replace.
        replace(master, read(kept / "master"));
        replace(catalogue, read(kept / "catalogue"));
    }
    fs::remove_all(kept);
}

TEST_F(CDWQ9010Test, OpensTheChosenDataSetAndHandsOverItsLock) {
    // Gives the data set a comment and a state that open mode 0 would ask about; the empty box
    // list at the end shows that mode 2 lets it pass.
    SetState(k3, "決算前に確認", 2, 1, 1);  // the export run opens it all the same
    CDWQ9010 list;
    SetUpAsTheRun(list, 2, "0003");
    // No callback is registered, and the list still ends with IDOK on the row that mode 2
    // preselected.
    EXPECT_EQ(list.DoModal(), IDOK);
    EXPECT_EQ(list.GetSelectDataKey(), k3);
    // From this call on the lock is the test's to release; the dialog's destructor no longer does
    // it.
    CVelkXQMLock* lock = list.GetOpenData();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(CVelkXQMLock::IsHeldHere(database.id, k3));
    std::string server, db, location;
    list.GetConnect(server, db, location);
    EXPECT_EQ(server, testing::kServer);
    EXPECT_EQ(db, testing::kDatabase);
    EXPECT_EQ(location, database.location);
    lock->Release();
    EXPECT_FALSE(CVelkXQMLock::IsHeldHere(database.id, k3));
    EXPECT_THAT(boxes.boxes, IsEmpty());
}

// The inner block ends the dialog's life between the two checks. GetOpenData is not called, so the
// dialog still owns the lock when its destructor runs.
TEST_F(CDWQ9010Test, ALockNobodyTookIsReleasedWithTheDialog) {
    {
        CDWQ9010 list;
        SetUpAsTheRun(list, 2, "0001");
        EXPECT_EQ(list.DoModal(), IDOK);
        EXPECT_TRUE(CVelkXQMLock::IsHeldHere(database.id, k1));
    }
    EXPECT_FALSE(CVelkXQMLock::IsHeldHere(database.id, k1));
}

TEST_F(CDWQ9010Test, RefusalsShowThePlatformsReasonAndKeepTheListOpen) {
    struct Case {
        const char* name;
        std::function<void(CDWQ9010&)> before;  // run with the list up, before Enter
        const char* message;
        uint32_t style;
    } cases[] = {
        {"nothing selected", [&](CDWQ9010& l) { l.SelectItem(-1); }, "データが選択されていません。", MB_ICONEXCLAMATION},
        {"no access right",
         [&](CDWQ9010& l) {
             DenyAccess(k1);
             Select(l, k1);
         },
         "データにアクセスできません。\n(ミルテKivoのログイン状況、アクセス権限を確認してください。)", MB_ICONEXCLAMATION},
        {"removed meanwhile",
         [&](CDWQ9010& l) {
             // Selected first and removed afterwards: the list still shows the row when Enter
             // comes, and only the access check finds out that the data set is gone.
             Select(l, k3);
             RemoveDataSet(k3);
         },
         "データにアクセスできません。(削除された可能性があります。)", MB_ICONEXCLAMATION},
        {"in use here",
         [&](CDWQ9010& l) {
             // The lock is taken in this same process, which must be refused just like one held by
             // another process.
             CVelkXQMLock* held = nullptr;
             ASSERT_TRUE(CVelkXQMLock::Acquire(database.id, k2, &held));
             heldLock.reset(held);
             Select(l, k2);
         },
         "選択したデータは現在使用中です。", MB_ICONEXCLAMATION},
    };
    // The cases share the fixture's data: k1 stays denied and k3 stays removed. Each case
    // therefore works on a data set that the earlier ones left alone, and a new case has to do the
    // same.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        CDWQ9010 list;
        SetUpAsTheRun(list);
        bool stayedOpen = false;
        size_t rowsAfter = 0;
        driver.OnNextDialog("CDWQ9010", [&](CZVDialog&) {
            c.before(list);
            list.PressKey(VK_RETURN);
            // Read between Enter and Esc, the only moment that tells a refusal that kept the list
            // open from one that closed it.
            stayedOpen = list.isVisible();
            rowsAfter = static_cast<size_t>(list.GetItemCount());
            list.PressKey(VK_ESCAPE);
        });
        EXPECT_EQ(list.DoModal(), IDCANCEL);
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, c.message);
        EXPECT_EQ(boxes.boxes[0].caption, testing::kTitle);
        EXPECT_EQ(boxes.boxes[0].style, c.style);
        if (std::string(c.name) == "removed meanwhile") {
            // Four rows of individuals less the removed k3. A list that was not read again would
            // still show 4.
            EXPECT_EQ(rowsAfter, 3u);  // the list was read again
        }
        // Frees k2 after the in-use case; after the others there is nothing to let go.
        heldLock.reset();
    }
}

// The access check refused with a code that only the online service's login gives; the
// local platform never does.
class ServiceRefusedList : public CDWQ9010 {
public:
    explicit ServiceRefusedList(std::string code) : code_(std::move(code)) {}

protected:
    // Refuses whatever data set is asked for. The failure call supplies the result and leaves the
    // code in the platform's error info, where the dialog looks for the reason.
    int32_t CheckDataAccess(CVelkXQMAccess&, int32_t) override {
        return VelkXQMFail(code_.c_str(), "refused by the online service");
    }

private:
    std::string code_;
};

// Every reason the platform gives for refusing a data set has its own text; after a refusal
// of access or lock the list is read again, so that it shows the data sets as they are now.
TEST_F(CDWQ9010Test, EachRefusalOfThePlatformHasItsTextAndReloadsTheList) {
    // Declared outside the loop because the callback opens the file and the loop closes it only
    // after DoModal: the lock lasts as long as the descriptor.
    int lockFd = -1;
    struct Case {
        const char* name;
        // Chooses the wording. The first two cases differ only in this number, and the same
        // refusal gives two different texts.
        uint32_t oemMode;
        const char* serviceCode;  // nullptr: the local platform refuses by itself
        int64_t* key;
        std::function<void()> before;
        const char* message;  // nullptr: the platform's own message, as information
        uint32_t style;
    } cases[] = {
        {"no access right", 1, nullptr, &k1, [&] { XqSetAccessDenied(database.id, k1, XqCurrentUserName(), true); },
         "データにアクセスできません。\n(ミルテKivoのログイン状況、アクセス権限を確認してください。)", MB_ICONEXCLAMATION},
        {"no access right, partner edition", 2, nullptr, &k1,
         [&] { XqSetAccessDenied(database.id, k1, XqCurrentUserName(), true); },
         "データにアクセスできません。\n(利用権限を確認してください。)", MB_ICONEXCLAMATION},
        {"not logged in to the service", 1, "EVX350", &k3, [] {},
         "データにアクセスできません。\n(ミルテKivoのログイン状況を確認してください。)", MB_ICONEXCLAMATION},
        {"logged in with another product code", 1, "EVX360", &k3, [] {},
         "データにアクセスできません。\n(異なるプロダクトコードでミルテKivoにログインしています。データを作成した時のプロダクト"
         "コードで、ミルテKivoにログインしているか確認してください。)",
         MB_ICONEXCLAMATION},
        {"removed, as the service says", 1, "EVX040", &k3, [] {},
         "データにアクセスできません。(削除された可能性があります。)", MB_ICONEXCLAMATION},
        {"in use by another process", 1, nullptr, &k2,
         [&] {
             // A flock belongs to the open file description, so a descriptor opened here conflicts
             // with the one the dialog opens, just as if another process held it.
             lockFd = ::open(XqCatalogue::LockPath(database.id, k2).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
             ASSERT_GE(lockFd, 0);
             // LOCK_NB makes the call fail at once if the file is already locked; without it the
             // test would hang.
             ASSERT_EQ(::flock(lockFd, LOCK_EX | LOCK_NB), 0);
         },
         "選択したデータは現在使用中です。", MB_ICONEXCLAMATION},
        {"lock refused for another reason", 1, nullptr, &k3,
         [&] { std::filesystem::create_directories(XqCatalogue::LockPath(database.id, k3)); },
         "データにアクセスできません。（削除された可能性があります。）", MB_ICONEXCLAMATION},
        // Last: the broken master refuses every later check too.
        {"access check failing otherwise", 1, nullptr, &k3,
         [&] { XqCatalogue::OpenMaster(database.id).Exec("DROP TABLE XqAccessDenied"); }, nullptr,
         MB_ICONINFORMATION},
    };
    // Counts on over all cases, so each added data set has its own code: 050, 051 and so on up to
    // 057.
    int added = 0;
    // What a case does stays for the next ones: k1 remains denied, and a directory remains at k3's
    // lock path, where no lock file can be opened. The last case may still use k3 because its
    // access check fails before a lock is tried.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the dialog is built, so that the whole run of the case sees the same edition.
        testing::SetOemMode(c.oemMode);
        boxes.boxes.clear();
        std::unique_ptr<CDWQ9010> list = c.serviceCode != nullptr ? std::make_unique<ServiceRefusedList>(c.serviceCode)
                                                                  : std::make_unique<CDWQ9010>();
        SetUpAsTheRun(*list);
        int rowsBefore = -1, rowsAfter = -1;
        bool stayedOpen = false;
        std::string platformMessage;
        driver.OnNextDialog("CDWQ9010", [&](CZVDialog&) {
            c.before();
            Select(*list, *c.key);
            rowsBefore = list->GetItemCount();
            // Added when the list has already been read, so the new row can appear only if the
            // refusal makes the list read again: in the first case 4 rows become 5.
            AddDataSet("05" + std::to_string(added++), "新規", "2023-01-01", "2023-12-31");
            list->PressKey(VK_RETURN);
            // Read straight after Enter, while the error info is still that of the refusal; the
            // last case compares the box with it.
            platformMessage = TarnCreateErrorInfo().message;
            stayedOpen = list->isVisible();
            rowsAfter = list->GetItemCount();
            list->PressKey(VK_ESCAPE);
        });
        EXPECT_EQ(list->DoModal(), IDCANCEL);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(rowsAfter, rowsBefore + 1);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        // The comparison is exact down to the brackets: the lock refusal has full-width ones where
        // the access refusal with the same words has ASCII ones.
        EXPECT_EQ(boxes.boxes[0].text, c.message != nullptr ? std::string(c.message) : platformMessage);
        EXPECT_EQ(boxes.boxes[0].caption, testing::kTitle);
        EXPECT_EQ(boxes.boxes[0].style, c.style);
        EXPECT_EQ(list->GetOpenData(), nullptr);
        if (c.message == nullptr) {
            // The message names the dropped table, which proves that the box passes on the real
            // cause and not a general text.
            EXPECT_NE(platformMessage.find("XqAccessDenied"), std::string::npos);
        }
        // Closing the descriptor drops the flock. The reset to -1 below keeps the next case from
        // closing the same number again.
        if (lockFd >= 0) ::close(lockFd);
        lockFd = -1;
    }
    for (int64_t key : {k1, k2, k3}) EXPECT_FALSE(CVelkXQMLock::IsHeldHere(database.id, key));
}

// Started by a person, the list comes up empty and the box waits for Enter. A launched run with
// the same database name ends before the list is shown.
TEST_F(CDWQ9010Test, AnUnreachableDatabaseIsNoConnection) {
    CWQRegist("TOLVE", "Wq70", 1).SetValue("Data", "NOPE", "DefSelectDatabase");
    CDWQ9010 list;
    SetUpAsTheRun(list);
    driver.OnNextDialog("CDWQ9010", [&](CZVDialog&) {
        EXPECT_EQ(list.GetItemCount(), 0);
        list.PressKey(VK_RETURN);
        list.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(list.DoModal(), IDCANCEL);
    EXPECT_THAT(boxes.Texts(), ElementsAre("接続先が選択されていません。"));
}

TEST_F(CDWQ9010Test, AProtectedDataSetOpensOnlyWithItsPassword) {
    {
        // The password is set over a connection of the test's own, which is closed with this block
        // before a list opens the same database.
        TarnPtr<CVelkXQMServer> srv;
        TarnPtr<CVelkXQMAccess> access;
        ASSERT_TRUE(VelkXQMCreateInstance(VELKXQM_SERVER, srv.out()));
        srv->Initialize("TOLVE", "Wq70");
        srv->Connect(testing::kServer, 1);
        ASSERT_TRUE(srv->GetXQAccessByName(testing::kDatabase, access.out(), 0));
        ASSERT_TRUE(access->SetPassword(k3, "himitsu"));
        srv->Disconnect();
    }
    // The wrong password comes first and must leave no lock behind, or the second round could not
    // open k3.
    for (const char* typed : {"machigai", "himitsu"}) {
        SCOPED_TRACE(typed);
        boxes.boxes.clear();
        driver.Answers().Set("CVelkXQMPWDConfirmDialog", "password", typed);
        CDWQ9010 list;
        SetUpAsTheRun(list, 2, "0003");
        const int result = list.DoModal();
        if (std::string(typed) == "himitsu") {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(list.GetSelectDataKey(), k3);
            EXPECT_THAT(boxes.boxes, IsEmpty());
        } else {
            // The password dialog refuses, is cancelled, and the list stays until its Esc.
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_THAT(boxes.Texts(), ElementsAre("パスワードが正しくありません。"));
            EXPECT_FALSE(CVelkXQMLock::IsHeldHere(database.id, k3));
        }
    }
}

TEST_F(CDWQ9010Test, OnlyOpenModeZeroAsksAboutANotableState) {
    // k1 is the list's first row, and with mode 1 and no code it is the one Enter opens.
    SetState(k1, "決算前に確認", 0, 0, 0);
    struct Case {
        int openMode;
        const char* ok;  // the confirmation's OK button: "1" pressed, "0" left alone (Esc)
        int result;
        bool asked;
    } cases[] = {{0, "0", IDCANCEL, true}, {0, "1", IDOK, true}, {2, "0", IDOK, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.openMode) + " ok " + c.ok);
        driver.Answers().Set("CDWQ0030", "ok", c.ok);
        bool asked = false;
        std::string comment;
        driver.OnNextDialog("CDWQ0030", [&](CZVDialog& d) { comment = d.GetDlgItemTextA(CDWQ0030::IDC_COMMENT); });
        // Set up by hand, since the helper would fix open mode 2. Without a base filter the
        // corporation is listed too, but k1 remains the first row.
        CDWQ9010 list;
        list.SetOpenMode(c.openMode);
        list.SetSelectKey(1, "");
        // Notices the confirmation by the focus moving into one of its windows, independently of
        // the driver. The list is the connection's context object, so the connection ends with it;
        // the captured flag is declared earlier and outlives it.
        QObject::connect(qApp, &QApplication::focusChanged, &list, [&](QWidget*, QWidget* now) {
            // The new focus widget is null when the focus leaves the application, and the cast
            // gives null for windows of other classes.
            if (now != nullptr && dynamic_cast<CDWQ0030*>(now->window()) != nullptr) asked = true;
        });
        EXPECT_EQ(list.DoModal(), c.result);
        EXPECT_EQ(asked, c.asked);
        if (c.asked && c.result == IDCANCEL) {
            EXPECT_EQ(comment, "決算前に確認");
        }
        // The lock must be held exactly when the data set was opened; a declined confirmation must
        // not leave one.
        EXPECT_EQ(CVelkXQMLock::IsHeldHere(database.id, k1), c.result == IDOK);
        // The next case opens k1 again, so the lock has to be gone by then.
        if (c.result == IDOK) list.GetOpenData()->Release();
    }
}

// A search by business name and a range of fiscal year ends, entered through the modal
// driver as an answers file would, narrows the list to one data set.
TEST_F(CDWQ9010Test, ASearchByNameAndFiscalYearEndNarrowsTheList) {
    // Reiwa 05 is 2023, so the range runs from 2023-12-01 to 2023-12-31. The name alone would
    // leave both years of 0002 and the range alone would leave 0001 as well; together they leave
    // only k2.
    const std::pair<const char*, const char*> answers[] = {
        {"KomonsakiContain", "1"}, {"KomonsakiTarget", "事業者名"}, {"KomonsakiName", "工務"},
        {"KessanPeriod", "1"},     {"FromEra", "令和"},              {"FromYear", "05"},
        {"FromMonth", "12"},       {"FromDay", "01"},                {"ToEra", "令和"},
        {"ToYear", "05"},          {"ToMonth", "12"},                {"ToDay", "31"}};
    for (const auto& [name, value] : answers) driver.Answers().Set("CDWQ0100", name, value);
    driver.Answers().Set("CDWQ9010", "keys", "F5,Esc");
    CDWQ9010 list;
    SetUpAsTheRun(list);
    EXPECT_EQ(list.DoModal(), IDCANCEL);
    EXPECT_THAT(Codes(list), ElementsAre("0002"));
    int row = -1;
    // Both fiscal years have the code 0002, so the codes above cannot tell them apart; the data
    // key shows that the 2023 one is left.
    EXPECT_TRUE(list.GetItemByDataKey(static_cast<int32_t>(k2), row));
    // The name is searched in a coded column, each character as U and its hex code point: 工 is
    // U5DE5 and 務 is U52D9. Both ends of the range are included. The condition for individuals
    // appears twice, once from the search filter and once as the base filter, which does not
    // change the rows.
    EXPECT_EQ(list.GetFilter().GetFilterString(),
              "( CmEN16_KomonsakiName LIKE '%U5DE5U52D9%' ) AND ( JigyonendoTo >= '2023-12-01' ) AND ( JigyonendoTo "
              "<= '2023-12-31' ) AND ( HojinKojinKubun = 2 ) AND ( HojinKojinKubun = 2 )");
    const FILTERDATA& kept = list.GetFilterRecord();
    // Mode 2 is "contains", where mode 1 is "starts with"; target 1 is the name, where 0 is the
    // code.
    EXPECT_EQ(kept.KomonsakiMode, 2);
    EXPECT_EQ(kept.KomonsakiTarget, 1);
    EXPECT_EQ(kept.KessanTo.day, 31);
    EXPECT_EQ(kept.Server, testing::kServer);
    EXPECT_THAT(boxes.boxes, IsEmpty());
}

// F5 and Esc typed in the list window search and close it as the bar's keys do.
TEST_F(CDWQ9010Test, KeysTypedInTheListSearchAndClose) {
    CDWQ9010 list;
    SetUpAsTheRun(list);
    // Runs later than the callback registered below, inside it: the F5 sent to the list opens this
    // dialog.
    driver.OnNextDialog("CDWQ0100", [&](CZVDialog& d) {
        auto& dialog = static_cast<CDWQ0100&>(d);
        dialog.GetPage1().m_KStart.click();
        dialog.GetPage1().m_KCode.setText("0003");
        // Return typed in the text field accepts the search, so no button is needed.
        testing::SendKey(&dialog.GetPage1().m_KCode, Qt::Key_Return);
    });
    std::vector<std::string> found;
    bool closed = false;
    driver.OnNextDialog("CDWQ9010", [&](CZVDialog&) {
        // The keys go to the inner list control that has the focus, not to the dialog, so they
        // must find their way up from there.
        QWidget* rows = list.GetListCtrl();
        rows->setFocus();
        testing::SendKey(rows, Qt::Key_F5);
        // The search dialog is modal, so the F5 above returns only when it has closed and the list
        // has been read again.
        found = Codes(list);
        testing::SendKey(rows, Qt::Key_Escape);
        closed = !list.isVisible();
    });
    EXPECT_EQ(list.DoModal(), IDCANCEL);
    EXPECT_THAT(found, ElementsAre("0003"));
    EXPECT_TRUE(closed);
}

TEST_F(CDWQ9010Test, CancellingTheSearchChangesNothing) {
    CDWQ9010 list;
    SetUpAsTheRun(list);
    driver.OnNextDialog("CDWQ0100", [&](CZVDialog& d) {
        auto& dialog = static_cast<CDWQ0100&>(d);
        dialog.GetPage1().m_KStart.click();
        dialog.GetPage1().m_KCode.setText("0003");
        // Esc comes after the fields are filled in, so there is something to throw away.
        dialog.PressKey(VK_ESCAPE);
    });
    driver.Answers().Set("CDWQ9010", "keys", "F5,Esc");
    EXPECT_EQ(list.DoModal(), IDCANCEL);
    EXPECT_THAT(Codes(list), ElementsAre("0001", "0002", "0002", "0003"));
    // The base filter stands alone and without brackets: nothing was joined to it.
    EXPECT_EQ(list.GetFilter().GetFilterString(), "HojinKojinKubun = 2");
    EXPECT_EQ(list.GetFilterRecord().KomonsakiMode, 0);
}

// The business codes the online service finds are bound into the list's query; a search
// without them drops them again, and a search that finds none shows no rows.
TEST_F(CDWQ9010Test, BusinessCodesFromTheServiceNarrowTheListUntilTheNextSearch) {
    service->databases = {BopDatabase("bop-1", "DATABASE(既定)")};
    service->records["bop-1"] = {BopRecord("0003"), BopRecord("0001")};
    service->matches = {BopRecord("0003"), BopRecord("0100' OR '1'='1")};
    // The steps run in one list, one after the other, so that codes left over from an earlier
    // search would show. In the first, two codes are bound but only 0003 has a row; the quote in
    // the other is part of its value and opens nothing up.
    struct Step {
        bool registeredOnly;
        std::vector<CVelkCMDBopDataHeader> matches;
        std::vector<std::string> codes;
    } steps[] = {
        {true, {BopRecord("0003"), BopRecord("0100' OR '1'='1")}, {"0003"}},
        {false, {}, {"0001", "0002", "0002", "0003"}},
        {true, {}, {}},
    };
    CDWQ9010 list;
    SetUpAsTheRun(list);
    std::vector<std::vector<std::string>> seen;
    std::vector<std::string> codeLists;
    driver.OnNextDialog("CDWQ9010", [&](CZVDialog&) {
        for (const Step& step : steps) {
            service->matches = step.matches;
            // Registered anew for each step, as a callback serves one opening of the dialog.
            driver.OnNextDialog("CDWQ0100", [&](CZVDialog& d) {
                auto& dialog = static_cast<CDWQ0100&>(d);
                // The box may still be ticked from the search before, and a click only toggles it,
                // so it is clicked only when its state differs.
                if (dialog.GetPage2().m_Registered.isChecked() != step.registeredOnly)
                    dialog.GetPage2().m_Registered.click();
            });
            list.PressKey(116);
            seen.push_back(Codes(list));
            // Keeps "no code list" apart from "an empty one". The first leaves the rows alone and
            // the second lets none through, though the count would be 0 for both.
            const CVelkXQMDataListFilter& applied = list.GetFilter();
            codeLists.push_back(applied.HasCodeFilterList() ? std::to_string(applied.GetCodeFilterList().size())
                                                            : "none");
        }
        list.PressKey(VK_ESCAPE);
    });
    list.DoModal();
    ASSERT_EQ(seen.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(seen[i], steps[i].codes) << "search " << i;
    // The codes as the service gave them, bound; none after a search without them; a list
    // that is set but empty.
    EXPECT_THAT(codeLists, ElementsAre("2", "none", "0"));
    // Three searches but two calls: the second step does not ask for registered businesses, so the
    // service is left alone.
    ASSERT_EQ(service->searches.size(), 2u);
    EXPECT_EQ(service->searches[0].first, "bop-1");
    EXPECT_THAT(boxes.boxes, IsEmpty());
    EXPECT_EQ(CWQRegist("TOLVE", "Wq70", 1).GetProgramTitle(), testing::kTitle);
    std::string stored;
    CWQRegist("TOLVE", "Wq70", 1).GetValue("Data", &stored, "DefSelectBopDatabase");
    // The chosen database is stored as this marker, not as the id bop-1 that the search used.
    EXPECT_EQ(stored, "#default");
}

// Typed texts with quotes, pattern characters, a backslash or SQL of their own match only
// the rows that hold them literally, and never change what the query does.
TEST_F(CDWQ9010Test, TypedTextsMatchOnlyLiteralRowsInTheCatalogue) {
    const int64_t percent = AddDataSet("A%1", "一", "2023-01-01", "2023-12-31");
    const int64_t underscore = AddDataSet("A_1", "二", "2023-01-01", "2023-12-31");
    // A decoy: if the underscore in "A_" worked as a pattern, this code would be found as well.
    AddDataSet("AB1", "三", "2023-01-01", "2023-12-31");
    AddDataSet("O'K", "山田'商店", "2023-01-01", "2023-12-31");
    const int64_t backslash = AddDataSet("C\\1", "四", "2023-01-01", "2023-12-31");
    const int64_t attack = AddDataSet("Z1", "x' OR 1=1 --", "2023-01-01", "2023-12-31");
    SetState(percent, "50%引き", 0, 0, 0);
    // The decoy for "50%": as a pattern it would match this comment too, but only the one with a
    // real percent sign may be found.
    SetState(underscore, "500円", 0, 0, 0);
    SetState(attack, "x' OR 1=1 --", 0, 0, 0);
    SetState(backslash, "C:\\temp", 0, 0, 0);

    // Puts the one text into either the business condition or the comment condition. With a
    // comment mode given, mode and target are passed as 0 and the business text stays empty.
    auto filter = [](int mode, int target, const char* text, int commentMode = 0) {
        FILTERDATA f;
        f.KomonsakiMode = mode, f.KomonsakiTarget = target, f.KomonsakiText = commentMode ? "" : text;
        f.CommentMode = commentMode, f.CommentText = commentMode ? text : "";
        return f;
    };
    // The expected codes are in byte order, where % comes before B and B before _: A%1, AB1, A_1.
    // The "not holding" case gives ten of the eleven data sets, those without a comment included;
    // only Z1 drops out.
    struct Case {
        const char* name;
        FILTERDATA f;
        std::vector<std::string> codes;
    } cases[] = {
        {"code with %", filter(2, 0, "%"), {"A%1"}},
        {"code starting A_", filter(1, 0, "A_"), {"A_1"}},
        {"code with a quote", filter(2, 0, "'"), {"O'K"}},
        {"code with a backslash", filter(2, 0, "\\"), {"C\\1"}},
        {"code with SQL", filter(2, 0, "x' OR 1=1 --"), {}},
        {"code with a second statement", filter(2, 0, "x'; DELETE FROM CmDataManage; --"), {}},
        {"comment with %", filter(0, 0, "50%", 2), {"A%1"}},
        {"comment with _", filter(0, 0, "_", 2), {}},
        {"comment with a backslash", filter(0, 0, ":\\", 2), {"C\\1"}},
        {"comment with SQL", filter(0, 0, "x' OR 1=1 --", 1), {"Z1"}},
        {"comment not holding SQL", filter(0, 0, "' OR ", 4),
         {"0001", "0002", "0002", "0003", "0100", "A%1", "AB1", "A_1", "C\\1", "O'K"}},
        {"name with a quote", filter(2, 1, "'"), {"O'K", "Z1"}},
        {"name with SQL", filter(1, 1, "x' OR 1=1 --"), {"Z1"}},
        {"name with %", filter(2, 1, "%"), {}},
    };
    TarnPtr<CVelkXQMServer> srv;
    TarnPtr<CVelkXQMAccess> access;
    ASSERT_TRUE(VelkXQMCreateInstance(VELKXQM_SERVER, srv.out()));
    srv->Initialize("TOLVE", "Wq70");
    srv->Connect(testing::kServer, 1);
    ASSERT_TRUE(srv->GetXQAccessByName(testing::kDatabase, access.out(), 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes past the dialog: the condition is built from the filter and handed straight to the
        // platform. There is no base filter, so the corporation 0100 can be among the results.
        const std::string where = MakeFilterWhereString(c.f);
        std::vector<XqDataListRow> rows;
        // The check for 1 matters most where no rows are expected: a query the database rejects
        // would give an empty list as well.
        ASSERT_EQ(access->GetDataList(CVelkXQMDataListFilter(where), "KomonsakiCode,JigyonendoTo DESC", rows), 1)
            << where << ": " << TarnCreateErrorInfo().message;
        std::vector<std::string> codes;
        for (const XqDataListRow& r : rows) codes.push_back(r.KomonsakiCode);
        EXPECT_EQ(codes, c.codes) << where;
    }
    std::vector<XqDataListRow> all;
    ASSERT_EQ(access->GetDataList(CVelkXQMDataListFilter(""), "", all), 1);
    // The fixture's five and the six added here. Asked after all cases, it shows that the text
    // with the DELETE removed nothing.
    EXPECT_EQ(all.size(), 11u);
    srv->Disconnect();
}

TEST_F(CDWQ9010Test, FiltersAreKeptByTheListsKeyForTheProcess) {
    // The store belongs to the process, so a search in an earlier test may have left entries in
    // it.
    WqFilterStore().clear();
    CDWQ9010 list;
    list.SetOpenMode(0);
    driver.OnNextDialog("CDWQ0100", [&](CZVDialog& d) {
        auto& dialog = static_cast<CDWQ0100&>(d);
        dialog.GetPage1().m_KStart.click();
        dialog.GetPage1().m_KCode.setText("000");
    });
    driver.Answers().Set("CDWQ9010", "keys", "F5,Esc");
    list.DoModal();
    // By the time DoModal returns, the filter of the search is in the store.
    ASSERT_EQ(WqFilterStore().count("OpenDialog"), 1u);
    EXPECT_EQ(WqFilterStore()["OpenDialog"].Filter.KomonsakiText, "000");
    // No base filter was set, so the search's own condition is all there is.
    EXPECT_EQ(WqFilterStore()["OpenDialog"].Filter.WhereString, "( KomonsakiCode LIKE '000%' )");

    CDWQ9010 next;
    // A new dialog starts with an empty filter even though one is kept; it takes loading by key to
    // bring it in, and that works without showing the dialog.
    EXPECT_EQ(next.GetFilterRecord().KomonsakiMode, 0);
    next.LoadFilterData("OpenDialog");
    EXPECT_EQ(next.GetFilterRecord().KomonsakiMode, 1);
    next.LoadFilterData("other");  // an unknown key changes nothing
    EXPECT_EQ(next.GetFilterRecord().KomonsakiText, "000");
    // Gives 1 when an entry was removed and 0 when there was none, as the second call shows.
    EXPECT_EQ(next.DeleteFilterData("OpenDialog"), 1);
    EXPECT_EQ(next.DeleteFilterData("OpenDialog"), 0);
    // Leaves nothing behind for tests that run later in the same process.
    WqFilterStore().clear();
}

TEST_F(CDWQ9010Test, ScreenshotsOfTheListAndTheSearch) {
    service->databases = {BopDatabase("bop-1", "DATABASE(既定)"), BopDatabase("bop-2", "東京事務所")};
    const std::string dir = WQ_SCREENSHOT_DIR;
    // All start as false, so a callback that never ran fails the test just like a picture that
    // could not be written.
    bool saved[3] = {false, false, false};
    driver.OnNextDialog("CDWQ0100", [&](CZVDialog& d) {
        auto& dialog = static_cast<CDWQ0100&>(d);
        saved[1] = ZVSaveScreenshot(dialog, dir + "/CDWQ0100-page1.png");
        dialog.GetTab().setCurrentIndex(1);
        saved[2] = ZVSaveScreenshot(dialog, dir + "/CDWQ0100-page2.png");
        // Closes the search, which gives control back to the list's callback below.
        dialog.PressKey(VK_ESCAPE);
    });
    driver.OnNextDialog("CDWQ9010", [&](CZVDialog& d) {
        saved[0] = ZVSaveScreenshot(d, dir + "/CDWQ9010.png");
        // Returns only after the search dialog has been pictured and closed; the Esc that follows
        // is for the list.
        d.PressKey(116);
        d.PressKey(VK_ESCAPE);
    });
    CDWQ9010 list;
    SetUpAsTheRun(list);
    list.DoModal();
    for (bool s : saved) EXPECT_TRUE(s);
}

}  // namespace
}  // namespace wq
