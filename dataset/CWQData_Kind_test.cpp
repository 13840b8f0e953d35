// The switch between corporation and individual, saved and loaded again: every reset of
// each direction reaches the data set's file, the useful-life change of an individual's
// asset is dropped only for fiscal years starting before 2012, and equal kinds change
// nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CWQDB.h"
#include "data/CWQGensonGroup.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {
namespace {

using fixture::Ymd;

// Builds one business with rows in the tables the switch works on, turns it into the other kind
// through a CWQData, and compares the fields before or after a save. NewBusiness writes the rows
// and returns the data key, Load reads that key into a fresh data set, and SwitchSaveAndLoad
// chains switch, save and a second load, so what it returns has passed through the file. Boxes
// shown on the way are gathered in boxes_. Throughout, kind 1 is the corporation and kind 2 the
// individual.
class CWQDataKindTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        // The base set-up has to run first. After it the tests work through the CWQDB and CWQData
        // objects they make themselves on database_.location.
        db_.reset();
    }

    // A business of the kind and fiscal year with one of everything the switch resets.
    int32_t NewBusiness(int32_t kind, int32_t from, int32_t to) {
        KANYOSAKI k;
        k.KomonsakiCode = "000777";
        k.CmEN16_KomonsakiName = "区分変更テスト";
        k.HojinKojinKubun = kind;
        k.JigyonendoFrom = Ymd(from);
        k.JigyonendoTo = Ymd(to);
        // The business record is written first, because the rows below are added under the data
        // key, which is read from this object after the write.
        CWQDB db(kWqProductKey, kWqProgramKey);
        db.SetDBInfo("SERVER1", "Data1", database_.location);
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which does not
        // compile in a function that returns the key.
        EXPECT_EQ(db.WriteData(&k), 1);
        const int32_t key = db.GetDataKey();
        // The start values differ from the expected ones so that a reset shows: for a new
        // individual GensonGroupLength goes from 3 to 2, and DaiPRKafusokuKubun,
        // DaiJyokyosaimuKubun and ShoukyakuHousiki go from 2 to 1.
        AddRowTo(key, "WqKanyosaki",
                 {{"SeturituYMD", "2005-04-01"}, {"SisanLength", 4}, {"IkkatuSisanLength", 4}, {"HonsitenLength", 4},
                  {"BumonLength", 2}, {"GensonGroupLength", 3}, {"TiikiLength", 2}, {"SisanSyuruiLength", 2},
                  {"BukatsuLength", 2}, {"HasuuSyoukyaku", 1}, {"HasuuZanzon", 1}, {"HasuuLease", 1},
                  {"CyukanCalcKubun", kind == 1 ? 2 : 1}, {"DaiPRKafusokuKubun", 2}, {"DaiJyokyosaimuKubun", 2},
                  {"ShoukyakuHousiki", 2}});
        AddRowTo(key, "WqHonsiten",
                 {{"DataCounter", 0}, {"Code", "0001"}, {"HonsitenNaibuCode", "00000001"}, {"Name", "本店"}});
        // The asset below refers to this group by GensonGroupNaibuCode 00000001, so a switch to an
        // individual has both a group to remove and a reference to clear.
        AddRowTo(key, "WqGensonGroup",
                 {{"DataCounter", 0}, {"Code", "001"}, {"GensonGroupNaibuCode", "00000001"}, {"Name", "工場"}});
        // Both the asset and the small-amount asset point to this row by SisanSyuruiNaibuCode, so
        // the three codes must stay equal.
        AddRowTo(key, "WqSisanSyurui", {{"DataCounter", 0}, {"SisanSyuruiNaibuCode", "00000001"}, {"Code", "06"},
                                        {"Name", "工具器具備品"}, {"BunriuKubun", 1}, {"Shoukyakukubun", 1}});
        // CmUDRO_Simei1 is the counter-check: it must survive the switch that empties the address
        // and representative fields around it.
        AddRowTo(key, "WqTiiki",
                 {{"DataCounter", 0}, {"TiikiNaibuCode", "00000001"}, {"Code", "11"}, {"Name", "中央区"},
                  {"HonKubun", 2}, {"CmUDRO_HonAddress", "本店の住所"}, {"CmUDRO_HonTel1", "03"},
                  {"DaiInfoInput", 1}, {"CmUDRO_DaiSimei", "代表太郎"}, {"CmUDRO_DaiTel3", "5678"},
                  {"CmUDRO_Simei1", "残る氏名"}});
        // ShoukyakuJishiritu 80 is neither the 0 an individual ends with nor the 100 of a
        // corporation, so both directions show. The change flag 1, HoshougakuUnderKubun 1, the 12
        // years and the 1234 belong together: the 2012 test expects them kept or cleared as one.
        AddRowTo(key, "WqSisan",
                 {{"SisanNaibuCode", "000000000100"}, {"SisanCode", "0100"}, {"SisanSyuruiNaibuCode", "00000001"},
                  {"SyutokuNengappiGengou", 4}, {"SyutokuNengappiYY", 20}, {"SyutokuNengappiMM", 4},
                  {"SyutokuNengappiDD", 1}, {"KyouyouNengappiGengou", 4}, {"KyouyouNengappiYY", 20},
                  {"KyouyouNengappiMM", 4}, {"KyouyouNengappiDD", 1}, {"CyutoKeisanKubun", 1},
                  {"Shoukyakukubun", 1}, {"ShoukyakuHouhou", 2}, {"TaiyouNennsuu", 10}, {"TaiyouNennsuuCihouzei", 12},
                  {"TaiyouNennsuuHenkouKubun", 1}, {"HoshougakuUnderKubun", 1}, {"ShoukyakuHouhouHenkouKubun", 0},
                  {"HouhouhenkouKisyuboka", 1234.0}, {"KaiteiSyutokugaku", 1000000.0},
                  {"Kisyuchoubokakaku", 800000.0}, {"ShoukyakuJishiritu", 80}, {"SokujishoukyakuKubun", 1},
                  {"KessansyoRendousaki", 2}, {"JigyouSenyouWariaiBunsi", "60"}, {"JigyouSenyouWariaiBunbo", "100"},
                  {"AssyukuKeiriKubun", 2}, {"AssyukuKichougaku", 100000.0}, {"AssyukuKisyuhikiatekiZandaka", 3000.0},
                  {"AssyukuTorikuzushigaku", 500.0}, {"TeirituKintougakuKubun_Asyuku", 1},
                  {"ToukishoukyakugakuInputKubun", 1}, {"ToukishoukyakugakuInput", 999.0}, {"GensonToukiFlag", 1},
                  {"GensonTSonsitu", 7000.0}, {"GensonGroupNaibuCode", "00000001"},
                  {"JyokyosaimuMitumorigaku", 40000.0}, {"JyokyosaimuBikou2", "撤去費用"}});
        // The share of 50 to 100 would make the business part of 150000 come to 75000; the tests
        // expect the full 150000 once the switch has replaced the share.
        AddRowTo(key, "WqIkkatuMeisai",
                 {{"DataCounter", 0}, {"SisanCode", "0001"}, {"SisanNaibuCode", "000000000001"},
                  {"ShoukyakuHousiki", 2}, {"SyutokuNengappiGengou", 4}, {"SyutokuNengappiYY", 20},
                  {"SyutokuNengappiMM", 5}, {"SyutokuNengappiDD", 1}, {"KyouyouNengappiGengou", 4},
                  {"KyouyouNengappiYY", 20}, {"KyouyouNengappiMM", 5}, {"KyouyouNengappiDD", 1},
                  {"Syutokukakaku", 150000.0}, {"JigyouSenyouWariaiBunsi", "50"}, {"JigyouSenyouWariaiBunbo", "100"}});
        AddRowTo(key, "WqShougakuSisan",
                 {{"SisanNaibuCode", "000000000200"}, {"SisanCode", "0200"}, {"SisanSyuruiNaibuCode", "00000001"},
                  {"SyutokuNengappiGengou", 4}, {"SyutokuNengappiYY", 20}, {"SyutokuNengappiMM", 6},
                  {"SyutokuNengappiDD", 1}, {"KyouyouNengappiGengou", 4}, {"KyouyouNengappiYY", 20},
                  {"KyouyouNengappiMM", 6}, {"KyouyouNengappiDD", 1}, {"Syutokukakaku", 200000.0},
                  {"JigyouSenyouWariaiBunsi", "70"}, {"JigyouSenyouWariaiBunbo", "100"}, {"KessansyoRendousaki", 3}});
        // The link target starts at 2, so its reset to 0 can be seen; the dates go in as text by
        // way of Iso.
        AddRowTo(key, "WqIkkatuGoukei",
                 {{"ShoukyakuHousiki", 1}, {"DataCounter", 0}, {"NendoFrom", Iso(from)}, {"NendoTo", Iso(to)},
                  {"KessansyoRendousaki", 2}});
        return key;
    }

    // Cuts an eight-digit date into text: 20230101 becomes "2023-01-01". The number must have all
    // eight digits, since a shorter one is cut in the wrong places or makes substr throw.
    static std::string Iso(int32_t ymd) {
        const std::string digits = std::to_string(ymd);
        return digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2);
    }

    // CreateClass comes first because GetDB is used right after it, and the location and key must
    // be set before ReadData, which has no other way to learn which data set is meant.
    std::unique_ptr<CWQData> Load(int32_t key) {
        auto data = std::make_unique<CWQData>();
        data->CreateClass();
        data->GetDB()->SetDBInfo("SERVER1", "Data1", database_.location);
        data->GetDB()->SetDataKey(key);
        data->SetShowProgress(0);
        data->ReadData(1);
        return data;
    }

    // Switches, saves and loads the data set again.
    std::unique_ptr<CWQData> SwitchSaveAndLoad(int32_t key, int32_t from, int32_t to) {
        std::unique_ptr<CWQData> data = Load(key);
        data->ChangeHoujinKojin(from, to);
        EXPECT_EQ(data->WriteData(), 1);
        // The switched object is destroyed before the second load, so the returned data set can
        // hold only what was written.
        data.reset();
        // Boxes from the first load, the switch and the save are dropped; a test that looks at
        // boxes_ afterwards sees those of the second load alone.
        boxes_.clear();
        return Load(key);
    }

    std::vector<std::string> boxes_;
    // Declared after boxes_ because the lambda writes to it: members are destroyed in reverse
    // order, so the handler goes before the list does. Answering IDOK keeps a box from waiting for
    // a user.
    ScopedMessageBoxHandler handler_{[this](const std::string& text, const std::string&, uint32_t) {
        boxes_.push_back(text);
        return IDOK;
    }};
};

