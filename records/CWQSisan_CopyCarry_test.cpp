// One continuing fixed asset carried into the next fiscal year: its opening values, the
// region transfer of a new declaration year, the idle months, the switch of a 200%
// declining balance to its revised cost, the impairment moved to the earlier block and a
// written-off deferred asset dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/CWQSisan_CopyTestBase.h"

namespace wq {
namespace sisancopy {
namespace {

using CarryTest = SisanCopyTest;

TEST_F(CarryTest, AContinuingAssetOpensAtItsClosingValues) {
    SISAN s = Desk();
    // Booked at 80% of the ordinary 100,000 and its 30% increase: 104,000.
    s.ShoukyakuJishiritu = 80;
    s.ZoukaJissiKubun = 1;
    s.ZoukaWriai = 30;
    s.HyoukasonZenkiRuikei = 30000;
    s.HyoukasonTouki = 50000;
    s.ZoukajiyuuInputKubun = 1;
    const std::string key = Add(1, s);
    Carry();
    const SISAN& r = Record(key);
    // 700,000 less 104,000 and the 50,000 valuation loss of the year.
    EXPECT_EQ(r.Kisyuchoubokakaku, 546000);
    EXPECT_EQ(r.ShoukyakuJishiritu, 100);
    EXPECT_EQ(r.HyoukasonZenkiRuikei, 80000);
    EXPECT_EQ(r.HyoukasonTouki, 0);
    EXPECT_EQ(r.ZoukaJissiKubun, 0);
    EXPECT_EQ(r.ZoukaWriai, 0);
    EXPECT_EQ(r.ZoukajiyuuInputKubun, 0);
    EXPECT_EQ(Rows("WqSisan", {"Kisyuchoubokakaku", "ShoukyakuJishiritu", "HyoukasonZenkiRuikei", "HyoukasonTouki"}),
              (std::vector<std::vector<std::string>>{{"546000.0", "100", "80000.0", "0.0"}}));
}

TEST_F(CarryTest, AnExcessOfDepreciationIsCarriedAsTheOpeningExcess) {
    SISAN s = Desk();
    s.ToukishoukyakugakuInputKubun = 1;
    s.ToukishoukyakugakuInput = 150000;
    const std::string key = Add(1, s);
    Carry();
    const SISAN& r = Record(key);
    // 150,000 booked against a limit of 100,000.
    EXPECT_EQ(r.Kisyuchoubokakaku, 550000);
    EXPECT_EQ(r.KisyuShoukyakuKafusoku, 50000);
    EXPECT_EQ(r.ToukishoukyakugakuInputKubun, 0);
    EXPECT_EQ(r.ToukishoukyakugakuInput, 0);
}

class CarryRegion : public CarryTest {
protected:
    void SetUp() override {
        CarryTest::SetUp();
        data_.GetTiiki()->SetCodeLength(3);
        data_.GetTiiki()->Insert("001", "本店");
        data_.GetTiiki()->Insert("002", "支店");
    }
    TIIKI* Region(const std::string& code) { return static_cast<TIIKI*>(data_.GetTiiki()->GetDataPtr(code)); }

