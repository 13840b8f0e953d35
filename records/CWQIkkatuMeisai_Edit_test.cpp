// The lump-sum detail table's maintenance: lines added, recoded and removed by code, codes
// widened with each line's copy, and the lines written inside the caller's transaction
// and read back from the data-set file.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "data/CWQBumon.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "records/CWQIkkatuMeisai.h"

namespace wq {
namespace {

// Walks the table by index, so a comparison checks the order of the lines as well as their codes.
std::vector<std::string> Codes(const CWQIkkatuMeisai& t) {
    std::vector<std::string> codes;
    for (int32_t i = 0; i < t.GetDataCount(); ++i) codes.push_back(t.GetDataPtrFromIndex(i)->Code);
    return codes;
}

// Reads the second place a code is kept, the SisanCode in each line's data. Insert, Update and a
// widening have to set it together with Code, so the tests compare both lists.
std::vector<std::string> Copies(const CWQIkkatuMeisai& t) {
    std::vector<std::string> copies;
    for (int32_t i = 0; i < t.GetDataCount(); ++i) copies.push_back(t.GetDataFromIndex(i)->SisanCode);
    return copies;
}

// Works in memory alone: no database or master table is attached, and none of Insert, Update and
// Delete asks for one.
TEST(CWQIkkatuMeisaiEditTest, LinesAreAddedRecodedAndRemovedByCode) {
    CWQIkkatuMeisai t;
    ASSERT_EQ(t.Insert("0002", "ignored"), 1);
    ASSERT_EQ(t.Insert("0001", ""), 1);
    // The refusal comes before an internal code is drawn, so it uses up no number: the Insert at
    // the end of this test gets 3, not 4.
    EXPECT_EQ(t.Insert("0002", ""), 0) << "a code is taken once";
    EXPECT_EQ(Codes(t), (std::vector<std::string>{"0002", "0001"})) << "appended, not sorted";
    EXPECT_EQ(t.GetDataPtr("0002")->NaibuCode, "000000000001");
    EXPECT_EQ(t.GetDataPtr("0001")->NaibuCode, "000000000002");
    EXPECT_EQ(t.GetDataPtr("0001")->Name, "") << "lines have no name";
    EXPECT_EQ(t.GetDataFromIndex(1)->SisanCode, "0001");
    // A counter of -1 names no totals row. Insert sets it, so a new line is not taken for one
    // carried in by counter.
    EXPECT_EQ(t.GetDataFromIndex(1)->IkkatuGoukeiDataCounter, -1);
    EXPECT_EQ(t.IsExistFromNaibuCode("000000000002"), 1);

    // Update looks for a clash only when the new code differs from the old one; without that
    // condition a line would collide with itself here.
    EXPECT_EQ(t.Update("0001", "0001", "x"), 1) << "a code may stay as it is";
    EXPECT_EQ(t.Update("0001", "0002", "x"), 0) << "another line has it";
    // An unknown old code gives 0, not an exception, just as a taken new code does. Neither
    // refusal changes the list of codes compared next.
    EXPECT_EQ(t.Update("0009", "0003", "x"), 0);
    EXPECT_EQ(Codes(t), (std::vector<std::string>{"0002", "0001"}));
    EXPECT_EQ(t.Update("0001", "0003", "x"), 1);
    EXPECT_EQ(t.IsExist("0001"), 0);
    EXPECT_EQ(t.GetDataPtr("0003")->NaibuCode, "000000000002") << "the same line";
    EXPECT_EQ(t.GetDataFromIndex(1)->SisanCode, "0003") << "the copy follows the code";

    // The line was recoded to 0003 above, so its old code no longer finds anything to remove.
    EXPECT_EQ(t.Delete("0001"), 0);
    EXPECT_EQ(t.Delete("0002"), 1);
    EXPECT_EQ(Codes(t), std::vector<std::string>{"0003"});
    EXPECT_EQ(t.IsExist("0002"), 0);
    EXPECT_EQ(t.IsExistFromNaibuCode("000000000001"), 0);
    EXPECT_EQ(t.Insert("0002", ""), 1);
    // Number 1 went with the deleted line, yet the same code added again gets 3, the number after
    // the 2 that the remaining line holds.
    EXPECT_EQ(t.GetDataPtr("0002")->NaibuCode, "000000000003") << "internal codes are not reused";
}

TEST(CWQIkkatuMeisaiEditTest, ACodeLongerThanTheColumnIsRefused) {
    CWQIkkatuMeisai t;
    EXPECT_EQ(t.Insert("123456789012", ""), 1);
    // Thirteen bytes are one too many. The check runs before a block is made, so the refused code
    // leaves no line behind, as the single code at the end shows.
    CWQException e = CaughtWQ([&] { t.Insert("1234567890123", ""); });
    EXPECT_EQ(e.GetMessage(), "一括償却資産のコード[1234567890123]が長すぎます。12バイト以内で入力してください。");
    EXPECT_EQ(e.GetTrace(0).function, "Insert()");
    // Twelve bytes of CP932: six full-width characters fit, seven do not.
    EXPECT_EQ(t.Update("123456789012", "備品備品備品", ""), 1);
    // Seven full-width characters take 14 bytes. Update throws before it assigns either Code or
    // its copy, so the line keeps the six-character code.
    CaughtWQ([&] { t.Update("備品備品備品", "備品備品備品備", ""); });
    EXPECT_EQ(Codes(t), std::vector<std::string>{"備品備品備品"});
}

TEST(CWQIkkatuMeisaiEditTest, WideningRewritesEveryCodeAndItsCopy) {
    // Each case widens 0123 and 0045 from 4 to 6. Kind 0 puts the zeros in front, kind 1 behind,
    // and kind 2 at the given position: 0123 at position 2 splits into 01 and 23 and becomes
    // 010023.
    const struct {
        int32_t kind, position;
        std::vector<std::string> codes;
    } cases[] = {
        {0, 0, {"000123", "000045"}},
        {1, 0, {"012300", "004500"}},
        {2, 2, {"010023", "000045"}},
        {2, 0, {"000123", "000045"}},  // position 0 widens on the left
        {2, 3, {"012300", "004500"}},  // position before - 1 widens on the right
    };
    for (const auto& c : cases) {
        // The trace shows kind and position as one number, for example 23 for kind 2 at position
        // 3.
        SCOPED_TRACE(c.kind * 10 + c.position);
        CWQIkkatuMeisai t;
        t.Insert("0123", "");
        t.Insert("0045", "");
        // The expected copies are full codes although this one starts empty: a widening sets the
        // copy from the new code and does not widen the copy's own text.
        t.GetDataFromIndex(1)->SisanCode = "";  // a copy the caller never filled
        EXPECT_EQ(t.ChangeCDLength(4, 6, c.kind, c.position), 1);
        EXPECT_EQ(Codes(t), c.codes);
        EXPECT_EQ(Copies(t), c.codes);
        EXPECT_EQ(t.GetCodeLength(), 6);
        // Finding the line by its widened code shows that the lookup follows the new codes and not
        // just the list.
        EXPECT_EQ(t.IsExist(c.codes[1]), 1);
    }

    CWQIkkatuMeisai t;
    t.Insert("0123", "");
    // This code is a byte short of the length 4, and widening it at position 2 is refused. 0123
    // stands before it, so its unchanged code shows that one refused line leaves the lines ahead
    // of it alone too.
    t.Insert("045", "");
    EXPECT_EQ(CaughtWQ([&] { t.ChangeCDLength(4, 6, 2, 2); }).GetMessage(), "MAKE CODE ERROR [045][045]");
    EXPECT_EQ(Codes(t), (std::vector<std::string>{"0123", "045"})) << "no code was widened";
    EXPECT_EQ(Copies(t), (std::vector<std::string>{"0123", "045"}));
    EXPECT_EQ(t.ChangeCDLength(6, 4, 0, 0), 0) << "codes are never cut";
    // A code longer than the table's length would outgrow its 12-byte column: refused,
    // and the shorter code is not widened either.
    CWQIkkatuMeisai room;
    room.Insert("0123", "");
    // Widening from 4 to 8 adds 4 bytes: 0123 would come to 8, but this code to 14, over the limit
    // of 12.
    room.Insert("1234567890", "");
    EXPECT_EQ(CaughtWQ([&] { room.ChangeCDLength(4, 8, 0, 0); }).GetMessage(),
              "MAKE CODE ERROR [1234567890][1234567890]");
    EXPECT_EQ(Codes(room), (std::vector<std::string>{"0123", "1234567890"}));
    // A target of 13 is beyond the longest code whatever the lines hold, and it has a message of
    // its own, apart from the one that names a single code.
    EXPECT_EQ(CaughtWQ([&] { t.ChangeCDLength(4, 13, 0, 0); }).GetMessage(), "AFTERCODE LENGTH ERROR");
    EXPECT_EQ(CaughtWQ([&] { t.ChangeCDLength(3, 6, 0, 0); }).GetMessage(), "BEFORECODE LENGTH ERROR");
    EXPECT_EQ(CaughtWQ([&] { t.ChangeCDLength(4, 6, 5, 0); }).GetMessage(), "CODE KUBUN ERROR");
}

using fixture::Ymd;

// Gives each test a data set with its masters filled and the detail table joined to the fixture's
// database. The table belongs to data_; meisai_ only points into it.
class CWQIkkatuMeisaiWriteTest : public TableTestFixture {
protected:
    void SetUp() override {
        TableTestFixture::SetUp();
        // Prepare takes the data set as an argument so that the round-trip test can build a second
        // one with the same masters and internal codes.
        Prepare(data_);
        meisai_ = data_.GetIkkatuMeisai();
        meisai_->SetDB(db_.get());
    }

