/*
 * Checks the application object from outside: how it splits a command line, and what a run sends
 * to the caller's window, shows in boxes and leaves behind. The command-line tests call the parser
 * alone. The others go through InitInstance and ExitInstance with fake steps, while a recording
 * port stands for the caller's window and a handler collects the message boxes. A test sets the
 * hooks of the fake run first, runs the application, then compares the recorded lines in their
 * order. The partner tests add a saved login on top of the same fixture.
 */
#include "app/CWQ70toPV70App.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "workflow/testing/WqAppTesting.h"
#include "core/CWQRegist.h"
#include "platform/CallerWindow/CallerWindow.h"
#include "platform/CallerWindow/testing/RecordingCallerWindowPort.h"
#include "platform/TarnDBM/TarnDBM.h"
#include "platform/TarnView/ZVUnattended.h"
#include "platform/VelkCOSE/VelkCOSE.h"
#include "platform/VelkXQManage/CVelkXQMLock.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "platform/Windows/MessageBox.h"

namespace wq {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::WqFakeRun;

// The one window the recording port is told is alive; a launch line has to start with this number
// to reach it.
constexpr HWND kCaller = 123;

// The order of the members matters. The port exists before it is installed and the list of boxes
// before the handler that fills it; as members are destroyed in reverse, both installations end
// before the objects they use.
class AppTest : public ::testing::Test {
protected:
    // Runs the application as main does, with the fake parts.
    CWQ70toPV70App Run(const std::string& commandLine) {
        CWQ70toPV70App app(commandLine, run.Parts());
        // InitInstance gives 0 for a failed run too, so this check also holds in the failure
        // tests; the outcome is read from GetResult.
        EXPECT_EQ(app.InitInstance(), 0);
        // Ends what the run opened, such as a partner login. A test that must look at the state
        // before this point calls the two methods itself instead of using Run.
        app.ExitInstance();
        return app;
    }
    // Reads the fixture's own port. A test that installs a fresh port over it has to ask that one
    // for its lines.
    std::vector<std::string> CallerLines() const { return port->Lines(kCaller); }

