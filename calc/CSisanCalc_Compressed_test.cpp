// Compressed entries: the costs of each kind, the choice between the ordinary and the
// compressed-entry amounts, the floor book values, and a reserve-method asset's year.
#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

using CompressedTest = SisanCalcTest;

TEST_F(CompressedTest, CostsOfEachKind) {
    const struct {
        int32_t kind;
        double mae, choubo, kimatuZandaka;
    } cases[] = {
        // None: the cost as entered; a direct reduction books the reduced cost; the
        // reserve methods book the full cost and draw the reserve down.
        {0, 700000, 700000, 0},
        {1, 1000000, 700000, 0},
        {2, 1000000, 1000000, 240000},
        {3, 1000000, 1000000, 240000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SISAN s = Asset(20220401, 700000, 1, 10);
        s.AssyukuKeiriKubun = c.kind;
        s.AssyukuKichougaku = 300000;
        s.AssyukuKisyuhikiatekiZandaka = 300000;
        s.AssyukuTorikuzushigaku = 60000;
        calc.CalcSyutokukakaku(&s);
        EXPECT_EQ(s.AssyukumaeSyutokukakaku, c.mae);
        EXPECT_EQ(s.ChouboSyutokukakaku, c.choubo);
        EXPECT_EQ(s.AssyukuKimatuhikiatekiZandaka, c.kimatuZandaka);
    }
    // Acquired in the period without an opening value, the reserve starts at the
    // compressed amount.
    SISAN n = Asset(20230601, 700000, 1, 10);
    n.AssyukuKeiriKubun = 2;
    n.AssyukuKichougaku = 300000;
    n.AssyukuKisyuhikiatekiZandaka = 123;
    n.AssyukuTorikuzushigaku = 400000;
    calc.CalcSyutokukakaku(&n);
    EXPECT_EQ(n.AssyukuKisyuhikiatekiZandaka, 0);
    EXPECT_EQ(n.AssyukuKimatuhikiatekiZandaka, 0);
}

TEST_F(CompressedTest, SelectorsTakeTheCompressedSideForTheReserveKinds) {
    SISAN s = Asset(20220401, 700000, 1, 10);
    s.Sashihikikagaku5Per = 1;
    s.Sashihikikagaku5Per_Asyuku = 2;
    s.ZanzonKingaku = 3;
    s.ZanzonKingaku_Asyuku = 4;
    s.HouhouhenkouKisyuboka = 5;
    s.HouhouhenkouKisyuboka_Asyuku = 6;
    s.ZanzonInputKingaku = 7;
    s.HoshougakuUnderKubun = 8;
    s.HoshougakuUnderKubun_Asyuku = 9;
    s.ZanzonInputKubun = 10;
    s.ZanzonInputRitu = 11;
    const struct {
        int32_t kind;
        double per5, zanzon, boka, input;
        int32_t under, inputKubun;
    } cases[] = {
        {0, 1, 3, 5, 7, 8, 10}, {1, 1, 3, 5, 7, 8, 10}, {2, 2, 4, 6, 7, 9, 10}, {3, 2, 4, 6, 7, 9, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        s.AssyukuKeiriKubun = c.kind;
        EXPECT_EQ(calc._fnSelectKingaku(&s, 22), c.per5);
        EXPECT_EQ(calc._fnSelectKingaku(&s, 30), c.zanzon);
        EXPECT_EQ(calc._fnSelectKingaku(&s, 40), c.boka);
        EXPECT_EQ(calc._fnSelectKingaku(&s, 34), c.input);
        EXPECT_EQ(calc._fnSelectKingaku(&s, 41), 0);
        EXPECT_EQ(calc._fnSelectKubun(&s, 28), c.under);
        EXPECT_EQ(calc._fnSelectKubun(&s, 33), c.inputKubun);
        EXPECT_EQ(calc._fnSelectRitu(&s, 32), 11);
        EXPECT_EQ(calc._fnSelectRitu(&s, 33), 0);
    }
    s.AssyukuKeiriKubun = 4;
    EXPECT_EQ(Caught([&] { calc._fnSelectKingaku(&s, 22); }).GetMessage(), "圧縮記帳の区分が不正です。");
    EXPECT_EQ(Caught([&] { calc._fnSelectKubun(&s, 28); }).GetMessage(), "圧縮記帳の区分が不正です。");
}

TEST_F(CompressedTest, FloorBookValues) {
    // From April 2007 the memorandum value; the day before, in a year straddling the
    // change, the 5% amount.
    Year(20070101, 20071231);
    SISAN fresh = Asset(20070401, 1000000, 1, 10);
    fresh.ZanzonBokaKingaku = 1;
    EXPECT_EQ(calc._CalcSaiteiBoka(&fresh), 1);
    SISAN old = Asset(20070331, 1000000, 1, 10);
    old.Sashihikikagaku5Per = 50000;
    old.ShoukyakukanouKingaku = 70000;
    old.ZanzonBokaKingaku = 1;
    EXPECT_EQ(calc._CalcSaiteiBoka(&old), 50000);
    // A year before the change: the old depreciable limit.
    Year(20060101, 20061231);
    EXPECT_EQ(calc._CalcSaiteiBoka(&old), 70000);
    // The compressed-entry side has a floor only for the reserve kinds, except a lease.
    Year(20230401, 20240331);
    SISAN lease = Asset(20200401, 1000000, 5, 60);
    lease.ShoukyakukanouKingaku_Asyuku = 30000;
    lease.ZanzonBokaKingaku = 1;
    EXPECT_EQ(calc._CalcSaiteiBokaAsyuku(&fresh), 0);
    EXPECT_EQ(calc._CalcSaiteiBokaAsyuku(&lease), 30000);
    // A lease-period asset from 2027 keeps the memorandum value on both sides.
    SISAN lease2027 = Asset(20270401, 1000000, 5, 60);
    lease2027.ZanzonBokaKingaku = 1;
    lease2027.ZanzonKingaku = 90000;
    EXPECT_EQ(calc._CalcSaiteiBoka(&lease2027), 1);
    EXPECT_EQ(calc._CalcSaiteiBokaAsyuku(&lease2027), 1);
    // Nothing for an asset written off at once.
    SISAN ikkatu = Asset(20200401, 1000000, 4, 0);
    EXPECT_EQ(calc._CalcSaiteiBoka(&ikkatu), 0);
}

// A reserve-method asset: 200% declining balance, life 10, cost 700,000 after a compressed
// amount of 300,000 (1,000,000 on the books), opening book value 800,000 and reserve
// 300,000, of which 60,000 is drawn this year. The books depreciate the full value:
// 0.2 x 800,000 = 160,000. The tax side depreciates the value net of the reserve:
// 0.2 x 500,000 = 100,000. The excess of 60,000 is matched by the reserve drawn, so
// nothing is carried; the reserve closes at 240,000.
TEST_F(CompressedTest, AReserveMethodAssetsYear) {
    SISAN s = Asset(20220401, 700000, 1, 10);
    s.AssyukuKeiriKubun = 2;
    s.AssyukuKichougaku = 300000;
    s.AssyukuKisyuhikiatekiZandaka = 300000;
    s.AssyukuTorikuzushigaku = 60000;
    s.Kisyuchoubokakaku = 800000;
    calc.CalcAll(&s);
    EXPECT_EQ(s.ShoukyakuHosyougaku_Asyuku, 65520);
    EXPECT_EQ(s.Shoukyakuritu_Asyuku, 200);
    EXPECT_EQ(s.KeisanKisogaku_Asyuku, 800000);
    EXPECT_EQ(s.KeisanKisogaku, 500000);
    EXPECT_EQ(s.ToukiShoukyakugaku, 160000);
    EXPECT_EQ(s.ShoukyakuGendogaku, 100000);
    EXPECT_EQ(s.ToukiShoukyakuChouka, 60000);
    EXPECT_EQ(s.ShoukyakuChoukaTorikuzushigaku, 60000);
    EXPECT_EQ(s.KimatuShoukyakuKafusoku, 0);
    EXPECT_EQ(s.Kimatuchoubokakaku, 640000);
    EXPECT_EQ(s.AssyukuKimatuhikiatekiZandaka, 240000);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
