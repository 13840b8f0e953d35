// The lump-sum forms: batches of both methods copied and worked out at the forms' date,
// their columns printed with each date's own era, sorted by year with the current year's
// batches last, blank columns placing those at the end of the last page, and the copy
// check sharing each batch out over its detail lines.
#include "forms/CWQBeppyouIkkatu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/CWQBeppyou1606.h"
#include "forms/CWQBeppyou1607H18.h"
#include "forms/CWQBeppyou1608H19.h"
#include "forms/CWQBeppyou1608H35.h"
#include "forms/testing/BeppyouTestData.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"

namespace wq {
namespace {

// A builder whose columns a test puts in by hand, to drive the sort and the page filling.
template <class Form>
class Probe : public Form {
public:
    void Put(const IKKATUGOUKEI& row) {
        auto& line = static_cast<IKKATULINE&>(*this->MakeLine(0));
        line.MotoData = row;
        line.LineKubun = 1;
        this->Lines(0).push_back(&line);
    }
};

class CWQBeppyouIkkatuTest : public testing::BeppyouTest {
protected:
    CWQIkkatuGoukei& Goukei() { return *data.GetIkkatuGoukei(); }

    // The lump-sum forms' settings hold a caption and the output case only.
    void OutputCase(BEPPYOU_KUBUN form, int32_t outputCase) {
        data.GetHoujinzei()->GetBepInfo(form)->GetDataPtr()->OutputCase = outputCase;
    }

    // A detail line of the method put into service on the day, of the given cost.
    IKKATUMEISAI& Meisai(const std::string& code, int32_t method, int32_t kyouyou, double cost) {
        CWQIkkatuMeisai& meisai = *data.GetIkkatuMeisai();
        meisai.Insert(code, "");
        IKKATUMEISAI& l = *meisai.GetDataFromIndex(meisai.GetDataCount() - 1);
        l.ShoukyakuHousiki = method;
        l.SyutokuNengappi = l.KyouyouNengappi = Date(kyouyou);
        l.Syutokukakaku = l.JigyouSenyouSyutokukakaku = cost;
        l.IkkatuGoukeiDataCounter = -1;
        return l;
    }

    // A stored batch of the fiscal year starting on `from`, with its opening balances.
    IKKATUGOUKEI* Batch(int32_t method, int32_t from, int32_t to, double kisyu, double zenki, int32_t counter) {
        auto row = std::make_unique<IKKATUGOUKEI>();
        row->ShoukyakuHousiki = method;
        row->NendoFrom = Date(from);
        row->NendoTo = Date(to);
        row->KisyuMisannyugaku = kisyu;
        row->Zenkikurikosi = zenki;
        row->DataCounter = counter;
        return Goukei().AppendRow(std::move(row));
    }

    void CatchAllRows() {
        for (int32_t method : {1, 2}) {
            auto row = std::make_unique<IKKATUGOUKEI>();
            row->SonotaKubun = 1;
            row->ShoukyakuHousiki = method;
            Goukei().AppendRow(std::move(row));
        }
    }

    IKKATUGOUKEI Row(int32_t method, int32_t from, int32_t to, int32_t kisyuInput = 0) {
        IKKATUGOUKEI r;
        r.ShoukyakuHousiki = method;
        r.NendoFrom = Date(from);
        r.NendoTo = Date(to);
        r.KisyuchoubokakakuInputKubun = kisyuInput;
        return r;
    }

    static const IKKATULINE& Col(const CWQBeppyou& b, size_t i) {
        return static_cast<const IKKATULINE&>(*b.GetDataArray(0)->at(i));
    }

