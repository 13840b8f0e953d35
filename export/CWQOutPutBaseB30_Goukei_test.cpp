// Group titles and totals, the addition into totals records and the small-amount summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/CWQOutPutBaseB30.h"
#include "export/testing/ExportFixture.h"

namespace wq {
namespace {

using testing::ExportFixture;
using testing::KeptFiguresBuilder;

// A line as "kind:text": T heading, G label/title, A code, L lump-sum row, S summary.
std::string Describe(const PRLINE* line) {
    switch (line->GyouKubun) {
        case GYOU_TITLE:
            return "T:" + line->TextMap->at(item::TitleHeading) + (line->KaipageFlag == 1 ? "+page" : "");
        case GYOU_GOUKEI:
            return "G:" + line->TextMap->at(item::GoukeiLabel) + "/" + line->TextMap->at(item::GoukeiTitle);
        case GYOU_SISAN:
            return "A:" + line->SisanData->SisanCode;
        case GYOU_IKKATUGOUKEI:
            return "L";
        case GYOU_SHOUGAKUGOUKEI:
            return "S:" + std::to_string(line->BunkatuKubun);
        default:
            return "?";
    }
}

class GoukeiTest : public ExportFixture {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        tatemono = Type("01", "建物");
        kigu = Type("03", "器具備品");
    }

    SISAN& Disposed(const std::string& code, SISANSYURUI* type, int32_t date) {
        SISAN& s = PlainAsset(code, type);
        s.JyokyakuKubun = 1;
        s.JyokyakuKeisanhouhou = 2;
        s.JyokyakuSyurui = 1;
        s.JyokyakuNengappi = Date(date);
        return s;
    }

    std::vector<std::string> Lines(KeptFiguresBuilder& builder) {
        builder.SetData(&data);
        builder.MakeData();
        std::vector<std::string> lines;
        for (int32_t i = 0; i < builder.GetLineCount(); ++i) lines.push_back(Describe(builder.GetLineDataPtr(i)));
        return lines;
    }

    SISANSYURUI* tatemono = nullptr;
    SISANSYURUI* kigu = nullptr;
};

// The first group's totals stand between its last asset and the second group's title;
// the lump-sum rows move behind the last group's totals, the summary comes last.
TEST_F(GoukeiTest, PlacesTitlesAndTotalsAroundEachGroup) {
    Business().BepKaipage1 = 1;
    PlainAsset("K1", kigu).ToukiShoukyakugaku = 7;
    PlainAsset("T1", tatemono).ToukiShoukyakugaku = 100;
    Disposed("T2", tatemono, 20190615).ToukiShoukyakugaku = 20;
    PlainIkkatu();
    IkkatuSonota(1);
    Shougaku("S1", 20190601, 50000);

    KeptFiguresBuilder builder;
    EXPECT_EQ(Lines(builder), (std::vector<std::string>{
                                  "T:【01 建物】+page", "A:T1", "A:T2", "G:合計/【01 建物】", "G:除却合計/", "G:期末合計/",
                                  "T:【03 器具備品】+page", "A:K1", "G:期末合計/【03 器具備品】", "L", "S:0"}));
    // The parts of the first group: 合計 both, 除却合計 the sold one, 期末合計 the kept one.
    EXPECT_EQ(builder.GetLineDataPtr(3)->SisanData->ToukiShoukyakugaku, 120);
    EXPECT_EQ(builder.GetLineDataPtr(4)->SisanData->ToukiShoukyakugaku, 20);
    EXPECT_EQ(builder.GetLineDataPtr(5)->SisanData->ToukiShoukyakugaku, 100);
    EXPECT_EQ(builder.GetLineDataPtr(8)->SisanData->ToukiShoukyakugaku, 7);
    // A total line's values are items of its totals record.
    ASSERT_TRUE(builder.GetLineDataPtr(3)->ItemMap);
    EXPECT_EQ(builder.GetLineDataPtr(3)->ItemMap->count(item::SyoukyakuhiKei), 1u);
}

TEST_F(GoukeiTest, TheDisposalSettingChoosesTheTotalLines) {
    Disposed("T1", tatemono, 20190301);
    PlainAsset("K1", kigu);
    struct Case {
        int32_t kubun;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0, {"T:【01 建物】", "A:T1", "G:合計/【01 建物】", "T:【03 器具備品】", "A:K1", "G:合計/【03 器具備品】"}},
        {1,
         {"T:【01 建物】", "A:T1", "G:合計/【01 建物】", "G:除却合計/", "T:【03 器具備品】", "A:K1",
          "G:期末合計/【03 器具備品】"}},
        {2,
         {"T:【01 建物】", "A:T1", "G:合計/【01 建物】", "G:除却合計/", "G:期末合計/", "T:【03 器具備品】", "A:K1",
          "G:合計/【03 器具備品】", "G:除却合計/【03 器具備品】", "G:期末合計/【03 器具備品】"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kubun);
        Business().BepSyukeiJyokyakuKubun = c.kubun;
        KeptFiguresBuilder builder;
        EXPECT_EQ(Lines(builder), c.expected);
    }
}

TEST_F(GoukeiTest, AGroupTitleIsCutToItsRoomWithoutSplittingACharacter) {
    // 【, 99, a blank and 13 kanji take 2 + 2 + 1 + 26 = 31 bytes; the closing 】 no
    // longer fits.
    PlainAsset("X1", Type("99", "一二三四五六七八九十一二三"));
    KeptFiguresBuilder builder;
    const std::vector<std::string> lines = Lines(builder);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "G:期末合計/【99 一二三四五六七八九十一二三");
}

