// The kill trials of the save and the year-end carry-forward on a synthetic business (by
// default 10,000 fixed assets): a child process is killed at a random moment of each
// operation, and after every kill the data set must load with its two files both as before
// or both as after the operation. Prints one line per operation: trials, kills, old and
// new pairs, the operation's own seconds and the faults; exits 1 when any trial found one.
//
//   wq_bench_killtrials [ASSETS [TRIALS [RANDOM_START]]]
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/VelkWnd/testing/RecordingProcessingMsg.h"
#include "platform/Windows/MessageBox.h"
#include "platform/XqCatalogue/XqCatalogue.h"
#include "sample/WqSample.h"
#include "sample/WqSyntheticAssets.h"
#include "sample/testing/WqKillTrials.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const int32_t assets = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int trials = argc > 2 ? std::atoi(argv[2]) : 200;
    const uint32_t randomStart = argc > 3 ? static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 20240101u;
    if (assets < 1 || assets > wq::kSyntheticMaxAssets || trials < 1) {
        std::fprintf(stderr, "usage: %s [ASSETS [TRIALS [RANDOM_START]]]\n", argv[0]);
        return 2;
    }
    char pattern[] = "/tmp/wq-killtrials-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 2;
    const fs::path home = fs::path(pattern) / "home";
    int faults = 0;
    try {
        wq::RecordingProcessingMsg progress;
        wq::ScopedMessageBoxHandler boxes([](const std::string&, const std::string&, uint32_t) { return wq::IDOK; });
        const wq::WqSampleEnvironment env = wq::WqMakeSyntheticEnvironment(home, assets);
        ::setenv("TOLVE_HOME", home.c_str(), 1);
        const wq::XqDatabaseInfo database = *wq::XqCatalogue::FindDatabase(env.server, env.database);
        for (const wq::WqKillOperation operation : {wq::WqKillOperation::Save, wq::WqKillOperation::CarryForward}) {
            const wq::WqKillTrialReport r =
                wq::WqRunKillTrials(database.id, env.dataSets.at(0).dataKey, operation, trials, randomStart);
            std::printf("%-13s %d assets: %d trials, %d killed, %d old/old, %d new/new, operation %.3f s, %zu faults\n",
                        operation == wq::WqKillOperation::Save ? "save" : "carry-forward", assets, r.trials, r.killed,
                        r.oldPairs, r.newPairs, r.operationSeconds, r.faults.size());
            for (const std::string& fault : r.faults) std::printf("  %s\n", fault.c_str());
            faults += static_cast<int>(r.faults.size());
        }
    } catch (wq::CWQException& e) {
        std::fprintf(stderr, "%s\n", e.GetMessage().c_str());
        faults = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        faults = 1;
    }
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
    return faults == 0 ? 0 : 1;
}
