// The lump-sum totals' year-end copy: batches written off over their three years through
// copy, write and a fresh read each year, the next number of the closing year's row, the
// used-up rows with and without their removal, and a failed copy that changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"

namespace wq {
namespace {

using fixture::Ymd;
using Table = std::vector<std::vector<std::string>>;

// A corporation with fiscal years from April to March, rounding down, starting in the
// year from April 2023; lines and rows are kept in the data set's file.
class CWQIkkatuGoukeiCopyTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        data_.CreateClass();
        k_ = data_.GetKanyosaki()->GetData();
        k_->HojinKojinKubun = 1;
        k_->HasuuSyoukyaku = 1;
        k_->IkkatuAutoCalc = 1;
        k_->SeturituYMD = Ymd(20050401);
        SetYear(2023);
        goukei_ = data_.GetIkkatuGoukei();
        meisai_ = data_.GetIkkatuMeisai();
        goukei_->SetDB(db_.get());
        meisai_->SetDB(db_.get());
        meisai_->SetCodeLength(4);
    }

    // The settings on the fiscal year from April of the year.
    void SetYear(int32_t year) {
        k_->JigyonendoFrom = Ymd(year * 10000 + 401);
        k_->JigyonendoTo = Ymd((year + 1) * 10000 + 331);
        data_.GetYMDCalc()->SetNendoData(k_->JigyonendoFrom, k_->JigyonendoTo, k_->SeturituYMD, YMDDATA{});
    }

    // A line bought and put into service on a day from May 2019 on (an era date).
    void AddLine(const char* code, int32_t method, int32_t kyouyou, double cost, int32_t kisyu = 0,
                 int32_t counter = -1) {
        std::vector<FixtureColumn> columns = {{"SisanNaibuCode", std::string("0000000000") + std::string(code).substr(2)},
                                              {"SisanCode", code},
                                              {"ShoukyakuHousiki", method},
                                              {"Syutokukakaku", cost},
                                              {"KisyuchoubokakakuInputKubun", kisyu},
                                              {"IkkatuGoukeiDataCounter", counter}};
        for (const char* stem : {"SyutokuNengappi", "KyouyouNengappi"}) {
            columns.push_back({std::string(stem) + "Gengou", 5});
            columns.push_back({std::string(stem) + "YY", kyouyou / 10000 - 2018});
            columns.push_back({std::string(stem) + "MM", kyouyou / 100 % 100});
            columns.push_back({std::string(stem) + "DD", kyouyou % 100});
        }
        AddRow("WqIkkatuMeisai", columns);
    }

    void AddTotals(int32_t method, int32_t counter, const char* from, const char* to, double kisyu = 0,
                   double zenki = 0, int32_t kisyuInput = 0) {
        AddRow("WqIkkatuGoukei", {{"ShoukyakuHousiki", method},
                                  {"DataCounter", counter},
                                  {"NendoFrom", from},
                                  {"NendoTo", to},
                                  {"KisyuMisannyugaku", kisyu},
                                  {"Zenkikurikosi", zenki},
                                  {"KisyuchoubokakakuInputKubun", kisyuInput}});
    }

    // The tables as the data set loads them for the settings' year: read, then worked out
    // to the year's end.
    void Load() {
        meisai_->ClearData();
        meisai_->Read(nullptr);
        goukei_->ClearData();
        goukei_->Read();
        goukei_->SetKeisanSiteibi(&k_->JigyonendoTo);
        goukei_->CalcAllData(1);
        goukei_->CalcAllData(2);
    }

    // Closes the settings' year as the data set does: the settings move on first, the
    // lines lose their transfers, the totals are copied and the lines written again.
    void CarryForward() {
        const YMDDATA from = k_->JigyonendoFrom, to = k_->JigyonendoTo;
        SetYear(from.ymd / 10000 + 1);
        db_->StartTransaction();
        meisai_->CopyData(nullptr);
        goukei_->CopyData(from, to);
        meisai_->Write(nullptr);
        db_->Commit();
    }

