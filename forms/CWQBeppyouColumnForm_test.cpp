// Whole builds of annex 16(2) and 16(4) on a small corporation: which assets the forms
// list, the order of detail rows (D), type subtotals (S), method subtotals (M), blank rows
// (B) and the grand total (G), and the amounts the totals carry. Every pattern is worked
// out by hand from the form's conditions beside it.
#include "forms/CWQBeppyouColumnForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "forms/CWQBeppyou1602.h"
#include "forms/CWQBeppyou1602H18.h"
#include "forms/CWQBeppyou1602H19.h"
#include "forms/CWQBeppyou1602H34.h"
#include "forms/CWQBeppyou1604H19.h"
#include "forms/CWQBeppyou1604H34.h"
#include "forms/CWQBeppyou1604H37.h"
#include "forms/testing/BeppyouTestData.h"

namespace wq {
namespace {

class ColumnFormTest : public testing::BeppyouTest {
protected:
    // The conditions every test starts from: all assets, sorted by method group and asset
    // type, subtotals of both kept even over one row, method subtotals ending their pages
    // with the blank rows after them, the grand total on.
    BEPINFO_ONESECTION& Conditions(BEPPYOU_KUBUN form, int32_t outputCase) {
        BEPINFO_ONESECTION& f = Form(form, outputCase);
        f.MeisaiJyouken.fill(0);
        f.GoukeiJyouken.fill(0);
        JYOUKEN& m = f.MeisaiJyouken;
        m[1] = 1;
        m[3] = 1;
        m[4] = 1;
        m[5] = 1;
        m[7] = 1;
        m[8] = 1;
        m[9] = 1;
        m[15] = 2;
        f.GoukeiJyouken[1] = 1;
        f.GoukeiJyouken[15] = 2;
        return f;
    }

    // Declining balance, life 10, opening book value 300,000.
    SISAN* Teiritu(const std::string& code, int32_t syutoku, SISANSYURUI* syurui) {
        SISAN s = Asset(code, syutoku, 1000000, 1, 10, syurui);
        s.Kisyuchoubokakaku = 300000;
        return Add(s);
    }

    // Two new assets of the two types and an old building, and a straight-line asset no
    // declining-balance form lists.
    void FourAssets() {
        Teiritu("A1", 20200401, &tatemono);
        Teiritu("A2", 20210401, &kikai);
        Teiritu("B1", 20050401, &tatemono);
        Add(Asset("C1", 20200401, 1000000, 2, 10));
    }

    static std::string Pattern(const CWQBeppyou& b) {
        std::string p;
        for (const BEPPYOULINE* line : *b.GetDataArray(0)) {
            const auto& row = static_cast<const SISANLINE&>(*line);
            switch (row.LineKubun) {
                case 1: p += 'D'; break;
                case 2: p += row.HouhouGoukeiFlag == 1 ? 'M' : row.SyuruiName == "合計" ? 'G' : 'S'; break;
                case 4: p += 'B'; break;
                default: p += '?';
            }
        }
        return p;
    }

