// The registry library: registry keys and values named by full text paths
// ("HKEY_CURRENT_USER\Software\A"), with a process-wide key redirection. Callers bind the
// factory by name and use the objects through their virtual operations; the two classes
// are exported whole as well. Nothing here throws: operations answer TRUE (1) or FALSE
// (0) and leave an error record ("ETR010" to "ETR080") that GetTarnErrorInfo() reads.
#pragma once

#include "TarnLib/Source/TarnRegKey/CTarnRegKey1.h"
#include "TarnLib/Source/TarnRegKey/CTarnRegKeyManage1.h"
#include "TarnLib/Source/TarnRegKey/TarnRegKeyExport.h"
#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

enum CIDTREGKEY {
    CIDTREGKEY_MANAGE1 = 1,
    CIDTREGKEY_KEY1 = 2,
};

// Id 1 makes a CTarnRegKeyManage1, id 2 a CTarnRegKey1 (no key open, redirection
// followed), stored in *out with one reference. Any other id: FALSE, *out untouched.
extern "C" TARNREGKEY_API BOOL TarnRegKeyCreateInstance(CIDTREGKEY id, CTarnBaseClass** out);

}  // namespace wq
