// Fuzz target of the registry store's key and value names: any key path and value name
// (any bytes but NUL) with any type and data, through the registry calls and through the
// registry library's key object. A path is refused only for an empty component; a key is
// found again under its name in another ASCII case; a value reads back exactly, with its
// spelling kept; enumeration lists what was written; and a deleted tree is gone.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TarnLib/Source/TarnRegKey/CTarnRegKey1.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFolder.h"
#include "platform/WinRegistry/WinRegistry.h"

namespace {

using namespace wq;

// Both checks work below this one key and delete it at the end, which clears the store for the
// next check.
constexpr const char kBase[] = "Software\\WqFuzz";

// The calls take names as C strings, which a NUL would cut short. Replacing it keeps the length:
// three bytes with a NUL in the middle stay three bytes.
std::string NoNul(std::string s) {
    for (char& c : s)
        if (c == '\0') c = '\x01';
    return s;
}

// Only ASCII letters change, so "Ab1" becomes "aB1" and bytes from 0x80 up stay as they are.
std::string SwapCase(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// Whether the sub-key path names keys: no empty component (one trailing backslash is
// ignored).
bool IsValidPath(std::string path) {
    // An empty path counts as valid. Of the rest, "a\b" and "a\b\" pass, while "\a", "a\\b" and
    // "a\\" fail, the last because one backslash is still left after the trailing one is dropped.
    if (path.empty()) return true;
    if (path.front() == '\\') return false;
    if (path.back() == '\\') path.pop_back();
    if (path.empty()) return false;
    return path.find("\\\\") == std::string::npos && path.back() != '\\';
}

// Without a backslash find gives npos, and substr then returns the whole path.
std::string FirstComponent(const std::string& path) { return path.substr(0, path.find('\\')); }

std::vector<std::string> ValueNames(HKEY key) {
    std::vector<std::string> names;
    for (DWORD i = 0;; ++i) {
        char name[1024];
        // Set anew for each value, because the call replaces the buffer size with the length of
        // the name it found.
        DWORD size = sizeof name;
        const LONG r = RegEnumValueA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
        // The only normal way out of the loop; any other failure stops the run at the check below.
        if (r == ERROR_NO_MORE_ITEMS) break;
        WQ_FUZZ_CHECK(r == ERROR_SUCCESS, "RegEnumValueA gave " + std::to_string(r));
        names.emplace_back(name, size);
    }
    return names;
}

// Both handles name the same key, sameKey having been opened under the other case. The key must
// hold no values on entry, since the list is later compared with this one name, and it holds none
// again on return.
void CheckValue(HKEY key, HKEY sameKey, const std::string& name, DWORD type, const std::string& data) {
    WQ_FUZZ_CHECK(RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                                 static_cast<DWORD>(data.size())) == ERROR_SUCCESS,
                  "RegSetValueExA refused a value");
    DWORD gotType = 0, size = 0;
    // With no data buffer the call reports just the type and the size.
    WQ_FUZZ_CHECK(RegQueryValueExA(sameKey, SwapCase(name).c_str(), nullptr, &gotType, nullptr, &size) == ERROR_SUCCESS,
                  "the value is not found under its name in another case");
    WQ_FUZZ_CHECK(gotType == type && size == data.size(), "type or size changed");
    // Empty data has no shorter buffer to try. For 5 bytes the buffer holds 4, and the call must
    // fail while setting smallSize to 5.
    if (!data.empty()) {
        std::string small(data.size() - 1, '\0');
        DWORD smallSize = static_cast<DWORD>(small.size());
        WQ_FUZZ_CHECK(RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(small.data()),
                                       &smallSize) == ERROR_MORE_DATA && smallSize == data.size(),
                      "a short buffer was not refused with the size needed");
    }
    std::string back(data.size(), '\0');
    DWORD backSize = static_cast<DWORD>(back.size());
    WQ_FUZZ_CHECK(RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(back.data()), &backSize) ==
                          ERROR_SUCCESS && back == data,
                  "the data changed");
    // A second write under another case replaces the value and keeps the first spelling.
    WQ_FUZZ_CHECK(RegSetValueExA(key, SwapCase(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>("\1\0\0\0"), 4) ==
                      ERROR_SUCCESS,
                  "rewriting the value under another case");
    // A single entry in the original spelling shows both that the second write added no value and
    // that it did not rename the first.
    const std::vector<std::string> names = ValueNames(key);
    WQ_FUZZ_CHECK(names == std::vector<std::string>{name}, "the value list does not hold exactly the name written");
    WQ_FUZZ_CHECK(RegDeleteValueA(key, name.c_str()) == ERROR_SUCCESS, "RegDeleteValueA");
    // With all outputs null the query only asks whether the value exists.
    WQ_FUZZ_CHECK(RegQueryValueExA(key, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_FILE_NOT_FOUND,
                  "a deleted value is still there");
}

// Needs the base key to be absent on entry, as the new key must be reported as created and be the
// first child listed. The deletion near the end restores that state for the next caller.
void CheckApi(const std::string& sub, const std::string& name, DWORD type, const std::string& data) {
    const std::string path = std::string(kBase) + "\\" + sub;
    HKEY key = nullptr;
    DWORD disposition = 0;
    const LONG created = RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                         KEY_ALL_ACCESS, nullptr, &key, &disposition);
    // For a bad path the refusal is the whole test; no handle was opened, so there is nothing to
    // close.
    if (!IsValidPath(sub)) {
        WQ_FUZZ_CHECK(created == ERROR_BAD_PATHNAME, "a path with an empty component gave " + std::to_string(created));
        return;
    }
    WQ_FUZZ_CHECK(created == ERROR_SUCCESS && disposition == REG_CREATED_NEW_KEY,
                  "RegCreateKeyExA gave " + std::to_string(created) + " for " + path);
    // Opened through a path with the case of every component swapped, the base included, and kept
    // open until after the deletion.
    HKEY same = nullptr;
    WQ_FUZZ_CHECK(RegOpenKeyExA(HKEY_CURRENT_USER, SwapCase(path).c_str(), 0, KEY_READ, &same) == ERROR_SUCCESS,
                  "the key is not found under its name in another case");
    CheckValue(key, same, name, type, data);

    HKEY base = nullptr;
    WQ_FUZZ_CHECK(RegOpenKeyExA(HKEY_CURRENT_USER, kBase, 0, KEY_READ, &base) == ERROR_SUCCESS, "opening the base key");
    char child[1024];
    DWORD childSize = sizeof child;
    // Index 0 is enough because the base has just this one child. For "a\b" the child is "a",
    // spelled as it was created and not as it was last opened.
    WQ_FUZZ_CHECK(RegEnumKeyExA(base, 0, child, &childSize, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
                      std::string(child, childSize) == FirstComponent(sub),
                  "the sub-key list does not show the key's spelling");
    RegCloseKey(base);

    // The tree is deleted while key and same are still open, which the ERROR_KEY_DELETED check
    // below depends on.
    WQ_FUZZ_CHECK(SHDeleteKeyA(HKEY_CURRENT_USER, kBase) == ERROR_SUCCESS, "SHDeleteKeyA");
    HKEY gone = nullptr;
    // A fresh open by path must report the key as missing, whereas the old handle gets a different
    // error for the same deletion.
    WQ_FUZZ_CHECK(RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &gone) == ERROR_FILE_NOT_FOUND,
                  "a deleted key can still be opened");
    WQ_FUZZ_CHECK(RegQueryValueExA(same, "", nullptr, nullptr, nullptr, nullptr) == ERROR_KEY_DELETED,
                  "a handle to a deleted key still reads");
    RegCloseKey(same);
    RegCloseKey(key);
}

