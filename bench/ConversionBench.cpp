// Benchmark of the whole conversion on large businesses. For each count of fixed assets
// (by default 10,000 and 100,000; arguments give others, 1000000 among them) it makes a
// synthetic business in a private TOLVE_HOME, launches the real program as the income-tax
// product does (a caller listening on its window's socket, the launch command line, the
// answers file, offscreen) and measures its wall time and peak memory; then, in the same
// run, the floor (bench/ConversionFloor.h). It prints one line per count: the program's
// wall seconds, the floor's, their ratio, its peak memory, the output's bytes and
// statement lines, the rows the floor read and the program's CPU seconds.
//
//   wq_bench_conversion [--keep DIR] [--program PATH] [--timeout SECONDS] [COUNT ...]
//
// --keep DIR keeps each count's business, output file and log in DIR/<count>, so that the
// outputs of two builds (--program) can be compared byte for byte: the same count always
// makes the same business.
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/ConversionFloor.h"
#include "bench/MeasuredChild.h"
#include "core/CWQException.h"
#include "platform/CallerWindow/CallerWindow.h"
#include "platform/CallerWindow/CallerWindowListener.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "sample/WqSample.h"
#include "sample/WqSyntheticAssets.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr wq::HWND kWindow = 4711;
constexpr const char* kMessage = "1025";
// Every step of the run confirmed with its defaults; the list preselects the business.
constexpr const char* kAnswers =
    "[CDWQ9010]\nkeys=Enter\n[CDPJouken]\nkeys=Enter\n[CDPSisanSyurui]\nkeys=Enter\n";

struct Options {
    std::vector<int32_t> counts;
    std::optional<fs::path> keep;
    fs::path program = WQ70TOPV70_PATH;
    std::chrono::seconds limit{3600};
};

std::string Grouped(int64_t value) {
    std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int64_t CountOf(const std::string& text, const std::string& what) {
    int64_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = arg == "--keep" || arg == "--program" || arg == "--timeout";
        if (valued && i + 1 >= argc) return std::nullopt;
        if (arg == "--keep") {
            o.keep = fs::absolute(argv[++i]);
        } else if (arg == "--program") {
            o.program = fs::absolute(argv[++i]);
        } else if (arg == "--timeout") {
            const long seconds = std::strtol(argv[++i], nullptr, 10);
            if (seconds <= 0) return std::nullopt;
            o.limit = std::chrono::seconds(seconds);
        } else {
            char* end = nullptr;
            const long count = std::strtol(arg.c_str(), &end, 10);
            if (*end != '\0' || count < 1 || count > wq::kSyntheticMaxAssets) return std::nullopt;
            o.counts.push_back(static_cast<int32_t>(count));
        }
    }
    if (o.counts.empty()) o.counts = {10000, 100000};
    return o;
}

