// The declaration regions as the data set loads them: rows in their stored order with
// the header's conversions, the code length of the last region, the statements attached
// to their regions (orphans and duplicates included), the statements' shown values, the
// period texts of the certificate and the carry-forward of the loaded regions.
#include "statutory/CWQTiiki.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "platform/VelkWnd/CVelkWndProcessingMsg.h"
#include "platform/VelkWnd/testing/RecordingProcessingMsg.h"
#include "statutory/testing/ColumnProbe.h"
#include "statutory/testing/StatutoryTestDataSet.h"

namespace wq {
namespace {

using Value = testing::StatutoryTestDataSet::Value;
using Columns = std::vector<std::pair<std::string, Value>>;

// The tests put rows straight into the tables, load them with Read and compare the regions, the
// error texts or the recorded progress calls. Statement rows find their region by the internal
// code, so a region row and its statement rows must be given the same one. The shown values of a
// statement are worked out by RefreshFormEx from the header, the business and the calendar, which
// is why it is called again after each change in memory. The fixture links these objects to the
// table but loads nothing, so the rows have to be added before Read.
template <class F>
std::string ErrorOf(F f) {
    try {
        f();
    } catch (const CWQException& e) {
        return e.GetMessage();
    }
    // The text that cases without an expected failure compare with.
    return "no error";
}

class CWQTiikiTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner_.CreateClass();
        table_.SetDB(&data_.DB());
        table_.SetKanyosaki(owner_.GetKanyosaki());
        table_.SetYMDCalc(owner_.GetYMDCalc());
    }

    // Widened to int64_t, the integer type used for column values, so that it can go into a column
    // list as it stands.
    int64_t Key() { return data_.Key(); }

    // The counter decides the place of the region when the table is read, whatever the order of
    // the inserts. Columns in more are added to the four fixed ones, and a column not named is
    // left to the table's default.
    void AddRegion(int64_t counter, const std::string& naibuCode, const std::string& code, const Columns& more = {}) {
        Columns columns = {{"VqDataKey", Key()}, {"DataCounter", counter}, {"TiikiNaibuCode", naibuCode}, {"Code", code}};
        columns.insert(columns.end(), more.begin(), more.end());
        data_.Insert("WqTiiki", columns);
    }

    // A row of a statement table for the region of that internal code.
    void AddRow(const char* table, const std::string& naibuCode, const Columns& more = {}) {
        Columns columns = {{"VqDataKey", Key()}, {"TiikiNaibuCode", naibuCode}};
        columns.insert(columns.end(), more.begin(), more.end());
        data_.Insert(table, columns);
    }

    // A business whose fiscal year 2023 makes 1 January 2024 (令和 6) its declaration day.
    void FiscalYear2023(int32_t hojinKojinKubun) {
        KANYOSAKI& k = *owner_.GetKanyosaki()->GetData();
        // As the client name cases use it, 1 is a corporation and 2 an individual.
        k.HojinKojinKubun = hojinKojinKubun;
        YMDDATA from{20230101}, to{20231231};
        // SetWareki works on the dates in place, so it comes before SetNendoData, which is handed
        // the completed dates.
        owner_.GetYMDCalc()->SetWareki(&from);
        owner_.GetYMDCalc()->SetWareki(&to);
        owner_.GetYMDCalc()->SetNendoData(from, to, YMDDATA{}, YMDDATA{});
    }

    // table_ is declared last and so destroyed first, while the database and the business objects
    // it points to still exist.
    testing::StatutoryTestDataSet data_;
    CWQData owner_;
    CWQTiiki table_;
};

