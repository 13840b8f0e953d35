// The key object of the registry library: opens, creates, closes and deletes keys by
// full path, reads and writes DWORD and text values, and follows the process-wide key
// redirection. While it follows redirection and its path has a redirected path, reads try
// the redirected key first and fall back to the requested one, writes and deletions go to
// the redirected key only, and name lists merge both keys.
#pragma once

#include <string>
#include <vector>

#include "TarnLib/Source/TarnRegKey/TarnRegKeyExport.h"
#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/WinRegistry/WinRegistry.h"

namespace wq {

class TARNREGKEY_API CTarnRegKey1 : public CTarnBaseClass {
public:
    CTarnRegKey1();
    // A copy holds handles of its own to the same keys, opened again; a copy whose keys
    // are gone meanwhile is closed.
    CTarnRegKey1(const CTarnRegKey1& other);
    CTarnRegKey1& operator=(const CTarnRegKey1& other);
    ~CTarnRegKey1() override;

    virtual BOOL OpenKey(const char* path, BOOL writable);
    virtual BOOL OpenKey(CTarnRegKey1* parent, const char* subKey, BOOL writable);
    virtual BOOL OpenKey(HKEY root, const char* subKey, BOOL writable);
    virtual BOOL CreateKey(const char* path);
    virtual BOOL CreateKey(CTarnRegKey1* parent, const char* subKey);
    virtual BOOL CreateKey(HKEY root, const char* subKey);
    virtual void CloseKey();
    // Needs no open key and leaves the open one alone; a key already absent is success.
    virtual BOOL DeleteKey(const char* path, BOOL recursive);
    virtual BOOL DeleteKey(CTarnRegKey1* parent, const char* subKey, BOOL recursive);
    virtual BOOL DeleteKey(HKEY root, const char* subKey, BOOL recursive);
    virtual BOOL GetValue(const char* name, DWORD& value);
    virtual BOOL GetValue(const char* name, std::string& value);
    virtual BOOL SetValue(const char* name, DWORD value);
    virtual BOOL SetValue(const char* name, const char* value);
    virtual BOOL DeleteValue(const char* name);
    // Not found is FALSE without an error record.
    virtual BOOL ExistsSubKey(const char* subKey);
    virtual BOOL ExistsValue(const char* name);
    virtual BOOL GetSubKeyNames(std::vector<std::string>& names);
    virtual BOOL GetValueNames(std::vector<std::string>& names);
    virtual void EnableKeyRedirection(BOOL enable);
    virtual BOOL IsEnableKeyRedirection();
    virtual std::string GetKeyName();

private:
    BOOL IsOpened();
    BOOL IsRedirected();
    BOOL RedirectionApplies();
    void SetTarnErrorInfoByRegError(const char* file, int32_t line, LONG regError);
    void ReportError(int32_t line, const char* code);
    // Records an unexpected failure (out of memory) as "ETR080"; FALSE.
    BOOL ReportUnexpected(int32_t line) noexcept;
    void CopyFrom(const CTarnRegKey1& other);
    // The full path of subKey below an open key or a predefined root; FALSE with the
    // error recorded (at the caller's line) when there is no such base.
    BOOL PathBelow(CTarnRegKey1* parent, const char* subKey, int32_t line, std::string& path);
    BOOL PathBelow(HKEY root, const char* subKey, int32_t line, std::string& path);
    // The key a value is written to (the redirected one, made when first needed); FALSE
    // with the error recorded when the key is not open for writing.
    BOOL KeyToWrite(HKEY& key);
    BOOL ListNames(LONG (*lister)(HKEY, std::vector<std::string>&), std::vector<std::string>& names);

    static LONG _OpenKey(const char* path, BOOL writable, HKEY& key);
    static LONG _CreateKey(const char* path, HKEY& key);
    static LONG _DeleteKey(const char* path, BOOL recursive);
    static LONG _GetValue(HKEY key, const char* name, std::string& value);
    static LONG _GetValue(HKEY key, const char* name, DWORD& value);
    static LONG _SetValue(HKEY key, const char* name, const char* value);
    static LONG _SetValue(HKEY key, const char* name, DWORD value);
    static LONG _DeleteValue(HKEY key, const char* name);
    static LONG _ExistsSubKey(HKEY key, const char* subKey);
    static LONG _ExistsValue(HKEY key, const char* name);
    static LONG _GetSubKeyNames(HKEY key, std::vector<std::string>& names);
    static LONG _GetValueNames(HKEY key, std::vector<std::string>& names);

    HKEY requestedKey_ = nullptr;
    HKEY redirectedKey_ = nullptr;
    std::string keyName_;
    std::string redirectedPath_;
    BOOL writable_ = 0;
    BOOL followRedirection_ = 1;
};

}  // namespace wq
