// Benchmark of the export: builds a synthetic business of N fixed assets (by default
// 10,000 and then 100,000; arguments give other counts) over twenty asset types, with
// three years of lump-sum items and small-amount items, then builds the statement lines
// and writes the export file, and prints the seconds of each stage and the file's size in
// bytes. It runs on a private, empty settings store and a temporary output folder.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "text/WqFormat.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "model/PlainBusiness.h"
#include "export/CWQDataExport.h"
#include "export/CWQOutPutBaseB30.h"
#include "platform/TarnView/testing/ZVTestFiles.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"

namespace {

using Clock = std::chrono::steady_clock;

// Measures an export from generated data to finished file. SyntheticBusiness fills a CWQData with
// assets, lump-sum rows and small items; Run hands that data to a CWQDataExport driven by a
// TimedBuilder, which forwards to the standard builder and adds up the time of its steps. Lines
// must be built before the file is written, and the step times are read from the builder once both
// are done. Each count gets a new data set and its own output file.
double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The standard builder with a stopwatch on each of its steps.
class TimedBuilder : public wq::CWQOutPutBaseB30 {
public:
    // Seconds accumulated over the calls to each step; a step called many times, such as the one
    // for lines, ends up with its sum.
    double cut = 0, sort = 0, lines = 0, totals = 0;

    void DataCut() override {
        const auto t = Clock::now();
        CWQOutPutBaseB30::DataCut();
        cut += Seconds(t);
    }
    int32_t DataSort() override {
        const auto t = Clock::now();
        const int32_t r = CWQOutPutBaseB30::DataSort();
        sort += Seconds(t);
        return r;
    }
    // The total and summary lines are filled inside the totals step and count there.
    void MakeLineData(wq::PRLINE* line) override {
        const auto t = Clock::now();
        CWQOutPutBaseB30::MakeLineData(line);
        // The flag keeps time from being counted twice: a line filled while AddGoukeiData runs is
        // already inside that call's own stopwatch.
        if (!inTotals_) lines += Seconds(t);
    }
    void AddGoukeiData() override {
        const auto t = Clock::now();
        inTotals_ = true;
        CWQOutPutBaseB30::AddGoukeiData();
        inTotals_ = false;
        totals += Seconds(t);
    }

private:
    bool inTotals_ = false;
};

// Generates the business and owns the asset types. The asset records hold plain pointers to those
// types, so this object must stay alive as long as the export reads the data.
class SyntheticBusiness {
public:
    explicit SyntheticBusiness(wq::CWQData& data) : data_(data) {
        // Twenty types with codes "01" to "20". Each is allocated on its own, so its address stays
        // the same while the vector grows.
        for (int32_t i = 0; i < 20; ++i) {
            auto t = std::make_unique<wq::SISANSYURUI>();
            t->Code = wq::Format("%02d", i + 1);
            t->Name = "種類" + t->Code;
            t->BunriuKubun = 1;
            t->Shoukyakukubun = 1;
            t->PRFlag2 = 1;
            types_.push_back(std::move(t));
        }
    }

