// Session of the database library: the transaction frame and the connections a command's
// statement runs on. A statement on the master tables of the database runs on the master
// file; one on a data set's tables runs on that data set's own file, named by the integer
// data key of its "VqDataKey=" condition. A transaction spans every file it touches. A data
// set's file that is damaged or no database fails with EVB085, one that cannot be read
// with EVB086, a data set that is gone with EVB080.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkDBAccess/VelkDBAValue.h"
#include "platform/XqCatalogue/XqCatalogue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wq {

class CVelkDBACommand;

class CVelkDBASession : public CTarnBaseClass {
public:
    explicit CVelkDBASession(const XqDatabaseInfo& database);
    ~CVelkDBASession() override;

    int32_t CreateCommand(CVelkDBACommand** out);
    int32_t StartTransaction();
    int32_t Commit();
    int32_t Rollback();
    bool InTransaction() const { return inTransaction_; }
    const XqDatabaseInfo& Database() const { return database_; }

    // Prepares one statement on the connection it belongs to. On failure returns 0 with the
    // error info set and *out null. A statement whose data key is a placeholder finds the
    // data set by the value the parameters bind to it.
    int32_t Prepare(const std::string& sql, sqlite3_stmt** out, sqlite3** connection,
                    const std::map<int32_t, VelkDBAValue>* parameters = nullptr);

    // Where the data set of that key keeps its tables.
    std::filesystem::path DataSetPath(int64_t dataKey) const;

private:
    // The data set's connection, opened on first use; null with the error's code and text.
    sqlite3* DataSetConnection(int64_t dataKey, const char*& code, std::string& error);
    int32_t EndAll(const char* constantSql, const char* what);

    XqDatabaseInfo database_;
    XqSqliteDb master_;
    std::map<int64_t, XqSqliteDb> dataSets_;
    bool inTransaction_ = false;
};

}  // namespace wq
