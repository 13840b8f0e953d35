// Server object of the data-management stand-in.
#include "platform/VelkXQManage/CVelkXQMServer.h"

#include "platform/VelkXQManage/CVelkXQMAccess.h"
#include "platform/VelkXQManage/VelkXQMErrors.h"
#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {

// Walks a caller through fixed steps: store the keys, connect to a server the catalogue knows,
// then ask for access objects of its databases. Each step checks the state the one before it left,
// and a step out of order gives 0 with EVX100. Exceptions from the catalogue become EVX110.
int32_t CVelkXQMServer::Initialize(const std::string& product, const std::string& program) {
    if (product.empty() || program.empty()) return VelkXQMFail(kEVX100, "the product and program keys are needed");
    product_ = product;
    program_ = program;
    return 1;
}

int32_t CVelkXQMServer::Connect(const std::string& server, int32_t) {
    // Disconnecting first means that a failed Connect leaves no link to the earlier server.
    Disconnect();
    // Initialize refuses empty keys, so an empty product shows that it has not succeeded yet.
    if (product_.empty()) return VelkXQMFail(kEVX100, "the server object is not initialised");
    try {
        if (!XqCatalogue::ServerExists(server)) return VelkXQMFail(kEVX100, "no such server");
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
    server_ = server;
    connected_ = true;
    return 1;
}

void CVelkXQMServer::Disconnect() {
    connected_ = false;
    server_.clear();
}

int32_t CVelkXQMServer::GetXQAccessByName(const std::string& database, CVelkXQMAccess** access, int32_t) {
    *access = nullptr;
    if (!connected_) return VelkXQMFail(kEVX100, "the server object is not connected");
    try {
        // Looked up at each call, within the connected server only.
        auto info = XqCatalogue::FindDatabase(server_, database);
        if (!info) return VelkXQMFail(kEVX100, "no such database");
        *access = new CVelkXQMAccess(*info);
        return 1;
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
}

int32_t CVelkXQMServer::GetDatabaseByName(const std::string& database, CVelkXQMAccess** access) {
    return GetXQAccessByName(database, access, 0);
}

int32_t CVelkXQMServer::GetEnvironment(int32_t& virtualised) {
    virtualised = 0;
    return 1;
}

}  // namespace wq
