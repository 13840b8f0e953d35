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
    int32_t shared = 0;  // lines with a business-use share below 100%
};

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
            EXPECT_EQ(expense, Share(year, s.JigyouSenyouWariaiBunsi, s.JigyouSenyouWariaiBunbo, k.HasuuSyoukyaku));
            // A disposal takes the rest of the value off the books.
            if (s.JyokyakuKubun == 1 || s.YuushiUmn == 1) continue;
            EXPECT_EQ(closing, opening - year);
            if (s.Shoukyakukubun == 1) {
                EXPECT_GE(closing, memorandum[s.SisanCode + "-" + s.SisanBukatuCode]);
            }
        }
        return seen;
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

class SpecialKinds {
public:
    explicit SpecialKinds(CWQData& data) : data_(data) {
        const KANYOSAKI& k = *data.GetKanyosaki()->GetData();
        calc_.SetData(&data);
        calc_.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
        calc_.SetKeisanSiteibi(k.JigyonendoTo.ymd, 2, 1);
    }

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

private:
    YMDDATA Date(int32_t ymd) const {
        YMDDATA d;
        d.ymd = ymd;
        data_.GetYMDCalc()->SetWareki(&d);
        return d;
    }

    CWQData& data_;
    CSisanCalc calc_;
};

TEST_F(WqStatementLinesTest, EveryLineOfABusinessWithSpecialDepreciationOfEveryKindAddsUp) {
    const auto home = home_.Dir() / "synthetic";
    const WqSampleEnvironment env = WqMakeSyntheticEnvironment(home, 600);
    ::setenv("TOLVE_HOME", home.c_str(), 1);
    CWQData data;
    Open(data, env, kSyntheticBusinessCode);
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

}  // namespace
}  // namespace wq
