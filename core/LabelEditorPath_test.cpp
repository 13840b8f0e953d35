/*
 * Runs GetLabelEditorPath against a scoped registry home, so each expectation depends only on what
 * the test has stored. The same call is checked with no key, with a quoted path followed by an
 * icon index, and with an unquoted entry.
 */
#include "core/LabelEditorPath.h"

#include <gtest/gtest.h>

#include "TarnLib/Source/TarnRegKey/TarnRegKey.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"

namespace wq {
namespace {

const char kIconKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\TepraLabelEditor.Document\\DefaultIcon";

// A failed ASSERT leaves only this helper, not the test that called it.
void SetIcon(const char* value) {
    TarnPtr<CTarnBaseClass> object;
    ASSERT_TRUE(TarnRegKeyCreateInstance(CIDTREGKEY_KEY1, object.out()));
    auto* key = dynamic_cast<CTarnRegKey1*>(object.get());
    ASSERT_NE(key, nullptr);
    key->EnableKeyRedirection(0);
    ASSERT_TRUE(key->CreateKey(kIconKey));
    ASSERT_TRUE(key->SetValue("", value));
}

TEST(LabelEditorPath, ReadsTheIconEntryUpToTheClosingQuote) {
    testing::ScopedRegistryHome home;
    EXPECT_EQ(GetLabelEditorPath(0), "");  // not registered
    SetIcon("\"C:\\Program Files\\Label\\Editor.exe\",0");
    EXPECT_EQ(GetLabelEditorPath(0), "\"C:\\Program Files\\Label\\Editor.exe\"");
    EXPECT_EQ(GetLabelEditorPath(1), "C:\\Program Files\\Label\\Editor.exe");
    // With no quote to find, nothing is cut and the index ",1" stays in the result.
    SetIcon("C:\\Label\\Editor.exe,1");
    EXPECT_EQ(GetLabelEditorPath(1), "C:\\Label\\Editor.exe,1");
}

}  // namespace
}  // namespace wq
