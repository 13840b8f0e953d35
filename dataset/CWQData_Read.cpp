// The data set's loader: the business master, the settings, the code tables, the regions
// with their forms, the asset types, the lump-sum tables and the three asset tables in
// their fixed order under the progress window, each asset recalculated for the fiscal
// year with the fiscal end as calculation date; the bar also moves while the fixed assets
// are recalculated. Dates are compared as YYYYMMDD.
#include <memory>

#include "core/CWQDB.h"
#include "core/CWQYMDCalc.h"
#include "core/WqOpenChecks.h"
#include "text/WqFormat.h"
#include "data/CWQBumon.h"
#include "data/CheckedColumnReader.h"
#include "dataset/CWQData.h"
#include "data/CWQGensonGroup.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "records/CWQRireki.h"
#include "data/CWQSisanSyurui.h"
#include "dataset/DataSetRecalc.h"
#include "forms/CWQHoujinzei.h"
#include "platform/VelkWnd/VelkWnd.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {

namespace {

const char kCaptionOpen[] = "開く";
const char kMessageKanyosaki[] = "関与先情報を読込んでいます。";
const char kMessageIkkatuGoukei[] = "一括償却合計情報を読込んでいます。";
const char kMessageHoujinzei[] = "法人税別表情報を読込んでいます。";
const char kMasterNotRead[] = "関与先情報を読み込めなかったため、データを開けませんでした。";
const char kLengthOutside[] = "桁数%dは、%dから%dの範囲外です（テーブル[%s]のコード）。";
const char kPasswordRefused[] = "パスワードが確認できなかったため、データを開けませんでした。";

// The look of the progress window the load shows.
constexpr int32_t kProcessingKind = 2;
constexpr int32_t kProcessingStyle = 17;

}  // namespace

int32_t CWQData::_fnTotalDataCount() {
    WQ_TRY {
        return m_pHonsiten->GetDataCountDB() + m_pBumon->GetDataCountDB() + m_pGensonGroup->GetDataCountDB() +
               m_pTiiki->GetDataCountDB() + m_pSisanSyurui->GetDataCountDB() + m_pIkkatuMeisai->GetDataCountDB() +
               m_pSisan->GetDataCountDB() + m_pShougakuSisan->GetDataCountDB() + m_pLeaseSisan->GetDataCountDB();
    }
    WQ_CATCH("_fnTotalDataCount()");
}

int32_t CWQData::_fnTotalDataCountInMemory() const {
    WQ_TRY {
        return m_pHonsiten->GetDataCount() + m_pBumon->GetDataCount() + m_pGensonGroup->GetDataCount() +
               m_pTiiki->GetDataCount() + m_pSisanSyurui->GetDataCount() + m_pIkkatuMeisai->GetDataCount() +
               m_pSisan->GetDataCount() + m_pShougakuSisan->GetDataCount() + m_pLeaseSisan->GetDataCount();
    }
    WQ_CATCH("_fnTotalDataCount()");
}

void CWQData::_fnSetProgressRange(CVelkWndProgressCtrl* bar, int32_t total) {
    // The bar's 16-bit range would wrap above 65535 rows; a larger data set takes the
    // 32-bit range instead.
    if (total <= 0xFFFF) {
        bar->SendMessage(PBM_SETRANGE, 0, static_cast<intptr_t>(total) << 16);
    } else {
        bar->SendMessage(PBM_SETRANGE32, 0, total);
    }
    bar->SendMessage(PBM_SETPOS, 0, 0);
}

