// Catalogue of servers and databases, and the files of the data-management stand-in.
#include "platform/XqCatalogue/XqCatalogue.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "text/WqFormat.h"
#include "platform/OwnerPassword/OwnerPassword.h"
#include "platform/Schema/WqSchema.h"
#include "platform/SystemCause/SystemCause.h"
#include "platform/TolveHome/TolveHome.h"

namespace wq {
namespace {

namespace fs = std::filesystem;

// Makes one level only, open to its owner alone, so callers must create a parent before its child.
// A folder that exists already counts as success.
void MakePrivateDir(const fs::path& dir) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        throw XqSqliteError("cannot create folder " + dir.filename().string() + ": " + std::strerror(errno));
}

// Reads the columns by position, so this order and the list in kSelectDatabase must change
// together. The statement must be standing on a row.
XqDatabaseInfo ReadInfo(XqSqliteStmt& st) {
    XqDatabaseInfo info;
    info.id = st.Int(0);
    info.serverName = st.Text(1);
    info.name = st.Text(2);
    info.location = st.Text(3);
    info.ownerName = st.Text(4);
    info.secured = static_cast<int32_t>(st.Int(5));
    info.secureKind = static_cast<int32_t>(st.Int(6));
    info.bopDatabaseName = st.Text(7);
    info.level1 = static_cast<int32_t>(st.Int(8));
    info.level2 = static_cast<int32_t>(st.Int(9));
    return info;
}

// The first two end in a line break because the text of DescribeCause follows them. The other two
// are formats, filled in order: home folder and server, then server and database.
const char kCatalogueUnreadable[] = "データベースの一覧のファイルを読めません。\n";
const char kMasterUnreadable[] = "データベースの管理ファイルを読めません。\n";
const char kNoServer[] =
    "データの保管場所 %s に、接続先「%s」のデータベースがありません。"
    "保管場所（環境変数 TOLVE_HOME）が正しいか確認してください。";
const char kNoDatabase[] = "接続先「%s」に、データベース「%s」がありません。";
// Every SQLite database file begins with these 16 bytes.
const char kSqliteHeader[] = "SQLite format 3";

// Why a file cannot be read as a database: the system's cause, or a damaged file when it
// does not begin as one; nothing when it does.
std::optional<SystemCause> DatabaseFileCause(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return CauseOfErrno(errno);
    // The array's size counts the closing NUL, which belongs to the header: 15 characters and the
    // NUL make the 16 bytes compared.
    char head[sizeof kSqliteHeader] = {};
    const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    // A file shorter than 16 bytes, an empty one included, cannot match and is reported as no
    // database.
    if (n != static_cast<ssize_t>(sizeof head) || std::memcmp(head, kSqliteHeader, sizeof head) != 0)
        return CauseOfSqlite(SQLITE_NOTADB, 0);
    return std::nullopt;
}

// Ends in a space so that callers can append their WHERE clause.
const char* const kSelectDatabase =
    "SELECT d.DatabaseId, s.Name, d.Name, d.Location, d.OwnerName, d.Secured, d.SecureKind, "
    "d.BopDatabaseName, d.Level1, d.Level2 FROM XqDatabase d JOIN XqServer s ON s.ServerId = d.ServerId ";

}  // namespace

fs::path XqCatalogue::Root() { return TolveHomeSubfolder("xqm"); }

// The same file the program's registry component reads the password from, so that what it
// hands to Open is what the data source expects.

fs::path XqCatalogue::MasterPath(int64_t databaseId) {
    // Paths are built from numbers, not from the database's name, which may hold characters a file
    // name cannot. Database 3 has its file in db3/master.sqlite, and its data set 12 lies in
    // db3/data/12.sqlite.
    return Root() / ("db" + std::to_string(databaseId)) / "master.sqlite";
}

fs::path XqCatalogue::DataSetPath(int64_t databaseId, int64_t dataKey) {
    return Root() / ("db" + std::to_string(databaseId)) / "data" / (std::to_string(dataKey) + ".sqlite");
}

fs::path XqCatalogue::LockPath(int64_t databaseId, int64_t dataKey) {
    fs::path dir = Root() / "locks";
    MakePrivateDir(dir);
    // The hyphen keeps the pairs apart: database 1 with data set 23 gives db1-23, database 12 with
    // data set 3 gives db12-3.
    return dir / ("db" + std::to_string(databaseId) + "-" + std::to_string(dataKey) + ".lock");
}

