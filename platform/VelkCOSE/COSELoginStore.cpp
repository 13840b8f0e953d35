// The partner logins in the registry store.
#include "platform/VelkCOSE/COSELoginStore.h"

#include <atomic>
#include <string>

#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/WinRegistry/WinRegistry.h"

namespace wq {
namespace {

// Atomic so that threads can read and set the flag without a lock. It lives in memory only, so a
// new process starts logged out even when "CurrentLogin" is stored.
std::atomic<bool> g_loggedIn{false};

std::string SettingsKey() { return CVelkOEMInfo::GetRegRootKey() + "\\COSE"; }
std::string LoginKey(int32_t loginNo) { return SettingsKey() + "\\Logins\\" + std::to_string(loginNo); }

// Owns one open key below HKEY_CURRENT_USER and closes it on destruction. A failed open leaves
// key_ null, so callers test the object before they read or write through it. Copying is deleted
// because two owners would close the same handle twice.
class Key {
public:
    Key(const std::string& path, bool write) {
        // Writing creates the path when it is missing, so a first save needs no setup. Reading
        // only opens, so looking up an unknown login leaves no empty key behind.
        LONG rc = write ? RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                          KEY_ALL_ACCESS, nullptr, &key_, nullptr)
                        : RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key_);
        if (rc != ERROR_SUCCESS) key_ = nullptr;
    }
    ~Key() {
        if (key_) RegCloseKey(key_);
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    explicit operator bool() const { return key_ != nullptr; }

    std::optional<std::string> Text(const char* name) const {
        DWORD type = 0, size = 0;
        // The first query passes no buffer and only learns the type and the byte size; the second
        // one fills a buffer of that size.
        if (RegQueryValueExA(key_, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
            return std::nullopt;
        std::string text(size, '\0');
        if (size > 0 && RegQueryValueExA(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) !=
                            ERROR_SUCCESS)
            return std::nullopt;
        // The stored size counts the terminator: "SRV" written by SetText is 4 bytes and must come
        // back as 3 characters.
        text.resize(size);
        while (!text.empty() && text.back() == '\0') text.pop_back();
        return text;
    }
    std::optional<DWORD> Number(const char* name) const {
        DWORD type = 0, value = 0, size = sizeof value;
        if (RegQueryValueExA(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
            type != REG_DWORD || size != sizeof value)
            return std::nullopt;
        return value;
    }
    bool SetText(const char* name, const std::string& text) {
        return RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                              static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
    }
    bool SetNumber(const char* name, DWORD value) {
        return RegSetValueExA(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
               ERROR_SUCCESS;
    }
    bool Delete(const char* name) {
        LONG rc = RegDeleteValueA(key_, name);
        // A value that is already absent counts as deleted, so removing the current login twice
        // succeeds both times.
        return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
    }

private:
    HKEY key_ = nullptr;
};

}  // namespace

int32_t VelkCOSESaveLogin(const COSELOGININFO& info, const std::string& server) {
    if (info.LoginNo < 1 || info.UserId.empty()) return 0;
    Key key(LoginKey(info.LoginNo), true);
    if (!key) return 0;
    // Writing stops at the first value that fails; 1 means all four were stored.
    bool ok = key.SetText("UserId", info.UserId) && key.SetText("UserName", info.UserName) &&
              key.SetNumber("UserKind", static_cast<DWORD>(info.UserKind)) && key.SetText("Server", server);
    return ok ? 1 : 0;
}

int32_t VelkCOSESetCurrentLogin(int32_t loginNo) {
    Key key(SettingsKey(), true);
    if (!key) return 0;
    // Zero and negative numbers remove the value instead of storing it, and COSECurrentLoginNo
    // then answers 0.
    if (loginNo <= 0) return key.Delete("CurrentLogin") ? 1 : 0;
    return key.SetNumber("CurrentLogin", static_cast<DWORD>(loginNo)) ? 1 : 0;
}

std::optional<COSELoginRecord> COSEFindLogin(int32_t loginNo) {
    if (loginNo < 1) return std::nullopt;
    Key key(LoginKey(loginNo), false);
    if (!key) return std::nullopt;
    std::optional<std::string> user = key.Text("UserId");
    // The user is the one value a login cannot do without; the others fall back to empty or 0.
    if (!user || user->empty()) return std::nullopt;
    COSELoginRecord record;
    record.info.LoginNo = loginNo;
    record.info.UserId = *user;
    record.info.UserName = key.Text("UserName").value_or("");
    // The cast undoes the one made on saving: a kind of -1 is stored as 0xFFFFFFFF and reads back
    // as -1.
    record.info.UserKind = static_cast<int32_t>(key.Number("UserKind").value_or(0));
    record.server = key.Text("Server").value_or("");
    return record;
}

int32_t COSECurrentLoginNo() {
    Key key(SettingsKey(), false);
    if (!key) return 0;
    std::optional<DWORD> number = key.Number("CurrentLogin");
    // A number past int32_t names no login the settings can hold.
    return number && *number <= 0x7FFFFFFFu ? static_cast<int32_t>(*number) : 0;
}

bool VelkCOSEIsLoggedIn() { return g_loggedIn.load(); }
void COSESetLoggedIn(bool loggedIn) { g_loggedIn.store(loggedIn); }

}  // namespace wq