TEST_F(CWQTiikiTest, RegionsLoadInCounterOrderWithTheHeadersConversions) {
    // Counter 1 is inserted before counter 0, so a reader that relied on the order of insertion
    // would swap the two regions. The code has two trailing blanks, which must not count in its
    // length.
    AddRegion(1, "00000002", "02  ", {{"Name", std::string("港区")}, {"PRFlag16", int64_t{7}},
                                      {"PRFlag16Zenkai", int64_t{1}}, {"MeisaiZanzonrituHyouji", int64_t{2}}});
    AddRegion(0, "00000001", "01",
              {{"TeisyutuInput", int64_t{0}},
               {"TeisyutuGengou", int64_t{0}},
               {"TeisyutuYY", int64_t{5}},
               {"TeisyutuMM", int64_t{0}},
               {"TeisyutuDD", int64_t{12}},
               {"HonKubun", int64_t{1}},
               {"CmUDRO_Address1", std::string("東京都'千代田区")},
               {"JigyoukaisiYMD", std::string("2019-04-30")}});
    RecordingProcessingMsg recorder;
    CVelkWndProcessingMsg progress;
    table_.Read(&progress);

    ASSERT_EQ(table_.GetDataCount(), 2);
    const TIIKI& first = *table_.GetTiikiDataFromIndex(0);
    const TIIKI& second = *table_.GetTiikiDataFromIndex(1);
    EXPECT_EQ(first.Code, "01");
    EXPECT_EQ(second.Code, "02");
    EXPECT_EQ(second.Name, "港区");
    EXPECT_EQ(second.PRFlag16, 7);
    EXPECT_EQ(second.PRFlag16Zenkai, 1);
    EXPECT_EQ(second.PrInfo.MeisaiZanzonrituHyouji, 2);
    EXPECT_EQ(table_.GetCodeLength(), 2);  // "02" without its blanks

    const SINKOKUSHO& s = first.Sinkokusho;
    // Zero means different things by column: the input flag keeps it as "0", while the era and the
    // month become empty. Year 5 is padded to "05", and day 12 needs no padding.
    EXPECT_EQ(s.TeisyutuInput, "0");
    EXPECT_EQ(s.TeisyutuGengou, "");
    EXPECT_EQ(s.TeisyutuYY, "05");
    EXPECT_EQ(s.TeisyutuMM, "");
    EXPECT_EQ(s.TeisyutuDD, "12");
    EXPECT_EQ(s.HonKubun, "1");
    EXPECT_EQ(s.CmUDRO_Address1, "東京都'千代田区");
    // 2019-04-30 lies in era 4, year 2019 - 1988 = 31; month and day keep two digits.
    EXPECT_EQ(s.JigyoukaisiYMD, (WQDATETEXT{"4", "31", "04", "30"}));
    // The second region was inserted without these columns: the date reads as empty and the input
    // flag as "0".
    EXPECT_EQ(second.Sinkokusho.JigyoukaisiYMD, WQDATETEXT{});
    EXPECT_EQ(second.Sinkokusho.TeisyutuInput, "0");

    // One bar step per region; the statement loaders only show their line.
    const std::vector<std::string> expected = {
        "SetMessageString(申告先地域情報を読込んでいます。)",
        "PBM_SETSTEP(1,0x0)",
        "PBM_STEPIT(0,0x0)",
        "PBM_SETSTEP(1,0x0)",
        "PBM_STEPIT(0,0x0)",
        "SetMessageString(税務代理権限証書情報を読込んでいます。)",
        "SetMessageString(税理士法第33条の2第1項情報を読込んでいます。)",
        "SetMessageString(税理士法第33条の2第2項情報を読込んでいます。)",
    };
    // Calls whose names begin with Start or End are dropped, which leaves the messages and bar
    // steps in the order they came.
    std::vector<std::string> calls;
    for (const std::string& c : recorder.Calls())
        if (c.rfind("Start", 0) != 0 && c.rfind("End", 0) != 0) calls.push_back(c);
    EXPECT_EQ(calls, expected);
}

