// The data set's maintenance operations beside the save: defaults of a new data set, the
// recalculation of every asset for the fiscal year, and the access-log entries of the
// data set's operations, written by the platform or, in the partner edition, by the
// partner component.
#include <string>

#include "calc/CLeaseSisanCalc.h"
#include "calc/CShougakuSisanCalc.h"
#include "calc/CSisanCalc.h"
#include "core/CWQDB.h"
#include "core/CWQSettings.h"
#include "core/ProgramTitle.h"
#include "data/CWQBumon.h"
#include "data/CWQGensonGroup.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "dataset/CWQData.h"
#include "forms/BEPPYOU_KUBUN.h"
#include "forms/CWQHoujinzei.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkXQManage/CVelkCOSE.h"
#include "platform/VelkXQManage/VelkXQManage.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQRireki.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {

namespace {

// Sets up, recalculates and logs for CWQData, working on the tables the object holds. The business
// record leads: SetDefault fills it and passes its code lengths on to the other tables, and
// ReCalcAll hands its fiscal dates to the three calculators before they go through their assets.
// Both public log methods end in _fnWriteAccessLog, which chooses the writer by edition and
// answers 1 when the caller may go on. The text below is shown when an entry could not be written.
const char kLogFailure[] =
    "アクセスログの書き込みに失敗したため、処理を継続できません。\nデータベース接続を確認してください。";

// The partner component's object that writes access-log entries.
constexpr int32_t kPartnerLogObject = 5;

// The fixed-asset calculator works out the year as of the fiscal end, months by the
// interim rule 2 (a whole year), as an annual settlement.
constexpr int32_t kCyukanTukisuuMode = 2;
constexpr int32_t kKessanKubun = 1;

// Used on two paths, the partner's refusal and the exception handler of the log writer. It only
// informs: whether the operation stops is decided by the value the log method returns.
void ShowLogFailure() {
    std::string title;
    GetProgramTitle(title);
    ShowMessageBox(kLogFailure, title, MB_ICONEXCLAMATION);
}

}  // namespace

// The business record must get its defaults first, since the lengths are read from it straight
// afterwards. SisanLength and BukatsuLength each serve three tables (fixed, small-amount and lease
// assets), while the lump-sum lines have their own IkkatuSisanLength. A new table with codes needs
// its length passed on here too.
void CWQData::SetDefault() {
    WQ_TRY {
        m_pKanyosaki->SetDefault();
        const KANYOSAKI& k = *m_pKanyosaki->GetData();
        m_pHonsiten->SetCodeLength(k.HonsitenLength);
        m_pBumon->SetCodeLength(k.BumonLength);
        m_pGensonGroup->SetCodeLength(k.GensonGroupLength);
        m_pTiiki->SetCodeLength(k.TiikiLength);
        m_pSisanSyurui->SetCodeLength(k.SisanSyuruiLength);
        m_pIkkatuMeisai->SetCodeLength(k.IkkatuSisanLength);
        m_pSisan->SetCodeLength(k.SisanLength);
        m_pShougakuSisan->SetCodeLength(k.SisanLength);
        m_pLeaseSisan->SetCodeLength(k.SisanLength);
        m_pSisan->SetBunkatuCodeLength(k.BukatsuLength);
        m_pShougakuSisan->SetBunkatuCodeLength(k.BukatsuLength);
        m_pLeaseSisan->SetBunkatuCodeLength(k.BukatsuLength);
        m_pHoujinzei->SetDefault(BK_16XXALL);
        m_pRireki->MakeInitData();
    }
    WQ_CATCH("SetDefault()");
}

// Each calculator gets the data set and the fiscal dates before its first CalcAll; the
// small-amount one takes them in a single structure, with the fiscal end as calculation date. The
// records are handed over by pointer, an empty table simply runs no loop, and nothing is written
// to the database here.
void CWQData::ReCalcAll() {
    WQ_TRY {
        const KANYOSAKI& k = *m_pKanyosaki->GetData();

        CLeaseSisanCalc lease;
        lease.SetData(this);
        lease.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
        for (int32_t i = 0; i < m_pLeaseSisan->GetDataCount(); ++i) lease.CalcAll(m_pLeaseSisan->GetDataFromIndex(i));

        CSisanCalc sisan;
        sisan.SetData(this);
        sisan.SetJigyounendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
        sisan.SetKeisanSiteibi(k.JigyonendoTo.ymd, kCyukanTukisuuMode, kKessanKubun);
        for (int32_t i = 0; i < m_pSisan->GetDataCount(); ++i) sisan.CalcAll(m_pSisan->GetDataFromIndex(i));

        SHOUGAKUCALCINFO info;
        info.SeturituYMD = k.SeturituYMD;
        info.JigyonendoFrom = k.JigyonendoFrom;
        info.JigyonendoTo = k.JigyonendoTo;
        info.KeisanSiteibi = k.JigyonendoTo;
        info.pData = this;
        CShougakuSisanCalc shougaku;
        shougaku.SetJigyounendoData(&info);
        for (int32_t i = 0; i < m_pShougakuSisan->GetDataCount(); ++i)
            shougaku.CalcAll(m_pShougakuSisan->GetDataFromIndex(i));
    }
    WQ_CATCH("ReCalcAll()");
}

