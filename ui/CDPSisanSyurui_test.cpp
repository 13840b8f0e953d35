/*
 * Drives the asset-type dialog through export runs without a user and checks the file written, the
 * choice stored and the messages printed. Start builds a controller over a new data set, Type and
 * Asset fill it, and Run or RunStep opens the dialog under an unattended driver that takes its
 * answers from a table and prints to the shared log. Run creates the dialog itself and returns its
 * result, while RunStep goes through the controller and returns the step's result. Start has to
 * come first, since Type, Asset and Settings reach their data through the controller it creates.
 */
#include "ui/CDPSisanSyurui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "workflow/CWqPropertyData.h"
#include "workflow/testing/WqAppTesting.h"
#include "core/CWQDB.h"
#include "core/CWQRegist.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "export/CWQDataExport.h"
#include "export/testing/ExportFixture.h"
#include "export/testing/PlainAssetAmounts.h"
#include "platform/TarnView/ZVScreenshot.h"
#include "platform/TarnView/ZVUnattended.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "records/CWQSisan.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::Date;

constexpr const char kDone[] = "エクスポートは正常に完了しました。";
// Which of these two appears depends on how the run began: a user-started run speaks of exporting,
// a launched one of importing.
constexpr const char kNoExport[] = "エクスポートするデータが存在しません。";
constexpr const char kNoImport[] = "インポートするデータが存在しません。";
constexpr const char kWriteFailed[] = "ファイルの書き込みに失敗しました。";
// Only the beginning of the message, which is enough because the log is searched for substrings.
constexpr const char kLogFailed[] = "アクセスログの書き込みに失敗したため";
// The driver's line for a file dialog. Tests look for its absence to prove that no path was asked
// for.
constexpr const char kFileDialogShown[] = "[無人実行] CFileDialog";

// Binary mode keeps the CR LF pairs that one test compares. A file that cannot be opened reads as
// an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the unattended driver printed: message-box texts, file-dialog answers, results.
class DriverLog {
public:
    // The temporary file has no name to clean up and disappears when the destructor closes it.
    // Copying is deleted because two owners would close the same handle twice.
    DriverLog() : file_(std::tmpfile()) {}
    ~DriverLog() { std::fclose(file_); }
    DriverLog(const DriverLog&) = delete;
    DriverLog& operator=(const DriverLog&) = delete;
    std::FILE* File() { return file_; }
    // Returns everything printed since the fixture was built, so a looping test notes the size
    // beforehand and looks only at what follows. The flush makes buffered output readable.
    std::string Text() {
        std::fflush(file_);
        std::rewind(file_);
        std::string text;
        char buffer[512];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, file_)) text.append(buffer, n);
        // The same stream is written again by the next driver. C requires a repositioning between
        // reading and writing, and the end is where new output has to go.
        std::fseek(file_, 0, SEEK_END);
        return text;
    }

private:
    std::FILE* file_;
};

