// The lump-sum totals worked out by hand: the year's limit over 36 months with each
// rounding kind and the remainder rule, entered amounts, a method-2 row drawing on the
// excess carried, an individual's twelve months, the year check, the calculation date a
// past row needs, and the catch-all row's lines.
#include <gtest/gtest.h>

#include <string>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"

namespace wq {
namespace {

using fixture::Ymd;

// Checks the row calculation against figures worked out by hand, on a real CWQData under a scoped
// registry home. SetUp makes a corporation with the year 20230401..20240331 and that year's end as
// calculation date; tests then add detail lines and rows and run Calc, which asks for totals and
// months of the current year. Lines and rows stay in the data set for the rest of a test, so a
// later Calc sees the earlier ones too. The pointers goukei_ and k_ belong to data_ and are usable
// only after CreateClass.
class CWQIkkatuGoukeiCalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        data_.CreateClass();
        goukei_ = data_.GetIkkatuGoukei();
        k_ = data_.GetKanyosaki()->GetData();
        Business(1, 20230401, 20240331, 20050401);
        k_->HasuuSyoukyaku = 1;
        SetKeisanSiteibi(20240331);
    }

    // The year goes to both the settings and the shared calculator, because the month count passes
    // the settings' dates to that calculator.
    void Business(int32_t kind, int32_t from, int32_t to, int32_t seturitu) {
        k_->HojinKojinKubun = kind;
        k_->JigyonendoFrom = Ymd(from);
        k_->JigyonendoTo = Ymd(to);
        k_->SeturituYMD = Ymd(seturitu);
        data_.GetYMDCalc()->SetNendoData(k_->JigyonendoFrom, k_->JigyonendoTo, k_->SeturituYMD, YMDDATA{});
    }

    // Passing 0 sets the empty date, which the calculation treats as no calculation date.
    void SetKeisanSiteibi(int32_t ymd) {
        const YMDDATA d = ymd ? Ymd(ymd) : YMDDATA{};
        goukei_->SetKeisanSiteibi(&d);
    }

    // A line acquired and put into service on one day, its whole cost business use.
    IKKATUMEISAI& Line(int32_t method, int32_t kyouyou, double cost, int32_t kisyu = 0, int32_t counter = -1) {
        CWQIkkatuMeisai& meisai = *data_.GetIkkatuMeisai();
        auto block = meisai.NewBlock();
        block->Code = Format("%04d", meisai.GetDataCount() + 1);
        IKKATUMEISAI& l = block->DataRecord;
        l.ShoukyakuHousiki = method;
        l.SyutokuNengappi = Ymd(kyouyou);
        l.KyouyouNengappi = Ymd(kyouyou);
        // Only ymd is cleared, the rest of each date stays. The calculation therefore has to fill
        // ymd through KasanJyouken before it can match a line by date.
        l.SyutokuNengappi.ymd = l.KyouyouNengappi.ymd = 0;
        l.Syutokukakaku = cost;
        l.JigyouSenyouSyutokukakaku = cost;
        l.KisyuchoubokakakuInputKubun = kisyu;
        l.IkkatuGoukeiDataCounter = counter;
        meisai.AddBlock(std::move(block));
        meisai.RemakeMapTable();
        return l;
    }

    // The list owns the row, and the pointer returned is for the test to set amounts on. Rows stay
    // in the order of the calls, as nothing sorts them here.
    IKKATUGOUKEI* Row(int32_t method, int32_t from, int32_t to, int32_t kisyu = 0, int32_t counter = 0) {
        auto r = std::make_unique<IKKATUGOUKEI>();
        r->ShoukyakuHousiki = method;
        r->NendoFrom = Ymd(from);
        r->NendoTo = Ymd(to);
        r->KisyuchoubokakakuInputKubun = kisyu;
        r->DataCounter = counter;
        return goukei_->AppendRow(std::move(r));
    }

    // Add it after the method's other rows, because the catch-all sum skips the last row of the
    // list when it looks for claimed lines. Its year stays empty, which lets it past the year
    // check in CalcData.
    IKKATUGOUKEI* CatchAll(int32_t method) {
        auto r = std::make_unique<IKKATUGOUKEI>();
        r->SonotaKubun = 1;
        r->ShoukyakuHousiki = method;
        return goukei_->AppendRow(std::move(r));
    }