XqSqliteDb XqCatalogue::OpenCatalogue() {
    XqSqliteDb db = XqSqliteDb::Open(Root() / "catalogue.sqlite", XqSqliteDb::Mode::Create);
    // A kept connection made sure of the tables when it was first opened; its file is
    // still the same one.
    if (db.WasKept()) return db;
    // NOCASE makes "Main" and "MAIN" one server, for the UNIQUE rule and for lookups by name
    // alike. SQLite folds only ASCII letters this way.
    db.Exec("CREATE TABLE IF NOT EXISTS XqServer (ServerId INTEGER PRIMARY KEY, Name TEXT NOT NULL UNIQUE COLLATE NOCASE)");
    // A database name may occur once below a server and again below another; a location is unique
    // over the whole catalogue.
    db.Exec("CREATE TABLE IF NOT EXISTS XqDatabase (DatabaseId INTEGER PRIMARY KEY, ServerId INTEGER NOT NULL, "
            "Name TEXT NOT NULL COLLATE NOCASE, Location TEXT NOT NULL UNIQUE, OwnerName TEXT NOT NULL DEFAULT '', "
            "Secured INTEGER NOT NULL DEFAULT 0, SecureKind INTEGER NOT NULL DEFAULT 0, "
            "BopDatabaseName TEXT NOT NULL DEFAULT '', Level1 INTEGER NOT NULL DEFAULT 1, "
            "Level2 INTEGER NOT NULL DEFAULT 1, UNIQUE (ServerId, Name))");
    return db;
}

bool XqCatalogue::ServerExists(const std::string& server) {
    XqSqliteDb db = OpenCatalogue();
    XqSqliteStmt st(db.get(), "SELECT 1 FROM XqServer WHERE Name = ?1", XqSqliteStmt::Reuse::Kept);
    st.BindText(1, server);
    return st.Step();
}

// Checks from the outside in, catalogue file, server, database, master file, and returns the text
// for the first thing found wrong. An empty string means that nothing was found or that the search
// itself failed.
std::string XqCatalogue::ListProblem(const std::string& server, const std::string& database) {
    try {
        // Opening the catalogue would make a missing one; a missing one then lists no server.
        const fs::path catalogue = Root() / "catalogue.sqlite";
        if (fs::exists(catalogue)) {
            if (auto cause = DatabaseFileCause(catalogue))
                return kCatalogueUnreadable + DescribeCause(catalogue.string(), *cause);
        }
        // FindDatabase gives nothing for an unknown server as well as for an unknown database, so
        // the server is asked about first to tell the two apart.
        if (!ServerExists(server)) return Format(kNoServer, TolveHome().string(), server);
        const std::optional<XqDatabaseInfo> info = FindDatabase(server, database);
        if (!info) return Format(kNoDatabase, server, database);
        const fs::path master = MasterPath(info->id);
        if (auto cause = DatabaseFileCause(master)) return kMasterUnreadable + DescribeCause(master.string(), *cause);
    } catch (const std::exception&) {
        // The question was asked because the files failed: no answer is no worse.
    }
    return std::string();
}

std::optional<XqDatabaseInfo> XqCatalogue::FindDatabase(const std::string& server, const std::string& database) {
    XqSqliteDb db = OpenCatalogue();
    XqSqliteStmt st(db.get(), std::string(kSelectDatabase) + "WHERE s.Name = ?1 AND d.Name = ?2",
                    XqSqliteStmt::Reuse::Kept);
    st.BindText(1, server);
    st.BindText(2, database);
    if (!st.Step()) return std::nullopt;
    // UNIQUE (ServerId, Name) allows one match at most, so the first row is the answer.
    return ReadInfo(st);
}

std::optional<XqDatabaseInfo> XqCatalogue::FindDatabaseByLocation(const std::string& server,
                                                                  const std::string& location) {
    XqSqliteDb db = OpenCatalogue();
    // Location has no NOCASE, so it must match exactly, unlike the server's name beside it. A
    // location that belongs to another server is not found.
    XqSqliteStmt st(db.get(), std::string(kSelectDatabase) + "WHERE s.Name = ?1 AND d.Location = ?2",
                    XqSqliteStmt::Reuse::Kept);
    st.BindText(1, server);
    st.BindText(2, location);
    if (!st.Step()) return std::nullopt;
    return ReadInfo(st);
}

