// The organisation code tables on a real data-set file: row order, trimming, code lengths,
// lookups, a write read back, the edits by code and the individual's impairment groups.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CWQBumon.h"
#include "data/CWQGensonGroup.h"
#include "data/CWQHonsiten.h"
#include "data/TableTestFixture.h"

namespace wq {
namespace {

// Runs the department, office and impairment-group tables against rows stored in a real data set.
// The fixture puts raw rows straight into the database, so a test can set up what the edits by
// code refuse, such as two equal codes. It then hands out a table bound to that database with a
// starting code length; the test loads, edits or saves it and compares the records in array order
// or the stored rows. Rows have to be added before Read. Tests of the edits alone build a table
// with no database at all.
class CWQOrgCodeDataTest : public TableTestFixture {
protected:
    // The internal-code column is a parameter because it is named differently in each table. The
    // counter is given by hand, so a test can store rows in another order than their DataCounter.
    void AddCodeRow(const std::string& table, const std::string& naibuColumn, int counter, const std::string& naibu,
                    const std::string& code, const std::string& name, int flag1 = 0, int flag16 = 0) {
        AddRow(table, {{"DataCounter", counter},
                       {naibuColumn, naibu},
                       {"Code", code},
                       {"Name", name},
                       {"PRFlag1", flag1},
                       {"PRFlag16", flag16}});
    }

    // The length must lie within T's own limits or SetCodeLength throws. It shows in a result only
    // when no row replaces it, since a load takes over the length of the last row read.
    template <class T>
    std::unique_ptr<T> Table(int32_t length) {
        auto t = std::make_unique<T>();
        t->SetDB(db_.get());
        t->SetCodeLength(length);
        return t;
    }

