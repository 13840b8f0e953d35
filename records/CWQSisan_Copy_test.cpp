// The fixed assets' carry-forward as a whole: which retired assets go and which stay for
// the next fixed-asset tax declaration or a running lease, the rows written after it, and
// an asset that cannot be carried refusing the whole carry with every record kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "records/CWQSisan_CopyTestBase.h"

namespace wq {
namespace sisancopy {
namespace {

using Copy = SisanCopyTest;

// Retired in the closing year on the day, by the straight line.
SISAN Retired(SISAN s, int32_t day) {
    s.JyokyakuKubun = 1;
    s.JyokyakuNengappi = SisanCopyTest::Stored(day);
    s.JyokyakuSyurui = 1;
    s.JyokyakuKeisanhouhou = 2;
    s.JyobaikyakuKakaku = 30000;
    return s;
}

// On the fixed-asset tax declaration, as acquired on its acquisition date (day 0) or on
// the day entered for the declaration.
SISAN Declared(SISAN s, int32_t day) {
    s.ShoukyakuSisanSyurui = 1;
    if (day != 0) {
        s.SyutokuNengappiInputKubun = 1;
        s.SyuruibetuMeisaiSyutokuNengappi = SisanCopyTest::Stored(day);
    }
    return s;
}

TEST_F(Copy, RetiredAssetsStayOnlyForTheNextDeclarationOrARunningLease) {
    // Closing year April 2023 to March 2024 unless the case says otherwise; the next
    // declaration counts what was held on 1 January 2024.
    struct Case {
        const char* name;
        std::function<SISAN(Copy&)> asset;
        int32_t lease;  // -1 none, else the cancellation date (0 running)
        bool kept;
        int32_t from = 20230401;
        int32_t to = 20240331;
    };
    const std::vector<Case> cases = {
        {"retired on 1 January of the new start's year", [](Copy& t) { return Retired(t.Desk(), 20240101); }, -1,
         false},
        {"retired after 1 January of that year", [](Copy& t) { return Retired(t.Desk(), 20240215); }, -1, true},
        {"retired in the calendar year before", [](Copy& t) { return Retired(t.Desk(), 20231210); }, -1, false},
        {"declared, acquired and retired between two 1 Januaries",
         [](Copy& t) { return Retired(Declared(t.Asset(20240110, 500000, 2, 10, 0), 0), 20240215); }, -1, false},
        {"declared as acquired on another day between them",
         [](Copy& t) { return Retired(Declared(t.Desk(), 20240105), 20240215); }, -1, false},
        {"declared as acquired on 1 January and retired later that year",
         [](Copy& t) { return Retired(Declared(t.Asset(20240101, 500000, 2, 10, 0), 0), 20240215); }, -1, true},
        {"declared and acquired in an earlier year", [](Copy& t) { return Retired(Declared(t.Desk(), 0), 20240215); },
         -1, true},
        {"acquired after 1 January, not on the declaration",
         [](Copy& t) { return Retired(t.Asset(20240110, 500000, 2, 10, 0), 20240215); }, -1, true},
        {"not depreciated: another calculation case",
         [](Copy& t) {
             SISAN s = Retired(t.Desk(), 20240215);
             s.Shoukyakukubun = 2;
             s.ShoukyakuHouhou = 0;
             return s;
         },
         -1, false},
        {"retired earlier, new year in another calendar year",
         [](Copy& t) {
             SISAN s = t.Desk();
             s.JyokyakuKubun = 1;
             s.ZenkiJyokyakuKubun = 1;
             s.Kisyuchoubokakaku = 0;
             return s;
         },
         -1, false},
        {"retired earlier, new year in the same calendar year",
         [](Copy& t) {
             SISAN s = t.Desk();
             s.JyokyakuKubun = 1;
             s.ZenkiJyokyakuKubun = 1;
             s.Kisyuchoubokakaku = 0;
             return s;
         },
         -1, true, 20230101, 20230930},
        {"retired in the calendar year within a short year",
         [](Copy& t) { return Retired(t.Desk(), 20230315); }, -1, true, 20230101, 20230930},
        {"held by a running lease", [](Copy& t) { return Retired(t.Desk(), 20240101); }, 0, true},
        {"held by a lease cancelled after the year", [](Copy& t) { return Retired(t.Desk(), 20240101); }, 20240401,
         true},
        {"lease cancelled on the last day", [](Copy& t) { return Retired(t.Desk(), 20240101); }, 20240331, false},
        {"lease cancelled before the last day", [](Copy& t) { return Retired(t.Desk(), 20231210); }, 20231130, false},
        {"earlier retirement held by a running lease",
         [](Copy& t) {
             SISAN s = t.Desk();
             s.JyokyakuKubun = 1;
             s.ZenkiJyokyakuKubun = 1;
             return s;
         },
         0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_.GetSisan()->ClearData();
        data_.GetLeaseSisan()->ClearData();
        ClosingYear(c.from, c.to);
        // A continuing asset beside it, which always stays.
        const std::string other = Add(1, Desk());
        const std::string key = Add(2, c.asset(*this));
        if (c.lease >= 0) AddLease(key, c.lease);
        Carry();
        EXPECT_TRUE(Has(other));
        ASSERT_EQ(Has(key), c.kept);
        if (!c.kept) continue;
        // What stays is an asset retired in an earlier period.
        const SISAN& s = Record(key);
        EXPECT_EQ(s.JyokyakuKubun, 1);
        EXPECT_EQ(s.ZenkiJyokyakuKubun, 1);
        EXPECT_EQ(s.JyokyakuNengappi, YMDDATA{});
        EXPECT_EQ(s.JyokyakuSyurui, 0);
        EXPECT_EQ(s.JyobaikyakuKakaku, 0);
        EXPECT_EQ(s.Kisyuchoubokakaku, 0);
    }
}

// Sold, or disposed of in place, on 11 August 2024, after the closing year April 2023 to
// March 2024: held all of that year, the desk closes it at 700,000 - 1,000,000 x 0.100 =
// 600,000, opens the new year there and keeps its disposal for the year the date lies in.
// Before, the sold desk became an asset retired earlier and the one disposed of in place
// an asset with nothing left, both opening at 0.
TEST_F(Copy, AnAssetDisposedOfAfterTheYearIsCarriedAsHeldWithItsDisposal) {
    const YMDDATA day = Stored(20240811);
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "sold");
        data_.GetSisan()->ClearData();
        SISAN desk = Desk();
        if (inPlace) {
            desk.YuushiUmn = 1;
            desk.YuushiJyokyaku = day;
            desk.YuushiKeisanhouhou = 2;
        } else {
            desk = Retired(desk, 20240811);
        }
        const std::string key = Add(1, desk);
        Carry();
        ASSERT_TRUE(Has(key));
        const SISAN& s = Record(key);
        EXPECT_EQ(s.Kisyuchoubokakaku, 600000);
        EXPECT_EQ(s.ZenkiJyokyakuKubun, 0);
        const YMDDATA& kept = inPlace ? s.YuushiJyokyaku : s.JyokyakuNengappi;
        EXPECT_EQ(inPlace ? s.YuushiUmn : s.JyokyakuKubun, 1);
        EXPECT_EQ(kept.era, day.era);
        EXPECT_EQ(kept.year, day.year);
        EXPECT_EQ(kept.month, 8);
        EXPECT_EQ(kept.day, 11);
        if (!inPlace) {
            EXPECT_EQ(s.JyobaikyakuKakaku, 30000);
        }
    }
}

TEST_F(Copy, AssetsRetiredInPlaceStayOnlyWhenFinallyDisposedOfAfterTheFirstOfJanuary) {
    struct Case {
        const char* name;
        int32_t jyokyaku;
        int32_t shobun;
        bool kept;
    };
    const Case cases[] = {
        {"retired in place and disposed of in the new start's year", 20240201, 20240301, true},
        {"retired in place on 1 January", 20240101, 20240301, false},
        {"retired in place and disposed of in different calendar years", 20231101, 20240301, false},
        {"both in the calendar year before the new start's", 20231001, 20231101, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_.GetSisan()->ClearData();
        SISAN s = Desk();
        s.YuushiUmn = 1;
        s.YuushiJyokyaku = Stored(c.jyokyaku);
        s.YuushiKeisanhouhou = 2;
        s.YuushiShobunUmn = 1;
        s.YuushiShobun = Stored(c.shobun);
        const std::string key = Add(1, s);
        Carry();
        ASSERT_EQ(Has(key), c.kept);
        if (!c.kept) continue;
        const SISAN& r = Record(key);
        EXPECT_EQ(r.YuushiUmn, 0);
        EXPECT_EQ(r.YuushiShobunUmn, 0);
        EXPECT_EQ(r.YuushiShobun, YMDDATA{});
        EXPECT_EQ(r.JyokyakuKubun, 1);
        EXPECT_EQ(r.ZenkiJyokyakuKubun, 1);
    }
}

TEST_F(Copy, AnAssetRetiredInPlaceWithoutDisposalStaysSoWithNothingToCarry) {
    SISAN s = Desk();
    s.YuushiUmn = 1;
    s.YuushiJyokyaku = Stored(20231001);
    s.YuushiKeisanhouhou = 2;
    s.GensonKanendoFlag = 1;
    s.GensonKSonsituRui = 50000;
    s.ZoukaJissiKubun = 1;
    s.ZoukaWriai = 30;
    const std::string key = Add(1, s);
    Carry();
    ASSERT_TRUE(Has(key));
    const SISAN& r = Record(key);
    EXPECT_EQ(r.YuushiUmn, 1);
    EXPECT_EQ(r.YuushiJyokyaku.year, Stored(20231001).year);
    EXPECT_EQ(r.JyokyakuKubun, 0);
    EXPECT_EQ(r.Kisyuchoubokakaku, 0);
    EXPECT_EQ(r.KisyuShoukyakuKafusoku, 0);
    EXPECT_EQ(r.GensonKanendoFlag, 0);
    EXPECT_EQ(r.GensonKSonsituRui, 0);
    EXPECT_EQ(r.ZoukaJissiKubun, 0);
    EXPECT_EQ(r.ZoukaWriai, 0);
}

TEST_F(Copy, WritesTheCarriedTableInArrayOrder) {
    const std::string first = Add(1, Desk());
    Add(2, Retired(Desk(), 20231210));
    const std::string third = Add(3, Desk());
    Carry();
    EXPECT_EQ(Table().GetDataCount(), 2);
    EXPECT_EQ(Table().IsExist("000200"), 0);
    EXPECT_EQ(Rows("WqSisan", {"DataCounter", "SisanCode", "Kisyuchoubokakaku", "ShoukyakuJishiritu"}),
              (std::vector<std::vector<std::string>>{{"0", "0001", "600000.0", "100"},
                                                     {"1", "0003", "600000.0", "100"}}));
    EXPECT_EQ(Record(first).Kisyuchoubokakaku, 600000);
    EXPECT_EQ(Record(third).Kisyuchoubokakaku, 600000);
}

TEST_F(Copy, AnAssetThatCannotBeCarriedRefusesTheCarryAndNamesIt) {
    const std::string first = Add(1, Desk());
    SISAN bad = Desk();
    bad.AssyukuKeiriKubun = 7;
    bad.SisanMeishou = "応接セット";
    Add(2, bad);
    db_->StartTransaction();
    const CWQException e = CaughtWQ([&] {
        Table().CopyData(nullptr, Date(20230401), Date(20240331), Date(20240401));
    });
    db_->Rollback();
    EXPECT_NE(e.GetMessage().find("圧縮記帳の区分が不正です。"), std::string::npos) << e.GetMessage();
    EXPECT_NE(e.GetMessage().find("資産コード[0002]　名称[応接セット]"), std::string::npos) << e.GetMessage();
    // Nothing carried, nothing written.
    EXPECT_EQ(Table().GetDataCount(), 2);
    EXPECT_EQ(Record(first).Kisyuchoubokakaku, 700000);
    EXPECT_EQ(Record(first).Kimatuchoubokakaku, 0);
    EXPECT_TRUE(Rows("WqSisan", {"SisanCode"}).empty());
}

TEST_F(Copy, RefusesDatesThatAreNoCarryForward) {
    Add(1, Desk());
    const CWQException e = CaughtWQ([&] {
        Table().CopyData(nullptr, Date(20230401), Date(20240331), Date(20230401));
    });
    EXPECT_EQ(e.GetMessage(), "固定資産の翌期繰越の事業年度が正しくありません。");
    EXPECT_EQ(Record("000100").Kisyuchoubokakaku, 700000);
}

}  // namespace
}  // namespace sisancopy
}  // namespace wq
