// The fixed-asset calculator's calling protocol, rounding by the business's rounding
// kinds and its statutory rate getters.
#include "calc/CSisanCalc.h"

#include <gtest/gtest.h>

#include <functional>

#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "model/SISAN.h"

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
namespace wq {
namespace {

// Each test makes its own CSisanCalc instead of sharing one here, because several tests check what
// a calculator does before SetData() or SetJigyounendoData() has been called on it.
class CSisanCalcTest : public ::testing::Test {
protected:
    // The settings object reads the registry store; each test gets an empty one.
    testing::ScopedRegistryHome home;
    void SetUp() override { data.CreateClass(); }

    // Only ymd is set by hand; SetWareki() then works on the same struct, so the tests pass dates
    // prepared by the data set's own date calculator.
    YMDDATA Date(int32_t ymd) {
        YMDDATA d;
        d.ymd = ymd;
        data.GetYMDCalc()->SetWareki(&d);
        return d;
    }

    // Returns a reference into the data set, so a kind written here in mid-test takes effect on
    // the calculator's next call without another SetData().
    KANYOSAKI& Business() { return *data.GetKanyosaki()->GetData(); }

    // Must stay declared after home: members are built in order and destroyed in reverse, so the
    // empty registry store is there before the data set and outlives it.
    CWQData data;
};

// Returns a copy of the exception so that message and trace can be checked after the catch. When
// nothing is thrown the failure is non-fatal and the test goes on with a default exception; an
// exception of another type passes through.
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

// The 123 put into the record is a marker: it must survive, which shows that the refusal comes
// before this result field is cleared or computed.
TEST_F(CSisanCalcTest, CalcAllRefusesUntilTheFiscalYearIsGiven) {
    CSisanCalc calc;
    calc.SetData(&data);
    calc.SetKeisanSiteibi(20240331, 2, 1);
    SISAN s;
    s.ToukiShoukyakugaku = 123;
    CWQException e = Caught([&] { calc.CalcAll(&s); });
    EXPECT_EQ(e.GetMessage(), "[SetJigyounendoData()]関数が実行されていません。");
    // ASSERT rather than EXPECT, since the next lines read entry 0 and need it to exist.
    ASSERT_EQ(e.GetTraceCount(), 1);
    EXPECT_EQ(e.GetTrace(0).className, "CSisanCalc");
    EXPECT_EQ(e.GetTrace(0).function, "CalcAll()");
    EXPECT_EQ(s.ToukiShoukyakugaku, 123);
    EXPECT_FALSE(calc.IsReady());
}

TEST_F(CSisanCalcTest, BindingTakesTheFiscalBlockAndKeepsTheCalculationDate) {
    CSisanCalc calc;
    calc.SetData(&data);
    calc.SetJigyounendoData(Date(20230401), Date(20240331), Date(20230701), YMDDATA{});
    EXPECT_TRUE(calc.IsReady());
    EXPECT_EQ(calc.GetNendoData().ToukiFromYMD.ymd, 20230701);
    // The third date moves the start to 1 July 2023, so July to March counts 9 months, not the 12
    // from April.
    EXPECT_EQ(calc.GetNendoData().ToukiTukisuu, 9);
    calc.SetKeisanSiteibi(20231231, 2, 1);
    EXPECT_EQ(calc.GetKeisanSiteibi(), 20231231);
    // Both other arguments differ from the call before (2, 1), so a value left over from it would
    // show.
    calc.SetKeisanSiteibi(20240331, 0, 2);
    EXPECT_EQ(calc.GetKeisanSiteibi(), 20240331);
    EXPECT_EQ(calc.GetCyukanTukisuuMode(), 0);
    EXPECT_EQ(calc.GetKessanKubun(), 2);
}

TEST_F(CSisanCalcTest, FiscalYearWithoutADataSetIsRefused) {
    CSisanCalc calc;
    CWQException e = Caught([&] { calc.SetJigyounendoData(Date(20230401), Date(20240331), {}, {}); });
    EXPECT_EQ(e.GetMessage(), "[SetWQData()]関数が実行されていません。");
    // The called method is looked for at the end of the trace, so entries recorded before it do
    // not matter.
    EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "SetJigyounendoData()");
    EXPECT_FALSE(calc.IsReady());
}

// Kind 1 cuts toward zero (-1234.5 to -1234), kind 2 goes away from zero (1234.4 to 1235) and kind
// 3 rounds halves away from zero (-1234.5 to -1235). The kind is an argument, so no data set is
// bound.
TEST_F(CSisanCalcTest, RoundingByKind) {
    struct Case {
        double amount;
        int32_t kind;
        double rounded;
    };
    const Case cases[] = {
        {1234.5, 1, 1234},   {1234.5, 2, 1235},   {1234.5, 3, 1235},   {-1234.5, 1, -1234},
        {-1234.5, 2, -1235}, {-1234.5, 3, -1235}, {1234.4, 1, 1234},   {1234.4, 2, 1235},
        {1234.4, 3, 1234},   {100000.0 / 3, 1, 33333}, {100000.0 / 3, 2, 33334}, {-0.4, 3, 0},
    };
    CSisanCalc calc;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.amount << " kind " << c.kind);
        EXPECT_EQ(calc.RoundByKind(c.amount, c.kind), c.rounded);
    }
    EXPECT_EQ(calc.ChangeBcdMode(1), 0x100);
    EXPECT_EQ(calc.ChangeBcdMode(2), 0x200);
    EXPECT_EQ(calc.ChangeBcdMode(3), 0x400);
}