    // The columns as one text: a batch by the year of its start and its method, a
    // current-year batch as "T" and its method, a blank column "-", a page break "/".
    static std::string Layout(const CWQBeppyou& b) {
        std::string text;
        int32_t n = 0;
        for (const BEPPYOULINE* line : *b.GetDataArray(0)) {
            const auto& col = static_cast<const IKKATULINE&>(*line);
            if (!text.empty()) text += n % 6 == 0 ? " / " : " ";
            ++n;
            if (col.LineKubun == 4)
                text += "-";
            else if (!col.Touki.empty())
                text += "T" + std::to_string(col.MotoData.ShoukyakuHousiki);
            else
                text += std::to_string(col.MotoData.NendoFrom.ymd / 10000) + "." +
                        std::to_string(col.MotoData.ShoukyakuHousiki);
        }
        return text;
    }
};

TEST_F(CWQBeppyouIkkatuTest, FourEarlierBatchesAndTheCurrentOneWorkedByHand) {
    // Fiscal year 2023-04 to 2024-03, calculated at its end: 12 months. Limit = cost x
    // 12 / 36, at most the opening balance of an earlier batch. One line a batch.
    // FY2019, cost 360000, nothing left but 30000 excess carried: limit 0, carried 30000.
    // FY2020, cost 180000, 60000 left: limit 60000 included, balance 0.
    // FY2021, cost 90000, 60000 left: limit 30000 included, balance 30000.
    // FY2022, cost 300000, 200000 left, 80000 included against a limit of 100000: 20000
    //   short, which takes the 5000 carried in; carried forward 0; balance 120000.
    // FY2023 (current), cost 450000: limit 150000 included, balance 300000.
    // FY2018, nothing left and nothing carried: no column. The catch-all rows: never.
    Meisai("0001", 1, 20190601, 360000);
    Meisai("0002", 1, 20200701, 180000);
    Meisai("0003", 1, 20210501, 90000);
    IKKATUMEISAI& fy2022 = Meisai("0004", 1, 20220801, 300000);
    IKKATUMEISAI& fy2023 = Meisai("0005", 1, 20231001, 450000);
    Meisai("0006", 1, 20180601, 270000);
    Batch(1, 20230401, 20240331, 0, 0, 0);
    IKKATUGOUKEI* b2022 = Batch(1, 20220401, 20230331, 200000, 5000, 4);
    b2022->ToukiSannyuugakuInputKubun = 1;
    b2022->ToukiSannyuugakuInput = 80000;
    Batch(1, 20210401, 20220331, 60000, 0, 3);
    Batch(1, 20200401, 20210331, 60000, 0, 2);
    Batch(1, 20190401, 20200331, 0, 30000, 1);
    Batch(1, 20180401, 20190331, 0, 0, 5);
    CatchAllRows();
    OutputCase(BK_1608H19, 0);
    // The totals' date is set by the build, whatever it was.
    Goukei().SetKeisanSiteibi(nullptr);

    CWQBeppyou1608H19 b;
    b.SetData(&data);
    b.ReCalcData();
    EXPECT_EQ(Layout(b), "2019.1 2020.1 2021.1 2022.1 - T1");
    EXPECT_EQ(b.GetTotalPage(), 1);

    const struct {
        size_t index;
        const char* kaisi;
        const char* syuuryou;
        double cost, gendo, sannyuu, fusoku, zenki, youninn, yoki;
    } expected[] = {
        // The first year starts in Heisei and ends in Reiwa.
        {0, "平31・ 4・ 1", "令 2・ 3・31", 360000, 0, 0, 0, 30000, 0, 30000},
        {1, "令 2・ 4・ 1", "令 3・ 3・31", 180000, 60000, 60000, 0, 0, 0, 0},
        {2, "令 3・ 4・ 1", "令 4・ 3・31", 90000, 30000, 30000, 0, 0, 0, 0},
        {3, "令 4・ 4・ 1", "令 5・ 3・31", 300000, 100000, 80000, 20000, 5000, 5000, 0},
        {5, " ", " ", 450000, 150000, 150000, 0, 0, 0, 0},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.index);
        const IKKATULINE& c = Col(b, e.index);
        EXPECT_EQ(c.LineKubun, 1);
        EXPECT_EQ(c.Kaisi, e.kaisi);
        EXPECT_EQ(c.Syuuryou, e.syuuryou);
        EXPECT_EQ(c.Touki, e.index == 5 ? "（当期分）" : "");
        EXPECT_EQ(c.SyutokukakakuGoukei, e.cost);
        EXPECT_EQ(c.ShoukyakuTukisuu, 12);
        EXPECT_EQ(c.ToukiGendogaku, e.gendo);
        EXPECT_EQ(c.ToukiSannyuugaku, e.sannyuu);
        EXPECT_EQ(c.Fusokugaku, e.fusoku);
        EXPECT_EQ(c.Choukagaku, 0);
        EXPECT_EQ(c.Zenkikurikosi, e.zenki);
        EXPECT_EQ(c.Youninngaku, e.youninn);
        EXPECT_EQ(c.Yokikurikosi, e.yoki);
    }
    EXPECT_EQ(Col(b, 3).MotoRecord, b2022);
    EXPECT_EQ(Col(b, 4).LineKubun, 4);
    // The source rows keep what was stored.
    EXPECT_EQ(b2022->ToukiSannyuugaku, 0);

    // The copy check shared each batch out over its lines and left the totals at the
    // forms' date.
    EXPECT_EQ(Goukei().GetKeisanSiteibi().ymd, 20240331);
    EXPECT_EQ(fy2022.MeisaiBunpai.ToukiSannyuugaku, 80000);
    EXPECT_EQ(fy2022.MeisaiBunpai.Youninngaku, 5000);
    EXPECT_EQ(fy2022.MeisaiBunpai.Misyoukyakuzandaka, 120000);
    EXPECT_EQ(fy2023.MeisaiBunpai.ToukiGendogaku, 150000);
    EXPECT_EQ(fy2023.MeisaiBunpai.Misyoukyakuzandaka, 300000);

