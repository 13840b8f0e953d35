// The lump-sum detail reader and its per-line computations: the business-use ratio and
// cost by business kind and rounding (an empty ratio included), the lines read from a
// real data-set file with their strict and lenient links, and the counting condition.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "data/CWQBumon.h"
#include "dataset/CWQData.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "records/CWQIkkatuMeisai.h"

namespace wq {
namespace {

using fixture::Ymd;

TEST(CWQIkkatuMeisaiCalcTest, BusinessUseRatioAndCost) {
    testing::ScopedRegistryHome home;
    CWQData data;
    data.CreateClass();
    // The table is taken from the data set because the calculations read the business kind and
    // rounding from its Kanyosaki record. k below refers to that same record, so changing it
    // changes the next result.
    CWQIkkatuMeisai& meisai = *data.GetIkkatuMeisai();
    KANYOSAKI& k = *data.GetKanyosaki()->GetData();
    struct Case {
        // kind 1 is a corporation and 2 an individual. hasuu picks the rounding of the cost: a
        // third of 100000 is 33333.33, which becomes 33333 with 1 (down), 33334 with 2 (up) and
        // 33333 with 3 (nearest).
        int32_t kind, hasuu;
        const char *bunsi, *bunbo;
        // The percentage is rounded down whatever hasuu says, so a third gives 33 in all three
        // roundings.
        double wariai;
        const char* text;
        double senyou;
    };
    const Case cases[] = {
        {2, 1, "50", "100", 50, "50", 50000},
        {2, 1, "1", "3", 33, "33", 33333},
        {2, 2, "1", "3", 33, "33", 33334},
        {2, 3, "1", "3", 33, "33", 33333},
        {2, 1, "100", "100", 100, "100", 100000},
        // Without a denominator the line has no business use: nothing is divided by zero.
        {2, 1, "", "", 0, "", 0},
        {2, 1, "80", "", 0, "", 0},
        {2, 1, "80", "0", 0, "", 0},
        // A negative denominator gives no ratio, while the cost still takes the texts.
        {2, 1, "1", "-2", 0, "", -50000},
        // A ratio above 100% is not taken; the cost is still worked out.
        {2, 1, "3", "2", 0, "", 150000},
        // A corporation has no ratio and uses the whole cost.
        {1, 1, "1", "3", 0, "", 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("kind %d rounding %d %s/%s", c.kind, c.hasuu, c.bunsi, c.bunbo));
        k.HojinKojinKubun = c.kind;
        k.HasuuSyoukyaku = c.hasuu;
        // Each case needs a new line. For a ratio above 100% the calculation leaves the ratio and
        // its text as they were, so a line used again would still show the result of the case
        // before.
        IKKATUMEISAI line;
        line.Syutokukakaku = 100000;
        line.JigyouSenyouWariaiBunsi = c.bunsi;
        line.JigyouSenyouWariaiBunbo = c.bunbo;
        meisai.CalcJigyouSenyouWariai(&line);
        // The cost is worked out from the two texts, not from the rounded percentage: 1/3 gives
        // 33333, where 33% would give 33000. For a corporation the call before has already emptied
        // those texts.
        meisai.CalcSyutokukakaku(&line);
        EXPECT_EQ(line.JigyouSenyouWariai, c.wariai);
        EXPECT_EQ(line.JigyouSenyouWariaiText, c.text);
        EXPECT_EQ(line.JigyouSenyouSyutokukakaku, c.senyou);
        if (c.kind == 1) {
            EXPECT_EQ(line.JigyouSenyouWariaiBunsi, "");
        }
    }

    // The last case left the kind at 1, and a corporation's cost is copied before the rounding is
    // looked at. Only as an individual does the line reach the unknown rounding 7.
    k.HojinKojinKubun = 2;
    k.HasuuSyoukyaku = 7;
    IKKATUMEISAI line;
    try {
        // The line has no denominator, yet it throws: the rounding is checked before the empty
        // denominator gives its cost of 0.
        meisai.CalcSyutokukakaku(&line);
        ADD_FAILURE() << "an unknown rounding kind was taken";
    } catch (CWQException& e) {
        // Only the beginning of the message is compared, so whatever follows the table and column
        // may differ.
        EXPECT_EQ(e.GetMessage().find("[ENZAN_HASUU_KUBUN]の値が不正です。\nテーブル[WqKanyosaki]　列[HasuuSyoukyaku]"),
                  0U)
            << e.GetMessage();
    }
}

TEST(CWQIkkatuMeisaiCalcTest, ALineCountsWhenPutIntoServiceWithinTheBusinessesYear) {
    testing::ScopedRegistryHome home;
    CWQData data;
    data.CreateClass();
    KANYOSAKI& k = *data.GetKanyosaki()->GetData();
    k.JigyonendoFrom = Ymd(20230101);
    k.JigyonendoTo = Ymd(20231231);
    k.SeturituYMD = Ymd(20150401);
    // The date checks get the year and the founding date here, while KasanJyouken compares against
    // the Kanyosaki record, so both are given the same dates.
    data.GetYMDCalc()->SetNendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, YMDDATA{});
    // Both ends count: the last day of the year and the day of founding. The lower end is the
    // founding and not the start of the year, so 20210615 counts although the year begins on
    // 20230101.
    const struct {
        int32_t kyouyou;
        int32_t counts;
    } cases[] = {{20231231, 1}, {20240101, 0}, {20150401, 1}, {20150331, 0}, {20210615, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kyouyou);
        IKKATUMEISAI line;
        line.SyutokuNengappi = Ymd(20150301);
        // Clearing ymd leaves only the parts of the date, so the value expected below must come
        // from the checks inside KasanJyouken.
        line.SyutokuNengappi.ymd = 0;
        line.KyouyouNengappi = Ymd(c.kyouyou);
        line.KyouyouNengappi.ymd = 0;
        EXPECT_EQ(data.GetIkkatuMeisai()->KasanJyouken(&line), c.counts);
        // The date is filled for lines that do not count as well, because both checks run before
        // the comparison.
        EXPECT_EQ(line.KyouyouNengappi.ymd, c.kyouyou) << "the check fills the date";
        EXPECT_EQ(line.SyutokuNengappi.ymd, 20150301);
    }
}

// Sets up an individual who rounds down, with one office and one department, both under internal
// code 00000001, for rows to link to.
class CWQIkkatuMeisaiReadTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        data_.CreateClass();
        KANYOSAKI& k = *data_.GetKanyosaki()->GetData();
        k.HojinKojinKubun = 2;
        k.HasuuSyoukyaku = 1;
        data_.GetHonsiten()->Insert("0001", "本店");  // 00000001
        data_.GetBumon()->Insert("01", "事業用");     // 00000001
        meisai_ = data_.GetIkkatuMeisai();
        meisai_->SetDB(db_.get());
        meisai_->SetCodeLength(4);
    }

    // A line settled in the accounts unless more gives its method.
    void AddLine(const char* code, std::vector<FixtureColumn> more) {
        // Seven zeros and the code as given make the internal code, so 0001 becomes the eleven
        // digits 00000000001.
        more.insert(more.begin(), {{"SisanNaibuCode", std::string("0000000") + code}, {"SisanCode", code}});
        // A method of 0 would stop the read, so a row that does not name one gets 1, and tests
        // about other columns are not refused for it.
        if (std::none_of(more.begin(), more.end(), [](const FixtureColumn& c) { return c.name == "ShoukyakuHousiki"; })) {
            more.push_back({"ShoukyakuHousiki", 1});
        }
        AddRow("WqIkkatuMeisai", more);
    }

    CWQData data_;
    CWQIkkatuMeisai* meisai_ = nullptr;
};

