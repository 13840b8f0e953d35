/*
 * Checks the process-wide redirection map through its visible effect: a manager registers or
 * removes an entry, Mark creates a key through a redirecting key object and writes a number, and
 * ReadPlain tells in which real key that number landed. A missing mark reads as -1. As the map
 * outlives managers and tests, the tests remove the entries they add. The last test covers the
 * library's factory, which makes both kinds of object.
 */
#include "TarnLib/Source/TarnRegKey/CTarnRegKeyManage1.h"

#include <gtest/gtest.h>

#include <functional>

#include "TarnLib/Source/TarnRegKey/TarnRegKey.h"
#include "TarnLib/Source/TarnRegKey/TarnRegKeyTesting.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

using testing::NewKey;
using testing::NewManager;
using testing::ReadPlain;
using testing::ScopedRedirection;

// Supplies the store and the marking helper. Mark returns void because it uses ASSERT_EQ, and a
// failure there ends Mark only; the streamed path tells which call it was.
class CTarnRegKeyManage1Test : public ::testing::Test {
protected:
    // Creates the requested path through a redirecting key object and writes a mark.
    static void Mark(const char* requested, DWORD mark) {
        auto key = NewKey();
        ASSERT_EQ(key->CreateKey(requested), 1) << requested;
        ASSERT_EQ(key->SetValue("Mark", mark), 1) << requested;
    }

    testing::ScopedRegistryHome home_;
};

// A source matches only at component borders, so A covers A\X\Y but not AB, and a parent of the
// source is left alone. What follows the source is appended to the target: A\X\Y lands in B\X\Y.
TEST_F(CTarnRegKeyManage1Test, RedirectionMatchesWholeComponentsIgnoringCase) {
    ScopedRedirection redirect("HKEY_CURRENT_USER\\Software\\A", "HKEY_CURRENT_USER\\Software\\B");
    struct Case {
        const char* requested;
        const char* landsIn;
    } cases[] = {
        {"HKEY_CURRENT_USER\\Software\\A\\X\\Y", "HKEY_CURRENT_USER\\Software\\B\\X\\Y"},
        {"HKEY_CURRENT_USER\\Software\\a", "HKEY_CURRENT_USER\\Software\\B"},
        {"hkey_current_user\\SOFTWARE\\\\A\\Z\\", "HKEY_CURRENT_USER\\Software\\B\\Z"},
        {"HKEY_CURRENT_USER\\Software\\AB", "HKEY_CURRENT_USER\\Software\\AB"},
        {"HKEY_CURRENT_USER\\Software", "HKEY_CURRENT_USER\\Software"},
        // Split as given, a leading separator leaves no known root: never redirected,
        // though the key itself opens under its normalised path.
        {"\\HKEY_CURRENT_USER\\Software\\A\\W", "HKEY_CURRENT_USER\\Software\\A\\W"},
    };
    // Each case writes its own number, from 101 to 106, so a mark left by an earlier case cannot
    // pass for the current one.
    DWORD mark = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        Mark(c.requested, ++mark);
        EXPECT_EQ(ReadPlain(c.landsIn, "Mark"), mark);
    }
    // The requested key of a redirected path was never written.
    EXPECT_EQ(ReadPlain("HKEY_CURRENT_USER\\Software\\A\\X\\Y", "Mark"), -1);
    // The key A itself does exist by now, created as the parent of W in the last case, but no mark
    // was written into it.
    EXPECT_EQ(ReadPlain("HKEY_CURRENT_USER\\Software\\A", "Mark"), -1);
}

// Matching ignores case but the entries are told apart by exact text, so both entries apply to the
// same request. Removing one uncovers the other: the marks go to B, then to C, then to the
// requested key itself.
TEST_F(CTarnRegKeyManage1Test, TwoSpellingsOfASourceAreTwoEntriesUnregisteredEachByItsOwn) {
    auto manager = NewManager();
    ASSERT_EQ(manager->RegisterKeyRedirection("HKEY_CURRENT_USER\\Software\\A", "HKEY_CURRENT_USER\\B"), 1);
    ASSERT_EQ(manager->RegisterKeyRedirection("HKEY_CURRENT_USER\\SOFTWARE\\A", "HKEY_CURRENT_USER\\C"), 1);
    Mark("HKEY_CURRENT_USER\\Software\\A\\K", 1);
    EXPECT_EQ(ReadPlain("HKEY_CURRENT_USER\\B\\K", "Mark"), 1);

    // The trailing separator disappears in normalisation, so this removes the first entry and
    // leaves the upper-case one.
    ASSERT_EQ(manager->UnregisterKeyRedirection("HKEY_CURRENT_USER\\Software\\A\\"), 1);
    Mark("HKEY_CURRENT_USER\\Software\\A\\K", 2);
    EXPECT_EQ(ReadPlain("HKEY_CURRENT_USER\\C\\K", "Mark"), 2);

    ASSERT_EQ(manager->UnregisterKeyRedirection("HKEY_CURRENT_USER\\SOFTWARE\\A"), 1);
    Mark("HKEY_CURRENT_USER\\Software\\A\\K", 3);
    EXPECT_EQ(ReadPlain("HKEY_CURRENT_USER\\Software\\A\\K", "Mark"), 3);
}