TEST_F(CWQTiikiTest, EveryRegionsCodeMustFitAndTheLastDecidesTheCodeLength) {
    // The codes are given in row order. An empty error means that the load succeeds, and only then
    // is the length compared, so the 0 in the failing cases is never looked at.
    struct Case {
        std::vector<std::string> codes;
        std::string error;
        int32_t length;
    };
    // Lengths are counted in bytes without trailing blanks. In the first case both codes fit and
    // the last one, 001, gives 3; 東京 has two characters of two bytes each and gives 4.
    const Case cases[] = {
        {{"12345", "001"}, "", 3},
        // The first row is read to the same rule as the last; the row is named.
        {{"123456", "001"},
         "データを読み込めませんでした。\nテーブル[WqTiiki]　列[Code]：コードが6バイトで、2から5バイトの範囲外です。\n"
         "申告先地域の内部コード[00000001]",
         0},
        {{"01", "123456"},
         "データを読み込めませんでした。\nテーブル[WqTiiki]　列[Code]：コードが6バイトで、2から5バイトの範囲外です。\n"
         "申告先地域の内部コード[00000002]",
         0},
        // Trailing blanks are no part of the code.
        {{"1 "},
         "データを読み込めませんでした。\nテーブル[WqTiiki]　列[Code]：コードが1バイトで、2から5バイトの範囲外です。\n"
         "申告先地域の内部コード[00000001]",
         0},
        {{"東京"}, "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes.back());
        // Each case starts from an empty data set, since the internal codes are numbered from 1
        // again.
        testing::StatutoryTestDataSet data;
        for (size_t i = 0; i < c.codes.size(); ++i)
            data.Insert("WqTiiki", {{"VqDataKey", int64_t{data.Key()}},
                                       {"DataCounter", static_cast<int64_t>(i)},
                                       {"TiikiNaibuCode", "0000000" + std::to_string(i + 1)},
                                       {"Code", c.codes[i]}});
        CWQTiiki table;
        table.SetDB(&data.DB());
        // A length set beforehand, which the first case's 3 must replace.
        table.SetCodeLength(4);
        const std::string error = ErrorOf([&] { table.Read(nullptr); });
        EXPECT_EQ(error, c.error.empty() ? "no error" : c.error);
        if (c.error.empty()) {
            EXPECT_EQ(table.GetCodeLength(), c.length);
        }
    }
}

TEST_F(CWQTiikiTest, AnEmptyTableKeepsTheLoadersCodeLengthAndDropsEveryStatement) {
    // With no region in the table these two rows belong to nobody. Read has to pass over them
    // without an error.
    AddRow("WqZeimuShoushoN", "00000001");
    AddRow("WqZeiHou33211N", "00000001");
    // There is no last region to take a length from, so this 3 must still be there after Read.
    table_.SetCodeLength(3);
    table_.Read(nullptr);
    EXPECT_EQ(table_.GetDataCount(), 0);
    EXPECT_EQ(table_.GetCodeLength(), 3);
}

TEST_F(CWQTiikiTest, StatementsHangFromTheirRegionsAndOrphansAreDropped) {
    AddRegion(0, "00000001", "01");
    // The quote in the internal code checks that statements are matched to their region by the
    // value itself and that it does not disturb any SQL text.
    AddRegion(1, "0'2", "02");
    AddRow("WqZeimuShoushoN", "0'2", {{"Zeimusyo", std::string("麹町")}});
    AddRow("WqZeimuShoushoN", "00000099", {{"Zeimusyo", std::string("orphan")}});
    AddRow("WqZeiHou33211N", "0'2", {{"Zeimusyo", std::string("sheet 1")}});
    // The columns are numbered from 1 and the array from 0, so Kubun26 has to arrive at index 25.
    AddRow("WqZeiHou33212N", "0'2", {{"Kubun26", std::string("sheet 2")}});
    AddRow("WqZeiHou33213N", "0'2", {{"SoudanYouhi25", std::string("sheet 3")}});
    AddRow("WqZeiHou33214N", "0'2", {{"DataCounter", int64_t{0}}, {"Dran", std::string("entry")}});
    AddRow("WqZeiHou33221N", "00000001", {{"Zeimusyo", std::string("paragraph 2")}});
    AddRow("WqZeiHou33223N", "00000001", {{"Shinsa24", std::string("examined")}});
    AddRow("WqZeiHou33221N", "00000099", {{"Zeimusyo", std::string("orphan")}});
    table_.Read(nullptr);

    const TIIKI& one = *table_.GetTiikiData("01");
    const TIIKI& two = *table_.GetTiikiData("02");
    // A null pointer stands for a statement without rows. Each region has what the other lacks, so
    // a statement hung on the wrong one would be noticed.
    EXPECT_EQ(one.ZeimuShoushoN, nullptr);
    EXPECT_EQ(one.ZeiHou3321N, nullptr);
    ASSERT_NE(one.ZeiHou3322N, nullptr);
    EXPECT_EQ(one.ZeiHou3322N->GetSheet1().Zeimusyo, "paragraph 2");
    EXPECT_EQ(one.ZeiHou3322N->GetSheet3().Shinsa[23], "examined");
    // No entry row was stored for this statement, yet it offers two blank entries: a loaded
    // statement has at least one paper of two.
    EXPECT_EQ(one.ZeiHou3322N->GetEntryCount(), 2);

    ASSERT_NE(two.ZeimuShoushoN, nullptr);
    EXPECT_EQ(two.ZeimuShoushoN->Zeimusyo, "麹町");
    // The statement must get the table's database, because it writes its own rows later.
    EXPECT_EQ(two.ZeimuShoushoN->GetDB(), &data_.DB());
    ASSERT_NE(two.ZeiHou3321N, nullptr);
    EXPECT_EQ(two.ZeiHou3321N->GetSheet1().Zeimusyo, "sheet 1");
    EXPECT_EQ(two.ZeiHou3321N->GetSheet2().Kubun[25], "sheet 2");
    EXPECT_EQ(two.ZeiHou3321N->GetSheet3().SoudanYouhi[24], "sheet 3");
    // One entry was stored and loaded with counter 0; the second is the blank one that completes
    // the paper.
    ASSERT_EQ(two.ZeiHou3321N->GetEntryCount(), 2);
    EXPECT_EQ(two.ZeiHou3321N->GetEntry(0)->Dran, "entry");
    EXPECT_EQ(two.ZeiHou3322N, nullptr);
}

// Every column of every statement of a region, written by the statements' own writers,
// comes back through the region table's load.
TEST_F(CWQTiikiTest, StatementsWrittenByTheirWritersLoadWholeWithTheirRegion) {
    using testing::FillColumns;
    using testing::ListColumns;
    AddRegion(0, "0'1", "01");
    CWqZeimuShoushoN certificate;
    CWqZeiHou3321N one;
    CWqZeiHou3322N two;
    // Each object is filled from a different number, so that sheets or entries exchanged on the
    // way do not compare equal.
    FillColumns(certificate, 1);
    FillColumns(one.GetSheet1(), 10);
    FillColumns(one.GetSheet2(), 11);
    FillColumns(one.GetSheet3(), 12);
    FillColumns(two.GetSheet1(), 20);
    FillColumns(two.GetSheet2(), 21);
    FillColumns(two.GetSheet3(), 22);
    // Each call adds two entries to the two a new statement has: one paper makes 4 for the first
    // statement, two make 6 for the second. The papers are added before the loops below, which
    // fill every entry there is.
    one.AddPaper("");
    two.AddPaper("");
    two.AddPaper("");
    for (int32_t i = 0; i < one.GetEntryCount(); ++i) FillColumns(*one.GetEntry(i), 100 + i);
    for (int32_t i = 0; i < two.GetEntryCount(); ++i) FillColumns(*two.GetEntry(i), 200 + i);
    // These statements belong to no region table that could pass the database on, so it is set by
    // hand before they write.
    certificate.SetDB(&data_.DB());
    one.SetDB(&data_.DB());
    two.SetDB(&data_.DB());
    // The writers are called directly and without StartTransaction; CWQTiiki::Write would refuse
    // to run like this.
    ASSERT_EQ(certificate.Write("01", "0'1", nullptr), 1);
    ASSERT_EQ(one.Write("01", "0'1", nullptr), 1);
    ASSERT_EQ(two.Write("01", "0'1", nullptr), 1);

    table_.Read(nullptr);
    const TIIKI& region = *table_.GetTiikiData("01");
    ASSERT_NE(region.ZeimuShoushoN, nullptr);
    ASSERT_NE(region.ZeiHou3321N, nullptr);
    ASSERT_NE(region.ZeiHou3322N, nullptr);
    EXPECT_EQ(ListColumns(*region.ZeimuShoushoN), ListColumns(certificate));
    EXPECT_EQ(ListColumns(region.ZeiHou3321N->GetSheet1()), ListColumns(one.GetSheet1()));
    EXPECT_EQ(ListColumns(region.ZeiHou3321N->GetSheet2()), ListColumns(one.GetSheet2()));
    EXPECT_EQ(ListColumns(region.ZeiHou3321N->GetSheet3()), ListColumns(one.GetSheet3()));
    EXPECT_EQ(ListColumns(region.ZeiHou3322N->GetSheet1()), ListColumns(two.GetSheet1()));
    EXPECT_EQ(ListColumns(region.ZeiHou3322N->GetSheet2()), ListColumns(two.GetSheet2()));
    EXPECT_EQ(ListColumns(region.ZeiHou3322N->GetSheet3()), ListColumns(two.GetSheet3()));
    // The counts are asserted first, because the loops below dereference the entries up to these
    // fixed numbers.
    ASSERT_EQ(region.ZeiHou3321N->GetEntryCount(), 4);
    ASSERT_EQ(region.ZeiHou3322N->GetEntryCount(), 6);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(ListColumns(*region.ZeiHou3321N->GetEntry(i)), ListColumns(*one.GetEntry(i)));
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(ListColumns(*region.ZeiHou3322N->GetEntry(i)), ListColumns(*two.GetEntry(i)));
}

TEST_F(CWQTiikiTest, OfTwoStatementRowsForOneRegionTheLaterIsKept) {
    AddRegion(0, "00000001", "01");
    // The two passes leave two rows per table that differ only in the office, "second" being the
    // later.
    for (const char* office : {"first", "second"}) {
        AddRow("WqZeimuShoushoN", "00000001", {{"Zeimusyo", std::string(office)}});
        AddRow("WqZeiHou33211N", "00000001", {{"Zeimusyo", std::string(office)}});
    }
    table_.Read(nullptr);
    const TIIKI& region = *table_.GetTiikiData("01");
    ASSERT_NE(region.ZeimuShoushoN, nullptr);
    EXPECT_EQ(region.ZeimuShoushoN->Zeimusyo, "second");
    ASSERT_NE(region.ZeiHou3321N, nullptr);
    EXPECT_EQ(region.ZeiHou3321N->GetSheet1().Zeimusyo, "second");
    // The later statement replaces the earlier one and is not merged with it, so there are 2
    // entries and not 4.
    EXPECT_EQ(region.ZeiHou3321N->GetEntryCount(), 2);
}

TEST_F(CWQTiikiTest, TheClientNameFollowsTheBusinessKindAndFitsItsRoom) {
    // 50 double-byte characters: 100 bytes.
    std::string longName;
    for (int i = 0; i < 50; ++i) longName += "株";
    // The three texts are put into the header fields CmUDRO_Simei1, DaiYakusyoku and
    // CmUDRO_Simei2, from which the shown name is made.
    struct Case {
        const char* name;
        int32_t hojinKojinKubun;
        std::string simei1, yakusyoku, simei2;
        std::string expected;
    };
    // A corporation's three parts are joined by single blanks only if the first and the title are
    // filled. Without a title the second name is dropped too, and without a first name nothing is
    // shown. An individual is shown by the first name alone.
    const Case cases[] = {
        {"corporation", 1, "山田商事", "代表取締役", "山田太郎", "山田商事 代表取締役 山田太郎"},
        {"no title", 1, "山田商事", "", "山田太郎", "山田商事"},
        {"no company name", 1, "", "代表取締役", "山田太郎", ""},
        {"individual", 2, "山田太郎", "代表", "山田花子", "山田太郎"},
        // 100 + 1 + 2 + 1 + 4 = 108 bytes: cut to 106.
        {"cut on a boundary", 1, longName, "ab", "cdef", longName + " ab cd"},
        // 100 + 1 + 2 + 1 + 1 + 4 = 109 bytes; byte 107 is the second half of 代: cut to 105.
        {"cut before a split", 1, longName, "ab", "c代表", longName + " ab c"},
    };
    FiscalYear2023(1);
    AddRegion(0, "00000001", "01");
    // This row makes Read create the statement that SOZ040 refreshes. Without it the refresh would
    // do nothing and the pointer used in the loop would be null.
    AddRow("WqZeiHou33221N", "00000001");
    table_.Read(nullptr);
    TIIKI& region = *table_.GetTiikiData("01");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The business and the header are changed in memory only. RefreshFormEx makes the name
        // anew from them, so one Read serves all the cases.
        owner_.GetKanyosaki()->GetData()->HojinKojinKubun = c.hojinKojinKubun;
        region.Sinkokusho.CmUDRO_Simei1 = c.simei1;
        region.Sinkokusho.DaiYakusyoku = c.yakusyoku;
        region.Sinkokusho.CmUDRO_Simei2 = c.simei2;
        table_.RefreshFormEx("01", "SOZ040");
        EXPECT_EQ(region.ZeiHou3322N->GetSheet1().IraiMeishouDisp, c.expected);
    }
}

