// The export file's amount text: whole yen, and nothing for an amount that is not finite.
#include "export/AmountText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/CWQException.h"

namespace wq {
namespace {

TEST(AmountText, WholeYenOrARefusal) {
    EXPECT_EQ(AmountText(7722000), "7722000");
    EXPECT_EQ(AmountText(-441600), "-441600");
    EXPECT_EQ(AmountText(9999999999999998.0), "9999999999999998");
    for (double bad : {HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        try {
            AmountText(bad);
            ADD_FAILURE() << "no refusal";
        } catch (CWQException& e) {
            EXPECT_EQ(e.GetMessage(), "出力する金額が有限の数値ではないため、ファイルを作成できませんでした。");
        }
    }
}

}  // namespace
}  // namespace wq
