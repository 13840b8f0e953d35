// The regions carried into the next fiscal year: the headers' submission dates across a
// change of western year, the certificates by layout version 0, 2 and 3, the statements'
// sheet 1, everything else kept, the rows written and read back, and the refusals that
// leave memory and database as they were.
#include "statutory/CWQTiiki.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/CWQYMDCalc.h"
#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "statutory/testing/ColumnProbe.h"
#include "statutory/testing/StatutoryTestDataSet.h"

namespace wq {
namespace {

using testing::FillColumns;
using testing::ListColumns;

YMDDATA Ymd(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    CWQYMDCalc().SetWareki(&d);
    return d;
}

// The columns of a list whose name is not in `changed`.
std::vector<std::string> Without(const std::vector<std::string>& columns, const std::set<std::string>& changed) {
    std::vector<std::string> kept;
    for (const std::string& c : columns)
        if (changed.count(c.substr(0, c.find('='))) == 0) kept.push_back(c);
    return kept;
}

std::set<std::string> Numbered(const std::vector<std::string>& patterns, int32_t first, int32_t last) {
    std::set<std::string> names;
    for (const std::string& p : patterns)
        for (int32_t n = first; n <= last; ++n) names.insert(Format(p.c_str(), n));
    return names;
}

std::set<std::string> operator+(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// What the carry empties or sets in a certificate of each layout version.
const std::set<std::string> kCertificateAlways = {"TeisyutuGengou", "TeisyutuYY", "TeisyutuMM", "TeisyutuDD",
                                                  "ZeimuYMD"};
const std::set<std::string> kTaxItemLines =
    Numbered({"Nendo%d", "JigyoFromGengou%d", "JigyoFromYY%d", "JigyoFromMM%d", "JigyoFromDD%d", "JigyoToGengou%d",
              "JigyoToYY%d", "JigyoToMM%d", "JigyoToDD%d", "Nenbun%d"},
             1, 3) +
    std::set<std::string>{"Nendo1Flag"};
const std::set<std::string> kOtherTaxPeriods =
    Numbered({"NenbunOther%d", "NenbunOther%dNenbunFlag", "NenbunOther%dFrom", "NenbunOther%dTo", "NenbunOther%dNenbun"},
             1, 4) +
    std::set<std::string>{"StNendo", "HjJigyoFrom", "HjJigyoTo", "SyJigyoFrom", "SyJigyoTo", "StJigyoFrom", "StJigyoTo"};
const std::set<std::string> kTaxPeriods =
    Numbered({"Zeimoku%d_MeishoInput", "Zeimoku%d_NenbunKubun", "Zeimoku%d_NenbunFrom", "Zeimoku%d_NenbunTo",
              "Zeimoku%d_NenbunInput"},
             1, 3) +
    std::set<std::string>{"IninYMD"};
const std::set<std::string> kSheet1 = {"SinkokuNendo", "SinkokuNendoFlag", "JigyoFrom",   "JigyoTo",
                                       "JigyoNendobun", "TeisyutuGengou",  "TeisyutuYY",  "TeisyutuMM",
                                       "TeisyutuDD",   "JimuYMD",          "JimuTutiYMD", "JimuYoteiYMD"};

std::vector<std::string> Pages(CWqZeiHou3321N& s) {
    std::vector<std::string> all = ListColumns(s.GetSheet2());
    for (const auto& v : ListColumns(s.GetSheet3())) all.push_back(v);
    for (int32_t i = 0; i < s.GetEntryCount(); ++i)
        for (const auto& v : ListColumns(*s.GetEntry(i))) all.push_back(std::to_string(i) + ":" + v);
    return all;
}

// Two column lists compared item by item, so that a difference names its column.
void ExpectSameColumns(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_EQ(actual[i], expected[i]);
}

class CWQTiikiCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner_.CreateClass();
        Link(table_);
    }

    void Link(CWQTiiki& table) {
        table.SetDB(&data_.DB());
        table.SetKanyosaki(owner_.GetKanyosaki());
        table.SetYMDCalc(owner_.GetYMDCalc());
    }