// One fixture serves one test, but Start may be called several times within it. Each call replaces
// the controller and its data, while the log and the folders carry on.
class SisanSyuruiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The writer's temporary files stay inside the test's folder.
        if (const char* old = std::getenv("TMPDIR")) previousTmp = old;
        fs::create_directories(home.Dir() / "tmp");
        ::setenv("TMPDIR", (home.Dir() / "tmp").c_str(), 1);
        fs::create_directories(outDir);
    }
    void TearDown() override {
        // The controller goes first, while the registry home, the folders and TMPDIR it was
        // working with are still in place.
        controller.reset();
        // An empty optional means TMPDIR was not set before the test, so it is removed again
        // instead of being set to an empty value.
        if (previousTmp)
            ::setenv("TMPDIR", previousTmp->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    // A controller of a user-started or launched run holding a loaded calendar-2024
    // business, with the export object the run gets, whose builder keeps the figures
    // the test sets.
    void Start(int32_t mode, const std::string& launchedPath = {}) {
        // Stored before the run so that the save dialog opens in outDir; DefaultFile expects the
        // file there when the proposed name is accepted.
        CWQRegist("TOLVE", "Wq70", 1).SetValue("Environment", outDir.string(), "ExportFolder");
        CWqRunParts parts;
        // The exporter is handed out as a raw pointer, and deleteDataExport below is its
        // counterpart. The two must stay matched as new and delete.
        parts.newDataExport = [](CWQData* data) {
            auto* exporter = new CWQDataExport(std::make_unique<testing::KeptFiguresBuilder>());
            exporter->SetData(data);
            return exporter;
        };
        parts.deleteDataExport = [](CWQDataExport* exporter) { delete exporter; };
        // Used by RunStep, where the controller makes the dialog. Run bypasses it and constructs
        // the dialog directly.
        parts.sisanSyuruiDialog = [](CWqPropertyData& c) -> std::unique_ptr<IWqStepDialog> {
            return std::make_unique<WqDialogStep<CDPSisanSyurui>>(c);
        };
        controller = std::make_unique<CWqPropertyData>(parts);
        // The order matters: CreateData makes the data set that GetData returns, and CreateClass
        // is called on it before Settings and the type and asset tables are used.
        controller->Init(mode, launchedPath, "");
        controller->CreateData();
        controller->GetData()->CreateClass();
        KANYOSAKI& k = Settings();
        testing::LoadCalendarYear(k, 2024);
        // The slash here and the colon in the name cannot both stand in ordinary file names. They
        // test that the proposed name drops them, giving "A01山田商店".
        k.KomonsakiCode = "A/01";
        k.CmEN16_KomonsakiName = "山田:商店";
        k.HojinKojinKubun = 2;
        // This date ends up in the proposed file name in the Japanese era: 2024 is Reiwa 6, so
        // 20241231 becomes R061231.
        k.BepKeisanSiteibi = Date(20241231);
        k.HasuuSyoukyaku = 1;
        k.HasuuZanzon = 1;
        k.SisanSyuruiLength = 2;
        k.SyotokuSyurui = 98;
        k.KessansyoRendousaki = 1;
        k.BepMeishouJyoudan = 1;
        k.BepSyuukeiKubun1 = 1;
        k.BepSyuukeiUmu1 = 1;
        k.BepSyuturyokujyun = 1;
        k.BepSyukeiJyokyakuKubun = 1;
        // Every type counts as chosen by default, whatever its own flag says. Tests about single
        // ticks set this to 0 or clear "すべて" through the answers.
        k.BepPRChoiceSisansyurui = 1;
        k.ShoukyakuHousiki = 1;
    }

    // The reference belongs to the current controller's data and must not be kept across another
    // Start.
    KANYOSAKI& Settings() { return *controller->GetData()->GetKanyosaki()->GetData(); }

    SISANSYURUI* Type(const std::string& code, const std::string& name, int32_t chosen) {
        CWQSisanSyurui* types = controller->GetData()->GetSisanSyurui();
        // Insert gives 1 for a new code, so adding the same code twice in a test shows up as a
        // failure here.
        EXPECT_EQ(types->Insert(code, name), 1);
        SISANSYURUI* type = types->GetSisanSyuruiData(code);
        type->BunriuKubun = 1;
        type->Shoukyakukubun = 1;
        // Sets only the type's own tick; whether it counts depends on the "すべて" setting.
        type->PRFlag2 = chosen;
        return type;
    }

    // A straight-line asset in its tenth year of use, with the year's amounts.
    void Asset(const std::string& code, SISANSYURUI* type) {
        CWQSisan* table = controller->GetData()->GetSisan();
        auto block = table->NewBlock();
        block->Code = code;
        block->Name = "資産" + code;
        SISAN& s = block->DataRecord;
        s.SisanCode = code;
        s.SisanMeishou = "資産" + code;
        // The asset points at its type's record in the type table, so the tick later stored there
        // decides whether this asset is exported.
        s.SisanSyuruiRecord = type;
        // Counting 2015 as the first year, 2024 is the tenth.
        s.SyutokuNengappi = Date(20150401);
        s.KyouyouNengappi = Date(20150401);
        s.Shoukyakukubun = 1;
        s.CyutoKeisanKubun = 1;
        SetPlainAssetAmounts(s);
        // The table takes over the block, so the record has to be complete by now.
        table->AddBlock(std::move(block));
    }

    // Two types, 01 chosen and 02 not, with an asset each.
    void TwoTypesWithAssets() {
        // Under the default "すべて" both assets are exported. Once it is off, only A001 is, unless
        // the ticks are changed.
        Asset("A001", Type("01", "建物", 1));
        Asset("A002", Type("02", "車両運搬具", 0));
    }

    // Runs the dialog as the controller does, unattended with these answers; the
    // dialog's result.
    int Run(const ZVAnswers& answers = {}, std::function<void(CDPSisanSyurui&)> steps = {}) {
        // The driver must be alive before DoModal and until it returns, since it is what answers
        // the dialog. That also makes capturing steps by reference valid.
        ZVUnattended driver{answers, log.File()};
        if (steps)
            driver.OnNextDialog("CDPSisanSyurui", [&](CZVDialog& d) { steps(static_cast<CDPSisanSyurui&>(d)); });
        CDPSisanSyurui dialog;
        dialog.SetPropertyData(controller.get());
        // IDOK follows a written file, IDCANCEL the Esc that ends a dialog left open, and
        // kExportFailed a run that wrote nothing.
        return dialog.DoModal();
    }

    // Step 3 as the controller runs it; the step's result.
    int32_t RunStep(const ZVAnswers& answers = {}) {
        ZVUnattended driver{answers, log.File()};
        // Gives 1 when the step is done and 0 when the export failed.
        return controller->ShowSisanSyuruiDialog();
    }

    static CZVListCtrl& List(CDPSisanSyurui& d) {
        // The list is a private member, so it is fetched by its control ID.
        return *static_cast<CZVListCtrl*>(d.GetDlgItem(CDPSisanSyurui::IDC_LIST));
    }
    // One character per row from the top: "101" means the first and third types are ticked.
    static std::string Checks(CDPSisanSyurui& d) {
        std::string checks;
        for (int row = 0; row < List(d).GetItemCount(); ++row) checks += List(d).GetCheck(row) ? '1' : '0';
        return checks;
    }
    static void ClickAll(CDPSisanSyurui& d) {
        // A button's click() toggles it and emits its signals as a user's click would, so the
        // dialog's own handling runs.
        static_cast<QAbstractButton*>(d.GetDlgItem(CDPSisanSyurui::IDC_ALL))->click();
    }

    // Built from the code, name and date set in Start, without the slash and the colon.
    fs::path DefaultFile() const { return outDir / "A01山田商店(R061231).xml"; }

    testing::ScopedRegistryHome home;
    testing::ZVTempFolder outside;
    // Has to stay below outside, because members are initialised in order of declaration and this
    // path is derived from that folder.
    fs::path outDir = outside.Path() / "out";
    std::optional<std::string> previousTmp;
    std::unique_ptr<CWqPropertyData> controller;
    DriverLog log;
};

TEST_F(SisanSyuruiTest, AUserRunWritesTheFileUnderTheProposedNameInTheLastFolder) {
    Start(CWqPropertyData::kStandAlone);
    TwoTypesWithAssets();
    ASSERT_EQ(Run(), IDOK);

    const std::string file = ReadFile(DefaultFile());
    ASSERT_FALSE(file.empty()) << log.Text();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // file begins with the declaration.
    EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n", 0), 0u);
    EXPECT_THAT(file, HasSubstr("<FUNCTIONID>2</FUNCTIONID>"));
    // Type 02 is unticked in the data, yet its asset is included because "すべて" is set.
    EXPECT_THAT(file, HasSubstr("<SISAN Count=\"2\">"));
    EXPECT_THAT(log.Text(), HasSubstr(kDone));
    EXPECT_EQ(controller->GetOutputPath(), DefaultFile().string());
    // The folder is remembered for the next run.
    std::string folder;
    CWQRegist("TOLVE", "Wq70", 1).GetValue("Environment", &folder, "ExportFolder");
    EXPECT_EQ(folder, outDir.string());
}

TEST_F(SisanSyuruiTest, TheTypesTickedAreStoredAndOnlyTheirAssetsExported) {
    Start(CWqPropertyData::kStandAlone);
    TwoTypesWithAssets();
    ZVAnswers answers;
    answers.Set("CDPSisanSyurui", "All", "0");
    // The answer names the row to tick by its code. The data starts with 01 ticked and 02 not, so
    // the reversed flags below can only come from the dialog.
    answers.Set("CDPSisanSyurui", "SisanSyurui", "02");
    ASSERT_EQ(Run(answers), IDOK);

    EXPECT_EQ(Settings().BepPRChoiceSisansyurui, 0);
    CWQSisanSyurui* types = controller->GetData()->GetSisanSyurui();
    EXPECT_EQ(types->GetSisanSyuruiData("01")->PRFlag2, 0);
    EXPECT_EQ(types->GetSisanSyuruiData("01")->SyuturyokuFlag, 0);
    EXPECT_EQ(types->GetSisanSyuruiData("02")->PRFlag2, 1);
    EXPECT_EQ(types->GetSisanSyuruiData("02")->SyuturyokuFlag, 1);
    const std::string file = ReadFile(DefaultFile());
    EXPECT_THAT(file, HasSubstr("<SISAN Count=\"1\">"));
    // The file holds a single SISAN group of one, and the asset names below show that it is the
    // right one.
    EXPECT_THAT(file, Not(HasSubstr("<SISAN Count=\"2\">")));
    EXPECT_THAT(file, HasSubstr("A002"));
    EXPECT_THAT(file, Not(HasSubstr("A001")));
}

TEST_F(SisanSyuruiTest, AllTypesTicksAndLocksTheListAndClearingItClearsEveryTick) {
    Start(CWqPropertyData::kStandAlone);
    TwoTypesWithAssets();
    Type("03", "器具備品", 1);
    struct Case {
        int32_t stored;
        const char* shownChecks;
        bool listEnabled;
    } cases[] = {
        // The stored ticks of each type show when not every type is chosen.
        {0, "101", true},
        {1, "111", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stored choice " << c.stored);
        Settings().BepPRChoiceSisansyurui = c.stored;
        ZVAnswers answers;
        // Esc ends each dialog without storing, so the second case starts from the same flags 1,
        // 0, 1 as the first.
        answers.Set("CDPSisanSyurui", "keys", "Esc");
        Run(answers, [&](CDPSisanSyurui& d) {
            CZVListCtrl& list = List(d);
            EXPECT_EQ(d.IsDlgButtonChecked(CDPSisanSyurui::IDC_ALL), c.stored);
            EXPECT_EQ(list.GetItemText(2, 0), "03");
            EXPECT_EQ(list.GetItemText(2, 1), "器具備品");
            EXPECT_EQ(Checks(d), c.shownChecks);
            EXPECT_EQ(list.isEnabled(), c.listEnabled);
            // An open list has its first row current; a locked one has none, which the search
            // reports as -1.
            EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED), c.listEnabled ? 0 : -1);

            // Brings both cases to the same state: the first still has to tick "すべて", the second
            // opened with it ticked.
            if (!c.stored) ClickAll(d);
            EXPECT_EQ(Checks(d), "111");
            EXPECT_FALSE(list.isEnabled());
            EXPECT_EQ(list.GetSelectedCount(), 0);

            ClickAll(d);
            // Clearing the box does not bring back the earlier "101"; every tick is gone.
            EXPECT_EQ(Checks(d), "000");
            EXPECT_TRUE(list.isEnabled());
            EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED), 0);
        });
        // Cancelled: nothing is stored.
        EXPECT_EQ(Settings().BepPRChoiceSisansyurui, c.stored);
        // The list showed 02 ticked for a while, but only OK writes ticks to the types.
        EXPECT_EQ(controller->GetData()->GetSisanSyurui()->GetSisanSyuruiData("02")->PRFlag2, 0);
    }
    EXPECT_FALSE(fs::exists(DefaultFile()));
}

