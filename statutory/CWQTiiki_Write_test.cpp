// The regions written back inside the caller's transaction and read again into a fresh
// table: every column of the header, the print options and the statements, the rows
// numbered in table order, the rows of removed regions gone and other data sets' rows
// kept, and failures that name the table and region and leave the committed rows whole.
#include "statutory/CWQTiiki.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "platform/VelkWnd/CVelkWndProcessingMsg.h"
#include "platform/VelkWnd/testing/RecordingProcessingMsg.h"
#include "statutory/TiikiColumns.h"
#include "statutory/testing/ColumnProbe.h"
#include "statutory/testing/StatutoryTestDataSet.h"

namespace wq {
namespace {

using testing::FillColumns;
using testing::ListColumns;

// The tests build or load regions in a CWQTiiki, write them, and judge the result twice: by raw
// column values asked of the data set, and by a second CWQTiiki that reads the same rows. The
// fixture supplies the database, the business and the calendar that both objects share, and its
// Save wraps the write in the transaction that Write demands. Tests of failures open and roll back
// the transaction themselves, or open none, because they need the error text and the rows left
// behind. ErrorOf turns a thrown CWQException into its message, so that a refusal can be compared
// like any other value.
template <class F>
std::string ErrorOf(F f) {
    try {
        f();
    } catch (const CWQException& e) {
        return e.GetMessage();
    }
    // Reached only if f threw nothing; the fixed text makes a failure that did not happen stand
    // out in a comparison. Exceptions of other types are not caught here and go on to the test
    // framework.
    return "no error";
}

// The region table and the nine statement tables the write empties. Where the expected counts
// differ, the tests pick out WqTiiki by name and not by its place.
const char* const kAllTables[] = {"WqTiiki",        "WqZeimuShoushoN", "WqZeiHou33211N", "WqZeiHou33212N",
                                  "WqZeiHou33213N", "WqZeiHou33214N",  "WqZeiHou33221N", "WqZeiHou33222N",
                                  "WqZeiHou33223N", "WqZeiHou33224N"};

class CWQTiikiWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This runs before Link, which asks owner_ for the business and calendar objects.
        owner_.CreateClass();
        Link(table_);
    }

    // Used for the table under test and for the fresh one in Reload, so both work on one
    // connection and one business.
    void Link(CWQTiiki& table) {
        table.SetDB(&data_.DB());
        table.SetKanyosaki(owner_.GetKanyosaki());
        table.SetYMDCalc(owner_.GetYMDCalc());
    }

    // As the data set saves: one transaction around the write, committed.
    void Save(CVelkWndProcessingMsg* progress = nullptr) {
        // Write throws unless the session is in a transaction, so this has to come first.
        data_.DB().StartTransaction();
        table_.Write(progress);
        data_.DB().Commit();
    }

    // Reads into a new object and not into table_, so a value can match only if it went through
    // the database.
    std::unique_ptr<CWQTiiki> Reload() {
        auto fresh = std::make_unique<CWQTiiki>();
        Link(*fresh);
        fresh->Read(nullptr);
        return fresh;
    }

    // The condition for raw queries: the data key alone, or for one region VqDataKey=7 AND
    // TiikiNaibuCode='00000001' if the key is 7. The internal code is put between the quotes as it
    // stands, so callers pass codes without a quote.
    std::string Where(const std::string& naibuCode = "") {
        std::string where = Format("VqDataKey=%d", data_.Key());
        if (!naibuCode.empty()) where += " AND TiikiNaibuCode='" + naibuCode + "'";
        return where;
    }

    // The order of these members matters: they are destroyed from the last to the first, so table_
    // goes before the objects it points to.
    testing::StatutoryTestDataSet data_;
    CWQData owner_;
    CWQTiiki table_;
};

