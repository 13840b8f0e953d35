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

namespace wq {
namespace {

struct Builder {
    std::string name;
    std::function<std::unique_ptr<CWQBeppyou>()> make;
};

// In the data set's own order of its builders.
std::vector<Builder> Builders() {
    std::vector<Builder> all;
#define WQ_TEST_BUILDER(form) \
    all.push_back({"CWQBeppyou" #form, [] { return std::unique_ptr<CWQBeppyou>(new CWQBeppyou##form()); }});
    WQ_BEPPYOU_FORMS(WQ_TEST_BUILDER)
#undef WQ_TEST_BUILDER
    return all;
}

TEST(CWQBeppyouTest, EveryBuilderIsMadeLinkedAndDeletedAndRefusesToBuild) {
    const std::vector<Builder> builders = Builders();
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
        const bool deferred =
            form == "1605" || form == "1605H18" || form == "1606H19" || form == "1606H33" || form == "1606H37";
        EXPECT_EQ(b->GetSectionCount(), deferred ? 2 : 1);

        try {
            b->ReCalcData();
            ADD_FAILURE() << "built";
        } catch (const CWQException& e) {
            EXPECT_EQ(e.GetMessage(), builders[i].name + " ReCalcData() is not available in this program");
            ASSERT_EQ(e.GetTraceCount(), 1);
            EXPECT_EQ(e.GetTrace(0).className, builders[i].name);
        }
        EXPECT_EQ(b->GetTotalPage(), 0);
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
    EXPECT_FALSE(straightLine.SisanCalc.IsReady());
    EXPECT_EQ(smallAmount.SyutokukakakuGoukei, 0.0);
    EXPECT_EQ(CWQBeppyou1606H18().SyutokukakakuGoukei, 0.0);
}

}  // namespace
}  // namespace wq
