// The column values of single lines: texts, alignments, the era of lump-sum and summary
// dates, the revised-rate columns and the remarks.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "export/CWQDataExport.h"
#include "export/CWQOutPutBaseB30.h"
#include "export/testing/ExportFixture.h"

namespace wq {
namespace {

using testing::ExportFixture;
using testing::KeptFiguresBuilder;

// Fixture that takes a record the way to its printed text: AssetLine() has the builder fill a line
// from it, and Item() reads the result back through the exporter. Tests for totals and summaries
// build a PRLINE by hand and call MakeLineData() themselves, since those lines have no asset
// record.
class LineDataTest : public ExportFixture {
protected:
    // The base fixture goes first, and the builder gets its data before SetCalcInfo(), which is
    // given nothing of its own to work with.
    void SetUp() override {
        ExportFixture::SetUp();
        builder.SetData(&data);
        builder.SetCalcInfo();
        type = Type("01", "器具備品");
    }

    // A filled asset line of a copy of the record.
    std::unique_ptr<PRLINE> AssetLine(const SISAN& record) {
        // KeepSisanLine() takes a pointer it could write through, so it gets a copy, and a test
        // can change its record and build again. The copy ends with this call, so tests read the
        // results from the line and not from the record.
        auto line = std::make_unique<PRLINE>();
        line->GyouKubun = GYOU_SISAN;
        SISAN copy = record;
        builder.KeepSisanLine(line.get(), &copy);
        builder.MakeLineData(line.get());
        return line;
    }

    // A plain straight-line asset of the new rules with a life of 10: no transitional rule, no
    // revised rate, no remark. Tests change just the fields they are about.
    SISAN Record() {
        SISAN s;
        s.SisanSyuruiRecord = type;
        s.Shoukyakukubun = 1;
        s.SyutokuNengappi = Date(20150401);
        s.ShoukyakuHouhou = 2;
        s.TaiyouNennsuu = 10;
        // Far from the 5% floor, so an asset of the old rules is not yet spread over five
        // years.
        s.ChouboSyutokukakaku = 200000;
        s.Kisyuchoubokakaku = 100000;
        s.Sashihikikagaku5Per = 10000;
        return s;
    }

    // Goes through the exporter, so expectations are written as the text that is output and not as
    // raw values.
    std::string Item(int32_t id, const PRLINE* line) { return exporter.GetItemString(id, line); }
    // Tells a column that was not registered from one registered with blank text, which comparing
    // strings could not do.
    bool Has(int32_t id, const PRLINE* line) { return line->ItemMap && line->ItemMap->count(id) == 1; }

    KeptFiguresBuilder builder;
    CWQDataExport exporter;
    SISANSYURUI* type = nullptr;
};

TEST_F(LineDataTest, AlignsTheQuantityAtItsPoint) {
    // Covers a point inside, at the start and at the end, blanks around the number, and integer
    // parts wider than the six bytes. Three full-width digits fill the width exactly; four exceed
    // it and are kept whole.
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "    12.5"}, {"1234567", "1234567"}, {".5", "    .5"}, {" 3 ", "     3"}, {"12.", "    12"},
        // Full-width digits take two bytes each in the file.
        {"１２", "  １２"}, {"１２.5", "  １２.5"}, {"１２３", "１２３"}, {"１２３４", "１２３４"},
    };
    for (const auto& [entered, shown] : cases) {
        SCOPED_TRACE(entered);
        SISAN s = Record();
        s.Suuryou = entered;
        EXPECT_EQ(Item(item::Suuryou, AssetLine(s).get()), shown);
    }
    // Blanks alone count as no quantity, so the item must be missing and not just empty.
    SISAN none = Record();
    none.Suuryou = "  ";
    EXPECT_FALSE(Has(item::Suuryou, AssetLine(none).get()));
}

TEST_F(LineDataTest, ShowsTheAcquisitionEraYearAndMonthWithBlanksForWhatIsMissing) {
    struct Case {
        YMDDATA date;
        bool gengou;
        const char* nengetu;
    };
    // The partial dates leave ymd at 0 and set era, year and month one by one. An era with a month
    // but no year must not show the era name; an era with a year but no month must.
    const Case cases[] = {
        {Date(20150401), true, "27. 4"},
        {Date(20191101), true, " 1.11"},
        {YMDDATA{0, 4, 0, 4, 0}, false, "    4"},
        {YMDDATA{0, 4, 27, 0, 0}, true, "27.  "},
        {YMDDATA{0, 0, 0, 0, 0}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ymd);
        SISAN s = Record();
        s.SyutokuNengappi = c.date;
        auto line = AssetLine(s);
        EXPECT_EQ(Has(item::SyutokuGengou, line.get()), c.gengou);
        if (c.gengou) {
            // The year-only case has a ymd of 0 and so expects 平, which matches the era 4 it is
            // given.
            EXPECT_EQ(Item(item::SyutokuGengou, line.get()), c.date.ymd >= 20190501 ? "令" : "平");
        }
        EXPECT_EQ(Has(item::SyutokuNengetu, line.get()), c.nengetu != nullptr);
        if (c.nengetu) {
            EXPECT_EQ(Item(item::SyutokuNengetu, line.get()), c.nengetu);
        }
    }
}

