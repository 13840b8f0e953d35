/*
 * Checks that the login status follows the component's two states and is none outside them.
 */
#include "core/CommonService.h"

#include <gtest/gtest.h>

#include "platform/VelkCUAuthentication/VelkCUAuthentication.h"

namespace wq {
namespace {

TEST(CommonService, LoginStatusFollowsTheComponent) {
    EXPECT_EQ(GetLoginStatus(), kLoginNone);  // offline here
    {
        ScopedVelkCUALoginState state({0, 1});
        EXPECT_EQ(GetLoginStatus(), kLoginActive);
    }
    {
        // With both states set the previous login wins, because GetLoginStatus asks for it first.
        ScopedVelkCUALoginState state({1, 1});
        EXPECT_EQ(GetLoginStatus(), kLoginPrevious);
    }
    EXPECT_EQ(GetLoginStatus(), kLoginNone);
}

}  // namespace
}  // namespace wq
