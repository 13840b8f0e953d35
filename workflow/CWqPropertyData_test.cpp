/*
 * Drives the controller through Init, the selection step, the later steps, reset and the access
 * log, with fakes in place of the dialogs and the database. WqFakeRun supplies the parts, plays
 * the person's answers and logs the calls, so tests can compare their order. Lock ownership, the
 * registry and the partner platform's load state live outside the controller and are checked
 * beside its own getters. Settings and fake answers are put in place before the call that uses
 * them, since they decide which path the controller takes.
 */
#include "workflow/CWqPropertyData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "workflow/ComputerName.h"
#include "workflow/testing/WqAppTesting.h"
#include "core/CWQDB.h"
#include "core/CWQRegist.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "export/CWQDataExport.h"
#include "platform/VelkCOSE/VelkCOSE.h"
#include "platform/VelkXQManage/CVelkXQMLock.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "platform/Windows/MessageBox.h"

namespace wq {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::kFakeDatabaseId;
using testing::WqFakeRun;

struct Box {
    std::string text;
    uint32_t style;
};

// Holds what the tests share: a scratch registry, the recorded boxes and a fake run whose hooks a
// test may replace before asking for its parts.
class ControllerTest : public ::testing::Test {
protected:
    // Declared first, so the scratch registry is there before the other members are built and
    // outlives them.
    testing::ScopedRegistryHome home;
    std::vector<Box> boxes;
    // Appends to boxes through this, so boxes has to be declared above it.
    ScopedMessageBoxHandler boxHandler{[this](const std::string& text, const std::string&, uint32_t style) {
        boxes.push_back({text, style});
        return IDOK;
    }};
    WqFakeRun run;
};

TEST_F(ControllerTest, StepOneSetsUpTheListLoadsAndLetsTheLockGo) {
    run.load = [](KANYOSAKI& k) {
        testing::LoadCalendarYear(k, 2024);
        k.BepKeisanSiteibi = testing::Date(20230630);  // whatever was stored is replaced
    };
    bool lockedWhileLoading = false;
    // The error hook is used as a probe here: it throws nothing and only notes whether the lock is
    // held at the moment of loading.
    run.loadError = [&] { lockedWhileLoading = CVelkXQMLock::IsHeldHere(kFakeDatabaseId, run.dataKey); };
    CWqPropertyData controller(run.Parts());
    controller.Init(CWqPropertyData::kLaunched, "/out/o.xml", "A-01");

    ASSERT_EQ(controller.SelectKanyosaki(), 1);
    // The filter and the list's options have to be set before the list opens, the key given to
    // Init is preselected before it is shown, and loading starts after the person has answered.
    EXPECT_THAT(run.log, ElementsAre("list filter HojinKojinKubun = 2", "list help 0", "list kivo 0",
                                     "list open mode 2", "list select 2 A-01", "list shown", "load"));
    EXPECT_TRUE(lockedWhileLoading);
    // The lock covers the load alone. It is free again while the controller still holds the loaded
    // data set.
    EXPECT_FALSE(CVelkXQMLock::IsHeldHere(kFakeDatabaseId, run.dataKey));
    EXPECT_EQ(controller.IsLoaded(), 1);
    CWQDB* db = controller.GetData()->GetDB();
    // The key and the server details of the selected data set have to reach its database object,
    // which later work such as the access log relies on.
    EXPECT_EQ(db->GetDataKey(), 12);
    std::string server, database, location;
    db->GetDBInfo(server, database, location);
    EXPECT_EQ(server + "|" + database + "|" + location, "SRV|DB|LOC");

    // 31 December of the year the fiscal period starts in, with its era fields.
    const YMDDATA date = controller.GetData()->GetKanyosaki()->GetData()->BepKeisanSiteibi;
    // The stored 20230630 is gone. The fields are the full date, then era 5, year 6, month 12 and
    // day 31, as 2024 is the sixth year of that era.
    EXPECT_EQ(date, (YMDDATA{20241231, 5, 6, 12, 31}));
}

// The year is taken from JigyonendoFrom, not JigyonendoTo: a period from 20230401 to 20240331
// gives 20231231. The expected value carries era fields too, so the row for 2019 also checks that
// 31 December falls in the new era.
TEST_F(ControllerTest, TheDefaultCalculationDateFollowsTheYearTheFiscalPeriodStartsIn) {
    struct Case {
        int32_t from, to, expected;
    } cases[] = {
        {20230401, 20240331, 20231231},  // ends before the default date: the dialog will refuse it
        {20190101, 20191231, 20191231},  // the era changed during the year
        {20180101, 20181231, 20181231},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        run.load = [&](KANYOSAKI& k) {
            k.JigyonendoFrom = testing::Date(c.from);
            k.JigyonendoTo = testing::Date(c.to);
        };
        CWqPropertyData controller(run.Parts());
        controller.Init(CWqPropertyData::kLaunched, "", "");
        ASSERT_EQ(controller.SelectKanyosaki(), 1);
        EXPECT_EQ(controller.GetData()->GetKanyosaki()->GetData()->BepKeisanSiteibi, testing::Date(c.expected));
    }
}

// A list that ends with 2 leaves no data set behind, so callers must expect a null GetData() after
// a result of 0.
TEST_F(ControllerTest, ACancelledListLoadsNothing) {
    run.listResult = 2;
    CWqPropertyData controller(run.Parts());
    controller.Init(CWqPropertyData::kLaunched, "", "");
    EXPECT_EQ(controller.SelectKanyosaki(), 0);
    EXPECT_EQ(controller.GetData(), nullptr);
    EXPECT_EQ(controller.IsLoaded(), 0);
    EXPECT_THAT(run.log, ::testing::Not(::testing::Contains("load")));
}

// Runs the same failure with the program's own exception and with a foreign one, as the clean-up
// must not depend on the type thrown.
TEST_F(ControllerTest, AFailedLoadLetsTheDataSetAndItsLockGoBeforeTheErrorMovesOn) {
    struct Case {
        const char* name;
        std::function<void()> error;
    } cases[] = {
        {"program error", [] { throw CWQException("READ ERROR"); }},
        {"other error", [] { throw std::runtime_error("disk gone"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.loadError = c.error;
        CWqPropertyData controller(run.Parts());
        controller.Init(CWqPropertyData::kLaunched, "", "");
        bool released = false;
        try {
            controller.SelectKanyosaki();
            ADD_FAILURE() << "the load error was swallowed";
        } catch (CWQException& e) {
            // Checked inside the handler, while the controller still exists, so the release is the
            // work of SelectKanyosaki and not of the destructor.
            released = !CVelkXQMLock::IsHeldHere(kFakeDatabaseId, run.dataKey);
            EXPECT_EQ(e.GetMessage(), "READ ERROR");
            ASSERT_GE(e.GetTraceCount(), 1);
            // Each function the error passes through adds its name, so the last entry is the
            // outermost one, here the function the test called.
            EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "SelectKanyosaki()");
        } catch (std::runtime_error&) {
            released = !CVelkXQMLock::IsHeldHere(kFakeDatabaseId, run.dataKey);
        }
        EXPECT_TRUE(released);
        EXPECT_EQ(controller.GetData(), nullptr);
        EXPECT_EQ(controller.IsLoaded(), 0);
    }
}

// Checks that each begin told to the platform is matched by an end, on the good path and on the
// failing one, so it is not left believing that a load is still going on.
TEST_F(ControllerTest, ThePartnerPlatformHearsOfTheLoadAndOfItsEndEvenWhenItFails) {
    testing::SetOEMMode(2);
    // The load state is shared by the whole process, so counts from earlier activity are cleared
    // before this test starts counting.
    VelkCOSEResetLoadState();
    {
        CWqPropertyData controller(run.Parts());
        controller.Init(CWqPropertyData::kLaunched, "", "");
        ASSERT_EQ(controller.SelectKanyosaki(), 1);
    }
    COSELoadState state = VelkCOSEGetLoadState();
    EXPECT_EQ(state.server + "|" + state.database, "SRV|DB");
    EXPECT_EQ(state.dataKey, 12);
    EXPECT_EQ(state.begun, 1);
    EXPECT_EQ(state.ended, 1);

    run.loadError = [] { throw CWQException("READ ERROR"); };
    CWqPropertyData controller(run.Parts());
    controller.Init(CWqPropertyData::kLaunched, "", "");
    EXPECT_THROW(controller.SelectKanyosaki(), CWQException);
    // The state is a copy and has to be fetched again. The counts run on from the first load, so
    // the failed load raises ended from 1 to 2.
    state = VelkCOSEGetLoadState();
    EXPECT_FALSE(state.loading);
    EXPECT_EQ(state.ended, 2);
    VelkCOSEResetLoadState();
}

// Each step answers 1 for OK. The first other answer ends the run with 0 and later dialogs are not
// shown: with 2 from the condition step, the asset-type dialog never appears. The last row uses 0
// to show that values other than 2 stop the run as well.
TEST_F(ControllerTest, RunStepsStopsAtTheFirstStepThatDoesNotEndWithOk) {
    struct Case {
        int list, jouken, sisan;
        int32_t result;
        std::vector<std::string> shown;
    } cases[] = {
        {1, 1, 1, 1, {"list shown", "jouken shown", "sisansyurui shown"}},
        {2, 1, 1, 0, {"list shown"}},
        {1, 2, 1, 0, {"list shown", "jouken shown"}},
        {1, 1, 0, 0, {"list shown", "jouken shown", "sisansyurui shown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // A new fake for each row keeps the log and the answers of one row out of the next.
        WqFakeRun fake;
        fake.listResult = c.list;
        fake.joukenResult = c.jouken;
        fake.sisanSyuruiResult = c.sisan;
        CWqPropertyData controller(fake.Parts());
        controller.Init(CWqPropertyData::kLaunched, "", "");
        EXPECT_EQ(controller.RunSteps(), c.result);
        std::vector<std::string> shown;
        // The log also holds the set-up calls of the list and the load, so just the entries for
        // dialogs shown are compared.
        for (const std::string& line : fake.log)
            if (line.find("shown") != std::string::npos) shown.push_back(line);
        EXPECT_EQ(shown, c.shown);
    }
}

// Unlike a cancelled list, this cancellation comes after the load. A result of 0 from RunSteps
// therefore does not mean that no data set is held.
TEST_F(ControllerTest, ACancelledConditionStepKeepsTheDataSetUntilTheControllerGoes) {
    run.joukenResult = 2;
    auto controller = std::make_unique<CWqPropertyData>(run.Parts());
    controller->Init(CWqPropertyData::kLaunched, "", "");
    EXPECT_EQ(controller->RunSteps(), 0);
    EXPECT_EQ(controller->IsLoaded(), 1);
    EXPECT_NE(controller->GetData(), nullptr);
}

TEST_F(ControllerTest, AFailingStepFailsTheRunWithItsTraceAndReleasesTheLock) {
    CWqRunParts parts = run.Parts();
    // Fails while the dialog is being created, before there is a data set or a lock to give back.
    parts.dataSetList = []() -> std::unique_ptr<IWqDataSetList> {
        throw CWQException("CDWQ9010 could not be shown");
    };
    CWqPropertyData noList(parts);
    noList.Init(CWqPropertyData::kLaunched, "", "");
    try {
        noList.RunSteps();
        ADD_FAILURE() << "a failing step passed";
    } catch (CWQException& e) {
        EXPECT_THAT(e.GetMessage(), HasSubstr("CDWQ9010"));
        ASSERT_EQ(e.GetTraceCount(), 2);
        // Trace entries are added from the inside out: the step that failed comes first, then the
        // run that called it.
        EXPECT_EQ(e.GetTrace(0).function, "SelectKanyosaki()");
        EXPECT_EQ(e.GetTrace(1).function, "RunSteps()");
    }

    // A load that fails after the list took the lock gives the lock back.
    parts = run.Parts();
    parts.readData = [](CWQData&) { throw CWQException("the load failed"); };
    CWqPropertyData failedLoad(parts);
    failedLoad.Init(CWqPropertyData::kLaunched, "", "");
    try {
        failedLoad.RunSteps();
        ADD_FAILURE() << "a failed load passed";
    } catch (CWQException& e) {
        EXPECT_THAT(e.GetMessage(), HasSubstr("the load failed"));
    }
    // The controller failedLoad is still alive here, so the lock was let go while the error passed
    // through and not by destruction.
    EXPECT_FALSE(CVelkXQMLock::IsHeldHere(kFakeDatabaseId, run.dataKey));
}

// Uses the engine's real exporter functions within an otherwise fake run. Both are swapped
// together, because the object must be freed by the counterpart of the function that made it.
TEST_F(ControllerTest, TheExportObjectOfTheRunIsBoundToTheLoadedDataSet) {
    CWqRunParts parts = run.Parts();
    const CWqRunParts built = WqEngineRunParts();
    parts.newDataExport = built.newDataExport;
    parts.deleteDataExport = built.deleteDataExport;
    CWqPropertyData controller(parts);
    controller.Init(CWqPropertyData::kLaunched, "", "");
    ASSERT_EQ(controller.SelectKanyosaki(), 1);
    ASSERT_NE(controller.GetDataExport(), nullptr);
    EXPECT_EQ(controller.GetDataExport()->GetData(), controller.GetData());
    // The exporter works on the data set, so resetting the data set has to take the exporter with
    // it.
    controller.ResetData();
    EXPECT_EQ(controller.GetDataExport(), nullptr);
}

// The two modes take their target from opposite sources: a user run takes the stored folder and
// ignores the path given to Init, while a launched run keeps the path and leaves the folder empty.
TEST_F(ControllerTest, InitReadsTheExportFolderOnlyForARunStartedByTheUser) {
    {
        CWQRegist regist("TOLVE", "Wq70", 1);
        regist.SetValue("Environment", "/home/u/exports", "ExportFolder");
    }
    CWqPropertyData user(run.Parts());
    user.Init(CWqPropertyData::kStandAlone, "/ignored.xml", "");
    EXPECT_EQ(user.GetExportFolder(), "/home/u/exports");
    EXPECT_EQ(user.GetOutputPath(), "");

    CWqPropertyData launched(run.Parts());
    launched.Init(CWqPropertyData::kLaunched, "/out/o.xml", "A-01");
    EXPECT_EQ(launched.GetExportFolder(), "");
    EXPECT_EQ(launched.GetOutputPath(), "/out/o.xml");
    EXPECT_EQ(launched.GetSelectKey(), "A-01");

    // A run started by the user forgets the chosen file with the data set.
    user.SetOutputPath("/home/u/exports/a.xml");
    // The chosen file belonged to the data set just dropped. For a launched run the path was given
    // from outside and has to survive the reset.
    user.ResetData();
    EXPECT_EQ(user.GetOutputPath(), "");
    launched.ResetData();
    EXPECT_EQ(launched.GetOutputPath(), "/out/o.xml");
}

// With OEM mode 1 and edition 2 or 3 a second connect call follows, and a stored server other than
// "(local)" or this computer is reset to "(local)" with the database emptied. Values that do not
// exist are not created, and the remaining combinations leave the registry alone.
TEST_F(ControllerTest, ConnectModeAndTheStandAloneResetOfTheDefaultServer) {
    const std::string computer = GetComputerNameA();
    struct Case {
        uint32_t oem;
        int32_t edition;
        const char* stored;  // nullptr: no value
        bool database;       // "DefSelectDatabase" exists
        std::vector<std::string> modes;
        std::string server, databaseValue;
    } cases[] = {
        {1, 2, "(local)", true, {"stand-alone 0 0", "stand-alone 1 0"}, "(local)", "DB1"},
        {1, 3, "OFFICE", true, {"stand-alone 0 0", "stand-alone 1 0"}, "(local)", ""},
        {1, 2, "OFFICE", false, {"stand-alone 0 0", "stand-alone 1 0"}, "(local)", "-"},
        {1, 2, computer.c_str(), true, {"stand-alone 0 0", "stand-alone 1 0"}, computer, "DB1"},
        {1, 2, nullptr, false, {"stand-alone 0 0", "stand-alone 1 0"}, "-", "-"},
        {1, 1, "OFFICE", true, {"stand-alone 0 0"}, "OFFICE", "DB1"},
        {2, 2, "OFFICE", true, {"stand-alone 0 0"}, "OFFICE", "DB1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.oem << " " << c.edition << " " << (c.stored ? c.stored : "none"));
        // Hides the fixture's registry with an empty one for this row, so it has to come before
        // the mode and the values are written.
        testing::ScopedRegistryHome caseHome;
        testing::SetOEMMode(c.oem);
        CWQRegist regist("TOLVE", "Wq70", 1);
        if (c.stored) regist.SetValue("Data", c.stored, "DefSelectServer");
        if (c.database) regist.SetValue("Data", "DB1", "DefSelectDatabase");

        WqFakeRun fake;
        fake.edition = c.edition;
        CWqPropertyData controller(fake.Parts());
        // Has to come before InitDBConnectMode, whose outcome turns on the edition.
        controller.ReadEdition();
        EXPECT_EQ(controller.GetEdition(), c.edition);
        controller.InitDBConnectMode();
        EXPECT_EQ(fake.log, c.modes);

        // Returns "-" for a missing value, so that it can be told from one that exists but was
        // emptied, as in the row for edition 3.
        auto value = [&](const char* name) {
            if (!regist.IsExistValue("Data", name)) return std::string("-");
            std::string text;
            regist.GetValue("Data", &text, name);
            return text;
        };
        EXPECT_EQ(value("DefSelectServer"), c.server);
        EXPECT_EQ(value("DefSelectDatabase"), c.databaseValue);
    }
}

TEST_F(ControllerTest, TheAccessLogIsSkippedWithoutADataSetAndAFailedConnectionIsShownOnce) {
    CWqPropertyData controller(run.Parts());
    // With nothing to log against, the call answers 1, the same as success, so a caller that stops
    // on 0 carries on.
    EXPECT_EQ(controller.WriteAccessLog("連動データの作成", "detail"), 1);  // no data set
    controller.CreateData();
    controller.GetData()->CreateClass();
    EXPECT_EQ(controller.WriteAccessLog("連動データの作成", "detail"), 1);  // no data key
    EXPECT_TRUE(boxes.empty());

    // A data key on a server the catalogue does not know.
    controller.GetData()->GetDB()->SetDataKey(5);
    controller.GetData()->GetDB()->SetDBInfo("NOSUCH", "DB", "");
    EXPECT_EQ(controller.WriteAccessLog("連動データの作成", "detail"), 0);
    // Exactly one box: WriteAccessLog tells the person itself, so its caller should not show the
    // failure again.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "アクセスログの書き込みに失敗したため、処理を継続できません。\nデータベース接続を確認してください。");
}

}  // namespace
}  // namespace wq
