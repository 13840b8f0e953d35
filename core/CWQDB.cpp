// The database access object: set-up, the connection to the database library, the column
// reader with its shared buffers, and the platform helpers with the data lock.
#include "core/CWQDB.h"

#include <cstdlib>

#include "core/CWQRegist.h"
#include "core/CWQYMDCalc.h"
#include "core/ProgramTitle.h"
#include "core/WqOpenChecks.h"
#include "core/WqWriteRefusal.h"
#include "text/Cp932.h"
#include "text/WqFormat.h"
#include "platform/Windows/MessageBox.h"

namespace wq {

// Nothing is opened here. The later calls build on each other: SetDBInfo stores the names and
// reads the owner with these two keys, CreateDataSource opens with what was stored, CreateSession
// needs that source, and GetSession lends the result.
CWQDB::CWQDB(const std::string& productKey, const std::string& programKey)
    : m_ProductKey(productKey), m_ProgramKey(programKey) {}

CWQDB::~CWQDB() {
    // Held objects go in dependency order; a session is released too, so that a load
    // that stopped half-way leaves no connection behind.
    m_pSession.reset();
    if (m_pDataSource) m_pDataSource->Close();
    m_pDataSource.reset();
    m_pDataLock.reset();
    m_pSecurity.reset();
    m_pAuthCheck.reset();
}

// ----- Set-up and accessors -----

void CWQDB::SetAppInfo(const std::string& productKey, const std::string& programKey) {
    // A new pair does not reread the owner's name and password; they stay as read under the old
    // pair until SetDBInfo or _fnRoadDBInfo runs again.
    m_ProductKey = productKey;
    m_ProgramKey = programKey;
}

void CWQDB::GetAppInfo(std::string& productKey, std::string& programKey) const {
    productKey = m_ProductKey;
    programKey = m_ProgramKey;
}

void CWQDB::SetDataLock(CVelkXQMLock* lock) {
    // Set before the test for the same pointer, so handing in the lock that LockCheck already took
    // still marks it as checked. A null lock clears the mark and, through the reset below, lets a
    // held lock go.
    m_OpenChecked = lock != nullptr;
    if (lock == m_pDataLock.get()) return;
    m_pDataLock.reset(lock);
}

void CWQDB::ReleaseLock() {
    m_pDataLock.reset();
    m_OpenChecked = false;
}

void CWQDB::SetDBInfo(const std::string& serverName, const std::string& databaseName, const std::string& location) {
    WQ_TRY {
        m_ServerName = serverName;
        m_DatabaseName = databaseName;
        m_Location = location;
        _fnRoadDBInfo();
    }
    WQ_CATCH("SetDBInfo()")
}

void CWQDB::_fnRoadDBInfo() {
    WQ_TRY { ReadOwner(); }
    WQ_CATCH("_fnRoadDBInfo()")
}

void CWQDB::ReadOwner() {
    // The owner's settings live under this object's own settings pair.
    CWQRegist regist(m_ProductKey, m_ProgramKey, 0);
    // Emptied first, so that a setting the read does not fill cannot leave the previous owner's
    // name in place; the password below is treated alike.
    m_OwnerName.clear();
    regist.GetValue("Data", &m_OwnerName, "OwnerName");
    m_OwnerPassword.clear();
    regist.GetPassword(&m_OwnerPassword);
}

void CWQDB::GetDBInfo(std::string& serverName, std::string& databaseName, std::string& location) const {
    serverName = m_ServerName;
    databaseName = m_DatabaseName;
    location = m_Location;
}

DBKEYINFO CWQDB::GetDBKeyInfo() const { return DBKEYINFO{m_ServerName, m_DatabaseName, m_DataKey}; }

void CWQDB::ShowExclamation(const std::string& text) {
    std::string title;
    GetProgramTitle(title);
    ShowMessageBox(text, title, MB_ICONEXCLAMATION);
}

// ----- Connection -----

void CWQDB::CreateDataSource() {
    // The new source is opened while the old one is still in place, so an exception leaves the old
    // connection and its session untouched. Success releases both, and CreateSession must be
    // called again before GetSession.
    WQ_TRY {
        // Built aside and kept only once open, so no failure leaves a half-made source.
        TarnPtr<CVelkDBADataSource> source;
        VelkDBACreateInstance(VELKDBA_DATASOURCE, source.out());
        if (!source) throw CreateException("LPVELKDBA_DATASOURCE OPEN ERROR");
        int32_t opened = 0;
        {
            CVelkDBAEncryptionKey key;
            GetEncryptionKey(key);
            opened = source->Open(m_ServerName, m_Location, m_OwnerName, m_OwnerPassword, key);
        }
        if (opened != 1) {
            source->Close();
            throw CreateException("LPVELKDBA_DATASOURCE OPEN ERROR");
        }
        ReleaseDataSource();
        m_pDataSource = std::move(source);
    }
    WQ_CATCH("CreateDataSource()")
}

CVelkDBAEncryptionKey& CWQDB::GetEncryptionKey(CVelkDBAEncryptionKey& key) {
    // The key is blanked before the platform is asked, so a failed connection leaves the caller a
    // default key instead of an old one. The inner block ends the link, with its disconnect,
    // before the return.
    WQ_TRY {
        key = CVelkDBAEncryptionKey();
        {
            PlatformLink link;
            ConnectPlatform(link, false);
            link.access->GetEncryptionKey(key);
        }
        return key;
    }
    WQ_CATCH("GetEncryptionKey()")
}

int32_t CWQDB::CreateSession() {
    WQ_TRY {
        if (!m_pDataSource) throw CreateException("LPVELKDBA_DATASOURCE NULL POINTER ERROR");
        m_pSession.reset();
        if (m_pDataSource->CreateSession(m_pSession.out()) != 1 || !m_pSession) {
            m_pSession.reset();
            throw CreateException("LPVELKDBA_SESSION CREATE ERROR");
        }
        return 1;
    }
    catch (CWQException& e) {
        // A failed session costs the data source as well: after this exception the caller starts
        // again from CreateDataSource.
        ReleaseDataSource();
        AddTrace(e, "CreateSession()");
        throw CWQException(e);
    }
}

CVelkDBASession* CWQDB::GetSession() {
    // The pointer stays owned by m_pSession, so the caller must not release it or keep it past
    // ReleaseSession, CreateSession or ReleaseDataSource.
    WQ_TRY {
        if (!m_pSession) throw CreateException("LPVELKDBA_SESSION NULL POINTER ERROR");
        return m_pSession.get();
    }
    catch (CWQException& e) {
        // Asking for a session before CreateSession has made one also closes an open data source,
        // so this method is no test for whether a session exists.
        DropConnection();
        AddTrace(e, "GetSession()");
        throw CWQException(e);
    }
}

void CWQDB::ReleaseSession() {
    WQ_TRY {
        if (!m_pDataSource) throw CreateException("LPVELKDBA_DATASOURCE NULL POINTER ERROR");
        m_pSession.reset();
    }
    WQ_CATCH("ReleaseSession()")
}

void CWQDB::ReleaseDataSource() {
    // The session goes even when no source is held. With neither held the call does nothing, which
    // lets CreateDataSource and the error paths use it without a test.
    m_pSession.reset();
    if (!m_pDataSource) return;
    m_pDataSource->Close();
    m_pDataSource.reset();
}

void CWQDB::DropConnection() {
    m_pSession.reset();
    ReleaseDataSource();
}

// ----- Column reader -----

namespace {

// The state of a getter's read: its result, its null status and the error it left. The
// getter must have run before its status is passed in.
COLUMNSTATE ReadState(int32_t result, int32_t status) {
    // With result 0 the status is not looked at; the error code decides between null, missing and
    // unreadable. Call this straight after the getter, since another library call in between could
    // replace the error.
    if (result == 0) {
        const std::string code = TarnCreateErrorInfo().code;
        if (code == kEVB010) return COLUMN_NULL;
        return code == kEVB020 ? COLUMN_MISSING : COLUMN_UNREADABLE;
    }
    return status == 1 ? COLUMN_NULL : COLUMN_VALUE;
}

}  // namespace

const void* CWQDB::GetColumn(CVelkDBARecordset* recordset, const std::string& column, int32_t type) {
    return GetColumn(recordset, column, type, nullptr);
}

const void* CWQDB::GetColumn(CVelkDBARecordset* recordset, const std::string& column, int32_t type,
                             COLUMNSTATE* state) {
    // Both results are declared outside the try because the code after the catch still hands them
    // over. The buffer pointer is assigned after the read, so an exception from a getter or an
    // unknown type returns null.
    COLUMNSTATE found = COLUMN_VALUE;
    const void* buffer = nullptr;
    try {
        WQ_TRY {
            int32_t status = 0;
            int32_t result = 0;
            switch (type) {
                case DATAVALUE_BYTE:
                    // Zeroed before the read, as the other number buffers are, so that a getter
                    // which writes nothing leaves 0 and not the value of the row before.
                    m_ByteBuffer = 0;
                    result = recordset->GetByte(column, m_ByteBuffer, status);
                    found = ReadState(result, status);
                    buffer = &m_ByteBuffer;
                    break;
                case DATAVALUE_SHORT:
                    m_ShortBuffer = 0;
                    result = recordset->GetShort(column, m_ShortBuffer, status);
                    found = ReadState(result, status);
                    buffer = &m_ShortBuffer;
                    break;
                case DATAVALUE_LONG:
                    m_LongBuffer = 0;
                    result = recordset->GetLong(column, m_LongBuffer, status);
                    found = ReadState(result, status);
                    buffer = &m_LongBuffer;
                    break;
                case DATAVALUE_DOUBLE:
                    m_DoubleBuffer = 0.0;
                    result = recordset->GetDouble(column, m_DoubleBuffer, status);
                    found = ReadState(result, status);
                    buffer = &m_DoubleBuffer;
                    break;
                case DATAVALUE_STRING:
                case DATAVALUE_STRING256: {
                    // Read straight into the buffer, which keeps its room from row to row.
                    result = recordset->GetString(column, m_TextBuffer, status);
                    found = ReadState(result, status);
                    // The buffer holds 255 bytes and the terminator; a longer text is cut
                    // where a whole character still fits.
                    if (found != COLUMN_VALUE) {
                        // Unlike the number buffers, the text is not emptied before the read, so a
                        // null or failed column has to be emptied afterwards.
                        m_TextBuffer.clear();
                    } else if (Cp932Width(m_TextBuffer) > kTextBufferSize - 1) {
                        // 150 characters of two bytes make 300 bytes; with the limit at 255 the
                        // cut keeps 127 of them, 254 bytes, as the 128th would need byte 256.
                        m_TextBuffer = Cp932Cut(m_TextBuffer, kTextBufferSize - 1);
                    }
                    buffer = &m_TextBuffer;
                    break;
                }
                case DATAVALUE_DATE: {
                    m_DateBuffer = YMDDATA{};
                    COleDateTime value;
                    result = recordset->GetDateTime(column, value, status);
                    found = ReadState(result, status);
                    // A text that is no date is read, but holds none.
                    if (found == COLUMN_VALUE && value.GetStatus() != COleDateTime::valid) found = COLUMN_UNREADABLE;
                    if (found == COLUMN_VALUE) m_DateBuffer = ToYMD(value);
                    buffer = &m_DateBuffer;
                    break;
                }
                default:
                    throw CreateException("DATAVALUETYPE ERROR");
            }
        }
        WQ_CATCH("GetColumn()")
    } catch (CWQException& e) {
        e.Show();
        found = COLUMN_UNREADABLE;
    }
    if (state != nullptr) *state = found;
    return buffer;
}

YMDDATA CWQDB::ToYMD(const COleDateTime& value) {
    YMDDATA date;
    // A value that is no date stays no date: a YYYYMMDD of -1 would pass for a date
    // before every other.
    if (value.GetStatus() != COleDateTime::valid) return date;
    // 1 April 2023 becomes the text 20230401 and then that number; the zero padding keeps month
    // and day at two places.
    const std::string digits = Format("%04d%02d%02d", value.GetYear(), value.GetMonth(), value.GetDay());
    date.ymd = static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
    CWQYMDCalc().SetWareki(&date);
    return date;
}

COleDateTime CWQDB::ToOle(const YMDDATA& value) {
    if (value.ymd < 10000000 || value.ymd > 99999999) return VelkDBANullDateTime();
    // 20230401 / 10000 is 2023. Month and day do not come from ymd, so a caller that changes ymd
    // must bring those fields along.
    return VelkDBADate(value.ymd / 10000, value.month, value.day);
}

// ----- Platform helpers -----

CWQDB::PlatformLink::~PlatformLink() {
    access.reset();
    if (server) server->Disconnect();
    server.reset();
}

void CWQDB::ConnectPlatform(PlatformLink& link, bool checkAll) {
    link.access.reset();
    link.server.reset();
    VelkXQMCreateInstance(VELKXQM_SERVER, link.server.out());
    if (!link.server) throw CreateException("LPVELKXQM_SERVER [Initialize()] ERROR");
    const int32_t initialized = link.server->Initialize(m_ProductKey, m_ProgramKey);
    // With checkAll false a failed Initialize or Connect is passed over, and the call fails only
    // if the database access below cannot be had. ReadData and GetEncryptionKey use that form; the
    // lock, property and password checks use the strict one.
    if (checkAll && initialized != 1) throw CreateException("LPVELKXQM_SERVER [Initialize()] ERROR");
    const int32_t connected = link.server->Connect(m_ServerName, 1);
    if (checkAll && connected != 1) throw CreateException("LPVELKXQM_SERVER [Connect()] ERROR");
    if (link.server->GetXQAccessByName(m_DatabaseName, link.access.out(), 0) != 1 || !link.access) {
        link.access.reset();
        throw CreateException("LPVELKXQM_SERVER [GetXQAccessByName()] ERROR");
    }
}

int32_t CWQDB::CreateServer(CVelkXQMServer** server) {
    // The pointer is read before it is written, so it must be null or a server the caller owns;
    // that one is released. After 1 the caller owns the new server and gives it back through
    // ReleaseSever; after 0 it is null.
    WQ_TRY {
        if (*server) (*server)->Release();
        *server = nullptr;
        CVelkXQMServer* made = nullptr;
        VelkXQMCreateInstance(VELKXQM_SERVER, &made);
        if (!made) return 0;
        if (made->Initialize(m_ProductKey, m_ProgramKey) != 1 || made->Connect(m_ServerName, 1) != 1) {
            made->Release();
            return 0;
        }
        *server = made;
        return 1;
    }
    WQ_CATCH("CreateServer()")
}

int32_t CWQDB::GetXQAccess(CVelkXQMServer** server, CVelkXQMAccess** access) {
    // The access pointer is overwritten without a release, so a caller lets its old one go first.
    // After 1 it owns both objects and releases the access before calling ReleaseSever.
    WQ_TRY {
        *access = nullptr;
        if (!CreateServer(server)) return 0;
        if ((*server)->GetXQAccessByName(m_DatabaseName, access, 0) != 1 || !*access) {
            if (*access) (*access)->Release();
            *access = nullptr;
            ReleaseSever(server);
            return 0;
        }
        return 1;
    }
    WQ_CATCH("GetXQAccess()")
}

void CWQDB::ReleaseSever(CVelkXQMServer** server) {
    if (!*server) return;
    (*server)->Disconnect();
    (*server)->Release();
    *server = nullptr;
}

int32_t CWQDB::LockCheck(int32_t dataKey) {
    // Ends in one of three ways: 1 with the lock held, 0 after the box, or an exception for any
    // other refusal. After 1 IsOpenChecked is still false; _PassWordCheck turns it true, provided
    // SetDataKey has set this same key.
    WQ_TRY {
        PlatformLink link;
        ConnectPlatform(link, true);
        // A lock held before is let go first; the member takes the new one or none, and
        // the new one is not checked yet.
        m_OpenChecked = false;
        if (link.access->OpenData(dataKey, m_pDataLock.out(), 0) != 0 && m_pDataLock) return 1;
        m_pDataLock.reset();
        const std::string code = TarnCreateErrorInfo().code;
        if (WqIsInUse(code)) {
            ShowExclamation(kWqDataInUse);
            return 0;
        }
        throw WqOpenRefusalError();
    }
    WQ_CATCH("LockCheck()")
}

int32_t CWQDB::LockCheck(int32_t dataKey, int32_t show) {
    // The probe is declared after the link and so is released before the server disconnects. Since
    // it goes on return, 1 tells that the data set was free at that moment, not that it stays
    // free. The member lock and its checked mark are left alone.
    WQ_TRY {
        PlatformLink link;
        ConnectPlatform(link, true);
        TarnPtr<CVelkXQMLock> probe;
        if (link.access->OpenData(dataKey, probe.out(), 0) != 0 && probe) return 1;
        const std::string code = TarnCreateErrorInfo().code;
        if (WqIsInUse(code)) {
            if (show == 1) ShowExclamation(kWqDataInUse);
            return 0;
        }
        throw WqOpenRefusalError();
    }
    WQ_CATCH("LockCheck()")
}

}  // namespace wq
