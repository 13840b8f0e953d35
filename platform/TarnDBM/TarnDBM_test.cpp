/*
 * Checks that starts nest and that an end without a start changes nothing. The count is shared by
 * the whole process, so the test needs it at zero on entry and leaves it there.
 */
#include "platform/TarnDBM/TarnDBM.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(TarnDBM, StartsNestAndAStrayEndDoesNotUnderflow) {
    ASSERT_FALSE(TarnDBMIsInitialized());
    TarnDBMUninitialize();  // nothing to end
    EXPECT_EQ(TarnDBMInitialize(), 1);
    EXPECT_EQ(TarnDBMInitialize(), 1);
    TarnDBMUninitialize();
    EXPECT_TRUE(TarnDBMIsInitialized());
    TarnDBMUninitialize();
    EXPECT_FALSE(TarnDBMIsInitialized());
}

}  // namespace
}  // namespace wq