    // Goes by index and not by code, so it shows the array order and would list equal codes twice.
    static std::vector<std::string> Codes(const CWQCodeData& t) {
        std::vector<std::string> codes;
        for (int32_t i = 0; i < t.GetDataCount(); ++i) codes.push_back(t.GetDataPtrFromIndex(i)->Code);
        return codes;
    }
};

TEST_F(CWQOrgCodeDataTest, DepartmentsComeInCounterOrderTrimmedWithTheirFlags) {
    AddCodeRow("WqBumon", "BumonNaibuCode", 2, "00000003", "30", "営業部");
    // Stored second but with counter 0, so it comes first only if the load sorts by DataCounter.
    // The trailing blanks in three columns show that the code alone is trimmed; 255 is the top of
    // a byte column.
    AddCodeRow("WqBumon", "BumonNaibuCode", 0, "00000001 ", "10  ", "総務部 ", 255, 7);
    AddCodeRow("WqBumon", "BumonNaibuCode", 1, "00000002", "20", "製造部");
    auto t = Table<CWQBumon>(2);
    ProgressMessages messages;
    CVelkWndProcessingMsg progress;

    t->Read(&progress);

    EXPECT_EQ(Codes(*t), (std::vector<std::string>{"10", "20", "30"}));
    const auto* first = static_cast<const BUMON*>(t->GetDataPtr("10"));
    EXPECT_EQ(first->NaibuCode, "00000001 ");  // internal codes stay as stored
    EXPECT_EQ(first->Name, "総務部 ");         // names keep their blanks
    EXPECT_EQ(first->PRFlag1, 255);
    EXPECT_EQ(first->PRFlag16, 7);
    EXPECT_EQ(first->HeaderReserved, 0);
    EXPECT_EQ(t->GetDataPtrFromNaibuCD("00000002")->Code, "20");
    // The stored code was trimmed to "10" but a lookup takes its argument as given, so the padded
    // form finds nothing.
    EXPECT_EQ(t->IsExist("10  "), 0);
    EXPECT_EQ(messages.Messages(), (std::vector<std::string>{"部門情報を読込んでいます。"}));
    // One step for each of the three rows.
    EXPECT_EQ(progress.GetProgressControl()->GetState().pos, 3);
    EXPECT_EQ(t->GetDataCountDB(), 3);
}

TEST_F(CWQOrgCodeDataTest, ImpairmentGroupsComeAsTheDatabaseReturnsThem) {
    AddCodeRow("WqGensonGroup", "GensonGroupNaibuCode", 2, "00000003", "03", "C");
    AddCodeRow("WqGensonGroup", "GensonGroupNaibuCode", 0, "00000001", "01", "A");
    auto t = Table<CWQGensonGroup>(2);
    t->Read(nullptr);
    // 03 was stored first and has the higher counter, so this order is neither by DataCounter nor
    // by code. A sort added to this load would change what users of the table see.
    EXPECT_EQ(Codes(*t), (std::vector<std::string>{"03", "01"}));
}

TEST_F(CWQOrgCodeDataTest, TheCodeLengthIsTheLastRowsAndEveryRowMustLieWithinTheTablesLimits) {
    // Codes of 3 and 4 characters: the last row read decides.
    AddCodeRow("WqBumon", "BumonNaibuCode", 0, "00000001", "123", "a");
    // Both lengths lie within the department limits of 2 to 6, so nothing is refused and the 4 of
    // this last row replaces the starting 2.
    AddCodeRow("WqBumon", "BumonNaibuCode", 1, "00000002", "1234", "b");
    auto bumon = Table<CWQBumon>(2);
    bumon->Read(nullptr);
    EXPECT_EQ(bumon->GetCodeLength(), 4);

    // A short code in the first row of three is found as well as one in the last.
    AddCodeRow("WqHonsiten", "HonsitenNaibuCode", 0, "00000001", "002", "支店");
    AddCodeRow("WqHonsiten", "HonsitenNaibuCode", 1, "00000002", "0001", "本店");
    AddCodeRow("WqHonsiten", "HonsitenNaibuCode", 2, "00000003", "0003", "工場");
    auto honsiten = Table<CWQHonsiten>(4);
    // The bad code sits in the first row and the rows after it are valid, so a check of the final
    // length alone would let it through. The message has to name table, column, actual length,
    // limits and the code itself.
    const CWQException e = CaughtWQ([&] { honsiten->Read(nullptr); });
    EXPECT_EQ(e.GetMessage(),
              "データを読み込めませんでした。\nテーブル[WqHonsiten]　列[Code]：コードが3バイトで、4から8バイトの範囲外です。"
              "\nコード[002]");
    EXPECT_EQ(e.GetTrace(0).function, "Read()");
    EXPECT_EQ(honsiten->GetDataCount(), 0);  // the load stops at the row
    // This is the length given before the load; the 3 bytes of the refused code did not replace
    // it.
    EXPECT_EQ(honsiten->GetCodeLength(), 4);
}

TEST_F(CWQOrgCodeDataTest, EachTableKeepsItsOwnLimits) {
    // A factory is held instead of an object because each case needs a fresh table of its own
    // class, seen through the common base. The min and max are code lengths in bytes.
    struct Case {
        std::function<std::unique_ptr<CWQCodeData>()> make;
        const char* table;
        int32_t limit, min, max;
    };
    const Case cases[] = {
        {[] { return std::make_unique<CWQHonsiten>(); }, "WqHonsiten", 16, 4, 8},
        {[] { return std::make_unique<CWQBumon>(); }, "WqBumon", 16, 2, 6},
        {[] { return std::make_unique<CWQGensonGroup>(); }, "WqGensonGroup", 20, 2, 5},
    };
    for (const Case& c : cases) {
        // Adds the table's name to a failure inside the loop, which would otherwise not tell which
        // case broke.
        SCOPED_TRACE(c.table);
        auto t = c.make();
        EXPECT_EQ(t->GetTableName(), c.table);
        EXPECT_EQ(t->GetLengthLimit(), c.limit);
        // Both ends belong to the range: for offices 4 and 8 are accepted, 3 and 9 refused.
        t->SetCodeLength(c.min);
        t->SetCodeLength(c.max);
        EXPECT_EQ(t->GetCodeLength(), c.max);
        EXPECT_EQ(CaughtWQ([&] { t->SetCodeLength(c.min - 1); }).GetMessage(),
                  "コードの桁数" + std::to_string(c.min - 1) + "は、" + std::to_string(c.min) + "から" +
                      std::to_string(c.max) + "の範囲外です。\nテーブル[" + c.table + "]");
        EXPECT_THROW(t->SetCodeLength(c.max + 1), CWQException);
        // A refused length leaves the previous one in force, here the maximum set above.
        EXPECT_EQ(t->GetCodeLength(), c.max);
    }
}

TEST_F(CWQOrgCodeDataTest, AnEmptyTableKeepsTheLengthTheLoaderGaveIt) {
    auto t = Table<CWQHonsiten>(6);
    t->Read(nullptr);
    EXPECT_EQ(t->GetDataCount(), 0);
    // With no last row to take a length from, the given 6 stays. It differs from the minimum of 4,
    // so a reset to the minimum would show.
    EXPECT_EQ(t->GetCodeLength(), 6);
    EXPECT_EQ(t->GetDataCountDB(), 0);
}

TEST_F(CWQOrgCodeDataTest, AWrittenTableReadsBackEqualAndLeavesOtherDataSetsAlone) {
    // A second data set in the same database table; its row must survive the save of the first.
    const int32_t other = AddDataSet();
    AddRowTo(other, "WqBumon", {{"DataCounter", 0}, {"BumonNaibuCode", "00000009"}, {"Code", "99"}});
    AddCodeRow("WqBumon", "BumonNaibuCode", 0, "00000001", "01", "old");

    auto t = Table<CWQBumon>(2);
    t->Read(nullptr);
    // Asserted, not expected, because the record of 05 is dereferenced below.
    ASSERT_EQ(t->Insert("05", "設計部"), 1);
    // The quote, percent sign and double quotes would upset a text pasted into an SQL statement or
    // used as a format; they must come back unchanged.
    ASSERT_EQ(t->Insert("03", "O'Brien 100% \"x\""), 1);
    auto* r = static_cast<BUMON*>(t->GetDataPtr("05"));
    r->PRFlag2 = 1;
    r->PRFlag16 = 255;  // the most a byte column holds
    ProgressMessages messages;
    CVelkWndProcessingMsg progress;
    t->Write(&progress);
    EXPECT_EQ(messages.Messages(), (std::vector<std::string>{"部門情報を保存しています。"}));
    EXPECT_EQ(progress.GetProgressControl()->GetState().pos, 3);
    // Counters are given anew from 0 in array order, so 05 stays before 03. Three rows and not
    // four show that the stored row was replaced, not added to. The new internal codes follow on
    // from the loaded 00000001.
    EXPECT_EQ(Rows("WqBumon", {"DataCounter", "Code", "BumonNaibuCode"}),
              (std::vector<std::vector<std::string>>{
                  {"0", "01", "00000001"}, {"1", "05", "00000002"}, {"2", "03", "00000003"}}));

    // A fresh object, so that the values compared come from the database and not from the memory
    // of the table that wrote them.
    auto back = Table<CWQBumon>(2);
    back->Read(nullptr);
    // Must hold before the loop, which uses one index for both tables.
    ASSERT_EQ(Codes(*back), Codes(*t));
    for (int32_t i = 0; i < t->GetDataCount(); ++i) {
        const auto& a = static_cast<const BUMON&>(*t->GetDataPtrFromIndex(i));
        const auto& b = static_cast<const BUMON&>(*back->GetDataPtrFromIndex(i));
        EXPECT_EQ(b.NaibuCode, a.NaibuCode);
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.PRFlag2, a.PRFlag2);
        EXPECT_EQ(b.PRFlag16, a.PRFlag16);
    }
    EXPECT_EQ(Rows("WqBumon", {"Code"}, other), (std::vector<std::vector<std::string>>{{"99"}}));
}

TEST_F(CWQOrgCodeDataTest, InsertUpdateAndDeleteByCode) {
    // The edits work on memory alone, so neither a database nor a code length is set.
    CWQHonsiten t;
    EXPECT_EQ(t.Insert("0010", "本店"), 1);
    EXPECT_EQ(t.GetDataPtr("0010")->NaibuCode, "00000001");
    EXPECT_EQ(t.Insert("0010", "again"), 0);
    EXPECT_EQ(t.Insert("00010", "支店"), 1);
    EXPECT_EQ(t.GetDataPtr("00010")->NaibuCode, "00000002");

    // The same code as old and new is a change of name, not a clash with itself.
    EXPECT_EQ(t.Update("0010", "0010", "本社"), 1);
    EXPECT_EQ(t.GetDataPtr("0010")->Name, "本社");
    // Equal as numbers, different as codes: the existing 00010 is not overwritten.
    EXPECT_EQ(t.Update("0010", "00010", "x"), 0);
    EXPECT_EQ(t.Update("0099", "0098", "x"), 0);
    // Changing a code keeps the internal code, so whatever refers to 00000001 now finds 0011.
    EXPECT_EQ(t.Update("0010", "0011", "本社"), 1);
    EXPECT_EQ(t.IsExist("0010"), 0);
    EXPECT_EQ(t.GetDataPtrFromNaibuCD("00000001")->Code, "0011");

    EXPECT_EQ(t.Delete("0010"), 0);
    EXPECT_EQ(t.Delete("0011"), 1);
    EXPECT_EQ(t.GetDataCount(), 1);
    // The lookup by internal code has to drop the record as well as the lookup by code.
    EXPECT_EQ(t.IsExistFromNaibuCode("00000001"), 0);
    EXPECT_EQ(t.Insert("0012", "y"), 1);
    // The freed 00000001 is not handed out again: 00000002 is still held, so the next is 00000003.
    EXPECT_EQ(t.GetDataPtr("0012")->NaibuCode, "00000003");
}

// The next load refuses an office code outside 4 to 8 bytes: such a code is never taken
// in, never made by a widening and never saved.
TEST_F(CWQOrgCodeDataTest, CodesOutsideTheTablesLengthsAreNeverTakenWidenedOrSaved) {
    CWQHonsiten t;
    ASSERT_EQ(t.Insert("0001", "本店"), 1);
    EXPECT_EQ(t.Insert("123456789", "nine"), 0);
    EXPECT_EQ(t.Insert("123", "three"), 0);
    EXPECT_EQ(t.Update("0001", "123456789", "nine"), 0);
    EXPECT_EQ(t.GetDataCount(), 1);

    // Widening 4 to 8 would make the 6-byte code 10 bytes long: refused, nothing changes.
    ASSERT_EQ(t.Insert("000006", "six"), 1);
    EXPECT_THROW(t.ChangeCDLength(4, 8, 0, 0), CWQException);
    // The refusal covers the whole table: 0001 would have fitted at 8 bytes but is left at 4 too.
    EXPECT_EQ(Codes(t), (std::vector<std::string>{"0001", "000006"}));

    // A code set on the record itself is refused by the save, which names it.
    auto table = Table<CWQHonsiten>(4);
    ASSERT_EQ(table->Insert("0001", "本店"), 1);
    // Setting the field goes past the checks of Insert and Update, which leaves the save as the
    // last place to stop it.
    table->GetDataPtr("0001")->Code = "123456789";
    try {
        table->Write(nullptr);
        ADD_FAILURE() << "a code of 9 bytes was saved";
    } catch (CWQException& e) {
        EXPECT_NE(e.GetMessage().find("コード[123456789]"), std::string::npos) << e.GetMessage();
    }
    // A byte column never wraps: 300 is refused, naming the column and the office.
    table->GetDataPtr("0001")->Code = "0001";
    // The record's field is wider than the column and can hold 300. Cut down to a byte it would be
    // stored as 44. The code is valid again, so the flag is the only ground for refusal.
    table->GetDataPtr("0001")->PRFlag3 = 300;
    try {
        table->Write(nullptr);
        ADD_FAILURE() << "300 was saved in a byte column";
    } catch (CWQException& e) {
        EXPECT_NE(e.GetMessage().find("列[PRFlag3]"), std::string::npos) << e.GetMessage();
        EXPECT_NE(e.GetMessage().find("コード[0001]"), std::string::npos) << e.GetMessage();
    }
}

TEST_F(CWQOrgCodeDataTest, DeletingOneOfTwoEqualCodesLeavesTheOtherFindable) {
    // Insert would refuse the second 01, so the pair is stored as raw rows. This load accepts
    // both.
    AddCodeRow("WqBumon", "BumonNaibuCode", 0, "00000001", "01", "first");
    AddCodeRow("WqBumon", "BumonNaibuCode", 1, "00000002", "01", "second");
    auto t = Table<CWQBumon>(2);
    t->Read(nullptr);
    // The later row wins the lookup by code.
    EXPECT_EQ(t->GetDataPtr("01")->Name, "second");
    EXPECT_EQ(t->Delete("01"), 1);
    // Delete removed "first", although the lookup pointed at "second". The code must still be
    // found afterwards, so deleting cannot simply drop it from the lookup.
    EXPECT_EQ(t->GetDataPtr("01")->Name, "second");
}

TEST_F(CWQOrgCodeDataTest, AnIndividualKeepsNoImpairmentGroups) {
    AddCodeRow("WqGensonGroup", "GensonGroupNaibuCode", 0, "00000001", "0001", "A");
    auto groups = Table<CWQGensonGroup>(4);
    groups->Read(nullptr);
    groups->ChangeKojinData();
    EXPECT_EQ(groups->GetDataCount(), 0);
    // Emptying the groups also takes the length from 4 down to the table's minimum of 2.
    EXPECT_EQ(groups->GetCodeLength(), 2);

    auto bumon = Table<CWQBumon>(2);
    bumon->Insert("01", "a");
    bumon->ChangeKojinData();
    // Departments are untouched by the same call.
    EXPECT_EQ(bumon->GetDataCount(), 1);
}

}  // namespace
}  // namespace wq
