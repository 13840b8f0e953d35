/*
 * Drives the Windows registry calls against a store kept in a file, with a fresh home folder for
 * each test. The fixture's helpers create and open keys below HKEY_CURRENT_USER, store text and
 * gather the names an enumeration gives; the tests then check the return codes, sizes, types and
 * order that callers rely on. Nothing stored needs cleaning up, because gtest builds a new
 * fixture, and with it a new home_, for each test. Handles are closed by the tests themselves, and
 * some are kept open or used after closing to see what they answer once their key or store has
 * changed.
 */
#include "platform/WinRegistry/WinRegistry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

class WinRegistry : public ::testing::Test {
protected:
    // Creates (or opens) a key below HKEY_CURRENT_USER with full access.
    HKEY Create(const char* path) {
        HKEY key = nullptr;
        // ASSERT_EQ returns without a value, which a function with a result cannot do, so a
        // failure is only recorded here and the test goes on with the handle as it stands.
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS)
            << path;
        return key;
    }
    LONG Open(const char* path, REGSAM access, HKEY& key) {
        return RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, access, &key);
    }
    static LONG SetText(HKEY key, const char* name, const std::string& text) {
        // The terminating NUL is stored as part of the data: "abcdef" goes in as 7 bytes, which is
        // what the size checks below count on.
        return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>(text.size() + 1));
    }
    static std::vector<std::string> SubKeys(HKEY key) {
        std::vector<std::string> names;
        for (DWORD i = 0;; ++i) {
            char buf[256];
            // Holds the room on the way in and the name's length without its NUL on the way out,
            // so it is set again in each round. Left at 4 after "Wq70", it would make the next
            // longer name fail.
            DWORD size = sizeof buf;
            LONG rc = RegEnumKeyExA(key, i, buf, &size, nullptr, nullptr, nullptr, nullptr);
            if (rc == ERROR_NO_MORE_ITEMS) break;
            EXPECT_EQ(rc, ERROR_SUCCESS);
            // EXPECT_EQ does not stop the loop; without this break an error other than the end of
            // the list would repeat forever.
            if (rc != ERROR_SUCCESS) break;
            EXPECT_EQ(size, std::strlen(buf));
            names.emplace_back(buf, size);
        }
        return names;
    }
    static std::vector<std::string> ValueNames(HKEY key) {
        std::vector<std::string> names;
        for (DWORD i = 0;; ++i) {
            // Windows allows 16,383 characters in a value name but only 255 in a key name, so this
            // buffer is much larger than the one in SubKeys.
            char buf[16384];
            DWORD size = sizeof buf;
            LONG rc = RegEnumValueA(key, i, buf, &size, nullptr, nullptr, nullptr, nullptr);
            if (rc == ERROR_NO_MORE_ITEMS) break;
            EXPECT_EQ(rc, ERROR_SUCCESS);
            if (rc != ERROR_SUCCESS) break;
            names.emplace_back(buf, size);
        }
        return names;
    }

    // As a member it points TOLVE_HOME at the new folder before the test body runs and puts the
    // old setting back after it.
    testing::ScopedRegistryHome home_;
};

TEST_F(WinRegistry, KeysAreFoundIgnoringCaseAndKeepTheirFirstSpelling) {
    HKEY created = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Tolve\\Wq70", 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &created, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    HKEY again = nullptr;
    // Another spelling and a trailing backslash must still lead to the key made above. disposition
    // holds REG_CREATED_NEW_KEY until this call, so the check after it proves that the call wrote
    // the new answer.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\tolve\\WQ70\\", 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &again, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    ASSERT_EQ(SetText(created, "Name", "値"), ERROR_SUCCESS);
    char buf[16] = {};
    DWORD size = sizeof buf;
    // Written through one handle and read through the other, under a differently cased name: both
    // handles see the same values.
    EXPECT_EQ(RegQueryValueExA(again, "NAME", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size), ERROR_SUCCESS);
    EXPECT_STREQ(buf, "値");

    HKEY parent = nullptr;
    ASSERT_EQ(Open("software\\TOLVE", KEY_READ, parent), ERROR_SUCCESS);
    // A single name in the first spelling shows that the second create neither added a twin nor
    // renamed the key.
    EXPECT_EQ(SubKeys(parent), std::vector<std::string>{"Wq70"});
    EXPECT_EQ(ValueNames(again), std::vector<std::string>{"Name"});
    for (HKEY k : {created, again, parent}) EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
}

