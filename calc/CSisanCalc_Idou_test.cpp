// A fixed asset's transfers brought to the fiscal year April 2023 to March 2024: which
// assets keep none, which slots fall outside the months the asset was held, and a real
// transfer resolved against the office, department and region masters.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calc/CSisanCalc_TestBase.h"
#include "data/CWQBumon.h"
#include "data/CWQHonsiten.h"
#include "statutory/CWQTiiki.h"

namespace wq {
namespace sisantest {
namespace {

class SisanIdouTest : public SisanCalcTest {
protected:
    void SetUp() override {
        SisanCalcTest::SetUp();
        data.GetHonsiten()->Insert("0001", "本店");
        data.GetHonsiten()->Insert("0002", "支店");
        data.GetBumon()->Insert("01", "営業部");
        data.GetBumon()->Insert("02", "製造部");
        data.GetTiiki()->Insert("11", "甲市");
        data.GetTiiki()->Insert("12", "乙市");
    }

    // Acquired in April 2023, standing in office 0001, department 01, region 11 before
    // its transfers.
    SISAN Moving() {
        SISAN s = Asset(20230401, 1000000, 2, 10);
        s.IdouJissiFlag = 1;
        s.HonsitenCode = "0001";
        s.BumonCode = "01";
        s.IdouMaeHonsitenCode = "0001";
        s.IdouMaeBumonCode = "01";
        s.IdouMaeTiikiCode = "11";
        return s;
    }

    // An entered transfer as the reader leaves one whose codes it did not link.
    void Entry(SISAN& s, int32_t slot, int32_t ymd, const char* honsiten, const char* bumon, const char* tiiki) {
        IDOUDATA& e = s.Idou.Edit(slot);
        e.IdouInputFlag = 1;
        e.IdouNengappi = Date(ymd);
        e.IdouHonsitenCode = honsiten;
        e.IdouBumonCode = bumon;
        e.IdouTiikiCode = tiiki;
    }

    HONSITEN* Office(const char* code) { return static_cast<HONSITEN*>(data.GetHonsiten()->GetDataPtr(code)); }
    BUMON* Department(const char* code) { return static_cast<BUMON*>(data.GetBumon()->GetDataPtr(code)); }
};

TEST_F(SisanIdouTest, AssetsThatKeepNoTransferOfTheYear) {
    // The asset moves on 10 October 2023 unless the case says otherwise.
    struct Case {
        const char* what;
        int32_t jissi;
        int32_t syutoku;
        int32_t jyokyaku;  // 0: not disposed
        int32_t yuushi;    // 0: not disposed in place
        const char* honsiten;
    };
    const Case cases[] = {
        {"no transfers entered", 0, 20230401, 0, 0, "0002"},
        {"acquired after the fiscal end", 1, 20240401, 0, 0, "0002"},
        {"disposed before the fiscal start", 1, 20230401, 20230331, 0, "0002"},
        {"disposed in place before the fiscal start", 1, 20230401, 0, 20230115, "0002"},
        {"the transfer repeats the codes in force", 1, 20230401, 0, 0, "0001"},
        {"the transfer lies after the month of the disposal", 1, 20230401, 20230915, 0, "0002"},
        {"the transfer is dated after the disposal in place in its month", 1, 20230401, 0, 20231005, "0002"},
        {"the transfer is dated before the acquisition in its month", 1, 20231025, 0, 0, "0002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SISAN s = Moving();
        s.IdouJissiFlag = c.jissi;
        s.SyutokuNengappi = Date(c.syutoku);
        s.JyokyakuKubun = c.jyokyaku != 0 ? 1 : 0;
        s.JyokyakuNengappi = Date(c.jyokyaku);
        s.YuushiUmn = c.yuushi != 0 ? 1 : 0;
        s.YuushiJyokyaku = Date(c.yuushi);
        const bool repeats = std::string(c.honsiten) == "0001";
        Entry(s, 6, 20231010, c.honsiten, repeats ? "01" : "02", repeats ? "11" : "12");
        EXPECT_EQ(calc.CalcIdou(&s), 0);
        EXPECT_EQ(s.IdouJissiFlag, 0);
        EXPECT_EQ(s.IdouMaeHonsitenCode, "");
        EXPECT_EQ(s.IdouMaeTiikiCode, "");
        for (const IDOUDATA& e : s.Idou) {
            EXPECT_EQ(e.IdouInputFlag, 0);
            EXPECT_EQ(e.IdouHonsitenCode, "");
            EXPECT_EQ(e.IdouTiikiCode, "");
        }
        // The asset stays where it stood.
        EXPECT_EQ(s.HonsitenCode, "0001");
        EXPECT_EQ(s.BumonCode, "01");
    }
}

// Acquired in June: May's entry goes with the months before the asset was held; the move
// in October to office 0002, department 02 and region 12 takes the masters' records, the
// months after it carry them and the asset ends in that office and department.
TEST_F(SisanIdouTest, ARealTransferIsResolvedAgainstTheMasters) {
    SISAN s = Moving();
    s.SyutokuNengappi = Date(20230610);
    Entry(s, 1, 20230520, "0002", "01", "11");
    Entry(s, 6, 20231010, "0002", "02", "12");
    ASSERT_EQ(calc.CalcIdou(&s), 1);

    EXPECT_EQ(s.IdouJissiFlag, 1);
    EXPECT_EQ(s.Idou[1].IdouInputFlag, 0);
    EXPECT_EQ(s.Idou[1].IdouHonsitenCode, "");
    EXPECT_EQ(s.Idou[2].IdouHonsitenCode, "0001") << "the months held before the move carry the codes before it";
    const IDOUDATA& moved = s.Idou.Edit(6);
    EXPECT_EQ(moved.IdouInputFlag, 1);
    EXPECT_EQ(moved.IdouNengappi.ymd, 20231010);
    EXPECT_EQ(moved.IdouHonsitenRecord, Office("0002"));
    EXPECT_EQ(moved.IdouBumonRecord, Department("02"));
    EXPECT_EQ(moved.IdouTiikiRecord, data.GetTiiki()->GetTiikiData("12"));
    for (int32_t i = 7; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.Idou[i].IdouHonsitenRecord, Office("0002"));
        EXPECT_EQ(s.Idou[i].IdouTiikiCode, "12") << "a fixed asset keeps its regions";
    }
    EXPECT_EQ(s.HonsitenCode, "0002");
    EXPECT_EQ(s.HonsitenRecord, Office("0002"));
    EXPECT_EQ(s.BumonCode, "02");
    EXPECT_EQ(s.BumonRecord, Department("02"));
}

TEST_F(SisanIdouTest, ACodeTheMastersDoNotHoldMovesTheAssetWithoutARecord) {
    SISAN s = Moving();
    s.HonsitenRecord = Office("0001");
    Entry(s, 3, 20230705, "0009", "01", "11");
    ASSERT_EQ(calc.CalcIdou(&s), 1);
    EXPECT_EQ(s.Idou[3].IdouHonsitenRecord, nullptr);
    EXPECT_EQ(s.Idou[3].IdouBumonRecord, Department("01"));
    EXPECT_EQ(s.HonsitenCode, "0009");
    EXPECT_EQ(s.HonsitenRecord, nullptr);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