TEST_F(SisanSyuruiTest, WithoutAssetTypesEveryAssetCountsAsChosen) {
    Start(CWqPropertyData::kStandAlone);
    Settings().BepPRChoiceSisansyurui = 0;
    ZVAnswers answers;
    answers.Set("CDPSisanSyurui", "keys", "Esc");
    Run(answers, [](CDPSisanSyurui& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(CDPSisanSyurui::IDC_ALL), 1);
        EXPECT_FALSE(d.GetDlgItem(CDPSisanSyurui::IDC_ALL)->isEnabled());
        EXPECT_EQ(List(d).GetItemCount(), 0);
    });
    // Changed from 0 to 1 although the dialog was cancelled, because the setting is corrected
    // while the list is filled.
    EXPECT_EQ(Settings().BepPRChoiceSisansyurui, 1);
}

TEST_F(SisanSyuruiTest, NoLinesGiveTheMessageOfTheRunAndKeepTheDialogOpen) {
    struct Case {
        int32_t mode;
        const char* shown;
        const char* notShown;
    } cases[] = {
        {CWqPropertyData::kStandAlone, kNoExport, kNoImport},
        {CWqPropertyData::kLaunched, kNoImport, kNoExport},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        const fs::path launched = outDir / "launched.xml";
        Start(c.mode, launched.string());
        // A type whose asset is not chosen leaves no line.
        Asset("A002", Type("02", "車両運搬具", 0));
        // With "すべて" off and the only type unticked, no asset is left to export.
        Settings().BepPRChoiceSisansyurui = 0;
        // Both cases print to one log. Without this mark, the second case would find the first
        // case's message and fail its negative check.
        const size_t before = log.Text().size();
        // The message keeps the dialog open, so the driver's Esc ends it.
        EXPECT_EQ(Run(), IDCANCEL);
        const std::string printed = log.Text().substr(before);
        EXPECT_THAT(printed, HasSubstr(c.shown));
        EXPECT_THAT(printed, Not(HasSubstr(c.notShown)));
        // An empty export is noticed before a path is asked for, so even the user-started run
        // shows no save dialog.
        EXPECT_THAT(printed, Not(HasSubstr(kFileDialogShown)));
        EXPECT_FALSE(fs::exists(launched));
        EXPECT_FALSE(fs::exists(DefaultFile()));
    }
}

