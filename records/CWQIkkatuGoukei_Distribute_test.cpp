// The distribution of a lump-sum totals row over its detail lines for the annex form:
// which lines take part, their shares of every amount worked by hand, the unit steps that
// place the remainder, and signs kept on negative amounts.
#include <gtest/gtest.h>

#include <string>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "dataset/CWQData.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"

namespace wq {
namespace {

// A corporation with the fiscal year from April 2023 to March 2024, the forms calculated
// at its end; lines and totals in memory only.
class CWQIkkatuGoukeiDistributeTest : public ::testing::Test {
protected:
    void SetUp() override {
        data_.CreateClass();
        goukei_ = data_.GetIkkatuGoukei();
        KANYOSAKI& k = *data_.GetKanyosaki()->GetData();
        k.HojinKojinKubun = 1;
        k.JigyonendoFrom = Ymd(20230401);
        k.JigyonendoTo = Ymd(20240331);
        const YMDDATA keisan = Ymd(20240331);
        goukei_->SetKeisanSiteibi(&keisan);
    }

    YMDDATA Ymd(int32_t ymd) {
        YMDDATA d;
        d.ymd = ymd;
        data_.GetYMDCalc()->SetWareki(&d);
        return d;
    }

    IKKATUMEISAI& Line(const std::string& code, int32_t method, int32_t kyouyou, double cost) {
        CWQIkkatuMeisai& meisai = *data_.GetIkkatuMeisai();
        meisai.Insert(code, "");
        IKKATUMEISAI& l = *meisai.GetDataFromIndex(meisai.GetDataCount() - 1);
        l.ShoukyakuHousiki = method;
        l.SyutokuNengappi = l.KyouyouNengappi = Ymd(kyouyou);
        l.Syutokukakaku = l.JigyouSenyouSyutokukakaku = cost;
        l.IkkatuGoukeiDataCounter = -1;
        return l;
    }

    static IKKATUGOUKEI Row(int32_t method, const YMDDATA& from, const YMDDATA& to, double total) {
        IKKATUGOUKEI r;
        r.ShoukyakuHousiki = method;
        r.NendoFrom = from;
        r.NendoTo = to;
        r.SyutokukakakuGoukei = r.JigyouSenyouSyutokukakakuGoukei = total;
        return r;
    }

    void Distribute(int32_t method, IKKATUGOUKEI& row) {
        ASSERT_EQ(goukei_->InitCalcMeisaiData(), 1);
        goukei_->CalcMeisaiData(method, &row);
    }

