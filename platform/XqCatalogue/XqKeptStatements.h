// Statements kept with their connection for the next use of the same SQL text. A data set's
// tables are wide, and every load prepares the same few dozen statements on them: parsing
// those cost more than running them. A kept statement is reset, holds no lock and no bound
// value, and lives no longer than its connection: whoever closes a connection lets go of
// its statements first (XqIdleConnections does for every connection it closes). Only text
// whose meaning cannot depend on who prepares it belongs here: a statement prepared under
// an authorizer must not be handed to someone preparing without one, or the other way round.
#pragma once

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace wq {

class XqKeptStatements {
public:
    // Who keeps a statement: statements are handed back only to their own kind of keeper,
    // whose note about each (what it learnt while preparing it) goes with it.
    enum class Keeper { Plain, Session };

    // A kept statement of exactly this text on the connection, or null; note and companion
    // receive what its keeper kept with it.
    static sqlite3_stmt* Take(sqlite3* db, const std::string& sql, Keeper keeper, int* note = nullptr,
                              std::shared_ptr<const void>* companion = nullptr);
    // Resets the statement, unbinds its values and keeps it for its connection with the note
    // and the companion (what the keeper worked out from the statement; it goes when the
    // statement does); a statement that cannot be reset, or one too many, is finalized.
    // Null is ignored.
    static void Keep(sqlite3_stmt* st, Keeper keeper, int note = 0, std::shared_ptr<const void> companion = {});
    // Finalizes every statement kept for the connection.
    static void Forget(sqlite3* db);
    // Whether every statement the connection has is one kept here.
    static bool OnlyKeptOnes(sqlite3* db);
};

}  // namespace wq