TEST_F(CWQTiikiTest, ShownValuesOfAStatementAreTheEnteredOnesOnlyWhereFlagged) {
    FiscalYear2023(2);
    AddRegion(0, "00000001", "01",
              {{"CmUDRO_Simei1", std::string("山田太郎")},
               {"CmUDRO_Address1", std::string("千代田区")},
               {"CmUDRO_Address2", std::string("一番町1")},
               {"CmUDRO_SyoyuuTel1", std::string("03")},
               {"CmUDRO_SyoyuuTel3", std::string("0001")},
               {"CmUDRO_ZeirisiTel2", std::string("1111")}});
    // The entered year and the second part of the telephone number have flag 0 and must give way
    // to derived values. The third part and the name have flag 1 and must be shown as entered. The
    // tax item comes without a flag and counts as not flagged.
    AddRow("WqZeiHou33211N", "00000001",
           {{"Zeimoku", std::string("所得税")},
            {"SinkokuNendo", std::string("2019-01-01")},
            {"SinkokuNendoFlag", int64_t{0}},
            {"CmUDRO_SyomenTel2", std::string("9999")},
            {"SyomenTel2Flag", int64_t{0}},
            {"CmUDRO_IraiTel3", std::string("entered")},
            {"IraiTel3Flag", int64_t{1}},
            {"CmUDRO_IraiMeishou", std::string("entered name")},
            {"IraiMeishouFlag", int64_t{1}}});
    table_.Read(nullptr);
    table_.RefreshFormEx("01", "SOZ050");
    const CWqZeiHou3321N_1& sheet = table_.GetTiikiData("01")->ZeiHou3321N->GetSheet1();
    // The entered 所得税 is not flagged, so the standard text takes its place.
    EXPECT_EQ(sheet.ZeimokuDisp, "固定資産");
    // Taken from the declaration day 1 January 2024 and not from the entered 2019: era 5, year
    // 2024 - 2018 = 6, shown with two digits.
    EXPECT_EQ(sheet.SinkokuNendoDisp.Gengou, "5");
    EXPECT_EQ(sheet.SinkokuNendoDisp.YY, "06");
    // The header's 1111 is shown in place of the entered 9999.
    EXPECT_EQ(sheet.SyomenTelDisp[1], "1111");
    EXPECT_EQ(sheet.IraiMeishouDisp, "entered name");
    // The two address lines of the header are joined without a blank.
    EXPECT_EQ(sheet.IraiAddressDisp, "千代田区一番町1");
    // The flags work on each part of the number by itself: the first part comes from the header,
    // while the third is the entered one in place of 0001.
    EXPECT_EQ(sheet.IraiTelDisp[0], "03");
    EXPECT_EQ(sheet.IraiTelDisp[2], "entered");

    // Flagged, the declaration year is the entered one.
    table_.GetTiikiData("01")->ZeiHou3321N->GetSheet1().SinkokuNendoFlag = 1;
    table_.GetTiikiData("01")->ZeiHou3321N->GetSheet1().ZeimokuFlag = 1;
    table_.RefreshFormEx("01", "SOZ050");
    // 1 January 2019 still belongs to era 4, which ended on 30 April of that year, so the year is
    // 31.
    EXPECT_EQ(sheet.SinkokuNendoDisp.Gengou, "4");
    EXPECT_EQ(sheet.SinkokuNendoDisp.YY, "31");
    EXPECT_EQ(sheet.ZeimokuDisp, "所得税");
}

