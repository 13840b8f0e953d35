// Session of the database library: the transaction frame and the connections a command's
// statement runs on. A statement on the master tables of the database runs on the master
// file; one on a data set's tables runs on that data set's own file, named by the integer
// data key of its "VqDataKey=" condition. A data set's file that is damaged or no database
// fails with EVB085, one that cannot be read with EVB086, a data set that is gone with EVB080.
//
// The master and the first data set a session touches share one SQLite connection: the
// data set's file is attached to the master's. Both files keep a rollback journal, so one
// COMMIT makes both new or, when it fails or the process dies in it, leaves both old (the
// next reader of either file finishes the undo from the journals). A further data set
// gets a connection of its own; its commit follows the pair's and is not one with it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkDBAccess/VelkDBAColumnNames.h"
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
    // dataKey names the data set the transaction writes, when known (0 otherwise).
    int32_t StartTransaction(int64_t dataKey = 0);
    int32_t Commit();
    int32_t Rollback();
    bool InTransaction() const { return inTransaction_; }
    const XqDatabaseInfo& Database() const { return database_; }

    // Prepares one statement on the connection it belongs to. On failure returns 0 with the
    // error info set and *out null. A statement whose data key is a placeholder finds the
    // data set by the value the parameters bind to it.
    int32_t Prepare(const std::string& sql, sqlite3_stmt** out, sqlite3** connection,
                    const std::map<int32_t, VelkDBAValue>* parameters = nullptr);
    // Gives back a statement Prepare handed out; it is kept with its connection for the next
    // Prepare of the same text (XqKeptStatements). Null is ignored.
    void Finish(sqlite3_stmt* st);
    // The names of the columns of a statement Prepare handed out, as it is now: kept with the
    // statement, and read again once SQLite has prepared it again.
    std::shared_ptr<const VelkDBAColumnNames> ColumnNames(sqlite3_stmt* st);

    // Where the data set of that key keeps its tables.
    std::filesystem::path DataSetPath(int64_t dataKey) const;

    // A data set's file created for a data set whose master row this transaction adds: a
    // rollback removes it again, so a save that does not happen leaves no file behind.
    void AdoptNewDataSetFile(int64_t dataKey);

private:
    // The connection of the data set's tables, attached or opened on first use; null with
    // the error's code and text.
    sqlite3* DataSetConnection(int64_t dataKey, const char*& code, std::string& error);
    // Attaches the data set's file to the master's connection; false (and nothing attached)
    // when the file cannot join the master's commit.
    bool AttachDataSet(int64_t dataKey, const char*& code, std::string& error);
    // Prepares on the connection and tells whether the statement reads or writes the
    // data set attached to it.
    int PrepareOn(sqlite3* db, const std::string& sql, sqlite3_stmt** out, bool& touchesDataSet);
    int32_t EndAll(const char* constantSql, const char* what);
    void RemoveAdoptedFiles();

    XqDatabaseInfo database_;
    XqSqliteDb master_;
    // The data set attached to the master's connection; 0 for none.
    int64_t attached_ = 0;
    std::map<int64_t, XqSqliteDb> dataSets_;
    std::vector<int64_t> adopted_;
    // What goes with each statement handed out when it is kept: whether it names the
    // attached data set's tables, and the names of its columns once a record set read them.
    struct Handed {
        bool touchesDataSet = false;
        std::shared_ptr<const VelkDBAColumnNames> columns;
    };
    std::map<sqlite3_stmt*, Handed> handed_;
    bool inTransaction_ = false;
};

}  // namespace wq
