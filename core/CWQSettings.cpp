// The program's settings by name, read and written through CWQRegist.
#include "core/CWQSettings.h"

namespace wq {
namespace {

constexpr const char kRoot[] = "";
constexpr const char kData[] = "Data";
constexpr const char kEnvironment[] = "Environment";
constexpr const char kWinInf[] = "WinInf";

constexpr const char kExportFolder[] = "ExportFolder";
constexpr const char kDefaultServer[] = "DefSelectServer";
constexpr const char kDefaultDatabase[] = "DefSelectDatabase";

}  // namespace

CWQSettings::CWQSettings(int redirect) : regist_(kWqProductKey, kWqProgramKey, redirect) {}

// Only the program key varies here; the product key stays fixed, so another program's settings are
// reached under the same product.
CWQSettings::CWQSettings(const std::string& programKey, int redirect)
    : regist_(kWqProductKey, programKey, redirect) {}

// The result of GetValue is not looked at. The string starts empty, so a missing value comes back
// as "" and callers cannot tell it from a stored empty text; where that matters, the Has...
// methods ask for existence instead.
std::string CWQSettings::Text(const char* section, const char* name) {
    std::string value;
    regist_.GetValue(section, &value, name);
    return value;
}

std::string CWQSettings::GetExportFolder() { return Text(kEnvironment, kExportFolder); }

void CWQSettings::SetExportFolder(const std::string& folder) { regist_.SetValue(kEnvironment, folder, kExportFolder); }

// The value is read as unsigned and then reinterpreted as signed, so a stored 0xFFFFFFFF would
// come back as -1. The initial 0 is what a missing value returns.
int32_t CWQSettings::GetGetujiHasuuSyori() {
    uint32_t value = 0;
    regist_.GetValue(kEnvironment, &value, "GetujiHasuuSyori");
    return static_cast<int32_t>(value);
}

// Tests that the value exists, not what it holds: a server stored as "" still counts as present.
// Any result other than 1 counts as absent.
bool CWQSettings::HasDefaultServer() { return regist_.IsExistValue(kData, kDefaultServer) == 1; }

std::string CWQSettings::GetDefaultServer() { return Text(kData, kDefaultServer); }

void CWQSettings::SetDefaultServer(const std::string& server) { regist_.SetValue(kData, server, kDefaultServer); }

bool CWQSettings::HasDefaultDatabase() { return regist_.IsExistValue(kData, kDefaultDatabase) == 1; }

void CWQSettings::SetDefaultDatabase(const std::string& database) {
    regist_.SetValue(kData, database, kDefaultDatabase);
}

std::string CWQSettings::GetDefaultBopDatabase() { return Text(kData, "DefSelectBopDatabase"); }

void CWQSettings::SetDefaultBopDatabase(const std::string& name) {
    regist_.SetValue(kData, name, "DefSelectBopDatabase");
}

void CWQSettings::SetOwnerName(const std::string& owner) { regist_.SetValue(kData, owner, "OwnerName"); }

uint32_t CWQSettings::GetFullMoveMode() {
    // The initial 0 is the answer when nothing is stored.
    uint32_t mode = 0;
    regist_.GetValue(kWinInf, &mode, "FullMoveMode");
    return mode;
}

uint32_t CWQSettings::GetEnterMoveMode() {
    uint32_t mode = 0;
    regist_.GetValue(kWinInf, &mode, "EnterMoveMode");
    return mode;
}

std::string CWQSettings::GetCurrentFolder() { return Text(kRoot, "CurrentFolder"); }

std::string CWQSettings::GetProgramFolder() { return Text(kRoot, "ProgramFolder"); }

}  // namespace wq
