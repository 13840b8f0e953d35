// The small-amount yearly total: the limit over a whole year, prorated over a short one,
// the fiscal years before the rule, the period's first and last day, and the amount text.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "core/text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "records/CWQShougakuSisan.h"

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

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
        d.ymd = ymd;
        calc.SetWareki(&d);
        if (!calculated) d.ymd = 0;
        return d;
    }

    CWQData data;
    CWQYMDCalc calc;
};

TEST_F(CheckGoukeiKingakuTest, ItemsPutIntoServiceInTheYearAgainstTheLimit) {
    const char kOver3m[] = "少額減価償却資産の合計が3,000,000円を超えています。";
    const char kOver15m[] = "少額減価償却資産の合計が1,500,000円を超えています。";
    struct Item {
        int32_t kyouyou;
        double cost;
        bool calculated = true;
    };
    const struct {
        const char* name;
        int32_t from, to, prorate;
        std::vector<Item> items;
        std::string message;
    } cases[] = {
        {"one yen over, first and last day count", 20200401, 20210331, 0,
         {{20200401, 2000000}, {20210331, 1000001}, {20200331, 500000}, {20210401, 500000}}, kOver3m},
        {"exactly the limit", 20200401, 20210331, 0, {{20200401, 2000000}, {20210331, 1000000}}, ""},
        {"an item not calculated since it was read counts too", 20200401, 20210331, 0,
         {{20200401, 2000000}, {20200601, 1000001, false}}, kOver3m},
        {"six months prorated", 20200401, 20200930, 1, {{20200501, 1500001}}, kOver15m},
        {"six months prorated, at the limit", 20200401, 20200930, 1, {{20200501, 1500000}}, ""},
        {"six months not prorated", 20200401, 20200930, 0, {{20200501, 2999999}}, ""},
        {"twelve months prorated", 20200401, 20210331, 1, {{20200501, 3000001}}, kOver3m},
        {"a year before the rule", 20050101, 20051231, 0, {{20050601, 9000000}}, ""},
        {"a year ending on the rule's first day", 20050402, 20060401, 0, {{20050601, 9000000}}, kOver3m},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWQShougakuSisan& t = *data.GetShougakuSisan();
        t.ClearData();
        int32_t n = 0;
        for (const Item& i : c.items) {
            const std::string key = Format("%04d00", ++n);
            ASSERT_EQ(t.Insert(key, ""), 1);
            SHOUGAKUSISAN s = t.GetSisanData(key);
            s.KyouyouNengappi = Date(i.kyouyou, i.calculated);
            s.Syutokukakaku = i.cost;
            t.SetSisanData(key, s);
        }
        EXPECT_EQ(t.CheckGoukeiKingaku(c.prorate, Date(c.from), Date(c.to), YMDDATA{}), c.message);
    }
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