TEST_F(SisanSyuruiTest, ALaunchedRunWritesToTheCallersPathWithoutAsking) {
    const fs::path launched = outDir / "from-caller.xml";
    Start(CWqPropertyData::kLaunched, launched.string());
    TwoTypesWithAssets();
    EXPECT_EQ(RunStep(), 1);
    const std::string file = ReadFile(launched);
    // A launched run is marked 4 where a user-started one is marked 2.
    EXPECT_THAT(file, HasSubstr("<FUNCTIONID>4</FUNCTIONID>"));
    EXPECT_THAT(file, HasSubstr("<SISAN Count=\"2\">"));
    EXPECT_THAT(log.Text(), Not(HasSubstr(kFileDialogShown)));
    // The success message is left out too: a launched run ends without telling the user.
    EXPECT_THAT(log.Text(), Not(HasSubstr(kDone)));
}

TEST_F(SisanSyuruiTest, AnExportThatWroteNoFileClosesTheDialogAndFailsTheStep) {
    struct Case {
        const char* name;
        int32_t mode;
        bool missingFolder;  // the output folder does not exist
        bool logUnreachable;  // a data set whose access log cannot be written
        uint32_t oemMode;
        const char* shown;
    } cases[] = {
        {"user run, unwritable folder", CWqPropertyData::kStandAlone, true, false, 1, kWriteFailed},
        {"launched, unwritable folder", CWqPropertyData::kLaunched, true, false, 1, nullptr},
        {"access log not written", CWqPropertyData::kLaunched, false, true, 1, kLogFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "missing" folder is never created, so opening a file in it fails. The third case
        // uses the existing folder and fails on the log instead.
        const fs::path target = (c.missingFolder ? outDir / "missing" : outDir) / "export.xml";
        Start(c.mode, target.string());
        TwoTypesWithAssets();
        testing::SetOEMMode(c.oemMode);
        if (c.logUnreachable) controller->GetData()->GetDB()->SetDataKey(12);
        ZVAnswers answers;
        // Read only if a save dialog appears, which is the user-started case; launched runs take
        // the same target from Start.
        answers.Set("CFileDialog", "path", target.string());
        const size_t before = log.Text().size();
        EXPECT_EQ(RunStep(answers), 0);
        const std::string printed = log.Text().substr(before);
        // 3 is IDABORT, the value of kExportFailed. The step turns it into the 0 checked above.
        EXPECT_THAT(printed, HasSubstr("CDPSisanSyurui -> 3"));
        // A null entry means the case makes no claim about the message text.
        if (c.shown) {
            EXPECT_THAT(printed, HasSubstr(c.shown));
        }
        EXPECT_THAT(printed, Not(HasSubstr(kDone)));
        EXPECT_FALSE(fs::exists(target));
    }
}

TEST_F(SisanSyuruiTest, ThePartnerEditionWritesNoAccessLog) {
    const fs::path target = outDir / "partner.xml";
    Start(CWqPropertyData::kLaunched, target.string());
    TwoTypesWithAssets();
    // The same data key stops the export in the previous test under mode 1; under mode 2 the file
    // is written.
    testing::SetOEMMode(2);
    // A data key whose log could not be written: the partner edition never tries.
    controller->GetData()->GetDB()->SetDataKey(12);
    EXPECT_EQ(Run(), IDOK);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_THAT(log.Text(), Not(HasSubstr(kLogFailed)));
}

TEST_F(SisanSyuruiTest, ACancelledFileDialogWritesNothingAndKeepsTheDialogOpen) {
    Start(CWqPropertyData::kStandAlone);
    TwoTypesWithAssets();
    ZVAnswers answers;
    answers.Set("CFileDialog", "keys", "Esc");
    // The cancelled save dialog leaves the asset-type dialog open, and the driver's closing Esc
    // then gives IDCANCEL.
    EXPECT_EQ(Run(answers), IDCANCEL);
    EXPECT_THAT(log.Text(), HasSubstr("CFileDialog -> 取消"));
    EXPECT_THAT(log.Text(), Not(HasSubstr(kDone)));
    EXPECT_EQ(controller->GetOutputPath(), "");
    // Checks the whole folder, so a partial file under another name would be noticed as well.
    EXPECT_TRUE(fs::is_empty(outDir));
}

TEST_F(SisanSyuruiTest, TheDialogAsAPersonSeesIt) {
    Start(CWqPropertyData::kStandAlone);
    TwoTypesWithAssets();
    Type("03", "器具備品", 1);
    // With "すべて" off the picture shows an open list with mixed ticks rather than a locked one.
    Settings().BepPRChoiceSisansyurui = 0;
    const std::string path = std::string(WQ_SCREENSHOT_DIR) + "/CDPSisanSyurui.png";
    // A picture left by an earlier run must not pass for this one's.
    fs::remove(path);
    bool saved = false;
    ZVAnswers answers;
    answers.Set("CDPSisanSyurui", "keys", "Esc");
    Run(answers, [&](CDPSisanSyurui& d) { saved = ZVSaveScreenshot(d, path); });
    // Still false if the callback never ran, so this also catches a dialog that did not open.
    ASSERT_TRUE(saved);
    QImage picture(QString::fromStdString(path));
    ASSERT_FALSE(picture.isNull());
    // The list alone asks for at least 420 by 260, so a smaller picture means the layout
    // collapsed.
    EXPECT_GE(picture.width(), 400);
    EXPECT_GE(picture.height(), 250);
}

}  // namespace
}  // namespace wq
