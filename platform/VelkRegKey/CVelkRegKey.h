// The maker's registry component (stand-in). Every operation answers 1 on success and 0
// on failure; a failure of the store leaves the registry library's record ("ETR040" for a
// missing value, ...) in the object and in the process-wide error info.
#pragma once

#include <cstdint>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/WinRegistry/WinRegistry.h"

namespace wq {

class CVelkRegKey : public CTarnBaseClass {
public:
    // Binds the object to the pair; an empty program key means the product key itself.
    // The pair's key need not exist. With redirect 0 the process-wide key redirection
    // is not followed.
    int32_t Initialize(int32_t reserved, const char* productKey, const char* programKey, int32_t redirect);

    // Create the section's key as needed. An empty section is the pair's own key.
    int32_t SetValue(const char* section, DWORD value, const char* name);
    int32_t SetValue(const char* section, const char* value, const char* name);
    int32_t GetValue(const char* section, DWORD& value, const char* name);
    int32_t GetValue(const char* section, std::string& value, const char* name);
    // 1 when the value exists, whatever its type.
    int32_t ExistsValue(const char* section, const char* name);

    // The database owner's password from its private file; an installation without one
    // has an empty password. A file that is refused leaves its reason as the record
    // ("EVR010", the message naming the file).
    int32_t GetPassword(std::string& password);

private:
    std::string SectionPath(const char* section) const;
    int32_t KeepError(const TarnErrorInfo& error);

    bool initialized_ = false;
    std::string pairPath_;
    int32_t redirect_ = 1;
};

}  // namespace wq
