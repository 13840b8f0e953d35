// The lump-sum totals' checks of an edited row, code by code, the tests of what the
// lists and lines hold, the row of a date and the captions of the rows carried in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"

namespace wq {
namespace {

using fixture::Ymd;

// Builds a small set of rows and detail lines in memory and compares the codes, pointers and
// captions returned with expected ones. RowOf makes a row with a year, a kind and a number, and
// its amounts stay at their defaults until a test sets them. The fixture fills the list of method
// 1 and leaves that of method 2 empty, so each test can also try the wrong or the empty list. Most
// tests walk a table of cases, setting the kind of taxpayer anew where it matters because the
// settings outlive a case.
IKKATUGOUKEI RowOf(int32_t method, int32_t from, int32_t to, int32_t kisyu = 0, int32_t counter = 0,
                   const char* predecessor = "") {
    IKKATUGOUKEI r;
    r.ShoukyakuHousiki = method;
    r.NendoFrom = Ymd(from);
    r.NendoTo = Ymd(to);
    r.KisyuchoubokakakuInputKubun = kisyu;
    r.DataCounter = counter;
    r.CmEN16_HisouzokuHiGappeiHojin = predecessor;
    return r;
}

// A corporation in its fiscal year April 2023 to March 2024. Method 1 holds, in list
// order: last year by date (1), a short year by date (3), two years carried in with
// opening balances (2 and 5), and the catch-all row.
class CWQIkkatuGoukeiCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The classes have to exist before the pointers below are fetched from data_.
        data_.CreateClass();
        goukei_ = data_.GetIkkatuGoukei();
        k_ = data_.GetKanyosaki()->GetData();
        k_->HojinKojinKubun = 1;
        k_->HasuuSyoukyaku = 1;
        k_->JigyonendoFrom = Ymd(20230401);
        k_->JigyonendoTo = Ymd(20240331);
        k_->SeturituYMD = Ymd(20050401);
        // The date calculator is given the same year as the settings, so both agree on which year
        // is current.
        data_.GetYMDCalc()->SetNendoData(k_->JigyonendoFrom, k_->JigyonendoTo, k_->SeturituYMD, YMDDATA{});
        // The order fixes the indexes used by the tests: 0 last year, 1 the short year, 2 and 3
        // the years carried in, 4 the catch-all row. No row covers January to March 2022, which
        // serves as the gap.
        for (const IKKATUGOUKEI& r :
             {RowOf(1, 20220401, 20230331, 0, 1), RowOf(1, 20211001, 20211231, 0, 3),
              RowOf(1, 20190401, 20200331, 1, 2, "AB"), RowOf(1, 20180401, 20190331, 1, 5, "CD")}) {
            goukei_->AppendRow(std::make_unique<IKKATUGOUKEI>(r));
        }
        // Appended last, because the lookup by date falls back on the end of the list.
        auto sonota = std::make_unique<IKKATUGOUKEI>();
        sonota->SonotaKubun = 1;
        sonota->ShoukyakuHousiki = 1;
        goukei_->AppendRow(std::move(sonota));
    }

    // Adds a detail line and returns it for further edits. The default counter -1 matches none of
    // the fixture's rows, so such a line can only be placed by its date.
    IKKATUMEISAI& Line(int32_t method, int32_t kyouyou, int32_t kisyu = 0, int32_t counter = -1) {
        CWQIkkatuMeisai& meisai = *data_.GetIkkatuMeisai();
        // Codes run 0001, 0002 and so on from the count, which keeps them distinct as long as
        // lines are only added or all cleared together.
        meisai.Insert(Format("%04d", meisai.GetDataCount() + 1), "");
        IKKATUMEISAI& l = *meisai.GetDataFromIndex(meisai.GetDataCount() - 1);
        l.ShoukyakuHousiki = method;
        l.SyutokuNengappi = l.KyouyouNengappi = Ymd(kyouyou);
        // With 0 left here, a check that skipped KasanJyouken would see a date before every row
        // and miss a line that lies after its year.
        l.SyutokuNengappi.ymd = l.KyouyouNengappi.ymd = 0;  // as read: filled when counted
        l.KisyuchoubokakakuInputKubun = kisyu;
        l.IkkatuGoukeiDataCounter = counter;
        return l;
    }

