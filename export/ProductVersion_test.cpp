// Product versions: this program's own, and another program's from its version file.
#include "export/ProductVersion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

namespace fs = std::filesystem;

TEST(ProductVersionTest, ReadsTheFirstLineOfTheVersionFileBesideTheProgram) {
    testing::ScopedRegistryHome home;
    const fs::path program = home.Dir() / "WQ70.EXE";
    EXPECT_EQ(ReadProductVersion(program.string()), "");
    // The blank and the carriage return after the version must be trimmed, and the second line
    // must be ignored.
    std::ofstream(program.string() + ".version") << "7.1.0.2 \r\nbuilt 2024\n";
    EXPECT_EQ(ReadProductVersion(program.string()), "7.1.0.2");
    // An empty file has no first line to read, so it gives the same result as no file.
    std::ofstream(program.string() + ".version", std::ios::trunc) << "";
    EXPECT_EQ(ReadProductVersion(program.string()), "");
}

TEST(ProductVersionTest, AGuardReplacesTheProgramsOwnVersionForAWhile) {
    const std::string built = GetProgramVersion();
    EXPECT_FALSE(built.empty());
    {
        ScopedProgramVersion outer("1.2.3.4");
        {
            ScopedProgramVersion inner("5.6");
            EXPECT_EQ(GetProgramVersion(), "5.6");
        }
        // The inner guard puts back the value it found, which is the outer guard's version and not
        // the built-in one.
        EXPECT_EQ(GetProgramVersion(), "1.2.3.4");
    }
    // The outer guard found no replacement, so its end brings the built-in version back.
    EXPECT_EQ(GetProgramVersion(), built);
}

}  // namespace
}  // namespace wq
