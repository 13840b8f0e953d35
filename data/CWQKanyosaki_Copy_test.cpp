// The settings carried into the next fiscal year: the interim date of the new year by
// business kind and year length, the filing date across a change of western year, the
// calculation dates and periods moved, the narrowing and search conditions cleared, and
// every other column as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/CWQException.h"
#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "data/testing/KanyosakiColumnProbe.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

using testing::ColumnTexts;
using testing::FieldText;
using testing::FillEveryColumn;

// Runs CopyData on settings whose fiscal year has already been moved on and checks what changed
// and what did not. Three table-driven tests cover the interim date, the filing date and the
// refused years, each case with its own registry home and settings object. A fixture fills a
// record, keeps a copy, carries it once in SetUp and lets four tests look at different parts of
// the result. The date helper has the calculator add the era fields to a plain number, because the
// comparisons take whole YMDDATA values.
YMDDATA Ymd(int32_t ymd) {
    YMDDATA d;
    d.ymd = ymd;
    CWQYMDCalc().SetWareki(&d);
    return d;
}

// The data set has put the new year into the record before the carry.
void NewYear(KANYOSAKI& k, int32_t hojinKojinKubun, int32_t from, int32_t to) {
    // The kind is 1 for a corporation and 2 for an individual; CopyData looks for an interim date
    // only when it is 1.
    k.HojinKojinKubun = hojinKojinKubun;
    k.JigyonendoFrom = Ymd(from);
    k.JigyonendoTo = Ymd(to);
}

// Era number expected for dates from 1 May 2019 on, and also for the latest era, which CopyData
// puts into an interim date that is otherwise unset.
constexpr int32_t kReiwa = 5;

