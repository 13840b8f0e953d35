// The fixed-asset reader on a real data-set file: the rules that make stored values
// consistent, the previous region, region links, and a row whose asset type does not
// exist, which is left out and named in a warning.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "data/TableTestFixture.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {
namespace {

// One message box as the handler saw it, kept so that a test can check its text and icon once the
// read has returned.
struct Box {
    std::string text;
    uint32_t style;
};

// Each test starts from one asset type, two regions and an empty asset table tied to the same
// database. A test first adds its rows and then calls Read itself, so a row added after that call
// would not be seen.
class CWQSisanReadTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        data_.CreateClass();
        // With a length of 2, an asset without a branch code gets two zeros in its key: code 0001
        // is held under 000100. Asset() relies on this.
        data_.GetKanyosaki()->GetData()->BukatsuLength = 2;
        // AddSisan gives this type to its rows. Without it every one of them would be skipped as
        // an asset of unknown type.
        data_.GetSisanSyurui()->Insert("01", "建物");  // 00000001
        AddRegion(0, "00000001", "11");
        AddRegion(1, "00000002", "12");
        CWQTiiki& tiiki = *data_.GetTiiki();
        tiiki.SetDB(db_.get());
        tiiki.SetCodeLength(2);
        // The regions have to be in memory before the assets are read, because an asset row stores
        // only an internal code and takes the region's code and record from this table.
        tiiki.Read(nullptr);
        table_ = data_.GetSisan();
        table_->SetDB(db_.get());
        // Only a starting length: a read replaces it with the code length of the first row it
        // keeps.
        table_->SetCodeLength(4);
    }

    void AddRegion(int counter, const char* naibuCode, const char* code) {
        AddRow("WqTiiki", {{"DataCounter", counter}, {"TiikiNaibuCode", naibuCode}, {"Code", code}});
    }

    // A fixed asset of type 01 with the columns given.
    void AddSisan(const std::string& code, std::vector<FixtureColumn> columns) {
        // The key columns go in front of the case's own. Code 0001 gives the internal code
        // 00000000001, which is distinct for each asset code used.
        columns.insert(columns.begin(), {{"SisanNaibuCode", "0000000" + code},
                                         {"SisanCode", code},
                                         {"SisanSyuruiNaibuCode", "00000001"}});
        AddRow("WqSisan", columns);
    }

    // For assets without a branch code that the read kept. The result is dereferenced at once, so
    // tests check the row count before relying on it.
    const SISAN& Asset(const std::string& code) { return *table_->GetDataFromCode(code + "00"); }
    // Gives the record held by the data set, so comparing it with an asset's link proves that both
    // are the same object and not merely equal codes.
    TIIKI* Region(const char* code) { return data_.GetTiiki()->GetTiikiData(code); }

    CWQData data_;
    CWQSisan* table_ = nullptr;
};