// Logs only while the data set's lock is held; without it no entry is written and the answer is
// still 1.
int32_t CWQData::WriteAccessLog(const std::string& operation, const std::string& detail, int32_t kind,
                                int32_t option) {
    return _fnWriteAccessLog(operation, detail, kind, option, true);
}

// For callers that do not hold the lock. A database object and a data key other than 0 are still
// needed for an entry to be written.
int32_t CWQData::WriteAccessLogNoLock(const std::string& operation, const std::string& detail, int32_t kind,
                                      int32_t option) {
    return _fnWriteAccessLog(operation, detail, kind, option, false);
}

// Returns 1 when the entry is written or there is nothing to log, 0 after an exception, and
// otherwise what the writer answered. Callers should go on only with 1.
int32_t CWQData::_fnWriteAccessLog(const std::string& operation, const std::string& detail, int32_t kind,
                                   int32_t option, bool needLock) {
    // Key 0 means no data set is chosen, so there is nothing to name in an entry and the caller is
    // not held up.
    if (m_pDB == nullptr || m_pDB->GetDataKey() == 0) return 1;
    if (needLock && m_pDB->GetDataLock() == nullptr) return 1;
    // Released in this order on every path: the partner, the access object, the server.
    TarnPtr<CVelkXQMServer> server;
    TarnPtr<CVelkXQMAccess> access;
    // The pointers are declared outside the try so that both the normal end and the handler can
    // run this. The access object was obtained from the server, so it goes before the disconnect.
    auto release = [&] {
        access.reset();
        if (server) server->Disconnect();
        server.reset();
    };
    // Two layers: WQ_CATCH adds the method's name to the error, and the outer handler turns the
    // resulting CWQException into 0 for the caller.
    try {
        WQ_TRY {
            std::string serverName, databaseName, location;
            m_pDB->GetDBInfo(serverName, databaseName, location);
            VelkXQMCreateInstance(VELKXQM_SERVER, server.out());
            if (!server || server->Initialize(kWqProductKey, kWqProgramKey) != 1)
                throw CreateException("LPVELKXQM_SERVER [Initialize()] ERROR");
            if (server->Connect(serverName, 1) != 1) throw CreateException("LPVELKXQM_SERVER [Connect()] ERROR");
            if (server->GetXQAccessByName(databaseName, access.out(), 0) != 1 || !access)
                throw CreateException("LPVELKXQM_SERVER [GetXQAccessByName()] ERROR");

            int32_t result = 0;
            if (CVelkOEMInfo::GetOEMMode() == 1) {
                result = m_pDB->WriteLog(access.get(), operation, detail, kind);
            } else {
                // Each edition other than 1 logs with the partner, which needs server, database
                // and key by name because it does not use the access object.
                const DBKEYINFO key = m_pDB->GetDBKeyInfo();
                TarnPtr<CVelkCOSE> partner;
                VelkCOSECreateInstance(kPartnerLogObject, partner.out());
                if (partner)
                    result = partner->WriteLog(kind, kWqProgramKey, key.ServerName, key.DatabaseName, key.DataKey,
                                               detail, option == 1 ? 1 : 0);
                // The result is still 0 when no partner object could be made, so that case is
                // treated like a refusal.
                if (result != 1) {
                    const std::string code = TarnCreateErrorInfo().code;
                    // Only these two codes bring up the box; with another code the caller sees
                    // just the result.
                    if (code == "EVC2101" || code == "EVC2105") ShowLogFailure();
                }
            }
            release();
            return result;
        }
        WQ_CATCH(needLock ? "WriteAccessLog()" : "WriteAccessLogNoLock()");
    } catch (CWQException&) {
        // The operation must not go on without its entry; the box says why, and the
        // caller stops on 0.
        release();
        ShowLogFailure();
        return 0;
    }
}

}  // namespace wq
