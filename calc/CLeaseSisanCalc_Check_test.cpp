// The lease record check, the normalisation of transfers and the list conditions.
#include <gtest/gtest.h>

#include <functional>

#include "calc/CLeaseSisanCalc.h"
#include "calc/CLeaseSisanCalc_TestBase.h"
#include "model/SISAN.h"

namespace wq {
namespace {

// Fixture for the record check and the list conditions, and base of LeaseIdouTest. It adds an
// asset type that the kind check accepts, so the tests can start from a lease without errors.
class LeaseCheckTest : public testing::LeaseSisanTestBase {
protected:
    void SetUp() override {
        LeaseSisanTestBase::SetUp();
        tangible.BunriuKubun = 1;
        tangible.Shoukyakukubun = 1;
    }

    // A clean lease with its computed fields current.
    LEASESISAN Clean() {
        LEASESISAN r = Quarterly();
        // Linked before CalcAll, so the computed fields are worked out with the asset type already
        // in place.
        r.SisanSyuruiRecord = &tangible;
        calc.CalcAll(&r);
        return r;
    }

    SISANSYURUI tangible;
};

// Each case applies its change to a copy of one clean lease and compares the code, where 0 means
// no error. CalcAll is not run again after the change, so ErrorCheck meets the record as changed;
// that is how a case can set KeijyoukagakuKeisan directly.
TEST_F(LeaseCheckTest, ErrorCheckGivesTheFirstFailedCheck) {
    SISANSYURUI deferred;
    deferred.BunriuKubun = 4;
    deferred.Shoukyakukubun = 1;
    SISANSYURUI notDepreciated;
    notDepreciated.BunriuKubun = 1;
    notDepreciated.Shoukyakukubun = 2;
    SISANSYURUI investment;
    investment.BunriuKubun = 3;
    investment.Shoukyakukubun = 1;
    HONSITEN honsiten;
    // Era 5, year 5, 30 February: the parts are filled, but no such day exists and ymd is 0. The
    // check has to tell this from YMDDATA{}, which also has ymd 0 but is accepted as a contract
    // start.
    const YMDDATA notADate{0, 5, 5, 2, 30};

    struct Case {
        const char* what;
        std::function<void(LEASESISAN&)> change;
        int32_t code;
    };
    const Case cases[] = {
        {"clean", [](LEASESISAN&) {}, 0},
        {"no asset type", [](LEASESISAN& r) { r.SisanSyuruiRecord = nullptr; }, 1},
        // the kind is checked before any date
        {"kind 1 on a deferred asset",
         [&](LEASESISAN& r) {
             // Both faults are present at once. The bad contract start alone gives 11, so 28 here
             // pins down the order of the two checks.
             r.SisanSyuruiRecord = &deferred;
             r.KeiyakuKaisibi = notADate;
         },
         28},
        {"kind 2 on a type not depreciated",
         [&](LEASESISAN& r) {
             r.LeaseSisanKubun = 2;
             r.SisanSyuruiRecord = &notDepreciated;
         },
         28},
        {"kind 2 on an investment",
         [&](LEASESISAN& r) {
             r.LeaseSisanKubun = 2;
             r.SisanSyuruiRecord = &investment;
         },
         28},
        {"operating lease on a deferred asset", [&](LEASESISAN& r) { r.LeaseSisanKubun = 3; r.SisanSyuruiRecord = &deferred; }, 0},
        {"no code", [](LEASESISAN& r) { r.SisanCode.clear(); }, 4},
        {"negative count", [](LEASESISAN& r) { r.ShiharaiKaisuu = -1; }, 18},
        {"no payment", [](LEASESISAN& r) { r.ShiharaiKaisuu = 0; }, 18},
        {"count beyond a century", [](LEASESISAN& r) { r.ShiharaiKaisuu = CLeaseSisanCalc::kMaxShiharaiKaisuu + 1; }, 18},
        {"contract start not a date", [&](LEASESISAN& r) { r.KeiyakuKaisibi = notADate; }, 11},
        {"empty contract start", [](LEASESISAN& r) { r.KeiyakuKaisibi = YMDDATA{}; }, 0},
        {"contract end not a date", [&](LEASESISAN& r) { r.KeiyakuSyuuryoubi = notADate; }, 12},
        {"payment start not a date", [&](LEASESISAN& r) { r.ShiharaiKaisibi = notADate; }, 13},
        {"payments before the contract", [&](LEASESISAN& r) { r.ShiharaiKaisibi = Date(20230430); }, 26},
        {"payments after the contract", [&](LEASESISAN& r) { r.ShiharaiKaisibi = Date(20240501); }, 26},
        {"tax above the payment", [](LEASESISAN& r) { r.ShiharaiLease = 5000; }, 22},
        {"negative payment",
         [](LEASESISAN& r) {
             // The tax is set below the payment, -2 against -1, so that the fault of a tax above
             // the payment, code 22, is not present as well.
             r.ShiharaiLease = -1;
             r.ShouhizeiShiharaiLease = -2;
         },
         32},
        {"negative tax", [](LEASESISAN& r) { r.ShouhizeiShiharaiLease = -1; }, 33},
        {"total below its tax",
         [](LEASESISAN& r) {
             r.ShiharaiLeaseSougakuInputFlag = 1;
             r.ShiharaiLeaseSougaku = 30000;
         },
         15},
        {"total too large",
         [](LEASESISAN& r) {
             r.ShiharaiLeaseSougakuInputFlag = 1;
             r.ShiharaiLeaseSougaku = 1e12;
         },
         30},
        {"negative tax total",
         [](LEASESISAN& r) {
             r.ShouhizeiShiharaiLeaseSougakuInputFlag = 1;
             r.ShouhizeiShiharaiLeaseSougaku = -1;
         },
         35},
        {"negative guarantee", [](LEASESISAN& r) { r.ZankaHoshougaku = -1; }, 36},
        {"negative discount rate", [](LEASESISAN& r) { r.Waribikiritu = -1; }, 23},
        {"present value too large", [](LEASESISAN& r) { r.Genzaikati = 1e12; }, 43},
        {"nothing booked", [](LEASESISAN& r) { r.KeijyoukagakuKeisan = 0; }, 29},
        {"nothing booked, not capitalised",
         [](LEASESISAN& r) {
             // The same zero amount gives 29 in the case before. Only the kind differs, so the
             // booked amount is not required of kind 4.
             r.LeaseSisanKubun = 4;
             r.KeijyoukagakuKeisan = 0;
         },
         0},
        {"booked too large", [](LEASESISAN& r) { r.KeijyoukagakuKeisan = 1e12; }, 44},
        {"negative payments made", [](LEASESISAN& r) { r.KisyuShiharaiKaisuu = -1; }, 37},
        {"opening balance below its tax", [](LEASESISAN& r) { r.ShouhizeiKisyuShiharaiLeaseZandaka = 1; }, 16},
        {"negative opening balance",
         [](LEASESISAN& r) {
             // The balance of -2 stays above its tax of -3, so code 16 cannot apply and the
             // negative balance itself is reported.
             r.KisyuShiharaiLeaseZandaka = -2;
             r.ShouhizeiKisyuShiharaiLeaseZandaka = -3;
         },
         38},
        {"negative opening principal", [](LEASESISAN& r) { r.KisyuGanponSoutougaku = -1; }, 40},
        {"negative opening tax obligation", [](LEASESISAN& r) { r.KisyuShouhizeiSaimu = -1; }, 41},
        {"negative entered rate",
         [](LEASESISAN& r) {
             r.NenrisirituInputFlag = 1;
             r.Nenrisiritu = -1;
         },
         42},
        {"cancellation not a date", [&](LEASESISAN& r) { r.KaiyakuNengappi = notADate; }, 17},
        {"cancellation after the contract", [&](LEASESISAN& r) { r.KaiyakuNengappi = Date(20240501); }, 24},
        {"cancellation within the contract", [&](LEASESISAN& r) { r.KaiyakuNengappi = Date(20231015); }, 0},
        {"unknown head office", [](LEASESISAN& r) { r.HonsitenCode = "01"; }, 2},
        {"known head office",
         [&](LEASESISAN& r) {
             // The code alone gives 2 in the case before. Adding the record pointer clears it, so
             // a code counts as known through its linked record.
             r.HonsitenCode = "01";
             r.HonsitenRecord = &honsiten;
         },
         0},
        {"unknown department", [](LEASESISAN& r) { r.BumonCode = "02"; }, 3},
    };
    // Calculated once and then only copied: each case changes its own r, so no change carries over
    // into the next case.
    const LEASESISAN clean = Clean();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LEASESISAN r = clean;
        c.change(r);
        EXPECT_EQ(calc.ErrorCheck(&r), c.code);
    }
}

// Fixture for CalcIdou, which rewrites the transfer entries, the starting codes and the lease's
// current codes in place.
class LeaseIdouTest : public LeaseCheckTest {
protected:
    void SetUp() override {
        LeaseCheckTest::SetUp();
        ResetLease();
    }