// Each case is one stored row and all of them go through a single Read, so a rule that leaked from
// one row into another would show as well. Several cases depend on the order of the rules in
// NormalizeSisan, not just on the rules themselves.
TEST_F(CWQSisanReadTest, StoredValuesAreMadeConsistentForTheEngine) {
    struct Case {
        const char* what;
        std::vector<FixtureColumn> columns;
        std::function<void(const SISAN&)> check;
    };
    const std::vector<Case> cases = {
        {"a stored acquisition kind 9 becomes a mark and kind 1",
         {{"SyutokugakuInputKubun", 9}},
         [](const SISAN& s) {
             // The mark has to be taken while the kind is still 9. Were the kind turned into 1
             // first, the mark would come out as 0.
             EXPECT_EQ(s.SyutokugakuInputKubunMark, 9);
             EXPECT_EQ(s.SyutokugakuInputKubun, 1);
         }},
        {"another kind stays without mark",
         {{"SyutokugakuInputKubun", 2}},
         [](const SISAN& s) {
             EXPECT_EQ(s.SyutokugakuInputKubunMark, 0);
             EXPECT_EQ(s.SyutokugakuInputKubun, 2);
         }},
        {"retired this period without a kind is a plain retirement",
         {{"JyokyakuKubun", 1}},
         [](const SISAN& s) { EXPECT_EQ(s.JyokyakuSyurui, 1); }},
        {"a sale stays a sale",
         {{"JyokyakuKubun", 1}, {"JyokyakuSyurui", 2}},
         [](const SISAN& s) { EXPECT_EQ(s.JyokyakuSyurui, 2); }},
        {"retired in an earlier period keeps nothing of the retirement but the valuation loss",
         {{"JyokyakuKubun", 1},
          {"ZenkiJyokyakuKubun", 1},
          {"JyokyakuNengappiGengou", 5},
          {"JyokyakuNengappiYY", 4},
          {"JyokyakuNengappiMM", 6},
          {"JyokyakuNengappiDD", 30},
          {"JyokyakuKeisanhouhou", 2},
          {"JyokyakuSyurui", 2},
          {"JyobaikyakuKakaku", 5000.0},
          {"Kisyuchoubokakaku", 100000.0},
          {"HyoukasonTouki", 300.0}},
         [](const SISAN& s) {
             EXPECT_EQ(s.JyokyakuNengappi, YMDDATA{});
             EXPECT_EQ(s.JyokyakuKeisanhouhou, 0);
             EXPECT_EQ(s.JyokyakuSyurui, 0);
             EXPECT_EQ(s.JyobaikyakuKakaku, 0.0);
             // The earlier-period rule leaves both retirement flags at 1, so the later rule that
             // needs both still applies and takes the 100000 to 0.
             EXPECT_EQ(s.Kisyuchoubokakaku, 0.0);
             // The year's inputs are cleared only for retirement method 1, and the method is
             // already 0 by then, so the 300 stays.
             EXPECT_EQ(s.HyoukasonTouki, 300.0);
             EXPECT_EQ(s.JyokyakuKubun, 1);
         }},
        {"a non-depreciated asset has no retirement method, so its arbitrary depreciation stays",
         {{"Shoukyakukubun", 2},
          {"JyokyakuKubun", 1},
          {"JyokyakuKeisanhouhou", 1},
          {"NinniShoukyakuInputKubun", 1},
          {"NinniShoukyakuInput", 700.0}},
         [](const SISAN& s) {
             // The stored method 1 is set to 0 before the rule that looks for it, which is why the
             // 700 below survives. In the opposite order it would be cleared.
             EXPECT_EQ(s.JyokyakuKeisanhouhou, 0);
             // The missing kind is first filled in as 1 because the asset is retired this period,
             // then cleared again by the rule for non-depreciated assets.
             EXPECT_EQ(s.JyokyakuSyurui, 0);
             EXPECT_EQ(s.NinniShoukyakuInput, 700.0);
         }},
        {"retired at the opening book value loses the year's inputs",
         {{"JyokyakuKubun", 1},
          {"JyokyakuKeisanhouhou", 1},
          {"AssyukuTorikuzushigaku", 50.0},
          {"ShoukyakuTukisuuInputKubun", 1},
          {"ShoukyakuTukisuuInput", 6},
          {"NinniShoukyakuInputKubun", 1},
          {"NinniShoukyakuInput", 700.0},
          {"HyoukasonTouki", 300.0}},
         [](const SISAN& s) {
             EXPECT_EQ(s.AssyukuTorikuzushigaku, 0.0);
             EXPECT_EQ(s.ShoukyakuTukisuuInputKubun, 0);
             EXPECT_EQ(s.ShoukyakuTukisuuInput, 0);
             EXPECT_EQ(s.NinniShoukyakuInputKubun, 0);
             EXPECT_EQ(s.NinniShoukyakuInput, 0.0);
             EXPECT_EQ(s.HyoukasonTouki, 0.0);
             // The method that triggers the clearing is itself kept; only the inputs go.
             EXPECT_EQ(s.JyokyakuKeisanhouhou, 1);
         }},
        {"retired in place without a method is depreciated to the retirement date",
         {{"YuushiUmn", 1}},
         [](const SISAN& s) { EXPECT_EQ(s.YuushiKeisanhouhou, 2); }},
        {"retired in place at the opening book value loses the year's inputs and its retirement",
         {{"YuushiUmn", 1},
          {"YuushiKeisanhouhou", 1},
          {"JyokyakuKubun", 1},
          {"JyobaikyakuKakaku", 10.0},
          {"NinniShoukyakuInput", 700.0}},
         [](const SISAN& s) {
             // A stored in-place method of 1 is not touched by the default, which replaces 0
             // alone, so the clearing rule finds it.
             EXPECT_EQ(s.NinniShoukyakuInput, 0.0);
             EXPECT_EQ(s.JyokyakuKubun, 0);
             EXPECT_EQ(s.JyobaikyakuKakaku, 0.0);
             // Only the ordinary retirement is dropped; the in-place flag and method remain.
             EXPECT_EQ(s.YuushiUmn, 1);
             EXPECT_EQ(s.YuushiKeisanhouhou, 1);
         }},
        {"a lease-period asset has no region and no in-place retirement; an earlier retirement goes",
         {{"ShoukyakuHouhou", 5},
          {"TiikiNaibuCode", "00000001"},
          {"TiikiNaibuCodeZenkai", "00000002"},
          {"IdouUmu", 1},
          {"YuushiUmn", 1},
          {"YuushiShobunkagaku", 10.0},
          {"JyokyakuKubun", 1},
          {"ZenkiJyokyakuKubun", 1},
          {"Kisyuchoubokakaku", 5000.0}},
         [](const SISAN& s) {
             // Code and record are cleared as a pair for both regions, so neither is left naming a
             // region the other lacks.
             EXPECT_EQ(s.TiikiCode, "");
             EXPECT_EQ(s.TiikiRecord, nullptr);
             EXPECT_EQ(s.TiikiZenkaiCode, "");
             EXPECT_EQ(s.TiikiZenkaiRecord, nullptr);
             EXPECT_EQ(s.IdouUmu, 0);
             EXPECT_EQ(s.YuushiUmn, 0);
             EXPECT_EQ(s.YuushiShobunkagaku, 0.0);
             EXPECT_EQ(s.JyokyakuKubun, 0);
             EXPECT_EQ(s.ZenkiJyokyakuKubun, 0);
             // The retirement is gone before the opening book value would be cleared.
             EXPECT_EQ(s.Kisyuchoubokakaku, 5000.0);
         }},
        {"a stored increase kind 9 becomes a mark",
         {{"ZoukajiyuuInputKubun", 9}},
         [](const SISAN& s) {
             // Unlike the acquisition kind, which turns from 9 into 1, this one turns into 0 and
             // the flag alone remembers the 9.
             EXPECT_EQ(s.ZoukajiyuuInputKubun, 0);
             EXPECT_EQ(s.ZoukajiyuuJidouFlag, 1);
         }},
        {"another increase kind stays",
         {{"ZoukajiyuuInputKubun", 1}},
         [](const SISAN& s) {
             EXPECT_EQ(s.ZoukajiyuuInputKubun, 1);
             EXPECT_EQ(s.ZoukajiyuuJidouFlag, 0);
         }},
        {"9 in the first idle month clears all twelve",
         {{"YuukyuuKadou1", 9}, {"YuukyuuKadou5", 1}, {"YuukyuuKadou12", 2}},
         [](const SISAN& s) {
             EXPECT_EQ(s.YuukyuuKadou1, 0);
             // The 1 and the 2 stored in later months go too, because the loop runs over months 1
             // to 12 whatever they hold.
             EXPECT_EQ(s.YuukyuuKadou5, 0);
             EXPECT_EQ(s.YuukyuuKadou12, 0);
         }},
        {"9 in another month stays",
         {{"YuukyuuKadou3", 9}, {"YuukyuuKadou5", 1}},
         [](const SISAN& s) {
             // Only the first month is tested for 9, so here the rule never starts and the other
             // months keep their values.
             EXPECT_EQ(s.YuukyuuKadou3, 9);
             EXPECT_EQ(s.YuukyuuKadou5, 1);
         }},
        {"an unchanged region is the previous region too",
         {{"TiikiNaibuCode", "00000001"}, {"TiikiNaibuCodeZenkai", "00000002"}},
         [this](const SISAN& s) {
             EXPECT_EQ(s.TiikiRecord, Region("11"));
             // The stored previous region 00000002 is overridden: with IdouUmu at 0 the row rule
             // copies both record and code from the current region.
             EXPECT_EQ(s.TiikiZenkaiRecord, Region("11"));
             EXPECT_EQ(s.TiikiZenkaiCode, "11");
         }},
        {"a changed region keeps the previous one",
         {{"IdouUmu", 1}, {"TiikiNaibuCode", "00000001"}, {"TiikiNaibuCodeZenkai", "00000002"}},
         [this](const SISAN& s) {
             EXPECT_EQ(s.TiikiCode, "11");
             // IdouUmu 1 switches that copy off, so the stored previous region 12 is kept.
             EXPECT_EQ(s.TiikiZenkaiRecord, Region("12"));
             EXPECT_EQ(s.TiikiZenkaiCode, "12");
         }},
    };
    // The asset code is the position in the list plus one: the first case is 0001. The checking
    // loop builds the same codes, so cases can be added or moved freely.
    for (size_t i = 0; i < cases.size(); ++i) AddSisan(Format("%04d", static_cast<int32_t>(i + 1)), cases[i].columns);

    table_->Read(nullptr);

    // Stops here if a row was left out, since the loop below would then look up an asset that is
    // not there.
    ASSERT_EQ(table_->GetDataCount(), static_cast<int32_t>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        cases[i].check(Asset(Format("%04d", static_cast<int32_t>(i + 1))));
    }
}

