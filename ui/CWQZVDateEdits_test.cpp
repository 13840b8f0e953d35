// The two-digit date edits and the era combo box of the search dates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/CWQZVDayEdit.h"
#include "ui/CWQZVEraCombo.h"
#include "ui/CWQZVMonthEdit.h"
#include "ui/CWQZVYearEdit.h"
#include "platform/TarnView/CZVDialog.h"
#include "platform/TarnView/ZVUnattended.h"
#include "platform/TarnView/testing/ZVKeys.h"

namespace wq {
namespace {

// Checks what the date edits show and which era selections reach the dialog that holds them. One
// small dialog binds the controls to ids 3001 to 3005 and records each selection notice. The text
// and era-name tests set values on a dialog that is never opened. The focus and selection tests
// queue a callback with ZVUnattended, and it acts on the controls while DoModal runs, so its
// results are compared after DoModal returns.
class DateTestDialog : public CZVDialog {
public:
    WQ_ZV_DIALOG_CLASS(DateTestDialog)
    DateTestDialog() : CZVDialog(991) {
        AddRow("日付", {Bind(3001, era), Bind(3002, year), Bind(3003, month), Bind(3004, day), Bind(3005, next)});
    }
    int OnInitDialog() override {
        CZVDialog::OnInitDialog();
        SetFuncBtn(VK_RETURN, "確定", 0);
        return 1;
    }
    // Other notification codes are dropped, so changes holds selections alone, in order and with
    // repeats kept.
    void OnControlNotify(int id, int code) override {
        if (code == CBN_SELCHANGE) changes.push_back(id);
    }
    CWQZVEraCombo era;
    CWQZVYearEdit year;
    CWQZVMonthEdit month;
    CWQZVDayEdit day;
    CZVEdit next;
    std::vector<int> changes;
};

// The width in "%02d" is a minimum that counts the sign: 123 stays whole and -4 gets no zero.
TEST(CWQZVDateEdits, ShowTwoDigitsAndZeroAsEmpty) {
    DateTestDialog dialog;
    struct Case {
        int value;
        const char* shown;
    } values[] = {{0, ""}, {7, "07"}, {12, "12"}, {123, "123"}, {-4, "-4"}};
    for (const Case& c : values) {
        SCOPED_TRACE(c.value);
        dialog.year.SetValue(c.value);
        dialog.month.SetValue(c.value);
        dialog.day.SetValue(c.value);
        EXPECT_EQ(dialog.year.GetWindowTextA(), c.shown);
        EXPECT_EQ(dialog.month.GetWindowTextA(), c.shown);
        EXPECT_EQ(dialog.day.GetWindowTextA(), c.shown);
        // GetValue parses the shown text again, so 0 has to survive the trip through an empty
        // field.
        EXPECT_EQ(dialog.day.GetValue(), c.value);
    }
    struct Text {
        const char* text;
        const char* shown;
    } texts[] = {{"5", "05"}, {"00", ""}, {"x3", ""}, {"3x", "03"}, {"", ""}};
    // Parsing stops at the first character that is no digit: "3x" gives 3 and shows "03", while
    // "x3" gives 0 and empties the field.
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        dialog.month.SetValueText(t.text);
        EXPECT_EQ(dialog.month.GetWindowTextA(), t.shown);
    }
}

TEST(CWQZVDateEdits, LeavingAnEditCompletesItsNumber) {
    ZVUnattended driver{ZVAnswers(), stdout};
    DateTestDialog dialog;
    std::vector<std::string> after;
    driver.OnNextDialog("DateTestDialog", [&](CZVDialog&) {
        for (CZVEdit* edit : {static_cast<CZVEdit*>(&dialog.year), static_cast<CZVEdit*>(&dialog.month),
                              static_cast<CZVEdit*>(&dialog.day)}) {
            edit->setFocus();
            // setText puts the raw text in place without the two-digit formatting, so a change
            // seen afterwards comes from leaving the field.
            edit->setText("0");
            testing::SendKey(edit, Qt::Key_Tab);
            after.push_back(edit->text().toStdString());
            edit->setFocus();
            edit->setText("3");
            // The second way out moves the focus directly, without a key.
            dialog.next.setFocus();
            after.push_back(edit->text().toStdString());
        }
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_THAT(after, ::testing::ElementsAre("", "03", "", "03", "", "03"));
}

TEST(CWQZVEraCombo, PassesOnASelectionOnlyWhenTheEraChanged) {
    ZVUnattended driver{ZVAnswers(), stdout};
    DateTestDialog dialog;
    driver.OnNextDialog("DateTestDialog", [&](CZVDialog&) {
        // SetEra also stores 5 as the last era, which makes the first selection below a repeat. Of
        // the four selections only the second and the fourth change the era, hence two entries of
        // 3001.
        dialog.era.SetEra(5);
        const int reiwa = dialog.era.FindStringExact(-1, "令和");
        const int heisei = dialog.era.FindStringExact(-1, "平成");
        dialog.era.SelectAsUser(reiwa);  // the same era again
        dialog.era.SelectAsUser(heisei);
        dialog.era.SelectAsUser(heisei);
        dialog.era.SelectAsUser(reiwa);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_THAT(dialog.changes, ::testing::ElementsAre(3001, 3001));
    EXPECT_EQ(dialog.era.GetLastEra(), 5);
}

TEST(CWQZVEraCombo, NamesAndNumbersOfEras) {
    DateTestDialog dialog;
    dialog.era.SetEra(4);
    EXPECT_EQ(dialog.era.GetEraName(), "平成");
    dialog.era.SetEraName("R");
    EXPECT_EQ(dialog.era.GetEraMode(), 5);
    dialog.era.SetEraName("昭");
    EXPECT_EQ(dialog.era.GetEraMode(), 3);
    // None of these texts gives an era number above 0, so the 3 set by "昭" stays selected.
    for (const char* nothing : {"", "西暦", "X"}) {
        SCOPED_TRACE(nothing);
        dialog.era.SetEraName(nothing);
        EXPECT_EQ(dialog.era.GetEraMode(), 3);
    }
    // SetEra takes 0 and clears the selection, whereas SetEraName ignores a text without an era.
    dialog.era.SetEra(0);
    EXPECT_EQ(dialog.era.GetEraName(), "");
}

}  // namespace
}  // namespace wq
