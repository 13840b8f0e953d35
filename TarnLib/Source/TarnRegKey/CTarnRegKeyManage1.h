// The manager of the process-wide key redirection: every key below a source path is
// served from a target path. Managers hold no state of their own; the map lives as long
// as the library is loaded.
#pragma once

#include "TarnLib/Source/TarnRegKey/TarnRegKeyExport.h"
#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

class TARNREGKEY_API CTarnRegKeyManage1 : public CTarnBaseClass {
public:
    CTarnRegKeyManage1();
    // Copies only the base part.
    CTarnRegKeyManage1(const CTarnRegKeyManage1& other);
    CTarnRegKeyManage1& operator=(const CTarnRegKeyManage1& other);
    ~CTarnRegKeyManage1() override;

    // Both roots must be known ("ETR020" otherwise). An entry with exactly the same
    // normalised source text is replaced; other spellings make entries of their own.
    virtual BOOL RegisterKeyRedirection(const char* fromPath, const char* toPath);
    // Removes the entry whose source is exactly the normalised path; TRUE also when
    // there was none.
    virtual BOOL UnregisterKeyRedirection(const char* fromPath);
};

}  // namespace wq
