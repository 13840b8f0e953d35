/*
 * Runs the conditions dialog without a user against a loaded data set of the year 2024 and
 * compares what it shows, prints and stores. A test prepares the settings record, then Run opens a
 * new dialog under a driver that enters the given answers and performs optional steps while the
 * dialog is open. An accepted date ends in IDOK, a refused one prints the message and ends in
 * IDCANCEL. The settings record outlives the dialogs, so it carries state from one run to the next
 * within a test.
 */
#include "ui/CDPJouken.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "workflow/CWqPropertyData.h"
#include "workflow/testing/WqAppTesting.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "platform/TarnView/CZVEdit.h"
#include "platform/TarnView/ZVScreenshot.h"
#include "platform/TarnView/ZVUnattended.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

using ::testing::HasSubstr;
using testing::Date;

// Repeats the text of the dialog, whose own constant is local to its source file; the two have to
// stay the same.
constexpr const char kRefused[] = "計算指定日に正しい日付を指定してください。";

// What the driver printed: the boxes' texts and the dialogs' ends.
class DriverLog {
public:
    DriverLog() : file_(std::tmpfile()) {}
    ~DriverLog() { std::fclose(file_); }
    std::FILE* File() { return file_; }
    // Reads the whole log from the start, not just what is new. The loop runs to the end of the
    // file, which leaves the position there, so the driver's next output is appended and the read
    // may be followed by a write.
    std::string Text() {
        std::fflush(file_);
        std::rewind(file_);
        std::string text;
        char buffer[512];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, file_)) text.append(buffer, n);
        return text;
    }

private:
    std::FILE* file_;
};

// Members are built in the order of their declaration and destroyed in reverse, so home exists
// before the controller is loaded and is still there when the controller goes.
class JoukenTest : public ::testing::Test {
protected:
    // A business of calendar year 2024, established on 1 April 2024.
    static void Business(KANYOSAKI& k) {
        testing::LoadCalendarYear(k, 2024);
        k.SeturituYMD = Date(20240401);
        k.BepKeisanSiteibi = Date(20241231);
        k.SyotokuSyurui = 98;
        k.BepSyuturyokujyun = 1;
    }

    // Runs the dialog unattended with these answers; the dialog's result.
    int Run(const ZVAnswers& answers, std::function<void(CDPJouken&)> steps = {}) {
        // The driver exists before the dialog opens and until DoModal has returned; steps may
        // therefore be captured by reference.
        ZVUnattended driver{answers, log.File()};
        if (steps) driver.OnNextDialog("CDPJouken", [&](CZVDialog& d) { steps(static_cast<CDPJouken&>(d)); });
        CDPJouken dialog;
        dialog.SetPropertyData(controller.get());
        return dialog.DoModal();
    }
    // The controls not named here get no answer and keep what the settings put into them.
    static ZVAnswers Entered(const std::string& era, const std::string& year, const std::string& month,
                          const std::string& day) {
        ZVAnswers answers;
        answers.Set("CDPJouken", "Era", era);
        answers.Set("CDPJouken", "Year", year);
        answers.Set("CDPJouken", "Month", month);
        answers.Set("CDPJouken", "Day", day);
        return answers;
    }
    KANYOSAKI& Settings() { return *controller->GetData()->GetKanyosaki()->GetData(); }

    testing::ScopedRegistryHome home;
    std::unique_ptr<CWqPropertyData> controller = testing::LoadedController(Business);
    DriverLog log;
};

// Each case gives the date in parts, the establishment date and the date that must be stored. The
// lower bound is the later of period start and establishment: with 20240401 the first accepted day
// is 1 April, with 20230401 it is 1 January. 平成36 would count to 2024 (1988 + 36) but is refused,
// as the era had ended by then.
TEST_F(JoukenTest, TheCalculationDateMustLieInTheFiscalPeriodFromTheEstablishment) {
    struct Case {
        const char *era, *year, *month, *day;
        int32_t seturitu;
        int32_t accepted;  // the stored date, 0 when refused
    } cases[] = {
        {"令和", "06", "03", "31", 20240401, 0},
        {"令和", "06", "04", "01", 20240401, 20240401},
        {"令和", "06", "12", "31", 20240401, 20241231},
        {"令和", "07", "01", "01", 20240401, 0},
        // Established before the period, or not known: the period's start is the bound.
        {"令和", "06", "01", "01", 20230401, 20240101},
        {"令和", "06", "01", "01", 0, 20240101},
        {"令和", "05", "12", "31", 0, 0},
        // Parts left empty or impossible make no date.
        {"令和", "06", "12", "", 0, 0},
        {"令和", "", "12", "31", 0, 0},
        {"令和", "06", "02", "30", 0, 0},
        {"平成", "36", "12", "31", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.era << c.year << "/" << c.month << "/" << c.day);
        Settings().SeturituYMD = c.seturitu ? Date(c.seturitu) : YMDDATA{};
        // Set again for each case, since an accepted case overwrites it and a refused one is
        // recognised by finding 20241231 unchanged.
        Settings().BepKeisanSiteibi = Date(20241231);
        std::fflush(log.File());
        // The log grows over all cases; the position before the run marks where the output of this
        // case starts, so an earlier refusal is not taken for this one.
        const long before = std::ftell(log.File());
        const int result = Run(Entered(c.era, c.year, c.month, c.day));
        const std::string printed = log.Text().substr(static_cast<size_t>(before));
        if (c.accepted) {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(Settings().BepKeisanSiteibi, Date(c.accepted));
            EXPECT_THAT(printed, ::testing::Not(HasSubstr(kRefused)));
        } else {
            // Refused: the message, then the driver's Esc closes the dialog unsaved.
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_THAT(printed, HasSubstr(kRefused));
            EXPECT_EQ(Settings().BepKeisanSiteibi, Date(20241231));
        }
    }
}

