// The key object of the registry library and the library's factory. Every operation
// catches everything at its edge: the library answers FALSE with a record, never throws.
#include "TarnLib/Source/TarnRegKey/TarnRegKey.h"

#include <cstring>

#include "TarnLib/Source/TarnRegKey/TarnRegKeyCommon.h"

namespace wq {
namespace {

using namespace tarnregkey;

// Goes into each error record as the place of the failure.
constexpr const char kFile[] = "TarnRegKey.cpp";

// Windows limits a key name to 255 characters and a value name to 16,383.
constexpr DWORD kSubKeyNameBuffer = 256;
// Both sizes include one character for the terminating zero: 255 + 1 and 16383 + 1.
constexpr DWORD kValueNameBuffer = 16384;

bool Succeeded(LONG rc) { return rc == ERROR_SUCCESS; }

// A second handle to the key an existing handle names, or nullptr.
HKEY Reopen(HKEY key, BOOL writable) {
    // An object may hold only one of its two keys, so a missing handle is an ordinary case and
    // yields nullptr.
    if (!key) return nullptr;
    HKEY copy = nullptr;
    // A null sub-key makes the call open the same key again as a handle of its own. It fails when
    // the key has been deleted meanwhile.
    if (RegOpenKeyExA(key, nullptr, 0, writable ? KEY_ALL_ACCESS : KEY_READ, &copy) != ERROR_SUCCESS) return nullptr;
    return copy;
}

// Names of the working list, first spelling of each name ignoring case.
std::vector<std::string> MergeUniqueNames(const std::vector<std::string>& list) {
    // Folds only the letters A to Z; other bytes are compared as they are.
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    // The lower-case forms in seen are used for comparing, while merged keeps the original
    // spelling. The list Abc, ABC, Def gives Abc, Def.
    std::vector<std::string> merged, seen;
    for (const auto& name : list) {
        std::string key = lower(name);
        bool taken = false;
        for (const auto& s : seen)
            if (s == key) taken = true;
        if (taken) continue;
        seen.push_back(key);
        merged.push_back(name);
    }
    return merged;
}

}  // namespace

// Makes the object for an id and hands it to the caller, who ends it with Release. *out is written
// only on success: an unknown id never reaches an assignment, and a failed construction throws
// before one.
extern "C" BOOL TarnRegKeyCreateInstance(CIDTREGKEY id, CTarnBaseClass** out) {
    if (!out) return FALSE;
    try {
        switch (id) {
        case CIDTREGKEY_MANAGE1: *out = new CTarnRegKeyManage1(); return TRUE;
        case CIDTREGKEY_KEY1: *out = new CTarnRegKey1(); return TRUE;
        default: return FALSE;
        }
    } catch (...) {
        return FALSE;
    }
}

CTarnRegKey1::CTarnRegKey1() = default;

// A copy starts with an empty error record; assignment takes the other's record too.
CTarnRegKey1::CTarnRegKey1(const CTarnRegKey1& other) : CTarnBaseClass() { CopyFrom(other); }

// The self-check is needed because CloseKey would otherwise close the very handles that CopyFrom
// is about to open again.
CTarnRegKey1& CTarnRegKey1::operator=(const CTarnRegKey1& other) {
    if (this != &other) {
        CTarnBaseClass::operator=(other);
        CloseKey();
        CopyFrom(other);
    }
    return *this;
}

// A virtual call in a destructor stays in this class, so an override of CloseKey in a derived
// class is not run here.
CTarnRegKey1::~CTarnRegKey1() { CloseKey(); }

// Expects an object without open keys, since the handles are overwritten without being closed; the
// constructor and the assignment both see to that.
void CTarnRegKey1::CopyFrom(const CTarnRegKey1& other) {
    // Sharing the handles would close them twice; each object holds its own.
    keyName_ = other.keyName_;
    redirectedPath_ = other.redirectedPath_;
    writable_ = other.writable_;
    followRedirection_ = other.followRedirection_;
    requestedKey_ = Reopen(other.requestedKey_, other.writable_);
    redirectedKey_ = Reopen(other.redirectedKey_, other.writable_);
    // Neither key could be opened again, or the source was closed: the path data is dropped so
    // that name and state agree. The choice to follow redirection is kept.
    if (!IsOpened()) {
        keyName_.clear();
        redirectedPath_.clear();
        writable_ = FALSE;
    }
}

// One handle is enough. Under redirection either key may be missing, so code that uses a handle
// has to check that one by itself.
BOOL CTarnRegKey1::IsOpened() { return requestedKey_ != nullptr || redirectedKey_ != nullptr; }

BOOL CTarnRegKey1::IsRedirected() { return !redirectedPath_.empty(); }

// Needs both the object's own switch and a redirected path found when the key was opened. It says
// nothing about the redirected key existing, so readers test redirectedKey_ as well.
BOOL CTarnRegKey1::RedirectionApplies() { return followRedirection_ && IsRedirected(); }

// Turns a registry result into the library's own code and its message, in two steps: ErrorCodeOf
// picks the code, ErrorFor the text.
void CTarnRegKey1::SetTarnErrorInfoByRegError(const char* file, int32_t line, LONG regError) {
    ErrorText e = ErrorFor(ErrorCodeOf(regError));
    SetTarnErrorInfo(kModule, file, line, e.message, e.code);
}

void CTarnRegKey1::ReportError(int32_t line, const char* code) {
    ErrorText e = ErrorFor(code);
    SetTarnErrorInfo(kModule, kFile, line, e.message, e.code);
}

// Called from catch blocks, often after memory ran out. Making the record may throw again, so that
// is swallowed and the caller still gets FALSE, though perhaps without a record.
BOOL CTarnRegKey1::ReportUnexpected(int32_t line) noexcept {
    try {
        ReportError(line, "ETR080");
    } catch (...) {
    }
    return FALSE;
}

// Opens the requested key and, under redirection, its redirected key; one of them is enough for
// success. Both are opened into local handles first, so a failed open leaves the current key
// untouched.
BOOL CTarnRegKey1::OpenKey(const char* path, BOOL writable) {
    try {
        std::string normalized = NormalizeKeyPath(Text(path));
        // The lookup gets the path as the caller wrote it, not the normalised one. A path with a
        // leading separator is therefore not redirected, although it opens under its normalised
        // form.
        std::string redirected = FindKeyRedirection(Text(path));
        HKEY requested = nullptr, target = nullptr;
        LONG requestedResult, redirectedResult;
        // Tests the path just found instead of calling RedirectionApplies, because redirectedPath_
        // still belongs to the key that was open before.
        if (followRedirection_ && !redirected.empty()) {
            // Writes go to the redirected key only: the requested one is read, never written.
            requestedResult = _OpenKey(normalized.c_str(), FALSE, requested);
            redirectedResult = _OpenKey(redirected.c_str(), writable, target);
        } else {
            requestedResult = _OpenKey(normalized.c_str(), writable, requested);
            redirectedResult = ERROR_FILE_NOT_FOUND;
        }
        if (!Succeeded(requestedResult) && !Succeeded(redirectedResult)) {
            // When both fail, the record tells the requested key's error, the one for the path the
            // caller knows.
            SetTarnErrorInfoByRegError(kFile, __LINE__, requestedResult);
            return FALSE;
        }
        // From here on the new key replaces the old one. CloseKey must come before the
        // assignments, as it resets these same fields.
        CloseKey();
        requestedKey_ = requested;
        redirectedKey_ = target;
        keyName_ = normalized;
        // Kept even when redirection is off for this object, so EnableKeyRedirection can turn it
        // on later without another open.
        redirectedPath_ = redirected;
        writable_ = writable;
        return TRUE;
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

// Builds on the parent's requested path, not its redirected one, so the redirection of the child
// is looked up afresh and by the child's own setting. The line is passed in so that the record
// points to the public method.
BOOL CTarnRegKey1::PathBelow(CTarnRegKey1* parent, const char* subKey, int32_t line, std::string& path) {
    if (!parent || !parent->IsOpened()) {
        ReportError(line, "ETR030");
        return FALSE;
    }
    path = AddKeySeparator(parent->keyName_) + Text(subKey);
    return TRUE;
}

// Accepts only roots that RootName knows; other handles give "ETR010". A null sub-key leaves a
// trailing separator, which normalisation removes later.
BOOL CTarnRegKey1::PathBelow(HKEY root, const char* subKey, int32_t line, std::string& path) {
    const char* rootName = RootName(root);
    if (!rootName) {
        ReportError(line, "ETR010");
        return FALSE;
    }
    path = std::string(rootName) + '\\' + Text(subKey);
    return TRUE;
}

// PathBelow has already recorded its error when it gives FALSE, and && then skips the open. The
// same pattern serves the other overloads that take a parent or a root.
BOOL CTarnRegKey1::OpenKey(CTarnRegKey1* parent, const char* subKey, BOOL writable) {
    try {
        std::string path;
        return PathBelow(parent, subKey, __LINE__, path) && OpenKey(path.c_str(), writable);
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

BOOL CTarnRegKey1::OpenKey(HKEY root, const char* subKey, BOOL writable) {
    try {
        std::string path;
        return PathBelow(root, subKey, __LINE__, path) && OpenKey(path.c_str(), writable);
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

// Works as OpenKey by path does, but makes the missing key and always ends up writable.
BOOL CTarnRegKey1::CreateKey(const char* path) {
    try {
        std::string normalized = NormalizeKeyPath(Text(path));
        std::string redirected = FindKeyRedirection(Text(path));
        HKEY requested = nullptr, target = nullptr;
        LONG requestedResult, redirectedResult;
        if (followRedirection_ && !redirected.empty()) {
            // Under redirection the requested key is opened for reading and never created, so
            // requestedKey_ may stay null while the redirected key is the one made.
            requestedResult = _OpenKey(normalized.c_str(), FALSE, requested);
            redirectedResult = _CreateKey(redirected.c_str(), target);
        } else {
            requestedResult = _CreateKey(normalized.c_str(), requested);
            redirectedResult = ERROR_FILE_NOT_FOUND;
        }
        if (!Succeeded(requestedResult) && !Succeeded(redirectedResult)) {
            SetTarnErrorInfoByRegError(kFile, __LINE__, requestedResult);
            return FALSE;
        }
        CloseKey();
        requestedKey_ = requested;
        redirectedKey_ = target;
        keyName_ = normalized;
        redirectedPath_ = redirected;
        writable_ = TRUE;
        return TRUE;
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

BOOL CTarnRegKey1::CreateKey(CTarnRegKey1* parent, const char* subKey) {
    try {
        std::string path;
        return PathBelow(parent, subKey, __LINE__, path) && CreateKey(path.c_str());
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

BOOL CTarnRegKey1::CreateKey(HKEY root, const char* subKey) {
    try {
        std::string path;
        return PathBelow(root, subKey, __LINE__, path) && CreateKey(path.c_str());
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

// May be called repeatedly; without an open key it does nothing. It leaves the redirection switch
// and the error record alone, so the object can be opened again with the same setting.
void CTarnRegKey1::CloseKey() {
    if (!IsOpened()) return;
    if (requestedKey_) RegCloseKey(requestedKey_);
    if (redirectedKey_) RegCloseKey(redirectedKey_);
    requestedKey_ = nullptr;
    redirectedKey_ = nullptr;
    keyName_.clear();
    redirectedPath_.clear();
    writable_ = FALSE;
}

// Works by path alone, without the object's handles or its write access. This is why it may run on
// a closed object or one opened for reading.
BOOL CTarnRegKey1::DeleteKey(const char* path, BOOL recursive) {
    try {
        std::string normalized = NormalizeKeyPath(Text(path));
        std::string redirected = FindKeyRedirection(Text(path));
        // Under redirection the requested key itself stays in place.
        const std::string& target = followRedirection_ && !redirected.empty() ? redirected : normalized;
        LONG rc = _DeleteKey(target.c_str(), recursive);
        // The goal is that the key is gone, so one that was absent already counts as success and
        // leaves no record.
        if (rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND) return TRUE;
        SetTarnErrorInfoByRegError(kFile, __LINE__, rc);
        return FALSE;
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

// The parent may be this object itself: its path is copied into a local string first, and its
// handles are not used.
BOOL CTarnRegKey1::DeleteKey(CTarnRegKey1* parent, const char* subKey, BOOL recursive) {
    try {
        std::string path;
        return PathBelow(parent, subKey, __LINE__, path) && DeleteKey(path.c_str(), recursive);
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

BOOL CTarnRegKey1::DeleteKey(HKEY root, const char* subKey, BOOL recursive) {
    try {
        std::string path;
        return PathBelow(root, subKey, __LINE__, path) && DeleteKey(path.c_str(), recursive);
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

// Asks the redirected key first and the requested one after it. The value starts at 0 and is set
// only by a successful read, so each failure leaves 0.
BOOL CTarnRegKey1::GetValue(const char* name, DWORD& value) {
    value = 0;
    try {
        if (!IsOpened()) {
            ReportError(__LINE__, "ETR030");
            return FALSE;
        }
        LONG rc = ERROR_FILE_NOT_FOUND;
        if (RedirectionApplies() && redirectedKey_) {
            // Each failure here leads on to the requested key, not only a missing value: a text in
            // the redirected key does not hide a DWORD of that name in the requested one.
            rc = _GetValue(redirectedKey_, name, value);
            if (Succeeded(rc)) return TRUE;
        }
        if (requestedKey_) {
            rc = _GetValue(requestedKey_, name, value);
            if (Succeeded(rc)) return TRUE;
        }
        // rc comes from the key asked last. When the value is of the wrong type in the redirected
        // key and missing in the requested one, the record says that it is missing.
        SetTarnErrorInfoByRegError(kFile, __LINE__, rc);
        return FALSE;
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

// Follows the same order as the DWORD overload. Clearing first means that a failed call returns an
// empty text.
BOOL CTarnRegKey1::GetValue(const char* name, std::string& value) {
    try {
        value.clear();
        if (!IsOpened()) {
            ReportError(__LINE__, "ETR030");
            return FALSE;
        }
        LONG rc = ERROR_FILE_NOT_FOUND;
        if (RedirectionApplies() && redirectedKey_) {
            rc = _GetValue(redirectedKey_, name, value);
            if (Succeeded(rc)) return TRUE;
        }
        if (requestedKey_) {
            rc = _GetValue(requestedKey_, name, value);
            if (Succeeded(rc)) return TRUE;
        }
        SetTarnErrorInfoByRegError(kFile, __LINE__, rc);
        return FALSE;
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

// Picks the one key that SetValue writes to. The caller may use key only after TRUE, as it can
// already be set when making the redirected key fails.
BOOL CTarnRegKey1::KeyToWrite(HKEY& key) {
    if (!IsOpened()) {
        ReportError(__LINE__, "ETR030");
        return FALSE;
    }
    if (!writable_) {
        ReportError(__LINE__, "ETR050");
        return FALSE;
    }
    key = requestedKey_;
    if (!RedirectionApplies()) return TRUE;
    // The redirected key is made on the first write, so reading never creates it.
    if (!redirectedKey_) {
        // The new handle goes straight into the member, so later writes use it again, reads begin
        // to find it and CloseKey closes it.
        LONG rc = _CreateKey(redirectedPath_.c_str(), redirectedKey_);
        if (!Succeeded(rc)) {
            SetTarnErrorInfoByRegError(kFile, __LINE__, rc);
            return FALSE;
        }
    }
    key = redirectedKey_;
    return TRUE;
}

BOOL CTarnRegKey1::SetValue(const char* name, DWORD value) {
    try {
        HKEY key = nullptr;
        // KeyToWrite has recorded the reason already, so nothing is added here.
        if (!KeyToWrite(key)) return FALSE;
        LONG rc = _SetValue(key, name, value);
        if (Succeeded(rc)) return TRUE;
        SetTarnErrorInfoByRegError(kFile, __LINE__, rc);
        return FALSE;
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

BOOL CTarnRegKey1::SetValue(const char* name, const char* value) {
    try {
        HKEY key = nullptr;
        if (!KeyToWrite(key)) return FALSE;
        LONG rc = _SetValue(key, name, value);
        if (Succeeded(rc)) return TRUE;
        SetTarnErrorInfoByRegError(kFile, __LINE__, rc);
        return FALSE;
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

// Checks the state itself instead of calling KeyToWrite, which would create a missing redirected
// key just to delete a value from it.
BOOL CTarnRegKey1::DeleteValue(const char* name) {
    try {
        if (!IsOpened()) {
            ReportError(__LINE__, "ETR030");
            return FALSE;
        }
        if (!writable_) {
            ReportError(__LINE__, "ETR050");
            return FALSE;
        }
        HKEY key = requestedKey_;
        if (RedirectionApplies()) {
            if (!redirectedKey_) {
                // Looks again at the time of the call, since the redirected key may have appeared
                // after this object was opened. The handle is opened for writing and kept for
                // later calls.
                LONG rc = _OpenKey(redirectedPath_.c_str(), TRUE, redirectedKey_);
                // No redirected key, so nothing to delete there; a value of the requested
                // key stays, as writes never reach it under redirection.
                if (rc == ERROR_FILE_NOT_FOUND) return TRUE;
                if (!Succeeded(rc)) {
                    SetTarnErrorInfoByRegError(kFile, __LINE__, rc);
                    return FALSE;
                }
            }
            key = redirectedKey_;
        }
        LONG rc = _DeleteValue(key, name);
        // A value that is not there is the wanted result, so it counts as success.
        if (rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND) return TRUE;
        SetTarnErrorInfoByRegError(kFile, __LINE__, rc);
        return FALSE;
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

// TRUE when either key has the sub-key, which may be a path of several levels such as Tree\Leaf.
// Results other than success are taken as not found and leave no record; only a closed object is
// reported.
BOOL CTarnRegKey1::ExistsSubKey(const char* subKey) {
    try {
        if (!IsOpened()) {
            ReportError(__LINE__, "ETR030");
            return FALSE;
        }
        if (RedirectionApplies() && redirectedKey_ && Succeeded(_ExistsSubKey(redirectedKey_, subKey))) return TRUE;
        if (requestedKey_ && Succeeded(_ExistsSubKey(requestedKey_, subKey))) return TRUE;
        return FALSE;
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

// Looks in both keys as ExistsSubKey does and ignores the type of the value, so TRUE does not
// promise that a given GetValue overload can read it.
BOOL CTarnRegKey1::ExistsValue(const char* name) {
    try {
        if (!IsOpened()) {
            ReportError(__LINE__, "ETR030");
            return FALSE;
        }
        if (RedirectionApplies() && redirectedKey_ && Succeeded(_ExistsValue(redirectedKey_, name))) return TRUE;
        if (requestedKey_ && Succeeded(_ExistsValue(requestedKey_, name))) return TRUE;
        return FALSE;
    } catch (...) {
        return ReportUnexpected(__LINE__);
    }
}

BOOL CTarnRegKey1::GetSubKeyNames(std::vector<std::string>& names) { return ListNames(&_GetSubKeyNames, names); }

BOOL CTarnRegKey1::GetValueNames(std::vector<std::string>& names) { return ListNames(&_GetValueNames, names); }

// The names of the requested key and of its redirection, each once: a caller sees the
// union, as it would see values written on either side.
BOOL CTarnRegKey1::ListNames(LONG (*lister)(HKEY, std::vector<std::string>&), std::vector<std::string>& names) {
    try {
        // Emptied before the first check, so a failed call never leaves old names behind.
        names.clear();
        if (!IsOpened()) {
            ReportError(__LINE__, "ETR030");
            return FALSE;
        }
        std::vector<std::string> list;
        // Both calls append to one list, the requested key first. That order decides which
        // spelling MergeUniqueNames keeps.
        LONG requestedResult = lister(requestedKey_, list);
        LONG redirectedResult = ERROR_FILE_NOT_FOUND;
        if (RedirectionApplies() && redirectedKey_) redirectedResult = lister(redirectedKey_, list);
        // One readable key is enough, because under redirection either of them may be absent.
        if (!Succeeded(requestedResult) && !Succeeded(redirectedResult)) {
            SetTarnErrorInfoByRegError(kFile, __LINE__, requestedResult);
            return FALSE;
        }
        names = MergeUniqueNames(list);
        return TRUE;
    } catch (...) {
        names.clear();
        return ReportUnexpected(__LINE__);
    }
}

// Opens and closes nothing. The setting counts from the next call on and stays across CloseKey and
// later opens.
void CTarnRegKey1::EnableKeyRedirection(BOOL enable) { followRedirection_ = enable; }

BOOL CTarnRegKey1::IsEnableKeyRedirection() { return followRedirection_; }

// Gives the normalised requested path even when the work goes to the redirected key, and an empty
// text when nothing is open.
std::string CTarnRegKey1::GetKeyName() {
    try {
        return keyName_;
    } catch (...) {
        return std::string();
    }
}

// Splits the path into root handle and sub-key. An unknown root gives ERROR_INVALID_NAME, which
// reaches the caller as "ETR020". The handle belongs to the caller, who has to close it.
LONG CTarnRegKey1::_OpenKey(const char* path, BOOL writable, HKEY& key) {
    HKEY root = nullptr;
    std::string subKey;
    if (!SplitKeyPath(Text(path), root, subKey)) return ERROR_INVALID_NAME;
    return RegOpenKeyExA(root, subKey.c_str(), 0, writable ? KEY_ALL_ACCESS : KEY_READ, &key);
}

// Opens the key when it exists and otherwise makes it together with missing parents. The key is
// kept on disk, and the handle has full access, which is why CreateKey can set writable_ to TRUE.
LONG CTarnRegKey1::_CreateKey(const char* path, HKEY& key) {
    HKEY root = nullptr;
    std::string subKey;
    if (!SplitKeyPath(Text(path), root, subKey)) return ERROR_INVALID_NAME;
    return RegCreateKeyExA(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                           nullptr);
}

LONG CTarnRegKey1::_DeleteKey(const char* path, BOOL recursive) {
    HKEY root = nullptr;
    std::string subKey;
    if (!SplitKeyPath(Text(path), root, subKey)) return ERROR_INVALID_NAME;
    // The plain call refuses a key that still has sub-keys, while SHDeleteKeyA removes the whole
    // tree below it.
    return recursive ? SHDeleteKeyA(root, subKey.c_str()) : RegDeleteKeyA(root, subKey.c_str());
}

LONG CTarnRegKey1::_GetValue(HKEY key, const char* name, std::string& value) {
    // The value may grow between asking its size and reading it (another process writes
    // the same store): ask again then.
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD type = 0, size = 0;
        // Without a buffer the call only tells type and size, so a wrong type is refused before
        // anything is allocated.
        LONG rc = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size);
        if (!Succeeded(rc)) return rc;
        if (type != REG_SZ && type != REG_EXPAND_SZ) return ERROR_DATATYPE_MISMATCH;
        // One byte more than stored, so a text stored without its terminating zero still
        // ends.
        std::string buffer(static_cast<size_t>(size) + 1, '\0');
        rc = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
        // The value no longer fits the size asked for, so the next round asks again. After four
        // rounds the caller gets ERROR_MORE_DATA instead of an endless loop.
        if (rc == ERROR_MORE_DATA) continue;
        if (!Succeeded(rc)) return rc;
        // The type is checked again because the value may have been replaced between the two
        // calls.
        if (type != REG_SZ && type != REG_EXPAND_SZ) return ERROR_DATATYPE_MISMATCH;
        // Takes the text up to the first zero, so terminators and whatever follows them are left
        // out.
        value.assign(buffer.c_str());
        return ERROR_SUCCESS;
    }
    return ERROR_MORE_DATA;
}

// Reads into a local variable and hands it over only after the last check, so a failed read leaves
// the caller's value as it was. Size and type are asked first, as for texts.
LONG CTarnRegKey1::_GetValue(HKEY key, const char* name, DWORD& value) {
    DWORD type = 0, size = 0;
    LONG rc = RegQueryValueExA(key, name, nullptr, &type, nullptr, &size);
    if (!Succeeded(rc)) return rc;
    if (type != REG_DWORD) return ERROR_DATATYPE_MISMATCH;
    DWORD read = 0;
    size = sizeof read;
    rc = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&read), &size);
    if (!Succeeded(rc)) return rc;
    if (type != REG_DWORD) return ERROR_DATATYPE_MISMATCH;
    value = read;
    return ERROR_SUCCESS;
}

// A null text is stored as an empty one. The size counts the terminating zero, so "abc" is stored
// as four bytes and an empty text as one.
LONG CTarnRegKey1::_SetValue(HKEY key, const char* name, const char* value) {
    const char* text = value ? value : "";
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          static_cast<DWORD>(std::strlen(text) + 1));
}

LONG CTarnRegKey1::_SetValue(HKEY key, const char* name, DWORD value) {
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

LONG CTarnRegKey1::_DeleteValue(HKEY key, const char* name) { return RegDeleteValueA(key, name); }

// Tries to open the sub-key for reading and closes it at once, so no handle is left behind. A key
// that exists but may not be read also gives an error here.
LONG CTarnRegKey1::_ExistsSubKey(HKEY key, const char* subKey) {
    HKEY found = nullptr;
    LONG rc = RegOpenKeyExA(key, subKey, 0, KEY_READ, &found);
    if (Succeeded(rc)) RegCloseKey(found);
    return rc;
}

LONG CTarnRegKey1::_ExistsValue(HKEY key, const char* name) {
    // With all outputs null the call only tells whether the value is there.
    return RegQueryValueExA(key, name, nullptr, nullptr, nullptr, nullptr);
}

// Asks for the number of sub-keys, then fetches their names by index and appends them, so names
// may already hold those of another key.
LONG CTarnRegKey1::_GetSubKeyNames(HKEY key, std::vector<std::string>& names) {
    DWORD count = 0;
    LONG rc = RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr);
    if (!Succeeded(rc)) return rc;
    std::vector<char> buffer(kSubKeyNameBuffer);
    for (DWORD i = 0; i < count; ++i) {
        // Set anew in each round: the call takes the room in the buffer and returns the length of
        // the name, so a short name would otherwise shrink the room for the next.
        DWORD size = kSubKeyNameBuffer;
        rc = RegEnumKeyExA(key, i, buffer.data(), &size, nullptr, nullptr, nullptr, nullptr);
        if (!Succeeded(rc)) return rc;
        // The returned length does not count the terminating zero, so exactly the name is copied.
        names.emplace_back(buffer.data(), size);
    }
    return ERROR_SUCCESS;
}

// Works like _GetSubKeyNames, but takes the count of values and needs the larger buffer. Type and
// data are not asked for, so values of any type are listed.
LONG CTarnRegKey1::_GetValueNames(HKEY key, std::vector<std::string>& names) {
    DWORD count = 0;
    LONG rc = RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr, nullptr,
                               nullptr, nullptr);
    if (!Succeeded(rc)) return rc;
    std::vector<char> buffer(kValueNameBuffer);
    for (DWORD i = 0; i < count; ++i) {
        DWORD size = kValueNameBuffer;
        rc = RegEnumValueA(key, i, buffer.data(), &size, nullptr, nullptr, nullptr, nullptr);
        if (!Succeeded(rc)) return rc;
        names.emplace_back(buffer.data(), size);
    }
    return ERROR_SUCCESS;
}

}  // namespace wq
