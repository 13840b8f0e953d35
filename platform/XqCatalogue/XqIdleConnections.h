// Connections the stand-ins have finished with, kept open for the next one that opens the
// same file the same way. A data set's file holds a large schema, and every new connection
// reads and parses all of it before its first statement: one load opens the catalogue and
// the master a dozen times and attaches its data set, so reopening costs more than the load.
// A kept connection holds no lock (it is idle and on the rollback journal), and is handed
// out again only while each of its files provably has nothing written to it since it was
// given back, and may still be used as the connection was opened (read, or read and
// write). SQLite notices what another connection of SQLite commits, by the change counter
// and the schema cookie, but not a file copied over in place that carries the same ones,
// nor a switch to the write-ahead log while the connection has its schema read: the size,
// the times of change to the nanosecond and the header read from the file itself are
// compared instead. A kept connection keeps its kept statements (XqKeptStatements) and the
// authorizer XqSqliteDb gave it; both go when it is closed. Kept per process: a child of
// fork starts empty.
#pragma once

#include <string>

#include "platform/XqCatalogue/XqSqlite.h"

struct sqlite3;

namespace wq {

class XqIdleConnections {
public:
    // A kept connection to path opened in mode, or null.
    static sqlite3* Take(const std::string& path, XqSqliteDb::Mode mode);
    // Keeps an idle connection whose user's settings XqSqliteDb::Close has undone, or closes
    // it when it is not idle, has no path, has a file on the write-ahead log, has a file it
    // cannot write though opened to write, has a file written to within the clock tick, or
    // the connections kept are many.
    static void Give(sqlite3* db, const std::string& path, XqSqliteDb::Mode mode);
    // Closes every kept connection.
    static void CloseAll();
};

}  // namespace wq