    void Calc(int32_t method, IKKATUGOUKEI* row) { goukei_->CalcData(method, row, 1, 1, nullptr, nullptr); }

    testing::ScopedRegistryHome home_;
    CWQData data_;
    CWQIkkatuGoukei* goukei_ = nullptr;
    KANYOSAKI* k_ = nullptr;
};

// 300000 * 12 / 36 gives the limit of 100000. Method 1 includes exactly the limit, so no excess
// arises and 200000 remains; the 999 of method 2 must not enter the sums.
TEST_F(CWQIkkatuGoukeiCalcTest, ACorporationsCurrentYearWritesOffAThird) {
    Line(1, 20230601, 300000);
    Line(2, 20230601, 999);  // another method
    IKKATUGOUKEI* row = Row(1, 20230401, 20240331);
    Calc(1, row);
    EXPECT_EQ(row->SyutokukakakuGoukei, 300000);
    EXPECT_EQ(row->JigyouSenyouSyutokukakakuGoukei, 300000);
    EXPECT_EQ(row->ShoukyakuTukisuu, 12);
    EXPECT_EQ(row->ToukiGendogaku, 100000);
    EXPECT_EQ(row->ToukiSannyuugaku, 100000);
    EXPECT_EQ(row->GendoChoukagaku, 0);
    EXPECT_EQ(row->Youninngaku, 0);
    EXPECT_EQ(row->Yokikurikosi, 0);
    EXPECT_EQ(row->Misyoukyakuzandaka, 200000);
    EXPECT_EQ(row->SannyuugakuRuikei, 100000);
    EXPECT_EQ(row->KurikosiSagaku, 300000);
}

// The raw limit is 100000 * 12 / 36 = 33333.33, so kind 2 is the one that goes up to 33334.
TEST_F(CWQIkkatuGoukeiCalcTest, TheLimitIsRoundedByTheBusinessesKind) {
    Line(1, 20230601, 100000);
    const struct {
        int32_t hasuu;
        double limit;
    } cases[] = {{1, 33333}, {2, 33334}, {3, 33333}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hasuu);
        k_->HasuuSyoukyaku = c.hasuu;
        // The calculation works on a copy, so the row kept in the list is not changed by any case.
        IKKATUGOUKEI row = *Row(1, 20230401, 20240331);
        Calc(1, &row);
        EXPECT_EQ(row.ToukiGendogaku, c.limit);
        EXPECT_EQ(row.Misyoukyakuzandaka, 100000 - c.limit);
    }
}

// The raw limit rounds to 33333. With 33334 open the last yen goes along, with 33336 three yen
// stay, with the rule switched off one yen stays, and with 20000 the cap applies instead of the
// remainder rule.
TEST_F(CWQIkkatuGoukeiCalcTest, APastRowTakesARemainderOfTwoYenAtMostWithTheLimit) {
    Line(1, 20220601, 100000);
    const struct {
        int32_t autoCalc;
        double misannyu;
        double limit;
    } cases[] = {{1, 33334, 33334}, {1, 33336, 33333}, {0, 33334, 33333}, {1, 20000, 20000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("auto %d, not yet included %.0f", c.autoCalc, c.misannyu));
        k_->IkkatuAutoCalc = c.autoCalc;
        IKKATUGOUKEI row = *Row(1, 20220401, 20230331);
        row.KisyuMisannyugaku = c.misannyu;
        Calc(1, &row);
        EXPECT_EQ(row.ShoukyakuTukisuu, 12);
        EXPECT_EQ(row.ToukiGendogaku, c.limit) << "capped by what was not yet included";
        EXPECT_EQ(row.Misyoukyakuzandaka, c.misannyu - c.limit);
        // For 33336 open this is 100000 - 33336 + 33333 = 99997, three yen short of the full cost.
        EXPECT_EQ(row.SannyuugakuRuikei, 100000 - c.misannyu + c.limit);
    }
}

