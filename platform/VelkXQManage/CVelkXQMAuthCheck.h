// The data-authentication object of a database: whether it is a secured one and whether
// the user has a right to a data set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {

class CVelkXQMAuthCheck : public CTarnBaseClass {
public:
    int32_t Initialize(const std::string& product, const std::string& program, const std::string& server,
                       const std::string& database);
    int32_t IsSecuredDatabase(int32_t& secured, int32_t reserved);
    // right is 1 when the user may open the data set.
    int32_t GetAccessRight(int64_t dataKey, int32_t& right, int32_t reserved);
    // A named right of the program; every right is granted where access is not denied.
    int32_t CheckRight(int32_t right, int32_t& allowed, int32_t reserved);

private:
    std::optional<XqDatabaseInfo> database_;
};

}  // namespace wq