TEST_F(CWQDataKindTest, ToAnIndividualEveryResetIsSavedAndTheImpairmentGroupsGo) {
    // The year 2023 lies past the 2012 limit, so the useful-life fields are expected to stay while
    // the rest is reset.
    const int32_t key = NewBusiness(1, 20230101, 20231231);
    std::unique_ptr<CWQData> data = SwitchSaveAndLoad(key, 1, 2);
    // The corporation's impairment and compressed entry, which the load's checks refuse
    // for an individual, are gone.
    EXPECT_EQ(boxes_, std::vector<std::string>{});

    const SISAN& s = *data->GetSisan()->GetDataFromIndex(0);
    EXPECT_EQ(s.ShoukyakuJishiritu, 0);
    // An individual gets the explicit share 100 of 100 in place of 60 of 100; the opposite
    // direction leaves both parts empty.
    EXPECT_EQ(s.JigyouSenyouWariaiBunsi, "100");
    EXPECT_EQ(s.JigyouSenyouWariaiBunbo, "100");
    EXPECT_EQ(s.AssyukuKeiriKubun, 1);
    EXPECT_EQ(s.AssyukuKisyuhikiatekiZandaka, 0);
    EXPECT_EQ(s.AssyukuTorikuzushigaku, 0);
    EXPECT_EQ(s.TeirituKintougakuKubun_Asyuku, 0);
    EXPECT_EQ(s.ToukishoukyakugakuInputKubun, 0);
    EXPECT_EQ(s.ToukishoukyakugakuInput, 0);
    EXPECT_EQ(s.GensonToukiFlag, 0);
    EXPECT_EQ(s.GensonTSonsitu, 0);
    // The code and the record pointer are checked together: the groups are removed as well, and a
    // pointer left behind would lead to a record that no longer exists.
    EXPECT_EQ(s.GensonGroupCode, "");
    EXPECT_EQ(s.GensonGroupRecord, nullptr);
    EXPECT_EQ(s.JyokyosaimuMitumorigaku, 0);
    EXPECT_EQ(s.JyokyosaimuBikou2, "");
    // A fiscal year from 2012 on keeps the changed useful life.
    EXPECT_EQ(s.TaiyouNennsuuHenkouKubun, 1);
    EXPECT_EQ(s.HoshougakuUnderKubun, 1);
    EXPECT_EQ(s.TaiyouNennsuuCihouzei, 12);

    const KANYOSAKI& k = *data->GetKanyosaki()->GetData();
    EXPECT_EQ(k.HojinKojinKubun, 2);
    EXPECT_EQ(k.DaiJyokyosaimuKubun, 1);
    // The business record carries JyokyoSaimuKubun again inside GetugakuInfo and
    // ShoukyakuyoteiInfo, so resetting DaiJyokyosaimuKubun alone would not be enough.
    EXPECT_EQ(k.GetugakuInfo.JyokyoSaimuKubun, 1);
    EXPECT_EQ(k.ShoukyakuyoteiInfo.JyokyoSaimuKubun, 1);
    EXPECT_EQ(k.Kensakujouken.JyokyosaimuJyouken, 0);
    EXPECT_EQ(k.GetugakuInfo.CalcKessannKubun, 1);
    EXPECT_EQ(k.ShoukyakuHousiki, 1);
    EXPECT_EQ(k.CyukanCalcKubun, 2);
    EXPECT_EQ(k.DaiPRKafusokuKubun, 1);
    // With no groups left, their code length goes from 3 to 2 as well.
    EXPECT_EQ(k.GensonGroupLength, 2);
    EXPECT_EQ(data->GetGensonGroup()->GetDataCount(), 0);

    const IKKATUMEISAI& line = *data->GetIkkatuMeisai()->GetDataFromIndex(0);
    EXPECT_EQ(line.ShoukyakuHousiki, 1);
    EXPECT_EQ(line.JigyouSenyouWariaiBunsi, "100");
    EXPECT_EQ(line.JigyouSenyouWariaiBunbo, "100");
    // The whole cost: at 100 of 100 nothing is taken off, where the old 50 of 100 would give
    // 75000.
    EXPECT_EQ(line.JigyouSenyouSyutokukakaku, 150000);

    const SHOUGAKUSISAN& small = *data->GetShougakuSisan()->GetDataFromIndex(0);
    EXPECT_EQ(small.JigyouSenyouWariaiBunsi, "100");
    EXPECT_EQ(small.JigyouSenyouWariaiBunbo, "100");

    // SINKOKUSHO holds these choices as text, so the 2 and 1 written as numbers are compared as
    // strings.
    const SINKOKUSHO& region = data->GetTiiki()->GetTiikiDataFromIndex(0)->Sinkokusho;
    EXPECT_EQ(region.HonKubun, "1");
    EXPECT_EQ(region.CmUDRO_HonAddress, "");
    EXPECT_EQ(region.CmUDRO_HonTel1, "");
    EXPECT_EQ(region.DaiInfoInput, "0");
    EXPECT_EQ(region.CmUDRO_DaiSimei, "");
    EXPECT_EQ(region.CmUDRO_DaiTel3, "");
    EXPECT_EQ(region.CmUDRO_Simei1, "残る氏名");
}

