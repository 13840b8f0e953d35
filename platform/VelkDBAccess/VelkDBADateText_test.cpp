// The ISO texts in which date-time values are stored.
#include "platform/VelkDBAccess/VelkDBADateText.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

// Checks that dates with and without a time survive formatting and parsing, and that refused texts
// become invalid values which format to empty text.
TEST(VelkDBADateText, IsoTextRoundTripsAndAnythingElseIsInvalid) {
    EXPECT_EQ(VelkDBAFormatIso(VelkDBADate(2024, 2, 29), false), "2024-02-29");
    COleDateTime late(2024, 2, 29, 23, 59, 59);
    EXPECT_EQ(VelkDBAFormatIso(late, true), "2024-02-29 23:59:59");
    EXPECT_EQ(VelkDBAParseIso("2024-02-29 23:59:59"), late);
    EXPECT_EQ(VelkDBAParseIso("2019-04-01"), VelkDBADate(2019, 4, 1));
    EXPECT_TRUE(VelkDBAHasTime(late));
    EXPECT_FALSE(VelkDBAHasTime(VelkDBADate(2019, 4, 1)));
    // "2019-4-01" has 9 characters, the 'T' form has the right length but no blank at index 10,
    // and "2023-02-29" is well shaped but no calendar day.
    const char* bad[] = {"", "2023-02-29", "2019-4-01", "2019/04/01", "2019-04-01T10:00:00", "0099-01-01",
                         "2019-04-01 24:00:00", "abcd-ef-gh"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        COleDateTime v = VelkDBAParseIso(text);
        EXPECT_EQ(v.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(VelkDBAFormatIso(v, false), "");
    }
    EXPECT_EQ(VelkDBAFormatIso(VelkDBANullDateTime(), true), "");
}

}  // namespace
}  // namespace wq
