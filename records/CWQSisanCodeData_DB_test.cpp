// The asset tables' database frame on a real data-set file: keys from code and split
// code, links to the code tables, conditional columns, the code length of the first row,
// key order, the table's own rule per row, the refusal of a second row of one key and of
// an own link to no record, and blocks written and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/CWQData.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "data/TableTestFixture.h"
#include "records/CWQSisan.h"

namespace wq {
namespace {

// The fixed-asset table read and written through the frame alone, with a rule that
// marks every row it sees.
class CFrameSisan : public CWQSisan {
public:
    // Calls the frame directly with the fixed-asset columns, so that whatever CWQSisan does around
    // its own load takes no part in these tests.
    void Read(CVelkWndProcessingMsg* progress) override {
        ReadRows(progress, "資産情報を読込んでいます。", SisanColumns());
    }
    void Write(CVelkWndProcessingMsg* progress) override {
        WriteRows(progress, "資産情報を保存しています。", SisanColumns());
    }

    int32_t rulesApplied = 0;

protected:
    // The mark 7 is set on the filled record, so finding it later shows that the rule's change
    // reaches the stored block. Returning true keeps every row, even one without an asset type.
    bool _fnReadRowRule(Block& block, CVelkDBARecordset*) override {
        ++rulesApplied;
        block.DataRecord.SyutokugakuInputKubunMark = 7;
        return true;
    }
};

class CWQSisanCodeDataDBTest : public TableTestFixture {
protected:
    // The link tables are filled before any load, since links are resolved while the rows are
    // read. No departments or regions are added.
    void SetUp() override {
        TableTestFixture::SetUp();
        data_.CreateClass();
        // With a split length of 2 an empty split code becomes 00 in the key, so asset 0001
        // without one is found as 000100.
        data_.GetKanyosaki()->GetData()->BukatsuLength = 2;
        data_.GetHonsiten()->Insert("0001", "本店");   // 00000001
        data_.GetHonsiten()->Insert("0002", "支店");   // 00000002
        data_.GetSisanSyurui()->Insert("01", "建物");  // 00000001
        table_.SetData(&data_);
        table_.SetDB(db_.get());
        // A starting length that differs from the 6 digits in the first test, so that a length
        // taken from the first row can be told from one left alone.
        table_.SetCodeLength(4);
    }

    // Goes by index, so the result shows the order of the table as well as its keys.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (int32_t i = 0; i < table_.GetDataCount(); ++i) keys.push_back(table_.GetDataPtrFromIndex(i)->Code);
        return keys;
    }

