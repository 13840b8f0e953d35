// The statements under article 33-2, paragraphs 1 and 2 alike: a whole statement written
// by its writer and read back as the region loader reads it, continuation entries in
// their stored order and in whole pages, pages added and removed, version clearing, the
// delete of each statement's own tables, and a region code that holds a quote.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "statutory/CWqZeiHou3321N.h"
#include "statutory/CWqZeiHou3322N.h"
#include "statutory/testing/ColumnProbe.h"
#include "statutory/testing/StatutoryTestDataSet.h"

namespace wq {
namespace {

using testing::ColumnFiller;
using testing::FillColumns;
using testing::ListColumns;

template <class Statement>
class ZeiHouStatementTest : public ::testing::Test {
protected:
    // A statement with every column of its sheets and of six entries (three pages) set.
    void FillStatement(Statement& s, int start) {
        FillColumns(s.GetSheet1(), start);
        FillColumns(s.GetSheet2(), start + 1000);
        FillColumns(s.GetSheet3(), start + 2000);
        s.AddPaper("");
        s.AddPaper("");
        for (int32_t i = 0; i < s.GetEntryCount(); ++i) FillColumns(*s.GetEntry(i), start + 3000 + 100 * i);
    }

    // As the region table loads it: sheet 1 from the scan of its table, the rest by the
    // statement's own reader.
    void Load(Statement& s, const std::string& code, const std::string& naibuCode) {
        s.SetDB(&data_.DB());
        ASSERT_EQ(s.GetSheet1().Read(code, naibuCode, nullptr), 1);
        ASSERT_EQ(s.Read(code, naibuCode, nullptr), 1);
    }

    static std::vector<std::string> Everything(Statement& s) {
        std::vector<std::string> all = ListColumns(s.GetSheet1());
        for (const auto& v : ListColumns(s.GetSheet2())) all.push_back(v);
        for (const auto& v : ListColumns(s.GetSheet3())) all.push_back(v);
        for (int32_t i = 0; i < s.GetEntryCount(); ++i)
            for (const auto& v : ListColumns(*s.GetEntry(i))) all.push_back(std::to_string(i) + ":" + v);
        return all;
    }