TEST_F(CWQSisanReadTest, TransfersLinkTheirRegions) {
    AddSisan("0001", {{"IdouJissiFlag", 1},
                      {"IdouMaeTiikiNaibuCode", "00000002"},
                      {"IdouTiikiNaibuCode1", "00000001"},
                      {"IdouTiikiNaibuCode2", "00000099"}});
    table_->Read(nullptr);
    const SISAN& s = Asset("0001");
    EXPECT_EQ(s.IdouMaeTiikiCode, "12");
    EXPECT_EQ(s.IdouMaeTiikiRecord, Region("12"));
    EXPECT_EQ(s.Idou[0].IdouTiikiCode, "11");
    EXPECT_EQ(s.Idou[0].IdouTiikiRecord, Region("11"));
    // An unknown region in a transfer entry reads as no region and the row is still kept.
    EXPECT_EQ(s.Idou[1].IdouTiikiCode, "");
    EXPECT_EQ(s.Idou[1].IdouTiikiRecord, nullptr);
}

// Transfer entries take room only for a row that holds a value in one of them; the
// entries read the same either way.
TEST_F(CWQSisanReadTest, TransferEntriesAreHeldOnlyForRowsThatHoldOne) {
    AddSisan("0001", {});
    AddSisan("0002", {{"IdouJissiFlag", 1}, {"IdouMaeTiikiNaibuCode", "00000002"}});
    AddSisan("0003", {{"IdouJissiFlag", 1}, {"IdouInputFlag7", 1}});
    // The department code is stored but matches no department, so after linking the entry has
    // nothing to hold.
    AddSisan("0004", {{"IdouJissiFlag", 1}, {"IdouBumonNaibuCode12", "00000099"}});
    AddSisan("0005", {{"IdouJissiFlag", 0}, {"IdouInputFlag3", 1}});
    table_->Read(nullptr);

    EXPECT_FALSE(Asset("0001").Idou.Held());
    EXPECT_FALSE(Asset("0002").Idou.Held()) << "a transfer flag alone holds no entry";
    EXPECT_EQ(Asset("0002").IdouMaeTiikiCode, "12");
    ASSERT_TRUE(Asset("0003").Idou.Held());
    // Column suffixes count from 1 and the entries from 0, so IdouInputFlag7 lands in entry 6.
    EXPECT_EQ(Asset("0003").Idou[6].IdouInputFlag, 1);
    EXPECT_EQ(Asset("0003").Idou[5].IdouInputFlag, 0);
    EXPECT_FALSE(Asset("0004").Idou.Held()) << "an unknown department links to nothing";
    EXPECT_FALSE(Asset("0005").Idou.Held()) << "entries are read only under the flag";
    for (const char* code : {"0001", "0002", "0004", "0005"}) {
        // Walking the entries of a row that holds none must still work and give empty ones. 0003
        // is left out because it holds a value.
        for (const IDOUDATA& e : Asset(code).Idou) {
            EXPECT_EQ(e.IdouInputFlag, 0);
            EXPECT_TRUE(e.IdouBumonCode.empty());
            EXPECT_EQ(e.IdouBumonRecord, nullptr);
        }
    }
}

