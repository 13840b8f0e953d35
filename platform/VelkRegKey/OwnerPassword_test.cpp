/*
 * Runs the password file through both its write and read functions and the component's
 * GetPassword, in a home directory set up for each test. It covers a missing file, replacement,
 * the file's permissions and a file typed by hand.
 */
#include "platform/OwnerPassword/OwnerPassword.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/VelkRegKey/VelkRegKey.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

// Starts from a leftover text, so an empty answer shows that the component cleared it.
std::string GetPassword() {
    CTarnBaseClass* object = nullptr;
    EXPECT_EQ(VelkRegKeyCreateInstance(CIDRKEY_REGKEY, &object), 1);
    TarnPtr<CVelkRegKey> component(static_cast<CVelkRegKey*>(object));
    EXPECT_EQ(component->Initialize(0, "TOLVE", "Wq70", 1), 1);
    std::string password = "stale";
    EXPECT_EQ(component->GetPassword(password), 1);
    return password;
}

TEST(OwnerPassword, KeptInAPrivateFileOutsideTheRegistry) {
    testing::ScopedRegistryHome home;
    EXPECT_EQ(GetPassword(), "");  // no file: an owner without a password

    ASSERT_TRUE(WriteOwnerPassword("s3cret-所有者"));
    EXPECT_EQ(GetPassword(), "s3cret-所有者");
    struct stat st {};
    ASSERT_EQ(::stat(OwnerPasswordPath().c_str(), &st), 0);
    // The mask removes the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The second password is shorter than the first, so a leftover tail would show.
    ASSERT_TRUE(WriteOwnerPassword("second"));
    EXPECT_EQ(GetPassword(), "second");
    // Nothing of it went into the registry store.
    std::ifstream db(home.Dir() / "registry.db", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(db)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("s3cret"), std::string::npos);
    EXPECT_EQ(bytes.find("second"), std::string::npos);
}

TEST(OwnerPassword, AFileOthersCanReadIsNotTrusted) {
    testing::ScopedRegistryHome home;
    {
        std::ofstream file(OwnerPasswordPath());
        file << "typed-by-hand\n";
    }
    // Set explicitly, because the mode of a newly made file depends on the process's umask.
    ASSERT_EQ(::chmod(OwnerPasswordPath().c_str(), 0644), 0);
    std::string password = "stale";
    EXPECT_FALSE(ReadOwnerPassword(password));
    EXPECT_EQ(password, "");

    ASSERT_EQ(::chmod(OwnerPasswordPath().c_str(), 0600), 0);
    EXPECT_TRUE(ReadOwnerPassword(password));
    // The line feed written above is not part of the answer.
    EXPECT_EQ(password, "typed-by-hand");
}

}  // namespace
}  // namespace wq
