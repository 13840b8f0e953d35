// The maker's registry component over the registry library's key object, so that its
// values lie exactly where the program's key object deletes them.
#include "platform/VelkRegKey/CVelkRegKey.h"

#include "TarnLib/Source/TarnRegKey/TarnRegKey.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/OwnerPassword/OwnerPassword.h"
#include "platform/VelkRegKey/VelkRegKey.h"

namespace wq {
namespace {

// Each operation makes its own key object here, so the redirection choice is set before a path is
// used and nothing carries over from an earlier call. An empty pointer means the object could not
// be made; callers must test for it.
TarnPtr<CTarnRegKey1> NewKey(int32_t redirect) {
    CTarnBaseClass* object = nullptr;
    if (!TarnRegKeyCreateInstance(CIDTREGKEY_KEY1, &object)) return TarnPtr<CTarnRegKey1>();
    TarnPtr<CTarnRegKey1> key(static_cast<CTarnRegKey1*>(object));
    key->EnableKeyRedirection(redirect ? 1 : 0);
    return key;
}

}  // namespace

// A refused call or a failed allocation leaves *out as it was. Exceptions end here and become 0.
int32_t VelkRegKeyCreateInstance(CIDRKEY id, CTarnBaseClass** out) {
    if (!out || id != CIDRKEY_REGKEY) return 0;
    try {
        *out = new CVelkRegKey();
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t CVelkRegKey::Initialize(int32_t, const char* productKey, const char* programKey, int32_t redirect) {
    try {
        // A missing product key is refused before any member changes, so an earlier binding stays
        // in force.
        if (!productKey || !*productKey) return 0;
        // The root has no separators at its ends, so they are added here: "TOLVE" and "Wq70" give
        // HKEY_LOCAL_MACHINE\SOFTWARE\Velk\TOLVE\Wq70.
        pairPath_ = "HKEY_LOCAL_MACHINE\\" + CVelkOEMInfo::GetRegRootKey() + '\\' + productKey;
        if (programKey && *programKey) pairPath_ += std::string("\\") + programKey;
        redirect_ = redirect;
        // Set last, so the flag is raised only over a complete path; the other members rely on it
        // before they use pairPath_.
        initialized_ = true;
        return 1;
    } catch (...) {
        initialized_ = false;
        return 0;
    }
}

// A null section is treated like an empty one.
std::string CVelkRegKey::SectionPath(const char* section) const {
    // The key object drops the empty component an empty section leaves.
    return pairPath_ + '\\' + (section ? section : "");
}

// A failure of the key object keeps its record here, where the program's error-info
// facility sees it too.
int32_t CVelkRegKey::KeepError(const TarnErrorInfo& e) {
    // Returns 0 so that a caller can report and fail in one statement, while the key object that
    // holds the record is still alive.
    SetTarnErrorInfo(e.module.c_str(), e.file.c_str(), e.line, e.message.c_str(), e.code.c_str());
    return 0;
}

int32_t CVelkRegKey::SetValue(const char* section, DWORD value, const char* name) {
    try {
        if (!initialized_) return 0;
        auto key = NewKey(redirect_);
        if (!key) return 0;
        // The value is written only once the key is there. Whichever of the two steps fails, the
        // same key object holds the record.
        if (!key->CreateKey(SectionPath(section).c_str()) || !key->SetValue(name, value))
            return KeepError(key->GetTarnErrorInfo());
        return 1;
    } catch (...) {
        return 0;
    }
}

// The type of the value picks the overload. A bare 0 would fit both a DWORD and a null pointer
// equally and not compile, so callers write DWORD{0}.
int32_t CVelkRegKey::SetValue(const char* section, const char* value, const char* name) {
    try {
        if (!initialized_) return 0;
        auto key = NewKey(redirect_);
        if (!key) return 0;
        if (!key->CreateKey(SectionPath(section).c_str()) || !key->SetValue(name, value))
            return KeepError(key->GetTarnErrorInfo());
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t CVelkRegKey::GetValue(const char* section, DWORD& value, const char* name) {
    // Cleared before the first check, so a call that fails early does not leave the caller's old
    // number standing.
    value = 0;
    try {
        if (!initialized_) return 0;
        auto key = NewKey(redirect_);
        if (!key) return 0;
        // Opens instead of creating: asking for a value must not bring its section into being.
        if (!key->OpenKey(SectionPath(section).c_str(), 0) || !key->GetValue(name, value))
            return KeepError(key->GetTarnErrorInfo());
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t CVelkRegKey::GetValue(const char* section, std::string& value, const char* name) {
    try {
        value.clear();
        if (!initialized_) return 0;
        auto key = NewKey(redirect_);
        if (!key) return 0;
        if (!key->OpenKey(SectionPath(section).c_str(), 0) || !key->GetValue(name, value))
            return KeepError(key->GetTarnErrorInfo());
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t CVelkRegKey::ExistsValue(const char* section, const char* name) {
    try {
        if (!initialized_) return 0;
        auto key = NewKey(redirect_);
        if (!key) return 0;
        // A missing key and a missing value both answer 0. Absence is an ordinary answer here, so
        // KeepError is not called as it is in GetValue.
        return key->OpenKey(SectionPath(section).c_str(), 0) && key->ExistsValue(name) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// A refused password file leaves the reason, naming the file, as the object's record.
int32_t CVelkRegKey::GetPassword(std::string& password) {
    // Needs no Initialize first, since the password does not depend on the product and program
    // pair.
    std::string problem;
    if (ReadOwnerPassword(password, problem)) return 1;
    SetTarnErrorInfo("VelkRegKey", __FILE__, __LINE__, problem.c_str(), "EVR010");
    return 0;
}

}  // namespace wq
