// The small-amount special rule over one fiscal year: which items count, which do not
// qualify, the limit over a whole year and prorated over a short one or a first year, the
// fiscal years before the rule, the message, and the amount text.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "records/CWQShougakuSisan.h"

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

struct Item {
    int32_t kyouyou;
    double cost;
    bool calculated = true;
};

class CheckGoukeiKingakuTest : public ::testing::Test {
protected:
    testing::ScopedRegistryHome home;
    void SetUp() override {
        data.CreateClass();
        calc.SetWQData(&data);
    }

    // A date with its era fields; ymd 0 keeps only the era fields, as an item has them
    // before its first calculation.
    YMDDATA Date(int32_t ymd, bool calculated = true) const {
        YMDDATA d;
        if (ymd == 0) return d;
        d.ymd = ymd;
        calc.SetWareki(&d);
        if (!calculated) d.ymd = 0;
        return d;
    }

    // The table holds exactly these items, coded 0001, 0002, ... and named 品1, 品2, ...
    CWQShougakuSisan& Items(const std::vector<Item>& items) {
        CWQShougakuSisan& t = *data.GetShougakuSisan();
        t.ClearData();
        int32_t n = 0;
        for (const Item& i : items) {
            const std::string code = Format("%04d", ++n);
            EXPECT_EQ(t.Insert(code, ""), 1);
            SHOUGAKUSISAN s = t.GetSisanData(code);
            s.SisanCode = code;
            s.SisanMeishou = Format("品%d", n);
            s.KyouyouNengappi = Date(i.kyouyou, i.calculated);
            s.Syutokukakaku = i.cost;
            t.SetSisanData(code, s);
        }
        return t;
    }

    CWQData data;
    CWQYMDCalc calc;
};

std::vector<std::string> Codes(const std::vector<ShougakuTokureiItem>& items) {
    std::vector<std::string> codes;
    for (const ShougakuTokureiItem& i : items) codes.push_back(i.code);
    return codes;
}

