// Every row and every total of the annex-16 asset forms holds its form's printed
// arithmetic, over a corporation of several hundred assets of every method, useful lives 2
// to 50 and every age: the first year, the years between, the year the declining balance
// turns to its revised value or the straight line reaches its memorandum value, the years
// after, old assets at the old rates and in their five-year write-off, increases within
// and beyond the room above the floor, and leases that begin, run and end in the year, one
// of them opening above its schedule. The oldest layouts, which serve the years before the
// 2007 rules, are built for a corporation of such a year.
#include "forms/BeppyouArithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "text/WqFormat.h"
#include "forms/CWQBeppyou1601.h"
#include "forms/CWQBeppyou1601H19.h"
#include "forms/CWQBeppyou1601H34.h"
#include "forms/CWQBeppyou1602.h"
#include "forms/CWQBeppyou1602H19.h"
#include "forms/CWQBeppyou1602H34.h"
#include "forms/CWQBeppyou1604H19.h"
#include "forms/CWQBeppyou1604H34.h"
#include "forms/CWQBeppyou1604H37.h"
#include "forms/DecliningBalanceRow.h"
#include "forms/LeasePeriodRow.h"
#include "forms/StraightLineRow.h"
#include "forms/testing/BeppyouTestData.h"

namespace wq {
namespace {

using beppyou::ArithmeticContext;
using beppyou::ArithmeticFaults;

class BeppyouArithmeticTest : public testing::BeppyouTest {
protected:
    int32_t count = 0;

    // A YYYYMMDD so many months after another, on the same day.
    static int32_t MonthsAfter(int32_t ymd, int32_t months) {
        const int32_t index = ymd / 10000 * 12 + ymd / 100 % 100 - 1 + months;
        return index / 12 * 10000 + (index % 12 + 1) * 100 + ymd % 100;
    }

    // An asset of the method and life, with the opening book value (none for an asset
    // bought in the year); the types alternate so that every group has type subtotals.
    SISAN* Put(int32_t houhou, int32_t life, int32_t syutoku, double cost, double opening) {
        ++count;
        SISAN s = Asset(Format("%d%02d%04d", houhou, life, count), syutoku, std::floor(cost), houhou, life,
                        count % 2 == 0 ? &kikai : &tatemono);
        if (syutoku < 20230401) s.Kisyuchoubokakaku = std::max(1.0, std::floor(opening));
        return Add(s);
    }

    // Increase depreciation at a rate (wariai), or entered (input) when the rate is 0.
    static void Increase(SISAN* s, int32_t wariai, double input) {
        s->ZoukaJissiKubun = 1;
        s->ZoukaWriai = wariai;
        s->ZoukaInputKubun = wariai == 0 ? 1 : 0;
        s->ZoukaInput = input;
    }

    // Increases on assets of every age: at a rate and entered within the room left, and
    // entered where the value stands just above its floor (the old 5% of the cost, or the
    // 1 yen of the 2007 rules), more than the room holds.
    void Increases(int32_t houhou, int32_t life, double cost, int32_t earlier, int32_t longAgo, int32_t old) {
        Increase(Put(houhou, life, earlier, cost + 15 * houhou, cost * 0.55), 20, 0);
        Increase(Put(houhou, life, earlier, cost + 17 * houhou, cost * 0.55), 0, 10000);
        Increase(Put(houhou, life, longAgo, cost + 19 * houhou, 5000), 0, 1);
        Increase(Put(houhou, life, longAgo, cost + 21 * houhou, 5000), 50, 0);
        Increase(Put(houhou, life, old, cost + 23 * houhou, std::floor(cost * 0.05) + 3000), 0, 5000);
    }