    testing::ScopedRegistryHome home;
    std::shared_ptr<RecordingCallerWindowPort> port = std::make_shared<RecordingCallerWindowPort>(std::set<HWND>{kCaller});
    ScopedCallerWindowPort installed{port};
    std::vector<std::string> boxes;
    // Answers OK at once, so a box never holds up a test, and keeps the text for the checks.
    ScopedMessageBoxHandler boxHandler{[this](const std::string& text, const std::string&, uint32_t) {
        boxes.push_back(text);
        return IDOK;
    }};
    WqFakeRun run;
};

// Parsing uses none of the run's parts, so empty ones will do. A user line leaves nothing half
// read: "123,1025" has two good numbers, yet window and message stay 0 and the mode becomes 2.
// Where the OEM field is absent or empty the mode is 1.
TEST(CommandLine, FieldsOfALaunchOrAUserStartedRun) {
    constexpr int kUser = CWQ70toPV70App::kUserLine;
    constexpr int kLaunch = CWQ70toPV70App::kLaunchLine;
    constexpr int kUnreadable = CWQ70toPV70App::kUnreadableLaunchLine;
    struct Case {
        const char* line;
        // The expected return value of AnalyzeCommandLine, one of the three constants above.
        int taken;
        int32_t mode;
        HWND window;
        uint32_t message;
        std::string path;
        int32_t oem, login;
        std::string code;
    } cases[] = {
        {"123,1025,4,E:\\out.xml", kLaunch, 4, 123, 1025, "E:\\out.xml", 1, 0, ""},
        {"123,1025,4,/tmp/o.xml,2,77,A-01", kLaunch, 4, 123, 1025, "/tmp/o.xml", 2, 77, "A-01"},
        {"123,1025,4,/tmp/o.xml,,77,A-01", kLaunch, 4, 123, 1025, "/tmp/o.xml", 1, 77, "A-01"},
        {"123,1025,3,/tmp/o.xml,1,0,A-01", kLaunch, 3, 123, 1025, "/tmp/o.xml", 1, 0, "A-01"},
        // A quoted field keeps its commas, and a doubled quote inside stands for one.
        {"9,1,3,\"/tmp/a,\"\"b\"\".xml\"", kLaunch, 3, 9, 1, "/tmp/a,\"b\".xml", 1, 0, ""},
        // Numbers are read as far as they go.
        {"12x,1025,4abc,/o.xml", kLaunch, 4, 12, 1025, "/o.xml", 1, 0, ""},
        // An empty business code at the end still makes seven fields.
        {"123,1025,4,/o.xml,1,77,", kLaunch, 4, 123, 1025, "/o.xml", 1, 77, ""},
        // A launch line that cannot be read keeps what the caller needs to hear of it.
        {"123,1025,4,\"/o.xml", kUnreadable, 4, 123, 1025, "", 1, 0, ""},
        {"123,1025,4", kUnreadable, 4, 123, 1025, "", 1, 0, ""},
        {"123,1025,4,", kUnreadable, 4, 123, 1025, "", 1, 0, ""},
        {"123,1025,4,,1,0,A-01", kUnreadable, 4, 123, 1025, "", 1, 0, ""},
        // No launch line: the user started the program.
        {"", kUser, 2, 0, 0, "", 1, 0, ""},
        {"/home/me/out.xml", kUser, 2, 0, 0, "", 1, 0, ""},
        {"123,1025", kUser, 2, 0, 0, "", 1, 0, ""},
        {"abc,1025,4,/o.xml", kUser, 2, 0, 0, "", 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CWQ70toPV70App app(c.line, CWqRunParts{});
        EXPECT_EQ(app.AnalyzeCommandLine(), c.taken);
        EXPECT_EQ(app.GetMode(), c.mode);
        EXPECT_EQ(app.GetCallerWindow(), c.window);
        EXPECT_EQ(app.GetMessageNumber(), c.message);
        EXPECT_EQ(app.GetOutputPath(), c.path);
        EXPECT_EQ(app.GetOEMMode(), c.oem);
        EXPECT_EQ(app.GetLoginNo(), c.login);
        EXPECT_EQ(app.GetKomonsakiCode(), c.code);
    }
}

// The caller does not quote the output path, so a path with commas arrives in several
// fields; the fixed fields around it tell where it ends.
TEST(CommandLine, APathWithCommasIsWhatLiesBetweenTheFixedFields) {
    // The path is found from both ends. "123,1025,4,/tmp/x,1,0,y/o.xml,2,77,A-01" has ten fields:
    // the first three and the last three are fixed, so fields four to seven, joined again with
    // their commas, give "/tmp/x,1,0,y/o.xml". If the last three do not fit their meaning,
    // everything after the mode is the path.
    struct Case {
        const char* line;
        std::string path;
        int32_t oem, login;
        std::string code;
    } cases[] = {
        {"123,1025,4,/tmp/a,b/o.xml", "/tmp/a,b/o.xml", 1, 0, ""},
        {"123,1025,4,/tmp/a,b,c,d,e/o.xml", "/tmp/a,b,c,d,e/o.xml", 1, 0, ""},
        {"123,1025,4,/tmp/my file,1.xml", "/tmp/my file,1.xml", 1, 0, ""},
        {"123,1025,4,/tmp/決算,2024,1/o.xml,1,0,000001", "/tmp/決算,2024,1/o.xml", 1, 0, "000001"},
        {"123,1025,4,/tmp/x,1,0,y/o.xml,2,77,A-01", "/tmp/x,1,0,y/o.xml", 2, 77, "A-01"},
        {"123,1025,4,/tmp/a,b/o.xml,,5,000001", "/tmp/a,b/o.xml", 1, 5, "000001"},
        {"123,1025,4,/tmp/a,b/o.xml,1,5,", "/tmp/a,b/o.xml", 1, 5, ""},
        // Seven fields whose last three cannot be an OEM mode, a login number and a code
        // are the short form with a path of commas.
        {"123,1025,4,/tmp/a,1,0,b/o.xml", "/tmp/a,1,0,b/o.xml", 1, 0, ""},
        {"123,1025,4,E:\\a,1,0,b\\o.xml", "E:\\a,1,0,b\\o.xml", 1, 0, ""},
        {"123,1025,4,/tmp/o.xml,x,77,A-01", "/tmp/o.xml,x,77,A-01", 1, 0, ""},
        {"123,1025,4,/tmp/o.xml,1,7x,A-01", "/tmp/o.xml,1,7x,A-01", 1, 0, ""},
        {"123,1025,4,/tmp/o.xml,-1,77,A-01", "/tmp/o.xml,-1,77,A-01", 1, 0, ""},
        // A file name that itself ends in ",digits,digits,name" reads as the long form;
        // its code then matches no business, and the run ends saying so.
        {"123,1025,4,/tmp/o,2,77,A.xml", "/tmp/o", 2, 77, "A.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CWQ70toPV70App app(c.line, CWqRunParts{});
        EXPECT_EQ(app.AnalyzeCommandLine(), CWQ70toPV70App::kLaunchLine);
        EXPECT_EQ(app.GetMode(), 4);
        EXPECT_EQ(app.GetCallerWindow(), HWND{123});
        EXPECT_EQ(app.GetMessageNumber(), 1025u);
        EXPECT_EQ(app.GetOutputPath(), c.path);
        EXPECT_EQ(app.GetOEMMode(), c.oem);
        EXPECT_EQ(app.GetLoginNo(), c.login);
        EXPECT_EQ(app.GetKomonsakiCode(), c.code);
    }
}

// The program's name is left out. A blank in an unquoted path splits it into two arguments, and
// the join puts the blank back. With a count of 1 the result is empty, which the parser takes as
// started by the user.
TEST(CommandLine, TheArgumentsAreJoinedWithBlanks) {
    const char* argv[] = {"WQ70toPV70", "123,1025,4,/tmp/my", "file.xml"};
    EXPECT_EQ(CWQ70toPV70App::JoinCommandLine(3, argv), "123,1025,4,/tmp/my file.xml");
    EXPECT_EQ(CWQ70toPV70App::JoinCommandLine(1, argv), "");
}

TEST_F(AppTest, ALaunchedRunHoldsTheCallersWindowAndPostsTheResult) {
    // Copied from inside a step, because after the run the list no longer tells when a line was
    // sent. It shows that the window was disabled before the steps and that nothing was posted
    // until they ended.
    std::vector<std::string> linesDuringSteps;
    run.onSisanSyurui = [&](CWqPropertyData& c) {
        linesDuringSteps = CallerLines();
        EXPECT_EQ(c.GetOutputPath(), "/tmp/o.xml");
    };
    CWQ70toPV70App app = Run("123,1025,4,/tmp/o.xml,,0,A-01");

    EXPECT_THAT(linesDuringSteps, ElementsAre("ENABLE 0"));
    // The posted line holds the message number, kReportWParam and the result. The caller gets the
    // result while its window is still disabled, and the window is enabled last.
    EXPECT_THAT(CallerLines(), ElementsAre("ENABLE 0", "POST 1025 4 0", "FOREGROUND", "ENABLE 1"));
    EXPECT_EQ(app.GetResult(), 0);
    EXPECT_EQ(app.GetMainWindow(), kCaller);
    EXPECT_THAT(run.log, ::testing::Contains("list select 2 A-01"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(TarnDBMIsInitialized());
}

TEST_F(AppTest, ACancelledStepIsReportedAsFailure) {
    // 2 is IDCANCEL, so the conditions step ends without OK and the run counts as failed, though
    // no error was thrown and no box is due.
    run.joukenResult = 2;
    CWQ70toPV70App app = Run("123,1025,4,/tmp/o.xml");
    EXPECT_THAT(CallerLines(), ElementsAre("ENABLE 0", "POST 1025 4 1", "FOREGROUND", "ENABLE 1"));
    EXPECT_EQ(app.GetResult(), 1);
}

TEST_F(AppTest, AnotherLaunchModeDisablesTheCallerPostsNothingAndStillGivesTheWindowBack) {
    for (int cancel : {0, 1}) {
        SCOPED_TRACE(cancel);
        // A new port for each pass, so the lines of the first pass do not count in the second.
        auto fresh = std::make_shared<RecordingCallerWindowPort>(std::set<HWND>{kCaller});
        ScopedCallerWindowPort use(fresh);
        run.joukenResult = cancel ? 2 : 1;
        CWQ70toPV70App app = Run("123,1025,3,/tmp/o.xml");
        EXPECT_THAT(fresh->Lines(kCaller), ElementsAre("ENABLE 0", "ENABLE 1"));
        // The loop value is also the expected result: 0 when confirmed, 1 when cancelled. The
        // result is kept in this mode even though it is not posted.
        EXPECT_EQ(app.GetResult(), cancel);
    }
}

TEST_F(AppTest, AnErrorInAStepIsShownReportedAsFailureAndReleasesTheDataSet) {
    // Starts as true so that the check below fails if the box never appeared.
    bool lockHeldDuringBox = true;
    std::vector<std::string> linesDuringBox;
    ScopedMessageBoxHandler watch([&](const std::string& text, const std::string&, uint32_t style) {
        boxes.push_back(text);
        EXPECT_EQ(style & MB_ICONMASK, MB_ICONERROR);
        // Asked while the box is open; a look after the run could not tell whether the lock went
        // before or after the user answered.
        lockHeldDuringBox = CVelkXQMLock::IsHeldHere(testing::kFakeDatabaseId, run.dataKey);
        linesDuringBox = CallerLines();
        return IDOK;
    });
    // The asset-type step follows the list and the conditions, so the data set is already in use
    // when the error comes.
    run.onSisanSyurui = [](CWqPropertyData&) { throw CWQException("EXPORT FAILED"); };
    CWQ70toPV70App app = Run("123,1025,4,/tmp/o.xml");

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0], HasSubstr("EXPORT FAILED"));
    // The error text names the methods the exception passed on its way up, the inner RunSteps and
    // the outer InitInstance.
    EXPECT_THAT(boxes[0], HasSubstr("CWqPropertyData::RunSteps()"));
    EXPECT_THAT(boxes[0], HasSubstr("CWQ70toPV70App::InitInstance()"));
    // The data set and its lock are gone before the box waits for the user, and the
    // caller hears of the failure only once the box is closed.
    EXPECT_FALSE(lockHeldDuringBox);
    EXPECT_THAT(linesDuringBox, ElementsAre("ENABLE 0"));
    EXPECT_THAT(CallerLines(), ElementsAre("ENABLE 0", "POST 1025 4 1", "FOREGROUND", "ENABLE 1"));
    EXPECT_EQ(app.GetResult(), 1);
}

// Neither error is a CWQException; both must still end in one box with their own text and in a
// posted failure.
TEST_F(AppTest, ErrorsOfEveryKindEndTheRunAsFailedWithTheErrorBox) {
    struct Case {
        const char* name;
        std::function<void()> error;
        const char* text;
    } cases[] = {
        {"unattended", [] { throw ZVUnattendedError("CDPJouken is still open"); }, "CDPJouken is still open"},
        {"other", [] { throw std::runtime_error("out of disk"); }, "out of disk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = std::make_shared<RecordingCallerWindowPort>(std::set<HWND>{kCaller});
        ScopedCallerWindowPort use(fresh);
        boxes.clear();
        run.onJouken = [&](CWqPropertyData&) { c.error(); };
        CWQ70toPV70App app = Run("123,1025,4,/tmp/o.xml");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_THAT(boxes[0], HasSubstr(c.text));
        EXPECT_THAT(fresh->Lines(kCaller), ElementsAre("ENABLE 0", "POST 1025 4 1", "FOREGROUND", "ENABLE 1"));
        EXPECT_EQ(app.GetResult(), 1);
    }
}

TEST_F(AppTest, AnUnattendedRunWithARefusedDateEndsAsFailedInsteadOfWaiting) {
    CWqRunParts parts = run.Parts();
    // The other steps stay fake, so the refusal can come from this dialog alone.
    parts.joukenDialog = WqBuiltRunParts().joukenDialog;  // the real conditions dialog
    ZVAnswers answers;
    answers.Set("CDPJouken", "Year", "07");  // 2025: after the fiscal year 2024
    ZVUnattended driver{answers};
    ::testing::internal::CaptureStderr();
    CWQ70toPV70App app("123,1025,4,/tmp/o.xml", parts);
    app.InitInstance();
    app.ExitInstance();
    // Also ends the capture, so it has to come before the checks, whose own messages would
    // otherwise be swallowed.
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_THAT(printed, HasSubstr("計算指定日に正しい日付を指定してください。"));
    // The run stopped at the conditions, before the next step was shown.
    EXPECT_THAT(run.log, ::testing::Not(::testing::Contains("sisansyurui shown")));
    EXPECT_THAT(CallerLines(), ElementsAre("ENABLE 0", "POST 1025 4 1", "FOREGROUND", "ENABLE 1"));
    EXPECT_EQ(app.GetResult(), 1);
}

TEST_F(AppTest, AnErrorInAStepIsShownAndReportedAsFailure) {
    CWqRunParts parts = run.Parts();
    // Fails while the list is being made, before there is a data set to release.
    parts.dataSetList = []() -> std::unique_ptr<IWqDataSetList> {
        throw CWQException("CDWQ9010 could not be shown");
    };
    CWQ70toPV70App app("123,1025,4,/tmp/o.xml", parts);
    app.InitInstance();
    app.ExitInstance();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0], HasSubstr("CDWQ9010"));
    EXPECT_THAT(CallerLines(), ElementsAre("ENABLE 0", "POST 1025 4 1", "FOREGROUND", "ENABLE 1"));
    EXPECT_EQ(app.GetResult(), 1);
}

TEST_F(AppTest, AStartUpThatFailedEarlyStillTellsAWaitingCaller) {
    CWQ70toPV70App early("123,1025,4,/tmp/o.xml", run.Parts());
    // InitInstance has not run, so ReportFailure has to find the window and the message in the
    // command line itself. In main this is the path taken when the set-up of the windows throws.
    early.ReportFailure();
    EXPECT_THAT(CallerLines(), ElementsAre("ENABLE 0", "POST 1025 4 1", "FOREGROUND", "ENABLE 1"));
    EXPECT_EQ(early.GetResult(), 1);

    // Once a run has reported, nothing more is sent.
    auto fresh = std::make_shared<RecordingCallerWindowPort>(std::set<HWND>{kCaller});
    ScopedCallerWindowPort use(fresh);
    CWQ70toPV70App app = Run("123,1025,4,/tmp/o.xml");
    // In main an error in ExitInstance leads here after a result was posted; a second message
    // would contradict the first.
    app.ReportFailure();
    EXPECT_THAT(fresh->Lines(kCaller), ElementsAre("ENABLE 0", "POST 1025 4 0", "FOREGROUND", "ENABLE 1"));

    // Only a caller that waits for the result hears of it.
    CWQ70toPV70App other("123,1025,3,/tmp/o.xml", run.Parts());
    other.ReportFailure();
    // Still the four lines of the run before: in mode 3 ReportFailure does not even disable and
    // enable the window.
    EXPECT_EQ(fresh->Lines(kCaller).size(), 4u);
}

TEST_F(AppTest, AUserStartedRunLeavesEveryWindowAlone) {
    CWQ70toPV70App app = Run("");
    EXPECT_EQ(app.GetResult(), 0);
    // Looks at the calls for every window, not just for kCaller.
    EXPECT_TRUE(port->Calls().empty());
    // The blank at the end is followed by an empty business code, as no launch line named one.
    EXPECT_THAT(run.log, ::testing::Contains("list select 1 "));
}

TEST_F(AppTest, ALaunchLineThatCannotBeReadEndsTheRunAndTellsAWaitingCaller) {
    const std::vector<std::string> failed = {"ENABLE 0", "POST 1025 4 1", "FOREGROUND", "ENABLE 1"};
    struct Case {
        const char* line;
        std::vector<std::string> caller;
    } cases[] = {
        {"123,1025,4", failed},
        {"123,1025,4,\"/tmp/o.xml", failed},
        {"123,1025,4,,1,0,A-01", failed},
        // Another launch mode waits for no result: its window is only given back.
        {"123,1025,3,", {"ENABLE 0", "ENABLE 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto fresh = std::make_shared<RecordingCallerWindowPort>(std::set<HWND>{kCaller});
        ScopedCallerWindowPort use(fresh);
        boxes.clear();
        CWQ70toPV70App app = Run(c.line);
        EXPECT_EQ(fresh->Lines(kCaller), c.caller);
        ASSERT_EQ(boxes.size(), 1u);
        // The box quotes the line as it was received, so the user can see what was wrong with it.
        EXPECT_THAT(boxes[0], HasSubstr(c.line));
        EXPECT_TRUE(run.log.empty()) << "no step may run";
        EXPECT_EQ(app.GetResult(), 1);
    }
}

TEST_F(AppTest, AWindowThatNamesNoLiveCallerIsNeverTouched) {
    CWQ70toPV70App app = Run("999,1025,4,/tmp/o.xml");
    EXPECT_EQ(app.GetResult(), 0);
    // A call may be recorded with an empty line; a line with text would mean that something was
    // sent to the window.
    for (const RecordingCallerWindowPort::Call& call : port->Calls()) EXPECT_EQ(call.line, "") << call.window;
}

class PartnerAppTest : public AppTest {
protected:
    // Runs after the fixture's members are built, so the login is saved in the test's private
    // home. It is saved but not made current: a launch line can name it by number, while a
    // user-started run cannot use it yet.
    void SetUp() override {
        testing::SetOEMMode(2);
        COSELOGININFO info;
        info.LoginNo = 77;
        info.UserId = "u077";
        ASSERT_EQ(VelkCOSESaveLogin(info, "PARTNER-SRV"), 1);
    }
    // Gives "-" for a value that does not exist, which keeps it apart from one that exists and is
    // empty.
    std::string Stored(const char* name) {
        CWQRegist regist("TOLVE", "Wq70", 1);
        if (!regist.IsExistValue("Data", name)) return "-";
        std::string text;
        regist.GetValue("Data", &text, name);
        return text;
    }
};

TEST_F(PartnerAppTest, ARefusedLoginByNumberIsShownPostsNothingAndGivesTheWindowBack) {
    // Only login 77 was saved, so 78 is refused. Unlike a failed step, this posts no result even
    // in mode 4; the caller just gets its window back.
    CWQ70toPV70App app = Run("123,1025,4,/tmp/o.xml,2,78,A-01");
    EXPECT_THAT(boxes, ElementsAre("ログインに失敗しました。"));
    EXPECT_THAT(CallerLines(), ElementsAre("ENABLE 0", "ENABLE 1"));
    EXPECT_TRUE(run.log.empty());
    EXPECT_EQ(app.GetResult(), 1);
    EXPECT_FALSE(VelkCOSEIsLoggedIn());
}

TEST_F(PartnerAppTest, AnAcceptedLoginMakesItsServerTheListsDefault) {
    {
        CWQRegist regist("TOLVE", "Wq70", 1);
        // A server other than the login's makes the run replace it and empty the database name,
        // which was chosen on the old server.
        regist.SetValue("Data", "OLD-SRV", "DefSelectServer");
        regist.SetValue("Data", "OLDDB", "DefSelectDatabase");
    }
    CWQ70toPV70App app = Run("123,1025,4,/tmp/o.xml,2,77,A-01");
    EXPECT_EQ(app.GetResult(), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Stored("DefSelectServer"), "PARTNER-SRV");
    EXPECT_EQ(Stored("DefSelectDatabase"), "");
    EXPECT_THAT(CallerLines(), ElementsAre("ENABLE 0", "POST 1025 4 0", "FOREGROUND", "ENABLE 1"));

    // The same server again leaves the chosen database alone.
    {
        CWQRegist regist("TOLVE", "Wq70", 1);
        regist.SetValue("Data", "DB2", "DefSelectDatabase");
    }
    Run("123,1025,4,/tmp/o.xml,2,77,A-01");
    EXPECT_EQ(Stored("DefSelectDatabase"), "DB2");
}

TEST_F(PartnerAppTest, AUserStartedRunNeedsTheCurrentPartnerLoginAndLogsOutAtTheEnd) {
    // Without a number in a launch line the current login is needed, and none is set yet.
    CWQ70toPV70App refused = Run("");
    EXPECT_EQ(refused.GetResult(), 1);
    EXPECT_TRUE(run.log.empty());
    EXPECT_TRUE(boxes.empty());  // the partner's own login says why

    ASSERT_EQ(VelkCOSESetCurrentLogin(77), 1);
    // Not through Run, since the login has to be seen between the two calls: present after
    // InitInstance, gone after ExitInstance.
    CWQ70toPV70App app("", run.Parts());
    app.InitInstance();
    EXPECT_TRUE(VelkCOSEIsLoggedIn());
    EXPECT_EQ(app.GetResult(), 0);
    EXPECT_EQ(Stored("DefSelectServer"), "PARTNER-SRV");
    app.ExitInstance();
    EXPECT_FALSE(VelkCOSEIsLoggedIn());
}

TEST_F(AppTest, TheStandardEditionNeverLogsInNorWritesTheDefaultServer) {
    // The same number 78 that the partner edition refuses; with OEM mode 1 it is ignored and the
    // run succeeds.
    CWQ70toPV70App app = Run("123,1025,4,/tmp/o.xml,1,78,A-01");
    EXPECT_EQ(app.GetResult(), 0);
    CWQRegist regist("TOLVE", "Wq70", 1);
    EXPECT_FALSE(regist.IsExistValue("Data", "DefSelectServer"));
    EXPECT_FALSE(VelkCOSEIsLoggedIn());
}

}  // namespace
}  // namespace wq
