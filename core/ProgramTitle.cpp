// The program title read from and written to the settings through the maker's registry
// component, and the information box.
#include "core/ProgramTitle.h"

#include "core/CWQSettings.h"
#include "platform/VelkRegKey/VelkRegKey.h"
#include "platform/Windows/MessageBox.h"

namespace wq {
namespace {

// Gives an empty holder when the component cannot be created or does not initialize, so callers
// test the holder before using it.
TarnPtr<CVelkRegKey> OpenSettings(int32_t redirect) {
    CTarnBaseClass* object = nullptr;
    if (!VelkRegKeyCreateInstance(CIDRKEY_REGKEY, &object) || !object) return TarnPtr<CVelkRegKey>();
    // The holder takes the object before Initialize runs, so a failed Initialize still releases it
    // on return.
    TarnPtr<CVelkRegKey> component(static_cast<CVelkRegKey*>(object));
    if (!component->Initialize(0, kWqProductKey, kWqProgramKey, redirect)) return TarnPtr<CVelkRegKey>();
    return component;
}

}  // namespace

int GetProgramTitle(std::string& title) {
    try {
        title.clear();
        auto settings = OpenSettings(1);
        if (!settings) return 0;
        std::string read;
        if (!settings->GetValue("", read, "ProgramTitle")) return 0;
        title += read;
        return 1;
    } catch (...) {
        // The caller gets an empty title after an exception too, not a half-built one.
        title.clear();
        return 0;
    }
}

int SetProgramTitle(const std::string& title, const std::string& titles) {
    auto settings = OpenSettings(0);
    if (!settings) return 0;
    // The title goes first: if the second write fails, the result is 0 but the new title is
    // already stored.
    if (!settings->SetValue("", title.c_str(), "ProgramTitle")) return 0;
    return settings->SetValue("", titles.c_str(), "ProgramTitles") ? 1 : 0;
}

int MessageBoxInfo(const std::string& text, uint32_t flags) {
    std::string caption;
    // The result is ignored on purpose of the flow: a failed read leaves the caption empty and the
    // box still appears.
    GetProgramTitle(caption);
    return ShowMessageBox(text, caption, flags | MB_ICONINFORMATION);
}

}  // namespace wq