    // Several hundred assets: for every life 2 to 50, straight-line and declining-balance
    // assets of each age under the 2007 rules and the old ones, and leases of 12 to 306
    // months that begin, run and end in the year April 2023 to March 2024.
    void Corporation() {
        for (int32_t life = 2; life <= 50; ++life) {
            const double cost = 1000000 + life * 12347.0;
            const int32_t bought = MonthsAfter(20230401 + (life % 2) * 14, life % 12);
            const int32_t earlier = std::max(2008, 2023 - life / 2) * 10000 + 401 + (life % 3) * 100;
            const int32_t longAgo = std::max(2008, 2023 - life) * 10000 + 1001;
            for (const int32_t houhou : {1, 2}) {
                // First year, the years between, around the switch or the memorandum year,
                // and after it.
                Put(houhou, life, bought, cost + houhou, 0);
                Put(houhou, life, earlier, cost + 3 * houhou, cost * 0.55);
                Put(houhou, life, longAgo, cost + 5 * houhou, cost * 1.6 / life);
                Put(houhou, life, longAgo, cost + 7 * houhou, cost * 0.6 / life);
                Put(houhou, life, longAgo, cost + 9 * houhou, 1);
                // Old rules: at the old rates, and at or under 5% of the cost.
                const int32_t old = (1975 + life % 30) * 10000 + 401;
                Put(houhou, life, old, cost + 11 * houhou, cost * 0.3);
                Put(houhou, life, old, cost + 13 * houhou, cost * 0.05 * (life % 5 + 1) / 5);
                if (life % 3 == 0) Increases(houhou, life, cost, earlier, longAgo, old);
            }
            Leases(life, cost, 20230401);
        }
    }

    // Leases of 12 to 306 months: one begun in the year, one running through it and one
    // ending within it, each opening the year at what its earlier years left (a part month
    // of the first year counting whole); and one ending within it that opens above that,
    // its earlier years having booked less: the year takes its months, not what is left.
    void Leases(int32_t life, double cost, int32_t yearStart) {
        const int32_t months = 6 + life * 6;
        const auto left = [&](int32_t start) {
            const int32_t before =
                (yearStart / 10000 - start / 10000) * 12 + (yearStart / 100 % 100 - start / 100 % 100);
            return cost - std::floor(cost * std::min(before, months) / months);
        };
        Put(5, months, MonthsAfter(yearStart, 3) + 14, cost + 17, 0);
        const int32_t running = MonthsAfter(yearStart + 14, -months / 2);
        Put(5, months, running, cost + 19, left(running));
        const int32_t ending = MonthsAfter(yearStart + 14, 7 - months);
        Put(5, months, ending, cost + 23, left(ending));
        Put(5, months, ending, cost + 29, std::min(cost + 29, left(ending) + std::floor(cost / 10)));
    }

    // An older corporation's year, April 2005 to March 2006, for the layouts of those
    // years: assets under the old rules only, in their first year, between, and near their
    // 5% floor, and leases.
    void OlderCorporation() {
        Year(20050401, 20060331);
        for (int32_t life = 2; life <= 50; ++life) {
            const double cost = 1000000 + life * 12347.0;
            const int32_t bought = MonthsAfter(20050401 + (life % 2) * 14, life % 12);
            const int32_t earlier = (2005 - std::max(1, life / 2)) * 10000 + 401 + (life % 3) * 100;
            for (const int32_t houhou : {1, 2}) {
                Put(houhou, life, bought, cost + houhou, 0);
                Put(houhou, life, earlier, cost + 3 * houhou, cost * 0.55);
                Put(houhou, life, earlier, cost + 5 * houhou, cost * 0.08);
            }
            Leases(life, cost, 20050401);
        }
    }

    BEPINFO_ONESECTION& Conditions(BEPPYOU_KUBUN form) {
        BEPINFO_ONESECTION& f = Form(form, 2);
        f.MeisaiJyouken.fill(0);
        JYOUKEN& m = f.MeisaiJyouken;
        m[1] = 1;
        m[3] = 1;
        m[4] = 1;
        m[5] = 1;
        m[7] = 1;
        m[8] = 1;
        return f;
    }

    ArithmeticContext Context() {
        return ArithmeticContext{Business().HasuuSyoukyaku, 12, Business().JigyonendoFrom.ymd,
                                 Common().KeisanSiteibi.ymd};
    }

    template <size_t N>
    ArithmeticFaults Faults(CWQBeppyou& builder, BEPPYOU_KUBUN form, const beppyou::ColumnLayout<N>& layout,
                            const std::vector<beppyou::ArithmeticRule>& rules) {
        Conditions(form);
        builder.ReCalcData();
        return beppyou::FormArithmeticFaults<N>(*builder.GetDataArray(0), layout, rules, Context());
    }

    // How many detail rows fill the column, so that no rule is checked on nothing.
    template <size_t N>
    static int32_t Filling(const CWQBeppyou& builder, const beppyou::ColumnLayout<N>& layout, size_t column) {
        int32_t n = 0;
        for (const BEPPYOULINE* line : *builder.GetDataArray(0)) {
            const auto& row = static_cast<const SISANCOLUMNLINE<N>&>(*line);
            if (row.LineKubun != 1) continue;
            const bool text = layout[column].kind == beppyou::ColumnKind::Text;
            if (text ? !row.Moji[column].empty() : row.Kingaku[column] != 0 || row.Suuti[column] != 0) ++n;
        }
        return n;
    }

