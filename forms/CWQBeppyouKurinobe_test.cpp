// The deferred-asset forms: the columns of both layouts worked by hand, which section an
// asset lands in, the rows and pages a build leaves for a table of conditions (subtotals,
// grand total, page breaks, sections of equal length, the totals-only table), name lines
// and the errors a build reports.
#include "forms/CWQBeppyouKurinobe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/CWQBeppyou1605.h"
#include "forms/CWQBeppyou1606H19.h"
#include "forms/CWQBeppyou1606H33.h"
#include "forms/testing/BeppyouTestData.h"

namespace wq {
namespace {

class CWQBeppyouKurinobeTest : public testing::BeppyouTest {
protected:
    // Two kinds of deferred asset.
    SISANSYURUI kaigyou;
    SISANSYURUI kaihatu;

    void SetUp() override {
        BeppyouTest::SetUp();
        kaigyou.Code = "11";
        kaigyou.Name = "開業費";
        kaigyou.BunriuKubun = 4;
        kaihatu.Code = "12";
        kaihatu.Name = "開発費";
        kaihatu.BunriuKubun = 4;
    }

    CWQBeppyou1606H33& Builder() { return *data.GetBeppyou1606H33(); }

    SISAN Deferred(const std::string& code, int32_t syutoku, double cost, int32_t houhou, int32_t life,
                   SISANSYURUI* kind = nullptr) {
        return Asset(code, syutoku, cost, houhou, life, kind != nullptr ? kind : &kaigyou);
    }

    // The form's settings for the output case with every condition cleared: each test
    // sets the ones it is about.
    BEPINFO_TWOSECTION& Form(BEPPYOU_KUBUN form, int32_t outputCase) {
        CWQBepInfo* info = data.GetHoujinzei()->GetBepInfo(form);
        auto& record = dynamic_cast<BEPINFO_TWOSECTION&>(*info->GetDataPtr());
        record.OutputCase = outputCase;
        record.YuukouFlag = 1;
        record.MeisaiJyouken1 = {};
        record.MeisaiJyouken2 = {};
        record.GoukeiJyouken1 = {};
        record.GoukeiJyouken2 = {};
        return record;
    }

    // A section's rows as one text: a detail row by its asset code, a total by its two
    // label lines, a blank row as "-", a page break as "/".
    template <size_t N>
    static std::string Section(const CWQBeppyou& builder, int32_t section, size_t section2) {
        std::string text;
        int32_t n = 0;
        for (const BEPPYOULINE* line : *builder.GetDataArray(section)) {
            const auto& row = static_cast<const KURINOBELINE<N>&>(*line);
            if (!text.empty()) text += n % 5 == 0 ? " / " : " ";
            ++n;
            EXPECT_EQ(row.Section, section);
            if (row.LineKubun == 1)
                text += row.MotoData.SisanCode;
            else if (row.LineKubun == 2)
                text += section == 0 ? row.SyuruiName + row.Kouzou : row.Moji[section2] + row.Moji[section2 + 1];
            else
                text += row.LineKubun == 4 ? "-" : "?";
        }
        return text;
    }
    std::string Section(int32_t section) {
        return Section<32>(Builder(), section, beppyou::kKurinobeNewSection2);
    }

