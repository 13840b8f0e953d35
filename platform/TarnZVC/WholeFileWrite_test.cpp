// Whole-file writes: replacement in place, kept permissions, nothing left on failure.
#include "platform/TarnZVC/WholeFileWrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_EQ(EntryCount(), 0u);
}

// The target being a folder makes the final rename fail after the bytes were written:
// the written copy must not stay behind.
TEST_F(WholeFileWriteTest, RemovesItsCopyWhenTheReplaceFails) {
    fs::create_directory(dir_ / "taken");
    std::ofstream(dir_ / "taken" / "inside") << "keep";
    std::string error;
    EXPECT_FALSE(WriteWholeFile((dir_ / "taken").string(), "x", error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_EQ(EntryCount(), 1u);
    EXPECT_EQ(Read(dir_ / "taken" / "inside"), "keep");
}

}  // namespace
}  // namespace wq