    // A lease of office 01, department A and region T1 before any transfer.
    void ResetLease() {
        lease = Clean();
        // With this flag at 0 CalcIdou clears the transfer area instead of working through it, as
        // the first test shows.
        lease.IdouJissiFlag = 1;
        lease.IdouMaeHonsitenCode = "01";
        lease.IdouMaeHonsitenRecord = &office1;
        lease.IdouMaeBumonCode = "A";
        lease.IdouMaeTiikiCode = "T1";
    }

    // Enters a transfer in month i, counted from 0: the tests pair 6 with 10 July and 9 with 5
    // October. The department stays A, so an entry can differ from the starting codes only in
    // office or region.
    void Entry(int32_t i, int32_t ymd, const char* honsiten, HONSITEN* record, const char* tiiki = "T1") {
        IDOUDATA& e = lease.Idou.Edit(i);
        e.IdouInputFlag = 1;
        e.IdouNengappi = Date(ymd);
        e.IdouHonsitenCode = honsiten;
        e.IdouHonsitenRecord = record;
        e.IdouBumonCode = "A";
        e.IdouTiikiCode = tiiki;
    }

    HONSITEN office1;
    HONSITEN office2;
    LEASESISAN lease;
};

// Two ways to have no transfer: the flag is off, or the contract lies outside the year. Both
// return 0 and blank the entry already made; with the flag off the starting office is emptied too.
TEST_F(LeaseIdouTest, WithoutTransfersTheAreaIsCleared) {
    Entry(6, 20230710, "02", &office2);
    lease.IdouJissiFlag = 0;
    EXPECT_EQ(calc.CalcIdou(&lease), 0);
    EXPECT_EQ(lease.Idou[6].IdouInputFlag, 0);
    EXPECT_EQ(lease.Idou[6].IdouHonsitenCode, "");
    EXPECT_EQ(lease.IdouMaeHonsitenCode, "");

    // A contract that ended before the year holds no transfer of the year.
    ResetLease();
    Entry(6, 20230710, "02", &office2);
    // The contract now ends before the entry of 10 July 2023, while ResetLease has left the flag
    // at 1. CalcIdou has to switch it off itself.
    lease.KeiyakuKaisibi = Date(20200101);
    lease.KeiyakuSyuuryoubi = Date(20221231);
    EXPECT_EQ(calc.CalcIdou(&lease), 0);
    EXPECT_EQ(lease.IdouJissiFlag, 0);
    EXPECT_EQ(lease.Idou[6].IdouHonsitenCode, "");
}

// Office 01, department A and region T1 equal the starting codes, so neither entry changes
// anything. The months are then left blank rather than filled with office 01.
TEST_F(LeaseIdouTest, EntriesThatRepeatTheCodesInForceAreNoTransfer) {
    Entry(5, 20230610, "01", &office1);
    Entry(9, 20231005, "01", &office1);
    EXPECT_EQ(calc.CalcIdou(&lease), 0);
    EXPECT_EQ(lease.IdouJissiFlag, 0);
    for (const IDOUDATA& e : lease.Idou) {
        EXPECT_EQ(e.IdouInputFlag, 0);
        EXPECT_EQ(e.IdouHonsitenCode, "");
    }
}

// The contract runs from May: a transfer entered for March, or dated in May before the
// contract began, is dropped; July's move to office 02 stands, September's repeat of it
// is no transfer, and the months between carry the codes in force.
TEST_F(LeaseIdouTest, ATransferMovesTheLeaseAndFillsTheMonths) {
    Entry(2, 20230310, "09", nullptr);
    Entry(4, 20230415, "05", nullptr);
    Entry(6, 20230710, "02", &office2, "T2");
    Entry(8, 20230905, "02", &office2, "T2");
    EXPECT_EQ(calc.CalcIdou(&lease), 1);

    // Month 2 lies before the contract and stays blank. Month 4 below also loses its entry, but it
    // belongs to the lease's time and is filled with the starting office 01.
    EXPECT_EQ(lease.Idou[2].IdouInputFlag, 0);
    EXPECT_EQ(lease.Idou[2].IdouHonsitenCode, "");
    EXPECT_EQ(lease.Idou[4].IdouInputFlag, 0);
    EXPECT_EQ(lease.Idou[4].IdouNengappi, YMDDATA{});
    EXPECT_EQ(lease.Idou[4].IdouHonsitenCode, "01");
    EXPECT_EQ(lease.Idou[4].IdouHonsitenRecord, &office1);
    EXPECT_EQ(lease.Idou[5].IdouHonsitenCode, "01");
    EXPECT_EQ(lease.Idou[6].IdouInputFlag, 1);
    EXPECT_EQ(lease.Idou[6].IdouNengappi.ymd, 20230710);
    EXPECT_EQ(lease.Idou[8].IdouInputFlag, 0);
    // The office reached in July carries forward to the end of the year together with its record.
    // Month 8, whose repeated entry was dropped, is filled the same way.
    for (int32_t i = 7; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lease.Idou[i].IdouHonsitenCode, "02");
        EXPECT_EQ(lease.Idou[i].IdouHonsitenRecord, &office2);
        EXPECT_EQ(lease.Idou[i].IdouBumonCode, "A");
    }
    EXPECT_EQ(lease.HonsitenCode, "02");
    EXPECT_EQ(lease.HonsitenRecord, &office2);
    EXPECT_EQ(lease.BumonCode, "A");
    // No depreciated fixed asset behind the lease: regions are not kept.
    EXPECT_EQ(lease.IdouMaeTiikiCode, "");
    EXPECT_EQ(lease.Idou[6].IdouTiikiCode, "");
}

