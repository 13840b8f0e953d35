/*
 * Checks against real folders and links that the home is created privately where TOLVE_HOME says,
 * and that paths are told apart as inside or outside it. Both tests steer the code through that
 * process-wide variable and unset it at the end, so they must not run at the same time in one
 * process. Each works below its own base folder, cleared before use and removed afterwards.
 */
#include "platform/TolveHome/TolveHome.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace wq {
namespace {

TEST(TolveHome, CreatesThePrivateFolderNamedByTheEnvironment) {
    std::filesystem::path base = std::filesystem::path(::testing::TempDir()) / "tolve-home-test";
    std::filesystem::remove_all(base);
    // Two levels are missing, so the parent has to be created before the home itself.
    std::filesystem::path want = base / "nested" / "home";
    ::setenv("TOLVE_HOME", want.c_str(), 1);
    EXPECT_EQ(TolveHome(), want);
    // The sub-folder is made through the same path as the home, so it must come out with mode 0700
    // too.
    std::filesystem::path sub = TolveHomeSubfolder("locks");
    struct stat st{};
    ASSERT_EQ(::stat(want.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(sub.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::unsetenv("TOLVE_HOME");
    std::filesystem::remove_all(base);
}

// Links anywhere on the way count where they lead, and a home reached through a link is
// the same home; names that only start like the home's are elsewhere.
TEST(TolveHome, TellsThePathsThatLeadIntoTheHome) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(::testing::TempDir()) / "tolve-home-inside-test";
    fs::remove_all(base);
    const fs::path real = base / "real";
    fs::create_directories(real / "data");
    fs::create_directories(base / "out");
    std::ofstream(real / "registry.db") << "store";
    fs::create_symlink(real, base / "home-link");
    fs::create_symlink(real / "registry.db", base / "out" / "store-link.xml");
    fs::create_symlink(real / "data", base / "out" / "data-link");
    fs::create_symlink(base / "out" / "store-link.xml", base / "out" / "link-to-link.xml");
    // Shares its first letters with real, which a plain comparison of strings would take for the
    // home.
    fs::create_directories(base / "real2");
    ::setenv("TOLVE_HOME", (base / "home-link").c_str(), 1);

    // The home is set through home-link, yet paths spelled through real must match. real/data/new
    // does not exist, so only its existing part can be resolved, and real/../out leaves the home
    // again although it starts there.
    const std::pair<fs::path, bool> cases[] = {
        {real, true},
        {real / "registry.db", true},
        {base / "home-link" / "registry.db", true},
        {real / "data" / "new" / "out.xml", true},
        {base / "out" / "store-link.xml", true},
        {base / "out" / "link-to-link.xml", true},
        {base / "out" / "data-link" / "out.xml", true},
        {base / "out" / ".." / "real" / "out.xml", true},
        {real / ".." / "out" / "out.xml", false},
        {base / "real2" / "out.xml", false},
        {base / "out" / "out.xml", false},
        {base, false},
    };
    for (const auto& [path, inside] : cases) EXPECT_EQ(IsInTolveHome(path), inside) << path;
    ::unsetenv("TOLVE_HOME");
    fs::remove_all(base);
}

}  // namespace
}  // namespace wq