TEST_F(CWQTiikiTest, TheCertificatesShownValuesDependOnItsVersion) {
    FiscalYear2023(1);
    AddRegion(0, "00000001", "01",
              {{"CmUDRO_Simei1", std::string("山田商事")},
               {"DaiYakusyoku", std::string("代表")},
               {"CmUDRO_Simei2", std::string("山田")}});
    // The first tax line has a name but no period, the second a year given by its start date, and
    // the third a period entered as free text.
    AddRow("WqZeimuShoushoN", "00000001",
           {{"Zeimokumei1", std::string("住民税")},
            {"Zeimoku2_NenbunKubun", int64_t{1}},
            {"Zeimoku2_NenbunFrom", std::string("2021-04-01")},
            {"Zeimoku3_NenbunKubun", int64_t{2}},
            {"Zeimoku3_NenbunInput", std::string("令和3年度分")}});
    table_.Read(nullptr);
    CWqZeimuShoushoN& c = *table_.GetTiikiData("01")->ZeimuShoushoN;

    // The version is changed in memory between the refreshes, so the same loaded values are shown
    // by three different rules.
    c.YousikiVersion = 0;
    table_.RefreshFormEx("01", "SOZ070");
    EXPECT_EQ(c.IraiMeishouDisp, "山田商事");  // a version-0 certificate names the business alone
    EXPECT_EQ(c.Zeimokumei1Disp, "");

    c.YousikiVersion = 2;
    table_.RefreshFormEx("01", "SOZ070");
    EXPECT_EQ(c.IraiMeishouDisp, "山田商事 代表 山田");
    EXPECT_EQ(c.Zeimokumei1Disp, "固定資産");
    // Version 2 shows no periods, although the second and third lines have one.
    EXPECT_EQ(c.NenbunDispFlag, (std::array<int32_t, 3>{0, 0, 0}));

    c.YousikiVersion = 3;
    // A text left over from earlier; the refresh has to clear it, because the first line has no
    // period.
    c.NenbunDisp[0] = "stale";
    table_.RefreshFormEx("01", "SOZ070");
    // A line's flag is set only where there is a period text. The start 2021-04-01 gives year 2021
    // - 2018 = 3 of 令和, padded to two places with a blank, while the free text is shown exactly as
    // entered.
    EXPECT_EQ(c.NenbunDispFlag, (std::array<int32_t, 3>{0, 1, 1}));
    EXPECT_EQ(c.NenbunDisp[0], "");
    EXPECT_EQ(c.NenbunDisp[1], "令和 3年分");
    EXPECT_EQ(c.NenbunDisp[2], "令和3年度分");
}

