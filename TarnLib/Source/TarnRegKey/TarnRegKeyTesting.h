// Helpers of the registry library's tests: objects from the factory, a redirection that
// ends with the scope, and a look at a key without redirection.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TarnLib/Source/TarnRegKey/TarnRegKey.h"

namespace wq::testing {

inline TarnPtr<CTarnRegKey1> NewKey(bool followRedirection = true) {
    CTarnBaseClass* object = nullptr;
    EXPECT_EQ(TarnRegKeyCreateInstance(CIDTREGKEY_KEY1, &object), 1);
    TarnPtr<CTarnRegKey1> key(static_cast<CTarnRegKey1*>(object));
    if (key) key->EnableKeyRedirection(followRedirection ? 1 : 0);
    return key;
}

inline TarnPtr<CTarnRegKeyManage1> NewManager() {
    CTarnBaseClass* object = nullptr;
    EXPECT_EQ(TarnRegKeyCreateInstance(CIDTREGKEY_MANAGE1, &object), 1);
    return TarnPtr<CTarnRegKeyManage1>(static_cast<CTarnRegKeyManage1*>(object));
}

// Registers from → to and unregisters it again at the end of the scope: the map is
// process-wide and would leak into the next test.
class ScopedRedirection {
public:
    ScopedRedirection(const char* from, const char* to) : from_(from) {
        EXPECT_EQ(NewManager()->RegisterKeyRedirection(from, to), 1);
    }
    ~ScopedRedirection() { NewManager()->UnregisterKeyRedirection(from_.c_str()); }
    ScopedRedirection(const ScopedRedirection&) = delete;
    ScopedRedirection& operator=(const ScopedRedirection&) = delete;

private:
    std::string from_;
};

// The DWORD "name" of the key at path read without redirection, or -1 when the key or
// the value is missing.
inline int64_t ReadPlain(const char* path, const char* name) {
    auto key = NewKey(false);
    DWORD value = 0;
    if (!key->OpenKey(path, 0) || !key->GetValue(name, value)) return -1;
    return value;
}

}  // namespace wq::testing