    // Output case 1: the sorted columns without blank ones.
    OutputCase(BK_1608H19, 1);
    b.ReCalcData();
    EXPECT_EQ(Layout(b), "2019.1 2020.1 2021.1 2022.1 T1");
}

TEST_F(CWQBeppyouIkkatuTest, TheOldestLayoutShowsEveryBatchWithoutSharingItOut) {
    IKKATUMEISAI& line = Meisai("0001", 1, 20220801, 300000);
    Meisai("0002", 1, 20231001, 450000);
    Batch(1, 20230401, 20240331, 0, 0, 0);
    // Nothing left: the current layout leaves it out, the oldest shows it.
    Batch(1, 20220401, 20230331, 0, 0, 1);
    CatchAllRows();
    OutputCase(BK_1606, 0);
    OutputCase(BK_1607H18, 0);
    OutputCase(BK_1608H35, 0);

    CWQBeppyou1606 oldest;
    oldest.SetData(&data);
    oldest.ReCalcData();
    EXPECT_EQ(Layout(oldest), "2022.1 - - - - T1");
    // Each date shows its own era, here Reiwa, not a fixed Heisei.
    EXPECT_EQ(Col(oldest, 0).Kaisi, "令 4・ 4・ 1");
    EXPECT_EQ(line.MeisaiSortKey, "");
    CWQBeppyou1607H18 older;
    older.SetData(&data);
    older.ReCalcData();
    EXPECT_EQ(Layout(older), "2022.1 - - - - T1");

    CWQBeppyou1608H35 current;
    current.SetData(&data);
    current.ReCalcData();
    EXPECT_EQ(Layout(current), "- - - - - T1");
    EXPECT_EQ(line.MeisaiSortKey, "19779599");
}

TEST_F(CWQBeppyouIkkatuTest, CurrentYearBatchesCloseTheLastPage) {
    const int32_t kEnd = 20240331;
    struct Case {
        const char* what;
        int32_t earlier;
        std::vector<int32_t> touki;
        const char* layout;
        int32_t pages;
    };
    const Case cases[] = {
        {"no batch: one page of blank columns", 0, {}, "- - - - - -", 1},
        {"seven earlier", 7, {}, "2016.1 2017.1 2018.1 2019.1 2020.1 2021.1 / 2022.1 - - - - -", 2},
        {"four earlier and the current one", 4, {1}, "2019.1 2020.1 2021.1 2022.1 - T1", 1},
        {"six earlier and both current ones",
         6,
         {2, 1},
         "2017.1 2018.1 2019.1 2020.1 2021.1 2022.1 / - - - - T1 T2",
         2},
        {"six earlier fill their page", 6, {}, "2017.1 2018.1 2019.1 2020.1 2021.1 2022.1", 1},
        // Three current ones leave the page open; the started page still counts.
        {"three current ones", 0, {1, 2, 2}, "T1 T2 T2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Probe<CWQBeppyou1608H19> b;
        b.SetData(&data);
        // Stored latest first, as the totals keep them.
        for (int32_t m : c.touki) b.Put(Row(m, 20230401, kEnd));
        for (int32_t i = 0; i < c.earlier; ++i) {
            const int32_t year = 2022 - i;
            b.Put(Row(1, year * 10000 + 401, (year + 1) * 10000 + 331));
        }
        for (BEPPYOULINE* line : *b.GetDataArray(0)) b.AddMeisaihyou(line, 0);
        b.SortMeisaihyou(0);
        b.AjustMeisaihyou(0);
        EXPECT_EQ(Layout(b), c.layout);
        EXPECT_EQ(b.GetTotalPage(), c.pages);
    }
}

TEST_F(CWQBeppyouIkkatuTest, TheCurrentYearIsTheYearsEndWithoutAnOpeningBalanceInTheCurrentLayout) {
    // A batch ending on the year's end but carried in with an opening balance is an
    // earlier batch in the current layout (dates printed, sorted by its start) and a
    // current one in the oldest. Equal keys keep their order: the two 2021 batches.
    const auto fill = [&](auto& b) {
        b.SetData(&data);
        b.Put(Row(2, 20230401, 20240331));
        b.Put(Row(1, 20230401, 20240331, 1));
        IKKATUGOUKEI first = Row(1, 20210401, 20220331);
        first.DataCounter = 7;
        b.Put(first);
        b.Put(Row(1, 20210401, 20220331));
        b.Put(Row(2, 20210401, 20220331));
        for (BEPPYOULINE* line : *b.GetDataArray(0)) b.AddMeisaihyou(line, 0);
        b.SortMeisaihyou(0);
        b.AjustMeisaihyou(0);
    };
    Probe<CWQBeppyou1608H19> current;
    fill(current);
    EXPECT_EQ(Layout(current), "2021.1 2021.1 2021.2 2023.1 - T2");
    EXPECT_EQ(Col(current, 0).MotoData.DataCounter, 7);
    EXPECT_EQ(Col(current, 3).Kaisi, "令 5・ 4・ 1");

    // The oldest layout sorts every batch by its start: both of 2023 are current ones,
    // and with two of them the blank column comes before them.
    Probe<CWQBeppyou1606> oldest;
    fill(oldest);
    EXPECT_EQ(Layout(oldest), "2021.1 2021.1 2021.2 - T1 T2");
}

TEST_F(CWQBeppyouIkkatuTest, ABatchWithoutCostOrTheCatchAllRowIsDropped) {
    Probe<CWQBeppyou1608H19> b;
    b.SetData(&data);
    const struct {
        const char* what;
        double cost;
        int32_t sonota;
        int32_t expected;
    } cases[] = {{"no cost", 0, 0, 0}, {"a cost", 1, 0, 1}, {"the catch-all row", 1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IKKATUGOUKEI row = Row(1, 20220401, 20230331);
        row.SyutokukakakuGoukei = c.cost;
        row.SonotaKubun = c.sonota;
        b.Put(row);
        EXPECT_EQ(b.MeisaihyouUsedCheck(b.GetDataArray(0)->back(), 0), c.expected);
    }
}

// Two batches of earlier years held only as their totals rows, each with the cost entered
// on the row and no detail line; the year April 2023 to March 2024 gives 12 months.
//   FY2022, settled in the accounts: cost 300,000, 200,000 not yet included.
//     limit 300,000 x 12/36 = 100,000 (within the 200,000 left), included 100,000.
//   FY2021, adjusted in the return: cost 600,000, 200,000 carried in.
//     limit 600,000 x 12/36 = 200,000, included 0 (the cost was booked in its own year):
//     short 200,000, which takes the 200,000 carried in; carried forward 0.
TEST_F(CWQBeppyouIkkatuTest, ABatchHeldOnlyAsItsTotalsRowShowsItsEnteredCostOnEveryLayout) {
    IKKATUGOUKEI* keiri = Batch(1, 20220401, 20230331, 200000, 0, 1);
    keiri->SyutokukakakuInputKubun = 1;
    keiri->SyutokukakakuInput = 300000;
    IKKATUGOUKEI* sinkoku = Batch(2, 20210401, 20220331, 0, 200000, 1);
    sinkoku->SyutokukakakuInputKubun = 1;
    sinkoku->SyutokukakakuInput = 600000;
    CatchAllRows();
    const struct {
        BEPPYOU_KUBUN form;
        CWQBeppyou* builder;
    } forms[] = {{BK_1606, data.GetBeppyou1606()},
                 {BK_1607H18, data.GetBeppyou1607H18()},
                 {BK_1608H19, data.GetBeppyou1608H19()},
                 {BK_1608H35, data.GetBeppyou1608H35()}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        OutputCase(f.form, 0);
        f.builder->ReCalcData();
        ASSERT_EQ(Layout(*f.builder), "2021.2 2022.1 - - - -");
        const IKKATULINE& a = Col(*f.builder, 0);
        EXPECT_EQ(a.SyutokukakakuGoukei, 600000);
        EXPECT_EQ(a.ShoukyakuTukisuu, 12);
        EXPECT_EQ(a.ToukiGendogaku, 200000);
        EXPECT_EQ(a.ToukiSannyuugaku, 0);
        EXPECT_EQ(a.Fusokugaku, 200000);
        EXPECT_EQ(a.Youninngaku, 200000);
        EXPECT_EQ(a.Yokikurikosi, 0);
        const IKKATULINE& b = Col(*f.builder, 1);
        EXPECT_EQ(b.SyutokukakakuGoukei, 300000);
        EXPECT_EQ(b.ShoukyakuTukisuu, 12);
        EXPECT_EQ(b.ToukiGendogaku, 100000);
        EXPECT_EQ(b.ToukiSannyuugaku, 100000);
        EXPECT_EQ(b.Fusokugaku, 0);
    }
    // The data set's own rows keep what the load worked out.
    EXPECT_EQ(keiri->SyutokukakakuGoukei, 0);
}

}  // namespace
}  // namespace wq