TEST_F(CWQTiikiTest, RefreshRefusesUnknownCodesAndFormIdsAndSkipsMissingStatements) {
    AddRegion(0, "00000001", "01");
    table_.Read(nullptr);
    // The region is looked up by its code, and an unknown one is refused with a text different
    // from that for an unknown form.
    EXPECT_EQ(ErrorOf([&] { table_.RefreshFormEx("99", "SOZ050"); }), "NOT EXIST TIIKI CODE");
    EXPECT_EQ(ErrorOf([&] { table_.RefreshFormEx("01", "SOZ060"); }), "NOT EXIST FORMID");
    // The region has none of these three statements. A known form without its statement is passed
    // over, so a caller need not ask first whether it exists.
    for (const char* form : {"SOZ070", "SOZ050", "SOZ040"})
        EXPECT_EQ(ErrorOf([&] { table_.RefreshFormEx("01", form); }), "no error") << form;
}

TEST(CWQTiikiNenbunTextTest, PeriodTextsByKind) {
    // The texts are in the order of the arguments of MakeNenbunText, so each list must have all
    // nine, the unused ones empty.
    struct Case {
        int32_t kind;
        std::vector<std::string> texts;  // from era, year, month, day, to era, year, month, day, free
        std::string expected;
    };
    // Kind 0 needs both dates complete: one missing day empties the whole text. Single digits are
    // padded with a blank, so 3 becomes " 3" and 31 stays. Kind 1 uses only the first era and
    // year, and is empty without the year. Kind 2 hands the free text through, and kind 3, which
    // has no rule, gives nothing even though every part is filled.
    const Case cases[] = {
        {0, {"5", "3", "4", "1", "5", "4", "3", "31", ""}, "自 令和 3年 4月 1日　　　至 令和 4年 3月31日"},
        {0, {"4", "30", "4", "1", "5", "1", "3", "", ""}, ""},
        {1, {"5", "3", "", "", "", "", "", "", ""}, "令和 3年分"},
        {1, {"4", "", "", "", "", "", "", "", ""}, ""},
        {2, {"", "", "", "", "", "", "", "", "自由記載"}, "自由記載"},
        {3, {"5", "3", "4", "1", "5", "4", "3", "31", "x"}, ""},
    };
    // No database, business or calendar is set, since the text is made from the arguments alone.
    CWQTiiki table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const auto& t = c.texts;
        EXPECT_EQ(table.MakeNenbunText(c.kind, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8]), c.expected);
    }
}

