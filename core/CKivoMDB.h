// The program's client of the maker's online master-data service: the business databases
// of the service (list, records, spare-item names, search, users), their access logs, and
// lookups of postcodes, area codes, tax offices and tax accountants, each behind a login
// gate, with the fixed table of messages it shows. Byte lengths count CP932 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/VelkCMDatabase/VelkCMDatabase.h"

namespace wq {

// One row of the message table: a three-digit code, the text as shown and the box style.
struct CTMessageInfo {
    const char* code;
    const char* text;
    uint32_t type;
};

class CKivoMDB {
public:
    CKivoMDB();
    virtual ~CKivoMDB() = default;

    // Shows the row of the code (texts are shown as they stand, never as a format) and
    // returns the button; IDCANCEL without a box for a code not in the table. The owner
    // is the window the box belongs to; the box port places boxes itself.
    virtual int ShowMessage(const std::string& code, const void* owner = nullptr);
    // TRUE when the user is logged in to the service; otherwise "008" (not logged in) or
    // "011" (running on the previous login) and FALSE.
    int CheckLogin();

    // Business databases; non-zero on success, 0 when the service fails.
    int32_t GetBopDBInfo(std::vector<CVelkCMDBopDBInfo>& databases, int32_t reserved = 0);
    int32_t GetBopDataHeader(const std::string& databaseKey, std::vector<CVelkCMDBopDataHeader>& records,
                             int32_t reserved = 0);
    int32_t GetBopCustomSetting(const std::string& databaseKey, CVelkCMDBopCustomSetting& setting,
                                int32_t reserved = 0);
    // Runs the login gate first and gives 0 when it refuses.
    int32_t GetBopData(const std::string& databaseKey, BOPFILTERDATA filter, std::vector<CVelkCMDBopDataHeader>& found,
                       std::vector<CVelkCMDBopDataHeader>& other, int32_t reserved = 0);
    int32_t GetBopDataUser(const std::string& key, int32_t number, std::vector<CVelkCMDBopDataUser>& users);

    // Access-log entries with this computer and program; "031" when refused.
    int32_t WriteBopAccessLog(const std::vector<std::string>& dataItems, const std::string& operation,
                              const std::string& detail, int32_t kind);
    int32_t WriteUserAccessLog(const std::vector<std::string>& dataItems, const std::string& operation,
                               const std::string& detail, int32_t kind);

    // Lookups: TRUE when something was found.
    int SearchAddress(CVelkCMDAddressRequest& request, const void* owner = nullptr);
    int SearchAreaCode(CVelkCMDAreaCodeRequest& request, const void* owner = nullptr);
    // kind 8 tax offices, 4 regional bureaus; the prepared name is written back.
    int SearchTaxOffice(CVelkCMDTaxOfficeRequest& request, int32_t kind, const void* owner = nullptr);
    // kind 0, 1, 2: the representative, the tax accountant in charge, the one who drew up
    // the documents; the person is told which before the list.
    int SelectTaxAccountant(CVelkCMDTaxAccountantRequest& request, int32_t kind, const void* owner = nullptr);
    int GetTaxAccountantList(CVelkCMDTaxAccountantRequest& request, const void* owner = nullptr);
    int SearchMasterData(CVelkCMDMasterDataRequest& request, const void* owner = nullptr);

    // The name a tax-office search is made with: full width, without blanks, completed
    // by kind.
    static std::string PrepareTaxOfficeName(const std::string& name, int32_t kind);

private:
    // The message of a failed service call: "008" when not logged in, "001" for an address
    // search given too little, "009" otherwise.
    void ShowServiceError(bool addressSearch);
    CVelkCMDAccessLogRecord LogRecord(const std::vector<std::string>& dataItems, const std::string& operation,
                                      const std::string& detail, int32_t kind) const;

    std::vector<CTMessageInfo> m_MessageInfo;
};

}  // namespace wq
