/*
 * Runs the login object against the registry settings. The tests save logins and name a current
 * one through the store's functions, then log in and compare the returned server, record and error
 * code. Both tests that store settings create a ScopedRegistryHome before anything else. Refused
 * calls start with stale outputs, so the tests also show that these are emptied.
 */
#include "platform/VelkCOSE/CVelkCOSELogin.h"

#include <gtest/gtest.h>

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

// The kind 2 and the non-ASCII name differ from the defaults, so a field lost or garbled on its
// way through the registry shows up.
COSELOGININFO Info(int32_t number, const std::string& user) {
    COSELOGININFO info;
    info.LoginNo = number;
    info.UserId = user;
    info.UserName = "山田 太郎";
    info.UserKind = 2;
    return info;
}

TarnPtr<CVelkCOSELogin> NewLogin() {
    TarnPtr<CVelkCOSELogin> login;
    // EXPECT is needed here: a fatal ASSERT returns without a value, which a function with a
    // result does not allow.
    EXPECT_EQ(VelkCOSECreateInstance(CIDVELKCOSE_LOGIN, login.out()), 1);
    return login;
}

TEST(CVelkCOSELogin, OnlyIdTwentySevenMakesTheLoginObject) {
    TarnPtr<CVelkCOSELogin> login;
    EXPECT_EQ(VelkCOSECreateInstance(3, login.out()), 0);
    EXPECT_FALSE(login);
}

TEST(CVelkCOSELogin, TheInteractiveLoginNeedsACurrentLoginTheSettingsKnow) {
    testing::ScopedRegistryHome home;
    TarnPtr<CVelkCOSELogin> login = NewLogin();
    std::string server = "stale";
    COSELOGININFO info = Info(9, "stale");

    // Nothing configured.
    EXPECT_EQ(login->Login("Wq70", 0, server, info), 0);
    EXPECT_EQ(server, "");
    EXPECT_EQ(info.LoginNo, 0);
    EXPECT_EQ(TarnCreateErrorInfo().code, "ECS010");
    // A current login naming a number nobody registered.
    ASSERT_EQ(VelkCOSESetCurrentLogin(41), 1);
    // 41 is now the current login, but no record is stored under that number, so the lookup still
    // fails.
    EXPECT_EQ(login->Login("Wq70", 0, server, info), 0);
    EXPECT_FALSE(VelkCOSEIsLoggedIn());

    ASSERT_EQ(VelkCOSESaveLogin(Info(41, "u041"), "SRV-A"), 1);
    ASSERT_EQ(login->Login("Wq70", 0, server, info), 1);
    EXPECT_EQ(server, "SRV-A");
    EXPECT_EQ(info.LoginNo, 41);
    EXPECT_EQ(info.UserId, "u041");
    EXPECT_EQ(info.UserName, "山田 太郎");
    EXPECT_EQ(info.UserKind, 2);
    EXPECT_TRUE(VelkCOSEIsLoggedIn());
    EXPECT_EQ(login->Logout("Wq70"), 1);
    EXPECT_FALSE(VelkCOSEIsLoggedIn());

    // Taking the current login away ends the acceptance.
    ASSERT_EQ(VelkCOSESetCurrentLogin(0), 1);
    // The record of login 41 is still stored; only the value naming it as current is gone.
    EXPECT_EQ(login->Login("Wq70", 0, server, info), 0);
}

TEST(CVelkCOSELogin, ALoginByNumberIsAcceptedOnlyForARegisteredNumber) {
    testing::ScopedRegistryHome home;
    ASSERT_EQ(VelkCOSESaveLogin(Info(7, "u007"), ""), 1);
    // Logins that could never be checked are not stored.
    EXPECT_EQ(VelkCOSESaveLogin(Info(0, "u000"), "SRV"), 0);
    EXPECT_EQ(VelkCOSESaveLogin(Info(8, ""), "SRV"), 0);

    TarnPtr<CVelkCOSELogin> login = NewLogin();
    // 7 is registered. 0 and -7 fall below the lowest valid number, 8 was refused when saved
    // above, and 70 was never saved, which also shows that a number must match whole and not just
    // begin with 7.
    struct Case {
        int32_t number;
        int32_t result;
    } cases[] = {{7, 1}, {0, 0}, {-7, 0}, {8, 0}, {70, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        std::string server = "stale";
        EXPECT_EQ(login->LoginByNumber("Wq70", c.number, server), c.result);
        EXPECT_EQ(server, "");  // login 7 names no server; a refusal empties it
    }
}

}  // namespace
}  // namespace wq