TEST_F(CWQIkkatuMeisaiReadTest, LinesKeepTheDatabasesOrderWithTheirLinksAndShares) {
    // This row sets neither the transfer flag nor the kind that keeps a counter, yet it holds
    // transfer values and a counter of 5. The checks below expect all of these to be dropped.
    AddLine("0002  ", {{"IkkatuGoukeiDataCounter", 5},
                       {"ShoukyakuHousiki", 1},
                       {"HonsitenNaibuCode", "00000001"},
                       {"BumonNaibuCode", "00000001"},
                       {"Syutokukakaku", 180000.0},
                       {"JigyouSenyouWariaiBunsi", "2"},
                       {"JigyouSenyouWariaiBunbo", "3"},
                       {"IdouMaeHonsitenNaibuCode", "00000099"},
                       {"IdouInputFlag1", 1},
                       {"IdouTukiKeijyou", 2}});
    // The opposite row: kind 1 keeps its counter of 7, and the flag of 1 lets its transfer columns
    // through.
    AddLine("0001", {{"IkkatuGoukeiDataCounter", 7},
                     {"KisyuchoubokakakuInputKubun", 1},
                     {"ShoukyakuHousiki", 2},
                     {"KyouyouNengappiGengou", 5},
                     {"KyouyouNengappiYY", 5},
                     {"KyouyouNengappiMM", 6},
                     {"KyouyouNengappiDD", 1},
                     {"IdouJissiFlag", 1},
                     {"IdouMaeHonsitenNaibuCode", "00000001"},
                     {"IdouInputFlag1", 1},
                     {"IdouHonsitenNaibuCode1", "00000099"},
                     {"IdouBumonNaibuCode1", "00000001"},
                     {"IdouTukiKeijyou", 2}});
    ProgressMessages messages;
    CVelkWndProcessingMsg progress;

    meisai_->Read(&progress);

    ASSERT_EQ(meisai_->GetDataCount(), 2);
    EXPECT_EQ(meisai_->GetDataPtrFromIndex(0)->Code, "0002") << "not sorted, trailing blanks gone";
    EXPECT_EQ(messages.Messages(), std::vector<std::string>{"一括資産情報を読込んでいます。"});
    EXPECT_EQ(progress.GetProgressControl()->GetState().pos, 2);

    const IKKATUMEISAI& a = *meisai_->GetDataFromIndex(0);
    EXPECT_EQ(a.SisanCode, "0002");
    EXPECT_EQ(a.IkkatuGoukeiDataCounter, -1) << "a line by date names no totals row";
    EXPECT_EQ(a.HonsitenCode, "0001");
    EXPECT_EQ(a.HonsitenRecord, data_.GetHonsiten()->GetDataPtr("0001"));
    EXPECT_EQ(a.BumonRecord, data_.GetBumon()->GetDataPtr("01"));
    EXPECT_EQ(a.IdouMaeHonsitenCode, "") << "an unknown code before a transfer is no error";
    EXPECT_EQ(a.IdouMaeHonsitenRecord, nullptr);
    EXPECT_EQ(a.Idou[0].IdouInputFlag, 0) << "transfers only with the flag";
    EXPECT_EQ(a.IdouTukiKeijyou, 0);
    // Two thirds is 66.67%, shown as 66. The cost comes from the fraction itself, 180000 x 2 / 3 =
    // 120000; taking 66% would give 118800.
    EXPECT_EQ(a.JigyouSenyouWariaiText, "66");
    EXPECT_EQ(a.JigyouSenyouSyutokukakaku, 120000.0);

    const IKKATUMEISAI& b = *meisai_->GetDataFromIndex(1);
    EXPECT_EQ(b.IkkatuGoukeiDataCounter, 7);
    EXPECT_EQ(b.ShoukyakuHousiki, 2);
    EXPECT_EQ(b.HonsitenRecord, nullptr);
    EXPECT_EQ(b.IdouMaeHonsitenRecord, data_.GetHonsiten()->GetDataPtr("0001"));
    EXPECT_EQ(b.Idou[0].IdouInputFlag, 1);
    // This line's transfers are read, and no office has the internal code 00000099. A transfer's
    // link is left null in that case, while the same in the line's own office would stop the read.
    EXPECT_EQ(b.Idou[0].IdouHonsitenRecord, nullptr);
    EXPECT_EQ(b.Idou[0].IdouBumonCode, "01");
    EXPECT_EQ(b.IdouTukiKeijyou, 2);
    EXPECT_EQ(b.KyouyouNengappi.month, 6);
    EXPECT_EQ(b.KyouyouNengappi.ymd, 0) << "filled only when the line is counted";
    EXPECT_EQ(b.JigyouSenyouSyutokukakaku, 0.0) << "no ratio entered";
    EXPECT_EQ(meisai_->GetDataPtr("0001")->NaibuCode, "00000000001");
}

