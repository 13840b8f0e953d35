// The catalogue of the data-management stand-in, below $TOLVE_HOME/xqm (mode 0700):
//   catalogue.sqlite           servers and their databases
//   db<id>/master.sqlite       a database's master: one row per data set, passwords, access log
//   db<id>/data/<key>.sqlite   one data set
//   locks/db<id>-<key>.lock    the lock file of a data set (flock)
//   ../owner-password          the database owner's password (mode 0600), in $TOLVE_HOME itself
// The master and the data sets keep a rollback journal, with which a save commits a data set
// and its master together (see CVelkDBASession).
// Paths are made from the integer ids only: a server or database name is looked up in the
// catalogue, never turned into a path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/XqCatalogue/XqSqlite.h"

namespace wq {

struct XqDatabaseInfo {
    int64_t id = 0;
    std::string serverName;
    std::string name;
    std::string location;   // the data-source location handed to the database library
    std::string ownerName;  // empty: any owner name is accepted
    int32_t secured = 0;    // 1: a secured database (authentication checks apply)
    int32_t secureKind = 0; // 2: names a business database
    std::string bopDatabaseName;
    int32_t level1 = 0;     // the two level bytes the database object reports
    int32_t level2 = 0;
};

class XqCatalogue {
public:
    static std::filesystem::path Root();
    static std::filesystem::path MasterPath(int64_t databaseId);
    static std::filesystem::path DataSetPath(int64_t databaseId, int64_t dataKey);
    static std::filesystem::path LockPath(int64_t databaseId, int64_t dataKey);

    // Server names compare without regard to case, as on the platform they come from.
    static std::optional<XqDatabaseInfo> FindDatabase(const std::string& server, const std::string& database);
    static std::optional<XqDatabaseInfo> FindDatabaseByLocation(const std::string& server,
                                                                const std::string& location);
    static bool ServerExists(const std::string& server);
    // Why the data sets of a database cannot be listed, for the person: the catalogue or
    // the master unreadable or damaged (its place, the cause and what to do), no such
    // server in this home, no such database; empty when the files look sound.
    static std::string ListProblem(const std::string& server, const std::string& database);

    // Set-up: adds (or finds) a server and a database and creates its master file.
    static XqDatabaseInfo AddDatabase(const std::string& server, const std::string& database,
                                      const std::string& ownerName);
    // Changes the database's security settings (set-up and tests).
    static void SetDatabaseSecurity(int64_t databaseId, int32_t secured, int32_t secureKind,
                                    const std::string& bopDatabaseName);

    // Creates a data set's file with the product's tables; an existing file is refused.
    static void CreateDataSetFile(int64_t databaseId, int64_t dataKey);

    static XqSqliteDb OpenMaster(int64_t databaseId, XqSqliteDb::Mode mode = XqSqliteDb::Mode::ReadWrite);

    // The owner password; created with random text when the first database is added. A
    // file that others may read is refused rather than used. Never logged or shown.
    static std::string ReadOwnerPassword();

    // Compares without an early exit, so timing does not tell how much of a secret matched.
    static bool SecretEquals(const std::string& a, const std::string& b);

private:
    static XqSqliteDb OpenCatalogue();
};

// Random bytes from the kernel, as letters and digits.
std::string XqRandomText(size_t length);

}  // namespace wq
