// The power cut at every sync of a save and of a carry-forward of a sample business, each
// laid out several ways: both files of the database stay sound and both old or both new.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/VelkWnd/testing/RecordingProcessingMsg.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "platform/Windows/MessageBox.h"
#include "sample/WqSample.h"
#include "sample/testing/WqPowerCutTrials.h"

namespace wq {
namespace {

class WqSamplePowerCutTest : public ::testing::TestWithParam<WqKillOperation> {
protected:
    void SetUp() override {
        env_ = WqMakeSampleEnvironment(home_.Dir() / "sample");
        ::setenv("TOLVE_HOME", (home_.Dir() / "sample").c_str(), 1);
        database_ = *XqCatalogue::FindDatabase(env_.server, env_.database);
    }

    wq::testing::ScopedRegistryHome home_;
    WqSampleEnvironment env_;
    XqDatabaseInfo database_;
    RecordingProcessingMsg progress_;
    ScopedMessageBoxHandler handler_{[](const std::string&, const std::string&, uint32_t) { return IDOK; }};
};

TEST_P(WqSamplePowerCutTest, EveryCutLeavesBothFilesSoundAndBothOldOrBothNew) {
    ASSERT_FALSE(env_.dataSets.empty());
    const WqPowerCutReport report = WqRunPowerCutTrials(database_.id, env_.dataSets.front().dataKey, GetParam(),
                                                        home_.Dir() / "power-cut.log");

    EXPECT_TRUE(report.faults.empty()) << report.faults.size() << " faults:" << Joined(report.faults);
    // Two files committed as one sync each of their journals and contents and the master
    // journal; fewer would mean the layer saw not all of it.
    EXPECT_GE(report.syncs, 5);
    EXPECT_EQ(report.cuts, report.syncs + 1);
    EXPECT_EQ(report.oldPairs + report.newPairs, report.checks);
    EXPECT_GT(report.oldPairs, 0);
    EXPECT_GT(report.newPairs, 0);
    std::printf("%d syncs, %d disks checked: %d old/old, %d new/new\n", report.syncs, report.checks,
                report.oldPairs, report.newPairs);
}

INSTANTIATE_TEST_SUITE_P(Operations, WqSamplePowerCutTest,
                         ::testing::Values(WqKillOperation::Save, WqKillOperation::CarryForward),
                         [](const ::testing::TestParamInfo<WqKillOperation>& operation) {
                             return std::string(operation.param == WqKillOperation::Save ? "Save" : "CarryForward");
                         });

}  // namespace
}  // namespace wq