    // Fills the data set in a fixed order: business settings, assets, lump-sum years, the extra
    // lump-sum row, then small items. Assets and small items share one generator, so changing the
    // number or order of draws in Asset also changes the small items that follow.
    void Fill(int32_t count) {
        wq::KANYOSAKI& k = *data_.GetKanyosaki()->GetData();
        k.CmEN16_KomonsakiName = "ベンチマーク商店";
        wq::FillPlainBusiness(k, 2, Date(20230101), Date(20231231));
        k.BepKeisanSiteibi = Date(20231231);
        k.BepSyuturyokujyun = 2;

        // The constant seed repeats the same data for the same count, which keeps runs comparable.
        // The distribution's algorithm is left to the standard library, so another library may
        // give other values.
        std::mt19937 random(20231231);
        wq::CWQSisan* table = data_.GetSisan();
        for (int32_t i = 0; i < count; ++i) table->AddBlock(Asset(i, random));
        for (int32_t year = 2021; year <= 2023; ++year) Ikkatu(year);
        // One further total row, marked by SonotaKubun and given no year range, follows the three
        // yearly rows.
        auto sonota = std::make_unique<wq::IKKATUGOUKEI>();
        sonota->ShoukyakuHousiki = 1;
        sonota->SonotaKubun = 1;
        data_.GetIkkatuGoukei()->AppendRow(std::move(sonota));
        wq::CWQShougakuSisan* shougaku = data_.GetShougakuSisan();
        // The items of 100,000 yen or more stay within the special rule's yearly 3,000,000
        // yen; the items drawn beyond it cost less than 100,000 yen.
        double counted = 0;
        // One small item per hundred assets, rounded down: 10,000 assets give 100 items, and fewer
        // than 100 assets give none.
        for (int32_t i = 0; i < count / 100; ++i) {
            auto block = shougaku->NewBlock();
            block->Code = wq::Format("S%08d", i);
            wq::SHOUGAKUSISAN& s = block->DataRecord;
            s.SisanCode = block->Code;
            // Adds a month offset of 0 to 11 and a day offset of 0 to 27 to January 1, so the
            // result runs from 20230101 to 20231228 and is a valid date in every month.
            s.SyutokuNengappi = Date(20230101 + Pick(random, 0, 11) * 100 + Pick(random, 0, 27));
            s.KyouyouNengappi = s.SyutokuNengappi;
            s.Syutokukakaku = Pick(random, 100, 299) * 1000.0;
            // With 2,900,000 counted, a draw of 150,000 would reach 3,050,000 and is replaced by
            // 10,000 to 99,000. A later draw of 100,000 still fits, since exactly 3,000,000 is
            // allowed. The running total must be raised after this replacement, not before.
            if (counted + s.Syutokukakaku > 3000000) s.Syutokukakaku = Pick(random, 10, 99) * 1000.0;
            if (s.Syutokukakaku >= 100000) counted += s.Syutokukakaku;
            s.ToukiShoukyakugaku = s.Syutokukakaku;
            shougaku->AddBlock(std::move(block));
        }
    }

private:
    // Builds a date from a yyyymmdd number and has the data set's calculator complete it through
    // SetWareki, so the data set must have been created first.
    wq::YMDDATA Date(int32_t ymd) const {
        wq::YMDDATA d;
        d.ymd = ymd;
        data_.GetYMDCalc()->SetWareki(&d);
        return d;
    }

    static int32_t Pick(std::mt19937& random, int32_t from, int32_t to) {
        return std::uniform_int_distribution<int32_t>(from, to)(random);
    }

    // Straight-line and declining-balance assets of the last thirty years, one in twenty
    // disposed during the year.
    std::unique_ptr<wq::SISANBLOCK<wq::SISAN>> Asset(int32_t index, std::mt19937& random) {
        auto block = data_.GetSisan()->NewBlock();
        // Codes are drawn at random, so they do not follow the order of insertion, and the draw
        // itself can repeat one.
        block->Code = wq::Format("A%08d", Pick(random, 0, 99999999));
        wq::SISAN& s = block->DataRecord;
        s.SisanCode = block->Code;
        s.SisanMeishou = "資産" + block->Code;
        // The remainder spreads the assets evenly over the twenty types; index 0 and index 20 both
        // get the type coded "01".
        s.SisanSyuruiRecord = types_[static_cast<size_t>(index % 20)].get();
        s.Shoukyakukubun = 1;
        s.CyutoKeisanKubun = 1;
        s.ShoukyakuHouhou = index % 3 == 0 ? 1 : 2;
        s.TaiyouNennsuu = Pick(random, 2, 40);
        s.JigyouSenyouWariaiBunsi = "1";
        s.JigyouSenyouWariaiBunbo = index % 4 == 0 ? "2" : "1";
        s.Suuryou = "1";
        const double cost = Pick(random, 100, 50000) * 1000.0;
        s.KaiteiSyutokugaku = cost;
        // Days stop at 28, so every drawn month and day form a real date; 2015, 3 and 9 give
        // 20150309.
        const int32_t acquired = Pick(random, 1994, 2023) * 10000 + Pick(random, 1, 12) * 100 + Pick(random, 1, 28);
        s.SyutokuNengappi = Date(acquired);
        s.KyouyouNengappi = s.SyutokuNengappi;
        // Counts calendar years before 2023, whatever the month: 20201215 gives 3. An asset
        // acquired in 2023 gives 0 and so has no opening book value.
        const int32_t years = acquired < 20230101 ? 2023 - acquired / 10000 : 0;
        double opening = cost;
        // Approximates the opening value by taking off 2/life of the balance per year, for both
        // depreciation methods. A cost of 1,000,000 with a life of 10 and 3 years goes to 800,000,
        // 640,000 and 512,000. The loop stops once the balance is at or below 5% of cost, and a
        // life of 2 reaches zero in the first year.
        for (int32_t y = 0; y < years && opening > cost * 0.05; ++y) opening -= opening * 2 / s.TaiyouNennsuu;
        s.Kisyuchoubokakaku = years > 0 ? static_cast<double>(static_cast<int64_t>(opening)) : 0;
        if (index % 20 == 7) {
            s.JyokyakuKubun = 1;
            s.JyokyakuKeisanhouhou = 2;
            s.JyokyakuSyurui = 1 + index % 2;
            s.JyokyakuNengappi = Date(20230615);
        }
        return block;
    }