    // A data set with the business and masters of the fixture: an individual rounding
    // down, office 0001 and department 01 (both internal code 00000001).
    static void Prepare(CWQData& data) {
        data.CreateClass();
        KANYOSAKI& k = *data.GetKanyosaki()->GetData();
        k.HojinKojinKubun = 2;
        k.HasuuSyoukyaku = 1;
        data.GetHonsiten()->Insert("0001", "本店");
        data.GetBumon()->Insert("01", "事業用");
        data.GetIkkatuMeisai()->SetCodeLength(4);
    }

    // A line settled in the accounts unless more gives its method.
    void AddLine(const char* code, std::vector<FixtureColumn> more) {
        // Eleven zeros and the code's last character make a 12-digit internal code: 0002 gives
        // 000000000002. Two lines whose codes end in the same digit would share one.
        const std::string naibu = std::string("00000000000") + std::string(code).back();
        more.insert(more.begin(), {{"SisanNaibuCode", naibu}, {"SisanCode", code}});
        // Read refuses a line whose method is neither 1 nor 2, so a row that names none gets 1. A
        // row that names one must not be given the column twice.
        if (std::none_of(more.begin(), more.end(), [](const FixtureColumn& c) { return c.name == "ShoukyakuHousiki"; })) {
            more.push_back({"ShoukyakuHousiki", 1});
        }
        AddRow("WqIkkatuMeisai", more);
    }

