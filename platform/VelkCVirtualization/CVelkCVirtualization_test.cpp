/*
 * Checks that the factory makes a component for id 1 but not for id 2, and that an initialised
 * component reports no virtualised desktop.
 */
#include "platform/VelkCVirtualization/CVelkCVirtualization.h"

#include <gtest/gtest.h>

namespace wq {
namespace {

TEST(CVelkCVirtualization, OnlyIdOneMakesAComponent) {
    TarnPtr<CVelkCVirtualization> component;
    EXPECT_EQ(VelkCVICreateInstance(2, component.out()), 0);
    EXPECT_FALSE(component);
    // A null out gives 0 even with the right id.
    EXPECT_EQ(VelkCVICreateInstance(CIDVELKCVI_VIRTUALIZATION, nullptr), 0);

    ASSERT_EQ(VelkCVICreateInstance(CIDVELKCVI_VIRTUALIZATION, component.out()), 1);
    ASSERT_TRUE(component);
    EXPECT_EQ(component->Initialize(), 1);
    EXPECT_TRUE(component->IsInitialized());
    EXPECT_EQ(component->IsVirtualized(), 0);
}

}  // namespace
}  // namespace wq