// Regions count for the fixed-asset tax only while the linked fixed asset is depreciated
// as a tangible asset: by declining balance yes, over the lease period no.
TEST_F(LeaseIdouTest, RegionsAreKeptForALinkedTangibleAsset) {
    struct Case {
        int32_t houhou;
        const char* tiiki;
    };
    const Case cases[] = {{1, "T2"}, {5, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.houhou);
        ResetLease();
        // The lease keeps the address of this local, so CalcIdou must run before the pass ends.
        // ResetLease starts the next pass afresh.
        SISAN sisan;
        sisan.Shoukyakukubun = 1;
        sisan.SisanSyuruiRecord = &tangible;
        sisan.ShoukyakuHouhou = c.houhou;
        lease.SisanRecord = &sisan;
        // Only the region differs from the starting codes, T2 against T1. Once regions are dropped
        // nothing differs, so method 5 must return 0.
        Entry(6, 20230710, "01", &office1, "T2");
        EXPECT_EQ(calc.CalcIdou(&lease), *c.tiiki != '\0' ? 1 : 0);
        EXPECT_EQ(lease.Idou[6].IdouTiikiCode, c.tiiki);
    }
}

// Kind 0 passes whatever the bounds, even Z to A, and kind 2 fails with empty ones. Kind 1 takes a
// range with both ends included, where an empty bound is open. Equal codes are decided by the
// second code: for A100 with 1, a lower bound of A100 with 2 shuts it out, while an upper bound of
// A100 with 1, or with none, lets it in.
TEST_F(LeaseCheckTest, CodeRange) {
    Business().BukatsuLength = 3;
    LEASESISAN r;
    r.SisanCode = "A100";
    r.SisanBukatuCode = "1";
    struct Case {
        int32_t kind;
        const char *from, *bukatuFrom, *to, *bukatuTo;
        int32_t pass;
    };
    const Case cases[] = {
        {0, "Z", "", "A", "", 1},        {2, "", "", "", "", 0},           {1, "", "", "", "", 1},
        {1, "A100", "", "A100", "", 1},  {1, "A101", "", "", "", 0},       {1, "", "", "A099", "", 0},
        {1, "A100", "2", "", "", 0},     {1, "A100", "", "A100", "1", 1},  {1, "A100", "", "A100", "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.from << "-" << c.bukatuFrom << " .. " << c.to << "-"
                                          << c.bukatuTo);
        EXPECT_EQ(calc.CheckCodeJyouken(&r, c.kind, c.from, c.bukatuFrom, c.to, c.bukatuTo), c.pass);
    }
}