    CWQData data_;
    CWQIkkatuMeisai* meisai_ = nullptr;
};

TEST_F(CWQIkkatuMeisaiWriteTest, LinesAddedAndRemovedSurviveACommitAndAFreshRead) {
    AddLine("0001", {{"SisanMeishou", "応接セット"}, {"Syutokukakaku", 150000.0}});
    AddLine("0002", {{"SisanMeishou", "パソコン"}, {"Syutokukakaku", 90000.0}});
    // A row of another data set in the same table shows below that emptying the table before the
    // write touches just the lines of the data set being saved.
    const int32_t other = AddDataSet();
    AddRowTo(other, "WqIkkatuMeisai", {{"SisanCode", "9999"}, {"SisanNaibuCode", "000000000009"}});
    meisai_->Read(nullptr);

    ASSERT_EQ(meisai_->Delete("0001"), 1);
    // After the delete, 0002 is at index 0 and this new line at index 1. The internal codes go on
    // from those read, so it gets 000000000003.
    ASSERT_EQ(meisai_->Insert("0003", ""), 1);
    IKKATUMEISAI& l = *meisai_->GetDataFromIndex(1);
    l.ShoukyakuHousiki = 2;
    l.SisanMeishou = "複合機";
    l.HonsitenCode = "0001";  // given by code alone, as an edit screen leaves it
    l.BumonCode = "01";
    // The department carries its record while the office above has its code alone, so both ways in
    // which WriteRow arrives at an internal code are used.
    l.BumonRecord = static_cast<BUMON*>(data_.GetBumon()->GetDataPtr("01"));
    l.SyutokuNengappi = Ymd(20230510);
    l.KyouyouNengappi = Ymd(20230601);
    // With 0 here the reader would set the counter below back to -1, and the 3 would not survive
    // the round trip.
    l.KisyuchoubokakakuInputKubun = 1;
    l.IkkatuGoukeiDataCounter = 3;
    l.Suuryou = "1";
    l.Tanni = "台";
    l.Syutokukakaku = 120000;
    l.JigyouSenyouWariaiBunsi = "3";
    l.JigyouSenyouWariaiBunbo = "4";
    l.Memo3 = "リース満了";
    // Half to selling costs, half to manufacturing: a split the reader takes back.
    l.HanbaikanrihiBunsi = "1";
    l.HanbaikanrihiBunbo = "2";
    l.SeizougenkaBunsi = "1";
    l.SeizougenkaBunbo = "2";
    // The writer stores the transfer columns whatever this flag says, but the reader takes them
    // only when it is 1. Without it the transfer values checked at the end would be lost on
    // reading.
    l.IdouJissiFlag = 1;
    l.IdouMaeBumonCode = "01";
    l.IdouMaeBumonRecord = l.BumonRecord;
    // The transfers are counted from 0 and their columns from 1, so index 11 goes to the columns
    // ending in 12.
    l.Idou.Edit(11).IdouInputFlag = 1;
    l.Idou.Edit(11).IdouNengappi = Ymd(20231001);
    l.Idou.Edit(11).IdouHonsitenCode = "0001";
    l.Idou.Edit(11).IdouHonsitenRecord = static_cast<HONSITEN*>(data_.GetHonsiten()->GetDataPtr("0001"));
    l.IdouTukiKeijyou = 2;

    ProgressMessages messages;
    CVelkWndProcessingMsg progress;
    // The transaction is begun and committed around Write, by its caller, so that emptying the
    // table and adding the lines take effect together.
    db_->StartTransaction();
    meisai_->Write(&progress);
    db_->Commit();
    EXPECT_EQ(messages.Messages(), std::vector<std::string>{"一括明細情報を保存しています。"});
    EXPECT_EQ(progress.GetProgressControl()->GetState().pos, 2);
    // DataCounter is numbered anew from 0 in table order. The office entered as 0001 is stored as
    // its internal code 00000001, and a line without an office stores an empty text.
    EXPECT_EQ(Rows("WqIkkatuMeisai", {"DataCounter", "SisanCode", "SisanNaibuCode", "HonsitenNaibuCode",
                                      "IdouHonsitenNaibuCode12", "IdouNengappi12", "IdouTukiKeijyou"}),
              (std::vector<std::vector<std::string>>{{"0", "0002", "000000000002", "", "", "", "0"},
                                                     {"1", "0003", "000000000003", "00000001", "00000001",
                                                      "2023-10-01", "2"}}));
    EXPECT_EQ(Rows("WqIkkatuMeisai", {"SisanCode"}, other), std::vector<std::vector<std::string>>{{"9999"}})
        << "another data set keeps its lines";

    // A second data set and a second connection read the lines back, so no value can come from the
    // memory of the one that wrote them.
    CWQData fresh;
    Prepare(fresh);
    std::unique_ptr<CWQDB> db = OpenDB(key_);
    CWQIkkatuMeisai& back = *fresh.GetIkkatuMeisai();
    back.SetDB(db.get());
    back.Read(nullptr);
    ASSERT_EQ(Codes(back), (std::vector<std::string>{"0002", "0003"}));
    const IKKATUMEISAI& kept = *back.GetDataFromIndex(0);
    EXPECT_EQ(kept.SisanMeishou, "パソコン");
    EXPECT_EQ(kept.Syutokukakaku, 90000);
    const IKKATUMEISAI& b = *back.GetDataFromIndex(1);
    EXPECT_EQ(back.GetDataPtr("0003")->NaibuCode, "000000000003");
    EXPECT_EQ(b.SisanCode, "0003");
    EXPECT_EQ(b.ShoukyakuHousiki, 2);
    EXPECT_EQ(b.SisanMeishou, "複合機");
    // The link is to the new data set's own office: it was found again from the stored internal
    // code.
    EXPECT_EQ(b.HonsitenRecord, fresh.GetHonsiten()->GetDataPtr("0001"));
    EXPECT_EQ(b.BumonCode, "01");
    // 10 May 2023 falls in Reiwa 5, so both the era number and the year are 5.
    EXPECT_EQ(b.SyutokuNengappi.era, 5);
    EXPECT_EQ(b.SyutokuNengappi.year, 5);
    EXPECT_EQ(b.SyutokuNengappi.month, 5);
    EXPECT_EQ(b.SyutokuNengappi.day, 10);
    EXPECT_EQ(b.KyouyouNengappi.month, 6);
    EXPECT_EQ(b.KisyuchoubokakakuInputKubun, 1);
    EXPECT_EQ(b.IkkatuGoukeiDataCounter, 3);
    EXPECT_EQ(b.Suuryou, "1");
    EXPECT_EQ(b.Tanni, "台");
    EXPECT_EQ(b.Memo3, "リース満了");
    EXPECT_EQ(b.HanbaikanrihiBunbo, "2");
    // 120000 x 3 / 4 for an individual.
    EXPECT_EQ(b.JigyouSenyouWariaiText, "75");
    EXPECT_EQ(b.JigyouSenyouSyutokukakaku, 90000);
    EXPECT_EQ(b.IdouMaeBumonCode, "01");
    EXPECT_EQ(b.Idou[11].IdouInputFlag, 1);
    // This date is stored as a whole, 2023-10-01 in the row above, and so has its ymd straight
    // after reading.
    EXPECT_EQ(b.Idou[11].IdouNengappi.ymd, 20231001);
    EXPECT_EQ(b.Idou[11].IdouHonsitenCode, "0001");
    EXPECT_EQ(b.IdouTukiKeijyou, 2);
}

TEST_F(CWQIkkatuMeisaiWriteTest, ARefusedRowNamesItsLineAndTheTableIsNotHalfWritten) {
    AddLine("0001", {});
    AddLine("0002", {});
    meisai_->Read(nullptr);
    {
        // The trigger lets 0001 in and aborts 0002, so the write fails when the table is already
        // emptied and one row is stored. The inner block ends this extra connection before the
        // transaction starts.
        XqSqliteDb file = DataSetFile(key_);
        XqSqliteStmt(file.get(),
                     "CREATE TRIGGER refuse BEFORE INSERT ON WqIkkatuMeisai WHEN NEW.SisanCode = '0002' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .Step();
    }
    db_->StartTransaction();
    CWQException e = CaughtWQ([&] { meisai_->Write(nullptr); });
    // The message grows on its way out: the database's own word, refused, stands beside the table,
    // and Write's inner catch then adds the code of the line.
    EXPECT_EQ(e.GetMessage(), "データベースが受け付けなかったため、データを書き込めませんでした。\nテーブル[WqIkkatuMeisai]：refused\n一括償却資産コード[0002]");
    EXPECT_EQ(e.GetTrace(0).className, "CWQIkkatuMeisai");
    EXPECT_EQ(e.GetTrace(0).function, "Write()");
    db_->Rollback();
    // Write puts nothing back itself; both old lines are there again because the caller rolled
    // back.
    EXPECT_EQ(Rows("WqIkkatuMeisai", {"SisanCode"}), (std::vector<std::vector<std::string>>{{"0001"}, {"0002"}}))
        << "the caller's rollback keeps the stored lines";
}

TEST_F(CWQIkkatuMeisaiWriteTest, AValueItsColumnCannotHoldIsRefusedNotChanged) {
    meisai_->Insert("0001", "");
    meisai_->Insert("0002", "");
    // A new line has no method until its caller gives it one, and is no line to store.
    EXPECT_EQ(CaughtWQ([&] { meisai_->Write(nullptr); }).GetMessage(),
              "保存できない値があります。\nテーブル[WqIkkatuMeisai]　列[ShoukyakuHousiki]："
              "値[0]はこの項目の区分（1、2）にない値です。\n一括償却資産コード[0001]");
    meisai_->GetDataFromIndex(0)->ShoukyakuHousiki = 1;
    meisai_->GetDataFromIndex(1)->ShoukyakuHousiki = 2;
    // One more than 257 and over the column's limit of 255: cut to a byte, 258 would be stored as
    // 2, a value that looks real. The first line is in order now, so the message names 0002.
    meisai_->GetDataFromIndex(1)->IdouTukiKeijyou = 258;
    CWQException e = CaughtWQ([&] { meisai_->Write(nullptr); });
    EXPECT_EQ(e.GetMessage(),
              "テーブル[WqIkkatuMeisai]　列[IdouTukiKeijyou]：値[258]は0から255までの整数でないため保存できません。"
              "\n一括償却資産コード[0002]");
    meisai_->GetDataFromIndex(1)->IdouTukiKeijyou = 0;
    // The check of the column's range comes before the one against the list of methods, so -1 is
    // reported as outside 0 to 255, while the 0 above was reported as not in the list.
    meisai_->GetDataFromIndex(0)->ShoukyakuHousiki = -1;
    EXPECT_EQ(CaughtWQ([&] { meisai_->Write(nullptr); }).GetMessage(),
              "テーブル[WqIkkatuMeisai]　列[ShoukyakuHousiki]：値[-1]は0から255までの整数でないため保存できません。"
              "\n一括償却資産コード[0001]");
    meisai_->GetDataFromIndex(0)->ShoukyakuHousiki = 1;
    // An infinite cost passes the test for a negative one, so it has to be caught as a value that
    // is no number.
    meisai_->GetDataFromIndex(0)->Syutokukakaku = HUGE_VAL;
    EXPECT_EQ(CaughtWQ([&] { meisai_->Write(nullptr); }).GetMessage(),
              "テーブル[WqIkkatuMeisai]　列[Syutokukakaku]：数値でない値のため保存できません。\n一括償却資産コード[0001]");
}

TEST_F(CWQIkkatuMeisaiWriteTest, ATableTheDatabaseCannotEmptyStopsTheWrite) {
    {
        XqSqliteDb file = DataSetFile(key_);
        XqSqliteStmt(file.get(), "DROP TABLE WqIkkatuMeisai").Step();
    }
    meisai_->Insert("0001", "");
    // The failure comes while the table is being opened for writing, before the loop over the
    // lines, so the message names the table but no line code.
    EXPECT_EQ(CaughtWQ([&] { meisai_->Write(nullptr); }).GetMessage(), "データファイルが壊れているか、データベースではないため、データを書き込めませんでした。\nテーブル[WqIkkatuMeisai]");
}

}  // namespace
}  // namespace wq