    // The data set's calculator on a fiscal year, as the data set sets it for the new one.
    void CalculatorOn(int32_t from, int32_t to) {
        owner_.GetYMDCalc()->SetNendoData(Ymd(from), Ymd(to), YMDDATA{}, YMDDATA{});
    }

    // As the data set carries forward: inside its transaction, committed.
    void Carry(const YMDDATA& a, const YMDDATA& b) {
        data_.DB().StartTransaction();
        table_.CopyData(nullptr, a, b);
        data_.DB().Commit();
    }

    std::unique_ptr<CWQTiiki> Reload() {
        auto fresh = std::make_unique<CWQTiiki>();
        Link(*fresh);
        fresh->Read(nullptr);
        return fresh;
    }

    TIIKI& Region(const std::string& code) { return *table_.GetTiikiData(code); }

    // A region whose header holds a submission date of 令和 7.5.31.
    TIIKI& AddRegion(const std::string& code) {
        EXPECT_EQ(table_.Insert(code, "区" + code), 1);
        SINKOKUSHO& s = Region(code).Sinkokusho;
        s.TeisyutuInput = "1";
        s.TeisyutuGengou = "5";
        s.TeisyutuYY = "07";
        s.TeisyutuMM = "05";
        s.TeisyutuDD = "31";
        s.CmUDRO_Atesaki = "千代田区長";
        return Region(code);
    }

    // A certificate of that version with every column holding a value of its own.
    CWqZeimuShoushoN& AddCertificate(const std::string& code, int32_t version) {
        AddRegion(code);
        table_.AddFormEx(code, "SOZ070");
        CWqZeimuShoushoN& c = *Region(code).ZeimuShoushoN;
        FillColumns(c, 100 * (version + 1));
        c.YousikiVersion = version;
        return c;
    }

    std::string Where() { return Format("VqDataKey=%d", data_.Key()); }

