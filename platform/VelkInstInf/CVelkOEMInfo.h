// Stand-in of the maker's installation info: the edition the installation runs as (its
// OEM mode) and the registry root, below HKEY_LOCAL_MACHINE, under which the maker's
// products keep their settings. The mode is the DWORD "OEMMode" of
// HKEY_LOCAL_MACHINE\<root>\InstInf in the registry store; without it the installation is
// the standard edition, mode 1.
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
    static int32_t GetOEMMode();
    // "SOFTWARE\Velk": a fixed path, without separators at either end.
    static std::string GetRegRootKey();
};

}  // namespace wq
