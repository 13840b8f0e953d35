/*
 * Runs the file helpers against real files, locks and processes, each test inside its own
 * temporary folder. Results are judged by what is left on disk or by what a launched script wrote,
 * because return values such as the 9 of RunAndWait do not tell success from failure.
 */
#include "core/CommonFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace wq {
namespace {

namespace fs = std::filesystem;

// Owns a fresh folder for one test and deletes it at the end of the scope, also when an ASSERT
// leaves the test early.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "wq-files-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer it is given, so the pattern must be a
        // writable string.
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // Errors go into ec because an exception leaving a destructor would end the program.
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

TEST(CommonFiles, DeleteFolderRemovesTheTreeButNeverFollowsLinks) {
    TempDir tmp;
    // Lies beside the folder to be deleted and is reached from it only through the link, so
    // keep.txt survives only if the link is not followed.
    fs::path outside = tmp.path() / "outside";
    fs::create_directories(outside);
    Touch(outside / "keep.txt");

    fs::path folder = tmp.path() / "doomed";
    fs::create_directories(folder / "sub" / "deeper");
    Touch(folder / "a.txt");
    Touch(folder / "sub" / "deeper" / "b.txt");
    fs::create_directory_symlink(outside, folder / "link");
    // A read-only sub-folder still goes.
    fs::permissions(folder / "sub", fs::perms::owner_read | fs::perms::owner_exec);

    // The trailing backslash must be dropped first; on Linux it would be part of the name and no
    // such folder would be found.
    DeleteFolder(folder.string() + "\\");
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));

    DeleteFolder((tmp.path() / "missing").string());  // nothing there: nothing happens
    DeleteFolder((outside / "keep.txt").string());     // not a folder
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST(CommonFiles, FileInUseWhileAnotherHoldsItsLock) {
    TempDir tmp;
    fs::path file = tmp.path() / "data.db";
    Touch(file);
    EXPECT_EQ(IsFileInUse(file.string()), 0);
    // flock locks belong to each open of a file, so a second open in this same process conflicts
    // just as another program's would.
    int fd = open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    EXPECT_EQ(IsFileInUse(file.string()), 1);
    // Closing the only descriptor of that open releases the lock.
    close(fd);
    EXPECT_EQ(IsFileInUse(file.string()), 0);
    EXPECT_EQ(IsFileInUse((tmp.path() / "missing").string()), 0);
}

TEST(CommonFiles, LaunchedProgramGetsItsParametersUnshelled) {
    TempDir tmp;
    fs::path script = tmp.path() / "prog.sh";
    fs::path out = tmp.path() / "out.txt";
    // The script puts each argument in brackets, so wrong splitting or grouping would show in the
    // output.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > \"" << out.string() << "\"\n";
    fs::permissions(script, fs::perms::owner_all);

    // The semicolon would end a shell command; here it is just text of the second argument.
    EXPECT_EQ(RunAndWait(script.string(), "one \"two words; rm x\" \"say \"\"hi\"\"\"", 1), 9);
    // RunAndWait has already waited for the script to end, so the file is complete here.
    std::ifstream in(out);
    std::string seen((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seen, "[one][two words; rm x][say \"hi\"]");

    // A path that does not exist starts nothing and gives the same 9 as the finished script above.
    EXPECT_EQ(RunAndWait((tmp.path() / "no-such-program").string(), "", 1), 9);
    EXPECT_EQ(ShellExecuteOnStartupMonitor("", "", 1), 0);
}

}  // namespace
}  // namespace wq
