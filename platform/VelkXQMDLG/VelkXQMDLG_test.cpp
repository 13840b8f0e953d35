// The list's column converters and comparers, and the password dialog's check.
#include <gtest/gtest.h>

#include "platform/VelkDBAccess/VelkDBADateText.h"
#include "platform/VelkXQMDLG/CVelkXQMPWDConfirm.h"
#include "platform/VelkXQMDLG/DataStatusConvert.h"
#include "platform/VelkXQMDLG/JDateConvert.h"
#include "platform/VelkXQManage/VelkXQManage.h"
#include "platform/XqCatalogue/testing/XqTestHome.h"

namespace wq {
namespace {

// Checks the column converters and comparers on fixed values, then the password check against a
// data set made in a test catalogue. The date cases sit on both sides of an era change and include
// a date before the first era and two blank values. The password case runs in steps on one data
// set, first without and then with a password, so its order matters.
TEST(VelkXQMDLG, DatesShowInTheirEraAndSortByDay) {
    struct Case {
        COleDateTime value;
        const char* date;
        const char* dateTime;
    } cases[] = {
        {VelkDBADate(2019, 4, 30), "H31.04.30", "H31.04.30 00:00:00"},
        {VelkDBADate(2019, 5, 1), "R01.05.01", "R01.05.01 00:00:00"},
        {COleDateTime(2024, 1, 10, 9, 30, 5), "R06.01.10", "R06.01.10 09:30:05"},
        {VelkDBADate(1989, 1, 7), "S64.01.07", "S64.01.07 00:00:00"},
        {VelkDBADate(1800, 1, 1), "1800.01.01", "1800.01.01 00:00:00"},
        {VelkDBANullDateTime(), "", ""},
        {VelkDBAParseIso("nonsense"), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(JDateConvert(c.value), c.date);
        EXPECT_EQ(JDateTimeConvert(c.value), c.dateTime);
    }
    COleDateTime morning(2024, 1, 10, 9, 0, 0), evening(2024, 1, 10, 18, 0, 0);
    EXPECT_EQ(JDateCompare(morning, evening), 0);
    EXPECT_EQ(JDateTimeCompare(morning, evening), -1);
    EXPECT_EQ(JDateCompare(VelkDBADate(2024, 1, 11), morning), 1);
    EXPECT_EQ(JDateCompare(VelkDBANullDateTime(), morning), -1);
    // A null value and unreadable text are both blank, so they tie.
    EXPECT_EQ(JDateTimeCompare(VelkDBANullDateTime(), VelkDBAParseIso("x")), 0);
}

TEST(VelkXQMDLG, StatesShowThePlatformsNames) {
    EXPECT_EQ(DataStatusConvert(0), "未設定");
    EXPECT_EQ(DataStatusConvert(3), "作成完了（印刷済）");
    // Numbers just past the last name and below the first must give empty text, not an index
    // outside the list.
    EXPECT_EQ(DataStatusConvert(4), "");
    EXPECT_EQ(DataStatusConvert(-1), "");
    EXPECT_EQ(DataStatusCompare(1, 3), -1);
    EXPECT_EQ(DataStatusCompare(3, 3), 0);
}

TEST(VelkXQMDLG, ThePasswordCheckOpensOnlyWithTheRightPassword) {
    XqTestHome home;
    XqDatabaseInfo db = XqCatalogue::AddDatabase("SERVER1", "Data1", "");
    int64_t key = XqTestAddDataSet(db);
    // Built before a password exists; the later results show that the state is read at each call,
    // not at construction.
    CVelkXQMPWDConfirm confirm("TOLVE", "Wq70", "SERVER1", "Data1", key);
    EXPECT_EQ(confirm.IsProtected(), 0);
    // Without a stored password, any text is accepted.
    EXPECT_EQ(confirm.Confirm("anything"), 1);
    CVelkXQMAccess(db).SetPassword(key, "pass word");
    EXPECT_EQ(confirm.IsProtected(), 1);
    EXPECT_EQ(confirm.Confirm("pass word"), 1);
    // Differs by one extra inner space, so spaces count in the comparison.
    EXPECT_EQ(confirm.Confirm("pass  word"), 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "EVX510");
    EXPECT_EQ(TarnCreateErrorInfo().message.find("pass  word"), std::string::npos);  // the typed text is not echoed
    CVelkXQMPWDConfirm elsewhere("TOLVE", "Wq70", "SERVER1", "Other", key);
    // The right password does not help under a database name this test did not add.
    EXPECT_EQ(elsewhere.Confirm("pass word"), 0);
}

}  // namespace
}  // namespace wq