TEST_F(CTarnRegKeyManage1Test, RegisteringTheSameSourceAgainReplacesItsTarget) {
    auto manager = NewManager();
    ASSERT_EQ(manager->RegisterKeyRedirection("HKEY_CURRENT_USER\\A", "HKEY_CURRENT_USER\\B"), 1);
    // The doubled and trailing separators normalise to the same source text as the line above, so
    // this replaces the target and adds no second entry.
    ASSERT_EQ(manager->RegisterKeyRedirection("HKEY_CURRENT_USER\\\\A\\", "HKEY_CURRENT_USER\\C"), 1);
    Mark("HKEY_CURRENT_USER\\A", 7);
    EXPECT_EQ(ReadPlain("HKEY_CURRENT_USER\\C", "Mark"), 7);
    EXPECT_EQ(ReadPlain("HKEY_CURRENT_USER\\B", "Mark"), -1);
    // One removal is enough to end the redirection, which shows that there was a single entry.
    ASSERT_EQ(manager->UnregisterKeyRedirection("HKEY_CURRENT_USER\\A"), 1);
    Mark("HKEY_CURRENT_USER\\A", 8);
    EXPECT_EQ(ReadPlain("HKEY_CURRENT_USER\\A", "Mark"), 8);
}

// Each path must start with a known root, for source and target alike. A leading separator counts
// as an empty first component and is refused too.
TEST_F(CTarnRegKeyManage1Test, UnknownRootsAreRefusedWithETR020AndLeaveTheMapAlone) {
    auto manager = NewManager();
    struct Case {
        const char* what;
        std::function<BOOL()> call;
    } cases[] = {
        {"leading separator", [&] { return manager->RegisterKeyRedirection("\\HKEY_CURRENT_USER\\A", "HKEY_CURRENT_USER\\B"); }},
        {"unknown target root", [&] { return manager->RegisterKeyRedirection("HKEY_CURRENT_USER\\A", "HKEY_NOWHERE\\B"); }},
        {"root left out", [&] { return manager->RegisterKeyRedirection("Software\\A", "HKEY_CURRENT_USER\\B"); }},
        {"null source", [&] { return manager->RegisterKeyRedirection(nullptr, "HKEY_CURRENT_USER\\B"); }},
        {"performance root", [&] { return manager->RegisterKeyRedirection("HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_USER\\B"); }},
        {"unregister without root", [&] { return manager->UnregisterKeyRedirection("A\\B"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.call(), 0);
        const TarnErrorInfo& e = manager->GetTarnErrorInfo();
        EXPECT_EQ(e.code, "ETR020");
        EXPECT_EQ(e.message, "キー名が不正です。");
        EXPECT_EQ(e.module, "TarnRegKey");
        EXPECT_EQ(e.file, "TarnRegKeyManage.cpp");
    }
    // Several refused calls named this key as their source; the mark landing in the key itself
    // shows that none of them left an entry.
    Mark("HKEY_CURRENT_USER\\A", 5);
    EXPECT_EQ(ReadPlain("HKEY_CURRENT_USER\\A", "Mark"), 5);
}

TEST_F(CTarnRegKeyManage1Test, UnregisteringWhatWasNeverRegisteredSucceeds) {
    EXPECT_EQ(NewManager()->UnregisterKeyRedirection("HKEY_LOCAL_MACHINE\\Nothing\\Here"), 1);
}

// Every manager here is a temporary, gone at the end of its statement, yet the redirection stays
// in force until a different manager removes it.
TEST_F(CTarnRegKeyManage1Test, TheMapOutlivesTheManagerThatFilledIt) {
    ASSERT_EQ(NewManager()->RegisterKeyRedirection("HKEY_CURRENT_USER\\Old", "HKEY_CURRENT_USER\\New"), 1);
    Mark("HKEY_CURRENT_USER\\Old", 9);
    EXPECT_EQ(ReadPlain("HKEY_CURRENT_USER\\New", "Mark"), 9);
    ASSERT_EQ(NewManager()->UnregisterKeyRedirection("HKEY_CURRENT_USER\\Old"), 1);
    Mark("HKEY_CURRENT_USER\\Old", 10);
    EXPECT_EQ(ReadPlain("HKEY_CURRENT_USER\\Old", "Mark"), 10);
}

// An unknown id must return 0 and leave the caller's pointer untouched, which the sentinel's
// address proves. For the two valid ids the dynamic type is checked as well.
TEST(TarnRegKeyCreateInstance, MakesTheObjectOfEachIdAndRefusesOthers) {
    CTarnBaseClass sentinel;
    for (int id : {0, 3, -1}) {
        CTarnBaseClass* out = &sentinel;
        EXPECT_EQ(TarnRegKeyCreateInstance(static_cast<CIDTREGKEY>(id), &out), 0) << id;
        EXPECT_EQ(out, &sentinel) << id;
    }
    CTarnBaseClass* manager = nullptr;
    ASSERT_EQ(TarnRegKeyCreateInstance(CIDTREGKEY_MANAGE1, &manager), 1);
    EXPECT_NE(dynamic_cast<CTarnRegKeyManage1*>(manager), nullptr);
    // Zero means that no reference is left: the factory hands over exactly one, which the caller
    // gives back with Release.
    EXPECT_EQ(manager->Release(), 0);
    CTarnBaseClass* key = nullptr;
    ASSERT_EQ(TarnRegKeyCreateInstance(CIDTREGKEY_KEY1, &key), 1);
    auto* object = dynamic_cast<CTarnRegKey1*>(key);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->IsEnableKeyRedirection(), 1);
    EXPECT_EQ(object->GetKeyName(), "");
    EXPECT_EQ(key->Release(), 0);
}

}  // namespace
}  // namespace wq
