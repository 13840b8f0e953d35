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

// The target being a folder makes the final rename fail after the bytes were written:
// the written copy must not stay behind.
TEST_F(WholeFileWriteTest, RemovesItsCopyWhenTheReplaceFails) {
    fs::create_directory(dir_ / "taken");
    std::ofstream(dir_ / "taken" / "inside") << "keep";
    std::string error;
    EXPECT_FALSE(WriteWholeFile((dir_ / "taken").string(), "x", error));
    EXPECT_NE(error.find("原因：ファイル名ではなく、フォルダーを指しています。"), std::string::npos) << error;
    EXPECT_EQ(EntryCount(), 1u);
    EXPECT_EQ(Read(dir_ / "taken" / "inside"), "keep");
}

}  // namespace
}  // namespace wq
