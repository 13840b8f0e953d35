// Data source of the database library: a connection to one database of the catalogue,
// found by server name and data-source location, opened with the owner's name and password.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkDBAccess/CVelkDBAEncryptionKey.h"
#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {

class CVelkDBASession;

class CVelkDBADataSource : public CTarnBaseClass {
public:
    // 1 when the server and location name a database of the catalogue and the owner's name
    // and password match; the password is compared, never kept.
    int32_t Open(const std::string& server, const std::string& location, const std::string& owner,
                 const std::string& password, const CVelkDBAEncryptionKey& key);
    int32_t CreateSession(CVelkDBASession** out);
    void Close();
    bool IsOpen() const { return database_.has_value(); }

private:
    std::optional<XqDatabaseInfo> database_;
};

}  // namespace wq