TEST(CWQKanyosakiCopyTest, TheInterimDateIsThatOfACorporationsTwelveMonthYearOnly) {
    struct Case {
        const char* what;
        int32_t kind, from, to;
        YMDDATA interim;
    };
    // The year from 1 April 2025 has its first six months end on 30 September 2025, in era year
    // 2025 - 2018 = 7. The year from 1 January 2019 starts in the previous era, but its six months
    // end on 30 June 2019, after the change, so year 1 of the new era is expected. The other three
    // cases have no interim date: all fields are zero except the era number.
    const Case cases[] = {
        {"corporation, 1 April to 31 March", 1, 20250401, 20260331, {20250930, kReiwa, 7, 9, 30}},
        {"the interim date takes its own era", 1, 20190101, 20191231, {20190630, kReiwa, 1, 6, 30}},
        {"corporation, six months", 1, 20250101, 20250630, {0, kReiwa, 0, 0, 0}},
        {"corporation, fourteen months", 1, 20250101, 20260228, {0, kReiwa, 0, 0, 0}},
        {"individual", 2, 20250101, 20251231, {0, kReiwa, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ScopedRegistryHome home;
        CWQKanyosaki settings;
        KANYOSAKI& k = *settings.GetData();
        // An interim date left from the closed year, so the cases without one show that the old
        // value is replaced and not merely that the field was empty.
        k.CyuukannYMD = Ymd(20240930);
        NewYear(k, c.kind, c.from, c.to);
        // The closed start plays no part in the interim date; CopyData uses it only to decide
        // about the filing date.
        settings.CopyData(Ymd(20240401));
        EXPECT_EQ(k.CyuukannYMD, c.interim);
    }
}

TEST(CWQKanyosakiCopyTest, TheFilingDateIsClearedWhenTheWesternYearChanges) {
    struct Case {
        const char* what;
        YMDDATA closedStart;
        int32_t from, to;
        bool kept;
    };
    // Only the calendar years of the two start dates count, not the lengths of the fiscal years. A
    // closed start of 1 January 2025 and a new start of 1 July 2025 both lie in 2025, so the
    // filing date stays. 平成 30 is 1988 + 30 = 2018 against a new start in 2019, so it goes; 令和 7
    // is 2018 + 7 = 2025, the same year as the new start, so it stays.
    const Case cases[] = {
        {"twelve months into the next calendar year", Ymd(20240401), 20250401, 20260331, false},
        {"a calendar year into the next", Ymd(20240101), 20250101, 20251231, false},
        {"a short year followed in the same calendar year", Ymd(20250101), 20250701, 20260630, true},
        // A closed start handed over as its era fields alone, or as its number alone.
        {"era fields of 令和 7", YMDDATA{0, kReiwa, 7, 1, 1}, 20250701, 20260630, true},
        {"era fields of 平成 30", YMDDATA{0, 4, 30, 4, 1}, 20190401, 20200331, false},
        {"the number alone", YMDDATA{20250101, 0, 0, 0, 0}, 20250701, 20260630, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ScopedRegistryHome home;
        CWQKanyosaki settings;
        KANYOSAKI& k = *settings.GetData();
        NewYear(k, 1, c.from, c.to);
        k.TeisyutuGengou = kReiwa;
        k.TeisyutuYY = 7;
        k.TeisyutuMM = 5;
        k.TeisyutuDD = 31;
        settings.CopyData(c.closedStart);
        // The four fields are compared together, so a date cleared only in part fails in either
        // kind of case.
        const std::vector<int32_t> filing = {k.TeisyutuGengou, k.TeisyutuYY, k.TeisyutuMM, k.TeisyutuDD};
        EXPECT_EQ(filing, c.kept ? (std::vector<int32_t>{kReiwa, 7, 5, 31}) : (std::vector<int32_t>{0, 0, 0, 0}));
    }
}

// The columns the carry sets; every other column of the record keeps its value.
const std::set<std::string> kCarried = {
    "WqKanyosaki.CyuukannYMD",
    "WqKanyosaki.DaiKeisanSiteibiYMD",
    "WqKanyosaki.BepKeisanSiteibi",
    "WqKanyosaki.IkkatuKeisanSiteibi",
    "WqKanyosaki.TeisyutuGengou",
    "WqKanyosaki.TeisyutuYY",
    "WqKanyosaki.TeisyutuMM",
    "WqKanyosaki.TeisyutuDD",
    "WqShougakuInfo.KeisanSiteibi",
    "WqJyokyosaimuInfo.KeisanSiteibi",
    "WqLeaseBukkenDaichoInfo.KeisanSiteibi",
    "WqGensonInfo.KeisanSiteibi",
    "WqGetujiLeaseInfo.KeisanSiteibiFrom",
    "WqGetujiLeaseInfo.KeisanSiteibiTo",
    "WqGetugakuInfo.KeisanSiteibiFrom",
    "WqGetugakuInfo.KeisanSiteibiTo",
    "WqGetugakuInfo.CalcKessannKubun",
    "WqShiwakeData.OutputKikanFrom",
    "WqShiwakeData.OutputKikanTo",
    "WqShiwakeData.OutputKikan",
};

// Areas whose narrowing columns (named Shiborikomi...) are cleared, and the search table,
// cleared whole.
bool IsCleared(const std::string& tableColumn) {
    // WqGetujiLeaseInfo.KeisanSiteibiTo, for example, splits at the dot into its table and the
    // column KeisanSiteibiTo. It is not cleared, as the column lacks the narrowing prefix.
    const std::string column = tableColumn.substr(tableColumn.find('.') + 1);
    const std::string table = tableColumn.substr(0, tableColumn.find('.'));
    if (table == "WqKensakujouken") return true;
    // CopyData resets the narrowing of these three areas only. A column so named in another table
    // counts as kept and has to be unchanged.
    const bool narrowed = table == "WqGetujiLeaseInfo" || table == "WqLeaseBukkenDaichoInfo" ||
                          table == "WqLeaseSaimuHensaiyoteiInfo";
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    return narrowed && column.rfind("Shiborikomi", 0) == 0;
}

// Carries a filled record from the year starting 1 April 2024 into the one starting 1 April 2025.
// Googletest builds a new fixture for each test, so no test sees changes made by another.
class CWQKanyosakiCopyAllTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fill runs first so that it cannot overwrite the business kind and fiscal dates set
        // next, on which CopyData depends.
        FillEveryColumn(k());
        NewYear(k(), 1, 20250401, 20260331);
        // Set by hand to values other than zero, so that the first test can tell a kept field from
        // a cleared one.
        k().SyotokuSyurui = 3;
        k().DaiJyokyosaimuCopyFlag = 1;
        // Copied after the new year is in place, so a difference between the two records comes
        // from CopyData alone.
        before_ = k();
        settings_.CopyData(Ymd(20240401));
    }

    KANYOSAKI& k() { return *settings_.GetData(); }

    // The settings object reads the registry when it is made.
    testing::ScopedRegistryHome home_;
    // Members are constructed in the order they are declared, so this one has to stay below home_.
    CWQKanyosaki settings_;
    KANYOSAKI before_;
};

TEST_F(CWQKanyosakiCopyAllTest, EveryColumnTheCarryDoesNotSetKeepsItsValue) {
    const std::vector<std::string> was = ColumnTexts(before_);
    const std::vector<std::string> is = ColumnTexts(k());
    ASSERT_EQ(was.size(), is.size());
    size_t kept = 0;
    for (size_t i = 0; i < was.size(); ++i) {
        // A text has the form of name, " = " and value; the part before the first separator is the
        // name the two filters know.
        const std::string name = was[i].substr(0, was[i].find(" = "));
        if (kCarried.count(name) != 0 || IsCleared(name)) continue;
        // Both lists come from the same function, so equal positions mean the same column, and a
        // failure prints the name with both values.
        EXPECT_EQ(is[i], was[i]);
        ++kept;
    }
    // Without a lower bound the test would also pass if the filters skipped nearly every column
    // and hardly anything was compared.
    EXPECT_GT(kept, 300u);
    // Fields of the business master and those without a column.
    for (const auto& c : KanyosakiMasterFields().columns)
        EXPECT_EQ(FieldText(c.field(k())), FieldText(c.field(before_))) << c.column;
    // One month's entry is checked as a sample of the monthly periods, which CopyData leaves
    // alone.
    EXPECT_EQ(k().NendoMonth[3].NendoTo, before_.NendoMonth[3].NendoTo);
    EXPECT_EQ(k().SyotokuSyurui, 3);
    EXPECT_EQ(k().DaiJyokyosaimuCopyFlag, 1);
}

TEST_F(CWQKanyosakiCopyAllTest, CalculationDatesAndPeriodsMoveToTheNewYear) {
    const YMDDATA from = Ymd(20250401), to = Ymd(20260331);
    // The seven single calculation dates and the three period ends all take the last day of the
    // new year.
    for (const YMDDATA* date : {&k().DaiKeisanSiteibiYMD, &k().BepKeisanSiteibi, &k().IkkatuKeisanSiteibi,
                                &k().ShougakuInfo.KeisanSiteibi, &k().JyokyosaimuInfo.KeisanSiteibi,
                                &k().LeaseBukkenDaichoInfo.KeisanSiteibi, &k().GensonInfo.KeisanSiteibi,
                                &k().GetujiLeaseInfo.KeisanSiteibiTo, &k().GetugakuInfo.KeisanSiteibiTo,
                                &k().ShiwakeData.OutputKikanTo})
        EXPECT_EQ(*date, to);
    for (const YMDDATA* date :
         {&k().GetujiLeaseInfo.KeisanSiteibiFrom, &k().GetugakuInfo.KeisanSiteibiFrom, &k().ShiwakeData.OutputKikanFrom})
        EXPECT_EQ(*date, from);
    EXPECT_EQ(k().ShiwakeData.OutputKikan, 0);
    // The carry sets this to 1 whatever the closed year had chosen.
    EXPECT_EQ(k().GetugakuInfo.CalcKessannKubun, 1);
    EXPECT_EQ(k().CyuukannYMD, Ymd(20250930));
    // The closed year starts in 2024 and the new one in 2025, so the filing date is dropped.
    EXPECT_EQ(k().TeisyutuGengou + k().TeisyutuYY + k().TeisyutuMM + k().TeisyutuDD, 0);
}

TEST_F(CWQKanyosakiCopyAllTest, LeaseNarrowingIsCleared) {
    const WQGETUJILEASEINFO& g = k().GetujiLeaseInfo;
    EXPECT_EQ(g.ShiborikomiSisanCodeKubun + g.ShiborikomiSisanMeishouKubun + g.ShiborikomiKeiyakubangouKubun, 0);
    // The joined text is empty only if each of its parts is, so one comparison covers six fields.
    EXPECT_EQ(g.ShiborikomiSisanCode1 + g.ShiborikomiSisanBukatuCode1 + g.ShiborikomiSisanCode2 +
                  g.ShiborikomiSisanBukatuCode2 + g.ShiborikomiSisanMeishou + g.ShiborikomiKeiyakubangou,
              "");
    // Kept: what is not narrowing.
    EXPECT_EQ(g.SisanBunruiSyukei, before_.GetujiLeaseInfo.SisanBunruiSyukei);
    // Backs up the line before it: if the fill had left 0 here, two equal zeros would not show
    // that the value was kept.
    EXPECT_NE(g.SisanBunruiSyukei, 0);

    const WQLEASEBUKKENDAICHOINFO& d = k().LeaseBukkenDaichoInfo;
    EXPECT_EQ(d.ShiborikomiKaiyakuNengappiKubun + d.ShiborikomiBikou2Kubun + d.ShiborikomiBikouKubun, 0);
    EXPECT_EQ(d.ShiborikomiBikou1 + d.ShiborikomiBikou3 + d.ShiborikomiSisanMeishou, "");
    // The whole dates, the number the columns do not hold included.
    for (const YMDDATA* date : {&d.ShiborikomiKeiyakuKaishibi1, &d.ShiborikomiKeiyakuShuuryoubi2,
                                &d.ShiborikomiShiharaiKaishibi1, &d.ShiborikomiKaiyakuNengappi2})
        EXPECT_EQ(*date, YMDDATA{});
    // These two fields are neither narrowing nor calculation dates, so they keep their values
    // although the area around them is partly cleared.
    EXPECT_EQ(d.TaisyouKikan, before_.LeaseBukkenDaichoInfo.TaisyouKikan);
    EXPECT_EQ(d.MikeikaTaishougaiDispKubun, before_.LeaseBukkenDaichoInfo.MikeikaTaishougaiDispKubun);

    const WQLEASESAIMUHENSAIYOTEIINFO& h = k().LeaseSaimuHensaiyoteiInfo;
    // The contract start fields are reset one by one and the asset code fields with the shared
    // INFOSHIBORIKOMI part, so a field of each kind is checked.
    EXPECT_EQ(h.ShiborikomiKeiyakuKaishibiKubun + h.ShiborikomiSisanCodeKubun, 0);
    EXPECT_EQ(h.ShiborikomiKeiyakuKaishibi2, YMDDATA{});
    EXPECT_EQ(h.ShiborikomiSisanCode2, "");
}

TEST_F(CWQKanyosakiCopyAllTest, SearchConditionsAreClearedAndEveryChoiceSelectsAll) {
    const WQKENSAKUJOUKEN& q = k().Kensakujouken;
    // The search record is replaced whole by an empty one, so samples of its conditions, texts,
    // dates and amounts are enough.
    EXPECT_EQ(q.SisanCodeJyouken + q.Memo3Jyouken + q.ToukishoukyakugakuJyouken1 + q.ToukishoukyakugakuJyouken2, 0);
    EXPECT_EQ(q.TaiyouNennsuuHenkouKubun + q.AssyukuKichou + q.MemoKubetu + q.TaiyouNennsuuFrom, 0);
    EXPECT_EQ(q.SisanCodeFrom + q.SaimokuMei + q.Memo2, "");
    EXPECT_EQ(q.JyokyakuNengappiTo, YMDDATA{});
    EXPECT_EQ(q.SyutokukakakuTo, 0.0);
    EXPECT_EQ(q.KisyuchoubokakakuFrom, 0.0);
    // The asset lists' conditions on transfers go with the others.
    EXPECT_EQ(q.IdouUmuJyouken + q.SisanIdouJyouken + q.GonenKintouKaiteiShoukyakuJyouken, 0);
    // Twelve zeros are expected; a carry that took the search defaults from the template of a new
    // data set would fail here.
    EXPECT_EQ(q.ShoukyakuhouhouPRFlag, (std::array<int32_t, 12>{}));
    for (int32_t choice : {q.PRChoiceSisansyurui, q.PRChoiceShoukyakuHouhou, q.PRChoiceHonsiten, q.PRChoiceBumon,
                           q.PRChoiceTiiki, q.PRChoiceTiikiZenkai, q.ChoiceHonsitenNasiFlag, q.ChoiceBumonNasiFlag,
                           q.ChoiceTiikiNasiFlag, q.ChoiceTiikiZenkaiNasiFlag})
        EXPECT_EQ(choice, 1);
}

TEST(CWQKanyosakiCopyTest, ANewYearWithoutDatesIsRefusedBeforeAnythingChanges) {
    struct Case {
        int32_t from, to;
    };
    // Each case meets one of the three conditions for refusal: no start, no end, and an end of 31
    // March 2025, one day before the start.
    for (const Case& c : {Case{0, 20260331}, Case{20250401, 0}, Case{20250401, 20250331}}) {
        SCOPED_TRACE(c.from);
        testing::ScopedRegistryHome home;
        CWQKanyosaki settings;
        KANYOSAKI& k = *settings.GetData();
        FillEveryColumn(k);
        // A missing date is written as an empty YMDDATA, so the calculator is not asked for the
        // era of day 0.
        k.JigyonendoFrom = c.from == 0 ? YMDDATA{} : Ymd(c.from);
        k.JigyonendoTo = c.to == 0 ? YMDDATA{} : Ymd(c.to);
        const std::vector<std::string> before = ColumnTexts(k);
        try {
            settings.CopyData(Ymd(20240401));
            // Reached only if nothing was thrown. ADD_FAILURE records the failure and goes on, so
            // the comparison after the try block still runs.
            ADD_FAILURE() << "carried into no year";
        } catch (const CWQException& e) {
            // Only the start of the message is compared, since the two dates after it differ from
            // case to case.
            EXPECT_EQ(e.GetMessage().rfind("JIGYONENDO ERROR", 0), 0u) << e.GetMessage();
            // The last trace entry is expected to be the one for CopyData, under the name its
            // WQ_CATCH gives.
            EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).function, "CopyData()");
            EXPECT_EQ(e.GetTrace(e.GetTraceCount() - 1).className, "CWQKanyosaki");
        }
        // The dates are checked before the first assignment, so a refused carry must leave all
        // columns as they were.
        EXPECT_EQ(ColumnTexts(k), before);
    }
}

}  // namespace
}  // namespace wq
