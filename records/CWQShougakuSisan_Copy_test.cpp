// The small-amount table's carry-forward on a real data-set file: which decreased items
// leave, and what the kept ones take into the next declaration year, for a closing year
// from April 2023 to March 2024 and for one that ends in the calendar year it began.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "records/CWQShougakuSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {
namespace {

using fixture::Ymd;

class CWQShougakuSisanCopyTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        data_.CreateClass();
        KANYOSAKI& k = *data_.GetKanyosaki()->GetData();
        k.BukatsuLength = 2;
        k.JigyonendoFrom = Ymd(20230401);
        k.JigyonendoTo = Ymd(20240331);
        data_.GetTiiki()->Insert("11", "甲市");  // 00000001
        data_.GetTiiki()->Insert("12", "乙市");  // 00000002
        data_.GetShougakuSisan()->SetDB(db_.get());
        data_.GetShougakuSisan()->SetCodeLength(4);
    }

    TIIKI* Region(const char* code) { return data_.GetTiiki()->GetTiikiData(code); }

    // An item in region 11 since the previous declaration.
    SHOUGAKUSISAN& AddItem(const std::string& code) {
        CWQShougakuSisan& t = *data_.GetShougakuSisan();
        EXPECT_EQ(t.Insert(code + "00", ""), 1);
        SHOUGAKUSISAN& s = *t.GetDataFromCode(code + "00");
        s.SisanCode = code;
        s.TiikiCode = "11";
        s.TiikiRecord = Region("11");
        s.TiikiZenkaiCode = "11";
        s.TiikiZenkaiRecord = Region("11");
        return s;
    }

    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (int32_t i = 0; i < data_.GetShougakuSisan()->GetDataCount(); ++i) {
            keys.push_back(data_.GetShougakuSisan()->GetDataPtrFromIndex(i)->Code);
        }
        return keys;
    }

    void Carry(int32_t from, int32_t to, int32_t newStart) {
        db_->StartTransaction();
        data_.GetShougakuSisan()->CopyData(nullptr, Ymd(from), Ymd(to), Ymd(newStart));
        db_->Commit();
    }

    const SHOUGAKUSISAN& Item(const char* key) { return *data_.GetShougakuSisan()->GetDataFromCode(key); }

    CWQData data_;
};

// Into the year from 1 April 2024: the next declaration (1 January 2025) reports what
// left during 2024; whatever left before 2024 was reported already, and what came and
// went within 2024 after 1 January was never on a roll.
TEST_F(CWQShougakuSisanCopyTest, DecreasedItemsLeaveOnceTheirDecreaseWasDeclared) {
    struct Case {
        const char* code;
        int32_t kubun;
        int32_t acquired;  // the per-type acquisition date; 0 for none entered
        int32_t decreased;
        bool kept;
    };
    const Case cases[] = {
        {"0001", 0, 20200501, 20230601, true},   // not marked as decreased
        {"0002", 1, 20200501, 20240101, false},  // gone on 1 January
        {"0003", 1, 20200501, 20240102, true},   // gone in 2024, to be declared in 2025
        {"0004", 1, 20200501, 20231215, false},  // gone in 2023, declared in 2024
        {"0005", 1, 20240201, 20240301, false},  // came and went within 2024
        {"0006", 1, 20240101, 20240301, true},   // on the roll of 1 January 2024
        {"0007", 1, 0, 20240301, true},
    };
    for (const Case& c : cases) {
        SHOUGAKUSISAN& s = AddItem(c.code);
        s.GenshouSisanKubun = c.kubun;
        if (c.acquired != 0) s.SyuruibetuMeisaiSyutokuNengappi = Ymd(c.acquired);
        s.GenshouNengappi = Ymd(c.decreased);
    }
    Carry(20230401, 20240331, 20240401);

    std::vector<std::string> kept;
    std::vector<std::vector<std::string>> rows;
    for (const Case& c : cases) {
        if (!c.kept) continue;
        kept.push_back(std::string(c.code) + "00");
        rows.push_back({std::to_string(rows.size()), c.code});
    }
    EXPECT_EQ(Keys(), kept);
    EXPECT_EQ(data_.GetShougakuSisan()->IsExist("000200"), 0) << "the maps follow the array";
    EXPECT_EQ(Rows("WqShougakuSisan", {"DataCounter", "SisanCode"}), rows);
}