    template <size_t N = 63>
    static const SISANCOLUMNLINE<N>& At(const CWQBeppyou& b, size_t i) {
        return static_cast<const SISANCOLUMNLINE<N>&>(*b.GetDataArray(0)->at(i));
    }
};

// Sorted: A1 (key 10 01), A2 (10 02), B1 (11 01). Both groups exist, so "定率法計" goes
// between them and "旧定率法計" at the end: A1 A2 M B1 M. Each detail row is closed by
// its type's subtotal: A1 S A2 S M B1 S M, then G. The method subtotal at index 4 ends its
// page; the one at index 7 leaves 2 rows of its page, less 1 kept for the grand total:
// one blank after it, and G ends the second page.
TEST_F(ColumnFormTest, DecliningBalanceDetailTableWithBothGroups) {
    FourAssets();
    Conditions(BK_1602H19, 2);
    CWQBeppyou1602H19 b;
    b.SetData(&data);
    b.ReCalcData();
    EXPECT_EQ(Pattern(b), "DSDSMDSMBG");
    EXPECT_EQ(b.GetTotalPage(), 2);
    EXPECT_EQ(At(b, 0).MotoData.SisanCode, "A1");
    EXPECT_EQ(At(b, 1).SyuruiName, "建物");
    EXPECT_EQ(At(b, 1).Kouzou, "小計");
    EXPECT_EQ(At(b, 4).SyuruiName, "定率法計");
    EXPECT_EQ(At(b, 7).SyuruiName, "旧定率法計");
    EXPECT_EQ(At(b, 9).SyuruiName, "合計");
    // Acquisition costs: 1,000,000 each; the new group holds two assets, the total three.
    EXPECT_EQ(At(b, 4).Kingaku[9], 2000000);
    EXPECT_EQ(At(b, 7).Kingaku[9], 1000000);
    EXPECT_EQ(At(b, 9).Kingaku[9], 3000000);
    EXPECT_EQ(At(b, 9).Kingaku[46], At(b, 0).Kingaku[46] + At(b, 2).Kingaku[46] + At(b, 5).Kingaku[46]);
    // The data set's own records are not recalculated by the build.
    EXPECT_EQ(data.GetSisan()->GetDataFromIndex(0)->Kimatuchoubokakaku, 0);
    EXPECT_GT(At(b, 0).MotoData.Kimatuchoubokakaku, 0);
}

// Blank rows before the method subtotals instead: the one at index 7 gets its 1 blank
// before it and moves to index 8, where it then leaves exactly the grand total's line.
TEST_F(ColumnFormTest, BlankRowsBeforeTheMethodSubtotal) {
    FourAssets();
    Conditions(BK_1602H19, 2).MeisaiJyouken[15] = 1;
    CWQBeppyou1602H19 b;
    b.SetData(&data);
    b.ReCalcData();
    EXPECT_EQ(Pattern(b), "DSDSMDSBMG");
}

// Subtotals over a single detail row dropped: all three type groups hold one row, so
// A1 A2 M B1 M G remain; "定率法計" at index 2 gets 2 blanks, "旧定率法計" then at index 6
// gets 3 less 1: D D M B B D M B B G.
TEST_F(ColumnFormTest, SingleRowSubtotalsDropped) {
    FourAssets();
    Conditions(BK_1602H19, 2).MeisaiJyouken[4] = 0;
    CWQBeppyou1602H19 b;
    b.SetData(&data);
    b.ReCalcData();
    EXPECT_EQ(Pattern(b), "DDMBBDMBBG");
}

// The totals table keeps only totals: S S M S M G; "定率法計" at index 2 gets 2 blanks
// after it, "旧定率法計" then at index 6 gets 3 less 1; no "小計" in output case 1.
TEST_F(ColumnFormTest, DecliningBalanceTotalsTable) {
    FourAssets();
    Conditions(BK_1602H19, 1);
    CWQBeppyou1602H19 b;
    b.SetData(&data);
    b.ReCalcData();
    EXPECT_EQ(Pattern(b), "SSMBBSMBBG");
    EXPECT_EQ(At(b, 0).Kouzou, "");
}

// New assets only: no method subtotal, though the group's total is kept for the others.
TEST_F(ColumnFormTest, OneGroupHasNoMethodSubtotal) {
    Teiritu("A1", 20200401, &tatemono);
    Teiritu("A2", 20070401, &kikai);  // the first day of the 2007 rules is new
    Conditions(BK_1602H19, 2);
    CWQBeppyou1602H19 b;
    b.SetData(&data);
    b.ReCalcData();
    EXPECT_EQ(Pattern(b), "DSDSG");
    EXPECT_EQ(At(b, 4).Kingaku[9], 2000000);
}

// Nothing to list: one page of blank rows in both tables; and a totals table whose
// conditions ask for no total at all keeps nothing.
TEST_F(ColumnFormTest, NothingToList) {
    Add(Asset("C1", 20200401, 1000000, 2, 10));
    for (int32_t outputCase : {1, 2}) {
        SCOPED_TRACE(outputCase);
        Conditions(BK_1602H19, outputCase);
        CWQBeppyou1602H19 b;
        b.SetData(&data);
        b.ReCalcData();
        EXPECT_EQ(Pattern(b), "BBBBB");
    }
    Teiritu("A1", 20200401, &tatemono);
    BEPINFO_ONESECTION& f = Conditions(BK_1602H19, 1);
    f.MeisaiJyouken.fill(0);
    f.GoukeiJyouken.fill(0);
    CWQBeppyou1602H19 b;
    b.SetData(&data);
    b.ReCalcData();
    EXPECT_EQ(Pattern(b), "");
    EXPECT_EQ(b.GetTotalPage(), 0);
}

// The oldest layout has no method groups: sorted by type and code, A1 B1 (buildings) and
// A2; 6 rows, the last page completed with 4 blanks before the grand total.
TEST_F(ColumnFormTest, OldestLayoutHasTypeSubtotalsOnly) {
    FourAssets();
    Conditions(BK_1602, 2);
    CWQBeppyou1602 b;
    b.SetData(&data);
    b.ReCalcData();
    EXPECT_EQ(Pattern(b), "DDSDSBBBBG");
    EXPECT_EQ(At(b, 1).MotoData.SisanCode, "B1");
    EXPECT_EQ(At<49>(b, 2).Kingaku[6], 2000000);
}

// The categories the forms select by, for each disposal class, on a calculation date of
// 31 March 2024: disposed of outright by method 1 or 2, or in place, on the calculation date
// or the day after; an in-place disposal by method 1 counts as gone, by method 2 not.
TEST_F(ColumnFormTest, CategoriesByDisposalClass) {
    struct Case {
        const char* what;
        int32_t jyokyaku;  // 1 or 2: outright by that method; 5 and 6: in place by method 1 or 2
        int32_t ymd;
        int32_t keep;      // kept when the form lists all but what is gone
        int32_t inPeriod;  // special depreciation (the asset has some) and other categories
        int32_t disposed;
    };
    const Case cases[] = {
        {"held", 0, 0, 1, 1, 0},
        {"method 1 on the date", 1, 20240331, 0, 0, 1},
        {"method 1 the day after", 1, 20240401, 1, 1, 0},
        {"method 2 on the date", 2, 20240331, 1, 1, 1},
        {"in place, method 1, on the date", 5, 20240331, 0, 0, 1},
        {"in place, method 2, on the date", 6, 20240331, 1, 1, 1},
        {"in place, method 1, the day after", 5, 20240401, 1, 1, 0},
    };
    CWQBeppyou1602H19 b;
    b.SetData(&data);
    b.SetKeisanSiteibi();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SISAN s = Asset("A1", 20200401, 1000000, 1, 10);
        s.TokubetuJissiKubun = 1;
        if (c.jyokyaku == 1 || c.jyokyaku == 2) {
            s.JyokyakuKubun = 1;
            s.JyokyakuKeisanhouhou = c.jyokyaku;
            s.JyokyakuNengappi = Date(c.ymd);
        } else if (c.jyokyaku != 0) {
            s.YuushiUmn = 1;
            s.YuushiKeisanhouhou = c.jyokyaku - 4;
            s.YuushiJyokyaku = Date(c.ymd);
        }
        BEPINFO_ONESECTION& f = Conditions(BK_1602H19, 2);
        f.MeisaiJyouken[10] = 1;
        BEPPYOULINE1602H19 row;
        row.MotoData = s;
        EXPECT_EQ(b.MeisaihyouUsedCheck(&row, 0), c.keep);
        EXPECT_EQ(b.GetTokubetuShoukyakuUmu(s), c.inPeriod);
        EXPECT_EQ(b.GetJyokyakuUmu(s), c.disposed);
        // Acquired years ago: "other" is what is neither special depreciation nor disposed of.
        EXPECT_EQ(b.GetSonotaKubunUmu(s), c.inPeriod == 1 || c.disposed == 1 ? 0 : 1);
        // Listing the disposed of: kept exactly when disposed of.
        f.MeisaiJyouken[10] = 2;
        f.MeisaiJyouken[14] = 1;
        EXPECT_EQ(b.MeisaihyouUsedCheck(&row, 0), c.disposed);
    }
}

// Disposed of in an earlier period: no form lists it, and asked about it the table of
// disposal classes has no answer, which the query says through its trace.
TEST_F(ColumnFormTest, AnAssetDisposedOfInAnEarlierPeriodHasNoCategory) {
    SISAN s = Asset("A1", 20200401, 1000000, 1, 10);
    s.JyokyakuKubun = 1;
    s.ZenkiJyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20220630);
    Conditions(BK_1602H19, 2).MeisaiJyouken[10] = 1;
    CWQBeppyou1602H19 b;
    b.SetData(&data);
    b.SetKeisanSiteibi();
    BEPPYOULINE1602H19 row;
    row.MotoData = s;
    EXPECT_EQ(b.DataCopyCheck(s), 0);
    EXPECT_EQ(b.MeisaihyouUsedCheck(&row, 0), 0);
    try {
        b.GetJyokyakuUmu(s);
        ADD_FAILURE() << "answered";
    } catch (const CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "DATA STATUS ERROR [DEFAULT]");
        ASSERT_EQ(e.GetTraceCount(), 1);
        EXPECT_EQ(e.GetTrace(0).function, "GetJyokyakuUmu()");
        EXPECT_EQ(e.GetTrace(0).className, "CWQBeppyou1602H19");
    }
}

