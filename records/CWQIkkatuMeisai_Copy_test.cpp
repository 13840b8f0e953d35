// The lump-sum detail table's year-end copy: the lines start the next year without
// transfers, everything else kept, and a failed write leaves them as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CWQBumon.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "data/TableTestFixture.h"
#include "dataset/CWQData.h"
#include "platform/XqCatalogue/XqSqlite.h"
#include "records/CWQIkkatuMeisai.h"

namespace wq {
namespace {

using fixture::Ymd;
using Table = std::vector<std::vector<std::string>>;

// An individual with office 0001 and departments 01 and 02; line 0001 moved from
// department 01 to 02 in October, line 0002 never moved.
class CWQIkkatuMeisaiCopyTest : public TableTestFixture {
protected:
    // Prepares two stored lines, one with a transfer and one without, and reads them into memory,
    // so that each test can run CopyData and compare both the lines and the table rows. The office
    // and departments are inserted before the read because the lines link to them by internal
    // code, and a code without a record would stop the read. The tests open the transaction
    // themselves, since the copy writes inside its caller's, and they end it by commit or by
    // rollback.
    void SetUp() override {
        TableTestFixture::SetUp();
        data_.CreateClass();
        data_.GetKanyosaki()->GetData()->HojinKojinKubun = 2;
        data_.GetKanyosaki()->GetData()->HasuuSyoukyaku = 1;
        data_.GetHonsiten()->Insert("0001", "本店");
        data_.GetBumon()->Insert("01", "営業部");
        data_.GetBumon()->Insert("02", "製造部");
        meisai_ = data_.GetIkkatuMeisai();
        meisai_->SetDB(db_.get());
        meisai_->SetCodeLength(4);
        // The internal codes are given out by Insert, so they are looked up here instead of being
        // written as constants.
        const std::string honsiten = data_.GetHonsiten()->GetDataPtr("0001")->NaibuCode;
        const std::string bumon1 = data_.GetBumon()->GetDataPtr("01")->NaibuCode;
        const std::string bumon2 = data_.GetBumon()->GetDataPtr("02")->NaibuCode;
        // The numbered columns count from 1 and the array from 0: IdouNengappi10 is read into
        // Idou[9].
        AddRow("WqIkkatuMeisai", {{"SisanNaibuCode", "000000000001"},
                                  {"SisanCode", "0001"},
                                  {"SisanMeishou", "応接セット"},
                                  {"ShoukyakuHousiki", 1},
                                  {"HonsitenNaibuCode", honsiten},
                                  {"BumonNaibuCode", bumon2},
                                  {"Syutokukakaku", 150000.0},
                                  {"IdouJissiFlag", 1},
                                  {"IdouMaeHonsitenNaibuCode", honsiten},
                                  {"IdouMaeBumonNaibuCode", bumon1},
                                  {"IdouInputFlag10", 1},
                                  {"IdouNengappi10", "2023-10-01"},
                                  {"IdouHonsitenNaibuCode10", honsiten},
                                  {"IdouBumonNaibuCode10", bumon2},
                                  {"IdouTukiKeijyou", 1}});
        AddRow("WqIkkatuMeisai", {{"SisanNaibuCode", "000000000002"},
                                  {"SisanCode", "0002"},
                                  {"ShoukyakuHousiki", 2},
                                  {"BumonNaibuCode", bumon1},
                                  {"Syutokukakaku", 90000.0}});
        meisai_->Read(nullptr);
    }

    // Mixes columns the copy must keep with columns it must clear, so one comparison of the whole
    // table covers both.
    Table Stored() {
        return Rows("WqIkkatuMeisai", {"SisanCode", "SisanMeishou", "BumonNaibuCode", "Syutokukakaku", "IdouJissiFlag",
                                       "IdouMaeBumonNaibuCode", "IdouInputFlag10", "IdouNengappi10",
                                       "IdouBumonNaibuCode10", "IdouTukiKeijyou"});
    }