    // Declared before data_, so it is built first and destroyed last.
    testing::ScopedRegistryHome home_;
    CWQData data_;
    // Both pointers are borrowed from data_ and are set in SetUp.
    CWQIkkatuGoukei* goukei_ = nullptr;
    KANYOSAKI* k_ = nullptr;
};

// The amounts are all 0 and there are no lines, so the entry check passes and each code comes from
// the year or the overlap check. The thirteen months also overlap last year, yet 15 is expected
// instead of 8: the year check runs first.
TEST_F(CWQIkkatuGoukeiCheckTest, ANewRowsYearIsCheckedAgainstTheStoredRowsOfItsMethod) {
    const struct {
        const char* what;
        IKKATUGOUKEI row;
        int32_t kind, code;
    } cases[] = {
        {"the current year", RowOf(1, 20230401, 20240331), 1, 0},
        {"last year again", RowOf(1, 20220401, 20230331), 1, 8},
        {"ending within last year", RowOf(1, 20210601, 20220531), 1, 8},
        // Neither end lies within the short year, yet the row holds it whole.
        {"a year around the short year", RowOf(1, 20210701, 20220228), 1, 8},
        {"the gap after the short year", RowOf(1, 20220101, 20220331), 1, 0},
        {"carried in, same predecessor", RowOf(1, 20190401, 20200331, 1, 0, "AB"), 1, 19},
        {"carried in, same predecessor, individual", RowOf(1, 20190401, 20200331, 1, 0, "AB"), 2, 18},
        {"carried in, another predecessor", RowOf(1, 20190401, 20200331, 1, 0, "XY"), 1, 0},
        {"carried in over a year by date", RowOf(1, 20220401, 20230331, 1, 0, "AB"), 1, 0},
        {"the other method", RowOf(2, 20220401, 20230331), 1, 0},
        {"ends before it starts", RowOf(1, 20220401, 20220331), 1, 14},
        {"thirteen months", RowOf(1, 20220401, 20230430), 1, 15},
        {"after the current year", RowOf(1, 20240401, 20250331), 1, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case, or the individual's setting would stay on for the cases after it and
        // turn 19 into 18.
        k_->HojinKojinKubun = c.kind;
        EXPECT_EQ(goukei_->InsertCheck(&c.row), c.code);
    }
}

TEST_F(CWQIkkatuGoukeiCheckTest, AnEditedRowIsNotComparedWithItself) {
    // A copy, as a caller's edited row would be: its address differs from the stored row's, so
    // only the index can tell which row to leave out.
    const IKKATUGOUKEI lastYear = *goukei_->GetDataPtrFromIndex(1, 0);
    EXPECT_EQ(goukei_->UpdateCheck(&lastYear, 0), 0);
    // Index 1 leaves out the short year, so last year's stored row is still compared and clashes.
    EXPECT_EQ(goukei_->UpdateCheck(&lastYear, 1), 8);
    // An insert leaves nothing out, so the same year clashes with the stored one.
    EXPECT_EQ(goukei_->InsertCheck(&lastYear), 8);
    EXPECT_EQ(CaughtWQ([&] { goukei_->InsertCheck(nullptr); }).GetMessage(), "IKKATUGOUKEI NULL POINTER");
}

// DataCheck is called directly, since these years are not the point and an insert of last year's
// row would stop at 8.
TEST_F(CWQIkkatuGoukeiCheckTest, TheEntriesOfARowAreCheckedInTurn) {
    // Last year: 90000 of business-use cost, 60000 left at the start of this year,
    // 30000 included this year.
    auto past = [] {
        // 90000 less 60000 leaves 30000 already included before this year, which is the most that
        // Zenkikurikosi may reach.
        IKKATUGOUKEI r = RowOf(1, 20220401, 20230331, 0, 1);
        r.JigyouSenyouSyutokukakakuGoukei = 90000;
        r.KisyuMisannyugaku = 60000;
        r.ToukiSannyuugaku = 30000;
        return r;
    };
    // This row has no opening balance, so its included amount is measured against the cost of
    // 90000 and not against a balance of 0.
    auto current = [] {
        IKKATUGOUKEI r = RowOf(1, 20230401, 20240331);
        r.JigyouSenyouSyutokukakakuGoukei = 90000;
        r.ToukiSannyuugaku = 30000;
        return r;
    };
    const struct {
        const char* what;
        std::function<IKKATUGOUKEI()> make;
        // Each edit changes just what its case names, mostly one yen over a limit beside a case
        // exactly at it.
        std::function<void(IKKATUGOUKEI&)> edit;
        int32_t kind, code;
    } cases[] = {
        {"as it is", past, [](IKKATUGOUKEI&) {}, 1, 0},
        {"months entered as 0", past, [](IKKATUGOUKEI& r) { r.ShoukyakuTukisuuInputKubun = 1; }, 1, 1},
        {"months entered below 0",
         past, [](IKKATUGOUKEI& r) { r.ShoukyakuTukisuuInputKubun = 1, r.ShoukyakuTukisuuInput = -3; }, 1, 1},
        {"thirteen months entered",
         past, [](IKKATUGOUKEI& r) { r.ShoukyakuTukisuuInputKubun = 1, r.ShoukyakuTukisuuInput = 13; }, 1, 2},
        {"thirteen months entered, individual",
         past, [](IKKATUGOUKEI& r) { r.ShoukyakuTukisuuInputKubun = 1, r.ShoukyakuTukisuuInput = 13; }, 2, 0},
        {"twelve months entered",
         past, [](IKKATUGOUKEI& r) { r.ShoukyakuTukisuuInputKubun = 1, r.ShoukyakuTukisuuInput = 12; }, 1, 0},
        {"opening balance above the cost", past, [](IKKATUGOUKEI& r) { r.KisyuMisannyugaku = 90001; }, 1, 3},
        {"limit entered above the cost",
         past, [](IKKATUGOUKEI& r) { r.ToukiGendogakuInputKubun = 1, r.ToukiGendogakuInput = 90001; }, 1, 16},
        {"limit worked out above the cost", past, [](IKKATUGOUKEI& r) { r.ToukiGendogaku = 90001; }, 1, 0},
        {"included amount entered above the opening balance",
         past, [](IKKATUGOUKEI& r) { r.ToukiSannyuugakuInputKubun = 1, r.ToukiSannyuugakuInput = 60001; }, 1, 5},
        {"included amount worked out above the opening balance",
         past, [](IKKATUGOUKEI& r) { r.ToukiSannyuugaku = 60001; }, 1, 5},
        {"included amount entered at the opening balance",
         past, [](IKKATUGOUKEI& r) { r.ToukiSannyuugakuInputKubun = 1, r.ToukiSannyuugakuInput = 60000; }, 1, 0},
        {"current year, included amount entered above the cost",
         current, [](IKKATUGOUKEI& r) { r.ToukiSannyuugakuInputKubun = 1, r.ToukiSannyuugakuInput = 90001; }, 1,
         17},
        {"current year, included amount entered at the cost",
         current, [](IKKATUGOUKEI& r) { r.ToukiSannyuugakuInputKubun = 1, r.ToukiSannyuugakuInput = 90000; }, 1, 0},
        {"excess carried above what was included", past, [](IKKATUGOUKEI& r) { r.Zenkikurikosi = 30001; }, 1, 6},
        {"excess carried at what was included", past, [](IKKATUGOUKEI& r) { r.Zenkikurikosi = 30000; }, 1, 0},
        {"recognised above the shortfall", past,
         [](IKKATUGOUKEI& r) {
             // The limit is the smaller of 40 and 50, so 41 is one yen too much although it is
             // below the excess carried.
             r.Zenkikurikosi = 50, r.GendoChoukagaku = -40, r.YouninngakuInputKubun = 1, r.YouninngakuInput = 41;
         },
         1, 7},
        {"recognised at the shortfall", past,
         [](IKKATUGOUKEI& r) {
             // Exactly 40 passes: the limit itself is allowed.
             r.Zenkikurikosi = 50, r.GendoChoukagaku = -40, r.YouninngakuInputKubun = 1, r.YouninngakuInput = 40;
         },
         1, 0},
        {"recognised above the excess carried", past,
         [](IKKATUGOUKEI& r) { r.Zenkikurikosi = 50, r.YouninngakuInputKubun = 1, r.YouninngakuInput = 51; }, 1, 7},
        {"recognised at the excess carried", past,
         [](IKKATUGOUKEI& r) { r.Zenkikurikosi = 50, r.YouninngakuInputKubun = 1, r.YouninngakuInput = 50; }, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        k_->HojinKojinKubun = c.kind;
        // A fresh row for every case, so no edit leaks into the next.
        IKKATUGOUKEI row = c.make();
        c.edit(row);
        EXPECT_EQ(goukei_->DataCheck(&row), c.code);
    }
}

// Runs the same dates through DataCheck, which reads the edited row and its lines, and through
// CheckIkkatuDataNendo, which reads the stored row and a date alone.
TEST_F(CWQIkkatuGoukeiCheckTest, ALineCarriedInMustNotLieAfterItsRow) {
    const struct {
        const char* what;
        int32_t kind, rowEnd, kyouyou, method, code;
    } cases[] = {
        {"on the row's last day", 1, 20200331, 20200331, 1, 0},
        {"within the row's year", 1, 20200331, 20190601, 1, 0},
        {"a day after the row's year", 1, 20200331, 20200401, 1, 20},
        {"a line of the other method", 1, 20200331, 20200401, 2, 0},
        // An individual's row ends on 31 December, which already counts as after.
        {"individual, the day before the end", 2, 20191231, 20191230, 1, 0},
        {"individual, on the end", 2, 20191231, 20191231, 1, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        k_->HojinKojinKubun = c.kind;
        // Lines of the case before would otherwise be found again and could raise 20 by
        // themselves.
        data_.GetIkkatuMeisai()->ClearData();
        // A good line comes first, so the check has to go on past it to reach the line of the
        // case.
        Line(1, 20190601, 1, 2);
        Line(c.method, c.kyouyou, 1, 2);
        // Its date is after the row's year, so a check that ignored the number 7 would wrongly
        // give 20 in every case.
        Line(1, 20230601, 1, 7);  // tied to another row
        const IKKATUGOUKEI row = RowOf(1, 20190101, c.rowEnd, 1, 2, "AB");
        EXPECT_EQ(goukei_->DataCheck(&row), c.code);
        // The date must have its ymd filled already, as CheckIkkatuDataNendo does not work it out.
        const YMDDATA date = Ymd(c.kyouyou);
        const int32_t stored = c.kind == 1 ? 20200331 : 20191231;
        // The stored row 2 gets the same end as the edited one. It is set in each case because the
        // two kinds of taxpayer use different ends.
        goukei_->GetDataPtrFromIndex(1, 2)->NendoTo = Ymd(stored);
        // 20 / 20 gives 1 and 0 / 20 gives 0. The line of method 2 is the exception: DataCheck
        // skips it, but here only its date 20200401 is passed, with method 1, and that lies after
        // the row's end.
        EXPECT_EQ(goukei_->CheckIkkatuDataNendo(1, &date, 2), c.method == 1 ? c.code / 20 : 1);
        EXPECT_EQ(goukei_->CheckIkkatuDataNendo(1, &date, 9), 0) << "no row with that number";
    }
}

// Lines are added step by step, so that each answer changes only through the line just added.
TEST_F(CWQIkkatuGoukeiCheckTest, RowsKnowWhetherLinesBelongToThem) {
    EXPECT_EQ(goukei_->IsExistData(1, 0), 0);
    EXPECT_EQ(goukei_->IsExistData(1, 4), 0) << "the catch-all row without lines";
    Line(1, 20220601);          // last year
    // Its date falls in the short year, so row 1 would count it if the method were ignored.
    Line(2, 20211101);          // the other method
    Line(1, 20190601, 1, 2);    // carried in with row 2
    const struct {
        // Both lines of method 1 belong to stored rows, which leaves the catch-all row at 4 empty.
        // Index 5 is past the end of the list and gives 0 instead of an exception.
        int32_t index, exists;
    } rows[] = {{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(goukei_->IsExistData(1, r.index), r.exists);
    }
    Line(1, 20230601);  // this year: no stored row holds it
    EXPECT_EQ(goukei_->IsExistData(1, 4), 1);
    // Method 2 does have a line by now, but no row at index 0 to hold it.
    EXPECT_EQ(goukei_->IsExistData(2, 0), 0) << "an empty list";

    const YMDDATA lastYear = Ymd(20220601), gap = Ymd(20220115), carried = Ymd(20190601);
    EXPECT_EQ(goukei_->IsExistNendo(1, &lastYear, 0, 0), 1);
    EXPECT_EQ(goukei_->IsExistNendo(1, &gap, 0, 0), 0);
    EXPECT_EQ(goukei_->IsExistNendo(1, &carried, 0, 0), 0) << "that year is held by counter only";
    // The null date is allowed here because kind 1 looks only at the number.
    EXPECT_EQ(goukei_->IsExistNendo(1, nullptr, 1, 2), 1);
    EXPECT_EQ(goukei_->IsExistNendo(1, nullptr, 1, 1), 0) << "row 1 is by date";
    EXPECT_EQ(goukei_->IsExistNendo(1, nullptr, 1, 0), 0) << "the catch-all row is not stored";
    EXPECT_EQ(goukei_->IsExistNendo(2, &lastYear, 0, 0), 0);
}

TEST_F(CWQIkkatuGoukeiCheckTest, ADateFindsTheStoredRowOfItsYearElseTheCatchAllRow) {
    const struct {
        // 20211231 and 20190401 are a last and a first day, so both ends must count as inside.
        // 20190401 is also the day after row 3 ends. 20220115 lies in the gap and 20240101 in the
        // current year, which has no stored row here.
        int32_t ymd, index;
    } cases[] = {{20220601, 0}, {20211231, 1}, {20220115, 4}, {20190401, 2}, {20180401, 3}, {20240101, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ymd);
        const YMDDATA date = Ymd(c.ymd);
        // The two overloads must return the same object, not merely equal rows.
        EXPECT_EQ(goukei_->GetDataPtrFromIndex(1, &date), goukei_->GetDataPtrFromIndex(1, c.index));
    }
    // A default date has the ymd 0, which is refused before any list is looked at.
    const YMDDATA none;
    EXPECT_EQ(CaughtWQ([&] { goukei_->GetDataPtrFromIndex(1, &none); }).GetMessage(),
              "年月日構造体の内容が不正です。");
    // A valid date this time, so the failure comes from the empty list of method 2.
    const YMDDATA date = Ymd(20220115);
    EXPECT_EQ(CaughtWQ([&] { goukei_->GetDataPtrFromIndex(2, &date); }).GetMessage(),
              "その他集計データ構造体が存在しません。");
    // This leaves method 2 with a stored row at its end. The date 20220115 is before that row's
    // year, so the search fails and reaches the test of the last row.
    goukei_->AppendRow(std::make_unique<IKKATUGOUKEI>(RowOf(2, 20220401, 20230331)));
    CWQException e = CaughtWQ([&] { goukei_->GetDataPtrFromIndex(2, &date); });
    EXPECT_EQ(e.GetMessage(), "その他集計データ構造体の位置が不正です。");
    // The exception carries the name given to WQ_CATCH in the method that threw.
    EXPECT_EQ(e.GetTrace(0).function, "GetDataPtrFromIndex()");
}

TEST_F(CWQIkkatuGoukeiCheckTest, TheRowsCarriedInAreListedByTheirYearsAndPredecessor) {
    // Rows appear in list order, not by date, and the two rows by date are left out. April 2019 is
    // still H31, as the new era began on 1 May 2019; March 2020 is R02.
    const std::vector<std::string> captions = {"H31.04.01～R02.03.31 AB", "H30.04.01～H31.03.31 CD"};
    EXPECT_EQ(goukei_->GetNendoString(1), captions);
    // The results are the rows' numbers 5 and 2, not their places in the captions.
    EXPECT_EQ(goukei_->GetIkkatuDataCounter(1, captions[1]), 5);
    EXPECT_EQ(goukei_->GetIkkatuDataCounter(1, captions[0]), 2);
    // The years match row 2, but the predecessor is part of the key.
    EXPECT_EQ(goukei_->GetIkkatuDataCounter(1, "H31.04.01～R02.03.31 XY"), -1);
    // Row 2 stands third in the list yet has position 1, because rows by date are not counted.
    EXPECT_EQ(goukei_->GetNendoComboPosition(1, 2), 1);
    EXPECT_EQ(goukei_->GetNendoComboPosition(1, 5), 2);
    EXPECT_EQ(goukei_->GetNendoComboPosition(1, 1), 0) << "a row by date is not listed";

    // An empty list gives each method's own answer for nothing found: no texts, -1 and 0.
    EXPECT_TRUE(goukei_->GetNendoString(2).empty());
    EXPECT_EQ(goukei_->GetIkkatuDataCounter(2, captions[0]), -1);
    EXPECT_EQ(goukei_->GetNendoComboPosition(2, 2), 0);
}

}  // namespace
}  // namespace wq
