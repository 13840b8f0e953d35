// The arithmetic every fixed-asset line of the depreciation statement must keep, over every
// line of every sample individual and of a synthetic business given special and extra
// depreciation of every kind: the ordinary and the special column add up to the year's
// depreciation; the necessary expense is that times the business-use share, rounded by
// the business's rule; the closing value is the opening value less the year's
// depreciation, and never below the memorandum value. The lines are made by the export's
// own builder after a real load, and read as the file writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "calc/CSisanCalc.h"
#include "calc/SisanRules.h"
#include "core/CWQDB.h"
#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "dataset/CWQData.h"
#include "export/CWQDataExport.h"
#include "export/CWQOutPutB30S3XXX.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQSisan.h"
#include "sample/WqSample.h"
#include "sample/WqSyntheticAssets.h"

namespace wq {
namespace {

// A share text ("70", "000100.00") in hundredths.
int64_t Hundredths(const std::string& text) { return std::llround(std::atof(text.c_str()) * 100); }

// amount x bunsi / bunbo in whole yen, rounded by the business's kind: 1 down, 2 up, 3
// half up; worked in integers so that no binary fraction decides a rounding.
int64_t Share(int64_t amount, const std::string& bunsi, const std::string& bunbo, int32_t hasuu) {
    const int64_t n = amount * Hundredths(bunsi);
    const int64_t d = Hundredths(bunbo);
    const int64_t whole = n / d;
    const int64_t rest = n % d;
    if (hasuu == 2) return whole + (rest > 0 ? 1 : 0);
    if (hasuu == 3) return whole + (2 * rest >= d ? 1 : 0);
    return whole;
}

int64_t Yen(const std::string& text) { return text.empty() ? 0 : std::stoll(text); }

// How many asset lines had something in each column, so that a run cannot pass by
// having no lines of a kind.
struct Seen {
    int32_t lines = 0;
    int32_t special = 0;
    int32_t shared = 0;     // lines with a business-use share below 100%
    int32_t increase = 0;   // lines with an increase
    int32_t leaseEnds = 0;  // leases that end within the year or before it
};

// A month as a count of months since year 0.
int32_t MonthIndex(int32_t ymd) { return ymd / 10000 * 12 + ymd / 100 % 100 - 1; }

class WqStatementLinesTest : public ::testing::Test {
protected:
    void Open(CWQData& data, const WqSampleEnvironment& env, const std::string& code) {
        for (const WqSampleDataSet& d : env.dataSets) {
            if (d.code != code) continue;
            data.CreateClass();
            data.SetShowProgress(0);
            ASSERT_EQ(data.GetDB()->SetDBInfoDefault(), 1);
            data.GetDB()->SetDataKey(d.dataKey);
            data.ReadData(1);
            // As the controller starts the conditions: the year's last day, every link target.
            KANYOSAKI& k = *data.GetKanyosaki()->GetData();
            k.BepKeisanSiteibi = k.JigyonendoTo;
            return;
        }
        FAIL() << "no business " << code;
    }

    // The synthetic business of 600 assets, in a home of its own.
    void OpenSynthetic(CWQData& data) {
        const auto home = home_.Dir() / "synthetic";
        const WqSampleEnvironment env = WqMakeSyntheticEnvironment(home, 600);
        ::setenv("TOLVE_HOME", home.c_str(), 1);
        Open(data, env, kSyntheticBusinessCode);
    }

