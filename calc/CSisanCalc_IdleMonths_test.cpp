// The month flags through CalcAll, where both passes run (the second after the monthly
// block): an asset bought in the fourth fiscal month, one disposed of in the seventh, a
// month the user marked idle, stale marks from an earlier run, and the carried flag.
#include <gtest/gtest.h>

#include <array>

#include "calc/CSisanCalc_MonthlyTestBase.h"

namespace wq {
namespace {

using Flags = std::array<int32_t, 12>;

class IdleMonthsTest : public sisantest::MonthlyTestBase {
protected:
    static Flags FlagsOf(SISAN& s) {
        Flags f{};
        for (int32_t i = 0; i < 12; ++i) f[static_cast<size_t>(i)] = *SisanYuukyuuKadou(s, i + 1);
        return f;
    }
};

// Bought on 1 July 2023, the fourth month of a year from April: April to June are not held.
// 1,200,000 x 0.100 x 9 / 12 = 90,000, 10,000 in each month held.
TEST_F(IdleMonthsTest, BoughtInTheFourthMonth) {
    SISAN s = Asset(20230701, 1200000, 2, 10);
    calc.CalcAll(&s);
    ASSERT_EQ(s.ToukiShoukyakugaku, 90000);
    EXPECT_EQ(FlagsOf(s), (Flags{2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.Getugaku.Getugaku[2], 0);
    EXPECT_EQ(s.Getugaku.Getugaku[3], 10000);
}

// Disposed of on 15 October, the seventh month. Depreciated up to the disposal (method 2)
// the asset is in use through October; without depreciation in the disposal year
// (method 1) October itself is out as well.
TEST_F(IdleMonthsTest, DisposedOfInTheSeventhMonth) {
    struct Case {
        int32_t method;
        Flags flags;
    };
    const Case cases[] = {
        {2, {0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2}},
        {1, {0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SISAN s = Held(1200000);
        s.JyokyakuKubun = 1;
        s.JyokyakuNengappi = Date(20231015);
        s.JyokyakuKeisanhouhou = c.method;
        calc.CalcAll(&s);
        EXPECT_EQ(FlagsOf(s), c.flags) << "method " << c.method;
    }
}

// The user's idle June stays 1 and keeps its month out of the count (11 months). Marks
// left by an earlier run are rewritten: a 2 in August, a month the asset is held and
// depreciated, goes back to 0.
TEST_F(IdleMonthsTest, TheUsersIdleMonthStaysAndStaleMarksAreRewritten) {
    SISAN s = Held(1000000);
    s.YuukyuuKadou3 = 1;
    s.YuukyuuKadou5 = 2;
    calc.CalcAll(&s);
    EXPECT_EQ(FlagsOf(s), (Flags{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.ShoukyakuTukisuu, 11);
    EXPECT_EQ(s.ToukiShoukyakugaku, 91666);
    // Recalculating gives the same flags: the second pass of one run does not feed the
    // first pass of the next.
    calc.CalcAll(&s);
    EXPECT_EQ(FlagsOf(s), (Flags{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// A one-time write-off of 120,000 from April is spread over the months marked in use.
// A stale 2 in August would leave 11 such months, 120,000 / 11 = 10,909 a month in 12
// months that take it, 130,908 in all; cleared first, every month holds 10,000.
TEST_F(IdleMonthsTest, AStaleMarkDoesNotShrinkTheMonthsOfAOneTimeWriteOff) {
    SISAN s = Asset(20230401, 120000, 4, 10);
    s.YuukyuuKadou5 = 2;
    calc.CalcAll(&s);
    ASSERT_EQ(s.ToukiShoukyakugaku, 120000);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.Getugaku.Getugaku[i], 10000) << "month " << i;
    EXPECT_EQ(s.Getugaku.Nengaku, 120000);
    EXPECT_EQ(s.Getugaku.HasuuZan, 0);
}

// After the block, a month in use that got nothing is marked 2; an idle month keeps 1.
// Bought on 1 July and calculated as of 31 December, the months spread run from July to
// December (60,000, 10,000 each); January and March get nothing, February is idle.
TEST_F(IdleMonthsTest, MonthsWithoutAnAmountAreMarkedAfterTheBlock) {
    calc.SetKeisanSiteibi(20231231, 2, 1);
    SISAN s = Asset(20230701, 1200000, 2, 10);
    s.YuukyuuKadou11 = 1;
    calc.CalcAll(&s);
    ASSERT_EQ(s.ToukiShoukyakugaku, 60000);
    EXPECT_EQ(s.Getugaku.Getugaku[8], 10000);
    EXPECT_EQ(FlagsOf(s), (Flags{2, 2, 2, 0, 0, 0, 0, 0, 0, 2, 1, 2}));
}

// The flag carried into the next year: 2 for an asset that leaves or has nothing left to
// depreciate; a carried 2 of an asset still depreciated takes the flag of the year's last
// month; any other carried flag stays as the user set it.
TEST_F(IdleMonthsTest, TheCarriedFlag) {
    struct Case {
        const char* name;
        void (*set)(SISAN&);
        int32_t carried;
        int32_t expected;
    };
    const Case cases[] = {
        {"back in use, idle in March", [](SISAN& s) { s.YuukyuuKadou12 = 1; }, 2, 1},
        {"back in use, in use in March", [](SISAN&) {}, 2, 0},
        {"the user's own flag", [](SISAN& s) { s.YuukyuuKadou12 = 1; }, 0, 0},
        {"disposed of",
         [](SISAN& s) {
             s.JyokyakuKubun = 1;
             s.JyokyakuKeisanhouhou = 2;
         },
         0, 2},
        {"disposed of in place", [](SISAN& s) { s.YuushiUmn = 1; }, 1, 2},
        {"opening value at the 1 yen floor", [](SISAN& s) { s.Kisyuchoubokakaku = 1; }, 0, 2},
        {"opening value at the entered floor",
         [](SISAN& s) {
             s.ZanzonBokaInputKubun = 1;
             s.ZanzonBoka = 5000;
             s.Kisyuchoubokakaku = 5000;
         },
         0, 2},
        {"one yen above the entered floor",
         [](SISAN& s) {
             s.ZanzonBokaInputKubun = 1;
             s.ZanzonBoka = 5000;
             s.Kisyuchoubokakaku = 5001;
             s.YuukyuuKadou12 = 1;
         },
         2, 1},
        {"capital expenditure", [](SISAN& s) { s.SihontekiSisyutuKubun = 2; }, 0, 2},
    };
    for (const Case& c : cases) {
        SISAN s = Held(1200000);
        c.set(s);
        if (s.JyokyakuKubun == 1) s.JyokyakuNengappi = Date(20231015);
        if (s.YuushiUmn == 1) s.YuushiJyokyaku = Date(20231015);
        s.YuukyuuKadouYokukisyu = c.carried;
        calc.CalcAll(&s);
        EXPECT_EQ(s.YuukyuuKadouYokukisyu, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace wq
