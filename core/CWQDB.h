// The database access object of one data set (one business, one fiscal year): connection
// settings, data key, data lock, business master, the database library's data source and
// session, the secure-database state, and the column buffers every table reader fetches
// through. Data keys and "long" columns are 32-bit; texts are UTF-8, their rooms CP932 bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CComObject.h"
#include "core/DATAMANAGE.h"
#include "model/YMDDATA.h"
#include "platform/VelkDBAccess/VelkDBAccess.h"
#include "platform/VelkXQManage/VelkXQManage.h"

namespace wq {

struct KANYOSAKI;

// The type codes of GetColumn.
enum DATAVALUETYPE : int32_t {
    DATAVALUE_BYTE = 0,
    DATAVALUE_SHORT = 1,
    DATAVALUE_LONG = 2,
    DATAVALUE_DOUBLE = 3,
    DATAVALUE_STRING = 4,
    DATAVALUE_DATE = 5,
    DATAVALUE_STRING256 = 6,
};

// What a column of the current row held, as GetColumn found it.
enum COLUMNSTATE : int32_t {
    COLUMN_VALUE = 0,
    COLUMN_NULL = 1,
    // The row has no column of that name.
    COLUMN_MISSING = 2,
    // A value the type asked for cannot hold (a text in a number column, 300 in a byte
    // column, a text that is no date), or no current row.
    COLUMN_UNREADABLE = 3,
};

class CWQDB : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQDB)

    // Room of the text buffer in CP932 bytes, terminator included.
    static constexpr size_t kTextBufferSize = 256;

    CWQDB(const std::string& productKey, const std::string& programKey);
    // Releases whatever is still held: session, data source, lock, security and
    // authentication objects.
    ~CWQDB() override;
    CWQDB(const CWQDB&) = delete;
    CWQDB& operator=(const CWQDB&) = delete;

    // ----- Set-up and accessors -----
    void SetAppInfo(const std::string& productKey, const std::string& programKey);
    void GetAppInfo(std::string& productKey, std::string& programKey) const;
    void SetDataKey(int32_t dataKey) { m_DataKey = dataKey; }
    int32_t GetDataKey() const { return m_DataKey; }
    // Takes over a lock obtained elsewhere (the business selection, the direct open) and
    // its release; the giver has made the open checks (password, data state).
    void SetDataLock(CVelkXQMLock* lock);
    CVelkXQMLock* GetDataLock() const { return m_pDataLock.get(); }
    int32_t IsDataLock() const { return m_pDataLock ? 1 : 0; }
    void ReleaseLock();
    // Whether the lock held was given after the open checks, or its password has been
    // confirmed here since it was taken: only then may the data set be written.
    bool IsOpenChecked() const { return m_pDataLock && m_OpenChecked; }
    void UnLock() {}
    // Stores the connection, then reads the owner's name and password from the settings.
    void SetDBInfo(const std::string& serverName, const std::string& databaseName, const std::string& location);
    void _fnRoadDBInfo();
    void GetDBInfo(std::string& serverName, std::string& databaseName, std::string& location) const;
    DBKEYINFO GetDBKeyInfo() const;
    DATAMANAGE* GetDataManage() { return &m_DataManage; }

    // ----- Connection -----
    void CreateDataSource();
    CVelkDBAEncryptionKey& GetEncryptionKey(CVelkDBAEncryptionKey& key);
    int32_t CreateSession();
    CVelkDBASession* GetSession();
    void ReleaseSession();
    // Also releases a session still held: it cannot outlive its data source.
    void ReleaseDataSource();

    // Reads one column of the recordset's current row into the buffer of its type and
    // returns that buffer: const uint8_t* (0), const int16_t* (1), const int32_t* (2),
    // const double* (3), const std::string* (4, 6), const YMDDATA* (5). The next read of
    // the same type overwrites it, so copy the value out first. A null column gives 0,
    // the empty text or the zero date; a text is cut to 255 CP932 bytes on a character
    // boundary. Errors are shown here; an unknown type code gives null.
    const void* GetColumn(CVelkDBARecordset* recordset, const std::string& column, int32_t type);
    // The same read, telling in *state what the column held; a missing or unreadable
    // column gives the value of a null one, so a caller that must not take it as 0 looks.
    const void* GetColumn(CVelkDBARecordset* recordset, const std::string& column, int32_t type, COLUMNSTATE* state);
    // A valid date-time as a date with its era fields, as GetColumn reads a date column;
    // anything else is the zero date.
    static YMDDATA ToYMD(const COleDateTime& value);

    // ----- Platform helpers -----
    int32_t CreateServer(CVelkXQMServer** server);
    int32_t GetXQAccess(CVelkXQMServer** server, CVelkXQMAccess** access);
    void ReleaseSever(CVelkXQMServer** server);
    // Takes the data set's lock into the lock member: 1 locked, 0 in use elsewhere (after
    // the in-use box).
    int32_t LockCheck(int32_t dataKey);
    // The same test without keeping the lock: 1 free, 0 in use; the box only with show 1.
    int32_t LockCheck(int32_t dataKey, int32_t show);

    // ----- Business master and secure-database state -----
    // Reads the business master, the data set's property record and security, and the
    // secured-database state. 1 when read; 0 after the error box, with the master
    // emptied: the caller must not go on with it. A value no statement can be made from
    // (a date that is none, a damaged encoded name, an empty name, an individual's year
    // that is not the calendar year) is raised, naming table, column and business.
    int32_t ReadData();
    // The master's fields into the settings record's fields of the same names, texts cut
    // to the target's room.
    void CopyDataManage(KANYOSAKI* kanyosaki) const;
    // -1: the property record cached by ReadData; any other key is asked afresh.
    DATAPROPERTY GetDataProperty(int32_t dataKey);
    int32_t IsSecureDatabase();
    int32_t CreateAuthCheck();
    void ReleaseAuthCheck();
    int32_t GetAuthSecurityData(int32_t dataKey, int32_t* value);
    int32_t GetAuthSecurityData(int32_t right, int32_t* allowed, int32_t reserved);
    int32_t AuthCheck(const std::string& productKey, const std::string& programKey, int32_t right);
    int32_t GetSecureDatabaseProperty(CVelkXQMSecureDatabaseProperty* property);
    // 1 when the data set has no password or the one typed opens it; for the data set
    // whose lock is held, that lock then counts as checked.
    int32_t _PassWordCheck(int32_t dataKey);
    int32_t GetIsSecure() const { return m_IsSecure; }
    CVelkXQMSecurity* GetSecurity() const { return m_pSecurity.get(); }

    // Asks for a data set's password; false when the person cancels. No dialog belongs to
    // this layer, so without a prompt every protected data set is refused.
    using PasswordPrompt = std::function<bool(std::string& password)>;
    static PasswordPrompt SetPasswordPrompt(PasswordPrompt prompt);

    // ----- Write path -----
    void StartTransaction();
    void Commit();
    void Rollback();
    // Column writers inside AddNew/Update; an empty text stores null, a date whose ymd is
    // 0 leaves the column unset. 1 when the value is taken (or left unset), 0 when the
    // recordset refuses it: no such column, no row begun, a number that is not finite or
    // a date that is none.
    int32_t SetColumnString(CVelkDBARecordset* recordset, const std::string& column, const std::string& value);
    int32_t SetColumnByte(CVelkDBARecordset* recordset, const std::string& column, int32_t value);
    int32_t SetColumnLong(CVelkDBARecordset* recordset, const std::string& column, int32_t value);
    int32_t SetColumnDouble(CVelkDBARecordset* recordset, const std::string& column, double value);
    int32_t SetColumnDate(CVelkDBARecordset* recordset, const std::string& column, const YMDDATA& value);

    // Writes the settings record's master fields back to the platform (creating the data
    // set when no data key is set): 1 saved, 0 refused after a box.
    int32_t WriteData(KANYOSAKI* kanyosaki);
    // One access-log entry: 1 written (or no data key), 0 refused after a box.
    int32_t WriteLog(CVelkXQMAccess* access, const std::string& operation, const std::string& detail, int32_t kind);
    int32_t DeleteData(int32_t dataKey);
    // 1 when another data set (mode 1: other than this one) has the business code and
    // fiscal year.
    int32_t DuplicateCheck(const std::string& code, const YMDDATA& from, const YMDDATA& to, int32_t mode);
    // The data key of the business code and fiscal year; 0 when there is none.
    int32_t GetDataKeyByCode(const std::string& code, const YMDDATA& from, const YMDDATA& to);
    int32_t SetDBInfoDefault();
    int32_t SetDBInfoEx(const std::string& serverName, const std::string& databaseName);
    // 1 when the database's first level is below its second, 2 otherwise, 0 when it does
    // not report them, 9 when the database cannot be reached.
    int32_t CompareDatabaseLevel();
    int32_t SetDataStatusList(const std::vector<int32_t>& dataKeys, int32_t completionFlag, int32_t readOnlyFlag);
    int32_t SetDataStatus(int32_t completionFlag, int32_t readOnlyFlag);

    // The access log's row text: "<from>～<to> 法人" (or 個人) from the master row.
    static int32_t MakeLogRowText(const CVelkXQMData& row, std::string& text);