XqDatabaseInfo XqCatalogue::AddDatabase(const std::string& server, const std::string& database,
                                        const std::string& ownerName) {
    // A database that exists is returned unchanged: ownerName is then ignored and no file is
    // touched.
    if (auto found = FindDatabase(server, database)) return *found;
    {
        XqSqliteDb db = OpenCatalogue();
        // Takes the write lock at once, so that the server and its database are entered together
        // and no other writer comes between the two inserts.
        db.Exec("BEGIN IMMEDIATE");
        // A server already listed stays as it is. The second insert finds its ServerId by name,
        // whether the row is new or old.
        XqSqliteStmt addServer(db.get(), "INSERT OR IGNORE INTO XqServer (Name) VALUES (?1)");
        addServer.BindText(1, server);
        addServer.Step();
        // The location is an opaque token; the random part keeps it from being guessed
        // from the database's name.
        XqSqliteStmt add(db.get(),
                         "INSERT INTO XqDatabase (ServerId, Name, Location, OwnerName) "
                         "SELECT ServerId, ?2, ?3, ?4 FROM XqServer WHERE Name = ?1");
        add.BindText(1, server);
        add.BindText(2, database);
        add.BindText(3, "xqm-" + XqRandomText(16));
        add.BindText(4, ownerName);
        add.Step();
        db.Exec("COMMIT");
    }
    // SQLite assigned the DatabaseId during the insert, so the row is read back after the commit;
    // the folder and the master file are named after that id.
    XqDatabaseInfo info = *FindDatabase(server, database);
    ReadOwnerPassword();  // a database's owner has a password from the start
    fs::path master = MasterPath(info.id);
    // The order matters: data lies inside the database's folder, and mkdir does not create missing
    // parents.
    MakePrivateDir(master.parent_path());
    MakePrivateDir(master.parent_path() / "data");
    XqSqliteDb m = XqSqliteDb::Open(master, XqSqliteDb::Mode::Create);
    WqCreateTables(m.get(), "master");
    m.Exec("CREATE TABLE IF NOT EXISTS XqDataPassword (VqDataKey INTEGER PRIMARY KEY, Hash TEXT NOT NULL)");
    // The key over both columns allows one row for a user and a data set, so a denial cannot be
    // entered twice.
    m.Exec("CREATE TABLE IF NOT EXISTS XqAccessDenied (VqDataKey INTEGER NOT NULL, UserName TEXT NOT NULL, "
           "PRIMARY KEY (VqDataKey, UserName))");
    m.Exec("CREATE TABLE IF NOT EXISTS XqAccessLog (LogId INTEGER PRIMARY KEY, LoggedAt TEXT NOT NULL, "
           "UserName TEXT NOT NULL, HostName TEXT NOT NULL, VqDataKey INTEGER NOT NULL, Operation TEXT, "
           "Detail TEXT, Kind INTEGER, RowText TEXT)");
    return info;
}

// An unknown databaseId matches no row, and the update then changes nothing without reporting an
// error.
void XqCatalogue::SetDatabaseSecurity(int64_t databaseId, int32_t secured, int32_t secureKind,
                                      const std::string& bopDatabaseName) {
    XqSqliteDb db = OpenCatalogue();
    XqSqliteStmt st(db.get(),
                    "UPDATE XqDatabase SET Secured = ?2, SecureKind = ?3, BopDatabaseName = ?4 WHERE DatabaseId = ?1");
    st.BindInt(1, databaseId);
    st.BindInt(2, secured);
    st.BindInt(3, secureKind);
    st.BindText(4, bopDatabaseName);
    st.Step();
}

void XqCatalogue::CreateDataSetFile(int64_t databaseId, int64_t dataKey) {
    fs::path path = DataSetPath(databaseId, dataKey);
    // Makes only the data folder; the database's own folder must already be there from
    // AddDatabase.
    MakePrivateDir(path.parent_path());
    // Mode::Create also opens a file that exists, so without this check an old data set would be
    // taken for a new one.
    if (fs::exists(path)) throw XqSqliteError("the data set file " + std::to_string(dataKey) + " exists already");
    XqSqliteDb db = XqSqliteDb::Open(path, XqSqliteDb::Mode::Create);
    WqCreateTables(db.get(), "dataset");
}

// The tables are laid out by AddDatabase, not here.
XqSqliteDb XqCatalogue::OpenMaster(int64_t databaseId, XqSqliteDb::Mode mode) {
    return XqSqliteDb::Open(MasterPath(databaseId), mode);
}

std::string XqCatalogue::ReadOwnerPassword() {
    std::string password;
    std::string problem;
    // The random text is the candidate for a password still to be created; it is drawn on each
    // call, needed or not. On failure problem becomes the exception's message.
    if (!::wq::ReadOrCreateOwnerPassword(XqRandomText(24), password, problem)) throw XqSqliteError(problem);
    return password;
}

bool XqCatalogue::SecretEquals(const std::string& a, const std::string& b) {
    size_t n = a.size() > b.size() ? a.size() : b.size();
    // Different lengths must count by themselves, because the shorter text is padded with zeros
    // below: "ab" and "ab" followed by a NUL would otherwise compare equal.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        // Differences are gathered instead of returning at the first one, so the running time does
        // not tell how many leading characters match.
        diff |= static_cast<unsigned char>(x ^ y);
    }
    return diff == 0;
}

std::string XqRandomText(size_t length) {
    // 24 capitals, 24 small letters and 8 digits make 56 characters. I, O, l, o, 0 and 1 are left
    // out because they are easily confused.
    static const char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    std::string out;
    while (out.size() < length) {
        unsigned char bytes[64];
        ssize_t n = ::getrandom(bytes, sizeof bytes, 0);
        if (n <= 0) {
            // A signal interrupted the call before it gave any bytes, so it is simply made again.
            if (errno == EINTR) continue;
            throw XqSqliteError("no random bytes");
        }
        // Bytes from 224 to 255 are dropped: taken modulo 56 they would give the first 32
        // characters a fifth chance against four for the rest. A round can therefore yield fewer
        // characters than bytes, and the outer loop draws more until the length is reached.
        for (ssize_t i = 0; i < n && out.size() < length; ++i)
            if (bytes[i] < 224) out += kAlphabet[bytes[i] % 56];  // 224 = 4 * 56: no bias
    }
    return out;
}

}  // namespace wq
