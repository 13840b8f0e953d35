// The real program launched over sample businesses whose data sets the tests change: the
// small-amount items of the year against the special rule's limits, and fixed assets
// disposed of after the year's end, before it, or without a date. A run the statement
// cannot be written for posts failure, names what must be mended and writes no file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "tests/e2e/LaunchedRunFixture.h"

namespace wq {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr HWND kWindow = 4712;

const char kOverLimitHead[] =
    "少額減価償却資産の特例を受ける資産（取得価額100,000円以上300,000円未満）のこの年の取得価額の合計";
const char kChooseItems[] =
    "次の資産のうち、特例を受けない資産を選んで少額資産から外し、減価償却資産として登録してください。\n";

struct SmallItem {
    const char* code;
    const char* name;
    double cost;
};

class YearRulesRunTest : public LaunchedRunFixture {
protected:
    YearRulesRunTest() : LaunchedRunFixture("wq-year-rules", kWindow) {}

    XqSqliteDb Open(const std::string& business) {
        return XqSqliteDb::Open(DataSetFile(business), XqSqliteDb::Mode::ReadWrite);
    }

    // The business's small-amount items become exactly these, each a copy of its first
    // sample item (wholly in business use, put into service on 15 July of the year) with
    // its own code, name and cost.
    void SetSmallItems(const std::string& business, const std::vector<SmallItem>& items) {
        XqSqliteDb file = Open(business);
        file.Exec("CREATE TEMP TABLE Model AS SELECT * FROM WqShougakuSisan WHERE SisanCode = '2001';"
                  "DELETE FROM WqShougakuSisan;");
        int32_t n = 0;
        for (const SmallItem& i : items) {
            file.Exec("INSERT INTO WqShougakuSisan SELECT * FROM Model");
            XqSqliteStmt set(file.get(),
                             "UPDATE WqShougakuSisan SET SisanCode = ?, SisanNaibuCode = ?, SisanMeishou = ?, "
                             "Syutokukakaku = ?, DataCounter = ? WHERE rowid = ?");
            set.BindText(1, i.code);
            set.BindText(2, Format("%012d", 100 + n));
            set.BindText(3, i.name);
            set.BindDouble(4, i.cost);
            set.BindInt(5, n++);
            set.BindInt(6, file.LastInsertRowId());
            set.Step();
            ASSERT_EQ(file.Changes(), 1);
        }
    }

    // Changes one fixed asset of business 000001 with constant SQL.
    void ChangeSisan(const char* sql) {
        XqSqliteDb file = Open("000001");
        file.Exec(sql);
        ASSERT_EQ(file.Changes(), 1);
    }

    LaunchedRun Run(const std::string& business = "000001") {
        return Launch(CommandLine(output_, business), "confirm-all.ini", "run." + std::to_string(++launches_));
    }

    // The run ended by itself, posted failure and left nothing in the output's folder,
    // without taking the refusal for a statement that has no lines.
    void ExpectFailedWithoutFile(const LaunchedRun& run) {
        ASSERT_TRUE(run.result.finished) << "killed after " << run.result.elapsed.count() << " ms:\n" << run.log;
        EXPECT_EQ(run.result.exitCode, 1) << run.log;
        EXPECT_EQ(run.callerLines, CallerLines("1"));
        EXPECT_THAT(run.log, Not(HasSubstr("データが存在しません")));
        EXPECT_THAT(run.log, Not(HasSubstr("is still open")));
        EXPECT_FALSE(fs::exists(output_));
        EXPECT_TRUE(fs::is_empty(output_.parent_path())) << "a temporary file was left beside the output";
    }

    // The file of a run that succeeded, in UTF-8.
    std::string WrittenFile(const LaunchedRun& run) {
        EXPECT_TRUE(run.result.finished) << "killed after " << run.result.elapsed.count() << " ms:\n" << run.log;
        EXPECT_EQ(run.result.exitCode, 0) << run.log;
        EXPECT_EQ(run.callerLines, CallerLines("0"));
        EXPECT_TRUE(fs::exists(output_)) << run.log;
        return FromCp932(ReadFile(output_));
    }

