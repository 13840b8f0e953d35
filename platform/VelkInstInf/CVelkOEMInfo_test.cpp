/*
 * Checks which edition GetOEMMode answers, with the store's OEMMode value and the mode given to
 * Initialize as the two inputs. Each test works in a store set up by ScopedRegistryHome. The mode
 * given to Initialize is process-wide state, so the first test clears it at its start and the
 * second hands the choice back at its end.
 */
#include "platform/VelkInstInf/CVelkOEMInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/WinRegistry/WinRegistry.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

// Takes raw bytes beside the type, so a test can store a value whose type does not fit.
void SetMode(DWORD type, const std::string& bytes) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Velk\\InstInf", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "OEMMode", 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST(CVelkOEMInfo, TheStandardEditionUnlessTheStoreSaysOtherwise) {
    testing::ScopedRegistryHome home;
    CVelkOEMInfo info;
    EXPECT_EQ(info.Initialize(), 1);
    EXPECT_EQ(info.GetOEMMode(), 1);
    EXPECT_EQ(CVelkOEMInfo::GetRegRootKey(), "SOFTWARE\\Velk");

    // Little-endian 02 00 00 00 is 2. The length 4 is given because a plain literal would end at
    // its first zero byte.
    SetMode(REG_DWORD, std::string("\x02\0\0\0", 4));
    EXPECT_EQ(CVelkOEMInfo::GetOEMMode(), 2);
    // A mode of another type is not a mode.
    SetMode(REG_SZ, std::string("2", 2));
    EXPECT_EQ(CVelkOEMInfo::GetOEMMode(), 1);
}

TEST(CVelkOEMInfo, ALaunchedRunNamesItsEditionUntilTheInstallationDecidesAgain) {
    testing::ScopedRegistryHome home;
    SetMode(REG_DWORD, std::string("\x02\0\0\0", 4));
    // The store says 2 throughout, so the answers 1 for 0 and 7 prove that the named mode wins and
    // that anything but 2 counts as standard.
    struct Case { int32_t named; int32_t mode; } cases[] = {{1, 1}, {2, 2}, {0, 1}, {7, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        EXPECT_EQ(CVelkOEMInfo::Initialize(c.named), 1);
        EXPECT_EQ(CVelkOEMInfo::GetOEMMode(), c.mode);
    }
    EXPECT_EQ(CVelkOEMInfo::Initialize(), 1);
    EXPECT_EQ(CVelkOEMInfo::GetOEMMode(), 2);  // the store's mode again
}

}  // namespace
}  // namespace wq