    testing::StatutoryTestDataSet data_;
    CWQData owner_;
    CWQTiiki table_;
};

TEST_F(CWQTiikiCopyTest, TheSubmissionDateIsEmptiedWhenTheWesternYearChanges) {
    struct Case {
        const char* what;
        YMDDATA a, b;
        bool kept;
    };
    const Case cases[] = {
        {"a twelve-month year into the next calendar year", Ymd(20240401), Ymd(20250401), false},
        {"a short year followed in the same calendar year", Ymd(20250101), Ymd(20250701), true},
        {"dates handed over as era fields alone", YMDDATA{0, 5, 7, 1, 1}, YMDDATA{0, 5, 7, 7, 1}, true},
        {"dates handed over as numbers alone", YMDDATA{20241001}, YMDDATA{20251001}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (table_.IsExist("01")) {
            ASSERT_EQ(table_.Delete("01"), 1);
        }
        AddRegion("01");
        Carry(c.a, c.b);
        const SINKOKUSHO& s = Region("01").Sinkokusho;
        const std::vector<std::string> date = {s.TeisyutuGengou, s.TeisyutuYY, s.TeisyutuMM, s.TeisyutuDD};
        EXPECT_EQ(date, c.kept ? (std::vector<std::string>{"5", "07", "05", "31"}) : std::vector<std::string>(4));
        EXPECT_EQ(s.TeisyutuInput, "1");
        EXPECT_EQ(s.CmUDRO_Atesaki, "千代田区長");
        EXPECT_EQ(data_.Column("WqTiiki", "TeisyutuGengou", Where()), std::vector<std::string>{c.kept ? "5" : "0"});
        EXPECT_EQ(data_.Column("WqTiiki", "TeisyutuDD", Where()), std::vector<std::string>{c.kept ? "31" : "0"});
    }
}

// Certificates of the three layouts that the carry treats apart, carried from the year
// 1 April 2024 to 31 March 2025 into the next: the new year's fixed-asset-tax
// declaration is that of 1 January 2026, 令和 8.
TEST_F(CWQTiikiCopyTest, CertificatesAreCarriedByTheirLayoutVersion) {
    CWqZeimuShoushoN& v0 = AddCertificate("00", 0);
    CWqZeimuShoushoN& v2 = AddCertificate("02", 2);
    CWqZeimuShoushoN& v3 = AddCertificate("03", 3);
    const std::vector<std::string> before0 = ListColumns(v0), before2 = ListColumns(v2), before3 = ListColumns(v3);
    const CWqZeimuShoushoN was2 = v2;
    CalculatorOn(20250401, 20260331);
    Carry(Ymd(20240401), Ymd(20250401));

    for (CWqZeimuShoushoN* c : {&v0, &v2, &v3}) {
        SCOPED_TRACE(c->YousikiVersion);
        EXPECT_EQ(c->TeisyutuGengou + c->TeisyutuYY + c->TeisyutuMM + c->TeisyutuDD, "");
        EXPECT_TRUE(c->ZeimuYMD.IsEmpty());
    }

    // Version 0: the three tax-item lines lose their years and periods, keep their items.
    for (const CWqZeimuShoushoN_ZeiNen& line : v0.ZeiNen) {
        EXPECT_EQ(line.Nendo + line.NendoDisp + line.Nenbun + line.JigyoFromGengou + line.JigyoToDD, "");
        EXPECT_EQ(line.NendoFlag, 0);
        EXPECT_FALSE(line.Zeimoku.empty());
    }
    EXPECT_EQ(Without(ListColumns(v0), kCertificateAlways + kTaxItemLines),
              Without(before0, kCertificateAlways + kTaxItemLines));

    // Version 2: the declaration year in the first other-tax period, the rest emptied.
    EXPECT_EQ(v2.NenbunOther[0], "令和 8 年度");
    EXPECT_EQ(v2.NenbunOtherNenbunFlag, (std::array<int32_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(v2.NenbunOtherNenbun[0], (WQDATETEXT{"5", "8", "1", "1"}));
    for (size_t n = 1; n < 4; ++n) {
        EXPECT_EQ(v2.NenbunOther[n], "");
        EXPECT_TRUE(v2.NenbunOtherNenbun[n].IsEmpty());
    }
    for (size_t n = 0; n < 4; ++n) EXPECT_TRUE(v2.NenbunOtherFrom[n].IsEmpty() && v2.NenbunOtherTo[n].IsEmpty());
    // Not only the era and year of StNendo: its month and day could not be saved alone.
    EXPECT_FALSE(was2.StNendo.MM.empty());
    EXPECT_TRUE(v2.StNendo.IsEmpty());
    EXPECT_TRUE(v2.HjJigyoFrom.IsEmpty() && v2.SyJigyoTo.IsEmpty() && v2.StJigyoFrom.IsEmpty());
    EXPECT_EQ(Without(ListColumns(v2), kCertificateAlways + kOtherTaxPeriods),
              Without(before2, kCertificateAlways + kOtherTaxPeriods));

    // Version 3: no declaration-year text; the fixed-asset tax of that year as period 1.
    EXPECT_EQ(v3.NenbunOther[0], "");
    EXPECT_EQ(v3.NenbunOtherNenbunFlag, (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(v3.NenbunOtherNenbun[0].IsEmpty());
    EXPECT_EQ(v3.Zeimoku_MeishoInput, (std::array<std::string, 3>{"固定資産税", "", ""}));
    EXPECT_EQ(v3.Zeimoku_NenbunKubun, (std::array<int32_t, 3>{1, 0, 0}));
    EXPECT_EQ(v3.Zeimoku_NenbunFrom[0], (WQDATETEXT{"5", "8", "1", "1"}));
    EXPECT_TRUE(v3.Zeimoku_NenbunTo[0].IsEmpty() && v3.Zeimoku_NenbunFrom[2].IsEmpty());
    EXPECT_EQ(v3.Zeimoku_NenbunInput, (std::array<std::string, 3>{}));
    EXPECT_TRUE(v3.IninYMD.IsEmpty());
    const auto v3Changed = kCertificateAlways + kOtherTaxPeriods + kTaxPeriods;
    EXPECT_EQ(Without(ListColumns(v3), v3Changed), Without(before3, v3Changed));

    // The rows hold what memory holds; the declaration day's month and day, set as plain
    // numbers, read back two digits wide.
    auto fresh = Reload();
    const std::set<std::string> declarationDays = {"NenbunOther1Nenbun", "Zeimoku1_NenbunFrom"};
    for (const char* code : {"00", "02", "03"}) {
        SCOPED_TRACE(code);
        CWqZeimuShoushoN* read = fresh->GetTiikiData(code)->ZeimuShoushoN.get();
        ASSERT_NE(read, nullptr);
        ExpectSameColumns(Without(ListColumns(*read), declarationDays),
                          Without(ListColumns(*Region(code).ZeimuShoushoN), declarationDays));
    }
    EXPECT_EQ(fresh->GetTiikiData("02")->ZeimuShoushoN->NenbunOtherNenbun[0], (WQDATETEXT{"5", "08", "01", "01"}));
    EXPECT_EQ(fresh->GetTiikiData("03")->ZeimuShoushoN->Zeimoku_NenbunFrom[0], (WQDATETEXT{"5", "08", "01", "01"}));
    EXPECT_EQ(data_.Column("WqZeimuShoushoN", "NenbunOther1Nenbun", Where() + " AND Code='02'"),
              std::vector<std::string>{"2026-01-01"});
    EXPECT_EQ(data_.Column("WqZeimuShoushoN", "NenbunOther1", Where() + " AND Code='02'"),
              std::vector<std::string>{"令和 8 年度"});
}

// The carry as one transfer of the business's regions into the new year: regions,
// headers, print options, statements with their pages, in the same order under the same
// codes; only the closed year's dates gone.
TEST_F(CWQTiikiCopyTest, RegionsAndStatementsAreTransferredWholeApartFromTheClosedYearsDates) {
    AddRegion("01");
    TIIKI& two = AddRegion("02");
    two.PrInfo.MeisaiKagaku = 2;
    two.PRFlag16Zenkai = 1;
    table_.AddFormEx("02", "SOZ050");
    table_.AddPaper("02", "SOZ050", "");
    table_.AddFormEx("02", "SOZ040");
    CWqZeiHou3321N& s50 = *two.ZeiHou3321N;
    FillColumns(s50.GetSheet1(), 200);
    FillColumns(s50.GetSheet2(), 300);
    FillColumns(s50.GetSheet3(), 400);
    FillColumns(*s50.GetEntry(3), 500);
    FillColumns(two.ZeiHou3322N->GetSheet1(), 600);
    s50.GetSheet1().SinkokuNendoDisp = WQDATETEXT{"5", "7", "", ""};
    const std::vector<std::string> sheet1Was = ListColumns(s50.GetSheet1());
    const std::vector<std::string> sheet1Was40 = ListColumns(two.ZeiHou3322N->GetSheet1());
    const std::vector<std::string> pagesWas = Pages(s50);

    Carry(Ymd(20240101), Ymd(20250101));

    for (CWqZeiHouSheet1* sheet : {static_cast<CWqZeiHouSheet1*>(&s50.GetSheet1()),
                                   static_cast<CWqZeiHouSheet1*>(&two.ZeiHou3322N->GetSheet1())}) {
        EXPECT_TRUE(sheet->SinkokuNendo.IsEmpty() && sheet->SinkokuNendoDisp.IsEmpty());
        EXPECT_TRUE(sheet->JigyoFrom.IsEmpty() && sheet->JigyoTo.IsEmpty() && sheet->JimuYoteiYMD.IsEmpty());
        EXPECT_EQ(sheet->SinkokuNendoFlag, 0);
        EXPECT_EQ(sheet->JigyoNendobun + sheet->TeisyutuGengou + sheet->TeisyutuDD, "");
    }
    EXPECT_EQ(Without(ListColumns(s50.GetSheet1()), kSheet1), Without(sheet1Was, kSheet1));
    EXPECT_EQ(Without(ListColumns(two.ZeiHou3322N->GetSheet1()), kSheet1), Without(sheet1Was40, kSheet1));
    EXPECT_EQ(Pages(s50), pagesWas);

    auto fresh = Reload();
    ASSERT_EQ(fresh->GetDataCount(), 2);
    EXPECT_EQ(fresh->GetTiikiDataFromIndex(0)->Code, "01");
    const TIIKI& read = *fresh->GetTiikiDataFromIndex(1);
    EXPECT_EQ(read.Code, "02");
    EXPECT_EQ(read.NaibuCode, two.NaibuCode);
    EXPECT_EQ(read.Name, "区02");
    EXPECT_EQ(read.PrInfo, two.PrInfo);
    EXPECT_EQ(read.PRFlag16Zenkai, 1);
    EXPECT_EQ(read.Sinkokusho.CmUDRO_Atesaki, "千代田区長");
    EXPECT_EQ(read.Sinkokusho.TeisyutuGengou, "");
    ASSERT_NE(read.ZeiHou3321N, nullptr);
    ASSERT_NE(read.ZeiHou3322N, nullptr);
    EXPECT_EQ(read.ZeimuShoushoN, nullptr);
    EXPECT_EQ(ListColumns(read.ZeiHou3321N->GetSheet1()), ListColumns(s50.GetSheet1()));
    EXPECT_EQ(Pages(*read.ZeiHou3321N), pagesWas);
}

TEST_F(CWQTiikiCopyTest, OutsideATransactionNothingIsChanged) {
    AddCertificate("01", 0);
    const std::vector<std::string> before = ListColumns(*Region("01").ZeimuShoushoN);
    data_.Insert("WqTiiki", {{"VqDataKey", int64_t{data_.Key()}}, {"DataCounter", int64_t{0}},
                             {"TiikiNaibuCode", std::string("00000009")}, {"Code", std::string("09")}});
    try {
        table_.CopyData(nullptr, Ymd(20240401), Ymd(20250401));
        ADD_FAILURE() << "carried outside a transaction";
    } catch (const CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "TRANSACTION NOT STARTED [WqTiiki]");
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "CopyData()");
        EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).className, "CWQTiiki");
    }
    EXPECT_EQ(Region("01").Sinkokusho.TeisyutuGengou, "5");
    EXPECT_EQ(ListColumns(*Region("01").ZeimuShoushoN), before);
    EXPECT_EQ(data_.Column("WqTiiki", "Code", Where()), std::vector<std::string>{"09"});
}

// A calculator still on the closed year would give the certificates last year's
// declaration; the carry stops before anything changes. A version-0 certificate needs
// no declaration year.
TEST_F(CWQTiikiCopyTest, ACalculatorStillOnTheClosedYearIsRefusedForCertificatesThatNeedIt) {
    CalculatorOn(20240401, 20250331);
    AddCertificate("01", 2);
    const std::vector<std::string> before = ListColumns(*Region("01").ZeimuShoushoN);
    data_.DB().StartTransaction();
    try {
        table_.CopyData(nullptr, Ymd(20240401), Ymd(20250401));
        ADD_FAILURE() << "carried with the closed year's declaration";
    } catch (const CWQException& e) {
        EXPECT_EQ(e.GetMessage(), "NENDODATA ERROR [20250331][20250401]");
    }
    data_.DB().Rollback();
    EXPECT_EQ(ListColumns(*Region("01").ZeimuShoushoN), before);
    EXPECT_EQ(Region("01").Sinkokusho.TeisyutuGengou, "5");
    EXPECT_EQ(data_.Count("WqTiiki", Where()), 0);

    Region("01").ZeimuShoushoN->YousikiVersion = 0;
    Carry(Ymd(20240401), Ymd(20250401));
    EXPECT_EQ(Region("01").ZeimuShoushoN->ZeiNen[0].Nenbun, "");
    EXPECT_EQ(data_.Column("WqZeimuShoushoN", "Nenbun1", Where()), std::vector<std::string>{""});
}

}  // namespace
}  // namespace wq
