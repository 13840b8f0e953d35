// The builder's frame: line access, item registration, totals keys, the disposal test and
// what releasing a line frees.
#include "export/CWQOutPutBase.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "export/testing/ExportFixture.h"
#include "platform/TarnView/testing/ZVTestFiles.h"

namespace wq {
namespace {

using testing::ExportFixture;
using testing::KeptFiguresBuilder;

// Exercises the builder on small data sets: some tests call its helpers on a bare line or record,
// others run MakeData and look at the finished lines. Expected failures go through Caught, which
// hands back a copy of the CWQException so that its message and trace can be checked. When nothing
// is thrown it records a failure and returns an empty exception, and the test runs on; an
// exception of an unrelated type passes through. The threading test turns lines into text and
// compares a one-thread build with builds on more threads.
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
        // The assets are added by the tests after this call and still reach the build, so MakeData
        // must come after the last PlainAsset.
        builder.SetData(&data);
    }
    KeptFiguresBuilder builder;
};

TEST_F(OutPutBaseTest, RefusesALinePositionOutsideTheLines) {
    PlainAsset("A", Type("01", "器具備品"));
    // Without grouping the one asset gives one line, which makes 1 the first position past the
    // end; grouped, it would give three.
    Business().BepSyuukeiKubun1 = 0;
    builder.MakeData();
    ASSERT_EQ(builder.GetLineCount(), 1);
    EXPECT_NE(builder.GetLineDataPtr(0), nullptr);
    CWQException e = Caught([&] { builder.GetLineDataPtr(1); });
    EXPECT_EQ(e.GetMessage(), "指定のインデックスが不正です。");
    EXPECT_EQ(e.GetTrace(0).function, "GetLineDataPtr()");
    // A negative position is expected as std::invalid_argument, unlike the position past the end,
    // which carries a message and a trace.
    EXPECT_THROW(builder.GetLineDataPtr(-1), std::invalid_argument);
}

TEST_F(OutPutBaseTest, KeepsFourTotalsKeysPerLine) {
    PRLINE line;
    builder.SetGoukeiKey(&line, 2, "01");
    ASSERT_TRUE(line.GoukeiKey);
    // Setting key 2 creates all four keys and leaves the others empty. The valid positions are 0
    // to 3, so 4 is the first one refused.
    EXPECT_EQ(*line.GoukeiKey, (PRGOUKEIKEY{"", "", "01", ""}));
    EXPECT_EQ(Caught([&] { builder.SetGoukeiKey(&line, 4, "x"); }).GetMessage(), "INDEX SIZE OVER");
    EXPECT_EQ(Caught([&] { builder.SetGoukeiKey(nullptr, 0, "x"); }).GetMessage(), "STRUCT PRLINE NULL POINTER ERROR");
    EXPECT_THROW(builder.SetGoukeiKey(&line, -1, "x"), std::invalid_argument);
}