// Every entry of a header with a value of its own, in the form the reader gives it.
void FillHeader(SINKOKUSHO& s) {
    // Counts the columns from 1 and goes into the values, so that two exchanged text columns would
    // not compare equal.
    int n = 0;
    for (const TiikiSinkokushoColumn& c : TiikiSinkokushoColumns()) {
        ++n;
        switch (c.kind) {
            case TiikiEntryKind::Text:
                // The quote in the value shows that text reaches the database as data; put into
                // SQL text it would end the literal early.
                s.*c.member = Format("%s'値%d", c.column, n);
                break;
            case TiikiEntryKind::Flag:
                // The column is a byte, so n + 100 fits as long as n is at most 155.
                s.*c.member = Format("%d", n + 100);
                break;
            case TiikiEntryKind::SubmissionEra:
                // The reader gives an era as a plain digit and turns 0 into an empty text, so the
                // value must not be 0 to come back unchanged.
                s.*c.member = "5";
                break;
            case TiikiEntryKind::SubmissionPart:
                // These parts are stored as numbers and read back padded: 07 is stored as 7 and
                // returns as 07. Without the padding here the comparison after the read would fail
                // for n below 10.
                s.*c.member = Format("%02d", n);
                break;
        }
    }
    // Era 4, year 31 is 1988 + 31 = 2019, so the column must hold 2019-04-30, the last day of that
    // era.
    s.JigyoukaisiYMD = WQDATETEXT{"4", "31", "04", "30"};
}

// Flattens the three sheets and then the entries into one list, so a single comparison covers the
// whole statement. Entry values carry their index in front, as in "3:", which tells the same value
// in two different entries apart.
std::vector<std::string> Everything(CWqZeiHou3321N& s) {
    std::vector<std::string> all = ListColumns(s.GetSheet1());
    for (const auto& v : ListColumns(s.GetSheet2())) all.push_back(v);
    for (const auto& v : ListColumns(s.GetSheet3())) all.push_back(v);
    for (int32_t i = 0; i < s.GetEntryCount(); ++i)
        for (const auto& v : ListColumns(*s.GetEntry(i))) all.push_back(std::to_string(i) + ":" + v);
    return all;
}