// The registry library's key object, on full paths below HKEY_CURRENT_USER.
void CheckKeyObject(const std::string& sub, const std::string& name, const std::string& text) {
    const std::string path = std::string("HKEY_CURRENT_USER\\") + kBase + "\\" + sub;
    CTarnRegKey1 key;
    // A refused path ends this check quietly; whether the refusal was right has already been
    // judged by CheckApi.
    if (!key.CreateKey(path.c_str())) return;
    WQ_FUZZ_CHECK(key.SetValue(name.c_str(), text.c_str()), "SetValue of a text");
    std::string back;
    WQ_FUZZ_CHECK(key.GetValue(name.c_str(), back) && back == text, "GetValue of a text");
    std::vector<std::string> names;
    // The object must list just the one name, which again relies on the tree having been deleted
    // beforehand.
    WQ_FUZZ_CHECK(key.GetValueNames(names) && names == std::vector<std::string>{name}, "GetValueNames");
    WQ_FUZZ_CHECK(key.ExistsValue(SwapCase(name).c_str()), "ExistsValue in another case");
    // The object lets go of its key before the tree is deleted through it by full path.
    key.CloseKey();
    WQ_FUZZ_CHECK(key.DeleteKey((std::string("HKEY_CURRENT_USER\\") + kBase).c_str(), 1), "DeleteKey of the tree");
    CTarnRegKey1 again;
    WQ_FUZZ_CHECK(!again.OpenKey(path.c_str(), 0), "a deleted key opens");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string pattern = fuzz::MakeFuzzFolder("registry").string();
    ::setenv("TOLVE_HOME", pattern.c_str(), 1);
    return 0;
}

// The value takes whatever input is left, so it has to be drawn last.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzBytes in(data, size);
    // Either any 32-bit number as the type or one from 1 to 4: a byte of 7 gives 1 + 3 = 4.
    const DWORD type = in.Bool() ? in.Number<DWORD>() : static_cast<DWORD>(1 + in.Byte() % 4);
    // An empty path would name the base key itself, which the checks below delete.
    std::string sub = NoNul(in.Text(120));
    if (sub.empty()) sub = "k";
    const std::string name = NoNul(in.Text(120));
    const std::string value = in.Rest();
    // The raw value may hold NULs because it travels with its length.
    CheckApi(sub, name, type, value);
    // Here the value passes as a C string, so its NULs are replaced first; otherwise the text read
    // back would be shorter than the one compared.
    CheckKeyObject(sub, name, NoNul(value));
    return 0;
}
