// The export run of step 3 through its window port: no dialog and no file chooser, only
// a window double that answers and writes down what the run asked and told, in order.
#include "workflow/CWqPropertyData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "workflow/testing/WqAppTesting.h"
#include "core/CWQDB.h"
#include "core/CWQSettings.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "export/CWQDataExport.h"
#include "export/testing/ExportFixture.h"
#include "export/testing/PlainAssetAmounts.h"
#include "platform/TarnView/testing/ZVTestFiles.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQSisan.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::Date;

// Reads in binary so the bytes come back as written. A file that cannot be opened gives an empty
// string, so a content check on it fails as an ordinary expectation.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first line of a message is enough to tell the messages apart.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Writes into the log vector of the fixture, the same one the message-box handler appends to, so a
// case can compare the order of questions and boxes across both channels. It holds a reference, so
// the vector has to outlive the window.
class FakeExportWindow : public IWqExportWindow {
public:
    FakeExportWindow(std::vector<std::string>& log, std::optional<std::string> answer)
        : log_(log), answer_(std::move(answer)) {}
    // Gives the answer fixed at construction on each call, so one window can serve several runs.
    // An empty optional plays the person who cancels.
    std::optional<std::string> ChooseExportFile(const std::string& proposedName, const std::string& folder) override {
        log_.push_back("choose " + proposedName + " in " + folder);
        return answer_;
    }
    int ShowMessage(const std::string& text, uint32_t) override {
        log_.push_back("window " + FirstLine(text));
        return IDOK;
    }

private:
    std::vector<std::string>& log_;
    std::optional<std::string> answer_;
};

