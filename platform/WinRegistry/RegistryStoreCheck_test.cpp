// A store that cannot be used says what is wrong with which file: damaged, or held by
// another process (which is waited for a few seconds, not a minute).
#include "platform/WinRegistry/RegistryStoreCheck.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/WinRegistry/WinRegistry.h"
#include "platform/WinRegistry/testing/RegistryStoreFaults.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

using testing::ReadBytes;
using testing::RegistryStoreHolder;
using testing::ScopedRegistryHome;
using testing::WholeStoreBytes;
using testing::WriteBytes;

// The fixed seed yields the same bytes on every run, so a failure of the random case can be
// repeated. Each character takes the low 8 bits of one generator result.
std::string RandomBytes(size_t size) {
    std::mt19937 generator(20240611);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

TEST(RegistryStoreCheck, AUsableStoreHasNothingToSay) {
    ScopedRegistryHome home;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "A", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(CheckRegistryStore(RegistryUse::Read), "");
    EXPECT_EQ(CheckRegistryStore(RegistryUse::Write), "");
}

// The same calls run against three kinds of damage. Both the registry calls and CheckRegistryStore
// have to refuse the file, and none of them may repair or replace it.
TEST(RegistryStoreCheck, ADamagedStoreFailsEveryCallIsLeftAsItIsAndIsNamed) {
    const std::string whole = WholeStoreBytes();
    // Guards the cases below: with more than 16384 bytes, half the store is still over 8192 bytes,
    // and a cut at 1000 removes nearly everything.
    ASSERT_GT(whole.size(), 16384u);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut inside its first page", whole.substr(0, 1000)},
        {"random bytes", RandomBytes(16384)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new home for each case, filled before the first registry call, so that the store meets
        // the damaged file when it opens it.
        ScopedRegistryHome home;
        const auto file = home.Dir() / "registry.db";
        WriteBytes(file, c.bytes);
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Store", 0, KEY_READ, &key), ERROR_REGISTRY_IO_FAILED);
        // Creating goes through a write transaction, where opening only reads; neither may start a
        // new store over the damaged one.
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_REGISTRY_IO_FAILED);
        const std::string damaged = "設定ファイル " + file.string() + " が壊れているため、読み書きできません。";
        EXPECT_EQ(CheckRegistryStore(RegistryUse::Read), damaged);
        EXPECT_EQ(CheckRegistryStore(RegistryUse::Write), damaged);
        // Compared inside EXPECT_TRUE so that a mismatch prints the short message and not
        // kilobytes of binary data.
        EXPECT_TRUE(ReadBytes(file) == c.bytes) << "the damaged file was written to";
    }
}

TEST(RegistryStoreCheck, AStoreAnotherProcessWritesIsReadButItsWriteLockIsNotWaitedForLong) {
    ScopedRegistryHome home;
    RegistryStoreHolder holder(home.Dir());
    // Without the lock really held, the write below would succeed and the test would prove
    // nothing.
    ASSERT_TRUE(holder.Holding());

    HKEY key = nullptr;
    // Opening starts no transaction, so it works while the other process holds the write lock,
    // even with KEY_ALL_ACCESS. The key has to exist already, as RegOpenKeyExA creates nothing.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Held", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    const DWORD one = 1;
    EXPECT_EQ(RegSetValueExA(key, "v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
              ERROR_REGISTRY_IO_FAILED);
    // Reading is still possible at this moment, so only the Write check may report the holder.
    EXPECT_EQ(CheckRegistryStore(RegistryUse::Read), "");
    EXPECT_EQ(CheckRegistryStore(RegistryUse::Write),
              "設定ファイル " + (home.Dir() / "registry.db").string() +
                  " は他のプロセスが使用中です。そのプロセスが終わってから、もう一度実行してください。");

    // The handle opened during the hold is used again: a write that failed on the lock must leave
    // both the handle and the store usable.
    holder.Release();
    EXPECT_EQ(RegSetValueExA(key, "v", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_SUCCESS);
    EXPECT_EQ(CheckRegistryStore(RegistryUse::Write), "");
    RegCloseKey(key);
}

}  // namespace
}  // namespace wq
