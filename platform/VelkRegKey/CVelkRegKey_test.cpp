/*
 * Drives the component through its factory and Initialize as a caller would, then compares what it
 * reports with what the store holds. Reading the store directly through StoreDword shows the real
 * location of a value, which a round trip through the component alone could not prove. Redirection
 * and error info are process-wide, so a test that registers a redirection also has to remove it.
 */
#include "platform/VelkRegKey/CVelkRegKey.h"

#include <gtest/gtest.h>

#include <string>

#include "TarnLib/Source/TarnRegKey/TarnRegKey.h"
#include "platform/VelkRegKey/VelkRegKey.h"
#include "platform/WinRegistry/WinRegistry.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

// Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a function
// that returns one.
TarnPtr<CVelkRegKey> NewComponent(const char* product, const char* program, int32_t redirect) {
    CTarnBaseClass* object = nullptr;
    EXPECT_EQ(VelkRegKeyCreateInstance(CIDRKEY_REGKEY, &object), 1);
    TarnPtr<CVelkRegKey> component(static_cast<CVelkRegKey*>(object));
    EXPECT_EQ(component->Initialize(0, product, program, redirect), 1);
    return component;
}

// The DWORD at a full path, read straight from the store; -1 when missing.
int64_t StoreDword(const char* subKeyOfLocalMachine, const char* name) {
    // The wider result type keeps -1 apart from every DWORD: 0xFFFFFFFF comes back as 4294967295.
    // A value of another type also counts as missing.
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKeyOfLocalMachine, 0, KEY_READ, &key) != ERROR_SUCCESS) return -1;
    DWORD value = 0, size = 4, type = 0;
    LONG rc = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS && type == REG_DWORD ? static_cast<int64_t>(value) : -1;
}

// The test framework builds a new fixture object for each test, so each one gets its own registry
// home.
class CVelkRegKeyTest : public ::testing::Test {
protected:
    testing::ScopedRegistryHome home_;
};

TEST_F(CVelkRegKeyTest, ValuesLieBelowTheMakersRootProductAndProgram) {
    auto component = NewComponent("TOLVE", "Wq70", 1);
    // Three levels of section are created by one call; none of them existed before.
    ASSERT_EQ(component->SetValue("Environment\\SisanSyurui\\Houjin", DWORD{15}, "Number"), 1);
    ASSERT_EQ(component->SetValue("", "減価償却", "ProgramTitle"), 1);
    EXPECT_EQ(StoreDword("SOFTWARE\\Velk\\TOLVE\\Wq70\\Environment\\SisanSyurui\\Houjin", "Number"), 15);

    DWORD number = 0;
    std::string text;
    EXPECT_EQ(component->GetValue("Environment\\SisanSyurui\\Houjin", number, "Number"), 1);
    EXPECT_EQ(number, 15u);
    EXPECT_EQ(component->GetValue("", text, "ProgramTitle"), 1);
    EXPECT_EQ(text, "減価償却");
    EXPECT_EQ(component->ExistsValue("", "ProgramTitle"), 1);
    EXPECT_EQ(component->ExistsValue("", "Other"), 0);

    // An empty program key is the product key itself.
    auto product = NewComponent("TOLVE", "", 1);
    ASSERT_EQ(product->SetValue("Data", DWORD{3}, "Level"), 1);
    EXPECT_EQ(StoreDword("SOFTWARE\\Velk\\TOLVE\\Data", "Level"), 3);
}

TEST_F(CVelkRegKeyTest, APairThatWasNeverWrittenHasNoValues) {
    auto component = NewComponent("KREL", "Krel", 1);
    // Both outputs start with leftovers, so the checks below show that a failed read resets them
    // to 0 and to empty text.
    DWORD number = 9;
    std::string text = "stale";
    EXPECT_EQ(component->ExistsValue("", "ZoltProductCode"), 0);
    EXPECT_EQ(component->GetValue("", text, "ZoltProductCode"), 0);
    EXPECT_EQ(text, "");
    // One failure is recorded twice: in the component and in the process-wide error info.
    EXPECT_EQ(component->GetTarnErrorInfo().code, "ETR040");
    EXPECT_EQ(TarnCreateErrorInfo().code, "ETR040");
    EXPECT_EQ(component->GetValue("", number, "Number"), 0);
    EXPECT_EQ(number, 0u);
}

TEST_F(CVelkRegKeyTest, TheSwitchDecidesWhetherKeyRedirectionIsFollowed) {
    CTarnBaseClass* object = nullptr;
    ASSERT_EQ(TarnRegKeyCreateInstance(CIDTREGKEY_MANAGE1, &object), 1);
    TarnPtr<CTarnRegKeyManage1> manager(static_cast<CTarnRegKeyManage1*>(object));
    // The redirection is registered for the product key, yet it also covers the keys below it:
    // TOLVE\Wq70 ends up at HKEY_CURRENT_USER\Velk\TOLVE\Wq70.
    ASSERT_EQ(manager->RegisterKeyRedirection("HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\TOLVE",
                                              "HKEY_CURRENT_USER\\Velk\\TOLVE"),
              1);
    // The same pair is written twice, differing only in the switch. Distinct value names show
    // afterwards which write went where.
    ASSERT_EQ(NewComponent("TOLVE", "Wq70", 1)->SetValue("", DWORD{1}, "Followed"), 1);
    ASSERT_EQ(NewComponent("TOLVE", "Wq70", 0)->SetValue("", DWORD{2}, "Plain"), 1);
    // Taken back before the checks, because a registration left behind would reach beyond this
    // test.
    manager->UnregisterKeyRedirection("HKEY_LOCAL_MACHINE\\SOFTWARE\\Velk\\TOLVE");

    EXPECT_EQ(StoreDword("SOFTWARE\\Velk\\TOLVE\\Wq70", "Followed"), -1);
    EXPECT_EQ(StoreDword("SOFTWARE\\Velk\\TOLVE\\Wq70", "Plain"), 2);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Velk\\TOLVE\\Wq70", 0, KEY_READ, &key), ERROR_SUCCESS);
    // With no buffers for type, data or size, the query only tells whether the value exists.
    EXPECT_EQ(RegQueryValueExA(key, "Followed", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST_F(CVelkRegKeyTest, OnlyIdOneMakesAComponentAndOnlyAnInitialisedOneWorks) {
    CTarnBaseClass* object = nullptr;
    // The cast makes an id without an enumerator. It must be refused with the pointer still null.
    EXPECT_EQ(VelkRegKeyCreateInstance(static_cast<CIDRKEY>(2), &object), 0);
    EXPECT_EQ(object, nullptr);
    ASSERT_EQ(VelkRegKeyCreateInstance(CIDRKEY_REGKEY, &object), 1);
    TarnPtr<CVelkRegKey> component(static_cast<CVelkRegKey*>(object));
    // Fails both before any Initialize and after one refused for its empty product key, as neither
    // leaves the object bound.
    EXPECT_EQ(component->SetValue("", DWORD{1}, "v"), 0);
    EXPECT_EQ(component->Initialize(0, "", "Wq70", 1), 0);
    EXPECT_EQ(component->SetValue("", DWORD{1}, "v"), 0);
}

}  // namespace
}  // namespace wq