// Each row holds the stored codes, the list indexes they must appear at and the codes saved by an
// unchanged OK. In the third row link 3 survives, while order 5, upper 9 and lower -1 name no
// entry and come back as 1, 0 and 0.
TEST_F(JoukenTest, ShowsTheStoredConditionsAndStoresThemBackInTheirCodes) {
    struct Case {
        int32_t link, order, upper, lower, ikkatu, shougaku;
        int shownLink, shownOrder, shownUpper, shownLower;
        int32_t savedLink, savedOrder, savedUpper, savedLower;
    } cases[] = {
        {98, 1, 1, 2, 1, 0, 0, 0, 1, 2, 98, 1, 1, 2},
        {0, 2, 4, 0, 0, 1, 0, 1, 4, 0, 98, 2, 4, 0},
        {3, 5, 9, -1, 1, 1, 3, 0, 0, 0, 3, 1, 0, 0},
        // Codes that name no entry show the first one and are stored as that.
        {7, 0, 3, 4, 0, 0, 0, 0, 3, 4, 98, 1, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "link " << c.link << " order " << c.order);
        KANYOSAKI& k = Settings();
        k.SyotokuSyurui = c.link;
        k.BepSyuturyokujyun = c.order;
        k.BepMeishouJyoudan = c.upper;
        k.BepMeishouGedan = c.lower;
        k.BepPRIkkatuShoukyaku = c.ikkatu;
        k.BepPRShougakuKubun = c.shougaku;
        int result = Run(ZVAnswers(), [&](CDPJouken& d) {
            auto combo = [&](int id) { return static_cast<CZVComboBox*>(d.GetDlgItem(id))->GetCurSel(); };
            EXPECT_EQ(combo(CDPJouken::IDC_RENDOUTAISYOU), c.shownLink);
            EXPECT_EQ(combo(CDPJouken::IDC_SYUTURYOKUJYUN), c.shownOrder);
            EXPECT_EQ(combo(CDPJouken::IDC_MEISHOUJYOUDAN), c.shownUpper);
            EXPECT_EQ(combo(CDPJouken::IDC_MEISHOUGEDAN), c.shownLower);
            EXPECT_EQ(d.IsDlgButtonChecked(CDPJouken::IDC_IKKATU), c.ikkatu);
            EXPECT_EQ(d.IsDlgButtonChecked(CDPJouken::IDC_SHOUGAKU), c.shougaku);
            EXPECT_EQ(d.GetDlgItemTextA(CDPJouken::IDC_ERA), "令和");
            EXPECT_EQ(d.GetDlgItemTextA(CDPJouken::IDC_YEAR), "06");
            EXPECT_EQ(d.GetDlgItemTextA(CDPJouken::IDC_MONTH), "12");
            EXPECT_EQ(d.GetDlgItemTextA(CDPJouken::IDC_DAY), "31");
        });
        ASSERT_EQ(result, IDOK);
        EXPECT_EQ(k.SyotokuSyurui, c.savedLink);
        EXPECT_EQ(k.BepSyuturyokujyun, c.savedOrder);
        EXPECT_EQ(k.BepMeishouJyoudan, c.savedUpper);
        EXPECT_EQ(k.BepMeishouGedan, c.savedLower);
        EXPECT_EQ(k.BepPRIkkatuShoukyaku, c.ikkatu);
        EXPECT_EQ(k.BepPRShougakuKubun, c.shougaku);
    }
}