// Region 01 gets the full header and the certificate, region 02 the other two statements. A
// statement attached to the wrong region would therefore show on both sides.
TEST_F(CWQTiikiWriteTest, RegionsAndStatementsReadBackAsTheyWereWritten) {
    ASSERT_EQ(table_.Insert("01", "千代田区"), 1);
    ASSERT_EQ(table_.Insert("02", "港'区"), 1);
    TIIKI& one = *table_.GetTiikiData("01");
    FillHeader(one.Sinkokusho);
    int flag = 0;
    for (const TiikiFlagColumn& c : TiikiHeadFlagColumns()) one.*c.member = ++flag;
    int option = 0;
    // The options run through 1, 2, 0, 1 and so on, so neighbouring columns differ while the
    // values stay between 0 and 2.
    for (const TiikiPrInfoColumn& c : TiikiPrInfoColumns()) one.PrInfo.*c.member = ++option % 3;
    table_.AddFormEx("01", "SOZ070");
    FillColumns(*one.ZeimuShoushoN, 100);
    table_.AddFormEx("02", "SOZ050");
    // A new statement has two entries and the added paper brings two more, which is what makes
    // entry 3 exist below.
    table_.AddPaper("02", "SOZ050", "");
    TIIKI& two = *table_.GetTiikiData("02");
    FillColumns(two.ZeiHou3321N->GetSheet1(), 200);
    FillColumns(two.ZeiHou3321N->GetSheet2(), 300);
    // Only the last of the four entries is filled; a writer that skipped blank entries would lose
    // its position.
    FillColumns(*two.ZeiHou3321N->GetEntry(3), 400);
    table_.AddFormEx("02", "SOZ040");
    two.ZeiHou3322N->GetSheet1().Zeimusyo = "麹町";
    Save();

    EXPECT_EQ(data_.Column("WqTiiki", "Code", Where()), (std::vector<std::string>{"01", "02"}));
    // Insert numbers the regions itself. Statement rows are matched to their region by this
    // internal code when they are read.
    EXPECT_EQ(data_.Column("WqTiiki", "TiikiNaibuCode", Where()), (std::vector<std::string>{"00000001", "00000002"}));
    EXPECT_EQ(data_.Column("WqTiiki", "DataCounter", Where()), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(data_.Column("WqTiiki", "JigyoukaisiYMD", Where("00000001")), (std::vector<std::string>{"2019-04-30"}));
    EXPECT_EQ(data_.Column("WqZeimuShoushoN", "Code", Where()), (std::vector<std::string>{"01"}));
    // Four rows for four entries, the blank ones included, numbered from 0 within the region.
    EXPECT_EQ(data_.Column("WqZeiHou33214N", "DataCounter", Where("00000002")),
              (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(data_.Count("WqZeiHou33221N", Where("00000002")), 1);

    auto fresh = Reload();
    ASSERT_EQ(fresh->GetDataCount(), 2);
    const TIIKI& read = *fresh->GetTiikiData("01");
    EXPECT_EQ(read.NaibuCode, "00000001");
    EXPECT_EQ(read.Name, "千代田区");
    EXPECT_EQ(fresh->GetTiikiData("02")->Name, "港'区");
    for (const TiikiFlagColumn& c : TiikiHeadFlagColumns()) EXPECT_EQ(read.*c.member, one.*c.member) << c.column;
    EXPECT_EQ(read.PrInfo, one.PrInfo);
    for (const TiikiSinkokushoColumn& c : TiikiSinkokushoColumns())
        EXPECT_EQ(read.Sinkokusho.*c.member, one.Sinkokusho.*c.member) << c.column;
    EXPECT_EQ(read.Sinkokusho.JigyoukaisiYMD, one.Sinkokusho.JigyoukaisiYMD);
    ASSERT_NE(read.ZeimuShoushoN, nullptr);
    EXPECT_EQ(ListColumns(*read.ZeimuShoushoN), ListColumns(*one.ZeimuShoushoN));
    // A region without this form has a null pointer after the read, not an empty statement.
    EXPECT_EQ(read.ZeiHou3321N, nullptr);

    const TIIKI& readTwo = *fresh->GetTiikiData("02");
    ASSERT_NE(readTwo.ZeiHou3321N, nullptr);
    EXPECT_EQ(readTwo.ZeiHou3321N->GetEntryCount(), 4);
    EXPECT_EQ(Everything(*readTwo.ZeiHou3321N), Everything(*two.ZeiHou3321N));
    ASSERT_NE(readTwo.ZeiHou3322N, nullptr);
    EXPECT_EQ(readTwo.ZeiHou3322N->GetSheet1().Zeimusyo, "麹町");
}

// Flags are bytes: a head flag of 255 is stored as it is, a header flag as its leading
// number, and a text without one as 0.
TEST_F(CWQTiikiWriteTest, FlagsGoIntoTheirByteColumnsAsNumbers) {
    ASSERT_EQ(table_.Insert("01", "a"), 1);
    TIIKI& region = *table_.GetTiikiData("01");
    region.PRFlag16 = 255;
    region.Sinkokusho.SyoyuuKubun = "2番";
    region.Sinkokusho.UmuInput = "abc";
    // Both values pass the check made before the write. The era is stored as 0 and the year as 7,
    // and the reader turns them back into an empty text and 07.
    region.Sinkokusho.TeisyutuGengou = "";
    region.Sinkokusho.TeisyutuYY = "07";
    Save();
    EXPECT_EQ(data_.Column("WqTiiki", "PRFlag16", Where()), std::vector<std::string>{"255"});
    // Not set in this test: a region made by Insert already has 1 here.
    EXPECT_EQ(data_.Column("WqTiiki", "HonKubun", Where()), std::vector<std::string>{"1"});
    EXPECT_EQ(data_.Column("WqTiiki", "SyoyuuKubun", Where()), std::vector<std::string>{"2"});
    EXPECT_EQ(data_.Column("WqTiiki", "UmuInput", Where()), std::vector<std::string>{"0"});
    EXPECT_EQ(data_.Column("WqTiiki", "TeisyutuGengou", Where()), std::vector<std::string>{"0"});
    EXPECT_EQ(data_.Column("WqTiiki", "TeisyutuYY", Where()), std::vector<std::string>{"7"});
    auto fresh = Reload();
    const TIIKI& read = *fresh->GetTiikiData("01");
    // A flag that was not a number does not come back as entered: "abc" became 0 and stays "0",
    // whereas 0 in the era column means empty.
    EXPECT_EQ(read.Sinkokusho.UmuInput, "0");
    EXPECT_EQ(read.Sinkokusho.TeisyutuGengou, "");
    EXPECT_EQ(read.Sinkokusho.TeisyutuYY, "07");
    EXPECT_TRUE(read.Sinkokusho.JigyoukaisiYMD.IsEmpty());
}

TEST_F(CWQTiikiWriteTest, TheBusinesssRowsAreReplacedAndOtherDataSetsKeepTheirs) {
    const int64_t key = data_.Key();
    // Any key other than this data set's will do. Its rows lie in the same tables and differ from
    // ours in nothing but VqDataKey.
    const int64_t other = key + 1000;
    for (int64_t k : {key, other}) {
        data_.Insert("WqTiiki", {{"VqDataKey", k}, {"DataCounter", int64_t{0}}, {"TiikiNaibuCode", std::string("00000001")},
                                 {"Code", std::string("01")}});
        data_.Insert("WqTiiki", {{"VqDataKey", k}, {"DataCounter", int64_t{1}}, {"TiikiNaibuCode", std::string("00000002")},
                                 {"Code", std::string("02")}});
        for (const char* t : kAllTables)
            if (std::string(t) != "WqTiiki")
                data_.Insert(t, {{"VqDataKey", k}, {"TiikiNaibuCode", std::string("00000001")}});
    }
    table_.Read(nullptr);
    ASSERT_NE(table_.GetTiikiData("01")->ZeimuShoushoN, nullptr);
    // The statement rows of this key all belong to region 01, so with it gone the write has no
    // statement to put back.
    ASSERT_EQ(table_.Delete("01"), 1);
    RecordingProcessingMsg recorder;
    CVelkWndProcessingMsg progress;
    Save(&progress);

    EXPECT_EQ(data_.Column("WqTiiki", "Code", Where()), std::vector<std::string>{"02"});
    // The remaining region was loaded with counter 1 and is written with 0, since the rows are
    // numbered by their position in the table.
    EXPECT_EQ(data_.Column("WqTiiki", "DataCounter", Where()), std::vector<std::string>{"0"});
    for (const char* t : kAllTables) {
        const bool regions = std::string(t) == "WqTiiki";
        EXPECT_EQ(data_.Count(t, Where()), regions ? 1 : 0) << t;
        EXPECT_EQ(data_.Count(t, Format("VqDataKey=%lld", static_cast<long long>(other))), regions ? 2 : 1) << t;
    }
    // Calls whose names begin with Start or End are left out. What remains is the write's message
    // and one bar step for the one region left.
    std::vector<std::string> calls;
    for (const std::string& c : recorder.Calls())
        if (c.rfind("Start", 0) != 0 && c.rfind("End", 0) != 0) calls.push_back(c);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetMessageString(申告先地域を保存しています。)", "PBM_SETSTEP(1,0x0)",
                                               "PBM_STEPIT(0,0x0)"}));

    // An empty table leaves the business no rows at all.
    ASSERT_EQ(table_.Delete("02"), 1);
    Save();
    for (const char* t : kAllTables) EXPECT_EQ(data_.Count(t, Where()), 0) << t;
}

