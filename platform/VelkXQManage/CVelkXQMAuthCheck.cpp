// Data-authentication object of the data-management stand-in.
#include "platform/VelkXQManage/CVelkXQMAuthCheck.h"

#include "platform/VelkXQManage/VelkXQMErrors.h"
#include "platform/VelkXQManage/XqAccessRights.h"

namespace wq {

// Looks the database up in the catalogue and keeps its record in database_, which the other
// methods here need: until this succeeds they fail with kEVX100. The old record is dropped first,
// so a failed second call leaves the object uninitialised and not bound to the earlier database.
int32_t CVelkXQMAuthCheck::Initialize(const std::string& product, const std::string& program,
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

int32_t CVelkXQMAuthCheck::IsSecuredDatabase(int32_t& secured, int32_t) {
    if (!database_) return VelkXQMFail(kEVX100, "not initialised");
    secured = database_->secured;
    return 1;
}

// A refusal is an answer, not an error: the result is 1 with right 0. On a result of 0 right is 0
// too.
int32_t CVelkXQMAuthCheck::GetAccessRight(int64_t dataKey, int32_t& right, int32_t) {
    right = 0;
    if (!database_) return VelkXQMFail(kEVX100, "not initialised");
    try {
        right = XqHasAccessRight(database_->id, dataKey) ? 1 : 0;
        return 1;
    } catch (const std::exception& e) {
        return VelkXQMFail(kEVX110, e.what());
    }
}

// The requested right is not examined; an initialised object grants it.
int32_t CVelkXQMAuthCheck::CheckRight(int32_t, int32_t& allowed, int32_t) {
    allowed = 0;
    if (!database_) return VelkXQMFail(kEVX100, "not initialised");
    allowed = 1;
    return 1;
}

}  // namespace wq
