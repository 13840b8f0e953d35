// Secure-database property object of the data-management stand-in.
#include "platform/VelkXQManage/CVelkXQMSecureDatabase.h"

#include "platform/VelkXQManage/VelkXQMErrors.h"

namespace wq {

// Looks a database up in the catalogue and keeps a copy of its entry, from which GetProperty
// answers later without reading the catalogue again. Initialize must therefore succeed first. It
// drops the earlier entry before any check, so a failed second call leaves the object
// uninitialised.
int32_t CVelkXQMSecureDatabase::Initialize(const std::string& product, const std::string& program,
                                           const std::string& server, const std::string& database) {
    database_.reset();
    if (product.empty() || program.empty()) return VelkXQMFail(kEVX100, "the product and program keys are needed");
    try {
        database_ = XqCatalogue::FindDatabase(server, database);
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
    return database_ ? 1 : VelkXQMFail(kEVX100, "no such database");
}

int32_t CVelkXQMSecureDatabase::GetProperty(CVelkXQMSecureDatabaseProperty& property, int32_t) {
    // Cleared before the check, so a refused call leaves the defaults and no old values.
    property = {};
    if (!database_) return VelkXQMFail(kEVX100, "not initialised");
    property.Kind = database_->secureKind;
    property.BopDatabaseName = database_->bopDatabaseName;
    return 1;
}

}  // namespace wq
