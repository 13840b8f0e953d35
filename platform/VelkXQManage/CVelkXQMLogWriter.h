// The access-log writer of one data set. Each entry records when, who, on which host, the
// operation and detail texts, the kind and a row text that the caller's callback makes
// from the data set's master row.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/XqCatalogue/XqCatalogue.h"

namespace wq {

class CVelkDBASession;
class CVelkXQMData;

class CVelkXQMLogWriter : public CTarnBaseClass {
public:
    using RowTextCallback = std::function<int32_t(const CVelkXQMData& row, std::string& text)>;

    CVelkXQMLogWriter(const XqDatabaseInfo& database, int64_t dataKey) : database_(database), dataKey_(dataKey) {}

    void SetRowTextCallback(RowTextCallback callback) { callback_ = std::move(callback); }
    // Writes one entry, through the session when one is given. 0 with "EVX410" when the
    // user has no access right to the data set, "EVX420" when the entry cannot be written.
    int32_t Write(const std::string& operation, const std::string& detail, int32_t kind, CVelkDBASession* session);

private:
    XqDatabaseInfo database_;
    int64_t dataKey_;
    RowTextCallback callback_;
};

}  // namespace wq