// Of two regions loaded with one code, removing one leaves the other reachable.
TEST_F(CWQTiikiWriteTest, RemovingOneOfTwoRegionsWithOneCodeKeepsTheOther) {
    data_.Insert("WqTiiki", {{"VqDataKey", int64_t{data_.Key()}}, {"DataCounter", int64_t{0}},
                             {"TiikiNaibuCode", std::string("00000001")}, {"Code", std::string("01")}});
    data_.Insert("WqTiiki", {{"VqDataKey", int64_t{data_.Key()}}, {"DataCounter", int64_t{1}},
                             {"TiikiNaibuCode", std::string("00000002")}, {"Code", std::string("01")}});
    table_.Read(nullptr);
    // Delete takes the first region with the code, internal code 00000001. The lookup by code must
    // then lead to the second one and not to the removed one.
    ASSERT_EQ(table_.Delete("01"), 1);
    ASSERT_TRUE(table_.IsExist("01"));
    EXPECT_EQ(table_.GetTiikiData("01")->NaibuCode, "00000002");
    EXPECT_FALSE(table_.IsExistFromNaibuCode("00000001"));
    ASSERT_EQ(table_.Delete("01"), 1);
    EXPECT_EQ(table_.GetDataCount(), 0);
    EXPECT_FALSE(table_.IsExist("01"));
}

