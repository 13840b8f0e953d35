// The calculation case and status code of fixed-asset records, with the date classes and
// the disposal class of the statements. The fiscal year runs from 1 April 2023 to
// 31 March 2024.
#include <functional>

#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

using CaseTest = SisanCalcTest;

// Each row lays its type record and its three class fields over the same base asset, then checks
// either the returned case or the exception. The class fields decide before the type does: with a
// Shoukyakukubun of 2 even a null type gives case 4, while with 1 the null type is an error.
TEST_F(CaseTest, CalculationCaseByClassAndMethod) {
    SISANSYURUI kurinobe;
    kurinobe.BunriuKubun = 4;
    SISANSYURUI toushi;
    toushi.BunriuKubun = 3;
    SISANSYURUI unknown;
    unknown.BunriuKubun = 7;
    const struct {
        SISANSYURUI* type;
        int32_t shoukyakukubun, sokuji, houhou;
        int32_t dataCase;
        // An empty text marks a row that must return dataCase. Any other text is the exact message
        // of the expected exception, and the row's dataCase is then not compared.
        const char* error;
    } cases[] = {
        {&yuukei, 1, 0, 1, 1, ""},  {&yuukei, 1, 0, 2, 2, ""},  {&yuukei, 1, 0, 3, 6, ""},
        {&yuukei, 1, 0, 4, 7, ""},  {&yuukei, 1, 0, 5, 3, ""},  {&yuukei, 1, 0, 6, 9, ""},
        {&yuukei, 1, 1, 2, 8, ""},
        {&yuukei, 1, 0, 0, 0, "償却方法のデータ区分が不正です。"},
        // An intangible asset knows no immediate write-off.
        {&mukei, 1, 1, 2, 5, ""},   {&mukei, 1, 0, 5, 3, ""},   {&mukei, 1, 0, 6, 10, ""},
        {&mukei, 1, 0, 1, 0, "[無形固定資産]で不正な償却方法が設定されています。"},
        // A deferred asset: arbitrary depreciation as intangible, the rest as tangible.
        {&kurinobe, 1, 1, 6, 10, ""}, {&kurinobe, 1, 1, 1, 8, ""}, {&kurinobe, 1, 0, 1, 1, ""},
        {&toushi, 1, 0, 2, 0, "[投資等]-[有形固定資産]が設定されています。"},
        {&unknown, 1, 0, 2, 0, "資産分類区分の設定が不正です。"},
        {nullptr, 1, 0, 2, 0, "資産種類の設定がされていません。"},
        // Not depreciated, whatever the type, even without one.
        {nullptr, 2, 0, 1, 4, ""},
        {&yuukei, 0, 0, 1, 0, "償却区分の設定が不正です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shoukyakukubun << "/" << c.sokuji << "/" << c.houhou);
        SISAN s = Asset(20200401, 100000, c.houhou, 5);
        // Replaces whatever type record Asset() gave, so that the nullptr rows really reach
        // DataCase() without a type.
        s.SisanSyuruiRecord = c.type;
        s.Shoukyakukubun = c.shoukyakukubun;
        s.SokujishoukyakuKubun = c.sokuji;
        if (*c.error == '\0') {
            EXPECT_EQ(calc.DataCase(&s), c.dataCase);
        } else {
            CWQException e = Caught([&] { calc.DataCase(&s); });
            EXPECT_EQ(e.GetMessage(), c.error);
            // Entry 0 is the method that threw. Checking it as well as the message makes sure the
            // error comes from DataCase() itself and not from a helper below it.
            EXPECT_EQ(e.GetTrace(0).function, "DataCase()");
        }
    }
}

// The five digits are read separately. The first is 1 for an asset new to the period and 2 for an
// older one; the second is 1 or 2 for a disposal in place in the period or before it; the third is
// 1 for its final disposal. The fourth is 1 for a disposal in the period and 2 for an earlier one,
// and the last is the method. So 21111 is an older asset disposed in place by method 1 and finally
// disposed, both in the period.
TEST_F(CaseTest, StatusCodeFromTheDatesAsOfTheCalculationDate) {
    // The calculation date lies inside the fiscal year, so events up to 31 December 2023 count and
    // those from January to March 2024 are treated as not having happened yet.
    calc.SetKeisanSiteibi(20231231, 2, 1);
    const struct {
        const char* name;
        std::function<void(SISAN&)> set;
        // Second argument of DataKubun(). It matters for an empty service date: 0 gives status 0,
        // while 1 gives 20000 as if the asset had long been in service.
        int32_t flag;
        int32_t kubun;
    } cases[] = {
        {"in service before the period", [](SISAN&) {}, 0, 20000},
        {"put in service on the period start", [&](SISAN& s) { s.KyouyouNengappi = Date(20230401); }, 0, 10000},
        {"put in service on the calculation date", [&](SISAN& s) { s.KyouyouNengappi = Date(20231231); }, 0, 10000},
        {"put in service after the calculation date", [&](SISAN& s) { s.KyouyouNengappi = Date(20240101); }, 0, 0},
        {"not yet in service", [](SISAN& s) { s.KyouyouNengappi = YMDDATA{}; }, 0, 0},
        {"not yet in service, counted as in service", [](SISAN& s) { s.KyouyouNengappi = YMDDATA{}; }, 1, 20000},
        {"disposed by method 1",
         [&](SISAN& s) {
             s.JyokyakuKubun = 1;
             s.JyokyakuNengappi = Date(20231015);
             s.JyokyakuKeisanhouhou = 1;
         },
         0, 20011},
        {"disposed by method 2",
         [&](SISAN& s) {
             s.JyokyakuKubun = 1;
             s.JyokyakuNengappi = Date(20231015);
             s.JyokyakuKeisanhouhou = 2;
         },
         0, 20012},
        {"disposed after the calculation date, inside the period",
         [&](SISAN& s) {
             s.JyokyakuKubun = 1;
             s.JyokyakuNengappi = Date(20240115);
         },
         0, 20000},
        {"disposed in an earlier period",
         [](SISAN& s) {
             s.JyokyakuKubun = 1;
             s.ZenkiJyokyakuKubun = 1;
         },
         0, 20020},
        {"new to the period yet disposed in an earlier one",
         [&](SISAN& s) {
             // The two facts contradict each other, since an asset that entered service in May
             // 2023 cannot have left in an earlier period. The expected status is 0, not an
             // exception.
             s.KyouyouNengappi = Date(20230501);
             s.JyokyakuKubun = 1;
             s.ZenkiJyokyakuKubun = 1;
         },
         0, 0},
        {"new and disposed in the period by method 2",
         [&](SISAN& s) {
             s.KyouyouNengappi = Date(20230501);
             s.JyokyakuKubun = 1;
             s.JyokyakuNengappi = Date(20231015);
             s.JyokyakuKeisanhouhou = 2;
         },
         0, 10012},
        {"disposed in place in the period by method 2",
         [&](SISAN& s) {
             s.YuushiUmn = 1;
             s.YuushiJyokyaku = Date(20231015);
             s.YuushiKeisanhouhou = 2;
         },
         0, 21012},
        {"disposed in place before the period",
         [&](SISAN& s) {
             s.YuushiUmn = 1;
             // No method is set here, because a disposal in place before the period leaves the
             // last two digits at 0.
             s.YuushiJyokyaku = Date(20220101);
         },
         0, 22000},
        {"disposed in place before, finally disposed in the period",
         [&](SISAN& s) {
             s.YuushiUmn = 1;
             s.YuushiJyokyaku = Date(20220101);
             s.YuushiShobunUmn = 1;
             s.YuushiShobun = Date(20230601);
         },
         0, 22100},
        {"disposed in place and finally disposed in the period",
         [&](SISAN& s) {
             s.YuushiUmn = 1;
             s.YuushiJyokyaku = Date(20230501);
             s.YuushiKeisanhouhou = 1;
             s.YuushiShobunUmn = 1;
             s.YuushiShobun = Date(20230601);
         },
         0, 21111},
        {"final disposal after the calculation date",
         [&](SISAN& s) {
             s.YuushiUmn = 1;
             s.YuushiJyokyaku = Date(20230501);
             s.YuushiKeisanhouhou = 1;
             s.YuushiShobunUmn = 1;
             // Only the final disposal falls after the calculation date. The third digit therefore
             // stays 0, while the disposal in place of May 2023 still counts.
             s.YuushiShobun = Date(20240201);
         },
         0, 21011},
        {"a disposal date that is no date",
         [&](SISAN& s) {
             s.JyokyakuKubun = 1;
             s.JyokyakuNengappi = Date(20231015);
             // An impossible month makes the whole status 0, although the service date alone would
             // give 20000.
             s.JyokyakuNengappi.month = 13;
         },
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SISAN s = Asset(20200401, 100000, 2, 5);
        c.set(s);
        EXPECT_EQ(calc.DataKubun(&s, c.flag), c.kubun);
    }
}

// DataKubun() also writes to the record: a missing disposal method becomes 2 and an unknown method
// in place becomes 1. Callers that read these fields afterwards see the changed values.
TEST_F(CaseTest, UnsetMethodsAreTurnedIntoTheirDefaults) {
    SISAN s = Asset(20200401, 100000, 2, 5);
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = Date(20231015);
    EXPECT_EQ(calc.DataKubun(&s, 0), 20012);
    EXPECT_EQ(s.JyokyakuKeisanhouhou, 2);

    SISAN t = Asset(20200401, 100000, 2, 5);
    t.YuushiUmn = 1;
    t.YuushiJyokyaku = Date(20231015);
    t.YuushiKeisanhouhou = 7;
    EXPECT_EQ(calc.DataKubun(&t, 0), 21011);
    EXPECT_EQ(t.YuushiKeisanhouhou, 1);

    SISAN u = Asset(20200401, 100000, 2, 5);
    u.JyokyakuKubun = 1;
    u.JyokyakuNengappi = Date(20231015);
    // A final disposal method outside the known ones is rejected, unlike the unknown method 7 in
    // place above. The trace runs from the inner helper outwards to DataKubun().
    u.JyokyakuKeisanhouhou = 3;
    CWQException e = Caught([&] { calc.DataKubun(&u, 0); });
    EXPECT_EQ(e.GetMessage(), "除却方法の区分が不正です。");
    EXPECT_EQ(e.GetTrace(0).function, "GetDataKubunJyokyaku()");
    EXPECT_EQ(e.GetTrace(1).function, "DataKubun()");
}

TEST_F(CaseTest, DateClassesPlaceTheBoundariesInside) {
    calc.SetKeisanSiteibi(20231231, 2, 1);
    const struct {
        int32_t ymd, syutoku, kyouyou;
    } cases[] = {
        {20230331, 1, 16}, {20230401, 2, 17}, {20231231, 2, 17}, {20240101, 3, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ymd);
        // Asset() puts the date into both the acquisition and the service block, so one row serves
        // both classes.
        SISAN s = Asset(c.ymd, 100000, 2, 5);
        EXPECT_EQ(calc.GetDataKubunSyutoku(&s), c.syutoku);
        EXPECT_EQ(calc.GetDataKubunKyouyou(&s), c.kyouyou);
    }
    SISAN bad = Asset(20230501, 100000, 2, 5);
    // An unusable acquisition date gives class 0 and no exception.
    bad.SyutokuNengappi.month = 13;
    EXPECT_EQ(calc.GetDataKubunSyutoku(&bad), 0);
}

// The disposals of 1 February 2024 count here although the calculation date is 31 December 2023.
// DataKubun() would leave them out. An unset method is classed like method 2.
TEST_F(CaseTest, DisposalClassOfTheStatementsIgnoresTheCalculationDate) {
    calc.SetKeisanSiteibi(20231231, 2, 1);
    const struct {
        const char* name;
        std::function<void(SISAN&)> set;
        int32_t kubun;
    } cases[] = {
        {"held", [](SISAN&) {}, 0},
        {"earlier period", [](SISAN& s) { s.JyokyakuKubun = 1, s.ZenkiJyokyakuKubun = 1; }, 1},
        {"method 1 after the calculation date",
         [&](SISAN& s) { s.JyokyakuKubun = 1, s.JyokyakuKeisanhouhou = 1, s.JyokyakuNengappi = Date(20240201); }, 2},
        {"method unset", [&](SISAN& s) { s.JyokyakuKubun = 1, s.JyokyakuNengappi = Date(20240201); }, 3},
        {"in place before the period", [&](SISAN& s) { s.YuushiUmn = 1, s.YuushiJyokyaku = Date(20230331); }, 4},
        {"in place from the period start", [&](SISAN& s) { s.YuushiUmn = 1, s.YuushiJyokyaku = Date(20230401); }, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SISAN s = Asset(20200401, 100000, 2, 5);
        c.set(s);
        EXPECT_EQ(calc.GetJyokyakuKubun(&s), c.kubun);
    }
    // The flag for a disposal in place is set but its date is left empty, which this method
    // answers with an exception instead of a class.
    SISAN bad = Asset(20200401, 100000, 2, 5);
    bad.YuushiUmn = 1;
    CWQException e = Caught([&] { calc.GetJyokyakuKubun(&bad); });
    EXPECT_EQ(e.GetMessage(), "有姿除却年月日が不正です。");
}

TEST_F(CaseTest, OldSystemClassAcrossTheChangeOfRules) {
    // A year straddling 1 April 2007: above the 5% amount 1, at it 3.
    Year(20070101, 20071231);
    SISAN s = Asset(20000101, 1000000, 1, 10);
    s.Kisyuchoubokakaku = 60000;
    s.Sashihikikagaku5Per = 50000;
    EXPECT_EQ(calc.GetKyuuSeidoKubun(&s), 1);
    s.Kisyuchoubokakaku = 50000;
    EXPECT_EQ(calc.GetKyuuSeidoKubun(&s), 3);
    // A later year: 2 in the five-year write-off, 1 before it.
    Year(20080101, 20081231);
    // The opening book value is still the 50000 set above, equal to the 5% amount of a cost of
    // 1000000.
    EXPECT_EQ(calc.GetKyuuSeidoKubun(&s), 2);
    s.Kisyuchoubokakaku = 60000;
    EXPECT_EQ(calc.GetKyuuSeidoKubun(&s), 1);
    // New-system assets and years before the change have no class.
    SISAN n = Asset(20070401, 1000000, 1, 10);
    // The asset is acquired on 1 April 2007, the first day of the new system, so it must already
    // be without a class.
    EXPECT_EQ(calc.GetKyuuSeidoKubun(&n), -1);
    Year(20060101, 20061231);
    EXPECT_EQ(calc.GetKyuuSeidoKubun(&s), -1);
}

TEST_F(CaseTest, HalfYearConventionEndsByTheKindOfBusiness) {
    Year(19980101, 19981231);
    SISAN s = Asset(19980401, 100000, 2, 5);
    s.CyutoKeisanKubun = 2;
    // The method corrects the record in place, turning 2 into 1 for an asset acquired on the
    // boundary day. The one acquired a day earlier keeps its 2.
    calc.AjustCyuutoKeisanhou(&s);
    EXPECT_EQ(s.CyutoKeisanKubun, 1);
    SISAN t = Asset(19980331, 100000, 2, 5);
    t.CyutoKeisanKubun = 2;
    calc.AjustCyuutoKeisanhou(&t);
    EXPECT_EQ(t.CyutoKeisanKubun, 2);
    // An individual since 1 January 1998.
    Business().HojinKojinKubun = 2;
    // The same record is used again: its 2 survived the first call, so the change to 1 comes from
    // the kind of business alone.
    calc.AjustCyuutoKeisanhou(&t);
    EXPECT_EQ(t.CyutoKeisanKubun, 1);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
