// Benchmark of the save beside the load: for each count of fixed assets (by default
// 10,000 and 100,000; arguments give others) it makes a synthetic business in a private
// TOLVE_HOME, then in one process loads it, saves it, loads it again and carries it
// forward to the next fiscal year, and prints the seconds of the load, the save and the
// carry-forward and the save's and carry-forward's multiples of the load. A save that
// changes what the next load finds is reported as a failure.
//
//   wq_bench_save [COUNT ...]
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "core/CWQException.h"
#include "core/CWQYMDCalc.h"
#include "data/CWQKanyosaki.h"
#include "dataset/CWQData.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQSisan.h"
#include "sample/WqSample.h"
#include "sample/WqSyntheticAssets.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

struct Figures {
    double load = 0, save = 0, carry = 0;
};

std::unique_ptr<wq::CWQData> Load(const wq::WqSampleDataSet& business) {
    auto data = std::make_unique<wq::CWQData>();
    data->CreateClass();
    if (data->GetDB()->SetDBInfoDefault() != 1) throw std::runtime_error("the synthetic database does not open");
    data->GetDB()->SetDataKey(business.dataKey);
    data->ReadData(1);
    return data;
}

// The fixed assets' codes and this year's depreciation, to tell two loads apart.
std::vector<std::string> Summary(wq::CWQData& data) {
    std::vector<std::string> out;
    wq::CWQSisan& sisan = *data.GetSisan();
    for (int32_t i = 0; i < sisan.GetDataCount(); ++i) {
        const wq::SISAN& s = *sisan.GetDataFromIndex(i);
        out.push_back(s.SisanCode + " " + std::to_string(s.ToukiShoukyakugaku));
    }
    return out;
}

Figures Measure(const fs::path& home, int32_t count) {
    const wq::WqSampleEnvironment env = wq::WqMakeSyntheticEnvironment(home, count);
    ::setenv("TOLVE_HOME", home.c_str(), 1);
    const wq::WqSampleDataSet& business = env.dataSets.at(0);
    Figures f;
    std::vector<std::string> loaded;
    {
        auto started = Clock::now();
        std::unique_ptr<wq::CWQData> data = Load(business);
        f.load = Seconds(started);
        loaded = Summary(*data);
        started = Clock::now();
        if (data->WriteData() != 1) throw std::runtime_error("the save failed");
        f.save = Seconds(started);
    }
    std::unique_ptr<wq::CWQData> data = Load(business);
    if (Summary(*data) != loaded) throw std::runtime_error("the load after the save found other assets");
    // The closing year's dates go to the carry-forward; the settings move to the next year.
    wq::KANYOSAKI& k = *data->GetKanyosaki()->GetData();
    const wq::YMDDATA from = k.JigyonendoFrom, to = k.JigyonendoTo;
    const auto nextYear = [&](const wq::YMDDATA& d) {
        wq::YMDDATA next{d.ymd + 10000};
        data->GetYMDCalc()->SetWareki(&next);
        return next;
    };
    k.JigyonendoFrom = nextYear(from);
    k.JigyonendoTo = nextYear(to);
    const auto started = Clock::now();
    data->CopyData(from, to);
    f.carry = Seconds(started);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int32_t> counts;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const long count = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || count < 1 || count > wq::kSyntheticMaxAssets) {
            std::fprintf(stderr, "usage: %s [COUNT ...]\n  COUNT: fixed assets, 1 to %d (default: 10000 100000)\n",
                         argv[0], wq::kSyntheticMaxAssets);
            return 2;
        }
        counts.push_back(static_cast<int32_t>(count));
    }
    if (counts.empty()) counts = {10000, 100000};
    // A box (assets left out of the statement, say) is answered and counted, not shown.
    int32_t boxes = 0;
    wq::ScopedMessageBoxHandler answer([&](const std::string&, const std::string&, uint32_t) {
        ++boxes;
        return wq::IDOK;
    });
    std::printf("%11s %9s %9s %9s %10s %10s\n", "assets", "load s", "save s", "carry s", "save/load", "carry/load");
    std::fflush(stdout);
    bool ok = true;
    for (int32_t count : counts) {
        char pattern[] = "/tmp/wq_bench_save.XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (made == nullptr) return 1;
        const fs::path dir = made;
        try {
            const Figures f = Measure(dir / "home", count);
            std::printf("%11d %9.2f %9.2f %9.2f %9.2fx %9.2fx\n", count, f.load, f.save, f.carry, f.save / f.load,
                        f.carry / f.load);
        } catch (wq::CWQException& e) {
            std::printf("%11d  FAILED: %s\n", count, e.BuildErrorText().c_str());
            ok = false;
        } catch (const std::exception& e) {
            std::printf("%11d  FAILED: %s\n", count, e.what());
            ok = false;
        }
        std::fflush(stdout);
        fs::remove_all(dir);
    }
    if (boxes > 0) std::printf("(%d message boxes answered)\n", boxes);
    return ok ? 0 : 1;
}
