// The columns of annex 16(2) for assets recalculated by the depreciation calculator of a
// corporation whose fiscal year runs April to March (12 months, annual settlement). Every
// expected figure is worked out by hand beside it.
#include "forms/DecliningBalanceRow.h"

#include "calc/CSisanCalc_TestBase.h"
#include "forms/HOUJINZEI.h"

namespace wq {
namespace {

using beppyou::AssetRowInputs;

class DecliningBalanceRowTest : public sisantest::SisanCalcTest {
protected:
    void SetUp() override {
        SisanCalcTest::SetUp();
        yuukei.Name = "器具及び備品";
    }

    // The fiscal year from `from` with the calculation date at its end; the asset is
    // recalculated as the builder does before it fills the row.
    BEPPYOULINE1602H19 Row(int32_t from, const SISAN& s) {
        Year(from, from + 10000 - 70);  // 1 April to 31 March
        BEPPYOULINE1602H19 row;
        row.MotoData = s;
        calc.CalcAll(&row.MotoData);
        beppyou::FillDecliningBalanceRow(row, Inputs(from + 10000 - 70));
        return row;
    }

    AssetRowInputs Inputs(int32_t keisanSiteibi) {
        data.GetYMDCalc()->SetNendoData(Business().JigyonendoFrom, Business().JigyonendoTo, YMDDATA{}, YMDDATA{});
        HOUJINZEI common;
        common.KeisanSiteibi = Date(keisanSiteibi);
        common.CalcKessannKubun = 1;
        // None of these assets is disposed of.
        return AssetRowInputs{calc, *data.GetYMDCalc(), keisanSiteibi,
                              beppyou::GetPeriodMonths(*data.GetYMDCalc(), Business(), common),
                              [](const SISAN&) { return 0; }};
    }