private:
    // The server and access object of the connected database, let go in the platform's
    // order (access, then the server disconnected and released) on every path.
    struct PlatformLink {
        TarnPtr<CVelkXQMServer> server;
        TarnPtr<CVelkXQMAccess> access;
        PlatformLink() = default;
        PlatformLink(const PlatformLink&) = delete;
        PlatformLink& operator=(const PlatformLink&) = delete;
        ~PlatformLink();
    };
    // Raises the platform's errors; checkAll false tests only GetXQAccessByName.
    void ConnectPlatform(PlatformLink& link, bool checkAll);
    int32_t _fnCheckSecureDatabase(const std::string& serverName, const std::string& databaseName,
                                   CVelkXQMServer* server);
    void ReadOwner();
    // Discards the session and the data source after a failed transaction step.
    void DropConnection();
    // Midnight of the date (year from the YYYYMMDD, month and day from their fields); a
    // null value for the zero date or one that is no 8-digit YYYYMMDD.
    static COleDateTime ToOle(const YMDDATA& value);
    // A box captioned with the program title.
    static void ShowExclamation(const std::string& text);

    std::string m_ProductKey;
    std::string m_ProgramKey;
    std::string m_ServerName;
    std::string m_DatabaseName;
    std::string m_Location;
    std::string m_OwnerName;
    // Only ever handed to the data source's Open.
    std::string m_OwnerPassword;
    int32_t m_DataKey = 0;
    DATAMANAGE m_DataManage;
    DATAPROPERTY m_DataProperty;
    int32_t m_IsSecure = 0;
    bool m_OpenChecked = false;

    // Destroyed in reverse order: the session goes before its data source.
    TarnPtr<CVelkXQMLock> m_pDataLock;
    TarnPtr<CVelkXQMSecurity> m_pSecurity;
    TarnPtr<CVelkXQMAuthCheck> m_pAuthCheck;
    TarnPtr<CVelkDBADataSource> m_pDataSource;
    TarnPtr<CVelkDBASession> m_pSession;

    uint8_t m_ByteBuffer = 0;
    int16_t m_ShortBuffer = 0;
    int32_t m_LongBuffer = 0;
    double m_DoubleBuffer = 0.0;
    std::string m_TextBuffer;
    YMDDATA m_DateBuffer;
};

}  // namespace wq