TEST_F(WinRegistry, EveryValueTypeComesBackAsStored) {
    const std::string expand = "%TEMP%\\x";
    const DWORD dword = 0xA1B2C3D4;
    const BYTE binary[] = {0, 1, 0xFF, 0, 7};
    // Lengths are given explicitly because several values hold NULs: "\x02\0\0\0" would shrink to
    // one byte without its 4, and sizeof keeps the NUL of the text. "Empty" has no bytes at all,
    // and the empty name stands for the key's default value.
    struct Case {
        const char* name;
        DWORD type;
        std::string bytes;
    } cases[] = {
        {"Text", REG_SZ, std::string("減価償却費", sizeof("減価償却費"))},
        {"Expand", REG_EXPAND_SZ, std::string(expand.c_str(), expand.size() + 1)},
        {"Number", REG_DWORD, std::string(reinterpret_cast<const char*>(&dword), 4)},
        {"Blob", REG_BINARY, std::string(reinterpret_cast<const char*>(binary), sizeof binary)},
        {"Empty", REG_BINARY, std::string()},
        {"SyoukyakuKubun\t", REG_DWORD, std::string("\x02\0\0\0", 4)},
        {"", REG_SZ, std::string("default", 8)},
    };
    HKEY key = Create("Types");
    // All values are stored before the first is read, so one that overwrote another would show up
    // below.
    for (const auto& c : cases) {
        ASSERT_EQ(RegSetValueExA(key, c.name, 0, c.type, reinterpret_cast<const BYTE*>(c.bytes.data()),
                                 static_cast<DWORD>(c.bytes.size())),
                  ERROR_SUCCESS)
            << c.name;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DWORD type = 0, size = 0;
        // Without a data buffer the call reports just the type and the size, which then sets the
        // length of got.
        ASSERT_EQ(RegQueryValueExA(key, c.name, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
        EXPECT_EQ(type, c.type);
        ASSERT_EQ(size, c.bytes.size());
        // The filler makes bytes that the call failed to write stand out in the comparison.
        std::string got(size, '?');
        EXPECT_EQ(RegQueryValueExA(key, c.name, nullptr, &type, reinterpret_cast<BYTE*>(got.data()), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(got, c.bytes);
    }
    // The tab is part of the name: without it the value is another one.
    EXPECT_EQ(RegQueryValueExA(key, "SyoukyakuKubun", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(WinRegistry, SmallBuffersAreRefusedWithTheSizeNeeded) {
    HKEY key = Create("Sizes");
    ASSERT_EQ(SetText(key, "LongValueName", "abcdef"), ERROR_SUCCESS);
    char buf[4];
    DWORD size = sizeof buf;
    EXPECT_EQ(RegQueryValueExA(key, "LongValueName", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size),
              ERROR_MORE_DATA);
    // The size needed comes back with the refusal: six letters and the NUL, against a buffer of 4.
    EXPECT_EQ(size, 7u);
    // The refusal left 7 in size. Passed on like that, it would promise more room than buf has and
    // let the call write past its end.
    size = sizeof buf;
    // For an enumeration the room is that of the name: "LongValueName" needs 13 bytes and a NUL.
    EXPECT_EQ(RegEnumValueA(key, 0, buf, &size, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    // A data buffer without a size pointer is an error of its own, since the call cannot know how
    // much it may write.
    EXPECT_EQ(RegQueryValueExA(key, "LongValueName", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), nullptr),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
}

TEST_F(WinRegistry, EnumerationOrderIsStable) {
    HKEY key = Create("Order");
    for (const char* sub : {"beta", "Alpha", "#0002", "Gamma", "#0001"}) RegCloseKey(Create((std::string("Order\\") + sub).c_str()));
    for (const char* name : {"z", "A", "m"}) ASSERT_EQ(SetText(key, name, name), ERROR_SUCCESS);
    ASSERT_EQ(SetText(key, "Z", "again"), ERROR_SUCCESS);  // overwrite keeps place and spelling

    // Sub-keys come sorted without regard to case, whatever order they were made in. Plain byte
    // order would put "Gamma" before "beta".
    EXPECT_EQ(SubKeys(key), (std::vector<std::string>{"#0001", "#0002", "Alpha", "beta", "Gamma"}));
    // Values keep the order in which they were first set; setting "Z" changed the data of "z" and
    // added no fourth name.
    EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"z", "A", "m"}));

    DWORD subKeys = 0, maxSub = 0, values = 0, maxName = 0, maxData = 0;
    ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subKeys, &maxSub, nullptr, &values, &maxName,
                               &maxData, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(subKeys, 5u);
    // Name lengths leave out the NUL, so "Alpha" counts 5 and "z" counts 1, while data sizes
    // include it: "again" counts 6.
    EXPECT_EQ(maxSub, 5u);
    EXPECT_EQ(values, 3u);
    EXPECT_EQ(maxName, 1u);
    EXPECT_EQ(maxData, 6u);
    RegCloseKey(key);
}

TEST_F(WinRegistry, PlainDeleteRefusesAKeyWithSubKeysAndRecursiveDeleteTakesTheTree) {
    RegCloseKey(Create("Tree\\A\\B"));
    // This handle stays open through the deletions below to show what becomes of it.
    HKEY inner = Create("Tree\\A");
    ASSERT_EQ(SetText(inner, "v", "1"), ERROR_SUCCESS);

    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Tree\\A"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Tree\\A\\B"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Tree\\A\\B"), ERROR_FILE_NOT_FOUND);
    // A is rebuilt with two levels below it and still holds its value, so the recursive delete has
    // a real tree to take.
    RegCloseKey(Create("Tree\\A\\B\\C"));
    EXPECT_EQ(SHDeleteKeyA(HKEY_CURRENT_USER, "tree\\a"), ERROR_SUCCESS);
    EXPECT_EQ(SHDeleteKeyA(HKEY_CURRENT_USER, "Tree\\A"), ERROR_FILE_NOT_FOUND);

    HKEY key = nullptr;
    EXPECT_EQ(Open("Tree\\A\\B\\C", KEY_READ, key), ERROR_FILE_NOT_FOUND);
    // The handle still open on the deleted key says so instead of reaching a new key.
    EXPECT_EQ(RegQueryValueExA(inner, "v", nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    // A new key at the same path does not revive the old handle: a handle belongs to the key it
    // was opened on, not to the path.
    RegCloseKey(Create("Tree\\A"));
    EXPECT_EQ(RegQueryValueExA(inner, "v", nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
    RegCloseKey(inner);
    // Roots are never deleted.
    EXPECT_EQ(SHDeleteKeyA(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);
    // The parent outlives the deletion of its sub-key, and the refused deletion of the root
    // removed nothing.
    EXPECT_EQ(Open("Tree", KEY_READ, key), ERROR_SUCCESS);
    RegCloseKey(key);
}

// The rights belong to the handle: the same key was created with full access a moment before, yet
// KEY_READ alone limits what this handle may do.
TEST_F(WinRegistry, AReadHandleRefusesWrites) {
    RegCloseKey(Create("ReadOnly"));
    HKEY key = nullptr;
    ASSERT_EQ(Open("ReadOnly", KEY_READ, key), ERROR_SUCCESS);
    EXPECT_EQ(SetText(key, "v", "1"), ERROR_ACCESS_DENIED);
    // There is no value "v", as the write was refused. The answer is still access denied and not
    // file not found, so the right is checked before the value is looked up.
    EXPECT_EQ(RegDeleteValueA(key, "v"), ERROR_ACCESS_DENIED);
    HKEY child = nullptr;
    EXPECT_EQ(RegCreateKeyExA(key, "Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr),
              ERROR_ACCESS_DENIED);
    // The refused create must leave no key behind.
    EXPECT_EQ(Open("ReadOnly\\Child", KEY_READ, child), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(WinRegistry, BadHandlesAndPathsAreRefused) {
    HKEY key = Create("Valid");
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    HKEY out = nullptr;
    // A leading or doubled backslash spoils a path, though a single trailing one is accepted. The
    // last row looks for a key that exists only below HKEY_CURRENT_USER: the roots do not share
    // their keys.
    struct Case {
        HKEY root;
        const char* path;
        LONG want;
    } cases[] = {
        {nullptr, "Valid", ERROR_INVALID_HANDLE},
        {HKEY_PERFORMANCE_DATA, "Valid", ERROR_INVALID_HANDLE},
        {HKEY_DYN_DATA, "", ERROR_INVALID_HANDLE},
        {HKEY_CURRENT_USER, "\\Valid", ERROR_BAD_PATHNAME},
        {HKEY_CURRENT_USER, "Valid\\\\Child", ERROR_BAD_PATHNAME},
        {HKEY_LOCAL_MACHINE, "Valid", ERROR_FILE_NOT_FOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(RegOpenKeyExA(c.root, c.path, 0, KEY_READ, &out), c.want);
    }
    DWORD count = 0;
    EXPECT_EQ(RegQueryInfoKeyA(nullptr, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr),
              ERROR_INVALID_HANDLE);
    char buf[8];
    DWORD size = sizeof buf;
    // key was closed at the start of the test; the enumeration must refuse it as the second close
    // did.
    EXPECT_EQ(RegEnumKeyExA(key, 0, buf, &size, nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
}

TEST_F(WinRegistry, TheStoreIsTheFileBelowTheHomeFolder) {
    HKEY key = Create("Kept");
    ASSERT_EQ(SetText(key, "v", "first home"), ERROR_SUCCESS);
    EXPECT_TRUE(std::filesystem::exists(home_.Dir() / "registry.db"));
    {
        // The inner guard moves TOLVE_HOME to a second, empty folder and back at the end of the
        // block. The registry calls must therefore follow the variable as it changes and not stay
        // with the first store they opened.
        testing::ScopedRegistryHome other;
        HKEY missing = nullptr;
        EXPECT_EQ(Open("Kept", KEY_READ, missing), ERROR_FILE_NOT_FOUND);
        // A handle into the first home's file means nothing in the second one.
        EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
    }
    HKEY again = nullptr;
    // Back in the first home, the key and its text are as they were left.
    ASSERT_EQ(Open("Kept", KEY_READ, again), ERROR_SUCCESS);
    char buf[32] = {};
    DWORD size = sizeof buf;
    EXPECT_EQ(RegQueryValueExA(again, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size), ERROR_SUCCESS);
    EXPECT_STREQ(buf, "first home");
    RegCloseKey(again);
    RegCloseKey(key);
}

}  // namespace
}  // namespace wq
