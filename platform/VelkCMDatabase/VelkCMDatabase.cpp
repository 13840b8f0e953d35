// The offline online-service client and its one-call service objects.
#include "platform/VelkCMDatabase/VelkCMDatabase.h"

#include <mutex>

namespace wq {
namespace {

// Guards the pointer held by Installed. Being a local static, it is built on first use, so code
// running during static initialisation can already lock it.
std::mutex& BackendMutex() {
    static std::mutex m;
    return m;
}

// The one backend slot of the process; touch it only with BackendMutex held. Null means that
// nothing is installed, and Current then fills it.
std::shared_ptr<VelkCMDBackend>& Installed() {
    static std::shared_ptr<VelkCMDBackend> backend;
    return backend;
}

// Hands out a shared pointer of its own, so a backend stays alive for the call in progress even
// when another thread swaps it out. The lock covers only the lookup, so backend operations run
// without it and may overlap.
std::shared_ptr<VelkCMDBackend> Current() {
    std::lock_guard<std::mutex> lock(BackendMutex());
    if (!Installed()) Installed() = std::make_shared<VelkCMDBackend>();
    return Installed();
}

// Passing null empties the slot, and the next Current puts an offline backend there. The earlier
// backend goes back to the caller, so if this was its last reference it is destroyed after the
// lock is released.
std::shared_ptr<VelkCMDBackend> Exchange(std::shared_ptr<VelkCMDBackend> next) {
    std::lock_guard<std::mutex> lock(BackendMutex());
    std::shared_ptr<VelkCMDBackend> old = std::move(Installed());
    Installed() = std::move(next);
    return old;
}

int32_t Offline() { return VelkCMDFail(kEVC401, "not logged in to the online service"); }

// A null out gives 0 without setting any error info. Otherwise the pointer is cleared before the
// id is compared, so a refused id leaves null, not an old value. For example, id 5 with a
// CVelkCMDAddress1 pointer fails, since 3 is wanted there.
template <class T>
int32_t Create(int32_t id, int32_t wanted, T** out) {
    if (!out) return 0;
    *out = nullptr;
    if (id != wanted) return VelkCMDFail(kEVC500, "id " + std::to_string(id) + " is not this service");
    *out = new T();
    return 1;
}

}  // namespace

// The constant 0 lets a failing operation record its error and return in one statement.
int32_t VelkCMDFail(const char* code, const std::string& message) {
    TarnSetErrorInfo(TarnErrorInfo{"VelkCMDatabase", "", 0, message, code});
    return 0;
}

// These defaults leave their output arguments untouched; SearchAddress alone resets its count.
// Results are therefore meaningful only after a return of 1.
int32_t VelkCMDBackend::GetBopDBInfo(std::vector<CVelkCMDBopDBInfo>&) { return Offline(); }
int32_t VelkCMDBackend::GetBopDataHeader(const std::string&, std::vector<CVelkCMDBopDataHeader>&) { return Offline(); }
int32_t VelkCMDBackend::GetBopCustomSetting(const std::string&, CVelkCMDBopCustomSetting&) { return Offline(); }
int32_t VelkCMDBackend::GetBopData(const std::string&, const BOPFILTERDATA&, std::vector<CVelkCMDBopDataHeader>&,
                                   std::vector<CVelkCMDBopDataHeader>&) {
    return Offline();
}
int32_t VelkCMDBackend::GetBopDataUser(const std::string&, int32_t, std::vector<CVelkCMDBopDataUser>&) {
    return Offline();
}
int32_t VelkCMDBackend::WriteBopAccessLog(const CVelkCMDAccessLogRecord&) { return Offline(); }
int32_t VelkCMDBackend::WriteUserAccessLog(const CVelkCMDAccessLogRecord&) { return Offline(); }
int32_t VelkCMDBackend::SearchAddress(CVelkCMDAddressRequest&, int32_t& count) {
    count = 0;
    return Offline();
}
int32_t VelkCMDBackend::SearchAreaCode(CVelkCMDAreaCodeRequest&) { return Offline(); }
int32_t VelkCMDBackend::SearchTaxOffice(CVelkCMDTaxOfficeRequest&, int32_t) { return Offline(); }
int32_t VelkCMDBackend::SelectTaxAccountant(CVelkCMDTaxAccountantRequest&, int32_t) { return Offline(); }
int32_t VelkCMDBackend::SearchMasterData(CVelkCMDMasterDataRequest&) { return Offline(); }

// Keeps whatever was in the slot, possibly null. Guards nest as a stack: the inner one must end
// before the outer, or a backend whose guard has ended would be put back.
ScopedVelkCMDBackend::ScopedVelkCMDBackend(std::shared_ptr<VelkCMDBackend> backend)
    : previous_(Exchange(std::move(backend))) {}
// The backend that this guard installed comes back from Exchange and is dropped here; calls still
// using it hold their own reference.
ScopedVelkCMDBackend::~ScopedVelkCMDBackend() { Exchange(std::move(previous_)); }

// Both names must be non-empty, but their values are not kept, and the owner window is ignored. A
// failing call leaves the flag as it was, so an object initialised earlier stays usable.
int32_t CVelkCMDLookup::Initialize(const std::string& product, const std::string& program, const void*) {
    if (product.empty() || program.empty()) return VelkCMDFail(kEVC500, "the settings pair is needed");
    initialized_ = true;
    return 1;
}

// Looked up anew for each call, so a lookup object created before a backend was installed still
// reaches that backend.
std::shared_ptr<VelkCMDBackend> CVelkCMDLookup::Backend() const { return Current(); }

// count is cleared before the initialisation check, so a refused call also reports 0 matches.
int32_t CVelkCMDAddress1::Search(CVelkCMDAddressRequest& request, int32_t& count) {
    count = 0;
    if (!initialized_) return VelkCMDFail(kEVC500, "not initialised");
    return Backend()->SearchAddress(request, count);
}

int32_t CVelkCMDMasterData1::Search(CVelkCMDMasterDataRequest& request) {
    if (!initialized_) return VelkCMDFail(kEVC500, "not initialised");
    return Backend()->SearchMasterData(request);
}

int32_t CVelkCMDAreaCode1::Search(CVelkCMDAreaCodeRequest& request) {
    if (!initialized_) return VelkCMDFail(kEVC500, "not initialised");
    return Backend()->SearchAreaCode(request);
}

int32_t CVelkCMDTaxOffice1::Search(CVelkCMDTaxOfficeRequest& request, int32_t kind) {
    if (!initialized_) return VelkCMDFail(kEVC500, "not initialised");
    return Backend()->SearchTaxOffice(request, kind);
}

int32_t CVelkCMDTaxAccountant1::Select(CVelkCMDTaxAccountantRequest& request, int32_t mode) {
    if (!initialized_) return VelkCMDFail(kEVC500, "not initialised");
    return Backend()->SelectTaxAccountant(request, mode);
}

// This class and CVelkCMDBopDataUser1 have no Initialize step: each call goes straight to the
// backend installed at that moment.
int32_t CVelkCMDBopDatabase1::GetBopDBInfo(std::vector<CVelkCMDBopDBInfo>& databases) {
    return Current()->GetBopDBInfo(databases);
}
int32_t CVelkCMDBopDatabase1::GetBopDataHeader(const std::string& databaseKey,
                                               std::vector<CVelkCMDBopDataHeader>& records) {
    return Current()->GetBopDataHeader(databaseKey, records);
}
int32_t CVelkCMDBopDatabase1::GetBopCustomSetting(const std::string& databaseKey, CVelkCMDBopCustomSetting& setting) {
    return Current()->GetBopCustomSetting(databaseKey, setting);
}
int32_t CVelkCMDBopDatabase1::GetBopData(const std::string& databaseKey, const BOPFILTERDATA& filter,
                                         std::vector<CVelkCMDBopDataHeader>& found,
                                         std::vector<CVelkCMDBopDataHeader>& other) {
    return Current()->GetBopData(databaseKey, filter, found, other);
}
int32_t CVelkCMDBopDatabase1::WriteAccessLog(const CVelkCMDAccessLogRecord& record) {
    return Current()->WriteBopAccessLog(record);
}

int32_t CVelkCMDBopDataUser1::GetBopDataUser(const std::string& key, int32_t number,
                                             std::vector<CVelkCMDBopDataUser>& users) {
    return Current()->GetBopDataUser(key, number, users);
}
// Same name as in CVelkCMDBopDatabase1, but it reaches a different backend operation, so a local
// backend can keep the two logs apart.
int32_t CVelkCMDBopDataUser1::WriteAccessLog(const CVelkCMDAccessLogRecord& record) {
    return Current()->WriteUserAccessLog(record);
}

// The type of the out pointer picks the overload and the id must agree with it; the id alone never
// selects a class.
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDAddress1** out) { return Create(id, VELKCMD_ADDRESS, out); }
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDMasterData1** out) { return Create(id, VELKCMD_MASTERDATA, out); }
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDAreaCode1** out) { return Create(id, VELKCMD_AREACODE, out); }
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDTaxOffice1** out) { return Create(id, VELKCMD_TAXOFFICE, out); }
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDTaxAccountant1** out) {
    return Create(id, VELKCMD_TAXACCOUNTANT, out);
}
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDBopDatabase1** out) { return Create(id, VELKCMD_BOPDATABASE, out); }
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDBopDataUser1** out) { return Create(id, VELKCMD_BOPDATAUSER, out); }

}  // namespace wq