// The loaded regions carried from the calendar year 2023 into 2024 inside the data set's
// transaction: the submission date of the old year's declaration is gone from the rows,
// the rest of the header stays.
TEST_F(CWQTiikiTest, TheCarryForwardWritesTheLoadedRegionsIntoTheNewYear) {
    AddRegion(0, "00000001", "01",
              {{"TeisyutuInput", int64_t{1}},
               {"TeisyutuGengou", int64_t{5}},
               {"TeisyutuYY", int64_t{6}},
               {"CmUDRO_Atesaki", std::string("港区長")}});
    // CopyData carries over the regions held in memory, so they have to be loaded first.
    table_.Read(nullptr);
    YMDDATA closedStart{20230101}, newStart{20240101};
    data_.DB().StartTransaction();
    table_.CopyData(nullptr, closedStart, newStart);
    data_.DB().Commit();

    // A second object reads what was committed; table_ could show the right values from memory
    // even if they had not been stored.
    CWQTiiki fresh;
    fresh.SetDB(&data_.DB());
    fresh.SetKanyosaki(owner_.GetKanyosaki());
    fresh.SetYMDCalc(owner_.GetYMDCalc());
    fresh.Read(nullptr);
    ASSERT_EQ(fresh.GetDataCount(), 1);
    const SINKOKUSHO& s = fresh.GetTiikiData("01")->Sinkokusho;
    // Joined into one text, so that a single comparison shows both the era 5 and the year 6 to be
    // gone.
    EXPECT_EQ(s.TeisyutuGengou + s.TeisyutuYY, "");
    // Only the parts of the date are cleared; the input flag beside them keeps its 1.
    EXPECT_EQ(s.TeisyutuInput, "1");
    EXPECT_EQ(s.CmUDRO_Atesaki, "港区長");
    // The internal code must survive the carry-forward, because statement rows are tied to their
    // region by it.
    EXPECT_EQ(fresh.GetTiikiData("01")->NaibuCode, "00000001");
}

}  // namespace
}  // namespace wq
