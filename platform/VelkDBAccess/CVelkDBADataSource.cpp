// Data source of the database library stand-in.
#include "platform/VelkDBAccess/CVelkDBADataSource.h"

#include <sqlite3.h>

#include <cerrno>

#include "platform/TarnBase/CTarnBaseClass.h"
#include "platform/VelkDBAccess/CVelkDBASession.h"
#include "platform/VelkDBAccess/VelkDBAErrors.h"
#include "platform/VelkDBAccess/VelkDBAccess.h"

namespace wq {

// Opens a database of the catalogue and hands out sessions on it, reporting each refusal as a 0
// result with error info. VelkDBACreateInstance makes the closed data source; Open has to succeed
// before CreateSession, because the optional database_ it fills is the state the two share.
// VelkDBAFail stores the code and message and returns 0, so a caller can fail in one return
// statement. The two mapping functions turn SQLite results into the library's codes, the write
// variant handing what it does not recognise to the file variant.
int VelkDBAFail(const char* code, const std::string& message) {
    TarnSetErrorInfo(TarnErrorInfo{"VelkDBAccess", "", 0, message, code});
    return 0;
}

const char* VelkDBAFileErrorCode(int sqliteResult, const char* otherwise) {
    // Extended SQLite codes keep the primary code in the low byte, so the mask lets both kinds
    // match: 267 (SQLITE_CORRUPT_VTAB) becomes 11, SQLITE_CORRUPT.
    switch (sqliteResult & 0xFF) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return kEVB085;
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return kEVB086;
        default:
            return otherwise;
    }
}

const char* VelkDBAWriteErrorCode(int sqliteResult, const char* otherwise, int systemError) {
    // An I/O error says little by itself, so the operating system's error number is looked at
    // first: a full disk or quota gives the same code as SQLITE_FULL, and a read-only file system
    // the same as SQLITE_READONLY. Other I/O errors go on to VelkDBAFileErrorCode and become
    // kEVB086.
    if ((sqliteResult & 0xFF) == SQLITE_IOERR) {
        if (systemError == ENOSPC || systemError == EDQUOT) return kEVB089;
        if (systemError == EROFS) return kEVB087;
    }
    switch (sqliteResult & 0xFF) {
        case SQLITE_READONLY:
            return kEVB087;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return kEVB088;
        case SQLITE_FULL:
            return kEVB089;
        default:
            return VelkDBAFileErrorCode(sqliteResult, otherwise);
    }
}

int32_t VelkDBACreateInstance(int32_t id, CVelkDBADataSource** out) {
    if (!out) return 0;
    *out = nullptr;
    if (id != VELKDBA_DATASOURCE) return VelkDBAFail(kEVB090, "unknown object id " + std::to_string(id));
    *out = new CVelkDBADataSource();
    return 1;
}

int32_t CVelkDBADataSource::Open(const std::string& server, const std::string& location,
                                 const std::string& owner, const std::string& password,
                                 const CVelkDBAEncryptionKey& /*key*/) {
    // Closing first means that a failed Open leaves the source closed, not still on the previous
    // database.
    Close();
    try {
        auto found = XqCatalogue::FindDatabaseByLocation(server, location);
        if (!found) return VelkDBAFail(kEVB060, "no database at this server and location");
        // Both checks run before either result is used, so a wrong owner name takes as long
        // as a wrong password.
        bool ownerOk = found->ownerName.empty() || XqCatalogue::SecretEquals(found->ownerName, owner);
        bool passwordOk = XqCatalogue::SecretEquals(XqCatalogue::ReadOwnerPassword(), password);
        if (!ownerOk || !passwordOk) return VelkDBAFail(kEVB060, "the owner's name or password was refused");
        database_ = *found;
        return 1;
    } catch (const std::exception& e) {
        return VelkDBAFail(kEVB060, e.what());
    }
}

int32_t CVelkDBADataSource::CreateSession(CVelkDBASession** out) {
    if (!out) return 0;
    *out = nullptr;
    if (!database_) return VelkDBAFail(kEVB090, "the data source is not open");
    // *out is assigned after the constructor returns, so it is still null when the constructor
    // throws.
    try {
        *out = new CVelkDBASession(*database_);
        return 1;
    } catch (const std::exception& e) {
        return VelkDBAFail(kEVB060, e.what());
    }
}

void CVelkDBADataSource::Close() { database_.reset(); }

}  // namespace wq