    // A year of lump-sum items: twenty of 30,000 yen, and the row that totals them.
    void Ikkatu(int32_t year) {
        auto row = std::make_unique<wq::IKKATUGOUKEI>();
        row->ShoukyakuHousiki = 1;
        row->NendoFrom = Date(year * 10000 + 101);
        row->NendoTo = Date(year * 10000 + 1231);
        // The year's 20 items of 30,000 make 600,000, and a third is taken off per year elapsed:
        // 200,000 remains for 2021, 400,000 for 2022 and 600,000 for 2023.
        row->KisyuMisannyugaku = 600000.0 - 200000.0 * (2023 - year);
        data_.GetIkkatuGoukei()->AppendRow(std::move(row));
        wq::CWQIkkatuMeisai* meisai = data_.GetIkkatuMeisai();
        for (int32_t i = 0; i < 20; ++i) {
            auto block = meisai->NewBlock();
            block->Code = wq::Format("I%04d%02d", year, i);
            wq::IKKATUMEISAI& m = block->DataRecord;
            m.SisanCode = block->Code;
            m.ShoukyakuHousiki = 1;
            // Items cycle through the months on the first day, so items 0 and 12 both fall in
            // January and the first eight months get two items.
            m.SyutokuNengappi = Date(year * 10000 + (i % 12 + 1) * 100 + 1);
            m.KyouyouNengappi = m.SyutokuNengappi;
            m.Syutokukakaku = 30000;
            m.JigyouSenyouSyutokukakaku = 30000;
            m.IkkatuGoukeiDataCounter = -1;
            meisai->AddBlock(std::move(block));
        }
    }

    wq::CWQData& data_;
    std::vector<std::unique_ptr<wq::SISANSYURUI>> types_;
};

// Runs one count through filling, line building and writing, returning 0, or 1 when the file was
// not written. The data and the business are declared before the exporter, so they outlive it.
int Run(int32_t count, const std::filesystem::path& folder) {
    wq::CWQData data;
    data.CreateClass();
    SyntheticBusiness business(data);
    auto t = Clock::now();
    business.Fill(count);
    const double fill = Seconds(t);

    auto builder = std::make_unique<TimedBuilder>();
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards and
    // the step times are still needed for printing.
    TimedBuilder* timed = builder.get();
    wq::CWQDataExport exporter(std::move(builder));
    exporter.SetData(&data);
    const std::filesystem::path out = folder / wq::Format("export-%d.xml", count);
    exporter.SetTarget(out.string(), "4");

    t = Clock::now();
    const int32_t lines = exporter.MakeOutPutData();
    const double build = Seconds(t);
    t = Clock::now();
    const int32_t written = exporter.MakeTagData();
    const double file = Seconds(t);
    if (written != 1) {
        std::fprintf(stderr, "the export file of %d assets was not written\n", count);
        return 1;
    }
    std::printf("%d assets, %d lines, %ju bytes\n", count, lines, static_cast<uintmax_t>(std::filesystem::file_size(out)));
    std::printf("  data set built          %8.3f s\n", fill);
    std::printf("  lines built             %8.3f s\n", build);
    std::printf("    recalculate and select %7.3f s\n", timed->cut);
    std::printf("    sort                   %7.3f s\n", timed->sort);
    std::printf("    column values          %7.3f s\n", timed->lines);
    std::printf("    titles, totals, summary %6.3f s\n", timed->totals);
    std::printf("  file written            %8.3f s\n", file);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    wq::testing::ScopedRegistryHome home;
    // The writer refuses any path inside the program's home.
    wq::testing::ZVTempFolder outside;
    std::vector<int32_t> counts;
    // Text that is not a number becomes 0 here and is turned away by the check in the loop below.
    for (int i = 1; i < argc; ++i) counts.push_back(static_cast<int32_t>(std::atoi(argv[i])));
    if (counts.empty()) counts = {10000, 100000};
    for (int32_t count : counts) {
        // Counts are checked as they come up, so with "10000 x" the first run completes before the
        // usage message and exit code 2.
        if (count <= 0) {
            std::fprintf(stderr, "usage: %s [asset count ...]\n", argv[0]);
            return 2;
        }
        if (Run(count, outside.Path()) != 0) return 1;
    }
    return 0;
}
