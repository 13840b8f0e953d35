// Stand-in of the maker's online master-data service client library. The service is not
// reachable from here, so every call fails as it does for a user who is not logged in
// ("EVC401"); tests and the sample install a local backend that answers instead
// (ScopedVelkCMDBackend).
//
// Used of it: VelkCMDCreateInstance with ids 3 (addresses), 5 (master data), 7 (area
// codes), 9 (tax offices), 12 (tax accountants), 16 (business databases) and 18 (users of a
// business database and its access log); the service objects' one-call operations; the
// records BOPFILTERDATA, CVelkCMDBopDBInfo, CVelkCMDBopDataHeader, CVelkCMDBopDataUser and
// the lookups' request records. A failing call returns 0 and sets the process-wide error
// info with an "EVC" code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Mfc/COleDateTime.h"
#include "platform/TarnBase/CTarnBaseClass.h"

namespace wq {

inline constexpr const char* kEVC401 = "EVC401";  // not logged in to the service
inline constexpr const char* kEVC411 = "EVC411";  // the address search was given too little to search by
inline constexpr const char* kEVC500 = "EVC500";  // the service could not be reached or refused the call

// ----- Records -----

// One business database of the service.
struct CVelkCMDBopDBInfo {
    std::string DatabaseKey;
    std::string DisplayName;  // "DATABASE(既定)" for the default one
    int32_t Number = 0;
    COleDateTime CreateDate;
    COleDateTime UpdateDate;
};

// One business record of a business database.
struct CVelkCMDBopDataHeader {
    std::string DatabaseKey;
    std::string KomonsakiCode;
    std::string KomonsakiName;
    std::string KomonsakiNameFurigana;
    std::string Yobi1;
    std::string Yobi2;
    std::string Yobi3;
    std::string Bikou;
    std::string TantouName;
    int32_t HojinKojinKubun = 0;
    COleDateTime KanyoKaisiYMD;
    COleDateTime KanyoSyuryouYMD;
};

// The names a business database gives its three spare items.
struct CVelkCMDBopCustomSetting {
    std::string Yobi1Name;
    std::string Yobi2Name;
    std::string Yobi3Name;
};

// One user of a business database.
struct CVelkCMDBopDataUser {
    std::string UserId;
    std::string UserName;
    int32_t Authority = 0;
};

// Search criteria of business records. Date modes: 0 all, 1 not entered, 2 on, 3 on or
// after, 4 on or before. Text modes: 0 all, 1 not entered, 2 starts with, 3 contains,
// 4 does not contain.
struct BOPFILTERDATA {
    int32_t Number1 = 0;
    int32_t Number2 = -1;
    int32_t KanyoKaisiMode = 0;
    COleDateTime KanyoKaisiDate = NullDate();
    int32_t KanyoSyuryouMode = 0;
    COleDateTime KanyoSyuryouDate = NullDate();
    int32_t ExtraMode = 0;
    std::string ExtraText;
    int32_t Yobi1Mode = 0;
    std::string Yobi1Text;
    int32_t Yobi2Mode = 0;
    std::string Yobi2Text;
    int32_t Yobi3Mode = 0;
    std::string Yobi3Text;
    int32_t BikouMode = 0;
    std::string BikouText;
    int32_t ExtraDateMode = 0;
    COleDateTime ExtraDate = NullDate();

    static COleDateTime NullDate() {
        COleDateTime d;
        d.SetStatus(COleDateTime::null);
        return d;
    }
};

// An entry of the access log that the service keeps.
struct CVelkCMDAccessLogRecord {
    std::string ComputerName;  // at most 16 characters
    std::string ProgramTitle;
    std::vector<std::string> DataItems;
    std::string Operation;
    std::string Detail;
    int32_t Kind = 0;
};

struct CVelkCMDAddress {
    std::string Yuubin;  // "1500041"
    std::string Address;
};

struct CVelkCMDAddressRequest {
    std::string Yuubin;
    std::string Address;
    std::vector<CVelkCMDAddress> Found;
};

struct CVelkCMDAreaCodeRequest {
    std::string Address;
    std::vector<std::string> Found;
};

struct CVelkCMDTaxOffice {
    std::string Code;
    std::string Name;
};

struct CVelkCMDTaxOfficeRequest {
    std::string Name;
    std::vector<CVelkCMDTaxOffice> Found;
};

struct CVelkCMDTaxAccountant {
    std::string Name;
    std::string Office;
    std::string Tel;
};

struct CVelkCMDTaxAccountantRequest {
    std::vector<CVelkCMDTaxAccountant> Found;
};

struct CVelkCMDMasterDataRequest {
    int32_t Kind = 0;
    std::string Key;
    std::vector<std::string> Found;
};

// ----- The service as a backend -----

// What answers the service objects' calls. Every operation of this base fails as the
// offline service does; a local backend overrides what it offers. An operation returns
// 1 on success, or 0 after VelkCMDFail.
class VelkCMDBackend {
public:
    virtual ~VelkCMDBackend() = default;