TEST_F(CWQIkkatuMeisaiReadTest, TheLastLineGivesTheCodeLength) {
    AddLine("000001", {});
    AddLine("00002", {});
    meisai_->Read(nullptr);
    // The 5 comes from the last line, 00002. It replaces the 4 set beforehand and is not the
    // longest length, which is the 6 of the line before.
    EXPECT_EQ(meisai_->GetCodeLength(), 5);
}

TEST_F(CWQIkkatuMeisaiReadTest, AnUnknownOfficeStopsTheRead) {
    AddLine("0001", {});
    AddLine("0002", {{"HonsitenNaibuCode", "00000042"}});
    AddLine("0003", {});
    CWQException e = CaughtWQ([&] { meisai_->Read(nullptr); });
    EXPECT_EQ(e.GetMessage(),
              "データを読み込めませんでした。\nテーブル[WqIkkatuMeisai]　列[HonsitenNaibuCode]：内部コード[00000042]の本支店が"
              "ありません。本支店を登録し直すか、この行の本支店を設定し直してください。\n資産コード[0002]");
    // The last trace entry is the outermost function the exception passed through, here Read
    // itself.
    EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).className, "CWQIkkatuMeisai");
    EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "Read()");
    // A block joins the table only after its whole row has been read and checked. So 0001 is kept,
    // the block of 0002 is dropped, and 0003 is not reached.
    EXPECT_EQ(meisai_->GetDataCount(), 1) << "the lines before it stay";
}