    // table_ keeps a pointer to data_. Declared in this order, the table is destroyed first.
    CWQData data_;
    CFrameSisan table_;
};

TEST_F(CWQSisanCodeDataDBTest, RowsBecomeBlocksKeyedByCodeAndSplitCodeWithTheirLinks) {
    // Code and name both end in blanks: the code must lose them and the name must keep them. The
    // row also has both flags set, so its transfer and impairment columns count.
    AddRow("WqSisan", {{"SisanNaibuCode", "000000000001"},
                       {"SisanCode", "000123  "},
                       {"HonsitenNaibuCode", "00000002"},
                       {"SisanSyuruiNaibuCode", "00000001"},
                       {"SisanMeishou", "机 "},
                       {"KaiteiSyutokugaku", 150000.0},
                       {"IdouJissiFlag", 1},
                       {"IdouHonsitenNaibuCode3", "00000001"},
                       {"GensonToukiFlag", 1},
                       {"GensonThouhou", 2}});
    // The same kinds of columns as above but with neither flag set, to show that stored values are
    // then ignored. It has no asset type either.
    AddRow("WqSisan", {{"SisanNaibuCode", "000000000002"},
                       {"SisanCode", "0001"},
                       {"SisanBukatuCode", "1 "},
                       {"IdouHonsitenNaibuCode1", "00000001"},
                       {"GensonThouhou", 2}});
    AddRow("WqSisan", {{"SisanNaibuCode", "000000000003"}, {"SisanCode", "00012"}, {"SisanBukatuCode", "01"}});
    ProgressMessages messages;
    CVelkWndProcessingMsg progress;

    table_.Read(&progress);

    // The keys compare as text, not as numbers or by length: 00011 comes before 0001201 at the
    // fifth character, and that before 00012300 at the sixth. The rows were added in another
    // order.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"00011", "0001201", "00012300"}));
    // Taken from 000123 after its blanks are gone; with them it would be 8.
    EXPECT_EQ(table_.GetCodeLength(), 6);  // the first row's code, whatever the order after
    EXPECT_EQ(table_.rulesApplied, 3);
    EXPECT_EQ(messages.Messages(), (std::vector<std::string>{"資産情報を読込んでいます。"}));
    EXPECT_EQ(progress.GetProgressControl()->GetState().pos, 3);

    const SISAN& a = *table_.GetDataFromCode("00012300");
    EXPECT_EQ(table_.GetDataPtr("00012300")->NaibuCode, "000000000001");
    EXPECT_EQ(table_.GetDataPtrFromNaibuCD("000000000001")->Code, "00012300");
    EXPECT_EQ(a.SisanCode, "000123");
    EXPECT_EQ(a.SisanBukatuCode, "");
    EXPECT_EQ(a.HonsitenCode, "0002");
    // The same object as in the data set, not merely an equal one.
    EXPECT_EQ(a.HonsitenRecord, data_.GetHonsiten()->GetDataPtr("0002"));
    EXPECT_EQ(a.SisanSyuruiRecord, data_.GetSisanSyurui()->GetDataPtr("01"));
    EXPECT_EQ(a.TiikiCode, "");
    EXPECT_EQ(a.SisanMeishou, "机 ");
    EXPECT_EQ(a.KaiteiSyutokugaku, 150000.0);
    // The columns count transfers from 1 and the array from 0, so column 3 lands in entry 2.
    EXPECT_EQ(a.Idou[2].IdouHonsitenCode, "0001");
    EXPECT_EQ(a.Idou[2].IdouHonsitenRecord, data_.GetHonsiten()->GetDataPtr("0001"));
    EXPECT_EQ(a.GensonThouhou, 2);
    EXPECT_EQ(a.SyutokugakuInputKubunMark, 7);

    const SISAN& b = *table_.GetDataFromCode("00011");
    EXPECT_EQ(b.SisanBukatuCode, "1");
    EXPECT_EQ(b.HonsitenCode, "");
    EXPECT_EQ(b.HonsitenRecord, nullptr);
    EXPECT_EQ(b.SisanSyuruiRecord, nullptr);
    // Transfers and impairment are read only for assets whose flag says so.
    EXPECT_EQ(b.Idou[0].IdouHonsitenCode, "");
    EXPECT_EQ(b.GensonThouhou, 0);
}

// A lookup by key would find only one of two rows of one key: the second stops the load.
TEST_F(CWQSisanCodeDataDBTest, TwoRowsOfOneKeyAreRefusedNamingTheSecond) {
    AddRow("WqSisan", {{"SisanNaibuCode", "000000000001"}, {"SisanCode", "0002"}, {"SisanMeishou", "first"}});
    // A row of another key lies between the two, so comparing each row only with the one before
    // would miss the repeat.
    AddRow("WqSisan", {{"SisanNaibuCode", "000000000002"}, {"SisanCode", "0001"}});
    AddRow("WqSisan", {{"SisanNaibuCode", "000000000003"}, {"SisanCode", "0002"}, {"SisanMeishou", "second"}});
    const CWQException e = CaughtWQ([&] { table_.Read(nullptr); });
    // The message must begin with this text. The code appears as 0002, without a hyphen, because
    // the rows have no split code.
    EXPECT_EQ(e.GetMessage().rfind("データを読み込めませんでした。\nテーブル[WqSisan]　列[SisanCode]：コード[0002]の行が"
                                   "2件以上あります。",
                                   0),
              0u)
        << e.GetMessage();
    EXPECT_NE(e.GetMessage().find("second"), std::string::npos) << e.GetMessage();
}

// The office, department and region an asset names as its own must exist; those of its
// transfers may have gone and are read as no link.
TEST_F(CWQSisanCodeDataDBTest, AnOwnLinkToNoRecordIsRefusedAndATransfersIsLeftEmpty) {
    const struct {
        const char* column;
        const char* said;
    } cases[] = {
        {"HonsitenNaibuCode", "列[HonsitenNaibuCode]：内部コード[99999999]の本支店がありません。"},
        {"BumonNaibuCode", "列[BumonNaibuCode]：内部コード[99999999]の部門がありません。"},
        {"TiikiNaibuCode", "列[TiikiNaibuCode]：内部コード[99999999]の申告先地域がありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // Each case starts from an empty table, so the one wrong link is the only thing that can
        // be refused.
        DataSetFile(key_).Exec("DELETE FROM WqSisan");
        AddRow("WqSisan", {{"SisanNaibuCode", "000000000001"},
                           {"SisanCode", "0001"},
                           {"SisanSyuruiNaibuCode", "00000001"},
                           {c.column, "99999999"}});
        const CWQException e = CaughtWQ([&] { table_.Read(nullptr); });
        EXPECT_NE(e.GetMessage().find(c.said), std::string::npos) << e.GetMessage();
        EXPECT_NE(e.GetMessage().find("資産コード[0001]"), std::string::npos) << e.GetMessage();
        // Leaves nothing of the refused load behind for the next case.
        table_.ClearData();
    }
    DataSetFile(key_).Exec("DELETE FROM WqSisan");
    // The same unknown inner code as above, now in a transfer column. The flag is needed, as
    // otherwise the column would not be read and the test would prove nothing.
    AddRow("WqSisan", {{"SisanNaibuCode", "000000000001"},
                       {"SisanCode", "0001"},
                       {"SisanSyuruiNaibuCode", "00000001"},
                       {"IdouJissiFlag", 1},
                       {"IdouHonsitenNaibuCode1", "99999999"}});
    table_.Read(nullptr);
    EXPECT_EQ(table_.GetDataFromCode("000100")->Idou[0].IdouHonsitenRecord, nullptr);
}

TEST_F(CWQSisanCodeDataDBTest, ABusinessWithoutAssetsKeepsTheLoadersLength) {
    table_.Read(nullptr);
    EXPECT_EQ(table_.GetDataCount(), 0);
    // With no first row to take a length from, the 4 given in SetUp stays.
    EXPECT_EQ(table_.GetCodeLength(), 4);
    EXPECT_EQ(table_.IsExist(""), 0);
}

TEST_F(CWQSisanCodeDataDBTest, WrittenBlocksReadBackEqual) {
    // The higher code is added first, so the file order and the order of the table differ and the
    // numbering after the save shows which one was used.
    AddRow("WqSisan", {{"SisanNaibuCode", "000000000005"},
                       {"SisanCode", "0009"},
                       {"SisanBukatuCode", "02"},
                       {"HonsitenNaibuCode", "00000001"},
                       {"SisanSyuruiNaibuCode", "00000001"},
                       {"SyutokuNengappiGengou", 5},
                       {"SyutokuNengappiYY", 5},
                       {"SyutokuNengappiMM", 4},
                       {"SyutokuNengappiDD", 1},
                       {"IdouJissiFlag", 1},
                       {"IdouHonsitenNaibuCode2", "00000002"}});
    // The name holds an apostrophe, a percent sign and double quotes, which would come back
    // changed if the text were pasted unescaped into a statement or used as a format.
    AddRow("WqSisan", {{"SisanNaibuCode", "000000000001"},
                       {"SisanCode", "0003"},
                       {"SisanMeishou", "O'Brien 100% \"x\""},
                       {"KaiteiSyutokugaku", 1234567.0},
                       {"TaiyouNennsuu", 15},
                       {"SisanSyuruiNaibuCode", "00000001"}});
    table_.Read(nullptr);
    // A link kept as its code only is stored by the record that code names.
    table_.GetDataFromCode("000300")->HonsitenCode = "0002";
    CVelkWndProcessingMsg progress;
    table_.Write(&progress);
    EXPECT_EQ(progress.GetProgressControl()->GetState().pos, 2);
    // Array order, numbered from 0; an empty link is stored as null.
    EXPECT_EQ(
        Rows("WqSisan", {"DataCounter", "SisanNaibuCode", "SisanCode", "HonsitenNaibuCode", "SisanSyuruiNaibuCode",
                         "IdouHonsitenNaibuCode2"}),
        (std::vector<std::vector<std::string>>{{"0", "000000000001", "0003", "00000002", "00000001", ""},
                                               {"1", "000000000005", "0009", "00000001", "00000001", "00000002"}}));

    // A second table reads the saved rows through the same data set, so the record pointers of the
    // two can be compared directly.
    CFrameSisan back;
    back.SetData(&data_);
    back.SetDB(db_.get());
    back.Read(nullptr);
    // Stops the test on a mismatch, as the loop uses one index for both tables.
    ASSERT_EQ(back.GetDataCount(), table_.GetDataCount());
    for (int32_t i = 0; i < table_.GetDataCount(); ++i) {
        const SISAN& x = *table_.GetDataFromIndex(i);
        const SISAN& y = *back.GetDataFromIndex(i);
        SCOPED_TRACE(x.SisanCode);
        EXPECT_EQ(back.GetDataPtrFromIndex(i)->Code, table_.GetDataPtrFromIndex(i)->Code);
        EXPECT_EQ(back.GetDataPtrFromIndex(i)->NaibuCode, table_.GetDataPtrFromIndex(i)->NaibuCode);
        EXPECT_EQ(y.SisanBukatuCode, x.SisanBukatuCode);
        EXPECT_EQ(y.SisanMeishou, x.SisanMeishou);
        EXPECT_EQ(y.KaiteiSyutokugaku, x.KaiteiSyutokugaku);
        EXPECT_EQ(y.TaiyouNennsuu, x.TaiyouNennsuu);
        EXPECT_EQ(y.SyutokuNengappi, x.SyutokuNengappi);
        EXPECT_EQ(y.HonsitenCode, x.HonsitenCode);
        // Compared with the data set and not with x, whose pointer is still null for asset 0003;
        // the load has resolved it for y.
        EXPECT_EQ(y.HonsitenRecord, data_.GetHonsiten()->GetDataPtr(x.HonsitenCode));
        EXPECT_EQ(y.SisanSyuruiRecord, x.SisanSyuruiRecord);
        EXPECT_EQ(y.Idou[1].IdouHonsitenRecord, x.Idou[1].IdouHonsitenRecord);
    }
}

}  // namespace
}  // namespace wq
