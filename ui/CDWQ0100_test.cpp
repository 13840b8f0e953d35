/*
 * Runs the search filter dialog modally and checks what it shows, which messages it raises and
 * what it leaves in the filter records. The fixture's Run builds a dialog, hands it the records,
 * registers a callback with the modal driver and calls DoModal; the callback clicks and types
 * while the window is up, and Run then copies the records back. Control states are therefore
 * copied to locals inside the callback, while messages, records and the return value are compared
 * after Run. The records live in the fixture, so a second Run in one test starts from what the
 * first one left.
 */
#include "ui/CDWQ0100.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/CDWQ0101.h"
#include "ui/CDWQ0102.h"
#include "ui/CDWQ0104.h"
#include "ui/testing/WqSelectTesting.h"
#include "platform/TarnView/testing/ZVKeys.h"

namespace wq {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::BopDatabase;
using testing::BopRecord;

// Starts with two databases behind the service and a filter that already names individuals, so the
// kind of business is locked unless a test changes the base filter. The service's replies are set
// by the tests, the driver reaches dialogs by name, and boxes collects the message boxes and
// supplies their answers.
class CDWQ0100Test : public testing::WqSelectTest {
protected:
    void SetUp() override {
        WqSelectTest::SetUp();
        // bop-1 carries the default database's name and bop-2 is another one, so a test can tell
        // whether the dialog fell back to the default or took a chosen database.
        service->databases = {BopDatabase("bop-1", "DATABASE(既定)"), BopDatabase("bop-2", "東京事務所")};
        service->records["bop-1"] = {BopRecord("0001")};
        service->records["bop-2"] = {BopRecord("0002")};
        // BaseFilter and HojinKojinKubun have to agree: the page locks its radios by searching the
        // text, while the number is the kind expected to be checked.
        filter.BaseFilter = "HojinKojinKubun = 2";
        filter.WhereString = filter.BaseFilter;
        filter.HojinKojinKubun = 2;
    }

    // Runs the dialog with the records set up and the steps, then the keys of the
    // answers (Enter by default); the result of DoModal.
    int Run(const std::function<void(CDWQ0100&)>& steps) {
        // The new dialog replaces the one of the previous Run and stays in the member after
        // DoModal, so tests can still ask it for its title, keys and code list.
        dialog = std::make_unique<CDWQ0100>();
        dialog->SetFilter(filter);
        dialog->SetBopFilter(bop);
        dialog->SetKivoInstall(kivoInstall);
        dialog->SetHelpFlag(1);
        // Registered before DoModal, which does not return until the dialog is closed. Capturing
        // steps by reference holds because the callback runs inside this call.
        driver.OnNextDialog("CDWQ0100", [&](CZVDialog&) {
            // An empty function is allowed: Run(nullptr) leaves the dialog to its default Enter.
            if (steps) steps(*dialog);
        });
        int result = dialog->DoModal();
        // The records are read back after a cancel as well, so a test can see that Esc left them
        // unchanged. They are also the input of the next Run.
        dialog->GetFilter(filter);
        dialog->GetBopFilter(bop);
        return result;
    }

    // With day null the day edit stays as it was and d is ignored, which is how the incomplete and
    // the month-only dates are made.
    static void SetDate(CWQZVEraCombo& era, CWQZVYearEdit& year, CWQZVMonthEdit& month, CWQZVDayEdit* day, int e,
                        int y, int m, int d) {
        era.SetEra(e);
        year.SetValue(y);
        month.SetValue(m);
        if (day != nullptr) day->SetValue(d);
    }