TEST_F(CWQDataKindTest, AnIndividualsChangedUsefulLifeGoesOnlyBeforeTheFiscalYearsOf2012) {
    // Two neighbouring fiscal years, one on each side of the limit: the year starting 20110101
    // loses the change, the one starting 20120101 keeps it.
    const struct {
        int32_t from, to;
        bool kept;
    } cases[] = {{20110101, 20111231, false}, {20120101, 20121231, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // Each case gets a business of its own, since the switch of the first case has already
        // altered that one's file.
        const int32_t key = NewBusiness(1, c.from, c.to);
        std::unique_ptr<CWQData> data = SwitchSaveAndLoad(key, 1, 2);
        const SISAN& s = *data->GetSisan()->GetDataFromIndex(0);
        EXPECT_EQ(s.TaiyouNennsuuHenkouKubun, c.kept ? 1 : 0);
        EXPECT_EQ(s.HoshougakuUnderKubun, c.kept ? 1 : 0);
        EXPECT_EQ(s.TaiyouNennsuuCihouzei, c.kept ? 12 : 0);
        EXPECT_EQ(s.HouhouhenkouKisyuboka, c.kept ? 1234 : 0);
    }
}

TEST_F(CWQDataKindTest, ToACorporationEveryResetIsSaved) {
    const int32_t key = NewBusiness(2, 20230101, 20231231);
    {
        // The small-amount asset's amount for the year is worked out again at every load,
        // so it is looked at before the save.
        // The catch-all row of the lump-sum totals keeps its link target.
        std::unique_ptr<CWQData> data = Load(key);
        CWQIkkatuGoukei& totals = *data->GetIkkatuGoukei();
        // NewBusiness writes one totals row, at index 0, so a highest index of 1 means the
        // catch-all row follows it. ASSERT stops the test here, because the next line writes
        // through the pointer for that index.
        const int32_t last = totals.GetDataMaxIndex(1);
        ASSERT_EQ(last, 1);
        totals.GetDataPtrFromIndex(1, last)->KessansyoRendousaki = 4;
        data->ChangeHoujinKojin(2, 1);
        EXPECT_EQ(totals.GetDataPtrFromIndex(1, 0)->KessansyoRendousaki, 0);
        EXPECT_EQ(totals.GetDataPtrFromIndex(1, last)->KessansyoRendousaki, 4);
        const SHOUGAKUSISAN& small = *data->GetShougakuSisan()->GetDataFromIndex(0);
        // The full cost of 200000; with the old share of 70 of 100 it would be 140000.
        EXPECT_EQ(small.ToukiShoukyakugaku, 200000);
        // The number of regions.
        EXPECT_EQ(data->_fnChangeHoujin(), 1);
    }
    // The block above ended without a save, so the file still holds the individual and the switch
    // starts again from the rows of NewBusiness.
    std::unique_ptr<CWQData> data = SwitchSaveAndLoad(key, 2, 1);

    const SISAN& s = *data->GetSisan()->GetDataFromIndex(0);
    EXPECT_EQ(s.ShoukyakuJishiritu, 100);
    EXPECT_EQ(s.JigyouSenyouWariaiBunsi, "");
    EXPECT_EQ(s.JigyouSenyouWariaiBunbo, "");
    EXPECT_EQ(s.SokujishoukyakuKubun, 0);
    EXPECT_EQ(s.KessansyoRendousaki, 0);
    // What only an individual loses stays with a corporation.
    EXPECT_EQ(s.AssyukuKeiriKubun, 2);
    EXPECT_EQ(s.GensonToukiFlag, 1);
    EXPECT_EQ(s.JyokyosaimuBikou2, "撤去費用");

    const KANYOSAKI& k = *data->GetKanyosaki()->GetData();
    EXPECT_EQ(k.HojinKojinKubun, 1);
    EXPECT_EQ(k.CyukanCalcKubun, 1);
    EXPECT_EQ(k.DaiPRKafusokuKubun, 1);
    // The impairment group stays, in contrast to the switch to an individual, which empties the
    // table.
    EXPECT_EQ(data->GetGensonGroup()->GetDataCount(), 1);

    const IKKATUMEISAI& line = *data->GetIkkatuMeisai()->GetDataFromIndex(0);
    EXPECT_EQ(line.JigyouSenyouWariaiBunsi, "");
    EXPECT_EQ(line.JigyouSenyouWariaiBunbo, "");
    EXPECT_EQ(line.JigyouSenyouSyutokukakaku, 150000);

    const SHOUGAKUSISAN& small = *data->GetShougakuSisan()->GetDataFromIndex(0);
    EXPECT_EQ(small.JigyouSenyouWariaiBunsi, "");
    EXPECT_EQ(small.KessansyoRendousaki, 0);

    const SINKOKUSHO& region = data->GetTiiki()->GetTiikiDataFromIndex(0)->Sinkokusho;
    EXPECT_EQ(region.HonKubun, "1");
    EXPECT_EQ(region.CmUDRO_HonAddress, "");
    EXPECT_EQ(region.CmUDRO_DaiSimei, "");
    // A corporation keeps its representative's entry mode.
    EXPECT_EQ(region.DaiInfoInput, "1");
}

TEST_F(CWQDataKindTest, EqualKindsOrAnUnknownKindChangeNothing) {
    const int32_t key = NewBusiness(2, 20230101, 20231231);
    std::unique_ptr<CWQData> data = Load(key);
    // One loaded data set serves all three pairs, so a change made by an earlier pair would also
    // show in the later ones. The pair 1 and 1 does not match the stored kind 2 and must still
    // change nothing; 3 is no known kind.
    for (const auto& kinds : {std::pair{2, 2}, std::pair{1, 1}, std::pair{2, 3}}) {
        data->ChangeHoujinKojin(kinds.first, kinds.second);
        const SISAN& s = *data->GetSisan()->GetDataFromIndex(0);
        EXPECT_EQ(s.ShoukyakuJishiritu, 80);
        EXPECT_EQ(s.JigyouSenyouWariaiBunsi, "60");
        EXPECT_EQ(s.GensonToukiFlag, 1);
        EXPECT_EQ(data->GetKanyosaki()->GetData()->HojinKojinKubun, 2);
        EXPECT_EQ(data->GetGensonGroup()->GetDataCount(), 1);
    }
}

}  // namespace
}  // namespace wq