    SISAN InRegion001() {
        SISAN s = Desk();
        s.TiikiCode = "001";
        s.TiikiRecord = Region("001");
        s.TiikiZenkaiCode = "001";
        s.TiikiZenkaiRecord = Region("001");
        return s;
    }
    static void MovedTo(SISAN& s, int entry, const std::string& code, TIIKI* region) {
        s.IdouJissiFlag = 1;
        s.Idou.Edit(entry).IdouInputFlag = 1;
        s.Idou.Edit(entry).IdouNengappi = Date(20231001);
        s.Idou.Edit(entry).IdouTiikiCode = code;
        s.Idou.Edit(entry).IdouTiikiRecord = region;
    }
};

TEST_F(CarryRegion, ATransferToAnotherRegionTakesEffectInTheNewDeclarationYear) {
    SISAN s = InRegion001();
    MovedTo(s, 0, "001", Region("001"));
    MovedTo(s, 2, "002", Region("002"));
    const std::string moved = Add(1, s);
    const std::string stayed = Add(2, InRegion001());
    Carry();
    const SISAN& r = Record(moved);
    EXPECT_EQ(r.TiikiCode, "002");
    EXPECT_EQ(r.TiikiRecord, Region("002"));
    EXPECT_EQ(r.TiikiZenkaiCode, "001");
    EXPECT_EQ(r.TiikiZenkaiRecord, Region("001"));
    EXPECT_EQ(r.IdouUmu, 1);
    // The transfers of the year are done with.
    EXPECT_EQ(r.IdouJissiFlag, 0);
    EXPECT_EQ(r.Idou[2].IdouInputFlag, 0);
    EXPECT_TRUE(r.Idou[2].IdouTiikiCode.empty());
    EXPECT_EQ(Record(stayed).IdouUmu, 0);
    EXPECT_EQ(Record(stayed).TiikiZenkaiCode, "001");
    const std::string n001 = Region("001")->NaibuCode;
    const std::string n002 = Region("002")->NaibuCode;
    EXPECT_EQ(Rows("WqSisan", {"SisanCode", "TiikiNaibuCode", "TiikiNaibuCodeZenkai", "IdouUmu"}),
              (std::vector<std::vector<std::string>>{{"0001", n002, n001, "1"}, {"0002", n001, n001, "0"}}));
}

TEST_F(CarryRegion, WithinOneDeclarationYearTheRegionStaysAndTheTransfersAreCleared) {
    ClosingYear(20230101, 20230930);
    SISAN s = InRegion001();
    MovedTo(s, 0, "002", Region("002"));
    const std::string key = Add(1, s);
    Carry();
    const SISAN& r = Record(key);
    EXPECT_EQ(r.TiikiCode, "001");
    EXPECT_EQ(r.IdouUmu, 0);
    EXPECT_EQ(r.IdouJissiFlag, 0);
}

// An obligation recognised on 1 April 2023 to pay 1,000,000 in three years, discounted at
// 2%: 942,322, capitalised and written off over 3 years at 0.334; interest 18,846 and
// 19,223 in the first two years.
TEST_F(CarryTest, TheRetirementObligationOpensAtItsClosingValues) {
    SISAN s = Asset(20230401, 1000000, 2, 3, 0);
    s.JyokyosaimuKeijyouFlag = 1;
    s.JyokyosaimuKeijyouNengappi = Stored(20230401);
    s.JyokyosaimuMitumorigaku = 1000000;
    s.JyokyosaimuWaribikiritu = 20000;
    s.JyokyosaimuHasuu2Genzaikati = 1;
    s.JyokyosaimuHasuuRisoku = 1;
    s.JyokyosaimuRisokuhiyouInputKubun = 1;
    s.JyokyosaimuRisokuhiyouInput = 18846;
    const std::string key = Add(1, s);
    struct Year {
        int32_t from;
        int32_t to;
        double openingDebt;
        double openingBook;
    };
    const Year years[] = {{20230401, 20240331, 961168, 627587}, {20240401, 20250331, 980391, 312852}};
    for (const Year& y : years) {
        SCOPED_TRACE(y.from);
        ClosingYear(y.from, y.to);
        Carry();
        const SISAN& r = Record(key);
        EXPECT_EQ(r.JyokyosaimuKingakuInputKubun, 1);
        EXPECT_EQ(r.JyokyosaimuKingakuInput, 942322);
        EXPECT_EQ(r.JyokyosaimuKisyuSaimugaku, y.openingDebt);
        EXPECT_EQ(r.JyokyosaimuKisyuchoubokakaku, y.openingBook);
        EXPECT_EQ(r.JyokyosaimuRisokuhiyouInputKubun, 0);
        EXPECT_EQ(r.JyokyosaimuRisokuhiyouInput, 0);
        EXPECT_EQ(r.JyokyosaimuMitumorigaku, 1000000);
    }
}

TEST_F(CarryTest, EveryMonthOfTheNewYearTakesTheIdleMarkCarriedOver) {
    SISAN s = Desk();
    s.YuukyuuKadouYokukisyu = 1;
    s.YuukyuuKadou1 = 0;
    s.YuukyuuKadou12 = 1;
    const std::string key = Add(1, s);
    Carry();
    SISAN& r = Record(key);
    EXPECT_EQ(r.YuukyuuKadouYokukisyu, 1);
    for (int32_t month = 1; month <= 12; ++month) EXPECT_EQ(*SisanYuukyuuKadou(r, month), 1) << month;
}

// An individual's 200% declining balance: 1,000,000 over 10 years from January 2013, rate
// 0.200, revised rate 0.250, guarantee 1,000,000 x 0.06552 = 65,520. Opening values
// 1,000,000 · 800,000 · 640,000 · 512,000 · 409,600 · 327,680 · 262,144: the depreciation
// of 2018 on 327,680 is 65,536, still above the guarantee; that of 2019 on 262,144 would
// be 52,428, below it, so 2019 depreciates the revised cost 262,144 at 0.250.
class CarryRevisedCost : public CarryTest {
protected:
    void SetUp() override {
        CarryTest::SetUp();
        Settings().HojinKojinKubun = 2;
    }
    SISAN Machine(double opening) { return Asset(20130101, 1000000, 1, 10, opening); }
};

TEST_F(CarryRevisedCost, SwitchesInTheCarryIntoTheFirstYearTheGuaranteeBinds) {
    struct Case {
        int32_t year;
        double opening;
        double newOpening;
        int32_t kubun;
        double input;
    };
    const Case cases[] = {
        {2017, 409600, 327680, 0, 0},
        {2018, 327680, 262144, 1, 262144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        data_.GetSisan()->ClearData();
        ClosingYear(c.year * 10000 + 101, c.year * 10000 + 1231);
        const std::string key = Add(1, Machine(c.opening));
        Carry();
        const SISAN& r = Record(key);
        EXPECT_EQ(r.Kisyuchoubokakaku, c.newOpening);
        EXPECT_EQ(r.TeirituKintougakuKubun, c.kubun);
        EXPECT_EQ(r.TeirituKintougakuInput, c.input);
    }
}

TEST_F(CarryRevisedCost, ASwitchDueInTheClosingYearStoresThatYearsOpeningValue) {
    // Left at the ordinary rate through 2019: its depreciation on 262,144 fell below the
    // guarantee already.
    ClosingYear(20190101, 20191231);
    const std::string key = Add(1, Machine(262144));
    Carry();
    const SISAN& r = Record(key);
    EXPECT_EQ(r.TeirituKintougakuKubun, 1);
    EXPECT_EQ(r.TeirituKintougakuInput, 262144);
}

TEST_F(CarryRevisedCost, NoSwitchWhereTheGuaranteeIsNotComparedAfterAChangedLife) {
    ClosingYear(20180101, 20181231);
    SISAN s = Machine(327680);
    s.TaiyouNennsuuHenkouKubun = 1;
    s.HoshougakuUnderKubun = 1;
    s.HouhouhenkouKisyuboka = 1000000;
    const std::string key = Add(1, s);
    Carry();
    EXPECT_EQ(Record(key).TeirituKintougakuKubun, 0);
    EXPECT_EQ(Record(key).TeirituKintougakuInput, 0);
}

TEST_F(CarryRevisedCost, TenYearsCarriedOneAfterTheOther) {
    const std::string key = Add(1, Machine(0));
    std::vector<double> booked;
    for (int32_t year = 2013; year <= 2022; ++year) {
        ClosingYear(year * 10000 + 101, year * 10000 + 1231);
        Carry();
        booked.push_back(Record(key).ToukiShoukyakugaku);
    }
    // 0.200 of the opening value until 2019, then 0.250 of 262,144, and the last year
    // down to the memorandum yen.
    EXPECT_EQ(booked, (std::vector<double>{200000, 160000, 128000, 102400, 81920, 65536, 65536, 65536, 65536,
                                           65535}));
    EXPECT_EQ(Record(key).Kisyuchoubokakaku, 1);
}

// Old straight line (acquired April 2005), corporation, life 5: 0.200 on the cost less the
// 10% residual value, 180,000 a year down to the 5% amount 50,000, then 49,999 in five
// parts of 9,999 and the last 4 down to the memorandum yen.
TEST_F(CarryTest, AnOldStraightLineCarriedIntoItsFiveYearTail) {
    SISAN s = Asset(20050401, 1000000, 2, 5, 0);
    s.ZanzonInputRitu = 10;
    s.ShoukyakukanouInputRitu = 5;
    const std::string key = Add(1, s);
    std::vector<double> booked;
    for (int32_t year = 2005; year <= 2016; ++year) {
        ClosingYear(year * 10000 + 401, (year + 1) * 10000 + 331);
        Carry();
        booked.push_back(Record(key).ToukiShoukyakugaku);
    }
    EXPECT_EQ(booked, (std::vector<double>{180000, 180000, 180000, 180000, 180000, 50000, 9999, 9999, 9999, 9999,
                                           9999, 4}));
    EXPECT_EQ(Record(key).Kisyuchoubokakaku, 1);
}

TEST_F(CarryTest, ThisYearsImpairmentMovesToTheEarlierBlock) {
    SISAN s = Desk();
    s.GensonKanendoFlag = 0;
    s.GensonToukiFlag = 1;
    s.GensonThouhou = 1;
    s.GensonTNengappi = Stored(20231001);
    s.GensonTSonsitu = 200000;
    s.GensonTTaiyou = 5;
    const std::string key = Add(1, s);
    Carry();
    const SISAN& r = Record(key);
    EXPECT_EQ(r.GensonToukiFlag, 0);
    EXPECT_EQ(r.GensonThouhou, 1);
    EXPECT_EQ(r.GensonTSonsitu, 0);
    EXPECT_EQ(r.GensonTNengappi, YMDDATA{});
    EXPECT_EQ(r.GensonTTaiyou, 5);
    EXPECT_EQ(r.GensonKanendoFlag, 1);
    EXPECT_EQ(r.GensonKhouhou, 1);
    EXPECT_EQ(r.GensonKNengappi.year, Stored(20231001).year);
    EXPECT_EQ(r.GensonKNengappi.month, 10);
    EXPECT_EQ(r.GensonKSonsituRui, 200000);
    // Seven months at 100,000 a year before the impairment (its month counts with
    // them): 641,667, less the loss.
    EXPECT_EQ(r.GensonKAtochoubo, 441667);
}

TEST_F(CarryTest, AnAssetNeverImpairedHasItsImpairmentPartEmptied) {
    SISAN s = Desk();
    s.GensonGroupCode = "01";
    s.GensonKeikasotiKubun = 1;
    s.GensonTTaiyou = 4;
    const std::string key = Add(1, s);
    Carry();
    EXPECT_TRUE(Record(key).GensonGroupCode.empty());
    EXPECT_EQ(Record(key).GensonKeikasotiKubun, 0);
    EXPECT_EQ(Record(key).GensonTTaiyou, 0);
}

TEST_F(CarryTest, AWrittenOffDeferredAssetIsDroppedWhenAskedFor) {
    struct Case {
        const char* name;
        int32_t cutFlag;
        double opening;
        double written;
        bool kept;
    };
    const Case cases[] = {
        {"written off, dropping asked for", 1, 100000, 100000, false},
        {"written off, dropping not asked for", 0, 100000, 100000, true},
        {"value left", 1, 100000, 60000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_.GetSisan()->ClearData();
        Table().SetKurinobeCutFlag(c.cutFlag);
        SISAN s = Asset(20200401, 500000, 6, 5, c.opening);
        s.SisanSyuruiRecord = Type("02");
        s.NinniShoukyakuInputKubun = 1;
        s.NinniShoukyakuInput = c.written;
        const std::string key = Add(1, s);
        Carry();
        ASSERT_EQ(Has(key), c.kept);
        if (c.kept) {
            EXPECT_EQ(Record(key).Kisyuchoubokakaku, c.opening - c.written);
        }
    }
}

}  // namespace
}  // namespace sisancopy
}  // namespace wq