    static std::string Some(const ArithmeticFaults& faults) {
        std::string text;
        for (size_t i = 0; i < faults.size() && i < 15; ++i) text += faults[i] + "\n";
        return text;
    }
};

TEST_F(BeppyouArithmeticTest, StraightLineForms) {
    Corporation();
    for (const auto& [builder, form] : {std::pair<CWQBeppyou*, BEPPYOU_KUBUN>{data.GetBeppyou1601H19(), BK_1601H19},
                                        {data.GetBeppyou1601H34(), BK_1601H34}}) {
        SCOPED_TRACE(form);
        const ArithmeticFaults faults =
            Faults<56>(*builder, form, beppyou::kLayout1601H19, beppyou::kArithmetic1601H19);
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << Some(faults);
        EXPECT_GT(Filling<56>(*builder, beppyou::kLayout1601H19, 33), 100);  // new
        EXPECT_GT(Filling<56>(*builder, beppyou::kLayout1601H19, 23), 10);   // old rates
        EXPECT_GT(Filling<56>(*builder, beppyou::kLayout1601H19, 30), 10);   // five-year
        EXPECT_GT(Filling<56>(*builder, beppyou::kLayout1601H19, 37), 10);   // new, increase
    }
}

TEST_F(BeppyouArithmeticTest, DecliningBalanceForms) {
    Corporation();
    for (const auto& [builder, form] : {std::pair<CWQBeppyou*, BEPPYOU_KUBUN>{data.GetBeppyou1602H19(), BK_1602H19},
                                        {data.GetBeppyou1602H34(), BK_1602H34}}) {
        SCOPED_TRACE(form);
        const ArithmeticFaults faults =
            Faults<63>(*builder, form, beppyou::kLayout1602H19, beppyou::kArithmetic1602H19);
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << Some(faults);
        EXPECT_GT(Filling<63>(*builder, beppyou::kLayout1602H19, 32), 50);  // ordinary
        EXPECT_GT(Filling<63>(*builder, beppyou::kLayout1602H19, 40), 50);  // revised
        EXPECT_GT(Filling<63>(*builder, beppyou::kLayout1602H19, 23), 10);  // old rates
        EXPECT_GT(Filling<63>(*builder, beppyou::kLayout1602H19, 30), 10);  // five-year
        EXPECT_GT(Filling<63>(*builder, beppyou::kLayout1602H19, 44), 10);  // new, increase
    }
}

// The oldest layouts serve the years before the 2007 rules.
TEST_F(BeppyouArithmeticTest, OldestForms) {
    OlderCorporation();
    ArithmeticFaults faults =
        Faults<48>(*data.GetBeppyou1601(), BK_1601, beppyou::kLayout1601, beppyou::kArithmetic1601);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << Some(faults);
    EXPECT_GT(Filling<48>(*data.GetBeppyou1601(), beppyou::kLayout1601, 17), 100);  // straight line
    EXPECT_GT(Filling<48>(*data.GetBeppyou1601(), beppyou::kLayout1601, 19), 100);  // leases
    faults = Faults<49>(*data.GetBeppyou1602(), BK_1602, beppyou::kLayout1602, beppyou::kArithmetic1602);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << Some(faults);
    EXPECT_GT(Filling<49>(*data.GetBeppyou1602(), beppyou::kLayout1602, 20), 100);
}

TEST_F(BeppyouArithmeticTest, LeaseForms) {
    Corporation();
    ArithmeticFaults faults =
        Faults<39>(*data.GetBeppyou1604H19(), BK_1604H19, beppyou::kLayout1604H19, beppyou::kArithmetic1604H19);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << Some(faults);
    EXPECT_GT(Filling<39>(*data.GetBeppyou1604H19(), beppyou::kLayout1604H19, 13), 100);
    faults = Faults<29>(*data.GetBeppyou1604H34(), BK_1604H34, beppyou::kLayout1604H34, beppyou::kArithmetic1604H34);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << Some(faults);
    faults = Faults<38>(*data.GetBeppyou1604H37(), BK_1604H37, beppyou::kLayout1604H37, beppyou::kArithmetic1604H37);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << Some(faults);
}

}  // namespace
}  // namespace wq