    CWQData data_;
    CWQIkkatuMeisai* meisai_ = nullptr;
};

TEST_F(CWQIkkatuMeisaiCopyTest, TheLinesStartTheNextYearWithoutTransfers) {
    // The reference stays good across the copy, because CopyData swaps fields inside the line and
    // does not replace the line.
    const IKKATUMEISAI& moved = *meisai_->GetDataFromIndex(0);
    // Without a transfer in place beforehand, the checks for cleared fields would prove nothing.
    ASSERT_EQ(moved.IdouJissiFlag, 1);
    ASSERT_EQ(moved.Idou[9].IdouBumonCode, "02");
    ProgressMessages messages;
    CVelkWndProcessingMsg progress;
    db_->StartTransaction();
    meisai_->CopyData(&progress);
    db_->Commit();
    EXPECT_EQ(messages.Messages(), std::vector<std::string>{"一括明細情報を保存しています。"});

    // Each cleared field holds the default of an empty Transfers, which the swap left in the line.
    EXPECT_EQ(moved.IdouJissiFlag, 0);
    EXPECT_EQ(moved.IdouMaeHonsitenCode, "");
    EXPECT_EQ(moved.IdouMaeHonsitenRecord, nullptr);
    EXPECT_EQ(moved.IdouMaeBumonCode, "");
    EXPECT_EQ(moved.IdouMaeBumonRecord, nullptr);
    EXPECT_EQ(moved.Idou[9].IdouInputFlag, 0);
    EXPECT_EQ(moved.Idou[9].IdouNengappi.ymd, 0);
    EXPECT_EQ(moved.Idou[9].IdouHonsitenCode, "");
    EXPECT_EQ(moved.Idou[9].IdouBumonRecord, nullptr);
    EXPECT_EQ(moved.IdouTukiKeijyou, 0);
    // The current department is not among the swapped fields, so the line keeps 02 and does not go
    // back to 01.
    EXPECT_EQ(moved.BumonCode, "02") << "the line stays where it moved to";
    EXPECT_EQ(moved.SisanMeishou, "応接セット");

    const std::string bumon1 = data_.GetBumon()->GetDataPtr("01")->NaibuCode;
    const std::string bumon2 = data_.GetBumon()->GetDataPtr("02")->NaibuCode;
    // The second line had no transfer, and its row comes out of the rewrite with the same values.
    EXPECT_EQ(Stored(), (Table{{"0001", "応接セット", bumon2, "150000.0", "0", "", "0", "", "", "0"},
                               {"0002", "", bumon1, "90000.0", "0", "", "0", "", "", "0"}}));
}

TEST_F(CWQIkkatuMeisaiCopyTest, AFailedWriteLeavesTheLinesAndTheirTransfers) {
    const Table before = Stored();
    {
        // The trigger is added through a separate handle on the file, whose scope ends before the
        // transaction starts.
        XqSqliteDb file = DataSetFile(key_);
        // Refusing the second line lets the first one, which has the transfer, be written before
        // the failure. In SQLite, ABORT undoes the failing statement but leaves the transaction
        // open, so the rollback below is still needed.
        XqSqliteStmt(file.get(),
                     "CREATE TRIGGER refuse BEFORE INSERT ON WqIkkatuMeisai WHEN NEW.SisanCode = '0002' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .Step();
    }
    db_->StartTransaction();
    CWQException e = CaughtWQ([&] { meisai_->CopyData(nullptr); });
    db_->Rollback();
    // The message carries the trigger's own text and the code of the refused line.
    EXPECT_EQ(e.GetMessage(), "データベースが受け付けなかったため、データを書き込めませんでした。\nテーブル[WqIkkatuMeisai]：refused\n一括償却資産コード[0002]");
    // The exception is rethrown after the lines are restored, so CopyData adds itself to the trace
    // last, as the outermost function.
    EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "CopyData()");
    // The rollback brings back the rows that the write had already replaced.
    EXPECT_EQ(Stored(), before);
    // The rollback does not touch memory: these values return through the second swap in
    // CopyData's handler.
    const IKKATUMEISAI& moved = *meisai_->GetDataFromIndex(0);
    EXPECT_EQ(moved.IdouJissiFlag, 1);
    EXPECT_EQ(moved.IdouMaeBumonCode, "01");
    // The link returns as the same record pointer, not just as a matching code.
    EXPECT_EQ(moved.IdouMaeBumonRecord, data_.GetBumon()->GetDataPtr("01"));
    EXPECT_EQ(moved.Idou[9].IdouNengappi.ymd, 20231001);
    EXPECT_EQ(moved.Idou[9].IdouBumonCode, "02");
    EXPECT_EQ(moved.IdouTukiKeijyou, 1);
}

}  // namespace
}  // namespace wq
