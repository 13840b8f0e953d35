/*
 * Checks the registry key object against a store that each test gets through home_: values are
 * written either through the object or byte by byte with Raw, then read back through the object, a
 * second object or ReadPlain. The plain tests cover round trips, path handling, error records,
 * deletion and copying. The derived fixture repeats the essential operations while one path is
 * redirected to another, and there ReadPlain and objects made with NewKey(false) show which of the
 * two real keys was touched. Error records are compared in full, because they are the only thing a
 * caller gets besides FALSE.
 */
#include "TarnLib/Source/TarnRegKey/CTarnRegKey1.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TarnLib/Source/TarnRegKey/TarnRegKey.h"
#include "TarnLib/Source/TarnRegKey/TarnRegKeyTesting.h"
#include "platform/WinRegistry/WinRegistry.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

using testing::NewKey;
using testing::ReadPlain;
using testing::ScopedRedirection;
using Names = std::vector<std::string>;

// Names the same key as the sub-key "Fixture" passed to Raw, which adds HKEY_CURRENT_USER itself.
constexpr const char kFixture[] = "HKEY_CURRENT_USER\\Fixture";

// Holds what both groups of tests share. The helpers return void because ASSERT_EQ leaves the
// function with a plain return; a failed assertion in Raw therefore ends Raw, not the test that
// called it.
class CTarnRegKey1Test : public ::testing::Test {
protected:
    // Writes a value of any type straight into the store, below HKEY_CURRENT_USER.
    static void Raw(const char* subKey, const char* name, DWORD type, const std::string& bytes) {
        HKEY key = nullptr;
        // Creates the key with its parents when absent and opens it otherwise, so several calls
        // may fill the same key.
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, subKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // The bytes are stored exactly as given: a text ends with a zero only when the caller
        // counts one in, as std::string("x", 2) does with 'x' and its terminator.
        EXPECT_EQ(RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    // Compares the whole record except the line, which only has to be set, so code can move within
    // the source file without touching the tests.
    static void ExpectRecord(CTarnRegKey1& key, const char* code, const char* message) {
        const TarnErrorInfo& e = key.GetTarnErrorInfo();
        EXPECT_EQ(e.code, code);
        EXPECT_EQ(e.message, message);
        EXPECT_EQ(e.module, "TarnRegKey");
        EXPECT_EQ(e.file, "TarnRegKey.cpp");
        EXPECT_GT(e.line, 0);
    }

    testing::ScopedRegistryHome home_;
};

// Writes through one object and reads through another with a differently cased path, so the values
// must come from the store and names must match regardless of case. 4000000000 lies above
// 2147483647 and would show a signed conversion on the way.
TEST_F(CTarnRegKey1Test, ValuesOfBothKindsRoundTrip) {
    {
        auto key = NewKey();
        ASSERT_EQ(key->CreateKey("HKEY_CURRENT_USER\\Software\\Tolve\\Wq70"), 1);
        EXPECT_EQ(key->SetValue("Number", DWORD{4000000000u}), 1);
        EXPECT_EQ(key->SetValue("Text", "建物附属設備"), 1);
        EXPECT_EQ(key->SetValue("Empty", static_cast<const char*>(nullptr)), 1);
        // The trailing tab belongs to the name and has to survive; the lookup without the tab
        // further down must therefore find nothing.
        EXPECT_EQ(key->SetValue("SyoukyakuKubun\t", DWORD{2}), 1);
    }
    auto key = NewKey();
    ASSERT_EQ(key->OpenKey("HKEY_CURRENT_USER\\software\\TOLVE\\wq70", 1), 1);
    DWORD number = 0;
    std::string text = "stale";
    EXPECT_EQ(key->GetValue("number", number), 1);
    EXPECT_EQ(number, 4000000000u);
    EXPECT_EQ(key->GetValue("Text", text), 1);
    EXPECT_EQ(text, "建物附属設備");
    // The variable still holds the previous text here, so an empty result proves that a stored
    // empty text replaces it.
    EXPECT_EQ(key->GetValue("Empty", text), 1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(key->GetValue("SyoukyakuKubun\t", number), 1);
    EXPECT_EQ(number, 2u);
    EXPECT_EQ(key->ExistsValue("SyoukyakuKubun"), 0);

    Names names;
    EXPECT_EQ(key->GetValueNames(names), 1);
    EXPECT_EQ(names, (Names{"Number", "Text", "Empty", "SyoukyakuKubun\t"}));

    EXPECT_EQ(key->DeleteValue("TEXT"), 1);
    EXPECT_EQ(key->ExistsValue("Text"), 0);
    EXPECT_EQ(key->DeleteValue("Text"), 1);  // already gone is no failure
    // None of the calls above may have left a record, neither the ExistsValue calls that found
    // nothing nor the second deletion.
    EXPECT_EQ(key->GetTarnErrorInfo().code, "");
}

// Covers stored texts that SetValue itself would not produce. Environment references come back
// unexpanded, a missing terminator does no harm, and a text ends at its first zero: the six bytes
// a, b, 0, c, d, 0 read as "ab".
TEST_F(CTarnRegKey1Test, TextsComeBackAsStored) {
    const std::string expand = "%SystemRoot%\\x";
    Raw("Fixture", "Expand", REG_EXPAND_SZ, std::string(expand.c_str(), expand.size() + 1));
    // Written by another program without the terminating zero.
    Raw("Fixture", "Unterminated", REG_SZ, "abc");
    Raw("Fixture", "EmbeddedZero", REG_SZ, std::string("ab\0cd", 6));
    struct Case {
        const char* name;
        const char* want;
    } cases[] = {{"Expand", "%SystemRoot%\\x"}, {"Unterminated", "abc"}, {"EmbeddedZero", "ab"}};
    auto key = NewKey();
    ASSERT_EQ(key->OpenKey(kFixture, 0), 1);
    for (const auto& c : cases) {
        std::string text;
        EXPECT_EQ(key->GetValue(c.name, text), 1) << c.name;
        EXPECT_EQ(text, c.want) << c.name;
    }
}

// Opens keys in the three ways the overloads allow and checks the full path each one yields. A
// child's name is its parent's path plus the sub-key.
TEST_F(CTarnRegKey1Test, KeysOpenByPathByParentAndByRoot) {
    auto parent = NewKey();
    ASSERT_EQ(parent->CreateKey(HKEY_CURRENT_USER, "Software\\Tolve"), 1);
    EXPECT_EQ(parent->GetKeyName(), "HKEY_CURRENT_USER\\Software\\Tolve");

    auto child = NewKey();
    ASSERT_EQ(child->CreateKey(parent.get(), "Wq70\\Data"), 1);
    EXPECT_EQ(child->GetKeyName(), "HKEY_CURRENT_USER\\Software\\Tolve\\Wq70\\Data");
    // Reuses the object that still holds Wq70\Data; a successful open replaces the old key without
    // a CloseKey in between.
    ASSERT_EQ(child->OpenKey(parent.get(), "Wq70", 0), 1);
    EXPECT_EQ(child->ExistsSubKey("DATA"), 1);
    EXPECT_EQ(child->ExistsSubKey("Nope"), 0);
    EXPECT_EQ(child->GetTarnErrorInfo().code, "");

    Names names;
    // Only direct children are listed, so Data, two levels down, does not appear.
    EXPECT_EQ(parent->GetSubKeyNames(names), 1);
    EXPECT_EQ(names, Names{"Wq70"});

    auto root = NewKey();
    // A null sub-key opens the root itself. The path is first built as "HKEY_LOCAL_MACHINE\" and
    // loses its trailing separator when normalised.
    ASSERT_EQ(root->OpenKey(HKEY_LOCAL_MACHINE, nullptr, 0), 1);
    EXPECT_EQ(root->GetKeyName(), "HKEY_LOCAL_MACHINE");
    // The path keeps its own spelling; only separators are tidied.
    ASSERT_EQ(root->OpenKey("hkey_current_user\\\\Software\\Tolve\\", 0), 1);
    EXPECT_EQ(root->GetKeyName(), "hkey_current_user\\Software\\Tolve");
    root->CloseKey();
    EXPECT_EQ(root->GetKeyName(), "");
}

// Runs one failing call per table row and compares the resulting record. Rows that need an open
// key chain the steps with &&, so the call under test runs only after the open succeeded.
TEST_F(CTarnRegKey1Test, EachFailureLeavesItsRecord) {
    // Four bytes, the size of a DWORD, so only the stored type can make the DWORD read fail.
    const DWORD binary = 7;
    Raw("Fixture", "Binary", REG_BINARY, std::string(reinterpret_cast<const char*>(&binary), 4));
    Raw("Fixture", "Text", REG_SZ, std::string("x", 2));
    // Gives Fixture a sub-key, which is what makes its plain deletion fail. Because that deletion
    // is refused, the rows after it still find Fixture in place.
    Raw("Fixture\\Child", "v", REG_SZ, std::string("y", 2));
    Raw("Doomed", "v", REG_SZ, std::string("z", 2));
    // Never opened, so it serves as the parent that has no path to build on.
    auto closed = NewKey();

    using Call = std::function<BOOL(CTarnRegKey1&)>;
    auto readOnly = [](CTarnRegKey1& k) { return k.OpenKey(kFixture, 0); };
    DWORD number = 0;
    std::string text;
    struct Case {
        const char* what;
        Call call;
        const char* code;
        const char* message;
    } cases[] = {
        {"foreign root handle", [](CTarnRegKey1& k) { return k.OpenKey(HKEY_PERFORMANCE_DATA, "X", 0); }, "ETR010",
         "キーのハンドルが不正です。"},
        {"foreign root handle, delete", [](CTarnRegKey1& k) { return k.DeleteKey(HKEY_DYN_DATA, "X", 1); }, "ETR010",
         "キーのハンドルが不正です。"},
        {"unknown root name", [](CTarnRegKey1& k) { return k.OpenKey("HKEY_NOWHERE\\X", 0); }, "ETR020",
         "キー名が不正です。"},
        {"unknown root name, create", [](CTarnRegKey1& k) { return k.CreateKey("Software\\X"); }, "ETR020",
         "キー名が不正です。"},
        {"nothing open", [](CTarnRegKey1& k) { return k.SetValue("v", DWORD{1}); }, "ETR030",
         "キーが開かれていません。"},
        {"parent missing", [](CTarnRegKey1& k) { return k.CreateKey(static_cast<CTarnRegKey1*>(nullptr), "X"); },
         "ETR030", "キーが開かれていません。"},
        {"parent closed", [&](CTarnRegKey1& k) { return k.OpenKey(closed.get(), "X", 0); }, "ETR030",
         "キーが開かれていません。"},
        {"missing key", [](CTarnRegKey1& k) { return k.OpenKey("HKEY_CURRENT_USER\\Nowhere", 0); }, "ETR040",
         "キー又は値が存在しません。"},
        {"missing value", [&](CTarnRegKey1& k) { return readOnly(k) && k.GetValue("Nothing", number); }, "ETR040",
         "キー又は値が存在しません。"},
        {"write on a read-only key", [&](CTarnRegKey1& k) { return readOnly(k) && k.SetValue("v", "1"); }, "ETR050",
         "書き込み可能な状態でキーが開かれていません。"},
        {"value deletion on a read-only key", [&](CTarnRegKey1& k) { return readOnly(k) && k.DeleteValue("Text"); },
         "ETR050", "書き込み可能な状態でキーが開かれていません。"},
        {"plain delete of a key with sub-keys", [](CTarnRegKey1& k) { return k.DeleteKey(kFixture, 0); }, "ETR060",
         "アクセスが拒否されました。"},
        {"binary read as DWORD", [&](CTarnRegKey1& k) { return readOnly(k) && k.GetValue("Binary", number); },
         "ETR070", "レジストリのデータ型と取得するデータ型が一致しません。"},
        {"binary read as text", [&](CTarnRegKey1& k) { return readOnly(k) && k.GetValue("Binary", text); }, "ETR070",
         "レジストリのデータ型と取得するデータ型が一致しません。"},
        {"text read as DWORD", [&](CTarnRegKey1& k) { return readOnly(k) && k.GetValue("Text", number); }, "ETR070",
         "レジストリのデータ型と取得するデータ型が一致しません。"},
        {"key deleted while open",
         [](CTarnRegKey1& k) {
             std::string v;
             // The key is removed behind the object's back, so the handle stays set but no longer
             // names a living key. If SHDeleteKeyA failed, the chain would also give 0, but
             // without a record, and ExpectRecord would notice.
             return k.OpenKey("HKEY_CURRENT_USER\\Doomed", 0) && SHDeleteKeyA(HKEY_CURRENT_USER, "Doomed") == 0 &&
                    k.GetValue("v", v);
         },
         "ETR080", "レジストリの操作に失敗しました。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh object for each row, since a record stays until another replaces it and an older
        // one could otherwise pass for the expected one.
        auto key = NewKey();
        EXPECT_EQ(c.call(*key), 0);
        ExpectRecord(*key, c.code, c.message);
    }
}

// An output variable must not keep its old content after a failure: 99 becomes 0 and "stale"
// becomes empty, both for a missing value and for one of the wrong type.
TEST_F(CTarnRegKey1Test, AFailedReadLeavesNothingInTheCallersVariable) {
    Raw("Fixture", "Text", REG_SZ, std::string("x", 2));
    auto key = NewKey();
    ASSERT_EQ(key->OpenKey(kFixture, 0), 1);
    DWORD number = 99;
    std::string text = "stale";
    EXPECT_EQ(key->GetValue("Missing", number), 0);
    EXPECT_EQ(number, 0u);
    EXPECT_EQ(key->GetValue("Missing", text), 0);
    EXPECT_EQ(text, "");
    number = 99;
    EXPECT_EQ(key->GetValue("Text", number), 0);
    EXPECT_EQ(number, 0u);
}

// A failed open must leave name, handle and write access of the current key as they were, shown by
// the read and the write that follow.
TEST_F(CTarnRegKey1Test, AFailedOpenKeepsTheOpenKeyAndNoSuccessClearsARecord) {
    auto key = NewKey();
    ASSERT_EQ(key->CreateKey("HKEY_CURRENT_USER\\Kept"), 1);
    ASSERT_EQ(key->SetValue("v", DWORD{5}), 1);
    EXPECT_EQ(key->OpenKey("HKEY_CURRENT_USER\\Missing", 1), 0);
    EXPECT_EQ(key->GetKeyName(), "HKEY_CURRENT_USER\\Kept");
    DWORD v = 0;
    EXPECT_EQ(key->GetValue("v", v), 1);
    EXPECT_EQ(v, 5u);
    EXPECT_EQ(key->SetValue("w", DWORD{6}), 1);
    // Two successful calls came after the failed open, yet its record is still there: callers must
    // look at the return value first and at the record only after FALSE.
    EXPECT_EQ(key->GetTarnErrorInfo().code, "ETR040");
}

// The lists are filled beforehand, so a caller that ignores the return value finds no leftover
// names.
TEST_F(CTarnRegKey1Test, NameListsOfAClosedObjectAreEmptied) {
    auto key = NewKey();
    Names names{"left over"};
    EXPECT_EQ(key->GetSubKeyNames(names), 0);
    EXPECT_TRUE(names.empty());
    ExpectRecord(*key, "ETR030", "キーが開かれていません。");
    names = {"left over"};
    EXPECT_EQ(key->GetValueNames(names), 0);
    EXPECT_TRUE(names.empty());
}

TEST_F(CTarnRegKey1Test, DeleteKeyPlainOrRecursive) {
    Raw("Del\\Tree\\Leaf", "v", REG_SZ, std::string("1", 2));
    Raw("Del\\Single", "v", REG_SZ, std::string("1", 2));
    auto key = NewKey();
    // Opened for reading only; the deletions below still work because they go by path and do not
    // use this handle or its access.
    ASSERT_EQ(key->OpenKey("HKEY_CURRENT_USER\\Del", 0), 1);
    EXPECT_EQ(key->DeleteKey("HKEY_CURRENT_USER\\Del\\Absent", 0), 1);
    EXPECT_EQ(key->DeleteKey("HKEY_CURRENT_USER\\Del\\Single", 0), 1);
    // Tree has the sub-key Leaf, so the plain deletion is refused and must leave the whole tree,
    // as the next line checks.
    EXPECT_EQ(key->DeleteKey("HKEY_CURRENT_USER\\Del\\Tree", 0), 0);
    EXPECT_EQ(key->ExistsSubKey("Tree\\Leaf"), 1);
    // The object is its own parent here: its path and "tree" give the key to delete, in a
    // different case from the stored name.
    EXPECT_EQ(key->DeleteKey(key.get(), "tree", 1), 1);
    Names names{"x"};
    EXPECT_EQ(key->GetSubKeyNames(names), 1);
    EXPECT_TRUE(names.empty());
    // The deletions left the object's own key open.
    EXPECT_EQ(key->GetKeyName(), "HKEY_CURRENT_USER\\Del");
}

// Closes each source before using its copy, once for the copy constructor and once for assignment.
// With shared handles the later calls would work on closed keys; the write of "w" also shows that
// write access is carried over.
TEST_F(CTarnRegKey1Test, ACopyHoldsItsOwnHandles) {
    auto key = NewKey();
    ASSERT_EQ(key->CreateKey("HKEY_CURRENT_USER\\Copied"), 1);
    ASSERT_EQ(key->SetValue("v", DWORD{3}), 1);
    CTarnRegKey1 copy(*key);
    key->CloseKey();
    EXPECT_EQ(copy.GetKeyName(), "HKEY_CURRENT_USER\\Copied");
    EXPECT_EQ(copy.SetValue("w", DWORD{4}), 1);
    DWORD v = 0;
    EXPECT_EQ(copy.GetValue("v", v), 1);
    EXPECT_EQ(v, 3u);
    CTarnRegKey1 assigned;
    assigned = copy;
    copy.CloseKey();
    EXPECT_EQ(assigned.GetValue("w", v), 1);
    EXPECT_EQ(v, 4u);
}

// Adds a redirection from Software\A to Software\B to the plain fixture. The base part, and with
// it home_, is built before redirect_ and destroyed after it.
class CTarnRegKey1Redirected : public CTarnRegKey1Test {
protected:
    static constexpr const char* kRequested = "HKEY_CURRENT_USER\\Software\\A";
    static constexpr const char* kRedirected = "HKEY_CURRENT_USER\\Software\\B";
    ScopedRedirection redirect_{kRequested, kRedirected};
};

TEST_F(CTarnRegKey1Redirected, ReadsFallBackAndWritesGoToTheRedirectedKeyOnly) {
    const DWORD one = 1;
    const std::string oneBytes(reinterpret_cast<const char*>(&one), 4);
    Raw("Software\\A", "Old", REG_DWORD, oneBytes);
    Raw("Software\\A", "Both", REG_DWORD, oneBytes);

    auto key = NewKey();
    // Opening succeeds on the requested key alone; the redirected one is made by the first
    // SetValue below.
    ASSERT_EQ(key->OpenKey(kRequested, 1), 1);  // the redirected key does not exist yet
    DWORD v = 0;
    EXPECT_EQ(key->GetValue("Old", v), 1);
    EXPECT_EQ(v, 1u);
    EXPECT_EQ(key->SetValue("New", DWORD{2}), 1);
    EXPECT_EQ(key->SetValue("Both", DWORD{5}), 1);
    EXPECT_EQ(ReadPlain(kRedirected, "New"), 2);
    EXPECT_EQ(ReadPlain(kRequested, "New"), -1);
    // Both now exists twice, as 1 in the requested key and 5 in the redirected one. The requested
    // copy must stay 1 while the object reads 5.
    EXPECT_EQ(ReadPlain(kRequested, "Both"), 1);
    EXPECT_EQ(key->GetValue("Both", v), 1);
    EXPECT_EQ(v, 5u);

    // The value lives in the requested key only: nothing to delete where writes go.
    EXPECT_EQ(key->DeleteValue("Old"), 1);
    EXPECT_EQ(key->GetValue("Old", v), 1);
    EXPECT_EQ(v, 1u);

    Names names;
    EXPECT_EQ(key->GetValueNames(names), 1);
    // The requested key's names come first, then those of the redirected key that are new. Both
    // occurs in each and is listed once, at its first place.
    EXPECT_EQ(names, (Names{"Old", "Both", "New"}));
    EXPECT_EQ(key->GetKeyName(), kRequested);
}

// Deleting while the redirected key is missing must succeed without creating it, and must find the
// key once something else has made it, although the object was opened earlier.
TEST_F(CTarnRegKey1Redirected, DeleteValueOpensAMissingRedirectedKeyOnDemand) {
    Raw("Software\\A", "Keep", REG_SZ, std::string("1", 2));
    auto key = NewKey();
    ASSERT_EQ(key->OpenKey(kRequested, 1), 1);
    EXPECT_EQ(key->DeleteValue("Keep"), 1);
    EXPECT_EQ(NewKey(false)->OpenKey(kRedirected, 0), 0);  // deleting created nothing

    // Creates the redirected key from outside while the object is still open; the four bytes are
    // the number 1, lowest byte first.
    Raw("Software\\B", "Gone", REG_DWORD, std::string("\x01\0\0\0", 4));
    EXPECT_EQ(key->DeleteValue("Gone"), 1);
    EXPECT_EQ(ReadPlain(kRedirected, "Gone"), -1);
    // Uses the handle that DeleteValue opened, which must therefore be good for writing as well.
    ASSERT_EQ(key->SetValue("Again", DWORD{8}), 1);
    EXPECT_EQ(ReadPlain(kRedirected, "Again"), 8);
}

// Abc and ABC are one name ignoring case, and the spelling of the requested key wins because that
// key is listed first.
TEST_F(CTarnRegKey1Redirected, NameListsMergeBothKeysFirstSpellingFirst) {
    Raw("Software\\A\\Abc", "v", REG_SZ, std::string("1", 2));
    Raw("Software\\B\\ABC", "v", REG_SZ, std::string("1", 2));
    Raw("Software\\B\\Def", "v", REG_SZ, std::string("1", 2));
    auto key = NewKey();
    ASSERT_EQ(key->OpenKey(kRequested, 0), 1);
    Names names;
    EXPECT_EQ(key->GetSubKeyNames(names), 1);
    EXPECT_EQ(names, (Names{"Abc", "Def"}));
    EXPECT_EQ(key->ExistsSubKey("def"), 1);
}

// The redirected path is remembered even while redirection is off, so turning it on sends the next
// write to the other key without opening the object again.
TEST_F(CTarnRegKey1Redirected, AnObjectWithRedirectionOffWorksOnTheRequestedKeyUntilTurnedOn) {
    auto key = NewKey(false);
    ASSERT_EQ(key->CreateKey(kRequested), 1);
    ASSERT_EQ(key->SetValue("Plain", DWORD{1}), 1);
    EXPECT_EQ(ReadPlain(kRequested, "Plain"), 1);
    EXPECT_EQ(ReadPlain(kRedirected, "Plain"), -1);

    key->EnableKeyRedirection(1);
    ASSERT_EQ(key->SetValue("Later", DWORD{2}), 1);
    EXPECT_EQ(ReadPlain(kRedirected, "Later"), 2);
    EXPECT_EQ(ReadPlain(kRequested, "Later"), -1);
}

// The same call deletes B\X when the object follows redirection and A\X when it does not. Objects
// made with NewKey(false) do the checking, since a redirecting one would look at the wrong key.
TEST_F(CTarnRegKey1Redirected, DeleteKeyDeletesTheRedirectedKeyAndLeavesTheRequestedOne) {
    Raw("Software\\A\\X", "v", REG_SZ, std::string("1", 2));
    Raw("Software\\B\\X", "v", REG_SZ, std::string("1", 2));
    EXPECT_EQ(NewKey()->DeleteKey("HKEY_CURRENT_USER\\Software\\A\\X", 1), 1);
    EXPECT_EQ(NewKey(false)->OpenKey("HKEY_CURRENT_USER\\Software\\B\\X", 0), 0);
    EXPECT_EQ(NewKey(false)->OpenKey("HKEY_CURRENT_USER\\Software\\A\\X", 0), 1);
    EXPECT_EQ(NewKey(false)->DeleteKey("HKEY_CURRENT_USER\\Software\\A\\X", 1), 1);
    EXPECT_EQ(NewKey(false)->OpenKey("HKEY_CURRENT_USER\\Software\\A\\X", 0), 0);
}

}  // namespace
}  // namespace wq
