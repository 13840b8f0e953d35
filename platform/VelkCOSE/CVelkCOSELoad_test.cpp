/*
 * Checks that the load object refuses a data key of 0, keeps an accepted announcement and counts a
 * repeated end only once, with the process-wide state reset before and after.
 */
#include "platform/VelkCOSE/CVelkCOSELoad.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(CVelkCOSELoad, KeepsTheAnnouncedDataSetUntilTheLoadEnds) {
    VelkCOSEResetLoadState();
    TarnPtr<CVelkCOSELoad> load;
    EXPECT_EQ(VelkCOSECreateInstance(27, load.out()), 0);
    ASSERT_EQ(VelkCOSECreateInstance(CIDVELKCOSE_LOAD, load.out()), 1);

    EXPECT_EQ(load->BeginLoad("SRV", "DB", 0), 0);
    // Key 0 is refused before the counter moves, so the later count of 1 belongs to data set 12
    // alone.
    EXPECT_EQ(VelkCOSEGetLoadState().begun, 0);

    ASSERT_EQ(load->BeginLoad("SRV", "DB", 12), 1);
    COSELoadState state = VelkCOSEGetLoadState();
    EXPECT_EQ(state.server, "SRV");
    EXPECT_EQ(state.database, "DB");
    EXPECT_EQ(state.dataKey, 12);
    EXPECT_TRUE(state.loading);

    EXPECT_EQ(load->EndLoad(), 1);
    EXPECT_EQ(load->EndLoad(), 1);  // a second end changes nothing
    state = VelkCOSEGetLoadState();
    EXPECT_FALSE(state.loading);
    EXPECT_EQ(state.begun, 1);
    EXPECT_EQ(state.ended, 1);
    VelkCOSEResetLoadState();
}

}  // namespace
}  // namespace wq