// The folder of one count's run: kept below --keep, else a new temporary one.
fs::path RunFolder(const Options& o, int32_t count) {
    if (!o.keep) {
        std::string pattern = (fs::temp_directory_path() / "wq-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        return pattern;
    }
    const fs::path dir = *o.keep / std::to_string(count);
    if (fs::exists(dir) && !fs::is_empty(dir))
        throw std::runtime_error(dir.string() + " holds an earlier run: keep each run in a folder of its own");
    fs::create_directories(dir);
    return dir;
}

// One count: true when the run succeeded and its line was printed.
bool Measure(const Options& o, int32_t count) {
    const fs::path dir = RunFolder(o, count);
    const fs::path home = dir / "home";
    const fs::path output = dir / "out" / "depreciation.xml";
    const fs::path answers = dir / "answers.ini";
    const fs::path log = dir / "run.log";
    fs::create_directories(output.parent_path());
    std::ofstream(answers) << kAnswers;

    std::fprintf(stderr, "making a business of %s fixed assets in %s ...\n", Grouped(count).c_str(), dir.c_str());
    auto started = Clock::now();
    const wq::WqSampleEnvironment env = wq::WqMakeSyntheticEnvironment(home, count);
    const double made = std::chrono::duration<double>(Clock::now() - started).count();
    const wq::WqSampleDataSet& business = env.dataSets.at(0);
    // The caller's socket and the catalogue are looked up in the same home as the run's.
    ::setenv("TOLVE_HOME", home.c_str(), 1);
    const std::optional<wq::XqDatabaseInfo> database = wq::XqCatalogue::FindDatabase(env.server, env.database);
    if (!database) throw std::runtime_error("the synthetic database is not in the catalogue");

    std::fprintf(stderr, "  made in %.1f s; converting with %s ...\n", made, o.program.c_str());
    wq::MeasuredRun run;
    std::vector<std::string> lines;
    {
        wq::CallerWindowListener caller(kWindow);
        const std::string commandLine =
            std::to_string(kWindow) + "," + kMessage + ",4," + output.string() + ",1,0," + business.code;
        run = wq::RunMeasured(o.program, {commandLine},
                              {{"TOLVE_HOME", home.string()},
                               {"TOLVE_UNATTENDED", answers.string()},
                               {"QT_QPA_PLATFORM", "offscreen"}},
                              log, o.limit);
        // The program hands over its last line before it ends; the listener's thread may
        // still be reading it.
        caller.WaitForLines(4, std::chrono::seconds(2));
        lines = caller.Lines();
    }
    const std::vector<std::string> success{wq::CallerEnableLine(false), std::string("POST ") + kMessage + " 4 0",
                                           wq::CallerForegroundLine(), wq::CallerEnableLine(true)};
    const bool written = fs::is_regular_file(output);
    if (!run.finished || run.exitCode != 0 || lines != success || !written) {
        std::printf("%11s  FAILED:", Grouped(count).c_str());
        if (!run.finished)
            std::printf(" killed after %lld s;", static_cast<long long>(o.limit.count()));
        else if (run.signal != 0)
            std::printf(" ended by signal %d;", run.signal);
        else
            std::printf(" exit code %d;", run.exitCode);
        std::printf(" the caller received [");
        for (size_t i = 0; i < lines.size(); ++i) std::printf("%s%s", i ? ", " : "", lines[i].c_str());
        std::printf("] instead of [%s, %s, ...];", success[0].c_str(), success[1].c_str());
        std::printf(" %s\n", written ? "the output file exists" : "no output file");
        std::printf("%11s  the business, the answers and the program's log are kept in %s\n", "", dir.c_str());
        return false;
    }

    const std::string bytes = ReadBytes(output);
    const wq::FloorRun floor = wq::MeasureFloor(wq::XqCatalogue::DataSetPath(database->id, business.dataKey),
                                                business.dataKey, bytes, dir / "floor.bin");
    std::printf("%11s %13.2f %9.3f %8.1fx %10.1f %13s %10s %11s %8.2f\n", Grouped(count).c_str(), run.seconds,
                floor.Seconds(), run.seconds / floor.Seconds(), static_cast<double>(run.peakKiB) / 1024.0,
                Grouped(static_cast<int64_t>(bytes.size())).c_str(), Grouped(CountOf(bytes, "<SISAN ")).c_str(),
                Grouped(floor.rows).c_str(), run.cpuSeconds);
    std::fflush(stdout);
    std::fprintf(stderr, "  floor: %s rows, %s values read in %.3f s, %s bytes written and flushed in %.3f s\n",
                 Grouped(floor.rows).c_str(), Grouped(floor.values).c_str(), floor.readSeconds,
                 Grouped(static_cast<int64_t>(bytes.size())).c_str(), floor.writeSeconds);
    if (o.keep)
        std::fprintf(stderr, "  kept: %s (business in home/, output in out/, log run.log)\n", dir.c_str());
    else
        fs::remove_all(dir);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s [--keep DIR] [--program PATH] [--timeout SECONDS] [COUNT ...]\n"
                     "  COUNT: fixed assets of a synthetic business, 1 to %d (default: 10000 100000)\n",
                     argv[0], wq::kSyntheticMaxAssets);
        return 2;
    }
    if (!fs::is_regular_file(options->program)) {
        std::fprintf(stderr, "%s: no program %s\n", argv[0], options->program.c_str());
        return 2;
    }
    std::printf("%11s %13s %9s %9s %10s %13s %10s %11s %8s\n", "assets", "conversion s", "floor s", "ratio", "peak MB",
                "output bytes", "lines", "rows read", "cpu s");
    std::fflush(stdout);
    bool ok = true;
    for (int32_t count : options->counts) {
        try {
            ok = Measure(*options, count) && ok;
        } catch (wq::CWQException& e) {
            std::printf("%11s  FAILED: %s\n", Grouped(count).c_str(), e.BuildErrorText().c_str());
            ok = false;
        } catch (const std::exception& e) {
            std::printf("%11s  FAILED: %s\n", Grouped(count).c_str(), e.what());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