// The newest lease form with new and old leases but no transitional one: sorted L1 (50)
// and L2 (52); "リース定額法計" between them, "旧国外リース定額法計" at the end, each
// closed type first: L1 S M L2 S M G. The first method subtotal at index 2 gets 2 blanks;
// the second, then at index 7, gets 2 less 1, and G ends the second page.
TEST_F(ColumnFormTest, NewestLeaseFormWithTwoOfItsThreeGroups) {
    Add(Asset("L1", 20200401, 1200000, 5, 60));
    SISAN old = Asset("L2", 20050401, 600000, 5, 60);
    old.Kisyuchoubokakaku = 120000;
    Add(old);
    Teiritu("A1", 20200401, &tatemono);  // another method
    Conditions(BK_1604H37, 2);
    CWQBeppyou1604H37 b;
    b.SetData(&data);
    b.ReCalcData();
    EXPECT_EQ(Pattern(b), "DSMBBDSMBG");
    EXPECT_EQ(At(b, 2).SyuruiName, "リース定額法計");
    EXPECT_EQ(At(b, 7).SyuruiName, "旧国外リース定額法計");
    EXPECT_EQ(At(b, 9).SyuruiName, "合計");
    // The new lease fills its own block, the old one the old block.
    EXPECT_EQ(At<38>(b, 0).Kingaku[22], 1200000);
    EXPECT_EQ(At<38>(b, 5).Kingaku[10], 600000);
    EXPECT_EQ(At<38>(b, 9).Kingaku[25], At<38>(b, 0).Kingaku[25] + At<38>(b, 5).Kingaku[25]);
}