    // Builds the statement of the loaded business and checks each fixed-asset line.
    Seen CheckLines(CWQData& data) {
        Seen seen;
        const KANYOSAKI& k = *data.GetKanyosaki()->GetData();
        // The memorandum value of each asset as the load worked it out.
        std::map<std::string, double> memorandum;
        CWQSisan& table = *data.GetSisan();
        for (int32_t i = 0; i < table.GetDataCount(); ++i) {
            const SISAN& s = *table.GetDataFromIndex(i);
            memorandum[s.SisanCode + "-" + s.SisanBukatuCode] = s.ZanzonBokaKingaku;
        }

        CWQDataExport exporter;
        exporter.SetData(&data);
        EXPECT_GT(exporter.MakeOutPutData(), 0);
        if (exporter.GetOutPut() == nullptr) return seen;
        for (const PRLINE* line : exporter.GetOutPut()->GetLineArray()) {
            if (line->GyouKubun != GYOU_SISAN) continue;
            const SISANLINE& s = *line->SisanData;
            SCOPED_TRACE(s.SisanCode);
            ++seen.lines;
            // What the file holds: FUTUUSYOUKYAKUHI from the ordinary amount, the special
            // column, the expense and the closing value from the line's items, and the
            // opening value (the cost for an asset bought in the year).
            const int64_t ordinary = static_cast<int64_t>(s.FutuuShoukyakuhi);
            const int64_t special = Yen(exporter.GetItemString(item::WarimasiSyoukyakuhi, line));
            const int64_t expense = Yen(exporter.GetItemString(item::HituyouKeihi, line));
            const int64_t closing = Yen(exporter.GetItemString(item::MisyoukyakuZandaka, line));
            const int64_t opening =
                static_cast<int64_t>(s.DataKubunSyutoku == 2 ? s.ChouboSyutokukakaku : s.Kisyuchoubokakaku);
            const int64_t year = static_cast<int64_t>(s.ToukiShoukyakugaku);
            if (special > 0) ++seen.special;
            if (Hundredths(s.JigyouSenyouWariaiBunsi) != Hundredths(s.JigyouSenyouWariaiBunbo)) ++seen.shared;

            EXPECT_EQ(ordinary + special, year) << "ordinary " << ordinary << " special " << special;
            // The ordinary column is the computed depreciation and the increase.
            EXPECT_EQ(s.FutuuShoukyakuhi, s.SansyutuShoukyakugaku + s.ZoukaShoukyakugaku);
            if (s.ZoukaShoukyakugaku != 0 || s.ZoukaInput != 0) ++seen.increase;
            if (s.ShoukyakuHouhou == sisan::kHouhouLease) CheckLease(s, k, year, seen);
            EXPECT_EQ(expense, Share(year, s.JigyouSenyouWariaiBunsi, s.JigyouSenyouWariaiBunbo, k.HasuuSyoukyaku));
            // A disposal takes the rest of the value off the books.
            if (s.JyokyakuKubun == 1 || s.YuushiUmn == 1) continue;
            EXPECT_EQ(closing, opening - year);
            if (s.Shoukyakukubun == 1) {
                // The floor: 5% of the cost for an old asset not yet in its five-year tail,
                // else the memorandum value; a value already below it stays where it is.
                const double memo = memorandum[s.SisanCode + "-" + s.SisanBukatuCode];
                const bool old = s.SyutokuNengappi.ymd < sisan::kRules2007 && s.KintouShoukyaku5Nen != 1;
                const int64_t floor = static_cast<int64_t>(old ? std::max(memo, s.Sashihikikagaku5Per) : memo);
                EXPECT_GE(closing, std::min(opening, floor)) << "floor " << floor;
                // Nor does the limit reach below it, where no shortfall or reserve comes in.
                if (s.KisyuShoukyakuKafusoku == 0 && s.AssyukuKeiriKubun == 0) {
                    EXPECT_LE(static_cast<int64_t>(s.ShoukyakuGendogaku), std::max<int64_t>(0, opening - floor))
                        << "floor " << floor;
                }
            }
        }
        return seen;
    }

    // A lease bought and put in service on the first of a month is depreciated for the
    // months of the year up to its last one and no further: cost x months / lease months
    // at most, whatever its earlier years left.
    static void CheckLease(const SISANLINE& s, const KANYOSAKI& k, int64_t year, Seen& seen) {
        const int32_t start = MonthIndex(s.SyutokuNengappi.ymd);
        const int32_t last = start + s.TaiyouNennsuu - 1;
        const int32_t from = std::max(start, MonthIndex(k.JigyonendoFrom.ymd));
        const int32_t to = std::min(last, MonthIndex(k.BepKeisanSiteibi.ymd));
        const int32_t months = std::max(0, to - from + 1);
        if (last < MonthIndex(k.BepKeisanSiteibi.ymd)) ++seen.leaseEnds;
        EXPECT_EQ(s.ShoukyakuTukisuu, months);
        const double most = std::ceil(s.KaiteiSyutokugaku * months / s.TaiyouNennsuu);
        EXPECT_LE(static_cast<double>(year), most) << months << " months";
    }

