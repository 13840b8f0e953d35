// The access object of one database of the platform (what the server's GetXQAccessByName
// and GetDatabaseByName hand out): its data sets, their locks, states, passwords, security,
// access log and the data-set list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkDBAccess/VelkDBADateText.h"
#include "platform/VelkDBAccess/CVelkDBAEncryptionKey.h"
#include "platform/VelkXQManage/CVelkXQMDataListFilter.h"
#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {

class CVelkDBASession;
class CVelkXQMData;
class CVelkXQMLock;
class CVelkXQMLogWriter;
class CVelkXQMSecurity;

// The platform's record of a data set's state.
struct DATAPROPERTY {
    int32_t CompletionFlag = 0;  // 0 to 3, the index into the state names
    std::string Comment;
    int32_t CarryingOutFlag = 0;
    int32_t ReadOnlyFlag = 0;
};

// One row of the data-set list, in the list's columns; the name decoded.
struct XqDataListRow {
    int32_t VqDataKey = 0;
    std::string KomonsakiCode;
    std::string CmEN16_KomonsakiName;
    COleDateTime JigyonendoFrom;
    COleDateTime JigyonendoTo;
    int32_t HojinKojinKubun = 0;
    int32_t CompletionFlag = 0;
    COleDateTime DataUpdateDate;
    bool PasswordLocked = false;
};

class CVelkXQMAccess : public CTarnBaseClass {
public:
    explicit CVelkXQMAccess(const XqDatabaseInfo& database) : database_(database) {}
    const XqDatabaseInfo& Database() const { return database_; }

    int32_t GetEncryptionKey(CVelkDBAEncryptionKey& key);
    int32_t GetDataSourceLocation(std::string& location) const;
    // The two level bytes of the database.
    int32_t GetDatabaseLevel(uint8_t& first, uint8_t& second) const;

    // 1 when the user may use the data set; "EVX040" when it is gone, "EVX310" when refused.
    int32_t CheckAccess(int64_t dataKey, int32_t reserved);
    // Opens the data set: checks it, then locks it ("EVX010", "EVX020", "EVX040", "EVX310").
    int32_t OpenData(int64_t dataKey, CVelkXQMLock** lock, int32_t reserved);
    int32_t GetData(int64_t dataKey, CVelkXQMData** data, int32_t reserved);
    int32_t NewData(CVelkXQMData** data);
    // Reads one master item of a data set as text (for example "KomonsakiCode").
    int32_t ReadItem(int64_t dataKey, const std::string& column, std::string& value);
    // Removes the data set: its master rows, password, rights and file. It must not be open
    // in another process ("EVX010").
    int32_t DeleteData(int64_t dataKey, CVelkDBASession* session, int32_t reserved, int32_t mode);

    int32_t IsSupportDataProperty(int32_t& supported, int32_t reserved) const;
    int32_t HasDataStatus() const { return 1; }
    int32_t GetDataProperty(int64_t dataKey, DATAPROPERTY& property, int32_t reserved);
    int32_t UpdateDataStatus(int64_t dataKey, int32_t completionFlag, int32_t readOnlyFlag, int32_t reserved);

    int32_t GetSecurity(int64_t dataKey, CVelkXQMSecurity** security, int32_t reserved);
    int32_t GetLogWriter(CVelkXQMLogWriter** writer, int64_t dataKey);
    // The same, asking through the session whether the data set is there: a data set its
    // open transaction creates has a writer too.
    int32_t GetLogWriter(CVelkXQMLogWriter** writer, int64_t dataKey, CVelkDBASession* session);

    // Gives "********" for a protected data set and "" for one without a password: the
    // stored hash never leaves the platform.
    int32_t GetPassword(int64_t dataKey, std::string& text, int32_t reserved);
    // Set-up: an empty password removes the protection.
    int32_t SetPassword(int64_t dataKey, const std::string& password);
    // 1 when the password is the data set's (or the data set has none); "EVX510" otherwise.
    int32_t CheckPassword(int64_t dataKey, const std::string& password);

    // The right to see personal numbers of the data sets, checked against another product's
    // access object: the same access rights decide.
    int32_t CheckNumberRight(const CVelkXQMAccess& other, const std::vector<int64_t>& dataKeys);

    // The data-set list: rows of the master that pass the filter's WHERE text (and code
    // list), in the order of sortText ("KomonsakiCode,JigyonendoTo DESC"). The WHERE text
    // runs on a read-only connection that may read the two master tables only, as one
    // statement; "EVX100" when it is refused.
    int32_t GetDataList(const CVelkXQMDataListFilter& filter, const std::string& sortText,
                        std::vector<XqDataListRow>& rows);

private:
    XqDatabaseInfo database_;
};

}  // namespace wq