// The included 320000 exceeds the cut limit of 300000 by 20000, which joins the 5000 carried in.
// Without a shortfall nothing is recognised.
TEST_F(CWQIkkatuGoukeiCalcTest, EnteredAmountsReplaceTheComputedOnes) {
    Line(1, 20230601, 300000);
    IKKATUGOUKEI* row = Row(1, 20230401, 20240331);
    row->ToukiGendogakuInputKubun = 1;
    row->ToukiGendogakuInput = 500000;
    row->ToukiSannyuugakuInputKubun = 1;
    row->ToukiSannyuugakuInput = 320000;
    row->Zenkikurikosi = 5000;
    Calc(1, row);
    EXPECT_EQ(row->ToukiGendogaku, 300000) << "an entered limit is cut to the business-use total";
    EXPECT_EQ(row->ToukiSannyuugaku, 320000);
    EXPECT_EQ(row->GendoChoukagaku, 20000);
    EXPECT_EQ(row->Youninngaku, 0);
    EXPECT_EQ(row->Yokikurikosi, 25000);

    row->ShoukyakuTukisuuInputKubun = 1;
    row->ShoukyakuTukisuuInput = 6;
    row->ToukiGendogakuInputKubun = 0;
    row->YouninngakuInputKubun = 1;
    row->YouninngakuInput = 1000;
    // The same row is worked out again with the 320000 still entered: six months give 300000 * 6 /
    // 36 = 50000, so the excess is 270000. The entered 1000 is recognised although there is no
    // shortfall.
    Calc(1, row);
    EXPECT_EQ(row->ShoukyakuTukisuu, 6);
    EXPECT_EQ(row->ToukiGendogaku, 50000);
    EXPECT_EQ(row->Youninngaku, 1000);
    EXPECT_EQ(row->Yokikurikosi, 270000 + 5000 - 1000);
}

// The past row includes nothing, so its whole limit of 90000 * 12 / 36 = 30000 is a shortfall and
// is drawn from the 50000 carried in.
TEST_F(CWQIkkatuGoukeiCalcTest, AnAdjustedPastRowDrawsOnTheExcessCarriedIn) {
    Line(2, 20220601, 90000);
    IKKATUGOUKEI* row = Row(2, 20220401, 20230331);
    row->Zenkikurikosi = 50000;
    Calc(2, row);
    EXPECT_EQ(row->ToukiGendogaku, 30000);
    EXPECT_EQ(row->ToukiSannyuugaku, 0);
    EXPECT_EQ(row->GendoChoukagaku, -30000);
    EXPECT_EQ(row->Youninngaku, 30000);
    EXPECT_EQ(row->Yokikurikosi, 20000);

    IKKATUGOUKEI* current = Row(2, 20230401, 20240331);
    Line(2, 20230701, 60000);
    // The line of 20220601 is still there but outside this row's year. The cost of 60000 less the
    // limit of 20000 leaves 40000 to carry.
    Calc(2, current);
    EXPECT_EQ(current->ToukiSannyuugaku, 60000) << "the whole cost in the year of acquisition";
    EXPECT_EQ(current->ToukiGendogaku, 20000);
    EXPECT_EQ(current->Yokikurikosi, 40000);
}

// The business is founded on 20240701, within its year, and the count still has to be twelve:
// 360000 * 12 / 36 = 120000.
TEST_F(CWQIkkatuGoukeiCalcTest, AnIndividualAlwaysCountsTwelveMonths) {
    Business(2, 20240101, 20241231, 20240701);
    // The date from SetUp, 20240331, lies before the line's service date of 20240801 and would
    // keep the line out of the sum.
    SetKeisanSiteibi(20241231);
    Line(1, 20240801, 360000);
    IKKATUGOUKEI* row = Row(1, 20240101, 20241231);
    Calc(1, row);
    EXPECT_EQ(row->ShoukyakuTukisuu, 12);
    EXPECT_EQ(row->ToukiGendogaku, 120000);
}