    // Declining balance, life 5, cost 1,000,000, opening book value as carried forward.
    SISAN Teiritu(int32_t syutoku, double kisyu) {
        SISAN s = Asset(syutoku, 1000000, 1, 5);
        s.Kisyuchoubokakaku = kisyu;
        return s;
    }
};

// 200% declining balance (acquired 1 April 2020), life 5: rate 0.400, revised rate 0.500,
// guarantee rate 0.10800, so the guarantee amount is 1,000,000 x 0.10800 = 108,000.
//   year 1  0.4 x 1,000,000 = 400,000   closing 600,000
//   year 2  0.4 x   600,000 = 240,000   closing 360,000
//   year 3  0.4 x   360,000 = 144,000   closing 216,000
//   year 4  0.4 x   216,000 =  86,400 < 108,000: the revised acquisition value is the
//           opening 216,000 and the year takes 0.500 x 216,000 = 108,000, closing 108,000.
TEST_F(DecliningBalanceRowTest, TwoHundredPercentInItsFourthYearIsRevised) {
    const BEPPYOULINE1602H19 r = Row(20230401, Teiritu(20200401, 216000));
    EXPECT_EQ(r.SyuruiName, "器具及び備品");
    EXPECT_EQ(r.Moji[5], "令 2・ 4・ 1");
    EXPECT_EQ(r.Moji[7], "令 2・ 4");
    EXPECT_EQ(r.Suuti[8], 5);
    EXPECT_EQ(r.Kingaku[9], 1000000);
    EXPECT_EQ(r.Kingaku[11], 1000000);
    EXPECT_EQ(r.Kingaku[13], 108000);
    EXPECT_EQ(r.Kingaku[16], 108000);  // no reduction entry: the closing value itself
    EXPECT_EQ(r.Kingaku[17], 108000);
    EXPECT_EQ(r.Kingaku[21], 216000);  // in service before the year: the opening value
    EXPECT_EQ(r.Kingaku[19], 216000);
    // A new asset leaves the old-system block empty.
    EXPECT_EQ(r.Kingaku[22], 0);
    EXPECT_EQ(r.Moji[23], "");
    // Revised (108,000 > 86,400): no ordinary columns; the statutory rate beside the
    // rate used, the amount before the switch, the guarantee, the revised value.
    EXPECT_EQ(r.Moji[32], "");
    EXPECT_EQ(r.Kingaku[35], 0);
    EXPECT_EQ(r.Moji[34], "(0.400)");
    EXPECT_EQ(r.Moji[36], "(86,400)");
    EXPECT_EQ(r.Moji[37], "0.10800");
    EXPECT_EQ(r.Kingaku[38], 108000);
    EXPECT_EQ(r.Kingaku[39], 216000);
    EXPECT_EQ(r.Moji[40], "0.500");
    EXPECT_EQ(r.Moji[41], "");  // 12 of 12 months
    EXPECT_EQ(r.Kingaku[42], 108000);
    EXPECT_EQ(r.Kingaku[45], 108000);
    EXPECT_EQ(r.Kingaku[46], 108000);
    EXPECT_EQ(r.Kingaku[53], 108000);
    EXPECT_EQ(r.Kingaku[54], 108000);
}

// The same asset in its third year: 0.4 x 360,000 = 144,000 is not under 108,000, so the
// year is ordinary at the statutory rate and no revised column is written.
TEST_F(DecliningBalanceRowTest, TwoHundredPercentInItsThirdYearIsOrdinary) {
    const BEPPYOULINE1602H19 r = Row(20220401, Teiritu(20200401, 360000));
    EXPECT_EQ(r.Moji[32], "0.400");
    EXPECT_EQ(r.Moji[33], "");
    EXPECT_EQ(r.Moji[34], "");  // the rate used is the statutory one
    EXPECT_EQ(r.Kingaku[35], 144000);
    EXPECT_EQ(r.Moji[36], "");
    EXPECT_EQ(r.Moji[37], "0.10800");
    EXPECT_EQ(r.Kingaku[38], 108000);
    EXPECT_EQ(r.Kingaku[39], 0);
    EXPECT_EQ(r.Moji[40], "");
    EXPECT_EQ(r.Kingaku[42], 0);
    EXPECT_EQ(r.Kingaku[13], 216000);
    EXPECT_EQ(r.Kingaku[17], 144000);
}

// 250% declining balance (acquired 1 April 2008), life 5: rate 0.500, revised rate 1.000,
// guarantee rate 0.06249, guarantee amount 62,490.
//   year 1 500,000 -> 500,000; year 2 250,000 -> 250,000; year 3 125,000 -> 125,000;
//   year 4 0.5 x 125,000 = 62,500, not under 62,490: ordinary, closing 62,500;
//   year 5 0.5 x 62,500 = 31,250 < 62,490: revised value 62,500 at 1.000, less the 1 yen
//          kept: 62,499, closing 1.
TEST_F(DecliningBalanceRowTest, TwoHundredFiftyPercentSwitchesInItsFifthYear) {
    const BEPPYOULINE1602H19 fourth = Row(20110401, Teiritu(20080401, 125000));
    EXPECT_EQ(fourth.Moji[32], "0.500");
    EXPECT_EQ(fourth.Kingaku[35], 62500);
    EXPECT_EQ(fourth.Moji[37], "0.06249");
    EXPECT_EQ(fourth.Kingaku[38], 62490);
    EXPECT_EQ(fourth.Kingaku[39], 0);
    EXPECT_EQ(fourth.Kingaku[13], 62500);

    const BEPPYOULINE1602H19 fifth = Row(20120401, Teiritu(20080401, 62500));
    EXPECT_EQ(fifth.Moji[5], "平20・ 4・ 1");
    EXPECT_EQ(fifth.Moji[32], "");
    EXPECT_EQ(fifth.Moji[34], "(0.500)");
    EXPECT_EQ(fifth.Moji[36], "(31,250)");
    EXPECT_EQ(fifth.Moji[37], "0.06249");
    EXPECT_EQ(fifth.Kingaku[38], 62490);
    EXPECT_EQ(fifth.Kingaku[39], 62500);
    EXPECT_EQ(fifth.Moji[40], "1.000");
    EXPECT_EQ(fifth.Kingaku[17], 62499);
    EXPECT_EQ(fifth.Kingaku[13], 1);
}

// A short life: no guarantee rate is printed for a life of 2, but the guarantee amount is.
// 200% rate of life 2 is 1.000; the guarantee rate table starts at life 3.
TEST_F(DecliningBalanceRowTest, ALifeOfTwoPrintsNoGuaranteeRate) {
    SISAN s = Asset(20230401, 1000000, 1, 2);
    const BEPPYOULINE1602H19 r = Row(20230401, s);
    EXPECT_EQ(r.Moji[37], "");
    EXPECT_EQ(r.Kingaku[38], r.MotoData.ShoukyakuHosyougaku);
}

// The oldest layout of the same fourth year: accounting-side amounts, the rate as
// "0.%03d", the months always set against the period's when they differ.
TEST_F(DecliningBalanceRowTest, OldestLayoutOfTheFourthYear) {
    Year(20230401, 20240331);
    BEPPYOULINE1602 r;
    r.MotoData = Teiritu(20200401, 216000);
    calc.CalcAll(&r.MotoData);
    beppyou::FillDecliningBalanceRowOld(r, Inputs(20240331));
    EXPECT_EQ(r.Moji[5], "令 2・ 4");
    EXPECT_EQ(r.Kingaku[6], 1000000);
    EXPECT_EQ(r.Kingaku[11], 108000);
    EXPECT_EQ(r.Kingaku[14], 108000);
    EXPECT_EQ(r.Kingaku[15], 108000);
    EXPECT_EQ(r.Kingaku[18], 216000);  // 108,000 + 108,000 + 0 - 0
    EXPECT_EQ(r.Suuti[19], 5);
    EXPECT_EQ(r.Moji[20], "0.500");
    EXPECT_EQ(r.Moji[21], "");
    EXPECT_EQ(r.Kingaku[25], 108000);
    EXPECT_EQ(r.Kingaku[38], 108000);
    // An asset put in service without months this year prints ( 0/12).
    r.MotoData.ShoukyakuTukisuu = 0;
    beppyou::FillDecliningBalanceRowOld(r, Inputs(20240331));
    EXPECT_EQ(r.Moji[21], "( 0/12)");
}

}  // namespace
}  // namespace wq