    const KURINOBELINENEW& RowAt(int32_t section, size_t index) {
        return static_cast<const KURINOBELINENEW&>(*Builder().GetDataArray(section)->at(index));
    }
};

TEST_F(CWQBeppyouKurinobeTest, TheNewerLayoutFillsBothSectionsColumns) {
    // K1, equal instalments: 600,000 over 60 months (a deferred asset's life is counted in
    // months) from 1 April 2023, the whole year of 12 months: 600,000 x 12/60 = 120,000, which is also the limit and the year's charge;
    // 480,000 remain. K2, written off at once: its 300,000 go in the year, nothing was
    // written off before and nothing remains.
    Add(Deferred("K1", 20230401, 600000, 3, 60));
    Add(Deferred("K2", 20231001, 300000, 4, 0));
    Form(BK_1606H33, 2);
    Builder().ReCalcData();
    ASSERT_EQ(Section(0), "K1 - - - -");
    ASSERT_EQ(Section(1), "K2 - - - -");
    EXPECT_EQ(Builder().GetTotalPage(), 1);

    const KURINOBELINENEW& k1 = RowAt(0, 0);
    EXPECT_EQ(k1.SyuruiName, "K1");
    EXPECT_EQ(k1.Hiduke[4].ymd, 20230401);
    EXPECT_EQ(k1.Moji[5], "令 5・ 4");
    EXPECT_EQ(k1.Kingaku[6], 600000);
    EXPECT_EQ(k1.Suuti[7], 60);
    EXPECT_EQ(k1.Suuti[8], 12);
    EXPECT_EQ(k1.Kingaku[9], 120000);
    EXPECT_EQ(k1.Kingaku[16], 120000);
    EXPECT_EQ(k1.Kingaku[17], 120000);
    for (size_t c = 18; c <= 25; ++c) EXPECT_EQ(k1.Kingaku[c], 0) << c;
    // A row fills its own section only.
    for (size_t c = 26; c <= 32; ++c) {
        EXPECT_EQ(k1.Kingaku[c], 0) << c;
        EXPECT_EQ(k1.Moji[c], "") << c;
    }

    const KURINOBELINENEW& k2 = RowAt(1, 0);
    EXPECT_EQ(k2.Moji[26], "K2");
    EXPECT_EQ(k2.Kingaku[29], 300000);
    EXPECT_EQ(k2.Kingaku[30], 0);
    EXPECT_EQ(k2.Kingaku[31], 300000);
    EXPECT_EQ(k2.Kingaku[32], 0);
    EXPECT_EQ(k2.SyuruiName, "");
    EXPECT_EQ(k2.Kingaku[6], 0);
}

TEST_F(CWQBeppyouKurinobeTest, TheOlderLayoutCarriesTheExcessBroughtForward) {
    // Equal instalments of 600,000 over 60 months, 120,000 for the year, of which only
    // 100,000 are booked: a shortfall of 20,000, against an excess of 30,000 brought
    // forward. The shortfall uses 20,000 of it (the smaller of the two); 0 + 30,000 -
    // 20,000 = 10,000 are carried on. Form 1605 shows the book months, 1606H19 the tax
    // side's, both 12 here.
    SISAN k = Deferred("K1", 20230401, 600000, 3, 60);
    k.ToukishoukyakugakuInputKubun = 1;
    k.ToukishoukyakugakuInput = 100000;
    k.KisyuShoukyakuKafusoku = 30000;
    Add(k);
    for (CWQBeppyou* b : std::vector<CWQBeppyou*>{data.GetBeppyou1605(), data.GetBeppyou1606H19()}) {
        SCOPED_TRACE(b->GetRuntimeClassName());
        Form(b->GetFormId(), 2);
        b->ReCalcData();
        ASSERT_EQ((Section<22>(*b, 0, beppyou::kKurinobeOldSection2)), "K1 - - - -");
        const auto& row = static_cast<const KURINOBELINEOLD&>(*b->GetDataArray(0)->at(0));
        EXPECT_EQ(row.Moji[5], "令 5・ 4");
        EXPECT_EQ(row.Kingaku[6], 600000);
        EXPECT_EQ(row.Suuti[7], 60);
        EXPECT_EQ(row.Suuti[8], 12);
        EXPECT_EQ(row.Kingaku[9], 120000);
        EXPECT_EQ(row.Kingaku[10], 100000);
        EXPECT_EQ(row.Kingaku[11], 20000);
        EXPECT_EQ(row.Kingaku[12], 0);
        EXPECT_EQ(row.Kingaku[13], 30000);
        EXPECT_EQ(row.Kingaku[14], 20000);
        EXPECT_EQ(row.Kingaku[15], 10000);
    }
}

TEST_F(CWQBeppyouKurinobeTest, TheNewerLayoutShowsTheExcessUsedAndCarried) {
    // The same asset under the later form: 20,000 short against 30,000 brought forward,
    // 20,000 used, 0 + 30,000 - 20,000 = 10,000 carried; no special depreciation.
    SISAN k = Deferred("K1", 20230401, 600000, 3, 60);
    k.ToukishoukyakugakuInputKubun = 1;
    k.ToukishoukyakugakuInput = 100000;
    k.KisyuShoukyakuKafusoku = 30000;
    Add(k);
    Form(BK_1606H33, 2);
    Builder().ReCalcData();
    const KURINOBELINENEW& row = RowAt(0, 0);
    for (size_t c = 10; c <= 12; ++c) EXPECT_EQ(row.Moji[c], "") << c;
    EXPECT_EQ(row.Kingaku[13], 0);
    EXPECT_EQ(row.Kingaku[14], 0);
    EXPECT_EQ(row.Kingaku[16], 120000);
    EXPECT_EQ(row.Kingaku[17], 100000);
    EXPECT_EQ(row.Kingaku[18], 20000);
    EXPECT_EQ(row.Kingaku[19], 0);
    EXPECT_EQ(row.Kingaku[20], 30000);
    EXPECT_EQ(row.Kingaku[21], 20000);
    EXPECT_EQ(row.Kingaku[22], 10000);
}

TEST_F(CWQBeppyouKurinobeTest, AnAcquisitionDatePrintsItsOwnEra) {
    // 1 April 2018 is Heisei 30, 1 May 2019 Reiwa 1: each date prints its own era.
    Add(Deferred("H1", 20180401, 600000, 3, 60));
    Add(Deferred("R1", 20190501, 600000, 3, 60));
    Form(BK_1606H33, 2);
    Builder().ReCalcData();
    ASSERT_EQ(Section(0), "H1 R1 - - -");
    EXPECT_EQ(RowAt(0, 0).Moji[5], "平30・ 4");
    EXPECT_EQ(RowAt(0, 1).Moji[5], "令 1・ 5");
}

TEST_F(CWQBeppyouKurinobeTest, OnlyDeferredAssetsOfTheFormsMethodsAreListedEachInItsSection) {
    // Equal instalments go to the first section, at once (4) and at will (6) to the
    // second; a tangible asset and a deferred one of another method are not listed.
    Add(Deferred("A3", 20230401, 600000, 3, 60));
    Add(Deferred("A4", 20230401, 300000, 4, 0));
    Add(Deferred("A6", 20230401, 300000, 6, 0));
    Add(Deferred("X2", 20230401, 300000, 2, 5));
    Add(Asset("T3", 20230401, 600000, 3, 60));
    Form(BK_1606H33, 2);
    Builder().ReCalcData();
    EXPECT_EQ(Section(0), "A3 - - - -");
    EXPECT_EQ(Section(1), "A4 A6 - - -");
}

TEST_F(CWQBeppyouKurinobeTest, AnAssetNameFillsThreeLinesWithoutSplittingACharacter) {
    struct Case {
        std::string name;
        std::array<std::string, 3> lines;
    };
    const std::string forty = "0123456789abcdefGHIJKLMNOPQRSTUVwxyzWXYZ";
    const std::vector<Case> cases = {
        {"short", {"short", "", ""}},
        {"0123456789abcdef", {"0123456789abcdef", "", ""}},
        {forty, {"0123456789abcdef", "GHIJKLMNOPQRSTUV", "wxyzWXYZ"}},
        // A two-byte character at bytes 16 and 17 goes to the second line.
        {"012345678901234開業費用", {"012345678901234", "開業費用", ""}},
        // Bytes beyond the third line are dropped.
        {forty + forty, {"0123456789abcdef", "GHIJKLMNOPQRSTUV", "wxyzWXYZ01234567"}},
    };
    for (const Case& c : cases) EXPECT_EQ(beppyou::KurinobeNameLines(c.name), c.lines) << c.name;
}

// The grand total's label: its second line, set off by six blanks.
const std::string kGoukei = "      合計";

struct PageCase {
    const char* name;
    int32_t outputCase;
    // The kinds (0 開業費, 1 開発費) of the assets of each section, A1... and B1...
    std::vector<int32_t> kinds1;
    std::vector<int32_t> kinds2;
    std::function<void(BEPINFO_TWOSECTION&)> conditions;
    std::string section1;
    std::string section2;
    int32_t pages;
};

TEST_F(CWQBeppyouKurinobeTest, RowsFillWholePagesOfEqualSections) {
    const auto none = [](BEPINFO_TWOSECTION&) {};
    const std::string blankPage = "- - - - -";
    const std::string twoBlankPages = "- - - - - / - - - - -";
    const std::vector<PageCase> cases = {
        {"no deferred assets: a blank page each", 2, {}, {}, none, blankPage, blankPage, 1},
        {"seven rows and two: both sections two pages", 2, {0, 0, 0, 0, 0, 0, 0}, {0, 0}, none,
         "A1 A2 A3 A4 A5 / A6 A7 - - -", "B1 B2 - - - / - - - - -", 2},
        {"eight rows and the grand total: the total ends the last page", 2, {0, 0, 0, 0, 0, 0, 0, 0}, {},
         [](BEPINFO_TWOSECTION& f) { f.MeisaiJyouken1[1] = 1; }, "A1 A2 A3 A4 A5 / A6 A7 A8 - " + kGoukei,
         twoBlankPages, 2},
        {"a subtotal ending its page at the third row and at the fifth", 2, {0, 0, 1, 1, 1, 1}, {},
         [](BEPINFO_TWOSECTION& f) {
             f.MeisaiJyouken1[3] = f.MeisaiJyouken1[4] = f.MeisaiJyouken1[5] = f.MeisaiJyouken1[6] = 1;
         },
         "A1 A2 開業費 - - / A3 A4 A5 A6 開発費", twoBlankPages, 2},
        {"a kind of one asset has no subtotal", 2, {0, 1, 1}, {},
         [](BEPINFO_TWOSECTION& f) { f.MeisaiJyouken1[3] = f.MeisaiJyouken1[5] = 1; }, "A1 A2 A3 開発費 -",
         blankPage, 1},
        {"unless single subtotals are asked for", 2, {0, 1, 1}, {},
         [](BEPINFO_TWOSECTION& f) { f.MeisaiJyouken1[3] = f.MeisaiJyouken1[4] = f.MeisaiJyouken1[5] = 1; },
         "A1 開業費 A2 A3 開発費", blankPage, 1},
        {"the second section's subtotals read 小計", 2, {}, {0, 0},
         [](BEPINFO_TWOSECTION& f) { f.MeisaiJyouken2[3] = f.MeisaiJyouken2[4] = f.MeisaiJyouken2[5] = 1; },
         blankPage, "B1 B2 開業費小計 - -", 1},
        {"totals only: the grand total stays last", 1, {0, 0, 1}, {},
         [](BEPINFO_TWOSECTION& f) {
             f.MeisaiJyouken1[1] = f.MeisaiJyouken1[3] = f.MeisaiJyouken1[4] = f.MeisaiJyouken1[5] = 1;
             f.GoukeiJyouken1[1] = 1;
         },
         "開業費 開発費 - - " + kGoukei, blankPage, 1},
        {"totals only without totals: the emptied section takes the other's length", 1, {0}, {}, none,
         blankPage, blankPage, 1},
        {"totals only without totals in either section: no page", 1, {0}, {0}, none, "", "", 0},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        data.GetSisan()->ClearData();
        for (size_t i = 0; i < c.kinds1.size(); ++i)
            Add(Deferred("A" + std::to_string(i + 1), 20230401, 600000, 3, 60, c.kinds1[i] == 0 ? &kaigyou : &kaihatu));
        for (size_t i = 0; i < c.kinds2.size(); ++i)
            Add(Deferred("B" + std::to_string(i + 1), 20230401, 300000, 4, 0, c.kinds2[i] == 0 ? &kaigyou : &kaihatu));
        c.conditions(Form(BK_1606H33, c.outputCase));
        Builder().ReCalcData();
        EXPECT_EQ(Section(0), c.section1);
        EXPECT_EQ(Section(1), c.section2);
        EXPECT_EQ(Builder().GetTotalPage(), c.pages);
    }
}

TEST_F(CWQBeppyouKurinobeTest, TotalsAddTheAmountsOfTheirRows) {
    // Two 開業費 of 600,000 at 120,000 a year and one 開発費: the kind subtotal holds
    // 1,200,000 and 240,000, the grand total 1,800,000 and 360,000 with 1,440,000 left.
    // In the second section two assets of 300,000 written off at once: 600,000 in the year.
    Add(Deferred("A1", 20230401, 600000, 3, 60));
    Add(Deferred("A2", 20230401, 600000, 3, 60));
    Add(Deferred("A3", 20230401, 600000, 3, 60, &kaihatu));
    Add(Deferred("B1", 20230401, 300000, 4, 0));
    Add(Deferred("B2", 20230401, 300000, 6, 0));
    BEPINFO_TWOSECTION& f = Form(BK_1606H33, 2);
    f.MeisaiJyouken1[1] = f.MeisaiJyouken1[3] = f.MeisaiJyouken1[5] = 1;
    f.MeisaiJyouken2[1] = 1;
    Builder().ReCalcData();
    ASSERT_EQ(Section(0), "A1 A2 開業費 A3 " + kGoukei);
    ASSERT_EQ(Section(1), "B1 B2 - - " + kGoukei);
    const KURINOBELINENEW& sub = RowAt(0, 2);
    EXPECT_EQ(sub.Kingaku[6], 1200000);
    EXPECT_EQ(sub.Kingaku[17], 240000);
    EXPECT_EQ(sub.Suuti[7], 0);
    EXPECT_EQ(sub.Moji[5], "");
    const KURINOBELINENEW& grand = RowAt(0, 4);
    EXPECT_EQ(grand.Kingaku[6], 1800000);
    EXPECT_EQ(grand.Kingaku[16], 360000);
    EXPECT_EQ(grand.Kingaku[17], 360000);
    EXPECT_EQ(grand.SyuruiName, "");
    const KURINOBELINENEW& grand2 = RowAt(1, 4);
    EXPECT_EQ(grand2.Kingaku[29], 600000);
    EXPECT_EQ(grand2.Kingaku[31], 600000);
    EXPECT_EQ(grand2.Kingaku[32], 0);
    EXPECT_EQ(grand2.Kingaku[6], 0);
}

TEST_F(CWQBeppyouKurinobeTest, RowsSortByKindDateAndCodeKeepingTableOrderOnEqualKeys) {
    // Newest first within each kind; the two "D1" rows of equal keys keep their table order.
    Add(Deferred("C1", 20220401, 600000, 3, 60, &kaihatu));
    Add(Deferred("D1", 20210401, 600000, 3, 60));
    SISAN second = Deferred("D1", 20210401, 500000, 3, 60);
    Add(second);
    Add(Deferred("E1", 20230401, 600000, 3, 60));
    BEPINFO_TWOSECTION& f = Form(BK_1606H33, 2);
    f.MeisaiJyouken1[2] = 2;
    f.MeisaiJyouken1[3] = 1;
    Builder().ReCalcData();
    ASSERT_EQ(Section(0), "E1 D1 D1 C1 -");
    EXPECT_EQ(RowAt(0, 1).Kingaku[6], 600000);
    EXPECT_EQ(RowAt(0, 2).Kingaku[6], 500000);
}

// A builder whose totals step leaves the totals map empty.
class NoTotalsBuilder : public CWQBeppyou1606H33 {
public:
    void AddGoukeihyou(int32_t) override {}
};

TEST_F(CWQBeppyouKurinobeTest, ASubtotalThatCannotBePlacedIsReported) {
    Add(Deferred("A1", 20230401, 600000, 3, 60));
    Add(Deferred("A2", 20230401, 600000, 3, 60, &kaihatu));
    BEPINFO_TWOSECTION& f = Form(BK_1606H33, 2);
    f.MeisaiJyouken1[3] = f.MeisaiJyouken1[5] = 1;
    NoTotalsBuilder b;
    b.SetData(&data);
    try {
        b.ReCalcData();
        ADD_FAILURE() << "built without its subtotals";
    } catch (const CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "LOOKUP ERROR GOUKEI MAP");
        ASSERT_GE(e.GetTraceCount(), 2);
        EXPECT_EQ(e.GetTrace(0).function, "_fnInsertMeisaiGoukeiIndex0()");
        EXPECT_EQ(e.GetTrace(1).function, "InsertMeisaiGoukei()");
    }
}

TEST_F(CWQBeppyouKurinobeTest, AssetsHeldAtTheCalculationDateLeaveOutTheDisposedAndRefuseAnInPlaceDisposal) {
    // Held: listed. Sold on 1 October 2023, before the calculation date of 31 March 2024:
    // left out. A deferred asset disposed of in place is a state the forms do not know.
    Add(Deferred("H1", 20230401, 600000, 3, 60));
    SISAN sold = Deferred("S1", 20230401, 600000, 3, 60);
    sold.JyokyakuKubun = 1;
    sold.JyokyakuKeisanhouhou = 1;
    sold.JyokyakuNengappi = Date(20231001);
    Add(sold);
    Form(BK_1606H33, 2).MeisaiJyouken1[10] = 1;
    Builder().ReCalcData();
    EXPECT_EQ(Section(0), "H1 - - - -");

    SISAN inPlace = Deferred("Y1", 20230401, 600000, 3, 60);
    inPlace.YuushiUmn = 1;
    inPlace.YuushiJyokyaku = Date(20231001);
    Add(inPlace);
    try {
        Builder().ReCalcData();
        ADD_FAILURE() << "listed an in-place disposal";
    } catch (const CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "DATA STATUS ERROR [DEFAULT]");
        ASSERT_GE(e.GetTraceCount(), 1);
        EXPECT_EQ(e.GetTrace(0).function, "MeisaihyouUsedCheck()");
    }
}

}  // namespace
}  // namespace wq