// A line of no list, or of a cost below 0, is refused by name: neither reaches a statement
// as it stands (a method of 0 or 9 counted nowhere, a cost of -150,000 became a line of
// -150,000).
TEST_F(CWQIkkatuMeisaiReadTest, ALineOfNoListOrOfANegativeCostStopsTheRead) {
    // said is the part of the message that differs by case; the head with the table and the tail
    // with the line are the same for all three.
    const struct {
        std::vector<FixtureColumn> columns;
        const char* said;
    } cases[] = {
        {{{"ShoukyakuHousiki", 0}}, "列[ShoukyakuHousiki]：値[0]はこの項目の区分（1、2）にない値です。"},
        {{{"ShoukyakuHousiki", 9}}, "列[ShoukyakuHousiki]：値[9]はこの項目の区分（1、2）にない値です。"},
        {{{"Syutokukakaku", -150000.0}}, "列[Syutokukakaku]：取得価額がマイナスです。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        DataSetFile(key_).Exec("DELETE FROM WqIkkatuMeisai");
        // A refused read keeps the lines before the bad one, so the table in memory has to be
        // emptied as well as the file before the next case.
        meisai_->ClearData();
        // Method 2 and a cost of exactly 0 are both accepted, so this line passes and the message
        // must name 0002.
        AddLine("0001", {{"ShoukyakuHousiki", 2}, {"Syutokukakaku", 0.0}});
        // The third case gives only a cost, and AddLine adds method 1 to it, so the negative cost
        // is the one thing left to refuse.
        AddLine("0002", c.columns);
        const std::string message = CaughtWQ([&] { meisai_->Read(nullptr); }).GetMessage();
        EXPECT_EQ(message, std::string("データを読み込めませんでした。\nテーブル[WqIkkatuMeisai]　") + c.said +
                               "\n資産コード[0002]");
    }
}

}  // namespace
}  // namespace wq
