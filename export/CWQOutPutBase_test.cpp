// The builder's frame: line access, item registration, totals keys, the disposal test and
// what releasing a line frees.
#include "export/CWQOutPutBase.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "export/testing/ExportFixture.h"

namespace wq {
namespace {

using testing::ExportFixture;
using testing::KeptFiguresBuilder;

template <class F>
CWQException Caught(F f) {
    try {
        f();
    } catch (CWQException& e) {
        return e;
    }
    ADD_FAILURE() << "no CWQException";
    return CWQException();
}

class OutPutBaseTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        builder.SetData(&data);
    }
    KeptFiguresBuilder builder;
};

TEST_F(OutPutBaseTest, RefusesALinePositionOutsideTheLines) {
    PlainAsset("A", Type("01", "器具備品"));
    Business().BepSyuukeiKubun1 = 0;
    builder.MakeData();
    ASSERT_EQ(builder.GetLineCount(), 1);
    EXPECT_NE(builder.GetLineDataPtr(0), nullptr);
    CWQException e = Caught([&] { builder.GetLineDataPtr(1); });
    EXPECT_EQ(e.GetMessage(), "指定のインデックスが不正です。");
    EXPECT_EQ(e.GetTrace(0).function, "GetLineDataPtr()");
    EXPECT_THROW(builder.GetLineDataPtr(-1), std::invalid_argument);
}

TEST_F(OutPutBaseTest, KeepsFourTotalsKeysPerLine) {
    PRLINE line;
    builder.SetGoukeiKey(&line, 2, "01");
    ASSERT_TRUE(line.GoukeiKey);
    EXPECT_EQ(*line.GoukeiKey, (PRGOUKEIKEY{"", "", "01", ""}));
    EXPECT_EQ(Caught([&] { builder.SetGoukeiKey(&line, 4, "x"); }).GetMessage(), "INDEX SIZE OVER");
    EXPECT_EQ(Caught([&] { builder.SetGoukeiKey(nullptr, 0, "x"); }).GetMessage(), "STRUCT PRLINE NULL POINTER ERROR");
    EXPECT_THROW(builder.SetGoukeiKey(&line, -1, "x"), std::invalid_argument);
}

TEST_F(OutPutBaseTest, ALaterItemOfTheSameIdReplacesTheEarlierOne) {
    PRLINE line;
    const double amount = 5;
    builder.MakePRItem(&line, item::SyutokuKingaku, &amount);
    builder.MakePRText(&line, item::SyutokuKingaku, "text");
    ASSERT_EQ(line.ItemMap->size(), 1u);
    EXPECT_EQ(line.ItemMap->at(item::SyutokuKingaku).KoumokuKubun, KOUMOKU_TEXTMAP);
    EXPECT_EQ(line.TextMap->at(item::SyutokuKingaku), "text");
}

TEST_F(OutPutBaseTest, AnAssetCountsAsDisposedFromTheEarlierOfItsDates) {
    struct Case {
        int32_t jyokyaku;
        int32_t yuushi;
        int32_t shobun;
        int32_t on;
        int32_t expected;
    };
    const Case cases[] = {
        {20190630, 0, 0, 20190630, 1},        {20190630, 0, 0, 20190629, 0},
        {0, 20190501, 0, 20190501, 1},        {0, 20190501, 0, 20190430, 0},
        {0, 20190501, 20190801, 20190601, 1}, {0, 20190901, 20190801, 20190801, 1},
        {0, 20190901, 20190801, 20190731, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        SISAN s;
        s.JyokyakuKubun = c.jyokyaku != 0 ? 1 : 0;
        s.JyokyakuNengappi.ymd = c.jyokyaku;
        s.YuushiUmn = c.yuushi != 0 ? 1 : 0;
        s.YuushiJyokyaku.ymd = c.yuushi;
        s.YuushiShobunUmn = c.shobun != 0 ? 1 : 0;
        s.YuushiShobun.ymd = c.shobun;
        EXPECT_EQ(builder.IsJyokyakuZumi(c.on, &s), c.expected);
    }
}

// A total line keeps its own copy of its group's totals: releasing the line resets it,
// and building again starts from nothing and shows the same totals.
TEST_F(OutPutBaseTest, ReleasingALineResetsItAndBuildingAgainStartsAfresh) {
    PlainAsset("A", Type("01", "器具備品"));
    builder.MakeData();
    ASSERT_EQ(builder.GetLineCount(), 3);
    PRLINE* total = builder.GetLineDataPtr(2);
    ASSERT_EQ(total->GyouKubun, GYOU_GOUKEI);
    EXPECT_EQ(total->SisanData->ToukiShoukyakugaku, 10000);
    builder.ClearData(total);
    EXPECT_EQ(total->GyouKubun, 0);
    EXPECT_EQ(total->SisanData, nullptr);
    builder.MakeData();
    ASSERT_EQ(builder.GetLineCount(), 3);
    EXPECT_EQ(builder.GetLineDataPtr(2)->SisanData->ToukiShoukyakugaku, 10000);
}

TEST_F(OutPutBaseTest, WritesADateAsEraText) {
    EXPECT_EQ(builder.GetWarekiText(Date(20190501)), "令 1. 5. 1");
    EXPECT_EQ(builder.GetWarekiText(YMDDATA{0, 4, 0, 3, 0}), "   . 3   ");
    EXPECT_EQ(builder.GetWarekiText(YMDDATA{0, 0, 5, 0, 0}), "   5      ");
}

}  // namespace
}  // namespace wq