// Into a new declaration year this declaration's values become the previous ones, a
// special ratio that ended before the declaration of the closing year (2024) goes, and
// the last transfer to another region moves the item there.
TEST_F(CWQShougakuSisanCopyTest, ANewDeclarationYearTakesThisDeclarationsValues) {
    SHOUGAKUSISAN& inForce = AddItem("0001");
    inForce.ZenChouboInputKubun = 1;
    inForce.ZenChouboInputKingaku = 900;
    inForce.ToukiChouboKagaku = 800;
    inForce.ZenHyoukaInputKubun = 1;
    inForce.ToukiHyoukagaku = 700;
    inForce.KazeiHyoujyunBunsi = 1;
    inForce.KazeiHyoujyunBunbo = 3;
    inForce.TokureiTekiyouSyuryouNen = Ymd(20231231);
    inForce.IdouJissiFlag = 1;
    inForce.Idou.Edit(3).IdouInputFlag = 1;
    inForce.Idou.Edit(3).IdouTiikiCode = "11";
    inForce.Idou.Edit(5).IdouInputFlag = 1;
    inForce.Idou.Edit(5).IdouTiikiCode = "12";
    inForce.Idou.Edit(5).IdouTiikiRecord = Region("12");
    inForce.Idou.Edit(7).IdouTiikiCode = "11";  // not entered

    SHOUGAKUSISAN& entered = AddItem("0002");
    entered.ToukiChouboInputKubun = 1;
    entered.ToukiChouboInputKingaku = 600;
    entered.ToukiChouboKagaku = 550;
    entered.ToukiHyoukaInputKubun = 1;
    entered.ToukiHyoukaInputKingaku = 500;
    entered.KazeiHyoujyunBunsi = 1;
    entered.KazeiHyoujyunBunbo = 2;
    entered.TokureiTekiyouSyuryouNen = Ymd(20240101);
    entered.IdouUmu = 1;
    entered.TiikiZenkaiCode = "12";
    entered.TiikiZenkaiRecord = Region("12");
    entered.ZoukajiyuuInputKubun = 1;
    entered.GenshoujiyuuInputKubun = 1;
    entered.GenshoukubunInputKubun = 1;
    entered.ZenShinkokuMijissiInputKubun = 1;
    Carry(20230401, 20240331, 20240401);

    const SHOUGAKUSISAN& a = Item("000100");
    EXPECT_EQ(a.ZenChouboInputKingaku, 800);
    EXPECT_EQ(a.ZenChouboInputKubun, 1);
    EXPECT_EQ(a.ZenHyoukaInputKingaku, 700);
    EXPECT_EQ(a.KazeiHyoujyunBunsi, 0);
    EXPECT_EQ(a.KazeiHyoujyunBunbo, 0);
    EXPECT_EQ(a.TokureiTekiyouSyuryouNen, YMDDATA{});
    EXPECT_EQ(a.TiikiCode, "12");
    EXPECT_EQ(a.TiikiRecord, Region("12"));
    EXPECT_EQ(a.TiikiZenkaiCode, "11");
    EXPECT_EQ(a.IdouUmu, 1);
    EXPECT_EQ(a.IdouJissiFlag, 0);
    EXPECT_EQ(a.Idou[5].IdouInputFlag, 0);
    EXPECT_EQ(a.Idou[5].IdouTiikiCode, "");

    const SHOUGAKUSISAN& b = Item("000200");
    EXPECT_EQ(b.ZenChouboInputKingaku, 600);
    EXPECT_EQ(b.ZenChouboInputKubun, 1);
    EXPECT_EQ(b.ToukiChouboInputKubun, 0);
    EXPECT_EQ(b.ZenHyoukaInputKingaku, 500);
    EXPECT_EQ(b.ZenHyoukaInputKubun, 1);
    EXPECT_EQ(b.ToukiHyoukaInputKubun, 0);
    EXPECT_EQ(b.KazeiHyoujyunBunbo, 2) << "the ratio applies to the 2024 declaration";
    EXPECT_EQ(b.TiikiZenkaiCode, "11") << "without transfers the region stays and is the previous one";
    EXPECT_EQ(b.IdouUmu, 0);
    EXPECT_EQ(b.ZoukajiyuuInputKubun, 0);
    EXPECT_EQ(b.GenshoujiyuuInputKubun, 0);
    EXPECT_EQ(b.GenshoukubunInputKubun, 0);
    EXPECT_EQ(b.ZenShinkokuMijissiInputKubun, 0);

    EXPECT_EQ(Rows("WqShougakuSisan", {"SisanCode", "TiikiNaibuCode", "TiikiNaibuCodeZenkai", "IdouUmu",
                                       "ZenChouboInputKubun", "ZenChouboInputKingaku", "ToukiChouboInputKubun",
                                       "KazeiHyoujyunBunbo", "IdouJissiFlag"}),
              (std::vector<std::vector<std::string>>{{"0001", "00000002", "00000001", "1", "1", "800.0", "0", "0", "0"},
                                                     {"0002", "00000001", "00000001", "0", "1", "600.0", "0", "2", "0"}}));
}

// A short year closing in the calendar year it began stays in the same declaration year:
// values and regions stay, the entered reasons and the transfers still go.
TEST_F(CWQShougakuSisanCopyTest, TheSameDeclarationYearKeepsValuesAndRegions) {
    SHOUGAKUSISAN& s = AddItem("0001");
    s.ToukiChouboInputKubun = 1;
    s.ToukiChouboInputKingaku = 600;
    s.KazeiHyoujyunBunbo = 3;
    s.TokureiTekiyouSyuryouNen = Ymd(20200101);
    s.TiikiZenkaiCode = "12";
    s.TiikiZenkaiRecord = Region("12");
    s.IdouUmu = 1;
    s.ZoukajiyuuInputKubun = 1;
    s.IdouJissiFlag = 1;
    s.Idou.Edit(2).IdouInputFlag = 1;
    s.Idou.Edit(2).IdouTiikiCode = "12";
    s.IdouTukiKeijyou = 1;
    Carry(20240101, 20240630, 20240701);

    const SHOUGAKUSISAN& c = Item("000100");
    EXPECT_EQ(c.ToukiChouboInputKubun, 1);
    EXPECT_EQ(c.ZenChouboInputKingaku, 0);
    EXPECT_EQ(c.KazeiHyoujyunBunbo, 3);
    EXPECT_EQ(c.TiikiCode, "11");
    EXPECT_EQ(c.TiikiZenkaiCode, "12");
    EXPECT_EQ(c.IdouUmu, 1);
    EXPECT_EQ(c.ZoukajiyuuInputKubun, 0);
    EXPECT_EQ(c.IdouJissiFlag, 0);
    EXPECT_EQ(c.Idou[2].IdouInputFlag, 0);
    EXPECT_EQ(c.Idou[2].IdouTiikiCode, "");
    EXPECT_EQ(c.IdouTukiKeijyou, 0);
}

}  // namespace
}  // namespace wq