TEST_F(LineDataTest, NamesTheMethodByItsRulesAndPeriod) {
    struct Case {
        int32_t houhou;
        int32_t syutoku;
        int32_t keikaLease;
        const char* name;
    };
    // The pairs sit on both sides of 1 April 2007. The lease of 31 March 2007 has keikaLease set
    // to prove that the old rules are asked first, and method 0 must register nothing.
    const Case cases[] = {
        {1, 20070401, 0, "定率"}, {1, 20070331, 0, "旧定率"}, {2, 20070401, 0, "定額"}, {2, 20070331, 0, "旧定額"},
        {3, 20150401, 0, "均等"}, {4, 20150401, 0, "一時"}, {5, 20070331, 1, "旧ﾘｰｽ"}, {5, 20150401, 1, "経ﾘｰｽ"},
        {5, 20150401, 0, "ﾘｰｽ"}, {6, 20150401, 0, "任意"}, {0, 20150401, 0, nullptr},
    };
    for (const Case& c : cases) {
        // Puts the method in front of the date, so method 1 on 20070401 is traced as 120070401.
        // The largest value, 620150401, still fits an int.
        SCOPED_TRACE(c.houhou * 100000000 + c.syutoku);
        SISAN s = Record();
        s.ShoukyakuHouhou = c.houhou;
        s.SyutokuNengappi = Date(c.syutoku);
        s.KeikaLeaseKubun = c.keikaLease;
        auto line = AssetLine(s);
        EXPECT_EQ(Has(item::SyoukyakuHouhou, line.get()), c.name != nullptr);
        if (c.name) {
            EXPECT_EQ(Item(item::SyoukyakuHouhou, line.get()), c.name);
        }
    }
}

// Equal instalments keep their period in months; the statement shows whole years.
TEST_F(LineDataTest, ShowsTheLifeOfEqualInstalmentsInWholeYears) {
    for (const auto& [months, years] : {std::pair{60, "5"}, std::pair{30, "2"}}) {
        SISAN s = Record();
        s.ShoukyakuHouhou = 3;
        s.TaiyouNennsuu = months;
        EXPECT_EQ(Item(item::TaiyouNensu, AssetLine(s).get()), years);
    }
    // The record is otherwise straight-line with a life of 10 and would show both columns, so
    // their absence comes from the immediate write-off alone.
    SISAN sokuji = Record();
    sokuji.SokujishoukyakuKubun = 1;
    auto line = AssetLine(sokuji);
    EXPECT_FALSE(Has(item::TaiyouNensu, line.get()));
    EXPECT_FALSE(Has(item::SyoukyakuHouhou, line.get()));
}