    wq::testing::ScopedRegistryHome home_;
    std::vector<std::string> boxes_;
    ScopedMessageBoxHandler handler_{[this](const std::string& text, const std::string&, uint32_t) {
        boxes_.push_back(text);
        return IDOK;
    }};
};

TEST_F(WqStatementLinesTest, EveryLineOfEverySampleIndividualAddsUp) {
    const auto home = home_.Dir() / "sample";
    const WqSampleEnvironment env = WqMakeSampleEnvironment(home);
    ::setenv("TOLVE_HOME", home.c_str(), 1);
    int32_t lines = 0;
    for (const WqSampleDataSet& d : env.dataSets) {
        // The corporation's assets go to its annex-16 forms, not to this statement.
        if (d.hojinKojinKubun != 2) continue;
        SCOPED_TRACE(d.code);
        CWQData data;
        Open(data, env, d.code);
        lines += CheckLines(data).lines;
    }
    EXPECT_GT(lines, 20);
}

// Special and extra depreciation as a person may enter them, given in turn to the
// synthetic business's depreciable assets: first-year special depreciation by a share of
// the cost, 100%, or entered (the book value less the ordinary depreciation, the usual
// entry of a write-off, which the memorandum value must cap; half of it; a little), on
// assets put in service in the year and once on ones of earlier years; extra depreciation
// by a share and entered; each booked as depreciation, as a reserve or with no way of
// booking set; and a shortfall carried in.
struct Kind {
    int32_t kubun;    // 0 none, 1 special, 2 extra
    int32_t wariai;
    int32_t entered;  // 0 computed; 1 book value less ordinary; 2 half of that; 3 10,000 yen
    int32_t keiri;
    bool shortfall;   // a fifth of the opening value carried in as a shortfall
    bool inYear;      // put in service in the year
};

const Kind kKinds[] = {
    {1, 30, 0, 1, false, true}, {1, 100, 0, 1, false, true}, {1, 0, 1, 1, false, true},
    {1, 0, 2, 1, false, true},  {1, 0, 3, 1, false, true},   {1, 30, 0, 2, false, true},
    {1, 30, 0, 0, false, true}, {1, 30, 0, 1, false, false}, {2, 20, 0, 1, false, false},
    {2, 0, 3, 1, false, false}, {2, 20, 0, 2, false, false}, {2, 0, 1, 1, false, true},
    {0, 0, 0, 1, true, false},  {2, 20, 0, 1, true, false},  {0, 0, 0, 1, false, false},
};

// What the classes below that change the synthetic business's assets share: a calculator
// set to the loaded year's end, and dates with their era fields.
class AssetChanges {
public:
    explicit AssetChanges(CWQData& data) : data_(data) {
        const KANYOSAKI& k = *data.GetKanyosaki()->GetData();
        calc_.SetData(&data);
        calc_.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
        calc_.SetKeisanSiteibi(k.JigyonendoTo.ymd, 2, 1);
    }

protected:
    YMDDATA Date(int32_t ymd) const {
        YMDDATA d;
        d.ymd = ymd;
        data_.GetYMDCalc()->SetWareki(&d);
        return d;
    }

    CWQData& data_;
    CSisanCalc calc_;
};

class SpecialKinds : AssetChanges {
public:
    using AssetChanges::AssetChanges;

    void Give(SISAN& s, const Kind& kind, int32_t index) {
        if (kind.inYear) {
            // Bought and put in service on the first of a month of the year.
            const int32_t ymd = data_.GetKanyosaki()->GetData()->JigyonendoFrom.ymd + (index % 12) * 100;
            s.SyutokuNengappi = Date(ymd);
            s.KyouyouNengappi = Date(ymd);
            s.Kisyuchoubokakaku = 0;
        }
        // The ordinary depreciation the entered amounts are measured against.
        SISAN plain = s;
        calc_.CalcAll(&plain);
        const double boka = kind.inYear ? s.KaiteiSyutokugaku : s.Kisyuchoubokakaku;
        const double rest = std::max(0.0, boka - plain.FutuuShoukyakuhi);
        s.TokubetuJissiKubun = kind.kubun != 0 ? 1 : 0;
        s.TokubetuKubun = kind.kubun;
        s.TokubetuWariai = kind.wariai;
        s.TokubetuInputKubun = kind.entered != 0 ? 1 : 0;
        s.TokubetuInput = kind.entered == 1 ? rest : kind.entered == 2 ? std::floor(rest / 2) : kind.entered == 3 ? 10000 : 0;
        s.TokubetuKeiriKubun = kind.keiri;
        s.KisyuShoukyakuKafusoku = kind.shortfall ? -std::floor(s.Kisyuchoubokakaku / 5) : 0;
    }
};

TEST_F(WqStatementLinesTest, EveryLineOfABusinessWithSpecialDepreciationOfEveryKindAddsUp) {
    CWQData data;
    OpenSynthetic(data);
    // The export recalculates every record from what it holds.
    SpecialKinds kinds(data);
    CWQSisan& table = *data.GetSisan();
    int32_t next = 0;
    for (int32_t i = 0; i < table.GetDataCount(); ++i) {
        SISAN& s = *table.GetDataFromIndex(i);
        if (s.Shoukyakukubun != 1 || s.JyokyakuKubun == 1) continue;
        kinds.Give(s, kKinds[static_cast<size_t>(next) % std::size(kKinds)], next);
        ++next;
    }
    const Seen seen = CheckLines(data);
    EXPECT_GT(seen.lines, 400);
    EXPECT_GT(seen.special, 150);
    EXPECT_GT(seen.shared, 50);
}

// Increases and leases as a person may leave them, given in turn to the synthetic
// business's depreciable assets: an increase at a rate, or entered (5,000 yen, or more
// than the room above the floor takes: up to 5,000 more, as far as the record check lets
// an entry go, which is the value less the computed depreciation), on assets as they
// stand and on ones whose value stands 3,000 above the floor (5% of the cost for an old
// asset, the memorandum value under the 2007 rules); and leases of 60 months bought on
// the first of a month, ending within the year or before it, whose earlier years booked
// less than their schedule (a tenth of the cost more is left).
struct Change {
    int32_t wariai;    // increase rate; 0 with an entered increase
    int32_t entered;   // 0 none; 1 5,000 yen; 2 past the room above the floor
    bool nearFloor;    // the value 3,000 above the floor
    int32_t leaseEnd;  // not 0: a lease, ending this many months into the year (<= 0: before)
};

const Change kChanges[] = {
    {20, 0, false, 0}, {0, 1, false, 0}, {0, 2, false, 0}, {50, 0, true, 0}, {0, 2, true, 0},
    {0, 2, true, 0},   {0, 0, false, 6}, {0, 0, false, 1}, {0, 0, false, 11}, {0, 0, false, -2},
};

class IncreasesAndLeases : AssetChanges {
public:
    using AssetChanges::AssetChanges;