    testing::ScopedRegistryHome home_;
    CWQData data_;
    CWQIkkatuGoukei* goukei_ = nullptr;
};

TEST_F(CWQIkkatuGoukeiDistributeTest, TheRemainderOfAnEqualSplitGoesToTheLowestCode) {
    // Current year's method-1 row: three lines of 100 each, total 300, limit 100 taken in
    // full. Quota 1/3 each: 100 / 3 = 33.3 -> 33 each, rest 1; the unit step in order 1
    // (equal costs, codes ascending) gives it to 0001. The included amount equals the
    // limit, so it is shared as the limit is. Balance = cost - included: 66, 67, 67.
    // Lines stored in reverse code order, so table order is not what decides.
    IKKATUMEISAI& c = Line("0003", 1, 20230601, 100);
    IKKATUMEISAI& b = Line("0002", 1, 20230701, 100);
    IKKATUMEISAI& a = Line("0001", 1, 20230801, 100);
    IKKATUGOUKEI row = Row(1, Ymd(20230401), Ymd(20240331), 300);
    row.ToukiGendogaku = row.ToukiSannyuugaku = 100;
    row.Misyoukyakuzandaka = 200;
    row.SannyuugakuRuikei = 100;
    row.KurikosiSagaku = 300;
    Distribute(1, row);

    const struct {
        const IKKATUMEISAI* line;
        double gendo, misyou;
    } expected[] = {{&a, 34, 66}, {&b, 33, 67}, {&c, 33, 67}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.line->SisanCode);
        EXPECT_EQ(e.line->MeisaiBunpai.ToukiGendogaku, e.gendo);
        EXPECT_EQ(e.line->MeisaiBunpai.ToukiSannyuugaku, e.gendo);
        EXPECT_EQ(e.line->MeisaiBunpai.SannyuugakuRuikei, e.gendo);
        EXPECT_EQ(e.line->MeisaiBunpai.Misyoukyakuzandaka, e.misyou);
        EXPECT_EQ(e.line->MeisaiBunpai.KurikosiSagaku, 100);
        // 40000000 - 20230401; the current year's row is number 0.
        EXPECT_EQ(e.line->MeisaiSortKey, "19769599");
        EXPECT_EQ(e.line->MeisaiCounterKey, "0000000000");
    }
}

TEST_F(CWQIkkatuGoukeiDistributeTest, ANegativeAmountIsSharedWithItsSign) {
    // The same three lines with nothing included against a limit of 100: the excess is
    // -100. Quota shares -33.3 -> -33 each (cut toward zero), rest -1; the unit step in
    // order 1 takes it from 0001: -34, -33, -33. Without the sign each share would be 33.
    IKKATUMEISAI& c = Line("0003", 1, 20230601, 100);
    IKKATUMEISAI& b = Line("0002", 1, 20230701, 100);
    IKKATUMEISAI& a = Line("0001", 1, 20230801, 100);
    IKKATUGOUKEI row = Row(1, Ymd(20230401), Ymd(20240331), 300);
    row.ToukiGendogaku = 100;
    row.GendoChoukagaku = -100;
    row.Misyoukyakuzandaka = 300;
    row.KurikosiSagaku = 300;
    Distribute(1, row);

    EXPECT_EQ(a.MeisaiBunpai.GendoChoukagaku, -34);
    EXPECT_EQ(b.MeisaiBunpai.GendoChoukagaku, -33);
    EXPECT_EQ(c.MeisaiBunpai.GendoChoukagaku, -33);
    for (const IKKATUMEISAI* l : {&a, &b, &c}) {
        EXPECT_EQ(l->MeisaiBunpai.ToukiSannyuugaku, 0);
        EXPECT_EQ(l->MeisaiBunpai.Misyoukyakuzandaka, 100);
    }
}

TEST_F(CWQIkkatuGoukeiDistributeTest, AnEarlierYearsRowIsSharedByTheOpeningBalances) {
    // Method-1 row of the year to March 2023, number 3: lines 0001 of 100 and 0002 of 200
    // (quotas 1/3 and 2/3), 100 included last year, so 200 left at the start, 100 limit
    // and 100 included now.
    // Quota shares (16 digits, cut): opening 66 / 133 rest 1; limit and included 33 / 66
    // rest 1; balance 33 / 66 rest 1; total included 66 / 133 rest 1; difference
    // (300 x 0.333..3 = 99.99..) 99 / 199 rest 2.
    // Order 2 (cost ascending): the opening rest to 0001 -> 67 / 133.
    // Order 3 (opening share descending: 0002, 0001): the limit rest to 0002, whose
    // opening and limit shares differ -> 33 / 67; the included amount equals the limit
    // and is shared as it is.
    // Order 1 (cost descending: 0002, 0001): the difference's rest 2 -> 100 / 200.
    // Last: balance = opening - included: 67 - 33 = 34, 133 - 67 = 66; total included =
    // included + cost - opening: 33 + 100 - 67 = 66, 67 + 200 - 133 = 134.
    IKKATUMEISAI& a = Line("0001", 1, 20220601, 100);
    IKKATUMEISAI& b = Line("0002", 1, 20221001, 200);
    IKKATUGOUKEI row = Row(1, Ymd(20220401), Ymd(20230331), 300);
    row.DataCounter = 3;
    row.KisyuMisannyugaku = 200;
    row.ToukiGendogaku = row.ToukiSannyuugaku = 100;
    row.Misyoukyakuzandaka = 100;
    row.SannyuugakuRuikei = 200;
    row.KurikosiSagaku = 300;
    Distribute(1, row);

    EXPECT_EQ(a.MeisaiBunpai.KisyuMisannyugaku, 67);
    EXPECT_EQ(b.MeisaiBunpai.KisyuMisannyugaku, 133);
    EXPECT_EQ(a.MeisaiBunpai.ToukiGendogaku, 33);
    EXPECT_EQ(b.MeisaiBunpai.ToukiGendogaku, 67);
    EXPECT_EQ(a.MeisaiBunpai.ToukiSannyuugaku, 33);
    EXPECT_EQ(b.MeisaiBunpai.ToukiSannyuugaku, 67);
    EXPECT_EQ(a.MeisaiBunpai.Misyoukyakuzandaka, 34);
    EXPECT_EQ(b.MeisaiBunpai.Misyoukyakuzandaka, 66);
    EXPECT_EQ(a.MeisaiBunpai.SannyuugakuRuikei, 66);
    EXPECT_EQ(b.MeisaiBunpai.SannyuugakuRuikei, 134);
    EXPECT_EQ(a.MeisaiBunpai.KurikosiSagaku, 100);
    EXPECT_EQ(b.MeisaiBunpai.KurikosiSagaku, 200);
    // 40000000 - 20220401.
    EXPECT_EQ(a.MeisaiSortKey, "19779599");
    EXPECT_EQ(b.MeisaiCounterKey, "0000000003");
}

TEST_F(CWQIkkatuGoukeiDistributeTest, OnlyTheRowsOwnLinesTakePartAndTheCatchAllRowTakesTheRest) {
    IKKATUMEISAI& mine = Line("0001", 1, 20230601, 300);
    IKKATUMEISAI& otherMethod = Line("0002", 2, 20230601, 300);
    IKKATUMEISAI& afterKeisan = Line("0003", 1, 20230601, 300);
    IKKATUMEISAI& earlier = Line("0004", 1, 20220601, 300);
    IKKATUGOUKEI row = Row(1, Ymd(20230401), Ymd(20240331), 300);
    row.ToukiGendogaku = row.ToukiSannyuugaku = 100;
    // The forms are calculated in February: the line in service in March waits.
    afterKeisan.KyouyouNengappi = Ymd(20240315);
    const YMDDATA keisan = Ymd(20240229);
    goukei_->SetKeisanSiteibi(&keisan);
    Distribute(1, row);
    EXPECT_EQ(mine.MeisaiBunpai.ToukiGendogaku, 100);
    for (const IKKATUMEISAI* l : {&otherMethod, &afterKeisan, &earlier}) {
        EXPECT_EQ(l->MeisaiBunpai.ToukiGendogaku, 0) << l->SisanCode;
        EXPECT_EQ(l->MeisaiSortKey, "40000000") << l->SisanCode;
    }

    // The catch-all row takes the lines no row has keyed yet, by the counter -1.
    IKKATUGOUKEI sonota;
    sonota.SonotaKubun = 1;
    sonota.ShoukyakuHousiki = 1;
    sonota.JigyouSenyouSyutokukakakuGoukei = 600;
    sonota.ToukiGendogaku = 200;
    goukei_->CalcMeisaiData(1, &sonota);
    EXPECT_EQ(mine.MeisaiBunpai.ToukiGendogaku, 100);
    EXPECT_EQ(afterKeisan.MeisaiBunpai.ToukiGendogaku, 100);
    EXPECT_EQ(earlier.MeisaiBunpai.ToukiGendogaku, 100);
    EXPECT_EQ(earlier.MeisaiCounterKey, "-000000001");
    EXPECT_EQ(otherMethod.MeisaiBunpai.ToukiGendogaku, 0);
}

TEST_F(CWQIkkatuGoukeiDistributeTest, WithoutATotalTheLinesOnlyGetTheirKeys) {
    IKKATUMEISAI& l = Line("0001", 1, 20230601, 0);
    IKKATUGOUKEI row = Row(1, Ymd(20230401), Ymd(20240331), 0);
    row.ToukiGendogaku = 100;
    Distribute(1, row);
    EXPECT_EQ(l.MeisaiBunpai.ToukiGendogaku, 0);
    EXPECT_EQ(l.MeisaiSortKey, "19769599");
}

TEST_F(CWQIkkatuGoukeiDistributeTest, NoCalculationDateIsAnError) {
    Line("0001", 1, 20230601, 300);
    IKKATUGOUKEI row = Row(1, Ymd(20230401), Ymd(20240331), 300);
    goukei_->SetKeisanSiteibi(nullptr);
    try {
        goukei_->CalcMeisaiData(1, &row);
        ADD_FAILURE() << "distributed without a calculation date";
    } catch (const CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "計算指定日が設定されていません。");
        ASSERT_GE(e.GetTraceCount(), 1);
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "CalcMeisaiData()");
    }
}

}  // namespace
}  // namespace wq
