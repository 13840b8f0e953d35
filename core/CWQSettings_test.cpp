/*
 * Checks that the settings accessors and the raw store agree in both directions: values written
 * through CWQSettings are read back with CWQRegist, and values written with CWQRegist are read
 * through CWQSettings. Each test declares its ScopedRegistryHome before opening any settings, so
 * the home outlives the objects that use it. Further cases cover missing values, stored but empty
 * values, the two redirect modes and a second program key.
 */
#include "core/CWQSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

// Each typed value: how the accessor writes and reads it, and where an installation
// written by earlier versions holds it (section and name under the settings pair).
struct TextSetting {
    const char* section;
    const char* name;
    std::function<void(CWQSettings&, const std::string&)> set;
    std::function<std::string(CWQSettings&)> get;
};

// Goes round CWQSettings and spells the keys out as literals, so a changed key, section or name
// constant makes a test fail instead of moving both sides together.
std::string Stored(const char* section, const char* name, const std::string& program = "Wq70") {
    std::string value;
    CWQRegist("TOLVE", program, 1).GetValue(section, &value, name);
    return value;
}

// std::function calls a member pointer with the object as its first argument, which lets one loop
// drive every accessor pair.
const TextSetting kTexts[] = {
    {"Environment", "ExportFolder", &CWQSettings::SetExportFolder, &CWQSettings::GetExportFolder},
    {"Data", "DefSelectServer", &CWQSettings::SetDefaultServer, &CWQSettings::GetDefaultServer},
    {"Data", "DefSelectBopDatabase", &CWQSettings::SetDefaultBopDatabase, &CWQSettings::GetDefaultBopDatabase},
};

TEST(CWQSettings, TextsGoBackAndForthUnderTheNamesEarlierVersionsUsed) {
    testing::ScopedRegistryHome home;
    for (const TextSetting& t : kTexts) {
        SCOPED_TRACE(t.name);
        CWQSettings settings;
        // All rows share one home, so this also needs each row to use a name that no earlier row
        // has written.
        EXPECT_EQ(t.get(settings), "");
        t.set(settings, "/home/会計/出力 1");
        EXPECT_EQ(t.get(settings), "/home/会計/出力 1");
        // A second object, opened while the first is still alive, shows that the value reached the
        // store and was not just kept in the object.
        CWQSettings reopened;
        EXPECT_EQ(t.get(reopened), "/home/会計/出力 1");
        EXPECT_EQ(Stored(t.section, t.name), "/home/会計/出力 1");
    }
}

TEST(CWQSettings, ValuesWrittenByAnEarlierInstallationAreRead) {
    testing::ScopedRegistryHome home;
    {
        CWQRegist regist("TOLVE", "Wq70", 1);
        regist.SetValue("Environment", 5u, "GetujiHasuuSyori");
        regist.SetValue("WinInf", 1u, "FullMoveMode");
        regist.SetValue("WinInf", 2u, "EnterMoveMode");
        regist.SetValue("", "/opt/tolve/", "CurrentFolder");
        regist.SetValue("", "Wq70/", "ProgramFolder");
        regist.SetValue("Data", "DB1", "DefSelectDatabase");
    }
    // Opened after the block above has closed the writing CWQRegist.
    CWQSettings settings;
    EXPECT_EQ(settings.GetGetujiHasuuSyori(), 5);
    EXPECT_EQ(settings.GetFullMoveMode(), 1u);
    EXPECT_EQ(settings.GetEnterMoveMode(), 2u);
    EXPECT_EQ(settings.GetCurrentFolder(), "/opt/tolve/");
    EXPECT_EQ(settings.GetProgramFolder(), "Wq70/");
    EXPECT_TRUE(settings.HasDefaultDatabase());
    EXPECT_FALSE(settings.HasDefaultServer());
}

TEST(CWQSettings, MissingValuesReadAsNothing) {
    testing::ScopedRegistryHome home;
    CWQSettings settings;
    EXPECT_EQ(settings.GetGetujiHasuuSyori(), 0);
    EXPECT_EQ(settings.GetFullMoveMode(), 0u);
    EXPECT_EQ(settings.GetEnterMoveMode(), 0u);
    EXPECT_EQ(settings.GetCurrentFolder(), "");
    EXPECT_EQ(settings.GetProgramFolder(), "");
    EXPECT_FALSE(settings.HasDefaultServer());
    EXPECT_FALSE(settings.HasDefaultDatabase());
}

TEST(CWQSettings, TheDefaultsOfTheListAndTheOwnerAreWrittenWhereTheDatabaseReadsThem) {
    testing::ScopedRegistryHome home;
    {
        // Written with redirect 0 but read back below with redirect 1, so the values must be
        // visible both ways.
        CWQSettings settings(0);
        settings.SetDefaultServer("SRV");
        // An empty name is still a stored value, which is why HasDefaultDatabase() is true at the
        // end.
        settings.SetDefaultDatabase("");
        settings.SetOwnerName("wqowner");
    }
    EXPECT_EQ(Stored("Data", "DefSelectServer"), "SRV");
    EXPECT_EQ(Stored("Data", "OwnerName"), "wqowner");
    EXPECT_TRUE(CWQSettings().HasDefaultDatabase());
}

TEST(CWQSettings, AnotherProgramKeepsItsOwnValues) {
    testing::ScopedRegistryHome home;
    CWQSettings("Wq48", 1).SetDefaultBopDatabase("#default");
    EXPECT_EQ(Stored("Data", "DefSelectBopDatabase", "Wq48"), "#default");
    // The same name under the default program key must stay missing.
    EXPECT_EQ(CWQSettings().GetDefaultBopDatabase(), "");
    EXPECT_EQ(CWQSettings("Wq48", 1).GetDefaultBopDatabase(), "#default");
}

}  // namespace
}  // namespace wq
