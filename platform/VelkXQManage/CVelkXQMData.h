// The data object of one data set: its row of the database's master (the business master,
// data states and save time), read and written by column name. Texts of the encoded
// columns ("CmEN16_") are handed out decoded and stored encoded. A new object (no data key)
// creates a data set when saved.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkDBAccess/VelkDBADateText.h"
#include "platform/XqCatalogue/XqCatalogue.h"

struct sqlite3_stmt;

namespace wq {

class CVelkDBASession;
class CVelkXQMLock;

class CVelkXQMData : public CTarnBaseClass {
public:
    explicit CVelkXQMData(const XqDatabaseInfo& database) : database_(database) {}
    // Reads the master row of the key; 0 with "EVX040" when there is none.
    int32_t Load(int64_t dataKey);
    // The same, read through the session, so that a row its open transaction added or
    // changed is read as the transaction has it.
    int32_t Load(int64_t dataKey, CVelkDBASession* session);

    // An unknown or null column gives status 1 and an empty value.
    // 0 with "EVX110" for an encoded column whose text is not in the encoded form; the
    // value is the text as stored.
    int32_t GetString(const std::string& column, std::string& value, int32_t& status) const;
    // 0 with "EVX110" for a stored value that is no date; the value is then invalid.
    int32_t GetDateTime(const std::string& column, COleDateTime& value, int32_t& status) const;
    // 0 with "EVX110" for a stored number outside the type's range; the value is then 0.
    int32_t GetInt(const std::string& column, int32_t& value, int32_t& status) const;
    int32_t GetByte(const std::string& column, uint8_t& value, int32_t& status) const;

    // 0 with "EVX100" for a column the master does not have.
    int32_t SetString(const std::string& column, const std::string& value, int32_t reserved);
    int32_t SetDateTime(const std::string& column, const COleDateTime& value, int32_t reserved);
    int32_t SetInt(const std::string& column, int32_t value, int32_t reserved);
    int32_t SetByte(const std::string& column, uint8_t value, int32_t reserved);
    // The columns that identify a data set: no two data sets may share their values.
    int32_t SetKeyColumn(const std::string& column);

    // Writes the row (through the session when one is given, inside its transaction) and
    // stamps the save time. An existing data set must be open in this process. A new one gets
    // its data key and its file; when newLock is given it is opened and locked there.
    int32_t SaveData(CVelkDBASession* session, CVelkXQMLock** newLock);
    int32_t GetDataKey(int32_t& dataKey) const;

private:
    struct Value {
        bool isNull = true;
        bool isText = false;
        int64_t number = 0;
        std::string text;
    };
    const Value* Find(const std::string& column) const;
    // Takes the row the statement gives: 0 with "EVX040" when it gives none.
    int32_t TakeRow(sqlite3_stmt* st, int64_t dataKey);
    int32_t GetInteger(const std::string& column, int64_t low, int64_t high, int32_t& value, int32_t& status) const;
    int32_t Set(const std::string& column, Value value);

    XqDatabaseInfo database_;
    int64_t dataKey_ = 0;
    std::map<std::string, Value> values_;
    std::vector<std::string> keyColumns_;
};

}  // namespace wq