    // The stored row of a method for a fiscal year from April of the year.
    IKKATUGOUKEI* RowOf(int32_t method, int32_t year) const {
        for (int32_t i = 0; i <= goukei_->GetDataMaxIndex(method); ++i) {
            IKKATUGOUKEI* r = goukei_->GetDataPtrFromIndex(method, i);
            if (r->SonotaKubun == 0 && r->NendoFrom.ymd == year * 10000 + 401) return r;
        }
        return nullptr;
    }

    // Each row of a method as "from counter": the catch-all row as "*".
    std::vector<std::string> Shape(int32_t method) const {
        std::vector<std::string> shape;
        for (int32_t i = 0; i <= goukei_->GetDataMaxIndex(method); ++i) {
            const IKKATUGOUKEI& r = *goukei_->GetDataPtrFromIndex(method, i);
            shape.push_back(r.SonotaKubun == 1 ? "*" : Format("%d %d", r.NendoFrom.ymd, r.DataCounter));
        }
        return shape;
    }

    std::vector<std::string> Codes() const {
        std::vector<std::string> codes;
        for (int32_t i = 0; i < meisai_->GetDataCount(); ++i) codes.push_back(meisai_->GetDataPtrFromIndex(i)->Code);
        return codes;
    }

    CWQData data_;
    KANYOSAKI* k_ = nullptr;
    CWQIkkatuGoukei* goukei_ = nullptr;
    CWQIkkatuMeisai* meisai_ = nullptr;
};

TEST_F(CWQIkkatuGoukeiCopyTest, BatchesAreWrittenOffOverTheirThreeYearsAndThenGoWithTheirLines) {
    // Two batches settled in the accounts (300,000 bought in the first year, 90,000 in the
    // second) and one of 300,000 adjusted in the return.
    AddLine("0001", 1, 20230601, 200000);
    AddLine("0002", 1, 20230901, 100000);
    AddLine("0003", 2, 20230701, 300000);
    AddLine("0004", 1, 20240501, 90000);
    AddTotals(1, 0, "2023-04-01", "2024-03-31");
    AddTotals(2, 0, "2023-04-01", "2024-03-31");
    goukei_->SetShoukyakuZumiSakujyo(1);

    const struct {
        int32_t year;
        // Included this year by the first batch, the second batch and, adjusted in the
        // return, recognised of the third; -1 where the batch has no row.
        double first, second, adjusted, adjustedLeft;
        std::vector<std::string> keiri, chousei, lines;
    } years[] = {
        {2023, 100000, -1, 0, 200000, {"20240401 0", "20230401 1", "*"}, {"20240401 0", "20230401 1", "*"},
         {"0001", "0002", "0003", "0004"}},
        {2024, 100000, 30000, 100000, 100000, {"20250401 0", "20240401 2", "20230401 1", "*"},
         {"20250401 0", "20230401 1", "*"}, {"0001", "0002", "0003", "0004"}},
        // The first batch is used up: it goes with its lines, as the empty rows of the
        // year do.
        {2025, 100000, 30000, 100000, 0, {"20260401 0", "20240401 2", "*"}, {"20260401 0", "*"}, {"0004"}},
        {2026, -1, 30000, -1, -1, {"20270401 0", "*"}, {"20270401 0", "*"}, {}},
    };
    for (const auto& y : years) {
        SCOPED_TRACE(y.year);
        Load();
        const IKKATUGOUKEI* first = RowOf(1, 2023);
        const IKKATUGOUKEI* second = RowOf(1, 2024);
        const IKKATUGOUKEI* adjusted = RowOf(2, 2023);
        ASSERT_EQ(first != nullptr, y.first >= 0);
        ASSERT_EQ(second != nullptr, y.second >= 0);
        ASSERT_EQ(adjusted != nullptr, y.adjusted >= 0);
        if (first) {
            EXPECT_EQ(first->ToukiSannyuugaku, y.first);
        }
        if (second) {
            EXPECT_EQ(second->ToukiSannyuugaku, y.second);
        }
        if (adjusted && y.year == 2023) {
            EXPECT_EQ(adjusted->ToukiSannyuugaku, 300000) << "the whole cost in the year of acquisition";
        } else if (adjusted) {
            EXPECT_EQ(adjusted->Youninngaku, y.adjusted);
        }
        if (adjusted) {
            EXPECT_EQ(adjusted->Yokikurikosi, y.adjustedLeft);
        }

        CarryForward();
        EXPECT_EQ(Shape(1), y.keiri);
        EXPECT_EQ(Shape(2), y.chousei);
        EXPECT_EQ(Codes(), y.lines);
    }
    EXPECT_EQ(Rows("WqIkkatuGoukei", {"ShoukyakuHousiki", "DataCounter", "NendoFrom", "NendoTo"}),
              (Table{{"1", "0", "2027-04-01", "2028-03-31"}, {"2", "0", "2027-04-01", "2028-03-31"}}));
    EXPECT_EQ(Rows("WqIkkatuMeisai", {"SisanCode"}), Table{});
}

