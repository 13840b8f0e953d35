#include "platform/TolveHome/TolveHome.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

namespace wq {
namespace {

TEST(TolveHome, CreatesThePrivateFolderNamedByTheEnvironment) {
    std::filesystem::path base = std::filesystem::path(::testing::TempDir()) / "tolve-home-test";
    std::filesystem::remove_all(base);
    std::filesystem::path want = base / "nested" / "home";
    ::setenv("TOLVE_HOME", want.c_str(), 1);
    EXPECT_EQ(TolveHome(), want);
    std::filesystem::path sub = TolveHomeSubfolder("locks");
    struct stat st{};
    ASSERT_EQ(::stat(want.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(sub.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::unsetenv("TOLVE_HOME");
    std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace wq
