// Stand-in of the maker's installation info: the edition the installation runs as (its
// OEM mode) and the registry root, below HKEY_LOCAL_MACHINE, under which the maker's
// products keep their settings. The mode is the DWORD "OEMMode" of
// HKEY_LOCAL_MACHINE\<root>\InstInf in the registry store; without it the installation is
// the standard edition, mode 1.
//
// A launched run may name its edition on the command line: Initialize(mode) makes that the
// process's mode (2 the partner edition, anything else the standard one) until
// Initialize() without a mode hands the choice back to the installation.
//
// Offered: CVelkOEMInfo with Initialize, GetOEMMode, GetRegRootKey (callable on an object
// or on the class).
#pragma once

#include <cstdint>
#include <string>

namespace wq {

class CVelkOEMInfo {
public:
    // Always 1: nothing needs preparing.
    static int32_t Initialize();
    static int32_t Initialize(int32_t oemMode);
    static int32_t GetOEMMode();
    // "SOFTWARE\Velk": a fixed path, without separators at either end.
    static std::string GetRegRootKey();
};

}  // namespace wq
