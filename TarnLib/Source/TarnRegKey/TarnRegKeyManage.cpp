// The redirection manager of the registry library.
#include "TarnLib/Source/TarnRegKey/CTarnRegKeyManage1.h"

#include "TarnLib/Source/TarnRegKey/TarnRegKeyCommon.h"

namespace wq {
namespace {

using namespace tarnregkey;

constexpr const char kFile[] = "TarnRegKeyManage.cpp";

}  // namespace

CTarnRegKeyManage1::CTarnRegKeyManage1() = default;

// The manager keeps no redirections of its own; a copy works on the same process-wide map.
CTarnRegKeyManage1::CTarnRegKeyManage1(const CTarnRegKeyManage1& other) : CTarnBaseClass(other) {}

CTarnRegKeyManage1& CTarnRegKeyManage1::operator=(const CTarnRegKeyManage1& other) {
    CTarnBaseClass::operator=(other);
    return *this;
}

CTarnRegKeyManage1::~CTarnRegKeyManage1() = default;

BOOL CTarnRegKeyManage1::RegisterKeyRedirection(const char* fromPath, const char* toPath) {
    try {
        HKEY root = nullptr;
        std::string subKey;
        // Both paths must begin with a known root before anything is stored, so a bad target
        // leaves the map unchanged. The split results themselves are not used.
        if (!SplitKeyPath(Text(fromPath), root, subKey) || !SplitKeyPath(Text(toPath), root, subKey)) {
            ErrorText e = ErrorFor("ETR020");
            SetTarnErrorInfo(kModule, kFile, __LINE__, e.message, e.code);
            return FALSE;
        }
        // Normalizing drops doubled and trailing backslashes, which FindKeyRedirection relies on
        // when it cuts the source off a path by length.
        SetKeyRedirection(NormalizeKeyPath(Text(fromPath)), NormalizeKeyPath(Text(toPath)));
        return TRUE;
    } catch (...) {
        // Building the strings or growing the map can throw; the exception must not reach the
        // caller.
        return FALSE;
    }
}

BOOL CTarnRegKeyManage1::UnregisterKeyRedirection(const char* fromPath) {
    try {
        HKEY root = nullptr;
        std::string subKey;
        if (!SplitKeyPath(Text(fromPath), root, subKey)) {
            ErrorText e = ErrorFor("ETR020");
            SetTarnErrorInfo(kModule, kFile, __LINE__, e.message, e.code);
            return FALSE;
        }
        // Removing a source that was not registered changes nothing and still answers TRUE.
        RemoveKeyRedirection(NormalizeKeyPath(Text(fromPath)));
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

}  // namespace wq
