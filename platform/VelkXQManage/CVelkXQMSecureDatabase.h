// The secure-database property object of a database (kind and business-database name).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {

struct CVelkXQMSecureDatabaseProperty {
    int32_t Kind = 0;  // 2: the database names a business database
    std::string BopDatabaseName;
};

class CVelkXQMSecureDatabase : public CTarnBaseClass {
public:
    int32_t Initialize(const std::string& product, const std::string& program, const std::string& server,
                       const std::string& database);
    int32_t GetProperty(CVelkXQMSecureDatabaseProperty& property, int32_t reserved);

private:
    std::optional<XqDatabaseInfo> database_;
};

}  // namespace wq