// Kind 1 wants the pattern at the start of the text and kind 2 anywhere in it, so 本社 fails under 1
// and passes under 2. Kind 0 passes without a match, and kind 3 fails even on equal text. An empty
// pattern does not match x.
TEST_F(LeaseCheckTest, TextCondition) {
    struct Case {
        const char* text;
        int32_t kind;
        const char* pattern;
        int32_t pass;
    };
    const Case cases[] = {
        {"東京本社", 1, "東京", 1}, {"東京本社", 1, "本社", 0}, {"東京本社", 2, "本社", 1}, {"東京本社", 2, "大阪", 0},
        {"", 1, "", 1},             {"x", 2, "", 0},           {"x", 0, "y", 1},         {"x", 3, "x", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " " << c.kind << " " << c.pattern);
        EXPECT_EQ(calc.CheckMojiJyouken(c.text, c.kind, c.pattern), c.pass);
    }
}

// Two empty bounds ask for an empty date: 0 passes there, while 15 May 2023 does not.
TEST_F(LeaseCheckTest, EraDateRange) {
    const YMDDATA none{};
    const YMDDATA apr1{0, 5, 5, 4, 1};    // 令和5年4月1日
    const YMDDATA jun30{0, 5, 5, 6, 30};  // 令和5年6月30日
    const YMDDATA june{0, 5, 5, 6, 0};    // 令和5年6月, no day
    // The first of the month, 1 January 1989, lies outside this era, so as a lower bound this
    // becomes 8 January.
    const YMDDATA heisei1Jan{0, 4, 1, 1, 0};   // 平成 began on 8 January 1989
    const YMDDATA showa64Jan{0, 3, 64, 1, 0};  // 昭和 ended on 7 January 1989
    struct Case {
        int32_t kind;
        int32_t ymd;
        // One flag fills three arguments of CheckYMDJyouken, so these cases do not cover dates
        // given only in part.
        int32_t given;
        YMDDATA from, to;
        int32_t pass;
    };
    const Case cases[] = {
        {0, 20990101, 1, apr1, jun30, 1},
        {2, 20230515, 1, apr1, jun30, 0},
        {1, 20230515, 1, apr1, jun30, 1},
        {1, 20230331, 1, apr1, jun30, 0},
        {1, 20230701, 1, apr1, jun30, 0},
        // an empty date passes one open bound only
        {1, 0, 0, apr1, jun30, 0},
        {1, 0, 0, apr1, none, 1},
        {1, 0, 0, none, none, 1},
        {1, 20230515, 1, none, none, 0},
        // a month without day runs to its end
        {1, 20230630, 1, apr1, june, 1},
        {1, 20230701, 1, apr1, june, 0},
        // at an era's edges: the era's own first and last day
        {1, 19890107, 1, heisei1Jan, none, 0},
        {1, 19890108, 1, heisei1Jan, none, 1},
        {1, 19890107, 1, none, showa64Jan, 1},
        {1, 19890108, 1, none, showa64Jan, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " " << c.ymd << " given " << c.given);
        EXPECT_EQ(calc.CheckYMDJyouken(c.kind, c.ymd, c.given, c.given, c.given, c.from, c.to), c.pass);
    }
    // Year 5 of era 5 is 2023. A day the calendar lacks gives 0, as below, and does not roll over
    // into March.
    EXPECT_EQ(calc.GetWarekiYMD(5, 5, 4, 1), 20230401);
    EXPECT_EQ(calc.GetWarekiYMD(5, 5, 2, 30), 0);
    int32_t edge = 0;
    // The result places a month against its era: 2 when the era begins in it, 3 when the era ends
    // in it, 1 for a month inside and 0 for one outside. With 2 and 3, edge receives the era's
    // first or last day.
    EXPECT_EQ(calc.CheckWarekiMonth(4, 1, 1, &edge), 2);
    EXPECT_EQ(edge, 19890108);
    EXPECT_EQ(calc.CheckWarekiMonth(4, 31, 4, &edge), 3);
    EXPECT_EQ(edge, 20190430);
    EXPECT_EQ(calc.CheckWarekiMonth(4, 31, 5, &edge), 0);
    EXPECT_EQ(calc.CheckWarekiMonth(4, 10, 6, &edge), 1);
}

}  // namespace
}  // namespace wq