TEST_F(CheckGoukeiKingakuTest, TheItemsOfTheYearAgainstTheLimits) {
    const struct {
        const char* name;
        int32_t from, to, seturitu, prorate;
        std::vector<Item> items;
        double limit;
        int32_t months;
        double total;
        std::vector<std::string> counted, notEligible;
    } cases[] = {
        // 290,000 + 290,000; the days before and after the year count for nothing.
        {"first and last day count", 20200401, 20210331, 0, 0,
         {{20200401, 290000}, {20210331, 290000}, {20200331, 290000}, {20210401, 290000}},
         3000000, 12, 580000, {"0001", "0002"}, {}},
        {"an item not calculated since it was read counts too", 20200401, 20210331, 0, 0,
         {{20200601, 150000, false}}, 3000000, 12, 150000, {"0001"}, {}},
        // Below 100,000 a necessary expense of its own: no item of the rule.
        {"100,000 counts, 99,999 does not", 20240101, 20241231, 0, 1,
         {{20240301, 99999}, {20240302, 100000}}, 3000000, 12, 100000, {"0002"}, {}},
        {"300,000 does not qualify, 299,999 does", 20240101, 20241231, 0, 1,
         {{20240301, 300000}, {20240302, 299999}}, 3000000, 12, 299999, {"0002"}, {"0001"}},
        // 3,000,000 x 6 / 12.
        {"six months prorated", 20200401, 20200930, 0, 1, {{20200501, 200000}}, 1500000, 6, 200000, {"0001"}, {}},
        {"six months not prorated", 20200401, 20200930, 0, 0, {{20200501, 200000}}, 3000000, 12, 200000, {"0001"}, {}},
        // Begun on 10 April: April to December, 9 months; 3,000,000 x 9 / 12 = 2,250,000.
        // An item put into service before the business began is not of this business.
        {"the year the business began", 20240101, 20241231, 20240410, 1,
         {{20240409, 200000}, {20240410, 200000}}, 2250000, 9, 200000, {"0002"}, {}},
        {"a year before the rule", 20050101, 20051231, 0, 1, {{20050601, 900000}}, 0, 12, 0, {}, {}},
        {"a year ending on the rule's first day", 20050402, 20060401, 0, 0, {{20050601, 200000}},
         3000000, 12, 200000, {"0001"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShougakuTokurei rule =
            Items(c.items).CheckTokurei(c.prorate, Date(c.from), Date(c.to), Date(c.seturitu));
        EXPECT_EQ(rule.limit, c.limit);
        EXPECT_EQ(rule.months, c.months);
        EXPECT_EQ(rule.total, c.total);
        EXPECT_EQ(Codes(rule.counted), c.counted);
        EXPECT_EQ(Codes(rule.notEligible), c.notEligible);
    }
}

TEST_F(CheckGoukeiKingakuTest, TheMessageNamesTheLimitTheTotalAndTheItems) {
    // Ten items of 290,000 and one of 100,000 reach the limit exactly; 99,999 more is no
    // item of the rule.
    std::vector<Item> atLimit(10, Item{20240601, 290000});
    atLimit.push_back({20240601, 100000});
    atLimit.push_back({20240601, 99999});
    EXPECT_EQ(Items(atLimit).CheckGoukeiKingaku(1, Date(20240101), Date(20241231), Date(0)), "");

    // Eleven items of 290,000: 3,190,000 over 3,000,000.
    const std::vector<Item> eleven(11, Item{20240601, 290000});
    std::string rows;
    for (int n = 1; n <= 11; ++n) rows += Format("\n資産コード[%04d]　名称[品%d]　取得価額 290,000円", n, n);
    EXPECT_EQ(Items(eleven).CheckGoukeiKingaku(1, Date(20240101), Date(20241231), Date(0)),
              "少額減価償却資産の特例を受ける資産（取得価額100,000円以上300,000円未満）の"
              "この年の取得価額の合計3,190,000円が、限度額3,000,000円を超えています。\n"
              "次の資産のうち、特例を受けない資産を選んで少額資産から外し、減価償却資産として登録してください。\n" +
                  rows);

    // Begun on 10 April 2024: 9 months, limit 2,250,000. 300,000 does not qualify and is
    // named apart; 290,000 x 8 = 2,320,000 is over the limit.
    std::vector<Item> firstYear{{20240501, 300000}};
    firstYear.insert(firstYear.end(), 8, Item{20240601, 290000});
    rows.clear();
    for (int n = 2; n <= 9; ++n) rows += Format("\n資産コード[%04d]　名称[品%d]　取得価額 290,000円", n, n);
    EXPECT_EQ(Items(firstYear).CheckGoukeiKingaku(1, Date(20240101), Date(20241231), Date(20240410)),
              "取得価額が300,000円以上の資産は、少額減価償却資産の特例の対象になりません。\n"
              "次の資産を少額資産から外し、減価償却資産として登録してください。\n"
              "\n資産コード[0001]　名称[品1]　取得価額 300,000円\n\n"
              "少額減価償却資産の特例を受ける資産（取得価額100,000円以上300,000円未満）の"
              "この年の取得価額の合計2,320,000円が、限度額2,250,000円を超えています。\n"
              "限度額は、事業を営んだ月数で按分した3,000,000円×9月÷12月です。\n"
              "次の資産のうち、特例を受けない資産を選んで少額資産から外し、減価償却資産として登録してください。\n" +
                  rows);
}

TEST_F(CheckGoukeiKingakuTest, AmountTextForMessages) {
    const struct {
        double amount;
        int32_t width;
        const char* text;
    } cases[] = {
        {0, 15, ""},
        {3000000, 15, "      3,000,000"},
        {1500000, 7, "      1,500,000"},
        {1500000, 6, "        1500000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CWQShougakuSisan::_fnGetKingakuString(c.amount, c.width), c.text);
    }
}

}  // namespace
}  // namespace wq
