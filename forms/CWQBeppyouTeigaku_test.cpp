// The straight-line form 16(1) from the 2007 revision on: the columns of new, old-rate and
// five-year assets worked by hand, the rows a build leaves for the output cases (groups,
// subtotals, page breaks, the grand total on the last page) and its errors.
#include "forms/CWQBeppyouTeigaku.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/CWQBeppyou1601H19.h"
#include "forms/CWQBeppyou1601H34.h"
#include "forms/testing/BeppyouTestData.h"

namespace wq {
namespace {

class CWQBeppyouTeigakuTest : public testing::BeppyouTest {
protected:
    CWQBeppyou1601H19& Builder() { return *data.GetBeppyou1601H19(); }

    std::vector<const TEIGAKULINE*> Rows() {
        std::vector<const TEIGAKULINE*> rows;
        for (const BEPPYOULINE* line : *Builder().GetDataArray(0))
            rows.push_back(static_cast<const TEIGAKULINE*>(line));
        return rows;
    }

    std::string Layout() { return BeppyouTest::Layout(Builder()); }

    // Two new assets of two types and an old one, all straight line.
    void ThreeAssets() {
        Add(Asset("N1", 20230401, 1200000, 2, 10));
        Add(Asset("N2", 20230401, 600000, 2, 5, &kikai));
        SISAN old = Asset("O1", 20060401, 1000000, 2, 20);
        old.KisyuchoubokakakuInputKubun = 1;
        old.Kisyuchoubokakaku = 235000;
        Add(old);
    }
};

TEST_F(CWQBeppyouTeigakuTest, ANewAssetFillsTheNewColumns) {
    // Bought 1 April 2023, cost 1,200,000, life 10, the year April 2023 to March 2024:
    // new straight-line rate 0.100, 1,200,000 x 0.100 x 12/12 = 120,000 for the year,
    // book value at the end 1,200,000 - 120,000 = 1,080,000.
    Add(Asset("N1", 20230401, 1200000, 2, 10));
    Form(BK_1601H19, 2);
    Builder().ReCalcData();
    ASSERT_EQ(Layout(), "N1 建物小計 - - 合計");
    const TEIGAKULINE& row = *Rows()[0];
    EXPECT_EQ(row.SyuruiName, "建物");
    EXPECT_EQ(row.Moji[5], "令 5・ 4・ 1");
    EXPECT_EQ(row.Moji[7], "令 5・ 4");
    EXPECT_EQ(row.Suuti[8], 10);
    EXPECT_EQ(row.Kingaku[9], 1200000);
    EXPECT_EQ(row.Kingaku[13], 1080000);
    EXPECT_EQ(row.Kingaku[16], 1080000);
    EXPECT_EQ(row.Kingaku[19], 1200000);
    EXPECT_EQ(row.Kingaku[32], 1200000);
    EXPECT_EQ(row.Moji[33], "0.100");
    // Twelve months of a twelve-month year: no month ratio.
    EXPECT_EQ(row.Moji[34], "");
    EXPECT_EQ(row.Kingaku[35], 120000);
    EXPECT_EQ(row.Kingaku[38], 120000);
    EXPECT_EQ(row.Kingaku[39], 120000);
    EXPECT_EQ(row.Kingaku[46], 120000);
    EXPECT_EQ(row.Kingaku[47], 120000);
    for (int32_t c = 20; c <= 31; ++c) {
        EXPECT_EQ(row.Kingaku[static_cast<size_t>(c)], 0) << c;
        EXPECT_EQ(row.Moji[static_cast<size_t>(c)], "") << c;
    }
    // The type subtotal and the grand total add the amounts up.
    EXPECT_EQ(Rows()[1]->Kingaku[9], 1200000);
    EXPECT_EQ(Rows()[4]->Kingaku[39], 120000);
    EXPECT_EQ(Rows()[4]->Moji[33], "");
    EXPECT_EQ(Builder().GetTotalPage(), 1);
}

TEST_F(CWQBeppyouTeigakuTest, AnAssetBoughtInTheYearShowsItsMonths) {
    // Bought 1 October 2023: 6 months of 12, 1,200,000 x 0.100 x 6/12 = 60,000.
    Add(Asset("N1", 20231001, 1200000, 2, 10));
    Form(BK_1601H19, 2);
    Builder().ReCalcData();
    const TEIGAKULINE& row = *Rows()[0];
    EXPECT_EQ(row.Moji[34], "( 6/12)");
    EXPECT_EQ(row.Kingaku[38], 60000);
}

TEST_F(CWQBeppyouTeigakuTest, AnOlderAssetFillsTheOldRateColumns) {
    // Bought 1 April 2006 (before 1 April 2007), cost 1,000,000, life 20: old straight
    // line with the entered residual value of 10% = 100,000, base 900,000, rate 0.050, 45,000 a year.
    // Seventeen years to March 2023 leave 1,000,000 - 17 x 45,000 = 235,000 (entered as
    // the opening book value), above the 5% floor of 50,000; the year's 45,000 leave
    // 190,000. The computed amount alone makes the ordinary depreciation: "(21)+(22)".
    SISAN old = Asset("O1", 20060401, 1000000, 2, 20);
    old.ZanzonInputRitu = 10;
    old.KisyuchoubokakakuInputKubun = 1;
    old.Kisyuchoubokakaku = 235000;
    Add(old);
    Form(BK_1601H19, 2);
    Builder().ReCalcData();
    ASSERT_EQ(Layout(), "O1 建物小計 - - 合計");
    const TEIGAKULINE& row = *Rows()[0];
    EXPECT_EQ(row.Moji[5], "平18・ 4・ 1");
    EXPECT_EQ(row.Kingaku[19], 235000);
    EXPECT_EQ(row.Kingaku[20], 100000);
    EXPECT_EQ(row.Kingaku[21], 50000);
    EXPECT_EQ(row.Kingaku[22], 900000);
    EXPECT_EQ(row.Moji[23], "0.050");
    EXPECT_EQ(row.Kingaku[25], 45000);
    EXPECT_EQ(row.Kingaku[28], 45000);
    EXPECT_EQ(row.Moji[29], "(21)+(22)");
    EXPECT_EQ(row.Kingaku[13], 190000);
    EXPECT_EQ(row.Kingaku[39], 45000);
    for (int32_t c = 30; c <= 38; ++c) {
        EXPECT_EQ(row.Kingaku[static_cast<size_t>(c)], 0) << c;
        EXPECT_EQ(row.Moji[static_cast<size_t>(c)], "") << c;
    }
}

TEST_F(CWQBeppyouTeigakuTest, AnOlderAssetAtItsFloorIsWrittenOffOverFiveYears) {
    // Cost 1,000,000 bought 1 April 2000, opening book value 50,000: at the 5% floor, so
    // written off to 1 yen over 60 months, (50,000 - 1) x 12/60 = 9,999 for the year.
    SISAN old = Asset("O1", 20000401, 1000000, 2, 20);
    old.ZanzonInputRitu = 10;
    old.KisyuchoubokakakuInputKubun = 1;
    old.Kisyuchoubokakaku = 50000;
    Add(old);
    Form(BK_1601H19, 2);
    Builder().ReCalcData();
    const TEIGAKULINE& row = *Rows()[0];
    EXPECT_EQ(row.Kingaku[20], 100000);
    EXPECT_EQ(row.Kingaku[30], 9999);
    EXPECT_EQ(row.Moji[31], "");
    EXPECT_EQ(row.Kingaku[39], 9999);
    for (int32_t c = 22; c <= 29; ++c) {
        EXPECT_EQ(row.Kingaku[static_cast<size_t>(c)], 0) << c;
        EXPECT_EQ(row.Moji[static_cast<size_t>(c)], "") << c;
    }
    EXPECT_EQ(row.Kingaku[32], 0);
}

TEST_F(CWQBeppyouTeigakuTest, TextsAreCutToTheirColumnsOnWholeCharacters) {
    SISAN s = Asset("N1", 20230401, 1200000, 2, 10);
    // Ten full-width characters, 20 bytes, into a column of 18 with its terminator.
    s.Saimoku = "あいうえおかきくけこ";
    // One half-width and five full-width characters, 11 bytes, into 11 with the terminator:
    // the last character would be split, so it goes whole.
    s.TokubetuJissiKubun = 1;
    s.TokubetuKubun = 1;
    s.TokubetuTekiyouJyou = "Aかきくけこ";
    s.TokubetuWariai = 25;
    Add(s);
    Form(BK_1601H19, 2);
    Builder().ReCalcData();
    const TEIGAKULINE& row = *Rows()[0];
    EXPECT_EQ(row.Moji[3], "あいうえおかきく");
    EXPECT_EQ(row.Moji[40], "Aかきくけ");
    EXPECT_EQ(row.Moji[42], "0.250");
}

// Rows of a build by output case and conditions. Assets: N1 (buildings) and N2 (machinery)
// bought in 2023, O1 (buildings) in 2006; each type group holds one detail row.
struct LayoutCase {
    const char* what;
    int32_t outputCase;
    bool assets;
    int32_t m4;
    int32_t m15;
    const char* expected;
};

class CWQBeppyouTeigakuLayoutTest : public CWQBeppyouTeigakuTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CWQBeppyouTeigakuLayoutTest, RowsAndPages) {
    const LayoutCase& c = GetParam();
    if (c.assets) ThreeAssets();
    BEPINFO_ONESECTION& form = Form(BK_1601H19, c.outputCase);
    // Output case 2 groups by type and method, keeps single-row subtotals, breaks the page
    // after each method subtotal and closes with the grand total.
    if (c.m4 >= 0) form.MeisaiJyouken[4] = c.m4;
    if (c.m15 >= 0) form.MeisaiJyouken[15] = c.m15;
    Builder().ReCalcData();
    EXPECT_EQ(Layout(), c.expected);
    EXPECT_EQ(static_cast<int32_t>(Rows().size()), Builder().GetTotalPage() * 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CWQBeppyouTeigakuLayoutTest,
    ::testing::Values(
        LayoutCase{"no asset, detail table", 2, false, -1, -1, "- - - - -"},
        LayoutCase{"no asset, totals table", 1, false, -1, -1, "- - - - -"},
        // 定額法計 ends page 1 by itself; 旧定額法計 leaves the last row to 合計.
        LayoutCase{"both groups, blanks after the method subtotal", 2, true, -1, -1,
                   "N1 建物小計 N2 機械装置小計 定額法計 / O1 建物小計 旧定額法計 - 合計"},
        LayoutCase{"both groups, blanks before the method subtotal", 2, true, -1, 1,
                   "N1 建物小計 N2 機械装置小計 定額法計 / O1 建物小計 - 旧定額法計 合計"},
        LayoutCase{"single-row subtotals dropped", 2, true, 0, -1, "N1 N2 定額法計 - - / O1 旧定額法計 - - 合計"},
        LayoutCase{"totals table", 1, true, -1, -1, "建物 機械装置 定額法計 - - / 建物 旧定額法計 - - 合計"}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return std::to_string(param.index); });

TEST_F(CWQBeppyouTeigakuTest, OneMethodGroupGetsNoMethodSubtotal) {
    Add(Asset("N1", 20230401, 1200000, 2, 10));
    Add(Asset("N2", 20230401, 600000, 2, 5, &kikai));
    Form(BK_1601H19, 2);
    Builder().ReCalcData();
    EXPECT_EQ(Layout(), "N1 建物小計 N2 機械装置小計 合計");
}

TEST_F(CWQBeppyouTeigakuTest, RowsSortByTypeThenNewestFirstWhenAsked) {
    Add(Asset("B", 20230601, 100000, 2, 10));
    Add(Asset("A", 20230401, 100000, 2, 10));
    Add(Asset("C", 20230501, 100000, 2, 10, &kikai));
    Add(Asset("D", 20231001, 100000, 2, 10));
    BEPINFO_ONESECTION& form = Form(BK_1601H19, 2);
    form.MeisaiJyouken[5] = 0;
    form.MeisaiJyouken[1] = 0;
    form.MeisaiJyouken[2] = 2;
    Builder().ReCalcData();
    EXPECT_EQ(Layout(), "D B A C -");
    form.MeisaiJyouken[2] = 3;
    Builder().ReCalcData();
    EXPECT_EQ(Layout(), "A B D C -");
}

TEST_F(CWQBeppyouTeigakuTest, TheFilterOfTheOutputCaseAndItsCategories) {
    // Disposed of by sale in the year (disposal method 1) on 30 September 2023.
    SISAN sold = Asset("S1", 20200401, 1000000, 2, 10);
    sold.JyokyakuKubun = 1;
    sold.JyokyakuNengappi = Date(20230930);
    sold.JyokyakuKeisanhouhou = 1;
    sold.KisyuchoubokakakuInputKubun = 1;
    sold.Kisyuchoubokakaku = 700000;
    Add(sold);
    Add(Asset("N1", 20231001, 1200000, 2, 10));
    SISAN special = Asset("T1", 20200401, 1000000, 2, 10);
    special.KisyuchoubokakakuInputKubun = 1;
    special.Kisyuchoubokakaku = 700000;
    special.TokubetuJissiKubun = 1;
    special.TokubetuKubun = 1;
    Add(special);
    Add(Asset("X1", 20200401, 1000000, 1, 10));

    BEPINFO_ONESECTION& form = Form(BK_1601H19, 2);
    form.MeisaiJyouken[5] = 0;
    form.MeisaiJyouken[1] = 0;
    form.MeisaiJyouken[7] = 0;
    // Every asset but the one disposed of by the calculation date; declining balance never.
    Builder().ReCalcData();
    EXPECT_EQ(Layout(), "N1 T1 - - -");
    struct Category {
        size_t entry;
        const char* expected;
    };
    for (const Category& c : {Category{11, "- - - - -"}, Category{12, "T1 - - - -"}, Category{13, "N1 - - - -"},
                              Category{14, "S1 - - - -"}}) {
        SCOPED_TRACE(c.entry);
        form.MeisaiJyouken[10] = 2;
        for (size_t e : {11u, 12u, 13u, 14u, 16u, 17u}) form.MeisaiJyouken[e] = e == c.entry ? 1 : 0;
        Builder().ReCalcData();
        EXPECT_EQ(Layout(), c.expected);
    }
}

TEST_F(CWQBeppyouTeigakuTest, AnAssetDisposedOfInAnEarlierYearIsADataErrorToTheCategories) {
    // The shared filter keeps such assets out of a build; the categories refuse them.
    SISAN s = Asset("E1", 20200401, 1000000, 2, 10);
    s.JyokyakuKubun = 1;
    s.ZenkiJyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20230331);
    Builder().SetData(&data);
    Builder().SetKeisanSiteibi();
    try {
        Builder().GetSonotaKubunUmu(s);
        ADD_FAILURE() << "no error";
    } catch (const CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "DATA STATUS ERROR [DEFAULT]");
        ASSERT_EQ(e.GetTraceCount(), 2);
        EXPECT_EQ(e.GetTrace(0).className, "CWQBeppyou1601H19");
        EXPECT_EQ(e.GetTrace(0).function, "GetJyokyakuUmu()");
        EXPECT_EQ(e.GetTrace(1).function, "GetSonotaKubunUmu()");
    }
    EXPECT_THROW(Builder().GetJyokyakuUmu(s), CWQException);
    // Bought in the year and kept: in the category of assets acquired in the period.
    EXPECT_EQ(Builder().GetCyutoSisanUmu(Asset("E2", 20230401, 1000, 2, 10)), 1);
    EXPECT_EQ(Builder().GetCyutoSisanUmu(Asset("E3", 20220401, 1000, 2, 10)), 0);
}

TEST_F(CWQBeppyouTeigakuTest, TheTwoRevisionsBuildAlikeUnderTheirOwnSettings) {
    ThreeAssets();
    Form(BK_1601H19, 2);
    Form(BK_1601H34, 2).MeisaiJyouken[4] = 0;
    Builder().ReCalcData();
    CWQBeppyou1601H34& h34 = *data.GetBeppyou1601H34();
    h34.ReCalcData();
    EXPECT_EQ(Builder().GetTotalPage(), 2);
    ASSERT_EQ(h34.GetDataArray(0)->size(), 10u);
    EXPECT_EQ(static_cast<const TEIGAKULINE*>(h34.GetDataArray(0)->at(1))->MotoData.SisanCode, "N2");
    // A second build starts from nothing.
    h34.ReCalcData();
    EXPECT_EQ(h34.GetDataArray(0)->size(), 10u);
}

}  // namespace
}  // namespace wq