    FILTERDATA filter;
    BOPFILTERDATA bop;
    // Handed to the dialog by Run; the "not installed" case sets it to 0.
    int kivoInstall = 1;
    std::unique_ptr<CDWQ0100> dialog;
};

// The key numbers are Windows virtual keys: 112 is F1, 114 F3, 120 F9 and 123 F12. F3 is on the
// bar from the start yet disabled, because the database name on the second page does not have the
// focus.
TEST_F(CDWQ0100Test, OpensOnTheFirstPageWithItsKeys) {
    std::string focus;
    bool f3Enabled = true;
    Run([&](CDWQ0100& d) {
        focus = d.GetPage1().m_KAll.text().toStdString();
        f3Enabled = d.GetFuncBar()->IsKeyEnabled(114);
        // Checked inside the callback, since the focus is gone once the dialog has closed.
        EXPECT_EQ(QApplication::focusWidget(), &d.GetPage1().m_KAll);
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(focus, "すべて");
    EXPECT_FALSE(f3Enabled);
    EXPECT_EQ(dialog->GetWindowTextA(), "検索（フィルタ）");
    EXPECT_EQ(dialog->GetTab().GetItemCount(), 2);
    for (int key : {112, 114, 120, 123, VK_RETURN, VK_ESCAPE}) EXPECT_TRUE(dialog->GetFuncBar()->HasKey(key)) << key;
    // Run sets the help flag, so the help event answers 30100; HelpOnlyWithTheHelpFlag expects 0
    // without it.
    EXPECT_EQ(dialog->NotifyHelpPreEvent(1), 30100);
    EXPECT_EQ(dialog->GetPage2().m_DBName.GetWindowTextA(), "DATABASE(既定)");
    // Only individuals may be chosen: the base filter names them.
    EXPECT_FALSE(dialog->GetPage1().m_HAll.isEnabled());
    EXPECT_FALSE(dialog->GetPage1().m_HHojin.isEnabled());
    EXPECT_TRUE(dialog->GetPage1().m_HKojin.isChecked());
}

// Each case opens its own dialog, makes its choice and reads the enabled or visible state before
// Esc. The rules are those of CDWQ0101::SetInitData, reached through the click or selection
// notification.
TEST_F(CDWQ0100Test, ChoicesEnableTheirFields) {
    struct Case {
        const char* name;
        std::function<void(CDWQ0101&)> choose;
        std::function<bool(CDWQ0101&)> check;
    } cases[] = {
        {"すべて keeps the business text off", [](CDWQ0101&) {},
         [](CDWQ0101& p) { return !p.m_KTarget.isEnabled() && !p.m_KCode.isEnabled(); }},
        {"a text mode turns it on", [](CDWQ0101& p) { p.m_KContain.click(); },
         [](CDWQ0101& p) { return p.m_KTarget.isEnabled() && p.m_KCode.isEnabled() && !p.m_KName.isVisible(); }},
        {"the name target shows the name edit",
         [](CDWQ0101& p) {
             p.m_KStart.click();
             // Entry 1 of the target combo is 事業者名. The change has to arrive as a CBN_SELCHANGE
             // notification, because that is what makes SetInitData swap the two edits.
             p.m_KTarget.SelectAsUser(1);
         },
         [](CDWQ0101& p) { return p.m_KName.isVisible() && !p.m_KCode.isVisible(); }},
        {"period: both dates", [](CDWQ0101& p) { p.m_EPeriod.click(); },
         [](CDWQ0101& p) { return p.m_FromDay.isEnabled() && p.m_ToEra.isEnabled() && p.m_ToDay.isEnabled(); }},
        {"date: the from date", [](CDWQ0101& p) { p.m_EDate.click(); },
         [](CDWQ0101& p) { return p.m_FromDay.isEnabled() && !p.m_ToEra.isEnabled(); }},
        {"month: era, year and month", [](CDWQ0101& p) { p.m_EMonth.click(); },
         [](CDWQ0101& p) { return p.m_FromMonth.isEnabled() && !p.m_FromDay.isEnabled() && !p.m_ToYear.isEnabled(); }},
        {"latest year: no date", [](CDWQ0101& p) { p.m_ELatest.click(); },
         [](CDWQ0101& p) { return !p.m_FromEra.isEnabled() && !p.m_ToEra.isEnabled(); }},
        {"comment not entered: no text", [](CDWQ0101& p) { p.m_CNone.click(); },
         [](CDWQ0101& p) { return !p.m_Comment.isEnabled(); }},
        {"comment contains: text", [](CDWQ0101& p) { p.m_CContain.click(); },
         [](CDWQ0101& p) { return p.m_Comment.isEnabled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts false, so a callback that did not run fails the case.
        bool ok = false;
        Run([&](CDWQ0100& d) {
            c.choose(d.GetPage1());
            ok = c.check(d.GetPage1());
            d.PressKey(VK_ESCAPE);
        });
        EXPECT_TRUE(ok);
    }
}

// The base filter decides which kinds of business may be chosen at all.
TEST_F(CDWQ0100Test, TheBaseFilterLocksTheOtherKindOfBusiness) {
    struct Case {
        const char* base;
        int32_t kind;
        bool all, hojin, kojin;  // enabled
    } cases[] = {
        {"", 0, true, true, true},
        {"HojinKojinKubun = 1", 1, false, true, false},
        {"HojinKojinKubun = 2", 2, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        // The texts and the number change together. With "HojinKojinKubun = 1" the page disables
        // すべて and individuals, and kind 1 is expected to be checked.
        filter.BaseFilter = filter.WhereString = c.base;
        filter.HojinKojinKubun = c.kind;
        bool all = false, hojin = false, kojin = false;
        // GetHojinKojin returns 0 to 2, so with -1 a value that was not read cannot pass.
        int chosen = -1;
        Run([&](CDWQ0100& d) {
            CDWQ0101& p = d.GetPage1();
            all = p.m_HAll.isEnabled(), hojin = p.m_HHojin.isEnabled(), kojin = p.m_HKojin.isEnabled();
            chosen = p.GetHojinKojin();
            d.PressKey(VK_ESCAPE);
        });
        EXPECT_EQ(all, c.all);
        EXPECT_EQ(hojin, c.hojin);
        EXPECT_EQ(kojin, c.kojin);
        EXPECT_EQ(chosen, c.kind);
    }
}

// On the second page a date is open only for a day to compare with, a text only for a
// text to look for.
TEST_F(CDWQ0100Test, SecondPageChoicesOpenTheirDatesAndTexts) {
    // One string per block and one character per radio, in the radios' order, so a failure shows
    // which choice opened the wrong fields.
    std::vector<std::string> seen;
    Run([&](CDWQ0100& d) {
        d.GetTab().setCurrentIndex(1);
        CDWQ0102& p = d.GetPage2();
        for (CDWQ0102::DateBlock* block : {&p.m_Start, &p.m_End}) {
            std::string row;
            for (auto& radio : block->radios) {
                radio.click();
                // The four date fields have to change together: D means all are enabled, - that
                // all are disabled, and ? marks a mixture, which matches no expected string.
                const bool all = block->era.isEnabled() && block->year.isEnabled() && block->month.isEnabled() &&
                                 block->day.isEnabled();
                const bool none = !block->era.isEnabled() && !block->year.isEnabled() && !block->month.isEnabled() &&
                                  !block->day.isEnabled();
                row += all ? "D" : none ? "-" : "?";
            }
            seen.push_back(row);
        }
        for (CDWQ0102::TextBlock* block : p.TextBlocks()) {
            std::string row;
            for (auto& radio : block->radios) {
                radio.click();
                // A text block has a single edit, so two marks are enough: "--TTT" is closed for
                // the first two radios and open for the last three.
                row += block->edit.isEnabled() ? "T" : "-";
            }
            seen.push_back(row);
        }
        d.PressKey(VK_ESCAPE);
    });
    // すべて, 未入力, then the three that compare.
    EXPECT_THAT(seen, ElementsAre("--DDD", "--DDD", "--TTT", "--TTT", "--TTT", "--TTT"));
}

// Without the help flag there is no help key and no help to show.
TEST_F(CDWQ0100Test, HelpOnlyWithTheHelpFlag) {
    // Built here instead of through Run, which sets the help flag to 1.
    CDWQ0100 withoutHelp;
    withoutHelp.SetFilter(filter);
    withoutHelp.SetHelpFlag(0);
    bool hasF1 = true;
    driver.OnNextDialog("CDWQ0100", [&](CZVDialog& d) {
        hasF1 = d.GetFuncBar()->HasKey(112);
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(withoutHelp.DoModal(), IDCANCEL);
    EXPECT_FALSE(hasF1);
    EXPECT_EQ(withoutHelp.NotifyHelpPreEvent(1), 0);
    EXPECT_EQ(withoutHelp.NotifyHelpPreEvent(0), 0);
}

// A date edit completes its number when the focus leaves it, from the keyboard in the
// window as from the modal driver, and the completed date is what the search uses.
TEST_F(CDWQ0100Test, DateEditsCompleteWhenTheFocusLeaves) {
    std::string month, focused;
    Run([&](CDWQ0100& d) {
        CDWQ0101& p = d.GetPage1();
        p.m_EPeriod.click();
        // The number is completed by the loss of focus, so the edit needs the focus first; Tab
        // then takes it away and "3" becomes "03". Tab must land on the day edit, the next field
        // of the row.
        p.m_FromMonth.setFocus();
        testing::TypeText(&p.m_FromMonth, "3");
        testing::SendKey(&p.m_FromMonth, Qt::Key_Tab);
        month = p.m_FromMonth.GetWindowTextA();
        focused = QApplication::focusWidget() == &p.m_FromDay ? "day" : "elsewhere";
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(month, "03");
    EXPECT_EQ(focused, "day");

    // The keys are the names given to Bind in CDWQ0101, so renaming a control there breaks answers
    // like these. "KessanDate" picks the single-date mode, in which only the from date is open.
    const std::pair<const char*, const char*> answers[] = {
        {"KessanDate", "1"}, {"FromEra", "令和"}, {"FromYear", "6"}, {"FromMonth", "2"}, {"FromDay", "9"}};
    for (const auto& [name, value] : answers) driver.Answers().Set("CDWQ0100", name, value);
    std::string year, monthByDriver;
    ASSERT_EQ(Run([&](CDWQ0100& d) {
                  // The answers are already in the edits when the steps run, so "6" is read here
                  // as "06".
                  year = d.GetPage1().m_FromYear.GetWindowTextA();
                  monthByDriver = d.GetPage1().m_FromMonth.GetWindowTextA();
              }),
              IDOK);
    EXPECT_EQ(year, "06");
    EXPECT_EQ(monthByDriver, "02");
    // 令和 6 is 2018 + 6 = 2024, so the completed fields give 2024-02-09, compared for equality. The
    // kind condition is expected twice, as the base filter and the page's choice both name
    // individuals.
    EXPECT_EQ(filter.WhereString, "( JigyonendoTo = '2024-02-09' ) AND ( HojinKojinKubun = 2 ) AND ( HojinKojinKubun = 2 )");
    EXPECT_THAT(boxes.boxes, IsEmpty());
}

// The state choice offers the platform's states after すべて; the flags offer オン and オフ.
TEST_F(CDWQ0100Test, TheDataPropertyChoicesOfferThePlatformsStates) {
    // Keeps the entries in index order, which matters because the filter values follow from the
    // index.
    auto entries = [](const CZVComboBox& combo) {
        std::vector<std::string> texts;
        for (int i = 0; i < combo.count(); ++i) texts.push_back(combo.itemText(i).toStdString());
        return texts;
    };
    std::vector<std::string> status, readOnly, carryingOut;
    ASSERT_EQ(Run([&](CDWQ0100& d) {
                  CDWQ0101& p = d.GetPage1();
                  status = entries(p.m_Status), readOnly = entries(p.m_ReadOnly), carryingOut = entries(p.m_CarryingOut);
                  // Entry 4 is 作成完了（印刷済） and is expected as Status 3: すべて takes entry 0, so the
                  // stored state is the index less one. CarryingOut keeps its index, 1 for オン.
                  p.m_Status.SelectAsUser(4);
                  p.m_CarryingOut.SelectAsUser(1);
              }),
              IDOK);
    EXPECT_THAT(status, ElementsAre("すべて", "未設定", "作成完了", "作成完了（電子変換済）", "作成完了（印刷済）"));
    EXPECT_THAT(readOnly, ElementsAre("すべて", "オン", "オフ"));
    EXPECT_THAT(carryingOut, ElementsAre("すべて", "オン", "オフ"));
    EXPECT_EQ(filter.Status, 3);
    EXPECT_EQ(filter.CarryingOut, 1);
    // The whole string is compared, so the order of the clauses counts: carrying-out comes before
    // completion.
    EXPECT_EQ(filter.WhereString,
              "( HojinKojinKubun = 2 ) AND ( HojinKojinKubun = 2 ) AND CarryingOutFlag = 1 AND ( CompletionFlag = 3 )");
}

// m_Registered is clicked twice: the first click clears the date and text blocks and locks their
// radios, the second opens the radios again.
TEST_F(CDWQ0100Test, RegisteredOnlyClearsAndLocksTheSecondPage) {
    bool dateOn = false, textOn = false, lockedRadios = false, cleared = false, unlocked = false;
    Run([&](CDWQ0100& d) {
        CDWQ0102& p = d.GetPage2();
        p.m_Start.radios[3].click();  // 指定日
        p.m_Yobi2.radios[3].click();  // 下記を含む
        p.m_Yobi2.edit.setText("東");
        SetDate(p.m_Start.era, p.m_Start.year, p.m_Start.month, &p.m_Start.day, 5, 6, 1, 1);
        // Read before the click on m_Registered; otherwise the cleared check could pass on a page
        // where nothing had been opened.
        dateOn = p.m_Start.day.isEnabled();
        textOn = p.m_Yobi2.edit.isEnabled();
        p.m_Registered.click();
        lockedRadios = !p.m_Start.radios[0].isEnabled() && !p.m_Bikou.radios[4].isEnabled();
        // Cleared covers the choice, the values and the enabled state: mode and era back to 0, day
        // and text empty, fields closed. With emptied values alone, a condition would still be
        // selected.
        cleared = p.m_Start.Mode() == 0 && p.m_Start.era.GetEraMode() == 0 && p.m_Start.day.text().isEmpty() &&
                  p.m_Yobi2.edit.text().isEmpty() && !p.m_Yobi2.edit.isEnabled() && !p.m_Start.year.isEnabled();
        p.m_Registered.click();
        unlocked = p.m_Start.radios[0].isEnabled();
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_TRUE(dateOn);
    EXPECT_TRUE(textOn);
    EXPECT_TRUE(lockedRadios);
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(unlocked);
}

// F3 belongs to the database name: it works only while that edit has the focus, from the
// keyboard as from the bar.
TEST_F(CDWQ0100Test, TheReferenceKeyWorksOnlyInTheDatabaseName) {
    std::vector<bool> enabled;
    std::string chosen;
    // Registered ahead of Run, since the list opens while the first dialog is still up.
    driver.OnNextDialog("CDWQ0104", [&](CZVDialog& d) {
        auto& list = static_cast<CDWQ0104&>(d);
        // State 0 with both bits in the mask takes selection and focus off row 0 before row 1 gets
        // them. Row 1 is bop-2, the second database of the service.
        list.GetList().SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
        list.GetList().SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    });
    Run([&](CDWQ0100& d) {
        QWidget* elsewhere = &d.GetPage1().m_KAll;
        testing::SendKey(elsewhere, Qt::Key_F3);  // nothing: disabled
        d.GetTab().setCurrentIndex(1);            // a person picks the tab: the name takes the focus
        enabled.push_back(d.GetFuncBar()->IsKeyEnabled(114));
        testing::SendKey(&d.GetPage2().m_DBName, Qt::Key_F3);
        chosen = d.GetPage2().m_DBName.GetWindowTextA();
        // Moving to another control of the same page is enough to disable F3; the page need not be
        // left.
        d.GetPage2().m_Registered.setFocus();
        enabled.push_back(d.GetFuncBar()->IsKeyEnabled(114));
        testing::SendKey(&d.GetPage2().m_Registered, Qt::Key_F3);
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_THAT(enabled, ElementsAre(true, false));
    EXPECT_EQ(chosen, "東京事務所");
    // The key is checked besides the displayed name, because a search is addressed by DatabaseKey.
    EXPECT_EQ(dialog->GetCurrentBopDBInfo().DatabaseKey, "bop-2");
    EXPECT_THAT(boxes.boxes, IsEmpty());
}

// Moving through the page with Tab and Shift+Tab turns F3 off and on again, and F3 typed
// in the database name opens the list of business databases.
TEST_F(CDWQ0100Test, TabbingInAndOutOfTheDatabaseNameSwitchesTheReferenceKey) {
    // Here the list is answered by the text of its row instead of by a callback.
    driver.Answers().Set("CDWQ0104", "list", "東京事務所");
    std::vector<bool> enabled;
    std::string chosen;
    Run([&](CDWQ0100& d) {
        d.GetTab().setCurrentIndex(1);
        CDWQ0102& p = d.GetPage2();
        enabled.push_back(d.GetFuncBar()->IsKeyEnabled(114));
        testing::SendKey(&p.m_DBName, Qt::Key_Tab);
        enabled.push_back(QApplication::focusWidget() != &p.m_DBName && d.GetFuncBar()->IsKeyEnabled(114));
        // Qt reports Shift+Tab as Key_Backtab with the shift modifier. It is sent to whichever
        // control Tab landed on.
        testing::SendKey(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // True only if the name has the focus again and F3 is enabled; neither alone is enough.
        enabled.push_back(QApplication::focusWidget() == &p.m_DBName && d.GetFuncBar()->IsKeyEnabled(114));
        testing::SendKey(QApplication::focusWidget(), Qt::Key_F3);
        chosen = p.m_DBName.GetWindowTextA();
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_THAT(enabled, ElementsAre(true, false, true));
    EXPECT_EQ(chosen, "東京事務所");
}

// Each case breaks one condition for opening the reference list and expects a single warning that
// names the reason. In the last case install and login are in order and only the list call fails.
TEST_F(CDWQ0100Test, TheReferenceTellsWhyTheServiceCannotBeUsed) {
    struct Case {
        const char* name;
        int install;
        VelkCUALoginState login;
        bool failList;
        const char* message;
    } cases[] = {
        {"not installed", 0, {0, 1}, false, "現在、当機能を利用することができません。\n(ミルテKivoのインストール状況を確認してください。)"},
        {"not logged in", 1, {0, 0}, false, "現在、当機能を利用することができません。\n(ミルテKivoのログイン状況を確認してください。)"},
        {"previous login", 1, {1, 1}, false,
         "現在、ミルテKivoに前回のログイン情報でログインしているため、当機能を利用することができません。"},
        {"list refused", 1, {0, 1}, true,
         "現在、当機能を利用することができません。\n(インターネットの接続状況、サービス時間等を確認してください。)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes pile up in the fixture, while ElementsAre wants the message of this case
        // alone.
        boxes.boxes.clear();
        kivoInstall = c.install;
        Run([&](CDWQ0100& d) {
            // Declared inside the callback, so the state is set once the dialog has opened and the
            // scope object ends before DoModal returns.
            ScopedVelkCUALoginState state(c.login);
            // The list is refused only around the key press; the dialog opens and closes with a
            // working service.
            service->failList = c.failList;
            // Selecting the second page puts the focus in the database name, without which F3 is
            // disabled.
            d.GetTab().setCurrentIndex(1);
            d.PressKey(114);
            service->failList = false;
            d.PressKey(VK_ESCAPE);
        });
        EXPECT_THAT(boxes.Texts(), ElementsAre(c.message));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, testing::kTitle);
        EXPECT_EQ(boxes.boxes[0].style, MB_ICONEXCLAMATION);
    }
}

// Each case enters one condition that must be refused, presses Enter and expects one message and a
// dialog that stays open. The steps do not switch the tab, so tabAfter 1 means that OK itself
// turned to the second page, where the date in question is.
TEST_F(CDWQ0100Test, InputChecksStopOkWithTheirMessage) {
    struct Case {
        const char* name;
        std::function<void(CDWQ0100&)> enter;
        const char* message;
        int tabAfter;
    } cases[] = {
        {"from after to",
         [](CDWQ0100& d) {
             CDWQ0101& p = d.GetPage1();
             p.m_EPeriod.click();
             // Same era, year 6 against year 5: the start lies one year after the end.
             SetDate(p.m_FromEra, p.m_FromYear, p.m_FromMonth, &p.m_FromDay, 5, 6, 3, 31);
             SetDate(p.m_ToEra, p.m_ToYear, p.m_ToMonth, &p.m_ToDay, 5, 5, 3, 31);
         },
         "事業年度末日（終了日）が、事業年度末日（開始日）を越えて入力されています。", 0},
        {"from without its day",
         [](CDWQ0100& d) {
             CDWQ0101& p = d.GetPage1();
             p.m_EPeriod.click();
             // The null day leaves the day edit empty; era, year and month alone do not make a
             // start date for a period.
             SetDate(p.m_FromEra, p.m_FromYear, p.m_FromMonth, nullptr, 5, 6, 3, 0);
         },
         "事業年度末日（開始日）が正しく入力されていません。", 0},
        {"to not a day",
         [](CDWQ0100& d) {
             CDWQ0101& p = d.GetPage1();
             p.m_EPeriod.click();
             // 30 February. The start date is left blank and the expected message names only the
             // end date, so a blank start raises no message here.
             SetDate(p.m_ToEra, p.m_ToYear, p.m_ToMonth, &p.m_ToDay, 5, 5, 2, 30);
         },
         "事業年度末日（終了日）が正しく入力されていません。", 0},
        {"month outside its era",
         [](CDWQ0100& d) {
             CDWQ0101& p = d.GetPage1();
             p.m_EMonth.click();
             // Month mode keeps the day edit closed, so the missing day is not the error; year 40
             // lies beyond the end of the era.
             SetDate(p.m_FromEra, p.m_FromYear, p.m_FromMonth, nullptr, 4, 40, 1, 0);
         },
         "事業年度末日（開始日）が正しく入力されていません。", 0},
        {"involvement date incomplete",
         [](CDWQ0100& d) {
             CDWQ0102& p = d.GetPage2();
             p.m_End.radios[4].click();
             SetDate(p.m_End.era, p.m_End.year, p.m_End.month, nullptr, 5, 6, 1, 0);
         },
         "日付を正しく設定してください。", 1},
        {"records cannot be read",
         [&](CDWQ0100& d) {
             // The failure is paired with a choice on the second page, because OK does not search
             // the business database without one.
             service->failHeader = true;
             d.GetPage2().m_Yobi1.radios[1].click();
         },
         "データの取得に失敗しました。\nもう一度処理をやり直してください。", 0},
        {"no records",
         [&](CDWQ0100& d) {
             // Empties bop-1, the database the dialog opens on.
             service->records["bop-1"].clear();
             d.GetPage2().m_Yobi1.radios[1].click();
         },
         "選択した事業者データベースに事業者情報が存在しません。\n※存在している場合は、アクセス権限を確認してください。", 0},
        {"search refused",
         [&](CDWQ0100& d) {
             service->failSearch = true;
             d.GetPage2().m_Registered.click();
         },
         "現在、当機能を利用することができません。\n(インターネットの接続状況、サービス時間等を確認してください。)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once per test; this repeats it for each case, so records
        // emptied by one case are back for the next. The fail flags are reset separately at the
        // end of the loop.
        SetUp();
        boxes.boxes.clear();
        bool open = false;
        int tab = -1;
        const FILTERDATA before = filter;
        Run([&](CDWQ0100& d) {
            c.enter(d);
            d.PressKey(VK_RETURN);
            // Read between Enter and Esc: a window still visible means that OK was refused.
            open = d.isVisible();
            tab = d.GetTab().GetCurSel();
            d.PressKey(VK_ESCAPE);
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(tab, c.tabAfter);
        EXPECT_THAT(boxes.Texts(), ElementsAre(c.message));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, testing::kTitle);
        // Only the involvement date is told as information; the others warn.
        EXPECT_EQ(boxes.boxes[0].style, c.tabAfter == 1 ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
        // The period cases click mode 1, but the dialog ends with Esc, so the filter must still
        // hold its earlier mode.
        EXPECT_EQ(filter.KessanMode, before.KessanMode);
        service->failHeader = service->failSearch = false;
    }
}

TEST_F(CDWQ0100Test, NoBusinessDatabaseStopsASecondPageSearch) {
    // With no default database in the list, the one that remains is not taken on its own: the name
    // reads 未選択.
    service->databases = {BopDatabase("bop-2", "東京事務所")};
    bool open = false;
    std::string shown;
    Run([&](CDWQ0100& d) {
        shown = d.GetPage2().m_DBName.GetWindowTextA();
        // A condition on the second page is what makes a database necessary.
        d.GetPage2().m_Start.radios[1].click();
        d.PressKey(VK_RETURN);
        open = d.isVisible();
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(shown, "未選択");
    EXPECT_TRUE(open);
    EXPECT_THAT(boxes.Texts(), ElementsAre("事業者データベースの接続先が選択されていません。"));
    EXPECT_EQ(boxes.boxes[0].style, MB_ICONINFORMATION);
}

TEST_F(CDWQ0100Test, OkKeepsTheChoicesBuildsTheWhereTextAndRemembersTheDatabase) {
    // The stored name makes the dialog open on bop-2 instead of the default, so the search has to
    // go there.
    CWQRegist("TOLVE", "Wq70", 1).SetValue("Data", "東京事務所", "DefSelectBopDatabase");
    // What the search returns; the codes of these records come back through GetCodeList.
    service->matches = {BopRecord("0002"), BopRecord("0009")};
    ASSERT_EQ(Run([&](CDWQ0100& d) {
                  CDWQ0101& p = d.GetPage1();
                  p.m_KStart.click();  // with an empty text: no clause, the mode is kept
                  p.m_CContain.click();
                  p.m_Comment.setText("50%");
                  // Entry 1 is 未設定, stored as state 0, and entry 2 of the read-only combo is オフ.
                  p.m_Status.SelectAsUser(1);
                  p.m_ReadOnly.SelectAsUser(2);
                  CDWQ0102& q = d.GetPage2();
                  q.m_Bikou.radios[2].click();
                  q.m_Bikou.edit.setText("要確認");
                  q.m_Yobi3.radios[3].click();  // an empty text is not searched for
              }),
              IDOK);
    // The user's % is escaped, so the SQL reads LIKE '%50\%%' ESCAPE '\' and finds a literal 50%
    // anywhere in the comment. State 0 and オフ also take in NULL, which a plain = 0 would miss.
    EXPECT_EQ(filter.WhereString,
              "( HojinKojinKubun = 2 ) AND ( HojinKojinKubun = 2 ) AND ( Comment LIKE '%50\\%%' ESCAPE '\\' ) AND "
              "( CompletionFlag = 0 OR CompletionFlag Is NULL ) AND ( ReadOnlyFlag = 0 OR ReadOnlyFlag Is NULL )");
    EXPECT_EQ(filter.KomonsakiMode, 1);
    EXPECT_EQ(filter.CommentText, "50%");
    EXPECT_EQ(filter.BopDBInfo.DatabaseKey, "bop-2");
    EXPECT_EQ(bop.BikouMode, 2);
    EXPECT_EQ(bop.BikouText, "要確認");
    EXPECT_EQ(bop.Yobi3Mode, 3);  // the record keeps the choice; only the search drops it
    ASSERT_EQ(service->searches.size(), 1u);
    EXPECT_EQ(service->searches[0].first, "bop-2");
    EXPECT_EQ(service->searches[0].second.Yobi3Mode, 0);
    std::vector<std::string> codes;
    dialog->GetCodeList(codes);
    // 1 because a second-page search ran; the partner edition test, where none runs, expects 0.
    EXPECT_EQ(dialog->IsCodeList(), 1);
    EXPECT_THAT(codes, ElementsAre("0002", "0009"));
    std::string stored;
    CWQRegist("TOLVE", "Wq70", 1).GetValue("Data", &stored, "DefSelectBopDatabase");
    EXPECT_EQ(stored, "東京事務所");

    // The next opening shows the choices as they were left.
    int mode = -1;
    // A new dialog is built from the same filter, so the choice comes back from the record and not
    // from the old window.
    Run([&](CDWQ0100& d) {
        mode = d.GetPage1().GetKomonsakiMode();
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(mode, 1);
}

// The business database chosen last is kept for the program only: a value of the same
// name under another program's key is not taken.
TEST_F(CDWQ0100Test, TheLastBusinessDatabaseIsKeptUnderTheProgramsKey) {
    // The same value name under an empty program key and under another program. bop-2 is in the
    // list, so the dialog would show it if it read either of them.
    CWQRegist("TOLVE", "", 1).SetValue("Data", "東京事務所", "DefSelectBopDatabase");
    CWQRegist("TOLVE", "Wq48", 1).SetValue("Data", "東京事務所", "DefSelectBopDatabase");
    std::string shown;
    Run([&](CDWQ0100& d) {
        shown = d.GetPage2().m_DBName.GetWindowTextA();
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(shown, "DATABASE(既定)");

    CWQRegist("TOLVE", "Wq70", 1).SetValue("Data", "東京事務所", "DefSelectBopDatabase");
    filter.BopDBInfo = CVelkCMDBopDBInfo();  // the database of the filter would come first
    Run([&](CDWQ0100& d) {
        shown = d.GetPage2().m_DBName.GetWindowTextA();
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(shown, "東京事務所");

    // Choosing the default database stores it by its marker, under the program's key only.
    filter.BopDBInfo = BopDatabase("bop-1", "DATABASE(既定)");
    // Enter without further steps: confirming is what stores the database.
    ASSERT_EQ(Run(nullptr), IDOK);
    std::string stored, other;
    CWQRegist("TOLVE", "Wq70", 1).GetValue("Data", &stored, "DefSelectBopDatabase");
    CWQRegist("TOLVE", "", 1).GetValue("Data", &other, "DefSelectBopDatabase");
    EXPECT_EQ(stored, "#default");
    EXPECT_EQ(other, "東京事務所");
}

// Enter, Esc and F9 typed on the keyboard in the window do what the bar's keys do; the
// reset keeps the page shown and the business database chosen.
TEST_F(CDWQ0100Test, KeysTypedInTheWindowConfirmCancelAndReset) {
    bool closed = false;
    ASSERT_EQ(Run([&](CDWQ0100& d) {
                  CDWQ0101& p = d.GetPage1();
                  p.m_CContain.click();
                  p.m_Comment.setText("確認");
                  p.m_Comment.setFocus();
                  // Sent to the comment edit itself: Enter has to confirm the dialog even while a
                  // text field has the focus.
                  testing::SendKey(&p.m_Comment, Qt::Key_Return);
                  closed = !d.isVisible();
              }),
              IDOK);
    EXPECT_TRUE(closed);
    EXPECT_EQ(filter.CommentMode, 2);
    EXPECT_EQ(filter.WhereString, "( HojinKojinKubun = 2 ) AND ( HojinKojinKubun = 2 ) AND ( Comment LIKE '%確認%' )");

    // Taken after the confirmed run. The next run picks すべて before Esc, so a cancel that passed
    // the page's state on would turn CommentMode from 2 to 0.
    const FILTERDATA kept = filter;
    closed = false;
    ASSERT_EQ(Run([&](CDWQ0100& d) {
                  d.GetPage1().m_CAll.click();
                  testing::SendKey(&d.GetPage1().m_CAll, Qt::Key_Escape);
                  closed = !d.isVisible();
              }),
              IDCANCEL);
    EXPECT_TRUE(closed);
    EXPECT_EQ(filter.CommentMode, kept.CommentMode);
    EXPECT_EQ(filter.CommentText, "確認");

    CWQRegist("TOLVE", "Wq70", 1).SetValue("Data", "東京事務所", "DefSelectBopDatabase");
    // With the filter's database cleared the stored one decides, and the page opens on bop-2.
    // Opened on the default, it could not show whether the reset keeps a chosen database.
    filter.BopDBInfo = CVelkCMDBopDBInfo();
    boxes.answers = {IDOK};
    int tab = -1, yobi = -1, comment = -1;
    std::string shownDatabase;
    bool focusOnName = false;
    Run([&](CDWQ0100& d) {
        d.GetTab().setCurrentIndex(1);
        CDWQ0102& q = d.GetPage2();
        q.m_Yobi2.radios[2].click();
        // The focus moves off the database name, so focusOnName is true only if the reset puts it
        // back.
        q.m_Yobi2.radios[2].setFocus();
        testing::SendKey(&q.m_Yobi2.radios[2], Qt::Key_F9);
        tab = d.GetTab().GetCurSel();
        yobi = q.m_Yobi2.Mode();
        // The dialog opened with CommentMode 2 from the first run, so 0 shows that F9 on the
        // second page resets the first page too.
        comment = d.GetPage1().GetCommentMode();
        shownDatabase = q.m_DBName.GetWindowTextA();
        focusOnName = QApplication::focusWidget() == &q.m_DBName;
        d.PressKey(VK_ESCAPE);
    });
    EXPECT_THAT(boxes.Texts(), ElementsAre("フィルタ情報を初期状態に変更します。よろしいですか？"));
    EXPECT_EQ(tab, 1);
    EXPECT_EQ(yobi, 0);
    EXPECT_EQ(comment, 0);
    EXPECT_EQ(shownDatabase, "東京事務所");
    EXPECT_TRUE(focusOnName);
}

// An answers file chooses the business database with the page's 参照 button and the
// list's row, as a person would with the mouse.
TEST_F(CDWQ0100Test, TheModalDriverChoosesTheBusinessDatabase) {
    driver.Answers().Set("CDWQ0100", "tab", "高度な検索");
    // The button is addressed by its control id written as text, and "1" presses it. The list it
    // opens is answered under its own dialog name.
    driver.Answers().Set("CDWQ0100", std::to_string(CDWQ0102::IDC_DBREF), "1");
    driver.Answers().Set("CDWQ0104", "list", "東京事務所");
    std::string shown;
    ASSERT_EQ(Run([&](CDWQ0100& d) { shown = d.GetPage2().m_DBName.GetWindowTextA(); }), IDOK);
    EXPECT_EQ(shown, "東京事務所");
    EXPECT_EQ(filter.BopDBInfo.DatabaseKey, "bop-2");
    std::string stored;
    CWQRegist("TOLVE", "Wq70", 1).GetValue("Data", &stored, "DefSelectBopDatabase");
    EXPECT_EQ(stored, "東京事務所");
    // A chosen database with no condition on the second page is remembered but starts no search.
    EXPECT_TRUE(service->searches.empty());
    EXPECT_THAT(boxes.boxes, IsEmpty());
}

// Runs the same steps with both replies: Cancel has to keep both pages as entered, OK has to clear
// them.
TEST_F(CDWQ0100Test, ResetAsksFirstAndThenClearsBothPages) {
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        boxes.answers = {answer};
        int mode = -1, yobi = -1, kind = -1;
        std::string code;
        Run([&](CDWQ0100& d) {
            d.GetPage1().m_KContain.click();
            d.GetPage1().m_KCode.setText("12");
            d.GetPage2().m_Yobi1.radios[1].click();
            d.PressKey(120);
            mode = d.GetPage1().GetKomonsakiMode();
            code = d.GetPage1().m_KCode.GetWindowTextA();
            yobi = d.GetPage2().m_Yobi1.Mode();
            kind = d.GetPage1().GetHojinKojin();
            d.PressKey(VK_ESCAPE);
        });
        EXPECT_THAT(boxes.Texts(), ElementsAre("フィルタ情報を初期状態に変更します。よろしいですか？"));
        EXPECT_EQ(boxes.boxes[0].style, MB_ICONINFORMATION | MB_OKCANCEL);
        // After Cancel the contains mode 2 and the code "12" survive; after OK the mode is 0, すべて.
        EXPECT_EQ(mode, answer == IDOK ? 0 : 2);
        EXPECT_EQ(code, answer == IDOK ? "" : "12");
        EXPECT_EQ(yobi, answer == IDOK ? 0 : 1);
        EXPECT_EQ(kind, 2);  // the base filter still names individuals
        // Needed before the second reply, since the texts are compared as a complete list.
        boxes.boxes.clear();
    }
}

TEST_F(CDWQ0100Test, ThePartnerEditionHasNoSecondPage) {
    // Has to come before Run, because the page takes the edition in its constructor and sets
    // limits and hides fields by it.
    testing::SetOemMode(2);
    int tabs = -1;
    bool carryingOutShown = true;
    ASSERT_EQ(Run([&](CDWQ0100& d) {
                  tabs = d.GetTab().GetItemCount();
                  carryingOutShown = d.GetPage1().m_CarryingOut.isVisible();
                  d.GetPage1().m_CarryingOut.SetCurSel(1);  // neither shown nor read
              }),
              IDOK);
    EXPECT_EQ(tabs, 1);
    EXPECT_FALSE(carryingOutShown);
    // F3 serves the database name, which is on the page this edition lacks.
    EXPECT_FALSE(dialog->GetFuncBar()->HasKey(114));
    EXPECT_EQ(filter.CarryingOut, 0);
    EXPECT_TRUE(service->searches.empty());
    EXPECT_EQ(dialog->IsCodeList(), 0);
    // SetEditStyle allows 8 characters in this edition and 10 otherwise.
    EXPECT_EQ(dialog->GetPage1().m_KCode.GetLimitText(), 8);
}

}  // namespace
}  // namespace wq