// Grouped without group totals no title or total is made, but the summary the user asked
// for is still there.
TEST_F(GoukeiTest, GroupedWithoutTotalsKeepsTheSummary) {
    Business().BepSyuukeiUmu1 = 0;
    PlainAsset("T1", tatemono);
    Shougaku("S1", 20190601, 50000);
    KeptFiguresBuilder builder;
    EXPECT_EQ(Lines(builder), (std::vector<std::string>{"A:T1", "S:0"}));
}

TEST_F(GoukeiTest, SumsTheSmallAmountItemsPutIntoServiceUpToTheCalculationDate) {
    Business().BepKeisanSiteibi = Date(20190930);
    Shougaku("S1", 20190105, 40000, "1", "2");
    Shougaku("S2", 20190930, 30000);
    Shougaku("S3", 20191001, 99999);                        // after the calculation date
    Shougaku("S4", 20181231, 88888);                        // an earlier period
    Shougaku("S5", 20190601, 77777).ToukiShoukyakugaku = 0;  // nothing charged when loaded
    KeptFiguresBuilder builder;
    EXPECT_EQ(Lines(builder), (std::vector<std::string>{"S:0"}));
    const SHOUGAKUSISAN* sum = builder.GetLineDataPtr(0)->ShougakuSisanData;
    EXPECT_EQ(sum->Syutokukakaku, 70000);
    EXPECT_EQ(sum->ToukiShoukyakugaku, 50000);
    SISAN all, rest;
    builder.GetGoukeiData(0, &all);
    builder.GetGoukeiData(2, &rest);
    EXPECT_EQ(all.HituyouKeihiSannyuugaku, 50000);
    EXPECT_EQ(rest.ChouboSyutokukakaku, 50000);
    EXPECT_EQ(builder.GetKimatuGoukeiFlag(), 1);
}

TEST_F(GoukeiTest, APeriodOf2006SplitsTheSummaryAtTheFirstOfApril) {
    Business().JigyonendoFrom = Date(20060101);
    Business().JigyonendoTo = Date(20061231);
    Business().BepKeisanSiteibi = Date(20061231);
    Shougaku("S1", 20060331, 100000);
    Shougaku("S2", 20060401, 200000);
    Shougaku("S3", 20060402, 50000);
    KeptFiguresBuilder builder;
    EXPECT_EQ(Lines(builder), (std::vector<std::string>{"S:1", "S:2"}));
    EXPECT_EQ(builder.GetLineDataPtr(0)->ShougakuSisanData->ToukiShoukyakugaku, 100000);
    EXPECT_EQ(builder.GetLineDataPtr(1)->ShougakuSisanData->ToukiShoukyakugaku, 250000);
}

TEST_F(GoukeiTest, NoQualifyingItemOrNoSummaryWantedMakesNoSummaryLine) {
    Shougaku("S1", 20180601, 100000);
    KeptFiguresBuilder first;
    EXPECT_TRUE(Lines(first).empty());
    Shougaku("S2", 20190601, 100000);
    Business().BepPRShougakuKubun = 0;
    KeptFiguresBuilder second;
    EXPECT_TRUE(Lines(second).empty());
}

// The amounts as the statement shows them: the book value at the change to the 200%
// rates as cost; the 5% floor's difference under the 2007 rules; an impairment only once
// its date is reached; special depreciation by its kind.
TEST_F(GoukeiTest, AddsAnAssetAsTheStatementShowsIt) {
    KeptFiguresBuilder builder;
    builder.SetData(&data);
    builder.SetCalcInfo();
    SISAN a;
    a.ChouboSyutokukakaku = 1000;
    a.HouhouhenkouKisyuboka = 600;
    a.KeikasotiKubun = 1;
    a.Keikasoti = 2;
    a.ShoukyakukanouKingaku = 900;
    a.Sashihikikagaku5Per = 950;
    a.GensonTSonsitu = 40;
    a.GensonTNengappi = Date(20200101);
    a.TokubetuShoukyakugaku = 30;
    a.TokubetuShoukyakugakuKeijyou = 30;
    a.TokubetuKubun = 2;
    a.Shoukyakukubun = 1;
    SISAN b;
    b.ChouboSyutokukakaku = 500;
    b.ShoukyakuHouhou = 5;
    b.ShoukyakukanouKingaku = 450;
    b.Sashihikikagaku5Per = 475;
    b.GensonTSonsitu = 5;
    b.GensonTNengappi = Date(20191231);
    b.TokubetuShoukyakugaku = 3;
    // Set aside as a reserve: not in what the year books.
    b.TokubetuShoukyakugakuKeijyou = 0;
    b.TokubetuKubun = 1;
    SISAN g;
    builder.SisanGoukeiCalc(&a, &g);
    builder.SisanGoukeiCalc(&b, &g);
    EXPECT_EQ(g.ChouboSyutokukakaku, 1500);
    EXPECT_EQ(g.SyutokuKingaku, 1100);
    // A period ending in 2019 under the annual settlement: the 2007 rules.
    Business().DaiCalcKessannKubun = 1;
    SISAN h;
    builder.SisanGoukeiCalc(&a, &h);
    builder.SisanGoukeiCalc(&b, &h);
    EXPECT_EQ(h.ShoukyakukanouKingaku, 950);
    EXPECT_EQ(g.ShoukyakukanouKingaku, 1350);
    EXPECT_EQ(g.GensonTSonsitu, 5);
    EXPECT_EQ(g.TokubetuShoukyakugaku, 33);
    EXPECT_EQ(g.TokubetuShoukyakugaku1, 3);
    EXPECT_EQ(g.TokubetuShoukyakugaku2, 30);
    EXPECT_EQ(g.TokubetuShoukyakugakuKeijyou, 30);
    EXPECT_EQ(g.ShoukyakukubunUmu, 1);
}

}  // namespace
}  // namespace wq
