// The business-use share of an individual's fixed asset and the split of the year's
// depreciation over the three expense groups. Calendar fiscal year 2023; straight line
// life 10 (0.100) on 1,000,000 is a yearly limit of 100,000.
#include <gtest/gtest.h>

#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

class BusinessUseTest : public SisanCalcTest {
protected:
    void SetUp() override {
        SisanCalcTest::SetUp();
        Business().HojinKojinKubun = 2;
        Year(20230101, 20231231);
    }

    SISAN Shared(const char* bunsi, const char* bunbo) {
        SISAN s = Asset(20200101, 1000000, 2, 10);
        s.Kisyuchoubokakaku = 700000;
        s.JigyouSenyouWariaiBunsi = bunsi;
        s.JigyouSenyouWariaiBunbo = bunbo;
        return s;
    }
};

// The percentage is truncated to a whole number; the expense is 100,000 x 2 / 3 =
// 66,666.67, truncated or rounded half up by the business's rounding kind.
TEST_F(BusinessUseTest, RatioAndNecessaryExpense) {
    struct Case {
        const char* bunsi;
        const char* bunbo;
        int32_t hasuu;
        const char* text;
        double expense;
    };
    const Case cases[] = {
        {"2", "3", 1, "66", 66666},
        {"2", "3", 3, "66", 66667},
        {"1", "3", 1, "33", 33333},
        {"1", "1", 1, "100", 100000},
        {"0.5", "2", 1, "25", 25000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bunsi) + "/" + c.bunbo);
        Business().HasuuSyoukyaku = c.hasuu;
        SISAN s = Shared(c.bunsi, c.bunbo);
        calc.CalcAll(&s);
        EXPECT_EQ(s.ShoukyakuGendogakuKaikei, 100000);
        EXPECT_EQ(s.JigyouSenyouWariai, c.text);
        EXPECT_EQ(s.JigyouSenyouWariaiRitu, std::atof(c.text));
        EXPECT_EQ(s.HituyouKeihiSannyuugaku, c.expense);
    }
}

// Data that divides by nothing: an empty or zero denominator gives a share of 0 and no
// expense; a negative one gives no ratio; a share above 100% is not taken.
TEST_F(BusinessUseTest, DenominatorsThatDoNotDivide) {
    SISAN s = Shared("1", "");
    calc.CalcAll(&s);
    EXPECT_EQ(s.JigyouSenyouWariai, "0");
    EXPECT_EQ(s.HituyouKeihiSannyuugaku, 0);

    s = Shared("1", "0");
    calc.CalcAll(&s);
    EXPECT_EQ(s.JigyouSenyouWariaiRitu, 0);
    EXPECT_EQ(s.HituyouKeihiSannyuugaku, 0);

    s = Shared("1", "-2");
    s.JigyouSenyouWariai = "50";
    calc.CalcAll(&s);
    EXPECT_EQ(s.JigyouSenyouWariai, "");
    EXPECT_EQ(s.JigyouSenyouWariaiRitu, 0);

    s = Shared("3", "2");
    s.JigyouSenyouWariai = "40";
    s.JigyouSenyouWariaiRitu = 40;
    calc.CalcAll(&s);
    EXPECT_EQ(s.JigyouSenyouWariai, "40");
    EXPECT_EQ(s.JigyouSenyouWariaiRitu, 40);
}

// An individual splits the necessary expense: 66,666 by 1/2, 1/4, 1/4 is 33,333 +
// 16,666 + 16,666 = 66,665, and the yen left goes to the largest share.
TEST_F(BusinessUseTest, IndividualSplitsTheNecessaryExpense) {
    SISAN s = Shared("2", "3");
    s.HanbaikanrihiBunsi = "1";
    s.HanbaikanrihiBunbo = "2";
    s.SeizougenkaBunsi = "1";
    s.SeizougenkaBunbo = "4";
    s.EigyougaihiyouBunsi = "1";
    s.EigyougaihiyouBunbo = "4";
    calc.CalcAll(&s);
    EXPECT_EQ(s.Hanbaikanrihi, 33334);
    EXPECT_EQ(s.Seizougenka, 16666);
    EXPECT_EQ(s.Eigyougaihiyou, 16666);

    // Fractions adding up to more than one split nothing.
    s.SeizougenkaBunbo = "2";
    calc.CalcAll(&s);
    EXPECT_EQ(s.Hanbaikanrihi, 0);
    EXPECT_EQ(s.Seizougenka, 0);
    EXPECT_EQ(s.Eigyougaihiyou, 0);
}

// A corporation has no business-use ratio: the texts are cleared, the whole year's
// depreciation is split, and a null record is refused.
TEST_F(BusinessUseTest, Corporation) {
    Business().HojinKojinKubun = 1;
    Year(20230401, 20240331);
    SISAN s = Asset(20200401, 1000000, 2, 10);
    s.Kisyuchoubokakaku = 700000;
    s.JigyouSenyouWariaiBunsi = "1";
    s.JigyouSenyouWariaiBunbo = "2";
    s.HanbaikanrihiBunsi = "1";
    s.HanbaikanrihiBunbo = "3";
    s.SeizougenkaBunsi = "1";
    s.SeizougenkaBunbo = "3";
    s.EigyougaihiyouBunsi = "1";
    s.EigyougaihiyouBunbo = "3";
    calc.CalcAll(&s);
    EXPECT_EQ(s.JigyouSenyouWariaiBunsi, "");
    EXPECT_EQ(s.JigyouSenyouWariai, "");
    EXPECT_EQ(s.HituyouKeihiSannyuugaku, 0);
    EXPECT_EQ(s.ToukiShoukyakugaku, 100000);
    EXPECT_EQ(s.Hanbaikanrihi, 33334);
    EXPECT_EQ(s.Seizougenka, 33333);
    EXPECT_EQ(s.Eigyougaihiyou, 33333);

    const CWQException e = Caught([&] { calc.CalcKeihiAnbun(nullptr); });
    EXPECT_EQ(e.GetMessage(), "SISANDATA POINTER NULL");
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
