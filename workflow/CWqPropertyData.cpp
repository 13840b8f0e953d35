// The workflow controller: steps, data set and export object, connection mode and the
// access log.
#include "workflow/CWqPropertyData.h"

#include <exception>
#include <utility>

#include "workflow/ComputerName.h"
#include "core/CWQDB.h"
#include "core/CWQSettings.h"
#include "core/CWQYMDCalc.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "platform/TarnView/AfxMessageBox.h"
#include "platform/TarnView/CWaitCursor.h"
#include "platform/VelkCOSE/VelkCOSE.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkXQManage/VelkXQManage.h"

namespace wq {
namespace {

// Limits the list of step 1 to individuals, whatever the person chooses there.
constexpr const char kBaseFilter[] = "HojinKojinKubun = 2";
constexpr const char kLocalServer[] = "(local)";
constexpr const char kAccessLogFailure[] =
    "アクセスログの書き込みに失敗したため、処理を継続できません。\nデータベース接続を確認してください。";

bool IsPartnerEdition() { return CVelkOEMInfo::GetOEMMode() == 2; }

// Holds the lock of the data set the list opened until the database object takes it, so
// an error in between still lets it go.
class LockHandOver {
public:
    explicit LockHandOver(CVelkXQMLock* lock) : lock_(lock) {}
    ~LockHandOver() {
        if (lock_) lock_->Release();
    }
    LockHandOver(const LockHandOver&) = delete;
    LockHandOver& operator=(const LockHandOver&) = delete;
    // Empties the holder, so its destructor no longer releases: the lock has one owner at a time.
    CVelkXQMLock* Take() { return std::exchange(lock_, nullptr); }

private:
    CVelkXQMLock* lock_;
};

// The partner platform hears of the load before it starts and of its end on every path,
// so it never counts a data set as loading after a failed load.
class PartnerLoadNotice {
public:
    // Only an answer of 1 counts as announced, so EndLoad is never sent for a load the platform
    // did not accept. If the platform object cannot be created, the load goes on without a notice.
    PartnerLoadNotice(const std::string& server, const std::string& database, int32_t dataKey) {
        TarnPtr<CVelkCOSELoad> partner;
        if (VelkCOSECreateInstance(CIDVELKCOSE_LOAD, partner.out()) && partner)
            announced_ = partner->BeginLoad(server, database, dataKey) == 1;
    }
    ~PartnerLoadNotice() {
        if (!announced_) return;
        TarnPtr<CVelkCOSELoad> partner;
        if (VelkCOSECreateInstance(CIDVELKCOSE_LOAD, partner.out()) && partner) partner->EndLoad();
    }
    PartnerLoadNotice(const PartnerLoadNotice&) = delete;
    PartnerLoadNotice& operator=(const PartnerLoadNotice&) = delete;

private:
    bool announced_ = false;
};

}  // namespace

CWqPropertyData::CWqPropertyData(CWqRunParts parts) : m_Parts(std::move(parts)) {}

// Runs while m_Parts is still intact, which ResetData needs to delete the export object.
CWqPropertyData::~CWqPropertyData() { ResetData(); }

// Has to run before the steps: m_Mode decides in ResetData whether the output path survives. Mode
// 1 ignores outputPath, because the person picks the file during the export.
void CWqPropertyData::Init(int32_t mode, const std::string& outputPath, const std::string& key) {
    WQ_TRY {
        m_Mode = mode;
        m_SelectKey = key;
        if (mode == kStandAlone) {
            m_ExportFolder = CWQSettings().GetExportFolder();
        } else {
            m_OutputPath = outputPath;
        }
    }
    WQ_CATCH("Init()")
}

void CWqPropertyData::ReadEdition() {
    WQ_TRY { m_Edition = m_Parts.readEdition ? m_Parts.readEdition() : 0; }
    WQ_CATCH("ReadEdition()")
}

// Needs ReadEdition first, since m_Edition is 0 until then and the method would stop after the
// first setMode. Stand-alone mode takes OEM mode 1 with edition 2 or 3. A default server that is
// neither (local) nor this computer is then replaced, and the default database is emptied because
// it was chosen for the other server.
void CWqPropertyData::InitDBConnectMode() {
    WQ_TRY {
        auto setMode = [this](int32_t standAlone, int32_t flag) {
            if (m_Parts.setStandAloneMode) m_Parts.setStandAloneMode(standAlone, flag);
        };
        setMode(0, 0);
        if (CVelkOEMInfo::GetOEMMode() != 1 || (m_Edition != 2 && m_Edition != 3)) return;
        setMode(1, 0);
        // A stand-alone installation only has its own server: a default left from a
        // network installation would make the list open on a server it cannot reach.
        CWQSettings settings;
        if (!settings.HasDefaultServer()) return;
        const std::string server = settings.GetDefaultServer();
        if (server == kLocalServer || server == GetComputerNameA()) return;
        settings.SetDefaultServer(kLocalServer);
        if (settings.HasDefaultDatabase()) settings.SetDefaultDatabase("");
    }
    WQ_CATCH("InitDBConnectMode()")
}

int32_t CWqPropertyData::RunSteps() {
    WQ_TRY {
        if (SelectKanyosaki() != 1) return 0;
        if (ShowJoukenDialog() != 1) return 0;
        if (ShowSisanSyuruiDialog() != 1) return 0;
        return 1;
    }
    WQ_CATCH("RunSteps()")
}

// Lets the person pick a data set, takes its lock over from the list, loads it and releases the
// lock again. Returns 0 when the list is not closed with OK; a data set loaded earlier is gone by
// then.
int32_t CWqPropertyData::SelectKanyosaki() {
    try {
        if (m_Loaded) ResetData();
        if (!m_Parts.dataSetList) throw CreateException("The data-set list of step 1 is missing.");
        std::unique_ptr<IWqDataSetList> list = m_Parts.dataSetList();
        list->SetBaseFilter(kBaseFilter);
        list->SetHelpFlag(0);
        {
            CWQSettings settings;
            list->SetKivoInstall(settings.Registry().IsKivoInstall());
        }
        list->SetOpenMode(2);
        list->SetSelectKey(m_Mode, m_SelectKey);
        if (list->DoModal() != 1) return 0;

        // Wrapped at once, because the calls before SetDataLock may throw and the lock would then
        // stay held.
        LockHandOver lock(list->GetOpenData());
        const int32_t dataKey = list->GetSelectDataKey();
        std::string server, database, location;
        list->GetConnect(server, database, location);
        list.reset();

        // Deletes what is left of an earlier run, then makes the data set and its export object.
        // CreateClass comes next, before GetDB is used.
        CreateData();
        m_pData->CreateClass();
        CWQDB* db = m_pData->GetDB();
        db->SetDataKey(dataKey);
        db->SetDataLock(lock.Take());
        db->SetDBInfo(server, database, location);
        {
            // A pointer, because the notice exists in one edition alone. It dies at the end of the
            // block or when the loader throws, so in both cases EndLoad goes out before the lock
            // is released.
            std::unique_ptr<PartnerLoadNotice> notice;
            if (IsPartnerEdition()) notice = std::make_unique<PartnerLoadNotice>(server, database, dataKey);
            if (!m_Parts.readData) throw CreateException("The data-set loader is missing.");
            CWaitCursor wait;
            m_Parts.readData(*m_pData);
        }
        // The lock covers the load and is given back before steps 2 and 3, so the business is not
        // blocked while their dialogs are open.
        db->ReleaseLock();
        m_Loaded = 1;
        SetDefaultKeisanSiteibi();
        return 1;
    } catch (CWQException& e) {
        // A failed load leaves nothing behind: the data set goes, and with it the lock, so
        // the business is not left "in use" while the error is on the screen.
        ResetData();
        AddTrace(e, "SelectKanyosaki()");
        throw CWQException(e);
    } catch (...) {
        ResetData();
        throw;
    }
}

// Takes only the year of the period's start: 1 April 2023 gives 2023 * 10000 + 1231 = 20231231,
// and SetWareki fills the era fields from that number. It works on a copy, so the data set keeps
// its start as it was.
void CWqPropertyData::SetDefaultKeisanSiteibi() {
    KANYOSAKI* kanyosaki = m_pData->GetKanyosaki()->GetData();
    CWQYMDCalc calc;
    YMDDATA from = kanyosaki->JigyonendoFrom;
    // The year comes from the era fields; a start held only as a number gets them first.
    if (from.era == 0 && from.ymd != 0) calc.SetWareki(&from);
    YMDDATA date;
    date.ymd = calc.GetSeirekiYear(from) * 10000 + 1231;
    calc.SetWareki(&date);
    kanyosaki->BepKeisanSiteibi = date;
}

int32_t CWqPropertyData::ShowJoukenDialog() {
    WQ_TRY {
        if (!m_Parts.joukenDialog) throw CreateException("The conditions dialog of step 2 is missing.");
        std::unique_ptr<IWqStepDialog> dialog = m_Parts.joukenDialog(*this);
        return dialog->DoModal() == 1 ? 1 : 0;
    }
    WQ_CATCH("ShowJoukenDialog()")
}

int32_t CWqPropertyData::ShowSisanSyuruiDialog() {
    WQ_TRY {
        if (!m_Parts.sisanSyuruiDialog) throw CreateException("The asset-type dialog of step 3 is missing.");
        std::unique_ptr<IWqStepDialog> dialog = m_Parts.sisanSyuruiDialog(*this);
        return dialog->DoModal() == 1 ? 1 : 0;
    }
    WQ_CATCH("ShowSisanSyuruiDialog()")
}

// The order matters: ResetData clears both pointers, and the export object is built with the new
// data set, so that must exist first.
void CWqPropertyData::CreateData() {
    WQ_TRY {
        ResetData();
        m_pData = new CWQData();
        CreateDataExport();
    }
    WQ_CATCH("CreateData()")
}

void CWqPropertyData::CreateDataExport() {
    WQ_TRY {
        if (m_pDataExport && m_Parts.deleteDataExport) m_Parts.deleteDataExport(m_pDataExport);
        m_pDataExport = m_Parts.newDataExport ? m_Parts.newDataExport(m_pData) : nullptr;
    }
    WQ_CATCH("CreateDataExport()")
}

// Each pointer is emptied before its object is deleted, so a second call finds nothing and does no
// harm.
int32_t CWqPropertyData::ResetData() {
    // Whatever exists goes, loaded or not: a load that failed half-way still holds the
    // data set and its lock.
    delete std::exchange(m_pData, nullptr);
    if (CWQDataExport* exporter = std::exchange(m_pDataExport, nullptr); exporter && m_Parts.deleteDataExport)
        m_Parts.deleteDataExport(exporter);
    m_Loaded = 0;
    // A person's path belongs to one run, but a launched run got its path from Init and still
    // needs it, since CreateData comes through here before the export.
    if (m_Mode == kStandAlone) m_OutputPath.clear();
    return 1;
}

int32_t CWqPropertyData::WriteAccessLog(const std::string& operation, const std::string& detail) {
    return WriteAccessLog(operation, detail,
                          [](const std::string& text, uint32_t style) { return AfxMessageBox(text, style); });
}

int32_t CWqPropertyData::WriteAccessLog(const std::string& operation, const std::string& detail,
                                        const ShowBox& show) {
    if (!m_pData || !m_pData->GetDB() || m_pData->GetDB()->GetDataKey() == 0) return 1;
    CWQDB* db = m_pData->GetDB();
    TarnPtr<CVelkXQMServer> server;
    TarnPtr<CVelkXQMAccess> access;
    bool connected = false;
    // access goes before the server it came from is disconnected, and Disconnect is called only
    // after a Connect that succeeded.
    auto release = [&] {
        access.reset();
        if (server && connected) server->Disconnect();
        server.reset();
    };
    try {
        std::string serverName, databaseName, location;
        db->GetDBInfo(serverName, databaseName, location);
        // Each call runs only if the one before it succeeded. A refusal or a caught exception ends
        // at the message below.
        if (VelkXQMCreateInstance(VELKXQM_SERVER, server.out()) == 1 && server &&
            server->Initialize(kWqProductKey, kWqProgramKey) == 1 && server->Connect(serverName, 1) == 1) {
            connected = true;
            if (server->GetXQAccessByName(databaseName, access.out(), 0) == 1 && access) {
                const int32_t result = db->WriteLog(access.get(), operation, detail, 0);
                release();
                return result;
            }
        }
    } catch (CWQException&) {
    } catch (std::exception&) {
    }
    release();
    // RunExport stops at the 0 that follows, so the standard edition writes no file after this
    // failure.
    show(kAccessLogFailure, MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

}  // namespace wq
