// The 22 annex-16 form builders as the data set holds them: each made, linked and
// deleted through the frame, with its form, its sections and its calculator, and its
// build refused with a clear message.
#include "forms/CWQBeppyou.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dataset/CWQData.h"
#include "forms/CWQBeppyouForms.h"
#include "forms/testing/BeppyouTestData.h"
#include "model/IKKATUGOUKEI.h"

namespace wq {
namespace {

// The name is the runtime class name the builder must report; make is a factory, so each pass of
// the loop gets a fresh object and destroys it through the base class.
struct Builder {
    std::string name;
    std::function<std::unique_ptr<CWQBeppyou>()> make;
};

// In the data set's own order of its builders.
std::vector<Builder> Builders() {
    std::vector<Builder> all;
// The form token is used twice, turned into a string for the name and pasted onto the class name:
// 1601H19 gives "CWQBeppyou1601H19" and new CWQBeppyou1601H19().
#define WQ_TEST_BUILDER(form) \
    all.push_back({"CWQBeppyou" #form, [] { return std::unique_ptr<CWQBeppyou>(new CWQBeppyou##form()); }});
    WQ_BEPPYOU_FORMS(WQ_TEST_BUILDER)
#undef WQ_TEST_BUILDER
    return all;
}

TEST(CWQBeppyouTest, EveryBuilderIsMadeLinkedAndDeleted) {
    const std::vector<Builder> builders = Builders();
    // Must stop the test on a mismatch, because the loop reads kBeppyouForms with the same index,
    // and a longer builder list would run past its end.
    ASSERT_EQ(builders.size(), static_cast<size_t>(kBeppyouFormCount));
    CWQData data;
    for (size_t i = 0; i < builders.size(); ++i) {
        SCOPED_TRACE(builders[i].name);
        std::unique_ptr<CWQBeppyou> b = builders[i].make();
        b->SetData(&data);
        EXPECT_EQ(b->GetData(), &data);
        EXPECT_EQ(b->GetRuntimeClassName(), builders[i].name);
        EXPECT_EQ(b->GetFormId(), kBeppyouForms[i].id);
        EXPECT_EQ(builders[i].name, std::string("CWQBeppyou") + kBeppyouForms[i].suffix);
        const std::string form = kBeppyouForms[i].suffix;
        // These five forms build two row sections; the others have one.
        const bool deferred =
            form == "1605" || form == "1605H18" || form == "1606H19" || form == "1606H33" || form == "1606H37";
        EXPECT_EQ(b->GetSectionCount(), deferred ? 2 : 1);

        EXPECT_EQ(b->GetTotalPage(), 0);
        // Section 1 has a row array even in a one-section form, so callers may ask for it without
        // checking the section count. Indexes 2 and -1 give null instead of throwing.
        ASSERT_NE(b->GetDataArray(1), nullptr);
        EXPECT_TRUE(b->GetDataArray(0)->empty());
        EXPECT_EQ(b->GetDataArray(2), nullptr);
        EXPECT_EQ(b->GetDataArray(-1), nullptr);
    }
}

TEST(CWQBeppyouTest, EachBuilderOwnsItsCalculatorAndTheSmallAmountOnesTheirCostSum) {
    CWQBeppyou1601H19 straightLine;
    CWQBeppyou1607H19 smallAmount;
    EXPECT_NE(&straightLine.SisanCalc, &smallAmount.SisanCalc);
    // No build has run yet, so the calculator has not been made ready and the cost sum is still
    // zero.
    EXPECT_FALSE(straightLine.SisanCalc.IsReady());
    EXPECT_EQ(smallAmount.SyutokukakakuGoukei, 0.0);
    EXPECT_EQ(CWQBeppyou1606H18().SyutokukakakuGoukei, 0.0);
}

}  // namespace
}  // namespace wq

namespace wq {
namespace {

using testing::BeppyouTest;

// A family of blank rows only, to drive the frame's own steps.
class BlankRowBuilder : public CWQBeppyou {
public:
    // The class name registered here is the one the refusal message of the last test begins with.
    WQ_DECLARE_RUNTIME_CLASS(BlankRowBuilder)
    BlankRowBuilder() : CWQBeppyou(BK_1601H19, 2) {}

protected:
    // The section number is ignored, so both sections get plain base rows, owned by the caller
    // through the returned pointer.
    std::unique_ptr<BEPPYOULINE> NewLine(int32_t) const override { return std::make_unique<BEPPYOULINE>(); }
};

class CWQBeppyouFrameTest : public BeppyouTest {};

TEST_F(CWQBeppyouFrameTest, ComUsedCheckLeavesOutWhatNoFormMayShow) {
    // Fiscal year 2023-04-01 to 2024-03-31, forms calculated on 2024-03-31.
    struct Case {
        const char* what;
        int32_t syutoku;
        int32_t sihonteki;
        int32_t zenkiJyokyaku;
        int32_t shoukyakukubun;
        int32_t yuushi;
        int32_t yuushiYMD;
        int32_t expected;
    };
    // Dates come in pairs around each limit: acquisition on 20240331 passes and 20240401 fails,
    // in-place disposal on 20230401 passes and 20230331 fails. The last row repeats the failing
    // disposal date with the mark at 0, so the date alone must not exclude an asset.
    const Case cases[] = {
        {"acquired on the calculation date", 20240331, 0, 0, 1, 0, 0, 1},
        {"acquired the day after", 20240401, 0, 0, 1, 0, 0, 0},
        {"capital expenditure of kind 2", 20230401, 2, 0, 1, 0, 0, 0},
        {"capital expenditure of kind 1", 20230401, 1, 0, 1, 0, 0, 1},
        {"disposed of in an earlier period", 20230401, 0, 1, 1, 0, 0, 0},
        {"not depreciated", 20230401, 0, 0, 2, 0, 0, 0},
        {"disposed of in place on the first day of the year", 20200401, 0, 0, 1, 1, 20230401, 1},
        {"disposed of in place the day before", 20200401, 0, 0, 1, 1, 20230331, 0},
        {"an in-place date without the in-place mark", 20200401, 0, 0, 1, 0, 20230331, 1},
    };
    BlankRowBuilder b;
    b.SetData(&data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SISAN s = Asset("A1", c.syutoku, 1000000, 2, 10);
        s.SihontekiSisyutuKubun = c.sihonteki;
        s.ZenkiJyokyakuKubun = c.zenkiJyokyaku;
        s.Shoukyakukubun = c.shoukyakukubun;
        s.YuushiUmn = c.yuushi;
        s.YuushiJyokyaku = Date(c.yuushiYMD);
        EXPECT_EQ(b.ComUsedCheck(s), c.expected);
    }
    // Without a calculation date every dated asset is left out.
    Common().KeisanSiteibi = YMDDATA{};
    EXPECT_EQ(b.ComUsedCheck(Asset("A1", 20230401, 1000000, 2, 10)), 0);
}

TEST_F(CWQBeppyouFrameTest, ComUsedCheckIkkatuAsksForAnAmountToShow) {
    BlankRowBuilder b;
    b.SetData(&data);
    // One record is changed step by step, so each expectation depends on the fields set before it:
    // 300,000 counts at first, stops counting once the method is 1, and 150,000 of business-use
    // cost brings the form back.
    IKKATUGOUKEI current;
    current.NendoTo = Date(20240331);
    current.SyutokukakakuGoukei = 300000;
    EXPECT_EQ(b.ComUsedCheckIkkatu(current), 1);
    // The business-use cost counts under method 1, and it is nothing here.
    current.ShoukyakuHousiki = 1;
    EXPECT_EQ(b.ComUsedCheckIkkatu(current), 0);
    current.JigyouSenyouSyutokukakakuGoukei = 150000;
    EXPECT_EQ(b.ComUsedCheckIkkatu(current), 1);
    // With an entered opening balance the balance left to write off counts instead.
    current.KisyuchoubokakakuInputKubun = 1;
    EXPECT_EQ(b.ComUsedCheckIkkatu(current), 0);

    // For a year that ended before the current one the cost of 300,000 is not enough; either the
    // carry-over mark or an opening balance not yet deducted has to be present.
    IKKATUGOUKEI earlier;
    earlier.NendoTo = Date(20230331);
    earlier.SyutokukakakuGoukei = 300000;
    EXPECT_EQ(b.ComUsedCheckIkkatu(earlier), 0);
    earlier.Zenkikurikosi = 1;
    EXPECT_EQ(b.ComUsedCheckIkkatu(earlier), 1);
    // The mark is cleared first, so the 100,000 alone must produce the result.
    earlier.Zenkikurikosi = 0;
    earlier.KisyuMisannyugaku = 100000;
    EXPECT_EQ(b.ComUsedCheckIkkatu(earlier), 1);
}

TEST_F(CWQBeppyouFrameTest, PagesCountEveryStartedPageOfTheLargerSection) {
    BlankRowBuilder b;
    b.SetData(&data);
    EXPECT_EQ(b.GetTotalPage(), 0);
    // With five rows to a page, 12 rows start three pages and 3 rows start one; the larger count
    // is the total.
    b.AddSpace(12, 0);
    b.AddSpace(3, 1);
    EXPECT_EQ(b.GetTotalPage(), 3);
    // A count of zero or below adds nothing and raises no error, so section 1 keeps its three
    // rows.
    b.AddSpace(0, 1);
    b.AddSpace(-1, 1);
    EXPECT_EQ(b.GetDataArray(1)->size(), 3u);
    // The arguments are count, position and section. Position 3 equals the size and appends,
    // giving four rows; after that position 5 is beyond the end, and 4 is no longer a row that can
    // be deleted.
    b.InsertSpace(1, 3, 1);
    EXPECT_THROW(b.InsertSpace(1, 5, 1), std::out_of_range);
    EXPECT_THROW(b.DeleteItem(4, 1), std::out_of_range);
    b.DeleteItem(0, 1);
    // Four rows less the deleted one; the two refused calls changed nothing.
    EXPECT_EQ(b.GetDataArray(1)->size(), 3u);
    b.ClearData();
    EXPECT_EQ(b.GetTotalPage(), 0);
}

TEST_F(CWQBeppyouFrameTest, ABuildNeedsItsDataSetAndAFamilyStepNotBuiltIsRefused) {
    BlankRowBuilder b;
    try {
        b.ReCalcData();
        ADD_FAILURE() << "built without a data set";
    } catch (const CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "LPWQDATA NULL POINTER ERROR");
        // The trace count is asserted before GetTrace is read, as an entry must exist at that
        // index. Only ReCalcData is on the trace because it raises this error itself.
        ASSERT_EQ(e.GetTraceCount(), 1);
        EXPECT_EQ(e.GetTrace(0).function, "ReCalcData()");
    }
    b.SetData(&data);
    try {
        b.ReCalcData();
        ADD_FAILURE() << "built";
    } catch (const CWQException& e) {
        // The frame's own SetKeisanSiteibi raises this, since the class does not override it. The
        // trace runs from the innermost call outwards, which puts ReCalcData at index 1.
        EXPECT_EQ(e.GetMessage(), "BlankRowBuilder SetKeisanSiteibi() is not available in this program");
        ASSERT_EQ(e.GetTraceCount(), 2);
        EXPECT_EQ(e.GetTrace(1).function, "ReCalcData()");
    }
}

}  // namespace
}  // namespace wq