    int launches_ = 0;
};

// The SISAN element whose name column starts with the text given, empty when none does.
std::string Line(const std::string& xml, const std::string& name) {
    for (size_t at = xml.find("<SISAN "); at != std::string::npos; at = xml.find("<SISAN ", at + 1)) {
        const std::string line = xml.substr(at, xml.find("</SISAN>", at) - at);
        if (Element(line, "SISANMEI").rfind(name, 0) == 0) return line;
    }
    return {};
}

std::string ItemRow(const SmallItem& i, const char* cost) {
    return Format("\n資産コード[%s]　名称[%s]　取得価額 %s円", i.code, i.name, cost);
}

TEST_F(YearRulesRunTest, AnItemOf300000IsNoSmallAmountItemAndStopsTheRun) {
    // Written off whole before, in a line of 300,000 + 99,000 + 150,000 + 250,000 =
    // 799,000. 300,000 is not below 300,000; the other items qualify (99,000 as an
    // ordinary expense), and 150,000 + 250,000 = 400,000 keeps the limit.
    const SmallItem items[] = {
        {"3001", "業務用PC", 300000}, {"3002", "椅子", 99000}, {"3003", "棚", 150000}, {"3004", "複合機", 250000}};
    SetSmallItems("000001", {std::begin(items), std::end(items)});
    const LaunchedRun run = Run();
    ExpectFailedWithoutFile(run);
    EXPECT_THAT(run.log, HasSubstr("取得価額が300,000円以上の資産は、少額減価償却資産の特例の対象になりません。\n"
                                   "次の資産を少額資産から外し、減価償却資産として登録してください。\n" +
                                   ItemRow(items[0], "300,000")));
    EXPECT_THAT(run.log, Not(HasSubstr(kOverLimitHead)));
}

TEST_F(YearRulesRunTest, ElevenItemsOf290000ExceedTheYearsLimitAndStopTheRun) {
    // 11 x 290,000 = 3,190,000 against 3,000,000 for a whole year; every item is named,
    // since the taxpayer chooses which leave the rule.
    std::vector<SmallItem> items;
    std::vector<std::string> codes, names;
    for (int n = 1; n <= 11; ++n) {
        codes.push_back(Format("%04d", 3000 + n));
        names.push_back(Format("器具%d", n));
    }
    for (size_t n = 0; n < codes.size(); ++n) items.push_back({codes[n].c_str(), names[n].c_str(), 290000});
    SetSmallItems("000001", items);
    const LaunchedRun run = Run();
    ExpectFailedWithoutFile(run);
    std::string rows;
    for (const SmallItem& i : items) rows += ItemRow(i, "290,000");
    EXPECT_THAT(run.log, HasSubstr(std::string(kOverLimitHead) + "3,190,000円が、限度額3,000,000円を超えています。\n" +
                                   kChooseItems + rows));
}

TEST_F(YearRulesRunTest, TheLimitOfTheYearTheBusinessBeganIsProratedByItsMonths) {
    // Business 000002 (2024) begun on 10 April 2024: April to December, 9 months;
    // 3,000,000 x 9 / 12 = 2,250,000. Eight items of 290,000 = 2,320,000 are over it,
    // though under the 3,000,000 of a whole year.
    {
        XqSqliteDb file = Open("000002");
        file.Exec("UPDATE WqKanyosaki SET SeturituYMD = '2024-04-10'");
        ASSERT_EQ(file.Changes(), 1);
    }
    std::vector<SmallItem> items;
    const char* const codes[] = {"3001", "3002", "3003", "3004", "3005", "3006", "3007", "3008"};
    for (const char* code : codes) items.push_back({code, "工具", 290000});
    SetSmallItems("000002", items);
    const LaunchedRun run = Run("000002");
    ExpectFailedWithoutFile(run);
    std::string rows;
    for (const SmallItem& i : items) rows += ItemRow(i, "290,000");
    EXPECT_THAT(run.log, HasSubstr(std::string(kOverLimitHead) + "2,320,000円が、限度額2,250,000円を超えています。\n"
                                   "限度額は、事業を営んだ月数で按分した3,000,000円×9月÷12月です。\n" +
                                   kChooseItems + rows));
}

TEST_F(YearRulesRunTest, ItemsUnder100000CountTowardNoLimitAndStayOnTheLine) {
    // 10 x 290,000 = 2,900,000 keeps the limit; the three items of 99,000 are necessary
    // expenses in their own right. The line holds all of them, wholly in business use:
    // 2,900,000 + 297,000 = 3,197,000.
    std::vector<SmallItem> items;
    const char* const codes[] = {"3001", "3002", "3003", "3004", "3005", "3006", "3007",
                                 "3008", "3009", "3010", "3011", "3012", "3013"};
    for (int n = 0; n < 13; ++n) items.push_back({codes[n], "備品", n < 10 ? 290000.0 : 99000.0});
    SetSmallItems("000001", items);
    const std::string xml = WrittenFile(Run());
    const std::string line = Line(xml, "少額減価償却資産");
    ASSERT_FALSE(line.empty()) << xml;
    EXPECT_EQ(Element(line, "SYUTOKUKINGAKU"), "3197000");
    EXPECT_EQ(Element(line, "HITUYOUKEIHISANNYUUGAKU"), "3197000");
}

TEST_F(YearRulesRunTest, AnAssetSoldAfterTheYearIsInTheStatementAsHeldAllYear) {
    // 0007, straight line, life 4 (rate 0.250), cost 21,307,064, opening book value
    // 10,209,638 on 1 January 2023, sold on 11 August 2024 (令和6年): held all of 2023.
    // 21,307,064 x 0.250 = 5,326,766; closing 10,209,638 - 5,326,766 = 4,882,872; wholly
    // in business use. Before, the asset was left out and the run succeeded.
    ChangeSisan(
        "UPDATE WqSisan SET KaiteiSyutokugaku = 21307064, Kisyuchoubokakaku = 10209638, JyokyakuKubun = 1, "
        "JyokyakuNengappiGengou = 5, JyokyakuNengappiYY = 6, JyokyakuNengappiMM = 8, JyokyakuNengappiDD = 11, "
        "JyokyakuKeisanhouhou = 2, JyokyakuSyurui = 2, JyobaikyakuKakaku = 5000000 WHERE SisanCode = '0007'");
    const LaunchedRun run = Run();
    const std::string xml = WrittenFile(run);
    const std::string line = Line(xml, "0007 ");
    ASSERT_FALSE(line.empty()) << xml;
    EXPECT_EQ(Element(line, "SYUTOKUKINGAKU"), "21307064");
    EXPECT_EQ(Element(line, "KISYUTYOUBOKAKAKU"), "10209638");
    EXPECT_EQ(Element(line, "SYOUKYAKUKIKAN"), "12");
    EXPECT_EQ(Element(line, "FUTUUSYOUKYAKUHI"), "5326766");
    EXPECT_EQ(Element(line, "HITUYOUKEIHISANNYUUGAKU"), "5326766");
    EXPECT_EQ(Element(line, "MISYOUKYAKUZANDAKA"), "4882872");
    // Not sold in this year.
    EXPECT_EQ(Element(line, "TEKIYOU_GEDAN"), "");
    EXPECT_THAT(run.log, HasSubstr("次の固定資産 1件は、除却年月日が事業年度末より後です。\n"
                                   "除却はその日の属する年分で計上されるため、この年分では除却していない資産として"
                                   "1年分を償却して出力します。\n\n"
                                   "資産コード[0007]　名称[パソコン]　除却年月日[2024年8月11日]"));
    EXPECT_THAT(run.log, Not(HasSubstr("出力されません")));
}

TEST_F(YearRulesRunTest, AnAssetDisposedOfInPlaceAfterTheYearIsInTheStatementAsHeldAllYear) {
    // The asset of the sale above, disposed of in place on 11 August 2024 instead: held
    // all of 2023 exactly as when sold, 21,307,064 x 0.250 = 5,326,766, closing
    // 10,209,638 - 5,326,766 = 4,882,872. Before, error 812 left it out and its year's
    // depreciation was missing.
    ChangeSisan(
        "UPDATE WqSisan SET KaiteiSyutokugaku = 21307064, Kisyuchoubokakaku = 10209638, YuushiUmn = 1, "
        "YuushiJyokyakuGengou = 5, YuushiJyokyakuYY = 6, YuushiJyokyakuMM = 8, YuushiJyokyakuDD = 11, "
        "YuushiKeisanhouhou = 2 WHERE SisanCode = '0007'");
    const LaunchedRun run = Run();
    const std::string xml = WrittenFile(run);
    const std::string line = Line(xml, "0007 ");
    ASSERT_FALSE(line.empty()) << xml;
    EXPECT_EQ(Element(line, "KISYUTYOUBOKAKAKU"), "10209638");
    EXPECT_EQ(Element(line, "SYOUKYAKUKIKAN"), "12");
    EXPECT_EQ(Element(line, "FUTUUSYOUKYAKUHI"), "5326766");
    EXPECT_EQ(Element(line, "MISYOUKYAKUZANDAKA"), "4882872");
    EXPECT_EQ(Element(line, "TEKIYOU_GEDAN"), "");
    EXPECT_THAT(run.log, HasSubstr("資産コード[0007]　名称[パソコン]　除却年月日[2024年8月11日]"));
    EXPECT_THAT(run.log, Not(HasSubstr("812")));
}

TEST_F(YearRulesRunTest, ALeaseIsDepreciatedUpToItsLastDayAndNoFurther) {
    // 0007 made a lease of 600,000 over 60 months from 1 July 2018 (平成30年), opening
    // 2023 at 100,000 (its earlier years booked 40,000 less than their schedule). It ends
    // on 30 June 2023: 6 months, 600,000 x 6 / 60 = 60,000; closing 100,000 - 60,000 =
    // 40,000. Before, all 100,000 were booked and it closed at 0.
    ChangeSisan(
        "UPDATE WqSisan SET ShoukyakuHouhou = 5, TaiyouNennsuu = 60, TaiyouNennsuuCihouzei = 0, "
        "KaiteiSyutokugaku = 600000, Kisyuchoubokakaku = 100000, "
        "SyutokuNengappiGengou = 4, SyutokuNengappiYY = 30, SyutokuNengappiMM = 7, SyutokuNengappiDD = 1, "
        "KyouyouNengappiGengou = 4, KyouyouNengappiYY = 30, KyouyouNengappiMM = 7, KyouyouNengappiDD = 1 "
        "WHERE SisanCode = '0007'");
    const LaunchedRun run = Run();
    const std::string xml = WrittenFile(run);
    const std::string line = Line(xml, "0007 ");
    ASSERT_FALSE(line.empty()) << xml;
    EXPECT_EQ(Element(line, "KISYUTYOUBOKAKAKU"), "100000");
    EXPECT_EQ(Element(line, "SYOUKYAKUKIKAN"), "6");
    EXPECT_EQ(Element(line, "FUTUUSYOUKYAKUHI"), "60000");
    EXPECT_EQ(Element(line, "HITUYOUKEIHISANNYUUGAKU"), "60000");
    EXPECT_EQ(Element(line, "MISYOUKYAKUZANDAKA"), "40000");
}

TEST_F(YearRulesRunTest, AnEnteredIncreaseStopsAtTheFloor) {
    // The year's depreciation (ordinary with the increase, no special) never takes the
    // value below the floor, so the line adds up: closing = opening - year >= floor.
    const struct {
        const char* name;
        const char* sql;
        const char* code;
        const char* opening;
        const char* year;
        const char* closing;
    } cases[] = {
        // Old rules, cost 1,000,000, opening 60,000, 5% floor 50,000: 10,000 of room,
        // which the straight line (0.9 x 1,000,000 x 0.033 = 29,700) already fills; the
        // 5,000 entered goes nowhere. Before: 15,000 shown as ordinary.
        {"old rules",
         "UPDATE WqSisan SET KaiteiSyutokugaku = 1000000, Kisyuchoubokakaku = 60000, ZoukaJissiKubun = 1, "
         "ZoukaInputKubun = 1, ZoukaInput = 5000 WHERE SisanCode = '0002'",
         "0002 ", "60000", "10000", "50000"},
        // 2007 rules, opening 5,000, memorandum value 1: 4,999 of room, filled by the
        // straight line (360,000 x 0.250 = 90,000); the 1 yen entered goes nowhere.
        // Before: 5,000, down to 0.
        {"2007 rules",
         "UPDATE WqSisan SET Kisyuchoubokakaku = 5000, ZoukaJissiKubun = 1, ZoukaInputKubun = 1, ZoukaInput = 1 "
         "WHERE SisanCode = '0007'",
         "0007 ", "5000", "4999", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeSisan(c.sql);
        const LaunchedRun run = Run();
        const std::string xml = WrittenFile(run);
        const std::string line = Line(xml, c.code);
        ASSERT_FALSE(line.empty()) << xml;
        EXPECT_EQ(Element(line, "KISYUTYOUBOKAKAKU"), c.opening);
        EXPECT_EQ(Element(line, "FUTUUSYOUKYAKUHI"), c.year);
        EXPECT_EQ(Element(line, "MISYOUKYAKUZANDAKA"), c.closing);
    }
}

TEST_F(YearRulesRunTest, AnAssetDisposedOfBeforeTheYearStaysOutWithItsWarning) {
    // Bought on 20 August 2022 and disposed of on 1 December 2022 (令和4年), without the
    // earlier-year mark: no line in 2023, as before.
    ChangeSisan(
        "UPDATE WqSisan SET JyokyakuKubun = 1, JyokyakuNengappiGengou = 5, JyokyakuNengappiYY = 4, "
        "JyokyakuNengappiMM = 12, JyokyakuNengappiDD = 1, JyokyakuKeisanhouhou = 2, JyokyakuSyurui = 1 "
        "WHERE SisanCode = '0007'");
    const LaunchedRun run = Run();
    const std::string xml = WrittenFile(run);
    EXPECT_TRUE(Line(xml, "0007 ").empty());
    EXPECT_THAT(run.log, HasSubstr("資産コード[0007]　名称[パソコン]　除却年月日が事業年度の期間外です。（エラー番号 18）"));
    EXPECT_THAT(run.log, Not(HasSubstr("除却年月日が事業年度末より後です")));
}

TEST_F(YearRulesRunTest, ADisposedAssetWithoutAUsableDisposalDateStopsTheRun) {
    // Before, the asset was left out with error 807 and the run succeeded. A date that
    // cannot be one may be refused as early as its column is read; either way the run
    // names the column and the asset.
    const struct {
        const char* name;
        const char* sql;
        const char* message;
    } cases[] = {
        {"no date",
         "UPDATE WqSisan SET JyokyakuKubun = 1, JyokyakuNengappiGengou = 0, JyokyakuNengappiYY = 0, "
         "JyokyakuNengappiMM = 0, JyokyakuNengappiDD = 0 WHERE SisanCode = '0007'",
         "データを変換できませんでした。\nテーブル[WqSisan]　列[JyokyakuNengappiGengou・JyokyakuNengappiYY・"
         "JyokyakuNengappiMM・JyokyakuNengappiDD]：除却した資産の除却年月日が入っていないか、日付として正しく"
         "ありません。\n資産コード[0007]　名称[パソコン]"},
        {"31 February",
         "UPDATE WqSisan SET JyokyakuKubun = 1, JyokyakuNengappiGengou = 5, JyokyakuNengappiYY = 5, "
         "JyokyakuNengappiMM = 2, JyokyakuNengappiDD = 31 WHERE SisanCode = '0007'",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeSisan(c.sql);
        const LaunchedRun run = Run();
        ExpectFailedWithoutFile(run);
        EXPECT_THAT(run.log, HasSubstr("JyokyakuNengappi"));
        EXPECT_THAT(run.log, HasSubstr("資産コード[0007]　名称[パソコン]"));
        if (c.message != nullptr) {
            EXPECT_THAT(run.log, HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace wq