    testing::StatutoryTestDataSet data_;
};

using Statements = ::testing::Types<CWqZeiHou3321N, CWqZeiHou3322N>;
TYPED_TEST_SUITE(ZeiHouStatementTest, Statements);

TYPED_TEST(ZeiHouStatementTest, AWholeStatementOfTwoRegionsReadsBackAsItWasWritten) {
    TypeParam first, second;
    this->FillStatement(first, 1);
    this->FillStatement(second, 7);
    first.SetDB(&this->data_.DB());
    second.SetDB(&this->data_.DB());
    // The second region's internal code holds a quote: it must select its own rows and
    // nothing else.
    ASSERT_EQ(first.Write("01", "00000001", nullptr), 1);
    ASSERT_EQ(second.Write("02", "0'2", nullptr), 1);

    TypeParam readFirst, readSecond;
    this->Load(readFirst, "01", "00000001");
    this->Load(readSecond, "02", "0'2");
    EXPECT_EQ(this->Everything(readFirst), this->Everything(first));
    EXPECT_EQ(this->Everything(readSecond), this->Everything(second));
    EXPECT_EQ(readFirst.GetEntryCount(), 6);
    EXPECT_NE(this->Everything(readFirst), this->Everything(readSecond));
}

TYPED_TEST(ZeiHouStatementTest, EntriesComeInCounterOrderAndInWholePages) {
    const char* table = TypeParam::EntryTable();
    for (int64_t counter : {5, 2, 9})
        this->data_.Insert(table, {{"VqDataKey", int64_t{this->data_.Key()}},
                                   {"TiikiNaibuCode", std::string("00000001")},
                                   {"DataCounter", counter},
                                   {"Aran", "entry " + std::to_string(counter)}});
    TypeParam s;
    this->Load(s, "01", "00000001");
    ASSERT_EQ(s.GetEntryCount(), 4);
    EXPECT_EQ(s.GetEntry(0)->Aran, "entry 2");
    EXPECT_EQ(s.GetEntry(1)->Aran, "entry 5");
    EXPECT_EQ(s.GetEntry(2)->Aran, "entry 9");
    EXPECT_EQ(s.GetEntry(3)->Aran, "");

    // Written back, the four entries are numbered from 0 in their order.
    testing::StatutoryTestDataSet& data = this->data_;
    ASSERT_EQ(s.Write("01", "00000009", nullptr), 1);
    EXPECT_EQ(data.Column(table, "DataCounter", "TiikiNaibuCode='00000009'"),
              (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(data.Column(table, "Aran", "TiikiNaibuCode='00000009'"),
              (std::vector<std::string>{"entry 2", "entry 5", "entry 9", ""}));
}

TYPED_TEST(ZeiHouStatementTest, ARegionWithoutRowsGetsEmptySheetsAndOnePage) {
    TypeParam s;
    FillColumns(s.GetSheet2(), 3);
    this->Load(s, "01", "00000001");
    EXPECT_EQ(s.GetEntryCount(), 2);
    for (const std::string& item : ListColumns(s.GetSheet2())) EXPECT_EQ(item.back(), '=') << item;
    EXPECT_EQ(s.GetSheet1().YousikiVersion, 0);
}

TYPED_TEST(ZeiHouStatementTest, PagesAreRemovedByIndexButNeverTheLastOne) {
    struct Case {
        int pagesAdded;  // to the first page
        int32_t page;
        int32_t entriesAfter;  // -1: PAGEINDEX ERROR
        std::string firstAran;
    };
    const Case cases[] = {
        {0, 0, 2, "0"},   // the only page stays
        {2, 0, 4, "2"},   // page 0 of three: entries 2 to 5 move up
        {2, 1, 4, "0"},
        {1, 2, -1, ""},   // no third page
        {1, -1, -1, ""},  // no page before the first
        {0, 1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pagesAdded << " pages added, page " << c.page);
        TypeParam s;
        for (int i = 0; i < c.pagesAdded; ++i) s.AddPaper("");
        for (int32_t i = 0; i < s.GetEntryCount(); ++i) s.GetEntry(i)->Aran = std::to_string(i);
        if (c.entriesAfter < 0) {
            try {
                s.DeletePaper("", c.page);
                ADD_FAILURE() << "no error";
            } catch (const CWQException& e) {
                EXPECT_EQ(e.GetMessage(), "PAGEINDEX ERROR");
            }
            continue;
        }
        s.DeletePaper("", c.page);
        EXPECT_EQ(s.GetEntryCount(), c.entriesAfter);
        EXPECT_EQ(s.GetEntry(0)->Aran, c.firstAran);
    }
}

TYPED_TEST(ZeiHouStatementTest, VersionClearingEmptiesOnlyWhatTheFormVersionLacks) {
    struct Case {
        int32_t version;
        bool sonota15Empty;
        bool sonotaNewEmpty;
    };
    for (const Case& c : {Case{1, false, false}, Case{2, false, true}, Case{3, true, false}}) {
        SCOPED_TRACE(c.version);
        TypeParam s;
        FillColumns(s.GetSheet3(), 1);
        const auto before = ListColumns(s.GetSheet3());
        s.GetSheet1().YousikiVersion = c.version;
        s.ClearVersionData();
        auto& sheet3 = s.GetSheet3();
        EXPECT_FALSE(sheet3.Sonota[13].empty());
        EXPECT_EQ(sheet3.Sonota[14].empty(), c.sonota15Empty);
        EXPECT_EQ(sheet3.Sonota[23].empty(), c.sonota15Empty);
        EXPECT_EQ(sheet3.SonotaNew[0].empty(), c.sonotaNewEmpty);
        EXPECT_EQ(sheet3.SonotaNew[13].empty(), c.sonotaNewEmpty);
        // The matters of the statement itself always stay.
        EXPECT_EQ(ListColumns(sheet3).front(), before.front());
    }
}

TYPED_TEST(ZeiHouStatementTest, DeleteEmptiesItsOwnFourTablesForEveryRegionOnly) {
    CWqZeiHou3321N one;
    CWqZeiHou3322N two;
    one.SetDB(&this->data_.DB());
    two.SetDB(&this->data_.DB());
    for (const char* naibu : {"00000001", "00000002"}) {
        ASSERT_EQ(one.Write("01", naibu, nullptr), 1);
        ASSERT_EQ(two.Write("01", naibu, nullptr), 1);
    }
    TypeParam s;
    s.SetDB(&this->data_.DB());
    ASSERT_EQ(s.Delete(""), 1);
    // Two regions: one row each in the sheet tables, two entries each in the entry table.
    const bool deletedOne = std::is_same_v<TypeParam, CWqZeiHou3321N>;
    const std::vector<int64_t> kept = {2, 2, 2, 4};
    const std::vector<int64_t> none = {0, 0, 0, 0};
    std::vector<int64_t> counts1, counts2;
    for (const char* table : {"WqZeiHou33211N", "WqZeiHou33212N", "WqZeiHou33213N", "WqZeiHou33214N"})
        counts1.push_back(this->data_.Count(table));
    for (const char* table : {"WqZeiHou33221N", "WqZeiHou33222N", "WqZeiHou33223N", "WqZeiHou33224N"})
        counts2.push_back(this->data_.Count(table));
    EXPECT_EQ(counts1, deletedOne ? none : kept);
    EXPECT_EQ(counts2, deletedOne ? kept : none);
}

TEST(ZeiHouSheet1Test, SubmissionPartsReadZeroFilledAndUnsetDatesStayEmpty) {
    testing::StatutoryTestDataSet data;
    CWqZeiHou3321N_1 sheet;
    sheet.SetDB(&data.DB());
    sheet.TeisyutuYY = "5";
    sheet.TeisyutuMM = "12";
    sheet.JigyoFrom = WQDATETEXT{"5", "01", "05", "01"};  // 2019-05-01, the first day of 令和
    sheet.JigyoTo = WQDATETEXT{"4", "31", "02", ""};      // no day: no whole date to store
    ASSERT_EQ(sheet.Write("01", "00000001", nullptr), 1);

    CWqZeiHou3321N_1 read;
    read.SetDB(&data.DB());
    read.TeisyutuDD = "kept";
    ASSERT_EQ(read.Read("01", "00000001", nullptr), 1);
    EXPECT_EQ(read.TeisyutuYY, "05");
    EXPECT_EQ(read.TeisyutuMM, "12");
    EXPECT_EQ(read.TeisyutuDD, "kept");  // an empty value leaves the field as it was
    EXPECT_EQ(read.JigyoFrom, (WQDATETEXT{"5", "01", "05", "01"}));
    EXPECT_EQ(read.JigyoTo, WQDATETEXT{});
    EXPECT_EQ(read.YousikiVersion, 2);
}

TEST(ZeiHouStatementCopyTest, ACopyOwnsFreshEntriesAndKeepsItsOwnLink) {
    testing::StatutoryTestDataSet data;
    CWqZeiHou3321N source;
    source.SetDB(&data.DB());
    source.AddPaper("");
    source.GetEntry(3)->Dran = "last";
    source.GetSheet1().ZeimokuDisp = "shown";
    CWqZeiHou3321N copy;
    copy = source;
    ASSERT_EQ(copy.GetEntryCount(), 4);
    EXPECT_NE(copy.GetEntry(3), source.GetEntry(3));
    EXPECT_EQ(copy.GetEntry(3)->Dran, "last");
    EXPECT_EQ(copy.GetEntry(3)->GetDB(), &data.DB());
    EXPECT_EQ(copy.GetSheet1().ZeimokuDisp, "shown");
    EXPECT_EQ(copy.GetDB(), nullptr);
}

}  // namespace
}  // namespace wq