TEST_F(JoukenTest, ChoicesMadeInTheDialogReachTheSettings) {
    ZVAnswers answers = Entered("令和", "6", "7", "1");
    answers.Set("CDPJouken", "RendouTaisyou", "不動産所得用");
    answers.Set("CDPJouken", "Syuturyokujyun", "取得年月日順");
    answers.Set("CDPJouken", "MeishouJyoudan", "細目名");
    answers.Set("CDPJouken", "MeishouGedan", "#0");
    answers.Set("CDPJouken", "IkkatuShoukyaku", "1");
    answers.Set("CDPJouken", "ShougakuKubun", "1");
    ASSERT_EQ(Run(answers), IDOK);
    const KANYOSAKI& k = Settings();
    EXPECT_EQ(k.SyotokuSyurui, 3);
    EXPECT_EQ(k.BepKeisanSiteibi, Date(20240701));
    EXPECT_EQ(k.BepSyuturyokujyun, 2);
    EXPECT_EQ(k.BepMeishouJyoudan, 3);
    EXPECT_EQ(k.BepMeishouGedan, 0);
    EXPECT_EQ(k.BepPRIkkatuShoukyaku, 1);
    EXPECT_EQ(k.BepPRShougakuKubun, 1);
}

TEST_F(JoukenTest, AnEraTheListDoesNotOfferIsShownWithoutSelection) {
    // The year 1988 is 昭和63, older than the oldest era on offer; the year field still shows 63.
    Settings().BepKeisanSiteibi = Date(19881231);  // 昭和
    int result = Run(ZVAnswers(), [](CDPJouken& d) {
        EXPECT_EQ(static_cast<CZVComboBox*>(d.GetDlgItem(CDPJouken::IDC_ERA))->GetCurSel(), -1);
        EXPECT_EQ(d.GetDlgItemTextA(CDPJouken::IDC_YEAR), "63");
        auto* era = static_cast<CZVComboBox*>(d.GetDlgItem(CDPJouken::IDC_ERA));
        ASSERT_EQ(era->GetCount(), 2);
        EXPECT_EQ(era->GetLBText(0), "令和");
        EXPECT_EQ(era->GetLBText(1), "平成");
    });
    EXPECT_EQ(result, IDCANCEL);  // 63/12/31 of no era is no date of 2024
}

TEST_F(JoukenTest, ALoneDigitGetsItsLeadingZeroWhenTheEditIsLeft) {
    struct Case {
        const char *typed, *shown;
    } cases[] = {{"7", "07"}, {"1", "01"}, {"0", "0"}, {"10", "10"}, {"", ""}};
    Run(ZVAnswers(), [&](CDPJouken& d) {
        for (int id : {CDPJouken::IDC_YEAR, CDPJouken::IDC_MONTH, CDPJouken::IDC_DAY}) {
            auto* edit = static_cast<CZVEdit*>(d.GetDlgItem(id));
            for (const Case& c : cases) {
                SCOPED_TRACE(::testing::Message() << id << " '" << c.typed << "'");
                d.GotoDlgCtrl(edit);
                edit->SetWindowTextA(c.typed);
                // Moving the focus away is what sends EN_KILLFOCUS and thereby completes the
                // digit; the text set above stays as typed until then.
                d.GotoDlgCtrl(d.GetDlgItem(CDPJouken::IDC_RENDOUTAISYOU));
                EXPECT_EQ(edit->GetWindowTextA(), c.shown);
            }
            // The last case leaves the field empty; a valid part is put back so that the date is
            // whole again when the dialog is confirmed.
            edit->SetWindowTextA(id == CDPJouken::IDC_YEAR ? "06" : id == CDPJouken::IDC_MONTH ? "12" : "31");
        }
    });
}

TEST_F(JoukenTest, TheDialogAsAPersonSeesIt) {
    const std::string path = std::string(WQ_SCREENSHOT_DIR) + "/CDPJouken.png";
    // A picture left by an earlier run could be mistaken for the new one.
    std::filesystem::remove(path);
    Settings().BepMeishouJyoudan = 1;
    Settings().BepMeishouGedan = 2;
    Settings().BepPRIkkatuShoukyaku = 1;
    bool saved = false;
    EXPECT_EQ(Run(ZVAnswers(), [&](CDPJouken& d) { saved = ZVSaveScreenshot(d, path); }), IDOK);
    ASSERT_TRUE(saved);
    QImage picture(QString::fromStdString(path));
    ASSERT_FALSE(picture.isNull());
    // Lower bounds only, as the exact size depends on fonts and style.
    EXPECT_GE(picture.width(), 300);
    EXPECT_GE(picture.height(), 250);
}

}  // namespace
}  // namespace wq
