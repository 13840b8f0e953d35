// Stand-in of the maker's registry component: settings addressed by (product key, program
// key, section, value name), kept in the registry store at
// HKEY_LOCAL_MACHINE\<maker's registry root>\<product>\<program>\<section>, and the
// database owner's password, kept apart from the settings.
//
// Offered: CIDRKEY, VelkRegKeyCreateInstance, CVelkRegKey with Initialize, SetValue (DWORD
// and text), GetValue (DWORD and text), ExistsValue, GetPassword and the base's Release.
#pragma once

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkRegKey/CVelkRegKey.h"

namespace wq {

// A fixed underlying type makes any id a caller passes a value of the type, so an
// unknown one is answered, not undefined.
enum CIDRKEY : int32_t {
    CIDRKEY_REGKEY = 1,
};

// Id 1 stores a new CVelkRegKey in *out and answers 1; any other id answers 0.
int32_t VelkRegKeyCreateInstance(CIDRKEY id, CTarnBaseClass** out);

}  // namespace wq
