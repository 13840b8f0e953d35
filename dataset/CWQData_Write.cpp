// The data set's save: the business master and then every table, in a fixed order, inside
// one transaction of one session under the progress window. Either all of it is committed
// or none: a step that fails rolls the transaction back and is named in the error, so the
// data set on disk is exactly as it was before the save began.
#include <memory>
#include <string>
#include <vector>

#include "core/CWQDB.h"
#include "core/ProgramTitle.h"
#include "text/WqFormat.h"
#include "data/CWQBumon.h"
#include "data/CWQGensonGroup.h"
#include "data/CWQHonsiten.h"
#include "data/CWQKanyosaki.h"
#include "data/CWQSisanSyurui.h"
#include "dataset/CWQData.h"
#include "dataset/DataSetSteps.h"
#include "forms/CWQHoujinzei.h"
#include "platform/VelkInstInf/CVelkOEMInfo.h"
#include "platform/VelkWnd/VelkWnd.h"
#include "platform/Windows/MessageBox.h"
#include "records/CWQIkkatuGoukei.h"
#include "records/CWQIkkatuMeisai.h"
#include "records/CWQLeaseSisan.h"
#include "records/CWQShougakuSisan.h"
#include "records/CWQSisan.h"
#include "statutory/CWQTiiki.h"