TEST_F(CSisanCalcTest, RoundingFollowsTheBusinessAndRefusesAnUnsetKind) {
    CSisanCalc calc;
    calc.SetData(&data);
    Business().HasuuSyoukyaku = 2;
    Business().HasuuZanzon = 1;
    // The amounts tell the two settings apart: with the kinds swapped, 1000.01 would be cut to
    // 1000 and 1000.99 raised to 1001.
    EXPECT_EQ(calc.RoundSyoukyaku(1000.01), 1001);
    EXPECT_EQ(calc.RoundZanzon(1000.99), 1000);
    // The kind comes from the settings, so the message sends the person there.
    Business().HasuuSyoukyaku = 0;
    CWQException e = Caught([&] { calc.RoundSyoukyaku(1000.01); });
    EXPECT_EQ(e.GetMessage(),
              "[ENZAN_HASUU_KUBUN]の値が不正です。\nテーブル[WqKanyosaki]　列[HasuuSyoukyaku]："
              "端数処理の区分は1（切り捨て）・2（切り上げ）・3（四捨五入）のいずれかです。");
    EXPECT_EQ(e.GetTrace(0).function, "SyoukyakuBcdMode()");
    // Made valid again, so that the next refusal can come only from HasuuZanzon.
    Business().HasuuSyoukyaku = 2;
    Business().HasuuZanzon = 0;
    e = Caught([&] { calc.RoundZanzon(1000.99); });
    EXPECT_NE(e.GetMessage().find("テーブル[WqKanyosaki]　列[HasuuZanzon]"), std::string::npos) << e.GetMessage();
    // A record's own rounding field is no setting: the message names none.
    e = Caught([&] { calc.RoundByKind(1000.99, 0); });
    EXPECT_EQ(e.GetMessage(), "[ENZAN_HASUU_KUBUN]の値が不正です。");
}

TEST_F(CSisanCalcTest, RatesComeFromTheStatutoryTables) {
    CSisanCalc calc;
    const YMDDATA before2012 = Date(20110401);
    const YMDDATA from2012 = Date(20120401);
    // Rates are whole thousandths: 100 is 0.100 for life 10.
    EXPECT_EQ(calc.GetShoukyakurituTeigaku(10), 100);
    EXPECT_EQ(calc.GetShoukyakurituTeigakuKyuu(3), 333);
    EXPECT_EQ(calc.GetShoukyakurituTeirituKyuu(5), 369);
    // 2.0 / 10 = 0.200 from April 2012, against 2.5 / 10 = 0.250 before it.
    EXPECT_EQ(calc.GetShoukyakurituTeiritu(10, from2012, 0, 0), 200);
    EXPECT_EQ(calc.GetShoukyakurituTeiritu(10, before2012, 0, 0), 250);
    // The asset's own transitional choice wins over its acquisition date.
    EXPECT_EQ(calc.GetShoukyakurituTeiritu(10, before2012, 1, 2), 200);
    EXPECT_EQ(calc.GetHoshouritu(50, from2012, 0, 0), 1440);
    EXPECT_EQ(calc.GetKaiteiShoukyakuritu(50, before2012, 0, 0), 53);
    // Both residual rates follow from the 0.369 above: 1 - 0.369 / 2 = 0.8155, cut to 815, and 1 -
    // 0.369 = 0.631.
    EXPECT_EQ(calc.GetZanzonrituSyonen(5), 815);
    EXPECT_EQ(calc.GetZanzonritu(5), 631);
    // A life above 100 gives rate 0 here without an exception, while GetKaiteiShoukyakuritu()
    // refuses 101.
    EXPECT_EQ(calc.GetShoukyakurituTeigaku(101), 0);
}

TEST_F(CSisanCalcTest, ALifeNoTableHoldsIsAProgramError) {
    CSisanCalc calc;
    const YMDDATA d = Date(20240401);
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"GetShoukyakurituTeigaku()", [&] { calc.GetShoukyakurituTeigaku(-1); }},
        {"GetZanzonritu()", [&] { calc.GetZanzonritu(-3); }},
        {"GetKaiteiShoukyakuritu()", [&] { calc.GetKaiteiShoukyakuritu(101, d, 0, 0); }},
        {"GetHoshouritu()", [&] { calc.GetHoshouritu(-1, d, 0, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CWQException e = Caught(c.call);
        EXPECT_EQ(e.GetMessage(), "[TAIYOU_NENNSUU]の値が不正です。");
        // Entry 0 names the getter itself, so each one must record its own name when it refuses a
        // life.
        EXPECT_EQ(e.GetTrace(0).function, c.name);
    }
}

}  // namespace
}  // namespace wq