    void Give(SISAN& s, const Change& change) {
        const int32_t yearStart = data_.GetKanyosaki()->GetData()->JigyonendoFrom.ymd;
        if (change.leaseEnd != 0) {
            // Bought on the first of the month 60 months before the month after its last.
            const int32_t first = MonthIndex(yearStart) + change.leaseEnd - 60;
            const int32_t ymd = first / 12 * 10000 + (first % 12 + 1) * 100 + 1;
            s.ShoukyakuHouhou = sisan::kHouhouLease;
            s.TaiyouNennsuu = 60;
            s.TaiyouNennsuuCihouzei = 0;
            s.SyutokuNengappi = Date(ymd);
            s.KyouyouNengappi = Date(ymd);
            const double cost = s.KaiteiSyutokugaku;
            const int32_t before = std::min(60, MonthIndex(yearStart) - first);
            s.Kisyuchoubokakaku = std::min(cost, cost - std::floor(cost * before / 60) + std::floor(cost / 10));
            calc_.CalcAll(&s);
            return;
        }
        if (change.nearFloor) {
            SISAN plain = s;
            calc_.CalcAll(&plain);
            s.Kisyuchoubokakaku = calc_._CalcSaiteiBoka(&plain) + 3000;
        }
        // The computed depreciation the entered amount is measured against.
        SISAN plain = s;
        calc_.CalcAll(&plain);
        const double floor = calc_._CalcSaiteiBoka(&plain);
        const double room = std::max(0.0, s.Kisyuchoubokakaku - floor - plain.SansyutuShoukyakugaku);
        s.ZoukaJissiKubun = 1;
        s.ZoukaWriai = change.wariai;
        s.ZoukaInputKubun = change.entered != 0 ? 1 : 0;
        s.ZoukaInput = change.entered == 1 ? 5000 : change.entered == 2 ? room + std::min(5000.0, floor) : 0;
        // The memorandum value the lines are checked against is the recalculated record's.
        calc_.CalcAll(&s);
    }
};

TEST_F(WqStatementLinesTest, EveryLineOfABusinessWithIncreasesAndLeaseEndsAddsUp) {
    CWQData data;
    OpenSynthetic(data);
    IncreasesAndLeases changes(data);
    CWQSisan& table = *data.GetSisan();
    int32_t next = 0;
    for (int32_t i = 0; i < table.GetDataCount(); ++i) {
        SISAN& s = *table.GetDataFromIndex(i);
        // Straight line and declining balance of earlier years, as the increase asks.
        if (s.Shoukyakukubun != 1 || s.JyokyakuKubun == 1 || s.Kisyuchoubokakaku <= 0 ||
                (s.ShoukyakuHouhou != sisan::kHouhouTeiritu && s.ShoukyakuHouhou != sisan::kHouhouTeigaku)) {
            continue;
        }
        changes.Give(s, kChanges[static_cast<size_t>(next) % std::size(kChanges)]);
        ++next;
    }
    const Seen seen = CheckLines(data);
    EXPECT_GT(seen.lines, 400);
    EXPECT_GT(seen.increase, 150);
    EXPECT_GT(seen.leaseEnds, 150);
}

}  // namespace
}  // namespace wq