namespace wq {

namespace {

const char kCaptionSave[] = "保存";
const char kMessageKanyosaki[] = "関与先情報を保存しています。";
const char kMessageIkkatuGoukei[] = "一括償却合計情報を保存しています。";
const char kMessageHoujinzei[] = "法人税別表情報を保存しています。";
const char kStepFailed[] = "%s（%s）を保存できなかったため、データを保存しませんでした。"
                           "データは保存前のまま変わっていません。\n%s";
// The master and the data set commit as one: a commit that fails leaves both as they were.
const char kCommitFailed[] = "保存を確定できなかったため、データを保存しませんでした。"
                             "データは保存前のまま変わっていません。\n%s";
const char kPartnerFailed[] = "データは保存しましたが、連携先の事業者情報を更新できませんでした。";
const char kMustReloadCarry[] = "翌期繰越が途中で止まったため、開いているデータは繰越前の状態に戻っていません。"
                                "データを開き直すまで、保存と翌期繰越はできません。";
const char kMustReloadLoad[] = "データの読み込みが途中で止まったため、開いているデータは一部しか読み込まれていません。"
                               "データを開き直すまで、保存と翌期繰越はできません。";
const char kNotChecked[] = "パスワードの確認をしないで開いたデータのため、保存と翌期繰越はできません。"
                           "データを開き直してください。";
const char kReadOnly[] = "読み取り専用のデータのため、保存と翌期繰越はできません。";

// The look of the progress window the save shows.
constexpr int32_t kProcessingKind = 2;
constexpr int32_t kProcessingStyle = 18;

// The lump-sum accounting methods, whose totals are saved one after the other.
constexpr int32_t kKessanChousei = 1;
constexpr int32_t kShinkokuChousei = 2;

}  // namespace

int32_t CWQData::WriteData() {
    std::unique_ptr<CVelkWndProcessingMsg> window;
    // A data set the save is creating has neither data key nor lock yet.
    const bool wasNew = m_pDB != nullptr && m_pDB->GetDataLock() == nullptr;
    int32_t result = 0;
    try {
        if (m_pDB == nullptr || m_pKanyosaki == nullptr) throw CreateException("LPWQDB NULL POINTER ERROR");
        _fnCheckWritable();
        window = std::make_unique<CVelkWndProcessingMsg>();
        window->StartProcessingMsg(kProcessingKind, kProcessingStyle, 0);
        result = _fnWriteData(*window);
        window.reset();
    } catch (CWQException& e) {
        _fnAbortWrite(window, wasNew);
        AddTrace(e, "WriteData()");
        throw CWQException(e);
    } catch (...) {
        _fnAbortWrite(window, wasNew);
        throw;
    }
    if (result != 1) return result;
    const KANYOSAKI& k = *m_pKanyosaki->GetData();
    m_StoredFrom = k.JigyonendoFrom;
    m_StoredTo = k.JigyonendoTo;
    // The save is committed by now: whatever the partner platform answers, nothing of it
    // is undone, and the result says it is saved.
    if (CVelkOEMInfo::GetOEMMode() == 2) {
        int32_t updated = 0;
        try {
            updated = _fnUpdateBopData(0);
        } catch (CWQException&) {
        }
        if (updated != 1) {
            std::string title;
            GetProgramTitle(title);
            ShowMessageBox(kPartnerFailed, title, MB_ICONEXCLAMATION);
        }
    }
    return 1;
}

void CWQData::_fnCheckWritable() {
    if (m_ReloadReason == ReloadReason::CarriedInPart) throw CWQException(kMustReloadCarry);
    if (m_ReloadReason == ReloadReason::LoadedInPart) throw CWQException(kMustReloadLoad);
    // A data set the save creates has no lock yet, and nothing to check.
    if (m_pDB->GetDataLock() == nullptr) return;
    if (!m_pDB->IsOpenChecked()) throw CWQException(kNotChecked);
    if (m_pDB->GetDataProperty(m_pDB->GetDataKey()).ReadOnlyFlag != 0) throw CWQException(kReadOnly);
}

int32_t CWQData::_fnWriteData(CVelkWndProcessingMsg& window) {
    CWQDB& db = *m_pDB;
    db.CreateDataSource();
    db.CreateSession();
    db.StartTransaction();

    // The master save shows its own box when it is refused; nothing else is saved then.
    if (db.WriteData(m_pKanyosaki->GetData()) != 1) {
        db.Rollback();
        db.ReleaseSession();
        db.ReleaseDataSource();
        window.EndProcessingMsg();
        return 0;
    }

    _fnSetProgressRange(window.GetProgressControl(), _fnTotalDataCountInMemory());
    window.SetWindowCaption(kCaptionSave);
    window.SetMessageString(kMessageKanyosaki);
    _fnWriteTables(window);

    window.EndProcessingMsg();
    try {
        db.Commit();
    } catch (CWQException& e) {
        e.SetMessage(Format(kCommitFailed, e.GetMessage().c_str()));
        throw;
    }

    db.ReleaseSession();
    db.ReleaseDataSource();
    db.UnLock();
    return 1;
}

void CWQData::_fnWriteTables(CVelkWndProcessingMsg& window) {
    CVelkWndProcessingMsg* progress = &window;
    const std::vector<DataSetStep> steps = {
        {"関与先情報", "WqKanyosaki", [&] { m_pKanyosaki->Write(); }},
        {"本支店情報", "WqHonsiten", [&] { m_pHonsiten->Write(progress); }},
        {"部門情報", "WqBumon", [&] { m_pBumon->Write(progress); }},
        {"減損グループ情報", "WqGensonGroup", [&] { m_pGensonGroup->Write(progress); }},
        {"地域情報", "WqTiiki", [&] { m_pTiiki->Write(progress); }},
        {"資産種類情報", "WqSisanSyurui", [&] { m_pSisanSyurui->Write(progress); }},
        {"一括償却資産情報", "WqIkkatuMeisai", [&] { m_pIkkatuMeisai->Write(progress); }},
        {"一括償却合計情報（決算調整方式）", "WqIkkatuGoukei",
         [&] {
             window.SetMessageString(kMessageIkkatuGoukei);
             m_pIkkatuGoukei->Write(kKessanChousei);
         }},
        {"一括償却合計情報（申告調整方式）", "WqIkkatuGoukei", [&] { m_pIkkatuGoukei->Write(kShinkokuChousei); }},
        {"固定資産情報", "WqSisan", [&] { m_pSisan->Write(progress); }},
        {"法人税別表情報", "WqHoujinzei",
         [&] {
             window.SetMessageString(kMessageHoujinzei);
             m_pHoujinzei->Write();
         }},
        {"少額資産情報", "WqShougakuSisan", [&] { m_pShougakuSisan->Write(nullptr); }},
        {"リース資産情報", "WqLeaseSisan", [&] { m_pLeaseSisan->Write(nullptr); }},
    };
    RunDataSetSteps(steps, kStepFailed);
}

void CWQData::_fnAbortWrite(std::unique_ptr<CVelkWndProcessingMsg>& window, bool wasNew) noexcept {
    // The error on its way is what the caller must see; a second one while cleaning up
    // would hide it.
    try {
        if (window) window->EndProcessingMsg();
    } catch (...) {
    }
    window.reset();
    if (m_pDB == nullptr) return;
    // Releasing the session would roll back as well; the explicit rollback says so.
    try {
        m_pDB->Rollback();
    } catch (...) {
    }
    try {
        m_pDB->ReleaseDataSource();
    } catch (...) {
    }
    // The master row of a data set being created was rolled back with the rest: its key
    // and lock name nothing, and the next save must create it again.
    if (wasNew && m_pDB->GetDataLock() != nullptr) {
        m_pDB->ReleaseLock();
        m_pDB->SetDataKey(0);
    }
}

int32_t CWQData::_fnUpdateBopData(int32_t option) {
    WQ_TRY {
        COSEBOPDATAHEADER header;
        MakeBopDataHeader(header);
        std::vector<COSEBOPDATAITEM> items;
        MakeBopDataItems(items, *m_pKanyosaki->GetData());
        std::string server, database, location;
        m_pDB->GetDBInfo(server, database, location);
        TarnPtr<CVelkCOSEBopData> partner;
        if (VelkCOSECreateInstance(CIDVELKCOSE_BOPDATA, partner.out()) != 1 || !partner) return 0;
        return partner->UpdateBopData(header, items, database, option) == 1 ? 1 : 0;
    }
    WQ_CATCH("_fnUpdateBopData()");
}

}  // namespace wq