TEST_F(CWQIkkatuGoukeiCopyTest, TheRestOfABatchThatDoesNotDivideByThreeIsIncludedWithItsLastThird) {
    AddLine("0001", 1, 20230601, 100000);
    AddTotals(1, 0, "2023-04-01", "2024-03-31");
    goukei_->SetShoukyakuZumiSakujyo(1);
    const struct {
        int32_t autoCalc;
        std::vector<double> included;
    } cases[] = {
        // The few yen the thirds leave go with the third year's limit.
        {1, {33333, 33333, 33334}},
        // Without that, they are the limit of a fourth year, as the balance still holds them.
        {0, {33333, 33333, 33333, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoCalc);
        k_->IkkatuAutoCalc = c.autoCalc;
        SetYear(2023);
        double total = 0;
        for (double expected : c.included) {
            Load();
            ASSERT_NE(RowOf(1, 2023), nullptr);
            EXPECT_EQ(RowOf(1, 2023)->ToukiSannyuugaku, expected);
            total += RowOf(1, 2023)->ToukiSannyuugaku;
            CarryForward();
        }
        EXPECT_EQ(total, 100000);
        EXPECT_EQ(RowOf(1, 2023), nullptr) << "used up after the last year";
        EXPECT_EQ(Codes(), std::vector<std::string>{});
        // The next case starts from the batch again.
        AddLine("0001", 1, 20230601, 100000);
        XqSqliteStmt(DataSetFile(key_).get(), "DELETE FROM WqIkkatuGoukei").Step();
        AddTotals(1, 0, "2023-04-01", "2024-03-31");
    }
}

TEST_F(CWQIkkatuGoukeiCopyTest, TheClosingYearsRowTakesTheNextNumberAndEveryRowStartsTheNextYear) {
    AddLine("0001", 1, 20230501, 150000);
    AddLine("0002", 1, 20220601, 120000);
    AddLine("0003", 1, 20200601, 30000, 1, 2);
    AddLine("0004", 2, 20230501, 60000);
    AddLine("0005", 2, 20210601, 3000);
    AddTotals(1, 0, "2023-04-01", "2024-03-31");
    AddTotals(1, 4, "2022-04-01", "2023-03-31", 80000);
    AddTotals(1, 2, "2020-04-01", "2021-03-31", 10000, 0, 1);
    AddTotals(2, 0, "2023-04-01", "2024-03-31");
    AddTotals(2, 7, "2021-04-01", "2022-03-31", 0, 900);
    Load();
    // The year's entries of the row of 2022: they decide this year only.
    IKKATUGOUKEI& entered = *RowOf(1, 2022);
    entered.ShoukyakuTukisuuInputKubun = 1;
    entered.ShoukyakuTukisuuInput = 6;
    entered.ToukiGendogakuInputKubun = 1;
    entered.ToukiGendogakuInput = 20000;
    entered.ToukiSannyuugakuInputKubun = 1;
    entered.ToukiSannyuugakuInput = 25000;
    entered.YouninngakuInputKubun = 1;
    entered.YouninngakuInput = 0;
    entered.SyutokukakakuInputKubun = 1;
    entered.SyutokukakakuInput = 120000;
    ASSERT_EQ(k_->IkkatuGoukeiMaxDataCounter1, 4);
    ASSERT_EQ(k_->IkkatuGoukeiMaxDataCounter2, 7);

    CarryForward();

    EXPECT_EQ(Shape(1), (std::vector<std::string>{"20240401 0", "20230401 5", "20220401 4", "20200401 2", "*"}));
    EXPECT_EQ(Shape(2), (std::vector<std::string>{"20240401 0", "20230401 8", "20210401 7", "*"}));
    EXPECT_EQ(k_->IkkatuGoukeiMaxDataCounter1, 5);
    EXPECT_EQ(k_->IkkatuGoukeiMaxDataCounter2, 8);
    EXPECT_EQ(k_->IkkatuKeisanSiteibi.ymd, 20250331);
    EXPECT_EQ(goukei_->GetKeisanSiteibi().ymd, 20250331);

    const IKKATUGOUKEI& closing = *RowOf(1, 2023);
    EXPECT_EQ(closing.KisyuMisannyugaku, 100000) << "the cost less the year's 50,000";
    const IKKATUGOUKEI& past = *RowOf(1, 2022);
    EXPECT_EQ(past.KisyuMisannyugaku, 55000) << "80,000 less the 25,000 entered";
    EXPECT_EQ(past.Zenkikurikosi, 5000) << "the excess over the entered limit";
    EXPECT_EQ(past.ShoukyakuTukisuuInputKubun, 0);
    EXPECT_EQ(past.ShoukyakuTukisuuInput, 0);
    EXPECT_EQ(past.ToukiGendogakuInputKubun, 0);
    EXPECT_EQ(past.ToukiGendogakuInput, 0);
    EXPECT_EQ(past.ToukiSannyuugakuInputKubun, 0);
    EXPECT_EQ(past.ToukiSannyuugakuInput, 0);
    EXPECT_EQ(past.YouninngakuInputKubun, 0);
    EXPECT_EQ(past.SyutokukakakuInputKubun, 1) << "the cost entered stays";
    EXPECT_EQ(past.SyutokukakakuInput, 120000);
    EXPECT_EQ(RowOf(1, 2020)->KisyuMisannyugaku, 0) << "the row carried in, its 10,000 used up";
    const IKKATUGOUKEI& adjusted = *RowOf(2, 2023);
    EXPECT_EQ(adjusted.KisyuMisannyugaku, 0);
    EXPECT_EQ(adjusted.Zenkikurikosi, 40000);
    EXPECT_EQ(RowOf(2, 2021)->Zenkikurikosi, 0) << "its 900 recognised within this year's limit of 1,000";

    EXPECT_EQ(Rows("WqIkkatuGoukei", {"ShoukyakuHousiki", "DataCounter", "NendoFrom", "KisyuMisannyugaku",
                                      "Zenkikurikosi", "ToukiSannyuugakuInputKubun"}),
              (Table{{"1", "0", "2024-04-01", "0.0", "0.0", "0"},
                     {"1", "5", "2023-04-01", "100000.0", "0.0", "0"},
                     {"1", "4", "2022-04-01", "55000.0", "5000.0", "0"},
                     {"1", "2", "2020-04-01", "0.0", "0.0", "0"},
                     {"2", "0", "2024-04-01", "0.0", "0.0", "0"},
                     {"2", "8", "2023-04-01", "0.0", "40000.0", "0"},
                     {"2", "7", "2021-04-01", "0.0", "0.0", "0"}}));

    // The table serves the new year as a read leaves it: lines of no row find the
    // catch-all row, and a carried row shares its balance out over its lines.
    const YMDDATA noRow = Ymd(20190101);
    EXPECT_EQ(goukei_->GetDataPtrFromIndex(1, &noRow)->SonotaKubun, 1);
    goukei_->InitCalcMeisaiData();
    goukei_->CalcMeisaiData(1, RowOf(1, 2023));
    EXPECT_EQ(meisai_->GetDataFromIndex(0)->MeisaiBunpai.KisyuMisannyugaku, 100000);

    // Read back, the closing year's row keeps its lines by date under its new number.
    Load();
    EXPECT_EQ(Shape(1), (std::vector<std::string>{"20240401 0", "20230401 5", "20220401 4", "20200401 2", "*"}));
    EXPECT_EQ(RowOf(1, 2023)->JigyouSenyouSyutokukakakuGoukei, 150000);
    EXPECT_EQ(RowOf(1, 2023)->ToukiSannyuugaku, 50000);
    EXPECT_EQ(RowOf(1, 2023)->Misyoukyakuzandaka, 50000);
}

TEST_F(CWQIkkatuGoukeiCopyTest, UsedUpRowsGoWithTheirLinesOnlyWhenAskedTo) {
    AddLine("0001", 1, 20210601, 90000);        // by date into the row of 2021
    AddLine("0002", 1, 20190601, 15000, 1, 3);  // carried in by number 3
    AddLine("0003", 2, 20210601, 90000);        // the same year adjusted in the return
    AddLine("0004", 2, 20220601, 90000);
    AddLine("0005", 1, 20220601, 90000);
    AddTotals(1, 0, "2023-04-01", "2024-03-31");
    AddTotals(1, 1, "2021-04-01", "2022-03-31", 30000);
    AddTotals(1, 3, "2019-04-01", "2020-03-31", 5000, 0, 1);
    AddTotals(1, 2, "2022-04-01", "2023-03-31", 60000);
    AddTotals(2, 0, "2023-04-01", "2024-03-31");
    AddTotals(2, 1, "2021-04-01", "2022-03-31", 0, 30000);
    // Nothing left to include, but an excess still to recognise.
    AddTotals(2, 2, "2022-04-01", "2023-03-31", 0, 60000);
    const struct {
        int32_t option;
        std::vector<std::string> keiri, chousei, lines;
    } cases[] = {
        {0, {"20240401 0", "20230401 4", "20220401 2", "20210401 1", "20190401 3", "*"},
         {"20240401 0", "20230401 3", "20220401 2", "20210401 1", "*"}, {"0001", "0002", "0003", "0004", "0005"}},
        {1, {"20240401 0", "20220401 2", "*"}, {"20240401 0", "20220401 2", "*"}, {"0004", "0005"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        SetYear(2023);
        Load();
        goukei_->SetShoukyakuZumiSakujyo(c.option);
        db_->StartTransaction();
        const YMDDATA from = k_->JigyonendoFrom, to = k_->JigyonendoTo;
        SetYear(2024);
        goukei_->CopyData(from, to);
        db_->Rollback();  // the next case starts from the same rows
        EXPECT_EQ(Shape(1), c.keiri);
        EXPECT_EQ(Shape(2), c.chousei);
        EXPECT_EQ(Codes(), c.lines);
        if (c.option == 0) {
            EXPECT_EQ(RowOf(1, 2021)->KisyuMisannyugaku, 0);
            EXPECT_EQ(RowOf(1, 2019)->KisyuMisannyugaku, 0);
            EXPECT_EQ(RowOf(2, 2021)->Zenkikurikosi, 0);
        }
        EXPECT_EQ(RowOf(2, 2022)->Zenkikurikosi, 30000);
        EXPECT_EQ(RowOf(1, 2022)->KisyuMisannyugaku, 30000);
    }
}

TEST_F(CWQIkkatuGoukeiCopyTest, AFailedCopyChangesNothing) {
    AddLine("0001", 1, 20210601, 90000);
    AddLine("0002", 1, 20230601, 30000);
    AddTotals(1, 0, "2023-04-01", "2024-03-31");
    AddTotals(1, 1, "2021-04-01", "2022-03-31", 30000);
    AddTotals(2, 0, "2023-04-01", "2024-03-31");
    Load();
    goukei_->SetShoukyakuZumiSakujyo(1);
    const Table stored = Rows("WqIkkatuGoukei", {"ShoukyakuHousiki", "DataCounter", "NendoFrom", "KisyuMisannyugaku"});
    const std::vector<std::string> keiri = Shape(1), chousei = Shape(2);
    auto unchanged = [&] {
        EXPECT_EQ(Shape(1), keiri);
        EXPECT_EQ(Shape(2), chousei);
        EXPECT_EQ(RowOf(1, 2021)->KisyuMisannyugaku, 30000);
        EXPECT_EQ(Codes(), (std::vector<std::string>{"0001", "0002"}));
        EXPECT_EQ(k_->IkkatuGoukeiMaxDataCounter1, 1);
        EXPECT_EQ(k_->IkkatuKeisanSiteibi.ymd, 0);
        EXPECT_EQ(goukei_->GetKeisanSiteibi().ymd, 20240331);
        EXPECT_EQ(Rows("WqIkkatuGoukei", {"ShoukyakuHousiki", "DataCounter", "NendoFrom", "KisyuMisannyugaku"}),
                  stored);
    };

    const struct {
        const char* what;
        int32_t from, to, newFrom, newTo;
        const char* message;
    } years[] = {
        {"the settings still on the closing year", 20230401, 20240331, 20230401, 20240331,
         "一括償却資産合計を翌期へ繰り越せません。翌期の事業年度[2023/04/01～2024/03/31]が締める事業年度"
         "[2023/04/01～2024/03/31]の後にありません。"},
        {"no closing year", 0, 20240331, 20240401, 20250331,
         "一括償却資産合計を翌期へ繰り越せません。締める事業年度[未設定～2024/03/31]が正しくありません。"},
        {"a new year ending before it starts", 20230401, 20240331, 20240401, 20240331,
         "一括償却資産合計を翌期へ繰り越せません。翌期の事業年度[2024/04/01～2024/03/31]が締める事業年度"
         "[2023/04/01～2024/03/31]の後にありません。"},
    };
    for (const auto& y : years) {
        SCOPED_TRACE(y.what);
        CWQException e = CaughtWQ([&] { goukei_->CopyData(Ymd(y.from), Ymd(y.to), Ymd(y.newFrom), Ymd(y.newTo)); });
        EXPECT_EQ(e.GetMessage(), y.message);
        EXPECT_EQ(e.GetTrace(0).function, "CopyData()");
        unchanged();
    }
    // The settings still on the closing year give no next year to the copy by settings.
    EXPECT_NE(CaughtWQ([&] { goukei_->CopyData(Ymd(20230401), Ymd(20240331)); }).GetMessage().find("翌期の事業年度"),
              std::string::npos);
    unchanged();

    {
        XqSqliteDb file = DataSetFile(key_);
        XqSqliteStmt(file.get(),
                     "CREATE TRIGGER refuse BEFORE INSERT ON WqIkkatuGoukei WHEN NEW.ShoukyakuHousiki = 2 "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .Step();
    }
    SetYear(2024);
    db_->StartTransaction();
    CWQException e = CaughtWQ([&] { goukei_->CopyData(Ymd(20230401), Ymd(20240331)); });
    db_->Rollback();
    SetYear(2023);
    EXPECT_EQ(e.GetMessage(), "データベースが受け付けなかったため、データを書き込めませんでした。\nテーブル[WqIkkatuGoukei]：refused\n一括償却資産合計[償却方式 2　番号 0]");
    EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "CopyData()");
    unchanged();
}

}  // namespace
}  // namespace wq
