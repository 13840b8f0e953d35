// The registry API over the store: handles, argument checks and the Windows result of
// each call. Nothing escapes as an exception: every failure is a Windows error code.
#include "platform/WinRegistry/WinRegistry.h"

#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/WinRegistry/RegistryStore.h"

namespace wq {

// What an opened HKEY points to. The predefined roots are plain constants such as 0x80000001 with
// no such object behind them, so RootIndex has to pick them out before a handle is dereferenced.
struct HKEY__ {
    // Row id of the key. The row may be deleted while the handle is open, so KeyOf asks the store
    // for it on each use.
    int64_t keyId;
    // The samDesired of the opening call, stored unchecked and tested only when a later call needs
    // a right.
    REGSAM access;
    // The store's generation at opening. After a switch to another file the same id could belong
    // to an unrelated key, so a differing generation makes the handle invalid.
    uint64_t generation;
};

namespace {

using registry::KeyInfo;
using registry::RegistryStore;
using registry::StoreError;
using registry::ValueRecord;

// The access bits each call needs, as Windows checks them on the handle.
constexpr REGSAM kQueryValue = 0x0001;
constexpr REGSAM kSetValue = 0x0002;
constexpr REGSAM kCreateSubKey = 0x0004;
constexpr REGSAM kEnumerateSubKeys = 0x0008;

// Handles this process opened and has not closed; guarded by the store's lock. A handle
// is checked against this set before it is read, so a stale or foreign pointer gives
// ERROR_INVALID_HANDLE instead of a crash.
std::unordered_set<HKEY>& LiveHandles() {
    static std::unordered_set<HKEY> handles;
    return handles;
}

// The root a predefined handle stands for: 0 to 4, or -1 for any other handle.
int RootIndex(HKEY key) {
    // The results index kRootNames, so the order here must match that list. They can't be computed
    // from the handle: HKEY_CURRENT_CONFIG is 0x80000005 but has index 4, because
    // HKEY_PERFORMANCE_DATA lies between and gets -1.
    if (key == HKEY_CLASSES_ROOT) return 0;
    if (key == HKEY_CURRENT_USER) return 1;
    if (key == HKEY_LOCAL_MACHINE) return 2;
    if (key == HKEY_USERS) return 3;
    if (key == HKEY_CURRENT_CONFIG) return 4;
    return -1;
}

// Turns a handle into a key id, or throws the Windows error that ends the call. A need of 0 asks
// for no right, and the roots skip the access test altogether. The caller holds the store's lock,
// through Guarded.
int64_t KeyOf(RegistryStore& store, HKEY key, REGSAM need) {
    if (!key) throw StoreError{ERROR_INVALID_HANDLE};
    if (int root = RootIndex(key); root >= 0) return store.RootId(static_cast<size_t>(root));
    // The set lookup has to come first: it compares the pointer only, while the generation test
    // reads through it. HKEY_PERFORMANCE_DATA and HKEY_DYN_DATA end here too, being neither roots
    // nor live handles.
    if (!LiveHandles().count(key) || key->generation != store.Generation()) throw StoreError{ERROR_INVALID_HANDLE};
    // All needed bits must be present. KEY_READ is 0x20019, which holds 0x0001 and 0x0008 but not
    // 0x0002, so reading values passes and setting them is denied.
    if ((key->access & need) != need) throw StoreError{ERROR_ACCESS_DENIED};
    if (!store.KeyExists(key->keyId)) throw StoreError{ERROR_KEY_DELETED};
    return key->keyId;
}

// The components of a sub-key path; none for a null or empty one.
std::vector<std::string> SplitSubKey(const char* subKey) {
    std::vector<std::string> parts;
    if (!subKey || !*subKey) return parts;
    std::string text(subKey);
    if (text.front() == '\\') throw StoreError{ERROR_BAD_PATHNAME};
    // Drops just one trailing backslash: "A\B\" gives A and B, while "A\\" keeps one, yields an
    // empty second part and is refused below.
    if (text.back() == '\\') text.pop_back();
    size_t start = 0;
    while (true) {
        size_t end = text.find('\\', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty()) throw StoreError{ERROR_BAD_PATHNAME};
        parts.push_back(std::move(part));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// Follows the parts down from key, each child found becoming the next parent. With no parts it
// returns key itself, which is how an empty sub-key names the handle's own key.
int64_t Walk(RegistryStore& store, int64_t key, const std::vector<std::string>& parts) {
    for (const auto& part : parts)
        if (!store.FindChild(key, part, key)) throw StoreError{ERROR_FILE_NOT_FOUND};
    return key;
}

// The handle belongs to the API's caller until RegCloseKey deletes it. The caller here must hold
// the store's lock, since the set is shared by all threads.
HKEY NewHandle(int64_t keyId, REGSAM access, uint64_t generation) {
    HKEY key = new HKEY__{keyId, access, generation};
    LiveHandles().insert(key);
    return key;
}

// Runs one API call under the store's lock and turns exceptions into results. The body's
// transaction is destroyed, and so rolled back if uncommitted, before the lock is released.
template <class Body>
LONG Guarded(Body&& body) {
    try {
        auto lock = RegistryStore::Lock();
        return body(RegistryStore::Current());
    } catch (const StoreError& e) {
        return e.code;
    } catch (...) {
        return ERROR_REGISTRY_IO_FAILED;
    }
}

// Copies a name with its terminating zero into a buffer of *capacity bytes.
LONG CopyName(const std::string& name, char* buffer, DWORD* capacity) {
    // The capacity must include the terminating zero, but the count handed back does not: "Store"
    // needs 6 bytes and reports 5. When the buffer is too small, *capacity stays as it was.
    if (name.size() + 1 > *capacity) return ERROR_MORE_DATA;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *capacity = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// Serves both size queries and reads. With data null it reports the size and succeeds; with a
// short buffer it reports the needed size and copies nothing. The type is filled in either case.
LONG CopyData(const ValueRecord& value, DWORD* type, BYTE* data, DWORD* size) {
    if (type) *type = value.type;
    if (!size) return ERROR_SUCCESS;
    DWORD needed = static_cast<DWORD>(value.data.size());
    if (data) {
        if (*size < needed) {
            *size = needed;
            return ERROR_MORE_DATA;
        }
        if (needed) std::memcpy(data, value.data.data(), needed);
    }
    *size = needed;
    return ERROR_SUCCESS;
}

// Shared by both delete calls. The handle needs no particular access right, and an empty subKey
// means the handle's own key.
LONG DeleteKey(HKEY key, const char* subKey, bool recursive) {
    if (!subKey) return ERROR_INVALID_PARAMETER;
    return Guarded([&](RegistryStore& store) {
        // Opened before the key is looked up, so no other process can add a sub-key between the
        // HasChildren test and the deletion. The early returns leave it uncommitted, which rolls
        // it back.
        RegistryStore::Transaction tx(store);
        int64_t target = Walk(store, KeyOf(store, key, 0), SplitSubKey(subKey));
        if (store.IsRoot(target)) return ERROR_ACCESS_DENIED;
        if (recursive) {
            store.DeleteTree(target);
        } else {
            if (store.HasChildren(target)) return ERROR_ACCESS_DENIED;
            store.DeleteLeaf(target);
        }
        tx.Commit();
        return ERROR_SUCCESS;
    });
}

}  // namespace

LONG RegOpenKeyExA(HKEY hKey, const char* lpSubKey, DWORD, REGSAM samDesired, HKEY* phkResult) {
    if (!phkResult) return ERROR_INVALID_PARAMETER;
    return Guarded([&](RegistryStore& store) {
        // Needs no right on hKey, and samDesired is not limited by the rights of the parent
        // handle.
        int64_t id = Walk(store, KeyOf(store, hKey, 0), SplitSubKey(lpSubKey));
        *phkResult = NewHandle(id, samDesired, store.Generation());
        return ERROR_SUCCESS;
    });
}

LONG RegCreateKeyExA(HKEY hKey, const char* lpSubKey, DWORD, char*, DWORD, REGSAM samDesired, const void*,
                     HKEY* phkResult, DWORD* lpdwDisposition) {
    if (!lpSubKey || !phkResult) return ERROR_INVALID_PARAMETER;
    return Guarded([&](RegistryStore& store) {
        RegistryStore::Transaction tx(store);
        int64_t id = KeyOf(store, hKey, 0);
        // Reads hKey->access only after KeyOf has accepted the handle. The right matters only if a
        // part is missing: a KEY_READ handle can still open an existing path through this call.
        bool mayCreate = RootIndex(hKey) >= 0 || (hKey->access & kCreateSubKey) == kCreateSubKey;
        bool created = false;
        for (const auto& part : SplitSubKey(lpSubKey)) {
            // FindChild moves id down to the child it found; otherwise CreateChild supplies the
            // next parent. A path that is missing only its last part therefore creates one key,
            // yet still reports REG_CREATED_NEW_KEY.
            if (store.FindChild(id, part, id)) continue;
            if (!mayCreate) return ERROR_ACCESS_DENIED;
            id = store.CreateChild(id, part);
            created = true;
        }
        // Committed before the handle is made, so a failed commit leaves no live handle to keys
        // that were rolled back.
        tx.Commit();
        *phkResult = NewHandle(id, samDesired, store.Generation());
        if (lpdwDisposition) *lpdwDisposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
        return ERROR_SUCCESS;
    });
}

LONG RegCloseKey(HKEY hKey) {
    // Closing a root does nothing and may be repeated. It is answered before the lock is taken.
    if (RootIndex(hKey) >= 0) return ERROR_SUCCESS;
    auto lock = RegistryStore::Lock();
    // Erasing by pointer value decides ownership: a second close finds nothing and gets
    // ERROR_INVALID_HANDLE instead of a double delete. The store itself is not opened, so handles
    // can be closed even when its file is unusable.
    if (!hKey || LiveHandles().erase(hKey) == 0) return ERROR_INVALID_HANDLE;
    delete hKey;
    return ERROR_SUCCESS;
}

LONG RegDeleteKeyA(HKEY hKey, const char* lpSubKey) { return DeleteKey(hKey, lpSubKey, false); }

LONG SHDeleteKeyA(HKEY hKey, const char* pszSubKey) { return DeleteKey(hKey, pszSubKey, true); }

LONG RegQueryValueExA(HKEY hKey, const char* lpValueName, DWORD* lpReserved, DWORD* lpType, BYTE* lpData,
                      DWORD* lpcbData) {
    if (lpReserved || (lpData && !lpcbData)) return ERROR_INVALID_PARAMETER;
    return Guarded([&](RegistryStore& store) {
        ValueRecord value;
        // A null value name means the same as the empty one, here as in setting and deleting.
        if (!store.GetValue(KeyOf(store, hKey, kQueryValue), lpValueName ? lpValueName : "", value))
            return ERROR_FILE_NOT_FOUND;
        return CopyData(value, lpType, lpData, lpcbData);
    });
}

LONG RegSetValueExA(HKEY hKey, const char* lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData) {
    if (!lpData && cbData) return ERROR_INVALID_PARAMETER;
    return Guarded([&](RegistryStore& store) {
        RegistryStore::Transaction tx(store);
        int64_t id = KeyOf(store, hKey, kSetValue);
        // Built with an explicit length, so zero bytes inside the data are kept. lpData may be
        // null only when cbData is 0.
        std::string data = cbData ? std::string(reinterpret_cast<const char*>(lpData), cbData) : std::string();
        store.SetValue(id, lpValueName ? lpValueName : "", dwType, data);
        tx.Commit();
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValueA(HKEY hKey, const char* lpValueName) {
    return Guarded([&](RegistryStore& store) {
        RegistryStore::Transaction tx(store);
        if (!store.DeleteValue(KeyOf(store, hKey, kSetValue), lpValueName ? lpValueName : ""))
            return ERROR_FILE_NOT_FOUND;
        tx.Commit();
        return ERROR_SUCCESS;
    });
}

LONG RegQueryInfoKeyA(HKEY hKey, char* lpClass, DWORD* lpcchClass, DWORD* lpReserved, DWORD* lpcSubKeys,
                      DWORD* lpcbMaxSubKeyLen, DWORD* lpcbMaxClassLen, DWORD* lpcValues,
                      DWORD* lpcbMaxValueNameLen, DWORD* lpcbMaxValueLen, DWORD* lpcbSecurityDescriptor, void*) {
    if (lpReserved) return ERROR_INVALID_PARAMETER;
    return Guarded([&](RegistryStore& store) {
        // Fetched before any output is written, so a failing call leaves the caller's variables
        // alone. Null outputs are skipped.
        KeyInfo info = store.Info(KeyOf(store, hKey, kQueryValue));
        if (lpClass && lpcchClass && *lpcchClass) lpClass[0] = '\0';
        if (lpcchClass) *lpcchClass = 0;
        if (lpcSubKeys) *lpcSubKeys = info.subKeys;
        if (lpcbMaxSubKeyLen) *lpcbMaxSubKeyLen = info.maxSubKeyLen;
        if (lpcbMaxClassLen) *lpcbMaxClassLen = 0;
        if (lpcValues) *lpcValues = info.values;
        if (lpcbMaxValueNameLen) *lpcbMaxValueNameLen = info.maxValueNameLen;
        if (lpcbMaxValueLen) *lpcbMaxValueLen = info.maxValueLen;
        if (lpcbSecurityDescriptor) *lpcbSecurityDescriptor = 0;
        return ERROR_SUCCESS;
    });
}

LONG RegEnumKeyExA(HKEY hKey, DWORD dwIndex, char* lpName, DWORD* lpcchName, DWORD* lpReserved, char* lpClass,
                   DWORD* lpcchClass, void*) {
    if (!lpName || !lpcchName || lpReserved) return ERROR_INVALID_PARAMETER;
    return Guarded([&](RegistryStore& store) {
        std::string name;
        if (!store.SubKeyAt(KeyOf(store, hKey, kEnumerateSubKeys), dwIndex, name)) return ERROR_NO_MORE_ITEMS;
        // A short name buffer ends the call with ERROR_MORE_DATA before the class outputs are
        // touched; the caller can retry the same index.
        if (LONG rc = CopyName(name, lpName, lpcchName); rc != ERROR_SUCCESS) return rc;
        if (lpClass && lpcchClass && *lpcchClass) lpClass[0] = '\0';
        if (lpcchClass) *lpcchClass = 0;
        return ERROR_SUCCESS;
    });
}

LONG RegEnumValueA(HKEY hKey, DWORD dwIndex, char* lpValueName, DWORD* lpcchValueName, DWORD* lpReserved,
                   DWORD* lpType, BYTE* lpData, DWORD* lpcbData) {
    if (!lpValueName || !lpcchValueName || lpReserved || (lpData && !lpcbData)) return ERROR_INVALID_PARAMETER;
    return Guarded([&](RegistryStore& store) {
        ValueRecord value;
        if (!store.ValueAt(KeyOf(store, hKey, kQueryValue), dwIndex, value)) return ERROR_NO_MORE_ITEMS;
        // The name is copied before the data. If only the data buffer is too short, the name and
        // its length are already filled in when ERROR_MORE_DATA comes back, so a retry must reset
        // *lpcchValueName to the full capacity.
        if (LONG rc = CopyName(value.name, lpValueName, lpcchValueName); rc != ERROR_SUCCESS) return rc;
        return CopyData(value, lpType, lpData, lpcbData);
    });
}

}  // namespace wq
