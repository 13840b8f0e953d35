// The columns of annex 16(4) for lease-period assets recalculated by the depreciation
// calculator of a corporation whose fiscal year runs April to March. Every expected figure
// is worked out by hand beside it.
#include "forms/LeasePeriodRow.h"

#include "calc/CSisanCalc_TestBase.h"
#include "forms/HOUJINZEI.h"

namespace wq {
namespace {

using beppyou::AssetRowInputs;

class LeasePeriodRowTest : public sisantest::SisanCalcTest {
protected:
    void SetUp() override {
        SisanCalcTest::SetUp();
        yuukei.Name = "器具及び備品";
    }

    // The year from 1 April `from`, calculated at its end; the asset recalculated in place
    // as the builder recalculates its copy, then the row filled.
    // `disposed`: the asset is gone by the calculation date, as the builder answers it.
    template <class Line>
    Line Row(int32_t from, SISAN& s, void (*fill)(Line&, const AssetRowInputs&), int32_t disposed = 0) {
        const int32_t to = from + 10000 - 70;
        Year(from, to);
        data.GetYMDCalc()->SetNendoData(Business().JigyonendoFrom, Business().JigyonendoTo, YMDDATA{}, YMDDATA{});
        calc.CalcAll(&s);
        Line row;
        row.MotoData = s;
        HOUJINZEI common;
        common.KeisanSiteibi = Date(to);
        common.CalcKessannKubun = 1;
        fill(row, AssetRowInputs{calc, *data.GetYMDCalc(), to,
                                 beppyou::GetPeriodMonths(*data.GetYMDCalc(), Business(), common),
                                 [disposed](const SISAN&) { return disposed; }});
        return row;
    }
};

// A lease of 60 months from 1 April 2020 costing 1,200,000 with no residual value: the
// base is 1,200,000 and each twelve-month year takes 1,200,000 x 12 / 60 = 240,000, so the
// closing values run 960,000, 720,000, 480,000, 240,000 and 0 at the end of the term.
TEST_F(LeasePeriodRowTest, ANewLeaseOverItsTerm) {
    SISAN s = Asset(20200401, 1200000, 5, 60);
    const double closing[] = {960000, 720000, 480000, 240000, 0};
    for (int32_t year = 0; year < 5; ++year) {
        SCOPED_TRACE(2020 + year);
        const BEPPYOULINE1604H19 r =
            Row<BEPPYOULINE1604H19>((2020 + year) * 10000 + 401, s, beppyou::FillLeasePeriodRowH19);
        EXPECT_EQ(r.SyuruiName, "器具及び備品");
        EXPECT_EQ(r.Moji[5], "令 2・ 4・ 1");
        // New: the old block stays empty.
        EXPECT_EQ(r.Kingaku[8], 0);
        EXPECT_EQ(r.Kingaku[12], 0);
        EXPECT_EQ(r.Kingaku[13], 1200000);
        EXPECT_EQ(r.Kingaku[14], 0);
        EXPECT_EQ(r.Kingaku[15], 1200000);
        EXPECT_EQ(r.Kingaku[16], closing[year]);
        EXPECT_EQ(r.Kingaku[19], closing[year]);
        EXPECT_EQ(r.Suuti[20], 60);
        EXPECT_EQ(r.Suuti[21], 12);
        EXPECT_EQ(r.Kingaku[22], 240000);
        EXPECT_EQ(r.Kingaku[29], 240000);
        EXPECT_EQ(r.Kingaku[30], 240000);
        EXPECT_EQ(r.Kingaku[31], 0);
        EXPECT_EQ(r.Kingaku[32], 0);
        s.Kisyuchoubokakaku = s.Kimatuchoubokakaku;
    }
    // The shorter form of the last year: depreciation and the carry-over columns follow
    // the common columns directly.
    s.Kisyuchoubokakaku = 240000;
    const BEPPYOULINE1604H34 last = Row<BEPPYOULINE1604H34>(20240401, s, beppyou::FillLeasePeriodRowH34);
    EXPECT_EQ(last.Kingaku[16], 0);
    EXPECT_EQ(last.Kingaku[22], 240000);
    EXPECT_EQ(last.Kingaku[23], 240000);
    EXPECT_EQ(last.Kingaku[24], 0);
}

// A transitional lease of 600,000 whose value at the change of rules was entered as
// 400,000: the transitional block shows the cost 600,000, the 200,000 written off before
// and the 400,000 the lease-period method starts from, which is also its base; the block
// of new leases stays empty.
TEST_F(LeasePeriodRowTest, ATransitionalLeaseFillsItsOwnBlock) {
    SISAN s = Asset(20200401, 600000, 5, 60);
    s.KeikaLeaseKubun = 1;
    s.KeikaLeaseFrom = Date(20230401);
    s.KeikaLeaseTo = Date(20250331);
    s.TeirituKintougakuInput = 400000;
    const BEPPYOULINE1604H37 r = Row<BEPPYOULINE1604H37>(20230401, s, beppyou::FillLeasePeriodRowH37);
    EXPECT_EQ(r.Hiduke[13].ymd, 20230401);
    EXPECT_EQ(r.Moji[14], "令 5･ 4･ 1");
    EXPECT_EQ(r.Moji[16], "令 7･ 3･31");
    EXPECT_EQ(r.Kingaku[17], 600000);
    EXPECT_EQ(r.Kingaku[18], 200000);
    EXPECT_EQ(r.Kingaku[19], 400000);
    EXPECT_EQ(r.Kingaku[20], 0);
    EXPECT_EQ(r.Kingaku[21], 400000);
    EXPECT_EQ(r.Kingaku[22], 0);
    EXPECT_EQ(r.Kingaku[24], 0);
    EXPECT_EQ(r.Kingaku[8], 0);
    EXPECT_EQ(r.Kingaku[31], r.MotoData.FutuuShoukyakuhi);
}

// A reduction entry kept as a reserve: 40,000 at the start of the year, 1,000 drawn down,
// 39,000 at its end. Disposed of on the calculation date, the reserve columns stay empty;
// held, they show 39,000 and 1,000 and the closing value less both.
TEST_F(LeasePeriodRowTest, ADisposedLeaseLeavesTheReductionColumnsEmpty) {
    SISAN s = Asset(20200401, 1200000, 5, 60);
    s.Kisyuchoubokakaku = 480000;
    s.AssyukuKeiriKubun = 2;
    s.AssyukuKichougaku = 100000;
    s.AssyukuKisyuhikiatekiZandaka = 40000;
    s.AssyukuTorikuzushigaku = 1000;
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20240331);
    s.JyokyakuKeisanhouhou = 1;
    const BEPPYOULINE1604H19 r = Row<BEPPYOULINE1604H19>(20230401, s, beppyou::FillLeasePeriodRowH19, 1);
    EXPECT_EQ(r.Kingaku[17], 0);
    EXPECT_EQ(r.Kingaku[18], 0);
    EXPECT_EQ(r.Kingaku[19], 0);
    s.JyokyakuKubun = 0;
    s.JyokyakuNengappi = YMDDATA{};
    s.JyokyakuKeisanhouhou = 0;
    const BEPPYOULINE1604H19 held = Row<BEPPYOULINE1604H19>(20230401, s, beppyou::FillLeasePeriodRowH19);
    EXPECT_GT(held.Kingaku[16], 0);
    EXPECT_EQ(held.Kingaku[17], 39000);
    EXPECT_EQ(held.Kingaku[18], 1000);
    EXPECT_EQ(held.Kingaku[19], held.Kingaku[16] - 40000);
}

}  // namespace
}  // namespace wq
