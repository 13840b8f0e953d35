// The installation info read from the registry store.
#include "platform/VelkInstInf/CVelkOEMInfo.h"

#include "platform/WinRegistry/WinRegistry.h"

namespace wq {
namespace {

constexpr const char kRegRootKey[] = "SOFTWARE\\Velk";
constexpr const char kInstInfKey[] = "SOFTWARE\\Velk\\InstInf";
constexpr int32_t kStandardEdition = 1;
constexpr int32_t kPartnerEdition = 2;

// The mode a launched run named for this process; 0 when the installation decides.
int32_t g_processMode = 0;

}  // namespace

int32_t CVelkOEMInfo::Initialize() {
    g_processMode = 0;
    return 1;
}

int32_t CVelkOEMInfo::Initialize(int32_t oemMode) {
    g_processMode = oemMode == kPartnerEdition ? kPartnerEdition : kStandardEdition;
    return 1;
}

int32_t CVelkOEMInfo::GetOEMMode() {
    if (g_processMode != 0) return g_processMode;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kInstInfKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return kStandardEdition;
    DWORD mode = 0, type = 0, size = sizeof mode;
    LONG rc = RegQueryValueExA(key, "OEMMode", nullptr, &type, reinterpret_cast<BYTE*>(&mode), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || type != REG_DWORD || size != sizeof mode) return kStandardEdition;
    return static_cast<int32_t>(mode);
}

std::string CVelkOEMInfo::GetRegRootKey() { return kRegRootKey; }

}  // namespace wq