// Gives each test a scratch registry, an output folder and a temporary folder of its own. Start
// builds the controller, and the run is then judged by its result, the shared log and the files on
// disk.
class ExportRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old value has to be read before it is overwritten below. The optional stays empty
        // when TMPDIR was not set, which TearDown tells apart from a value that was set but empty.
        if (const char* old = std::getenv("TMPDIR")) previousTmp = old;
        fs::create_directories(home.Dir() / "tmp");
        ::setenv("TMPDIR", (home.Dir() / "tmp").c_str(), 1);
        // Creates outDir as well as its subfolder. The folder "missing" is left out on purpose,
        // since one case needs a path that cannot be opened.
        fs::create_directories(outDir / "chosen");
    }
    // The controller goes first, while TMPDIR still names the scratch folder. The log and the box
    // handler are declared after it, so by member order alone they would be gone before the
    // controller was destroyed.
    void TearDown() override {
        controller.reset();
        if (previousTmp)
            ::setenv("TMPDIR", previousTmp->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    // A controller of the run holding a calendar-2024 business with one chosen asset type
    // (with an asset when lines is set), whose builder keeps the figures set here.
    void Start(int32_t mode, const std::string& launchedPath, bool lines) {
        // Stored before Init, which picks up the export folder for a run started by the user.
        CWQSettings().SetExportFolder(outDir.string());
        CWqRunParts parts;
        // The exporter is handed over as a raw pointer, so this function and deleteDataExport
        // belong together: what is made with new here must be freed with delete there.
        parts.newDataExport = [](CWQData* data) {
            auto* exporter = new CWQDataExport(std::make_unique<testing::KeptFiguresBuilder>());
            exporter->SetData(data);
            return exporter;
        };
        parts.deleteDataExport = [](CWQDataExport* exporter) { delete exporter; };
        // In a loop over cases the new controller is built before the assignment destroys the one
        // from the case before.
        controller = std::make_unique<CWqPropertyData>(parts);
        controller->Init(mode, launchedPath, "");
        // Stands in for the selection step: the data set is created empty and its records are
        // filled by hand below, without a list or a database. CreateData has to precede the first
        // use of GetData().
        controller->CreateData();
        controller->GetData()->CreateClass();
        KANYOSAKI& k = *controller->GetData()->GetKanyosaki()->GetData();
        testing::LoadCalendarYear(k, 2024);
        // The slash here and the colon in the name are characters the proposed file name must
        // drop, so "A/01" and "山田:商店" show up in the log as "A01山田商店".
        k.KomonsakiCode = "A/01";
        k.CmEN16_KomonsakiName = "山田:商店";
        k.HojinKojinKubun = 2;
        k.BepKeisanSiteibi = Date(20241231);
        k.HasuuSyoukyaku = k.HasuuZanzon = 1;
        k.SisanSyuruiLength = 2;
        k.SyotokuSyurui = 98;
        k.KessansyoRendousaki = k.BepMeishouJyoudan = 1;
        k.BepSyuukeiKubun1 = k.BepSyuukeiUmu1 = 1;
        k.BepSyuturyokujyun = k.BepSyukeiJyokyakuKubun = 1;
        k.BepPRChoiceSisansyurui = 1;
        k.ShoukyakuHousiki = 1;

        CWQSisanSyurui* types = controller->GetData()->GetSisanSyurui();
        ASSERT_EQ(types->Insert("01", "建物"), 1);
        SISANSYURUI* type = types->GetSisanSyuruiData("01");
        type->BunriuKubun = type->Shoukyakukubun = type->PRFlag2 = 1;
        // Leaves a chosen asset type without an asset, the state that makes the run end with
        // kNoLines.
        if (!lines) return;
        CWQSisan* table = controller->GetData()->GetSisan();
        auto block = table->NewBlock();
        block->Code = block->DataRecord.SisanCode = "A001";
        block->Name = block->DataRecord.SisanMeishou = "資産A001";
        // Refers into the block, so the fields are filled before AddBlock takes the block over at
        // the end.
        SISAN& s = block->DataRecord;
        // The asset points at the record inside the type table rather than carrying its own type
        // data, so the type has to be inserted first.
        s.SisanSyuruiRecord = type;
        s.SyutokuNengappi = s.KyouyouNengappi = Date(20150401);
        s.Shoukyakukubun = s.CyutoKeisanKubun = 1;
        SetPlainAssetAmounts(s);
        table->AddBlock(std::move(block));
    }

    testing::ScopedRegistryHome home;
    testing::ZVTempFolder outside;
    // Built from outside, which therefore has to be declared before it.
    fs::path outDir = outside.Path() / "out";
    std::optional<std::string> previousTmp;
    std::unique_ptr<CWqPropertyData> controller;
    // What the run asked and told: the window's questions and boxes, and the boxes the
    // engine shows through the program's message-box port.
    std::vector<std::string> log;
    // The handler writes to log through this, so it is declared after log: it is set up once the
    // vector exists and removed before the vector goes.
    ScopedMessageBoxHandler boxes{[this](const std::string& text, const std::string&, uint32_t) {
        log.push_back("box " + FirstLine(text));
        return IDOK;
    }};
};

// Runs each row through a fresh controller and compares the result, the full log and the file.
// Comparing the whole log also catches a box or question too many, and shows that a run without
// lines never reaches the chooser.
TEST_F(ExportRunTest, EachWayTheRunEndsAsksAndTellsInItsOwnOrder) {
    // The date part comes from the calculation date 20241231: era letter R, year 06 of that era,
    // then month 12 and day 31, giving R061231.
    const std::string proposed = "choose A01山田商店(R061231) in " + outDir.string();
    const fs::path chosen = outDir / "chosen" / "a.xml";
    const fs::path launched = outDir / "launched.xml";
    const fs::path unwritable = outDir / "missing" / "a.xml";
    struct Case {
        const char* name;
        int32_t mode;
        uint32_t oemMode;
        bool lines;
        std::optional<std::string> answer;  // the file chosen; nothing: cancelled
        bool logUnreachable;                // a data key whose access log cannot be written
        WqExportResult result;
        std::vector<std::string> log;
        // The FUNCTIONID expected in the written file: the rows use "2" for a run started by the
        // user and "4" for a launched one.
        const char* functionId;  // nullptr: no file
        fs::path file;
    } cases[] = {
        {"user run", CWqPropertyData::kStandAlone, 1, true, chosen.string(), false, WqExportResult::kWritten,
         {proposed, "window エクスポートは正常に完了しました。"}, "2", chosen},
        {"user run, chooser cancelled", CWqPropertyData::kStandAlone, 1, true, std::nullopt, false,
         WqExportResult::kNotChosen, {proposed}, nullptr, chosen},
        {"user run, no lines", CWqPropertyData::kStandAlone, 1, false, chosen.string(), false, WqExportResult::kNoLines,
         {"window エクスポートするデータが存在しません。"}, nullptr, chosen},
        {"user run, file not written", CWqPropertyData::kStandAlone, 1, true, unwritable.string(), false,
         WqExportResult::kNotWritten, {proposed, "box ファイルの書き込みに失敗しました。"}, nullptr, unwritable},
        {"launched", CWqPropertyData::kLaunched, 1, true, std::nullopt, false, WqExportResult::kWritten, {}, "4",
         launched},
        {"launched, no lines", CWqPropertyData::kLaunched, 1, false, std::nullopt, false, WqExportResult::kNoLines,
         {"window インポートするデータが存在しません。"}, nullptr, launched},
        {"launched, access log not written", CWqPropertyData::kLaunched, 1, true, std::nullopt, true,
         WqExportResult::kNotWritten, {"window アクセスログの書き込みに失敗したため、処理を継続できません。"}, nullptr,
         launched},
        // The partner edition keeps no access log, so an unreachable one stops nothing.
        {"partner edition", CWqPropertyData::kLaunched, 2, true, std::nullopt, true, WqExportResult::kWritten, {}, "4",
         launched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share the same paths, so a file left by an earlier row would spoil the absence
        // check or pass for new output. Where the file or its folder does not exist, remove just
        // returns false.
        fs::remove(c.file);
        log.clear();
        // The launched path is passed in both modes. A user run does not take it over and gets its
        // path from the chooser.
        Start(c.mode, launched.string(), c.lines);
        testing::SetOEMMode(c.oemMode);
        // A key without a known server makes the access log fail. In the other rows no key is set,
        // so the log is skipped and no database is needed.
        if (c.logUnreachable) controller->GetData()->GetDB()->SetDataKey(12);
        FakeExportWindow window(log, c.answer);

        EXPECT_EQ(controller->RunExport(window), c.result);
        EXPECT_EQ(log, c.log);
        if (c.functionId) {
            EXPECT_THAT(ReadFile(c.file), HasSubstr(std::string("<FUNCTIONID>") + c.functionId + "</FUNCTIONID>"));
            EXPECT_EQ(controller->GetOutputPath(), c.file.string());
        } else {
            // Covers the runs that failed as well as the one cancelled: none may leave a file at
            // the path it would have used.
            EXPECT_FALSE(fs::exists(c.file));
        }
    }
}

// A statement the builder refuses ends the run as unwritten after the builder's own box,
// without asking for a file or telling of a statement without lines.
TEST_F(ExportRunTest, AStatementThatCannotBeBuiltEndsTheRunUnwritten) {
    const fs::path launched = outDir / "launched.xml";
    for (int32_t mode : {CWqPropertyData::kStandAlone, CWqPropertyData::kLaunched}) {
        SCOPED_TRACE(mode);
        log.clear();
        Start(mode, launched.string(), true);
        // Set after Start, which gives this field the value 1 that the builder accepts.
        controller->GetData()->GetKanyosaki()->GetData()->BepSyuukeiKubun1 = 5;
        // The window would answer with a usable path, so the absence of both a "choose" entry and
        // a file shows that the run ended before asking.
        FakeExportWindow window(log, launched.string());
        EXPECT_EQ(controller->RunExport(window), WqExportResult::kNotWritten);
        EXPECT_EQ(log, std::vector<std::string>{"box 内部的なエラーにより処理の実行に失敗しました。"});
        EXPECT_FALSE(fs::exists(launched));
    }
}

// Uses one controller for three runs, to separate what the controller keeps from what is stored in
// the settings.
TEST_F(ExportRunTest, TheFolderOfTheChosenFileIsRememberedForTheNextRun) {
    Start(CWqPropertyData::kStandAlone, "", true);
    FakeExportWindow cancelled(log, std::nullopt);
    EXPECT_EQ(controller->RunExport(cancelled), WqExportResult::kNotChosen);
    // A cancelled chooser changes neither the output path nor the stored folder.
    EXPECT_EQ(controller->GetOutputPath(), "");
    EXPECT_EQ(CWQSettings().GetExportFolder(), outDir.string());

    FakeExportWindow chosen(log, (outDir / "chosen" / "a.xml").string());
    EXPECT_EQ(controller->RunExport(chosen), WqExportResult::kWritten);
    EXPECT_EQ(CWQSettings().GetExportFolder(), (outDir / "chosen").string());
    // A second export proposes the file chosen before.
    log.clear();
    EXPECT_EQ(controller->RunExport(cancelled), WqExportResult::kNotChosen);
    // The name now comes from the output path kept in the controller, but the folder is still the
    // one it started with. The newly stored folder "chosen" is there for a later controller to
    // read.
    EXPECT_EQ(log.at(0), "choose a.xml in " + outDir.string());
}

}  // namespace
}  // namespace wq
