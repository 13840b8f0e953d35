// The disposal date against the fiscal year: a disposal after the year's end is taken out
// for the year's calculation and put back whole; every other disposal stays; a disposal
// without a usable date is told apart.
#include <gtest/gtest.h>

#include "calc/CSisanCalc_TestBase.h"
#include "calc/LaterJyokyaku.h"
#include "calc/SisanRules.h"

namespace wq {
namespace sisantest {
namespace {

using LaterJyokyakuTest = SisanCalcTest;

TEST_F(LaterJyokyakuTest, OnlyADisposalAfterTheYearsEndIsTakenOut) {
    const struct {
        const char* name;
        int32_t jyokyaku;
        int32_t zenki;
        bool taken;
        bool unusable;
    } cases[] = {
        {"the day after the year's end", 20240401, 0, true, false},
        {"on the year's last day", 20240331, 0, false, false},
        {"within the year", 20231001, 0, false, false},
        {"before the year", 20230301, 0, false, false},
        {"marked as disposed of in an earlier year", 20240401, 1, false, false},
        {"no date", 0, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SISAN s = Asset(20200401, 1000000, sisan::kHouhouTeigaku, 4);
        s.JyokyakuKubun = 1;
        s.ZenkiJyokyakuKubun = c.zenki;
        s.JyokyakuNengappi = Date(c.jyokyaku);
        s.JyokyakuKeisanhouhou = 2;
        s.JyokyakuSyurui = 2;
        s.JyobaikyakuKakaku = 500000;
        const SISAN before = s;
        EXPECT_EQ(IsJyokyakuNengappiUnusable(calc, s), c.unusable);
        const LaterJyokyaku later = LaterJyokyaku::TakeOut(calc, s);
        EXPECT_EQ(later.Taken(), c.taken);
        if (c.taken) {
            EXPECT_EQ(later.Nengappi().ymd, c.jyokyaku);
            EXPECT_EQ(s.JyokyakuKubun, 0);
            EXPECT_EQ(s.JyokyakuNengappi, YMDDATA{});
            EXPECT_EQ(s.JyokyakuSyurui, 0);
            EXPECT_EQ(s.JyobaikyakuKakaku, 0);
        } else {
            EXPECT_EQ(s.JyokyakuKubun, 1);
        }
        later.PutBack(s);
        EXPECT_EQ(s.JyokyakuKubun, before.JyokyakuKubun);
        EXPECT_EQ(s.JyokyakuNengappi.era, before.JyokyakuNengappi.era);
        EXPECT_EQ(s.JyokyakuNengappi.month, before.JyokyakuNengappi.month);
        EXPECT_EQ(s.JyokyakuKeisanhouhou, 2);
        EXPECT_EQ(s.JyokyakuSyurui, 2);
        EXPECT_EQ(s.JyobaikyakuKakaku, 500000);
    }
}

// Disposed of in place after the year's end: held all year, exactly as an asset sold on
// that day; the in-place disposal, its final disposal and value come back whole. Straight
// line, cost 1,000,000, life 4 (0.250), opening 500,000: 250,000 for the year, closing
// 250,000, as a sale on the same day gives; before, the record check refused it (812)
// and the year had no depreciation.
TEST_F(LaterJyokyakuTest, ADisposalInPlaceAfterTheYearsEndIsTakenOutAsASaleIs) {
    SISAN sold = Asset(20200401, 1000000, sisan::kHouhouTeigaku, 4);
    sold.Kisyuchoubokakaku = 500000;
    SISAN inPlace = sold;
    sold.JyokyakuKubun = 1;
    sold.JyokyakuNengappi = Date(20240811);
    sold.JyokyakuKeisanhouhou = 2;
    inPlace.YuushiUmn = 1;
    inPlace.YuushiJyokyaku = Date(20240811);
    inPlace.YuushiKeisanhouhou = 2;
    inPlace.YuushiShobunUmn = 1;
    inPlace.YuushiShobun = Date(20240901);
    inPlace.YuushiShobunkagaku = 30000;
    for (SISAN* s : {&sold, &inPlace}) {
        const SISAN before = *s;
        const LaterJyokyaku later = LaterJyokyaku::TakeOut(calc, *s);
        ASSERT_TRUE(later.Taken());
        EXPECT_EQ(later.Nengappi().ymd, 20240811);
        calc.CalcAll(s);
        SISAN checked = *s;
        EXPECT_EQ(calc.RecordCheck(&checked), 0);
        EXPECT_EQ(s->ShoukyakuTukisuu, 12);
        EXPECT_EQ(s->ToukiShoukyakugaku, 250000);
        EXPECT_EQ(s->Kimatuchoubokakaku, 250000);
        later.PutBack(*s);
        EXPECT_EQ(s->JyokyakuKubun, before.JyokyakuKubun);
        EXPECT_EQ(s->YuushiUmn, before.YuushiUmn);
        EXPECT_EQ(s->YuushiJyokyaku.ymd, before.YuushiJyokyaku.ymd);
        EXPECT_EQ(s->YuushiKeisanhouhou, before.YuushiKeisanhouhou);
        EXPECT_EQ(s->YuushiShobunUmn, before.YuushiShobunUmn);
        EXPECT_EQ(s->YuushiShobun.ymd, before.YuushiShobun.ymd);
        EXPECT_EQ(s->YuushiShobunkagaku, before.YuushiShobunkagaku);
    }
    // Within the year an in-place disposal stays.
    inPlace.YuushiJyokyaku = Date(20240301);
    inPlace.YuushiShobunUmn = 0;
    EXPECT_FALSE(LaterJyokyaku::TakeOut(calc, inPlace).Taken());
    EXPECT_EQ(inPlace.YuushiUmn, 1);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
