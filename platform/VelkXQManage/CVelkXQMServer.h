// The server object of the platform: initialised with the product and program keys,
// connected to a server of the catalogue, it hands out the access object of a database.
#pragma once

#include <cstdint>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

class CVelkXQMAccess;

class CVelkXQMServer : public CTarnBaseClass {
public:
    int32_t Initialize(const std::string& product, const std::string& program);
    // 1 when the catalogue knows the server ("EVX100" otherwise, or before Initialize).
    int32_t Connect(const std::string& server, int32_t flag);
    void Disconnect();
    int32_t GetXQAccessByName(const std::string& database, CVelkXQMAccess** access, int32_t reserved);
    int32_t GetDatabaseByName(const std::string& database, CVelkXQMAccess** access);
    // Whether the server runs in a virtualised environment; never here.
    int32_t GetEnvironment(int32_t& virtualised);

private:
    std::string product_;
    std::string program_;
    std::string server_;
    bool connected_ = false;
};

}  // namespace wq