TEST_F(CWQIkkatuGoukeiCalcTest, TheYearOfARowIsChecked) {
    const struct {
        int32_t from, to, kisyu, code;
    } cases[] = {
        {20230401, 20240331, 0, 0},   // the current year
        {20220401, 20230331, 0, 0},   // an earlier year
        {20220401, 20230401, 0, 15},  // thirteen months
        {20240331, 20230401, 0, 14},  // ends before it starts
        {0, 20240331, 0, 14},
        {20240401, 20250331, 0, 9},   // after the current year
        {20230401, 20240331, 1, 0},   // carried in, ending with the current year
        {20240401, 20250331, 1, 9},   // carried in, ending after it
    };
    // The rows are checked without being added to a list. The third ends one day past twelve
    // months, which is enough for 15.
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("%d-%d kisyu %d", c.from, c.to, c.kisyu));
        IKKATUGOUKEI row;
        row.NendoFrom = c.from ? Ymd(c.from) : YMDDATA{};
        row.NendoTo = Ymd(c.to);
        row.KisyuchoubokakakuInputKubun = c.kisyu;
        EXPECT_EQ(goukei_->NendoCheck(&row), c.code);
    }
}

// The row's year starts after the current one, so CalcData returns before it clears the totals;
// the 7 shows that nothing was written. A null row, by contrast, throws.
TEST_F(CWQIkkatuGoukeiCalcTest, ARowOfAnUnusableYearIsLeftAsItIs) {
    Line(1, 20230601, 300000);
    IKKATUGOUKEI* row = Row(1, 20240401, 20250331);
    row->ToukiGendogaku = 7;
    Calc(1, row);
    EXPECT_EQ(row->ToukiGendogaku, 7);
    EXPECT_EQ(row->SyutokukakakuGoukei, 0);
    CWQException e;
    try {
        goukei_->CalcData(1, nullptr, 1, 1, nullptr, nullptr);
    } catch (CWQException& caught) {
        e = caught;
    }
    EXPECT_EQ(e.GetMessage(), "IKKATUGOUKEI NULL POINTER");
}

// The date is asked for in two places. A past row needs it for its months even without lines,
// while the current row counts its full year and needs it only once a line is to be summed.
TEST_F(CWQIkkatuGoukeiCalcTest, APastRowOfACorporationNeedsTheCalculationDate) {
    SetKeisanSiteibi(0);
    IKKATUGOUKEI* current = Row(1, 20230401, 20240331);
    IKKATUGOUKEI* past = Row(1, 20220401, 20230331);
    EXPECT_NO_THROW(Calc(1, current)) << "no line counts, so no date is asked for";
    auto message = [this](IKKATUGOUKEI* row) {
        try {
            Calc(1, row);
        } catch (CWQException& e) {
            return e.GetMessage();
        }
        return std::string();
    };
    EXPECT_EQ(message(past), "計算指定日が設定されていません。");
    // Has to come after the checks above, since this line is what makes the current row ask for
    // the date.
    Line(1, 20230601, 300000);
    EXPECT_EQ(message(current), "計算指定日が設定されていません。");
}

// Rows claim the 100 and 200 by date and the 400 by counter 3. The 1600 is unclaimed but does not
// count, and the 3200 is of method 2, which leaves the 800 whose counter 7 no row has.
TEST_F(CWQIkkatuGoukeiCalcTest, TheCatchAllRowTakesTheLinesOfNoStoredRow) {
    Line(1, 20230601, 100);                 // the current year's row
    Line(1, 20220601, 200);                 // the earlier year's row, by date
    Line(1, 20210601, 400, 1, 3);           // carried in to the row of counter 3
    Line(1, 20210601, 800, 1, 7);           // carried in to a row that does not exist
    Line(1, 20240401, 1600);                // after the fiscal end: not counted
    Line(2, 20210601, 3200, 1, 7);          // the other method
    Row(1, 20230401, 20240331);
    Row(1, 20220401, 20230331);
    Row(1, 20200401, 20210331, 1, 3);
    IKKATUGOUKEI* sonota = CatchAll(1);
    // Worked out before any stored row has filled its lines' dates.
    Calc(1, sonota);
    EXPECT_EQ(sonota->SyutokukakakuGoukei, 800);
    EXPECT_EQ(sonota->JigyouSenyouSyutokukakakuGoukei, 800);
    // Index 1 is the 200, claimed by the earlier year's row only because its empty ymd was filled
    // before the rows were compared; index 3 is the unclaimed 800.
    EXPECT_EQ(data_.GetIkkatuMeisai()->GetDataFromIndex(1)->SonotaFlag, 0);
    EXPECT_EQ(data_.GetIkkatuMeisai()->GetDataFromIndex(3)->SonotaFlag, 1);
}

}  // namespace
}  // namespace wq
