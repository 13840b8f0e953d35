// A sample business saved and carried forward by a child process that is killed at random
// moments of the operation: after every kill the data set loads, and its two files, the
// database's master and the data set's own, are both as before the operation or both as
// after it. The larger run on a synthetic business is the benchmark wq_bench_killtrials.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>

#include "platform/VelkWnd/testing/RecordingProcessingMsg.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "platform/Windows/MessageBox.h"
#include "sample/WqSample.h"
#include "sample/testing/WqKillTrials.h"

namespace wq {
namespace {

// The kills of one operation come in batches, each a test of its own with its own random
// start, so that CTest runs them side by side: 5 batches of 30 give 150 kills per operation.
constexpr int kBatches = 5;

// Kills per batch; WQ_KILL_TRIALS asks for more.
int TrialsPerBatch() {
    const char* asked = std::getenv("WQ_KILL_TRIALS");
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? n : 30;
}

class WqSampleKillTest : public ::testing::TestWithParam<std::tuple<WqKillOperation, int>> {
protected:
    void SetUp() override {
        env_ = WqMakeSampleEnvironment(home_.Dir() / "sample");
        ::setenv("TOLVE_HOME", (home_.Dir() / "sample").c_str(), 1);
        database_ = *XqCatalogue::FindDatabase(env_.server, env_.database);
    }

    // The sample business with the most fixed assets: its save and carry-forward take longest.
    const WqSampleDataSet& Largest() {
        return *std::max_element(env_.dataSets.begin(), env_.dataSets.end(),
                                 [this](const WqSampleDataSet& a, const WqSampleDataSet& b) {
                                     return Rows(a) < Rows(b);
                                 });
    }

    size_t Rows(const WqSampleDataSet& set) {
        return ReadTables(XqCatalogue::DataSetPath(database_.id, set.dataKey))["WqSisan"].size();
    }

    wq::testing::ScopedRegistryHome home_;
    WqSampleEnvironment env_;
    XqDatabaseInfo database_;
    RecordingProcessingMsg progress_;
    ScopedMessageBoxHandler handler_{[](const std::string&, const std::string&, uint32_t) { return IDOK; }};

    void RunTrials(WqKillOperation operation, int batch) {
        ASSERT_FALSE(env_.dataSets.empty());
        const int trials = TrialsPerBatch();
        const WqKillTrialReport report =
            WqRunKillTrials(database_.id, Largest().dataKey, operation, trials, 7919 + static_cast<uint32_t>(batch));

        EXPECT_EQ(report.trials, trials);
        EXPECT_TRUE(report.faults.empty()) << report.faults.size() << " faults:" << Joined(report.faults);
        EXPECT_EQ(report.oldPairs + report.newPairs, report.trials);
        // Kills all too late, or all too early to change anything, would show nothing.
        EXPECT_GT(report.killed, trials / 4);
        EXPECT_GT(report.newPairs, 0);
        std::printf("%d trials, %d killed, %d old/old, %d new/new, operation %.3f s\n", report.trials, report.killed,
                    report.oldPairs, report.newPairs, report.operationSeconds);
    }
};

TEST_P(WqSampleKillTest, EveryKilledOperationLeavesBothFilesOldOrBothNew) {
    RunTrials(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Batches, WqSampleKillTest,
                         ::testing::Combine(::testing::Values(WqKillOperation::Save, WqKillOperation::CarryForward),
                                            ::testing::Range(0, kBatches)),
                         [](const ::testing::TestParamInfo<std::tuple<WqKillOperation, int>>& batch) {
                             const char* name =
                                 std::get<0>(batch.param) == WqKillOperation::Save ? "Save" : "CarryForward";
                             return std::string(name) + std::to_string(std::get<1>(batch.param));
                         });

}  // namespace
}  // namespace wq
