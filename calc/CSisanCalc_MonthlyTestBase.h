// Shared set-up of the monthly-block tests: a business whose monthly range starts with its
// fiscal year in April and whose statements count months by the calendar, a straight-line
// asset held all year, and checks on a block's months.
#pragma once

#include <gtest/gtest.h>

#include "calc/CSisanCalc_TestBase.h"

namespace wq::sisantest {

class MonthlyTestBase : public SisanCalcTest {
protected:
    void SetUp() override {
        SisanCalcTest::SetUp();
        Business().GetugakuInfo.KeisanSiteibiFrom = Date(20230401);
        Business().TukisuuKeisanKubun_Chouhyou = 1;
    }
    // Straight line 0.100 over 10 years, in service since April 2020.
    SISAN Held(double cost) {
        SISAN s = Asset(20200401, cost, 2, 10);
        s.Kisyuchoubokakaku = cost * 0.7;
        return s;
    }
    static double Months(const GETUGAKUDATA& b) {
        double total = 0;
        for (double m : b.Getugaku) total += m;
        return total;
    }
    static void ExpectMonths(const GETUGAKUDATA& b, const double (&expected)[12]) {
        for (int i = 0; i < 12; ++i) EXPECT_EQ(b.Getugaku[i], expected[i]) << "month " << i;
    }
    // The months and what is left over make up the year's amount, and the working area
    // of the rounding is empty.
    static void ExpectWhole(const GETUGAKUDATA& b) {
        EXPECT_EQ(Months(b) + b.HasuuZan, b.Nengaku);
        for (double h : b.Hasuu) EXPECT_EQ(h, 0);
    }
};

}  // namespace wq::sisantest