void CWQData::ReadData(int32_t lockRequest) {
    std::unique_ptr<CVelkWndProcessingMsg> window;
    try {
        if (m_pDB == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        _fnReadData(lockRequest, window);
    } catch (CWQException& e) {
        _fnAbortRead(window);
        AddTrace(e, "ReadData()");
        throw CWQException(e);
    } catch (...) {
        _fnAbortRead(window);
        throw;
    }
}

void CWQData::_fnAbortRead(std::unique_ptr<CVelkWndProcessingMsg>& window) noexcept {
    // The error on its way is what the caller must see; a second one while cleaning up
    // would hide it.
    try {
        if (window) window->EndProcessingMsg();
    } catch (...) {
    }
    window.reset();
    // Written back, the part read would replace the whole data set on disk.
    m_ReloadReason = ReloadReason::LoadedInPart;
    // Nothing of the half-read data set stays usable, so neither does its connection nor
    // its lock: a later run must be able to open it.
    if (m_pDB != nullptr) {
        try {
            m_pDB->ReleaseDataSource();
        } catch (...) {
        }
        m_pDB->ReleaseLock();
    }
}

void CWQData::_fnReadData(int32_t lockRequest, std::unique_ptr<CVelkWndProcessingMsg>& window) {
    CWQDB& db = *m_pDB;
    // The conversion run hands over the lock of the business selection; only a caller
    // without one takes it here, and a data set in use elsewhere is not read.
    if (lockRequest == 1 && db.GetDataLock() == nullptr) {
        if (db.LockCheck(db.GetDataKey()) != 1) throw CreateException(kWqDataInUse);
        // Taken here, the lock has passed none of the open checks of the business list: a
        // protected data set is read only with its password.
        if (db._PassWordCheck(db.GetDataKey()) != 1) throw CreateException(kPasswordRefused);
    }

    CVelkWndProgressCtrl* bar = nullptr;
    if (m_ShowProgress == 1) {
        window = std::make_unique<CVelkWndProcessingMsg>();
        bar = window->GetProgressControl();
        window->StartProcessingMsg(kProcessingKind, kProcessingStyle, 0);
    }
    CVelkWndProcessingMsg* progress = window.get();

    // The master read shows its own error; without a master there is no fiscal year to
    // load, so the load stops here.
    if (db.ReadData() != 1) throw CreateException(kMasterNotRead);
    if (window) {
        window->SetWindowCaption(kCaptionOpen);
        window->SetMessageString(kMessageKanyosaki);
    }

    db.CreateDataSource();
    db.CreateSession();

    // The fixed assets count twice: read, then recalculated, which takes as long again.
    if (bar != nullptr) _fnSetProgressRange(bar, _fnTotalDataCount() + m_pSisan->GetDataCountDB());

    m_pKanyosaki->Read();
    KANYOSAKI& k = *m_pKanyosaki->GetData();
    db.CopyDataManage(&k);
    m_pYMDCalc->SetNendoData(k.JigyonendoFrom, k.JigyonendoTo, k.SeturituYMD, k.CyuukannYMD);
    _fnSetCodeLength();

    m_pHonsiten->Read(progress);
    m_pBumon->Read(progress);
    m_pGensonGroup->Read(progress);
    m_pTiiki->Read(progress);
    for (int32_t i = 0; i < m_pTiiki->GetDataCount(); ++i) {
        const std::string code = m_pTiiki->GetDataPtrFromIndex(i)->Code;
        m_pTiiki->RefreshFormEx(code, CWQTiiki::kSOZ070);
        m_pTiiki->RefreshFormEx(code, CWQTiiki::kSOZ050);
        m_pTiiki->RefreshFormEx(code, CWQTiiki::kSOZ040);
    }

    m_pSisanSyurui->Read(progress);
    m_pIkkatuMeisai->Read(progress);
    _fnLinkIkkatuMeisai();
    if (window) window->SetMessageString(kMessageIkkatuGoukei);
    m_pIkkatuGoukei->Read();

    DataSetRecalc recalc(*this);
    m_pSisan->Read(progress);
    int32_t stepped = 0;
    recalc.CalcSisan([&](int32_t done) {
        if (bar == nullptr || done <= stepped) return;
        bar->SendMessage(PBM_SETSTEP, static_cast<uintptr_t>(done - stepped), 0);
        bar->SendMessage(PBM_STEPIT, 0, 0);
        stepped = done;
    });
    m_pShougakuSisan->Read(progress);
    recalc.CalcShougakuSisan();
    m_pLeaseSisan->Read(progress);
    recalc.CalcLeaseSisan();
    recalc.SettleLeaseSyutokugaku();
    recalc.ReportLeftOut();
    recalc.ReportTokubetuKanendo();

    m_pRireki->MakeInitData();
    if (window) window->SetMessageString(kMessageHoujinzei);
    m_pHoujinzei->Read();

    db.ReleaseSession();
    db.ReleaseDataSource();
    if (window) {
        window->EndProcessingMsg();
        window.reset();
    }
    _fnGetCodeLength();
    // What is in memory is what is on disk again.
    m_StoredFrom = k.JigyonendoFrom;
    m_StoredTo = k.JigyonendoTo;
    m_ReloadReason = ReloadReason::None;
}

// A stored length outside a table's limits ends the load naming the settings' column.
void CWQData::_fnSetCodeLength() {
    const KANYOSAKI& k = *m_pKanyosaki->GetData();
    struct Length {
        CWQCodeData* table;
        const char* column;
        int32_t value;
        bool split;
    };
    const Length lengths[] = {
        {m_pHonsiten, "HonsitenLength", k.HonsitenLength, false},
        {m_pBumon, "BumonLength", k.BumonLength, false},
        {m_pGensonGroup, "GensonGroupLength", k.GensonGroupLength, false},
        {m_pTiiki, "TiikiLength", k.TiikiLength, false},
        {m_pSisanSyurui, "SisanSyuruiLength", k.SisanSyuruiLength, false},
        {m_pIkkatuMeisai, "IkkatuSisanLength", k.IkkatuSisanLength, false},
        {m_pSisan, "SisanLength", k.SisanLength, false},
        {m_pSisan, "BukatsuLength", k.BukatsuLength, true},
        {m_pLeaseSisan, "BukatsuLength", k.BukatsuLength, true},
        {m_pShougakuSisan, "BukatsuLength", k.BukatsuLength, true},
        {m_pShougakuSisan, "SisanLength", k.SisanLength, false},
        {m_pLeaseSisan, "SisanLength", k.SisanLength, false},
    };
    for (const Length& l : lengths) {
        const int32_t low = l.split ? l.table->GetBunkatuMinCodeLength() : l.table->GetMinCodeLength();
        const int32_t high = l.split ? l.table->GetBunkatuMaxCodeLength() : l.table->GetMaxCodeLength();
        if (l.value < low || l.value > high) {
            CheckedColumnReader::RefuseIn(KanyosakiColumns().table, l.column,
                                          Format(kLengthOutside, l.value, low, high, l.table->GetTableName()));
        }
        if (l.split) {
            l.table->SetBunkatuCodeLength(l.value);
        } else {
            l.table->SetCodeLength(l.value);
        }
    }
}

// The lines' offices and departments once more by the codes the reader stored; a code
// without a record keeps the link the reader set.
void CWQData::_fnLinkIkkatuMeisai() {
    for (int32_t i = 0; i < m_pIkkatuMeisai->GetDataCount(); ++i) {
        IKKATUMEISAI& line = *m_pIkkatuMeisai->GetDataFromIndex(i);
        if (!line.HonsitenCode.empty() && m_pHonsiten->IsExist(line.HonsitenCode) == 1) {
            line.HonsitenRecord = static_cast<HONSITEN*>(m_pHonsiten->GetDataPtr(line.HonsitenCode));
        }
        if (!line.BumonCode.empty() && m_pBumon->IsExist(line.BumonCode) == 1) {
            line.BumonRecord = static_cast<BUMON*>(m_pBumon->GetDataPtr(line.BumonCode));
        }
    }
}

// The lengths found in the data go back into the settings, which the export works with.
void CWQData::_fnGetCodeLength() {
    KANYOSAKI& k = *m_pKanyosaki->GetData();
    k.HonsitenLength = m_pHonsiten->GetCodeLength();
    k.BumonLength = m_pBumon->GetCodeLength();
    k.TiikiLength = m_pTiiki->GetCodeLength();
    k.SisanSyuruiLength = m_pSisanSyurui->GetCodeLength();
    k.IkkatuSisanLength = m_pIkkatuMeisai->GetCodeLength();
    // The three asset tables share one code length; the first that holds assets tells it.
    if (m_pSisan->GetDataCount() > 0) {
        k.SisanLength = m_pSisan->GetCodeLength();
    } else if (m_pShougakuSisan->GetDataCount() > 0) {
        k.SisanLength = m_pShougakuSisan->GetCodeLength();
    } else if (m_pLeaseSisan->GetDataCount() > 0) {
        k.SisanLength = m_pLeaseSisan->GetCodeLength();
    } else {
        k.SisanLength = m_pSisan->GetCodeLength();
    }
}

}  // namespace wq