TEST_F(LineDataTest, ShowsTheRatesAndUnderTheRevisedRateBothOfThem) {
    SISAN plain = Record();
    plain.Shoukyakuritu = 1000;
    EXPECT_EQ(Item(item::SyoukyakuRitu, AssetLine(plain).get()), "1.000");
    plain.Shoukyakuritu = 50;
    // 50 thousandths check the zero padding. The revised column must be missing here, as the
    // method is straight-line.
    auto line = AssetLine(plain);
    EXPECT_EQ(Item(item::SyoukyakuRitu, line.get()), "0.050");
    EXPECT_FALSE(Has(item::KaiteiSyoukyakuRitu, line.get()));

    // Life 10 under the 200% rates: 0.200, revised 0.250.
    SISAN revised = Record();
    revised.SyutokuNengappi = Date(20120101);
    revised.ShoukyakuHouhou = 1;
    revised.KeikasotiKubun = 1;
    revised.Keikasoti = 2;
    // The record carries the revised rate; the expected 0.200 is in no field and has to come from
    // the lookup by life and rule.
    revised.Shoukyakuritu = 250;
    revised.ShoukyakuHosyougaku = 49140;
    // 39,321 is below the guaranteed 49,140, and that is what puts the line under the revised
    // rate.
    revised.ChouseimaeShoukyakugaku = 39321;
    revised.Kisyuchoubokakaku = 196608;
    // 196,608 × 0.250, the amount actually taken.
    revised.FutuuShoukyakuhi = 49152;
    line = AssetLine(revised);
    EXPECT_EQ(Item(item::SyoukyakuRitu, line.get()), "0.200");
    EXPECT_EQ(Item(item::KaiteiSyoukyakuRitu, line.get()), "0.250");
    EXPECT_EQ(Item(item::KaiteiRituKakko, line.get()), "(     )");
    // 196,608 × 0.200 = 39,321.6, cut as the business rounds depreciation.
    EXPECT_EQ(Item(item::FutuuSyoukyakuhi, line.get()), "39321");
    EXPECT_EQ(Item(item::FutuuSyoukyakuhiKakko, line.get()), "(             )");
    EXPECT_EQ(Item(item::KaiteiFutuuSyoukyakuhi, line.get()), "49152");

    // An opening value so small that the normal rate's amount rounds to nothing.
    revised.Kisyuchoubokakaku = 4;
    line = AssetLine(revised);
    EXPECT_FALSE(Has(item::FutuuSyoukyakuhi, line.get()));
    EXPECT_FALSE(Has(item::FutuuSyoukyakuhiKakko, line.get()));
    EXPECT_EQ(Item(item::KaiteiFutuuSyoukyakuhi, line.get()), "49152");
}

TEST_F(LineDataTest, TheUpperRemarkNamesTheRuleWhenTheUserGaveNone) {
    struct Case {
        const char* memo;
        bool revised;
        int32_t kubun;
        int32_t keikasoti;
        double keihi;
        const char* remark;
    };
    // The rows follow the order of precedence: the user's remark, then the revised rate, then the
    // plain method. A keikasoti of 3 names nothing. With no expense the 200% method is still
    // named, but the revised rate is not.
    const Case cases[] = {
        {"自分の摘要", true, 1, 1, 100, "自分の摘要"},
        {"", true, 1, 1, 100, "250％定率法 改定償却"},
        {"", true, 1, 2, 100, "200％定率法 改定償却"},
        {"", true, 0, 0, 100, "改定償却"},
        {"", true, 1, 3, 100, nullptr},
        {"", false, 1, 1, 100, "250％定率法"},
        {"", false, 1, 2, 0, "200％定率法"},
        {"", false, 0, 0, 100, nullptr},
        {"", true, 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.revised << c.kubun << c.keikasoti << c.keihi);
        SISAN s = Record();
        s.SyutokuNengappi = Date(20120101);
        s.ShoukyakuHouhou = 1;
        s.Memo1 = c.memo;
        s.KeikasotiKubun = c.kubun;
        s.Keikasoti = c.keikasoti;
        s.HituyouKeihiSannyuugaku = c.keihi;
        // Against the 100 set below, a guarantee of 200 switches the revised rate on and 0
        // switches it off. Method 1 and a date of 2012 are needed too, as the test for it covers
        // just the declining balance of the new rules.
        s.ShoukyakuHosyougaku = c.revised ? 200 : 0;
        s.ChouseimaeShoukyakugaku = 100;
        auto line = AssetLine(s);
        EXPECT_EQ(Has(item::TekiyouJyoudan, line.get()), c.remark != nullptr);
        if (c.remark) {
            EXPECT_EQ(Item(item::TekiyouJyoudan, line.get()), c.remark);
        }
    }
}

TEST_F(LineDataTest, TheLowerRemarkOfADisposedAssetSaysHowItLeft) {
    // Memo2 is filled in each case to show that a disposal overrides it. Kind 0 must read like
    // kind 1.
    const std::pair<int32_t, const char*> cases[] = {{1, "除却"}, {2, "売却"}, {9, "その他"}, {0, "除却"}};
    for (const auto& [syurui, text] : cases) {
        SISAN s = Record();
        s.Memo2 = "メモ";
        s.JyokyakuKubun = 1;
        s.JyokyakuSyurui = syurui;
        EXPECT_EQ(Item(item::TekiyouGedan, AssetLine(s).get()), text);
    }
    SISAN kept = Record();
    kept.Memo2 = "メモ";
    EXPECT_EQ(Item(item::TekiyouGedan, AssetLine(kept).get()), "メモ");
}