// The 2007 lease form with a new and an old lease: "50" and "51", the old leases' subtotal
// closing the list as in the newest form: L1 S M B B L2 S M B G. Its columns put the new
// lease's cost in the new block and the old one's in the old block.
TEST_F(ColumnFormTest, LeaseFormWithBothGroups) {
    Add(Asset("L1", 20200401, 1200000, 5, 60));
    SISAN old = Asset("L2", 20050401, 600000, 5, 60);
    old.Kisyuchoubokakaku = 120000;
    Add(old);
    Conditions(BK_1604H19, 2);
    CWQBeppyou1604H19 b;
    b.SetData(&data);
    b.ReCalcData();
    EXPECT_EQ(Pattern(b), "DSMBBDSMBG");
    EXPECT_EQ(At<39>(b, 2).SyuruiName, "リース定額法計");
    EXPECT_EQ(At<39>(b, 7).SyuruiName, "旧国外リース定額法計");
    EXPECT_EQ(At<39>(b, 0).Kingaku[13], 1200000);
    EXPECT_EQ(At<39>(b, 5).Kingaku[10], 600000);
    EXPECT_EQ(At<39>(b, 9).Kingaku[13], 1200000);
    EXPECT_EQ(At<39>(b, 9).Kingaku[10], 600000);
}

// Transitional leases (group 51) with new ones: "経過リース定額法計" then closes the list and
// leaves the last line of its page to the grand total, as the old leases' subtotal does
// when there are old leases: L1 S M B B K1 S M B G. With old leases as well it fills its
// page like the first: L1 S M B B K1 S M B B O1 S M B G.
TEST_F(ColumnFormTest, NewestLeaseFormWithTransitionalLeases) {
    Add(Asset("L1", 20200401, 1200000, 5, 60));
    SISAN keika = Asset("K1", 20200401, 600000, 5, 60);
    keika.KeikaLeaseKubun = 1;
    keika.KeikaLeaseFrom = Date(20230401);
    keika.KeikaLeaseTo = Date(20250331);
    keika.TeirituKintougakuInput = 400000;
    Add(keika);
    Conditions(BK_1604H37, 2);
    {
        CWQBeppyou1604H37 b;
        b.SetData(&data);
        b.ReCalcData();
        EXPECT_EQ(Pattern(b), "DSMBBDSMBG");
        EXPECT_EQ(At(b, 7).SyuruiName, "経過リース定額法計");
        EXPECT_EQ(At<38>(b, 5).Kingaku[19], 400000);
    }
    SISAN old = Asset("O1", 20050401, 600000, 5, 60);
    old.Kisyuchoubokakaku = 120000;
    Add(old);
    CWQBeppyou1604H37 b;
    b.SetData(&data);
    b.ReCalcData();
    EXPECT_EQ(Pattern(b), "DSMBBDSMBBDSMBG");
    EXPECT_EQ(At(b, 2).SyuruiName, "リース定額法計");
    EXPECT_EQ(At(b, 7).SyuruiName, "経過リース定額法計");
    EXPECT_EQ(At(b, 12).SyuruiName, "旧国外リース定額法計");
}

