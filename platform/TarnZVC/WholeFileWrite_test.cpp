// Whole-file writes: replacement in place, kept permissions, nothing left on failure.
#include "platform/TarnZVC/WholeFileWrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace wq {
namespace {

namespace fs = std::filesystem;

class WholeFileWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string templ = (fs::temp_directory_path() / "wholefile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        dir_ = templ;
    }
    void TearDown() override { fs::remove_all(dir_); }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t EntryCount() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }
    fs::path dir_;
};

TEST_F(WholeFileWriteTest, ReplacesAnExistingFileAndKeepsItsPermissions) {
    fs::path file = dir_ / "out.xml";
    std::ofstream(file) << "a much longer earlier content than the new one";
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    std::string error;
    ASSERT_TRUE(WriteWholeFile(file.string(), std::string("new\0bytes", 9), error)) << error;
    EXPECT_EQ(Read(file), std::string("new\0bytes", 9));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(WholeFileWriteTest, FailsWithTheReasonWhenTheFolderIsMissing) {
    std::string error;
    EXPECT_FALSE(WriteWholeFile((dir_ / "no" / "out.xml").string(), "x", error));
    EXPECT_EQ(error, "場所：" + (dir_ / "no" / "out.xml").string() +
                         "\n原因：指定したフォルダーまたはファイルがありません。\n"
                         "場所が正しいか確認してから、もう一度実行してください。");
    EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(WholeFileWriteTest, APathWithoutAFileNameIsToldAsSuch) {
    std::string error;
    const std::string folder = dir_.string() + "/";
    EXPECT_FALSE(WriteWholeFile(folder, "x", error));
    EXPECT_EQ(error, "場所：" + folder + "\n原因：ファイル名ではなく、フォルダーを指しています。\nファイル名まで指定してください。");
    EXPECT_EQ(EntryCount(), 0u);
}

// Only the permission bits carry over: a setuid or setgid bit on the earlier file must not
// make the new content a program that runs with its owner's rights.
TEST_F(WholeFileWriteTest, KeepsOnlyThePermissionBitsOfAnExistingFile) {
    fs::path file = dir_ / "out.xml";
    std::ofstream(file) << "earlier";
    ASSERT_EQ(::chmod(file.c_str(), 06751), 0);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    ASSERT_NE(st.st_mode & 06000, 0u) << "this file system keeps no setuid or setgid bit";
    std::string error;
    ASSERT_TRUE(WriteWholeFile(file.string(), "new", error)) << error;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0751u);
}

// A process that has ended: its number names nobody until the system hands it out again.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// A killed writer leaves its copy beside the target; the next write of the same target
// removes it, but not the copy of a writer still at work, nor those of other targets.
TEST_F(WholeFileWriteTest, RemovesTheCopiesThatEndedWritersLeftBesideTheSameTarget) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    for (const std::string& name : {".out.xml." + ended + ".0.part", ".out.xml." + ended + ".17.part",
                                   ".out.xml." + running + ".0.part", ".other.xml." + ended + ".0.part",
                                   ".out.xml." + ended + ".0.part.kept", "out.xml." + ended + ".0.part"})
        std::ofstream(dir_ / name) << "partial";
    std::string error;
    ASSERT_TRUE(WriteWholeFile((dir_ / "out.xml").string(), "new", error)) << error;
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> kept{".other.xml." + ended + ".0.part", ".out.xml." + ended + ".0.part.kept",
                                  ".out.xml." + running + ".0.part", "out.xml", "out.xml." + ended + ".0.part"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

// The root user may write any file; an ordinary user runs each case in a child that has
// dropped to nobody, so that the permission bits count as they do for a person.
int RunAsOrdinaryUser(const fs::path& dir, const std::function<bool()>& body) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            EXPECT_EQ(::lchown(e.path().c_str(), kNobody, kNobody), 0);
        }
        EXPECT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A target that does not take writing is refused with the system's reason and keeps its
// bytes, whether it was so from the start or became so while the copy was written; no copy
// stays beside it.
TEST_F(WholeFileWriteTest, RefusesATargetThatDoesNotTakeWriting) {
    const fs::path file = dir_ / "out.xml";
    const struct {
        const char* what;
        std::function<void()> before;  // before Open
        std::function<void()> during;  // between Open and Commit
        const char* reason;
    } cases[] = {
        {"read-only", [&] { fs::permissions(file, fs::perms::owner_read | fs::perms::group_read); }, [] {},
         "原因：この場所を読み書きする権限がありません。"},
        {"made read-only", [] {}, [&] { fs::permissions(file, fs::perms::owner_read); },
         "原因：この場所を読み書きする権限がありません。"},
        {"a folder", [&] { fs::remove(file); fs::create_directory(file); }, [] {},
         "原因：ファイル名ではなく、フォルダーを指しています。"},
        {"made a folder", [] {}, [&] { fs::remove(file); fs::create_directory(file); },
         "原因：ファイル名ではなく、フォルダーを指しています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file) << "earlier";
        c.before();
        const int result = RunAsOrdinaryUser(dir_, [&] {
            WholeFileWriter writer;
            std::string error;
            const bool written =
                writer.Open(file.string(), error) && (c.during(), writer.Append("new", error)) && writer.Commit(error);
            return !written && error.find(c.reason) != std::string::npos && writer.TargetRefusal().has_value();
        });
        EXPECT_EQ(result, 0);
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(Read(file), "earlier");
        }
        EXPECT_EQ(EntryCount(), 1u);
        fs::permissions(file, fs::perms::owner_all);
        fs::remove_all(file);
    }
}

// A symbolic link is written through, by a chain of links too, and stays a link; the file
// it names keeps its permissions. A link to a missing file creates that file.
TEST_F(WholeFileWriteTest, WritesThroughASymbolicLinkWhichStaysALink) {
    fs::create_directory(dir_ / "real");
    const fs::path target = dir_ / "real" / "out.xml";
    std::ofstream(target) << "earlier";
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    fs::create_symlink("real/out.xml", dir_ / "first");
    fs::create_symlink(dir_ / "first", dir_ / "second");
    fs::create_symlink("missing.xml", dir_ / "real" / "dangling");
    std::string error;
    ASSERT_TRUE(WriteWholeFile((dir_ / "second").string(), "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir_ / "second"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "first"));
    EXPECT_EQ(Read(target), "new");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ASSERT_TRUE(WriteWholeFile((dir_ / "real" / "dangling").string(), "created", error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir_ / "real" / "dangling"));
    EXPECT_EQ(Read(dir_ / "real" / "missing.xml"), "created");
    EXPECT_EQ(EntryCount(), 3u);
    EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(dir_ / "real"), {})), 3u);
}

}  // namespace
}  // namespace wq
