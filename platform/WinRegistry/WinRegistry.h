// Stand-in of the Windows registry API: keys and values kept in one SQLite file,
// $TOLVE_HOME/registry.db, shared by every process of the user. Texts are stored as the
// caller hands them (UTF-8 inside the program); sizes are in bytes, counts of characters
// are counts of bytes.
//
// Offered, with the Windows meaning of every argument and result:
//   the types DWORD, LONG, BYTE, REGSAM, HKEY;
//   RegOpenKeyExA, RegCreateKeyExA, RegCloseKey, RegDeleteKeyA, SHDeleteKeyA,
//   RegQueryValueExA, RegSetValueExA, RegDeleteValueA, RegQueryInfoKeyA,
//   RegEnumKeyExA, RegEnumValueA;
//   the roots HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS,
//   HKEY_CURRENT_CONFIG (HKEY_PERFORMANCE_DATA and HKEY_DYN_DATA exist only to be refused);
//   KEY_READ, KEY_ALL_ACCESS, REG_OPTION_NON_VOLATILE, REG_CREATED_NEW_KEY,
//   REG_OPENED_EXISTING_KEY;
//   REG_SZ, REG_EXPAND_SZ, REG_DWORD, REG_BINARY;
//   the error codes below.
//
// Windows behaviour kept: names compare ignoring ASCII case and keep the spelling they
// were created with; a value name may hold any byte but NUL (a tab included); sub-keys
// enumerate in name order ignoring case, values in the order they were created; a key
// with sub-keys is not deleted by RegDeleteKeyA (ERROR_ACCESS_DENIED), SHDeleteKeyA
// deletes the whole tree; a handle opened with KEY_READ refuses writes
// (ERROR_ACCESS_DENIED); a handle to a key deleted meanwhile gives ERROR_KEY_DELETED.
// Every call is atomic; the store's own failures (held by another process for more than
// a few seconds, damaged, disk) give ERROR_REGISTRY_IO_FAILED, and CheckRegistryStore
// (RegistryStoreCheck.h) tells which. Calls may come from any thread.
#pragma once

#include <cstdint>

namespace wq {

using DWORD = uint32_t;
using LONG = int32_t;
using BYTE = uint8_t;
using REGSAM = uint32_t;

struct HKEY__;
using HKEY = HKEY__*;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000000u));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001u));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000002u));
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000003u));
inline HKEY const HKEY_PERFORMANCE_DATA = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000004u));
inline HKEY const HKEY_CURRENT_CONFIG = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000005u));
inline HKEY const HKEY_DYN_DATA = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000006u));

constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;

constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_INVALID_NAME = 123;
constexpr LONG ERROR_BAD_PATHNAME = 161;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr LONG ERROR_REGISTRY_IO_FAILED = 1016;
constexpr LONG ERROR_KEY_DELETED = 1018;
constexpr LONG ERROR_DATATYPE_MISMATCH = 1629;

// Disposition reported by RegCreateKeyExA.
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// A null or empty sub-key names hKey itself. A sub-key that starts with a backslash or
// holds an empty component gives ERROR_BAD_PATHNAME; one trailing backslash is ignored.
LONG RegOpenKeyExA(HKEY hKey, const char* lpSubKey, DWORD ulOptions, REGSAM samDesired, HKEY* phkResult);

// lpClass, lpSecurityAttributes: ignored. lpdwDisposition may be null.
LONG RegCreateKeyExA(HKEY hKey, const char* lpSubKey, DWORD Reserved, char* lpClass, DWORD dwOptions,
                     REGSAM samDesired, const void* lpSecurityAttributes, HKEY* phkResult, DWORD* lpdwDisposition);

LONG RegCloseKey(HKEY hKey);

LONG RegDeleteKeyA(HKEY hKey, const char* lpSubKey);
LONG SHDeleteKeyA(HKEY hKey, const char* pszSubKey);

LONG RegQueryValueExA(HKEY hKey, const char* lpValueName, DWORD* lpReserved, DWORD* lpType, BYTE* lpData,
                      DWORD* lpcbData);
LONG RegSetValueExA(HKEY hKey, const char* lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                    DWORD cbData);
LONG RegDeleteValueA(HKEY hKey, const char* lpValueName);

// The class is always empty; lpcbSecurityDescriptor gives 0; lpftLastWriteTime is not filled.
LONG RegQueryInfoKeyA(HKEY hKey, char* lpClass, DWORD* lpcchClass, DWORD* lpReserved, DWORD* lpcSubKeys,
                      DWORD* lpcbMaxSubKeyLen, DWORD* lpcbMaxClassLen, DWORD* lpcValues,
                      DWORD* lpcbMaxValueNameLen, DWORD* lpcbMaxValueLen, DWORD* lpcbSecurityDescriptor,
                      void* lpftLastWriteTime);

LONG RegEnumKeyExA(HKEY hKey, DWORD dwIndex, char* lpName, DWORD* lpcchName, DWORD* lpReserved, char* lpClass,
                   DWORD* lpcchClass, void* lpftLastWriteTime);
LONG RegEnumValueA(HKEY hKey, DWORD dwIndex, char* lpValueName, DWORD* lpcchValueName, DWORD* lpReserved,
                   DWORD* lpType, BYTE* lpData, DWORD* lpcbData);

}  // namespace wq