    virtual int32_t GetBopDBInfo(std::vector<CVelkCMDBopDBInfo>& databases);
    virtual int32_t GetBopDataHeader(const std::string& databaseKey, std::vector<CVelkCMDBopDataHeader>& records);
    virtual int32_t GetBopCustomSetting(const std::string& databaseKey, CVelkCMDBopCustomSetting& setting);
    virtual int32_t GetBopData(const std::string& databaseKey, const BOPFILTERDATA& filter,
                               std::vector<CVelkCMDBopDataHeader>& found, std::vector<CVelkCMDBopDataHeader>& other);
    virtual int32_t GetBopDataUser(const std::string& key, int32_t number, std::vector<CVelkCMDBopDataUser>& users);
    virtual int32_t WriteBopAccessLog(const CVelkCMDAccessLogRecord& record);
    virtual int32_t WriteUserAccessLog(const CVelkCMDAccessLogRecord& record);
    // count: how many addresses matched (0 none, 3 too many to list).
    virtual int32_t SearchAddress(CVelkCMDAddressRequest& request, int32_t& count);
    virtual int32_t SearchAreaCode(CVelkCMDAreaCodeRequest& request);
    // kind 8 tax offices, 4 regional bureaus.
    virtual int32_t SearchTaxOffice(CVelkCMDTaxOfficeRequest& request, int32_t kind);
    // mode 7 a person chooses one, 8 the whole list.
    virtual int32_t SelectTaxAccountant(CVelkCMDTaxAccountantRequest& request, int32_t mode);
    virtual int32_t SearchMasterData(CVelkCMDMasterDataRequest& request);
};

// Installs a backend for the guard's lifetime (the offline one when none is installed).
class ScopedVelkCMDBackend {
public:
    explicit ScopedVelkCMDBackend(std::shared_ptr<VelkCMDBackend> backend);
    ~ScopedVelkCMDBackend();
    ScopedVelkCMDBackend(const ScopedVelkCMDBackend&) = delete;
    ScopedVelkCMDBackend& operator=(const ScopedVelkCMDBackend&) = delete;

private:
    std::shared_ptr<VelkCMDBackend> previous_;
};

// Sets the process-wide error info; returns 0.
int32_t VelkCMDFail(const char* code, const std::string& message);

// ----- Service objects, each for one call -----

// The lookups are initialised with the settings pair and the owner window of their list.
class CVelkCMDLookup : public CTarnBaseClass {
public:
    int32_t Initialize(const std::string& product, const std::string& program, const void* owner);

protected:
    std::shared_ptr<VelkCMDBackend> Backend() const;
    bool initialized_ = false;
};

class CVelkCMDAddress1 : public CVelkCMDLookup {
public:
    int32_t Search(CVelkCMDAddressRequest& request, int32_t& count);
};

class CVelkCMDMasterData1 : public CVelkCMDLookup {
public:
    int32_t Search(CVelkCMDMasterDataRequest& request);
};

class CVelkCMDAreaCode1 : public CVelkCMDLookup {
public:
    int32_t Search(CVelkCMDAreaCodeRequest& request);
};

class CVelkCMDTaxOffice1 : public CVelkCMDLookup {
public:
    int32_t Search(CVelkCMDTaxOfficeRequest& request, int32_t kind);
};

class CVelkCMDTaxAccountant1 : public CVelkCMDLookup {
public:
    int32_t Select(CVelkCMDTaxAccountantRequest& request, int32_t mode);
};

class CVelkCMDBopDatabase1 : public CTarnBaseClass {
public:
    int32_t GetBopDBInfo(std::vector<CVelkCMDBopDBInfo>& databases);
    int32_t GetBopDataHeader(const std::string& databaseKey, std::vector<CVelkCMDBopDataHeader>& records);
    int32_t GetBopCustomSetting(const std::string& databaseKey, CVelkCMDBopCustomSetting& setting);
    int32_t GetBopData(const std::string& databaseKey, const BOPFILTERDATA& filter,
                       std::vector<CVelkCMDBopDataHeader>& found, std::vector<CVelkCMDBopDataHeader>& other);
    int32_t WriteAccessLog(const CVelkCMDAccessLogRecord& record);
};

class CVelkCMDBopDataUser1 : public CTarnBaseClass {
public:
    int32_t GetBopDataUser(const std::string& key, int32_t number, std::vector<CVelkCMDBopDataUser>& users);
    int32_t WriteAccessLog(const CVelkCMDAccessLogRecord& record);
};

inline constexpr int32_t VELKCMD_ADDRESS = 3;
inline constexpr int32_t VELKCMD_MASTERDATA = 5;
inline constexpr int32_t VELKCMD_AREACODE = 7;
inline constexpr int32_t VELKCMD_TAXOFFICE = 9;
inline constexpr int32_t VELKCMD_TAXACCOUNTANT = 12;
inline constexpr int32_t VELKCMD_BOPDATABASE = 16;
inline constexpr int32_t VELKCMD_BOPDATAUSER = 18;

// Each id makes its own kind of object; a wrong id gives 0 and no object.
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDAddress1** out);
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDMasterData1** out);
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDAreaCode1** out);
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDTaxOffice1** out);
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDTaxAccountant1** out);
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDBopDatabase1** out);
int32_t VelkCMDCreateInstance(int32_t id, CVelkCMDBopDataUser1** out);

}  // namespace wq