TEST_F(CWQTiikiWriteTest, WritingOutsideATransactionIsRefused) {
    ASSERT_EQ(table_.Insert("01", "a"), 1);
    // Its code differs from the region in memory, so a row deleted or written ahead of the refusal
    // would change the list checked below.
    data_.Insert("WqTiiki", {{"VqDataKey", int64_t{data_.Key()}}, {"DataCounter", int64_t{0}},
                             {"TiikiNaibuCode", std::string("00000009")}, {"Code", std::string("09")}});
    EXPECT_EQ(ErrorOf([&] { table_.Write(nullptr); }), "TRANSACTION NOT STARTED [WqTiiki]");
    EXPECT_EQ(data_.Column("WqTiiki", "Code", Where()), std::vector<std::string>{"09"});
}

// A failure names the table and, for a row, the region; the caller's rollback keeps the
// rows the data set had.
TEST_F(CWQTiikiWriteTest, AFailureNamesTheTableAndRegionAndTheRollbackKeepsTheOldRows) {
    // The trigger makes the database refuse one kind of statement; named lists the texts the
    // message must contain. The first of them also labels the case, so the list must not be empty.
    struct Case {
        const char* trigger;
        std::vector<std::string> named;
    };
    // The write is stopped at three stages: at the second region row, at a statement's second
    // sheet, and while old statement rows are deleted. The last names no region because the
    // deletes cover the whole business at once.
    const Case cases[] = {
        {"CREATE TRIGGER refuse BEFORE INSERT ON WqTiiki WHEN NEW.Code = '02' BEGIN SELECT RAISE(ABORT, 'no'); END",
         {"データベースが受け付けなかったため、データを書き込めませんでした。\nテーブル[WqTiiki]：no", "申告先地域コード[02]"}},
        {"CREATE TRIGGER refuse BEFORE INSERT ON WqZeiHou33212N BEGIN SELECT RAISE(ABORT, 'no'); END",
         {"データベースが受け付けなかったため、データを書き込めませんでした。\nテーブル[WqZeiHou33212N]：no", "申告先地域コード[01]"}},
        {"CREATE TRIGGER refuse BEFORE DELETE ON WqZeiHou33213N BEGIN SELECT RAISE(ABORT, 'no'); END",
         {"データベースが受け付けなかったため、データを書き込めませんでした。\nテーブル[WqZeiHou33213N]：no"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named.front());
        // A database of its own for each case, as the triggers share one name and would stop the
        // later cases too.
        testing::StatutoryTestDataSet data;
        const auto where = Format("VqDataKey=%d", data.Key());
        data.Insert("WqTiiki", {{"VqDataKey", int64_t{data.Key()}}, {"DataCounter", int64_t{0}},
                                {"TiikiNaibuCode", std::string("00000009")}, {"Code", std::string("09")}});
        // A delete trigger fires once per deleted row, so without this row the third case would
        // meet no refusal.
        data.Insert("WqZeiHou33213N", {{"VqDataKey", int64_t{data.Key()}}, {"TiikiNaibuCode", std::string("00000009")}});
        data.Execute(c.trigger);
        CWQTiiki table;
        table.SetDB(&data.DB());
        table.SetKanyosaki(owner_.GetKanyosaki());
        table.SetYMDCalc(owner_.GetYMDCalc());
        table.Read(nullptr);
        ASSERT_EQ(table.Insert("01", "a"), 1);
        ASSERT_EQ(table.Insert("02", "b"), 1);
        // Gives region 01 a row for WqZeiHou33212N, the insert that the second case's trigger
        // refuses.
        table.AddFormEx("01", "SOZ050");

        data.DB().StartTransaction();
        const std::string error = ErrorOf([&] { table.Write(nullptr); });
        // ABORT undoes only the refused statement. The deletes and inserts before it remain in the
        // transaction until this rollback.
        data.DB().Rollback();
        for (const std::string& part : c.named) EXPECT_NE(error.find(part), std::string::npos) << error;
        EXPECT_EQ(data.Column("WqTiiki", "Code", where), std::vector<std::string>{"09"});
        EXPECT_EQ(data.Count("WqZeiHou33213N", where), 1);
        // This table was empty before the write, so a first sheet stored ahead of the refused
        // second one must be gone as well.
        EXPECT_EQ(data.Count("WqZeiHou33211N", where), 0);
    }
}

}  // namespace
}  // namespace wq
