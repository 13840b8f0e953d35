/*
 * Checks the proposed export name for its two sources, the business record and a path chosen
 * earlier, by filling a KANYOSAKI for each row and comparing the whole string.
 */
#include "workflow/WqExportFileName.h"

#include <gtest/gtest.h>

#include "workflow/testing/WqAppTesting.h"
#include "model/KANYOSAKI.h"

namespace wq {
namespace {

using testing::Date;

// A non-empty outputPath wins over the record, whose code, name and date then play no part.
TEST(WqExportFileName, TheProposedNameNamesTheBusinessAndTheDateOrKeepsTheChosenFile) {
    struct Case {
        const char* outputPath;
        const char* code;
        const char* name;
        int32_t date;
        const char* expected;
    } cases[] = {
        {"", "A/01", "山田:商店", 20241231, "A01山田商店(R061231)"},
        {"", "K001", "a\\b/c:d,e;f*g?h<i>j|k", 20190430, "K001abcdefghijk(H310430)"},
        {"", "", "", 0, "(000000)"},
        // A file chosen before: its own name, wherever it lies.
        {"/home/u/out/prev.xml", "K001", "山田商店", 20241231, "prev.xml"},
        {"prev.xml", "K001", "山田商店", 20241231, "prev.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        KANYOSAKI k;
        k.KomonsakiCode = c.code;
        k.CmEN16_KomonsakiName = c.name;
        // A date of 0 stands for an unset one, whose empty era gives no letter and whose fields
        // print as "(000000)".
        k.BepKeisanSiteibi = c.date ? Date(c.date) : YMDDATA{};
        EXPECT_EQ(WqExportFileName(c.outputPath, k), c.expected);
    }
}

}  // namespace
}  // namespace wq