// Every builder of both families, in every output case with the conditions its settings
// derive: whole pages, and only assets of the form's method among the detail rows (the
// totals table has none). Assets of both declining-balance groups, a new and an old lease,
// a transitional lease, a straight-line asset, one disposed of this year and a
// special-depreciation one give every case something to choose from.
TEST_F(ColumnFormTest, EveryBuilderBuildsEveryOutputCase) {
    FourAssets();
    SISAN* tokubetu = Teiritu("A3", 20230601, &kikai);
    tokubetu->TokubetuJissiKubun = 1;
    tokubetu->TokubetuKubun = 1;
    SISAN* sold = Teiritu("A4", 20150401, &kikai);
    sold->JyokyakuKubun = 1;
    sold->JyokyakuKeisanhouhou = 1;
    sold->JyokyakuNengappi = Date(20231031);
    Add(Asset("L1", 20200401, 1200000, 5, 60));
    SISAN old = Asset("L2", 20050401, 600000, 5, 60);
    old.Kisyuchoubokakaku = 120000;
    Add(old);
    SISAN keika = Asset("K1", 20200401, 600000, 5, 60);
    keika.KeikaLeaseKubun = 1;
    keika.TeirituKintougakuInput = 400000;
    Add(keika);

    struct Builder {
        BEPPYOU_KUBUN form;
        int32_t houhou;
        std::function<std::unique_ptr<CWQBeppyou>()> make;
    };
    const Builder builders[] = {
        {BK_1602, 1, [] { return std::make_unique<CWQBeppyou1602>(); }},
        {BK_1602H18, 1, [] { return std::make_unique<CWQBeppyou1602H18>(); }},
        {BK_1602H19, 1, [] { return std::make_unique<CWQBeppyou1602H19>(); }},
        {BK_1602H34, 1, [] { return std::make_unique<CWQBeppyou1602H34>(); }},
        {BK_1604H19, 5, [] { return std::make_unique<CWQBeppyou1604H19>(); }},
        {BK_1604H34, 5, [] { return std::make_unique<CWQBeppyou1604H34>(); }},
        {BK_1604H37, 5, [] { return std::make_unique<CWQBeppyou1604H37>(); }},
    };
    for (const Builder& builder : builders) {
        for (int32_t outputCase = 1; outputCase <= 5; ++outputCase) {
            SCOPED_TRACE(::testing::Message() << builder.form << " case " << outputCase);
            Form(builder.form, outputCase);
            std::unique_ptr<CWQBeppyou> b = builder.make();
            b->SetData(&data);
            ASSERT_NO_THROW(b->ReCalcData());
            const std::vector<BEPPYOULINE*>& rows = *b->GetDataArray(0);
            EXPECT_EQ(rows.size() % 5, 0u);
            EXPECT_EQ(static_cast<int32_t>(rows.size()), b->GetTotalPage() * 5);
            int32_t details = 0;
            for (const BEPPYOULINE* line : rows) {
                if (line->LineKubun != 1) continue;
                ++details;
                EXPECT_NE(outputCase, 1);
                EXPECT_EQ(static_cast<const SISANLINE&>(*line).MotoData.ShoukyakuHouhou, builder.houhou);
            }
            // Case 2 lists every asset of the method but those gone by the calculation date:
            // A1, A2, B1 and A3 without A4, sold in October; all three leases.
            if (outputCase == 2) {
                EXPECT_EQ(details, builder.houhou == 1 ? 4 : 3);
            }
        }
    }
}

}  // namespace
}  // namespace wq