TEST_F(LineDataTest, NameRowsAndBusinessUse) {
    // 4 selects the asset code with its second part, 2 the Kouzou field.
    Business().BepMeishouJyoudan = 4;
    Business().BepMeishouGedan = 2;
    SISAN s = Record();
    s.SisanCode = "A001";
    s.SisanBukatuCode = "01";
    s.Kouzou = "鉄骨造";
    // Equal as numbers but not as texts, so this goes through the numeric comparison. The 99 below
    // contradicts the fraction on purpose: 100 can then come only from the comparison.
    s.JigyouSenyouWariaiBunsi = "80.0";
    s.JigyouSenyouWariaiBunbo = "80";
    s.JigyouSenyouWariai = "99";
    auto line = AssetLine(s);
    EXPECT_EQ(Item(item::SisanMeiJyoudan, line.get()), "A001-01");
    EXPECT_EQ(Item(item::SisanMeiGedan, line.get()), "鉄骨造");
    EXPECT_EQ(Item(item::JigyouSenyuWariai, line.get()), "100");
    // 1 of 80 is not 99%, so the 99 shows that the stored percentage is used and nothing is worked
    // out.
    s.JigyouSenyouWariaiBunsi = "1";
    EXPECT_EQ(Item(item::JigyouSenyuWariai, AssetLine(s).get()), "99");
}

// A total with nothing depreciated still shows its cost and its closing value.
TEST_F(LineDataTest, AnEmptyTotalShowsCostAndClosingValueOnly) {
    // Left at its defaults, so columns that test for a positive or nonzero amount must drop out.
    SISANLINE totals;
    PRLINE line;
    line.GyouKubun = GYOU_GOUKEI;
    line.SisanData = &totals;
    builder.MakeLineData(&line);
    ASSERT_TRUE(line.ItemMap);
    std::vector<int32_t> ids;
    // Comparing the whole list of ids also proves that no other column was registered, which
    // single lookups would not.
    for (const auto& [id, entry] : *line.ItemMap) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int32_t>{item::SyutokuKingaku, item::MisyoukyakuZandaka}));
}

// The income-tax return of 2019 is one of the new era, whose first day is 1 May 2019.
TEST_F(LineDataTest, LumpSumAndSummaryDatesOfEarly2019AreShownInTheNewEra) {
    IKKATUGOUKEI row;
    // The year starts before 1 May 2019, so taking the era by calendar date would give 平.
    row.NendoFrom = Date(20190101);
    row.NendoTo = Date(20191231);
    row.JigyouSenyouSyutokukakakuGoukei = 3000;
    PRLINE ikkatu;
    ikkatu.GyouKubun = GYOU_IKKATUGOUKEI;
    ikkatu.IkkatuGoukeiData = &row;
    builder.MakeLineData(&ikkatu);
    EXPECT_EQ(Item(item::SyutokuGengou, &ikkatu), "令");
    EXPECT_EQ(Item(item::SyutokuNengetu, &ikkatu), " 1");
    EXPECT_EQ(Item(item::SisanMeiGedan, &ikkatu), "一括償却資産");
    EXPECT_EQ(Item(item::SyoukyakuRitu, &ikkatu), "1/3");
    EXPECT_EQ(Item(item::SyoukyakuKisoKingaku, &ikkatu), "3000");

    // The summary lines read the business's date and not NendoFrom, so it is set apart, again to a
    // day before the change of era.
    Business().BepKeisanSiteibi = Date(20190331);
    SHOUGAKUSISAN sum;
    // BunkatuKubun with the upper and lower remark it leads to; 0 stands for a period that is not
    // split.
    for (const auto& [bunkatu, upper, lower] :
         {std::tuple{0, "措法28の2", "(明細は別途保管)"}, std::tuple{1, "旧措法28の2", "18･1～3"},
          std::tuple{2, "措法28の2", "18･4～12"}}) {
        PRLINE summary;
        summary.GyouKubun = GYOU_SHOUGAKUGOUKEI;
        summary.ShougakuSisanData = &sum;
        summary.BunkatuKubun = bunkatu;
        builder.MakeLineData(&summary);
        EXPECT_EQ(Item(item::SyutokuGengou, &summary), "令");
        EXPECT_EQ(Item(item::SyutokuNengetu, &summary), " 1");
        EXPECT_EQ(Item(item::TekiyouJyoudan, &summary), upper);
        EXPECT_EQ(Item(item::TekiyouGedan, &summary), lower);
    }

    // A date of 2018 stays in its own era.
    row.NendoFrom = Date(20180101);
    // Builds the same line a second time. The new texts must replace those of the first run, and
    // the changed date arrives through the pointer the line already holds.
    builder.MakeLineData(&ikkatu);
    EXPECT_EQ(Item(item::SyutokuGengou, &ikkatu), "平");
    EXPECT_EQ(Item(item::SyutokuNengetu, &ikkatu), "30");
}

}  // namespace
}  // namespace wq