TEST_F(CWQSisanReadTest, AnAssetOfAnUnknownTypeIsLeftOutAndNamed) {
    std::vector<Box> boxes;
    // The handler writes into boxes by reference, so boxes is declared first and outlives it.
    ScopedMessageBoxHandler handler([&](const std::string& text, const std::string&, uint32_t style) {
        boxes.push_back({text, style});
        return IDOK;
    });
    // Added directly, since AddSisan would give it the known type. It comes first to show that a
    // skipped row does not set the code length.
    AddRow("WqSisan", {{"SisanNaibuCode", "000000000002"},
                       {"SisanCode", "0002"},
                       {"SisanBukatuCode", "01"},
                       {"SisanSyuruiNaibuCode", "00000099"}});
    AddSisan("000003", {});
    AddRow("WqSisan", {{"SisanNaibuCode", "000000000004"}, {"SisanCode", "0004"}});
    AddSisan("0001", {});

    table_->Read(nullptr);

    // The rows after the unknown one are read; the table ends sorted and mapped.
    ASSERT_EQ(table_->GetDataCount(), 2);
    // Keys sort as text: 00000300 comes before 000100 because its fourth character is 0 and not 1,
    // although it was stored with the longer code.
    EXPECT_EQ(table_->GetDataPtrFromIndex(0)->Code, "00000300");
    EXPECT_EQ(table_->GetDataPtrFromIndex(1)->Code, "000100");
    EXPECT_EQ(table_->IsExist("000201"), 0);
    EXPECT_EQ(table_->IsExistFromNaibuCode("000000000004"), 0);
    EXPECT_EQ(table_->GetDataPtr("000100")->NaibuCode, "00000000001");
    EXPECT_EQ(table_->GetCodeLength(), 6) << "the first row kept gives the length";
    for (int32_t i = 0; i < table_->GetDataCount(); ++i) EXPECT_NE(table_->GetDataFromIndex(i)->SisanSyuruiRecord, nullptr);

    ASSERT_EQ(table_->GetSkippedRows().size(), 2u);
    // Two rows were skipped but one box is shown, listing both.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("固定資産 2件"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("資産コード[0002-01]　資産種類の内部コード[00000099]"), std::string::npos);
    // Without a branch code the asset is named by its code alone, and a type that was never stored
    // is shown as not set.
    EXPECT_NE(boxes[0].text.find("資産コード[0004]　資産種類の内部コード[（未設定）]"), std::string::npos);
    EXPECT_EQ(boxes[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
}

// The counterpart of the test above: a read that skips nothing must stay silent.
TEST_F(CWQSisanReadTest, AReadWithEveryTypeKnownShowsNoWarning) {
    int boxes = 0;
    ScopedMessageBoxHandler handler([&](const std::string&, const std::string&, uint32_t) {
        ++boxes;
        return IDOK;
    });
    AddSisan("0001", {});
    table_->Read(nullptr);
    EXPECT_EQ(table_->GetDataCount(), 1);
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(table_->GetSkippedRows().empty());
}

}  // namespace
}  // namespace wq
