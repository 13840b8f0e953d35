// Command of the database library: runs one statement on its session. Values go in through
// the parameter setters, which bind them to the statement's "?" placeholders in order
// (index from 1); they are used by the next Open or Execute and then forgotten.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkDBAccess/VelkDBADateText.h"
#include "platform/VelkDBAccess/VelkDBAValue.h"

namespace wq {

class CVelkDBASession;
class CVelkDBARecordset;

class CVelkDBACommand : public CTarnBaseClass {
public:
    explicit CVelkDBACommand(CVelkDBASession* session);
    ~CVelkDBACommand() override;

    int32_t SetParameterString(int32_t index, const std::string& value);
    int32_t SetParameterLong(int32_t index, int64_t value);
    int32_t SetParameterDouble(int32_t index, double value);
    int32_t SetParameterDateTime(int32_t index, const COleDateTime& value);
    int32_t SetParameterNull(int32_t index);
    void ClearParameters() { parameters_.clear(); }

    // Mode 1 reads; mode 0 also lets AddNew/Update append rows to the one table selected.
    // *out is always a recordset (an empty one when the statement failed), which the caller
    // releases; the result is 0 on failure.
    int32_t Open(CVelkDBARecordset** out, const std::string& sql, int32_t mode, int32_t reserved);
    // Runs a statement that returns no rows; 0 on failure.
    int32_t Execute(const std::string& sql, int32_t reserved);

private:
    int32_t SetParameter(int32_t index, VelkDBAValue value);
    // Binds the parameters; 0 with the error info set when they do not match the statement.
    int32_t Bind(struct sqlite3_stmt* st);

    CVelkDBASession* session_;
    std::map<int32_t, VelkDBAValue> parameters_;
};

}  // namespace wq