TEST_F(OutPutBaseTest, ALaterItemOfTheSameIdReplacesTheEarlierOne) {
    PRLINE line;
    // The item keeps a pointer to the value, not the number, so the variable has to live as long
    // as the item is read.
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
    // The test day itself counts as disposed, the day before does not. With 20190501 and 20190801
    // the first date decides, so 20190601 gives 1; with 20190901 and 20190801 the second does, so
    // 20190801 gives 1 and 20190731 gives 0.
    const Case cases[] = {
        {20190630, 0, 0, 20190630, 1},        {20190630, 0, 0, 20190629, 0},
        {0, 20190501, 0, 20190501, 1},        {0, 20190501, 0, 20190430, 0},
        {0, 20190501, 20190801, 20190601, 1}, {0, 20190901, 20190801, 20190801, 1},
        {0, 20190901, 20190801, 20190731, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on);
        SISAN s;
        // A zero date also leaves its flag at 0, so a case with one date tests that date alone.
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
    // The pointer in total belongs to the first build, so the line is fetched again below. Totals
    // carried over from that build would show 20000 in place of 10000.
    builder.MakeData();
    ASSERT_EQ(builder.GetLineCount(), 3);
    EXPECT_EQ(builder.GetLineDataPtr(2)->SisanData->ToukiShoukyakugaku, 10000);
}

TEST_F(OutPutBaseTest, WritesADateAsEraText) {
    EXPECT_EQ(builder.GetWarekiText(Date(20190501)), "令 1. 5. 1");
    // A zero year, month or day is written as blanks, and so is the dot before a zero month or
    // day; single digits are padded with a blank.
    EXPECT_EQ(builder.GetWarekiText(YMDDATA{0, 4, 0, 3, 0}), "   . 3   ");
    EXPECT_EQ(builder.GetWarekiText(YMDDATA{0, 0, 5, 0, 0}), "   5      ");
}

// Fails the asset lines of the codes it is given, once they are filled.
class FailingLinesBuilder : public KeptFiguresBuilder {
public:
    explicit FailingLinesBuilder(std::set<std::string> failing) : failing_(std::move(failing)) {}
    // The base fills the line first, so the failure comes after the real work. Several threads may
    // run this at once, which needs no lock here because failing_ is not changed after
    // construction.
    void MakeLineData(PRLINE* line) override {
        KeptFiguresBuilder::MakeLineData(line);
        if (line->GyouKubun == GYOU_SISAN && failing_.count(line->SisanData->SisanCode) != 0) {
            throw CreateException("line of " + line->SisanData->SisanCode);
        }
    }

private:
    std::set<std::string> failing_;
};

// Every line's items as text: kind, number and the value an item points at.
std::vector<std::string> ItemsOf(CWQOutPutBase& builder) {
    std::vector<std::string> items;
    for (int32_t i = 0; i < builder.GetLineCount(); ++i) {
        const PRLINE* line = builder.GetLineDataPtr(i);
        std::string text = std::to_string(line->GyouKubun) + ":";
        if (line->ItemMap) {
            for (const auto& [id, item] : *line->ItemMap) {
                // Values are compared through their pointers, because the addresses differ from
                // build to build even when the figures agree. Doubles are written with six
                // decimals, so a smaller difference would not show.
                text += " " + std::to_string(id) + "/" + std::to_string(item.KoumokuKubun) + "/" +
                        std::to_string(item.KoumokuNo) + "=";
                if (auto s = std::get_if<const std::string*>(&item.Value)) text += **s;
                if (auto d = std::get_if<const double*>(&item.Value)) text += std::to_string(**d);
                if (auto n = std::get_if<const int32_t*>(&item.Value)) text += std::to_string(**n);
            }
        }
        if (line->TextMap) {
            for (const auto& [id, t] : *line->TextMap) text += " " + std::to_string(id) + "'" + t + "'";
        }
        items.push_back(text);
    }
    return items;
}

// The asset lines are filled on several threads; every line ends with the items one
// thread gives it, and a failing line stops the build where one thread stops it.
TEST_F(OutPutBaseTest, SeveralThreadsFillTheLinesAndStopAsOneThreadDoes) {
    SISANSYURUI* type = Type("01", "器具備品");
    for (int32_t i = 0; i < 300; ++i) {
        SISAN& s = PlainAsset("L" + std::to_string(100 + i), type);
        s.SisanMeishou = "品名" + std::to_string(i);
        // Useful lives run from 2 to 21 and repeat, so neighbouring lines differ and a line filled
        // with another one's figures is noticed.
        s.TaiyouNennsuu = 2 + i % 20;
    }
    std::vector<std::string> serial;
    {
        testing::ZVScopedEnv env("WQ_THREADS", "1");
        builder.MakeData();
        serial = ItemsOf(builder);
    }
    ASSERT_GT(serial.size(), 300u);
    for (const char* threads : {"2", "8"}) {
        SCOPED_TRACE(threads);
        testing::ZVScopedEnv env("WQ_THREADS", threads);
        builder.MakeData();
        EXPECT_EQ(ItemsOf(builder), serial);

        // The codes run from L100 to L399, so L220 is the first of the three in line order. Its
        // message must win even when L350 or L399 fails earlier on another thread.
        FailingLinesBuilder failing({"L350", "L220", "L399"});
        failing.SetData(&data);
        const CWQException e = Caught([&] { failing.MakeData(); });
        EXPECT_EQ(e.GetMessage(), "line of L220");
        ASSERT_GE(e.GetTraceCount(), 1);
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "MakeData()");
    }
}

}  // namespace
}  // namespace wq
