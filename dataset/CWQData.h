// The data set of one business: it creates, links, owns and finally deletes the database
// object, one object per table (settings, code tables, regions, asset types, the four
// asset tables, lump-sum totals, candidate lists, annex-16 settings and form builders) and
// the fiscal-date calculator. Everything else reaches the tables through its getters.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/ICalcContext.h"
#include "core/CComObject.h"
#include "forms/IFormContext.h"
#include "model/CODEHEADER.h"
#include "platform/Mfc/COleDateTime.h"
#include "platform/VelkCMDatabase/VelkCMDatabase.h"
#include "platform/VelkCOSE/CVelkCOSEBopData.h"
#include "records/IRecordContext.h"

namespace wq {

class CWQDB;
class CWQKanyosaki;
class CWQHonsiten;
class CWQBumon;
class CWQGensonGroup;
class CWQTiiki;
class CWQSisanSyurui;
class CWQIkkatuMeisai;
class CWQIkkatuGoukei;
class CWQSisan;
class CWQRireki;
class CWQYMDCalc;
class CWQHoujinzei;
class CWQShougakuSisan;
class CWQLeaseSisan;
class CVelkWndProcessingMsg;
class CVelkWndProgressCtrl;
class IWqOpenPrompt;
struct SINKOKUSHO;
struct SINKOKUSHO_OWNER;
struct BOPDATA;

// The 22 annex-16 form builders, in the order the data set keeps them.
#define WQ_BEPPYOU_FORMS(X)                                                                              \
    X(1601) X(1602) X(1605) X(1606) X(1601H18) X(1602H18) X(1605H18) X(1606H18) X(1607H18) X(1601H19) \
        X(1602H19) X(1604H19) X(1606H19) X(1607H19) X(1608H19) X(1606H33) X(1601H34) X(1602H34)         \
            X(1604H34) X(1608H35) X(1604H37) X(1606H37)

#define WQ_DECLARE_BEPPYOU_CLASS(form) class CWQBeppyou##form;
WQ_BEPPYOU_FORMS(WQ_DECLARE_BEPPYOU_CLASS)
#undef WQ_DECLARE_BEPPYOU_CLASS

// The data information a caller keeps with the data set, stored and handed back whole.
struct WQDATAINFO {
    std::array<std::string, 5> Text;
    std::array<COleDateTime, 5> DateTime;
};

class CWQData : public CComObject, public ICalcContext, public IRecordContext, public IFormContext {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQData)

    // Every object member null, print mode 0, progress shown.
    CWQData() = default;
    ~CWQData() override;
    CWQData(const CWQData&) = delete;
    CWQData& operator=(const CWQData&) = delete;

    // Creates and links every owned object; a failure deletes what was made and passes
    // the error on.
    void CreateClass();
    // Deletes every owned object that is set, in member order; safe to repeat.
    void DeleteClass();

    // Loads the business's whole data set into the tables CreateClass made and
    // recalculates every fixed, small-amount and lease asset for the fiscal year, under
    // the progress window when it is shown. lockRequest 1 takes the data lock when the
    // database object holds none, and then asks for the password of a protected data set
    // (refused without it). Any failure ends the window, releases session, data source and
    // lock, and passes on as a CWQException.
    void ReadData(int32_t lockRequest);
    // The rows the load reads from the nine counted tables, the progress bar's range.
    int32_t _fnTotalDataCount();
    // The records the same nine tables hold in memory, in the same order: the save's range.
    int32_t _fnTotalDataCountInMemory() const;

    // ----- Saving and maintenance (CWQData_Write.cpp, CWQData_Maintain.cpp) -----
    // Saves the business master and every table in one transaction under the progress
    // window: 1 saved; 0 when the master save was refused (after its own box), with
    // nothing saved. A table that cannot be saved rolls everything back and raises an
    // error naming it: the data set on disk stays as it was, and this object stays as it
    // was, ready for another save. In the partner edition the partner platform's business
    // record is updated once the save is committed; when that fails a box says so and the
    // result is still 1, since the save stays. A data set opened without its checks
    // (password) or flagged read-only is not saved: an error says why.
    int32_t WriteData();
    // Settings and code lengths back to the defaults of a new data set, the annex-16
    // settings of every form reset, the candidate lists rebuilt.
    void SetDefault();
    // Every lease, fixed and small-amount asset worked out afresh for the fiscal year, as
    // they stand: none of the load's adjustments.
    void ReCalcAll();
    // One access-log entry: 1 written, or nothing to write (no data key; WriteAccessLog
    // also without the data lock); 0 when it failed, after the access-log box. Raises
    // nothing. option 1 is handed to the partner component as its flag.
    int32_t WriteAccessLog(const std::string& operation, const std::string& detail, int32_t kind, int32_t option);
    int32_t WriteAccessLogNoLock(const std::string& operation, const std::string& detail, int32_t kind,
                                 int32_t option);

    // ----- The year-end carry-forward (CWQData_Copy.cpp) -----
    // Carries the data set from the fiscal year from..to into the next one and saves it, all
    // in one transaction. The caller has put the next year's first and last day into the
    // settings' JigyonendoFrom and JigyonendoTo; everything else in them is still the
    // closing year's. Any failure (the access-log entry, the business master, a table, the
    // commit) raises an error naming the step and table, with the database as it was before:
    // this object is then carried only in part, and it refuses every save and carry-forward
    // until the data set is loaded again. from..to must be the data set's own fiscal year
    // and the next year must begin the day after it. The access-log entry of the
    // carry-forward is committed with it.
    void CopyData(const YMDDATA& from, const YMDDATA& to);
    // Whether a failed carry-forward or load left this object unfit to be written.
    bool NeedsReload() const { return m_ReloadReason != ReloadReason::None; }

    // ----- The business record of the partner platform (CWQData_BopData.cpp) -----
    // The header of the business record from the settings, starting from a cleared record.
    void MakeBopDataHeader(COSEBOPDATAHEADER& header);
    // The list of master items from the settings record: emptied, then one item per key.
    void MakeBopDataItems(std::vector<COSEBOPDATAITEM>& items, const KANYOSAKI& kanyosaki) const;

    // ----- Direct open, business kind, declaration header, business master -----
    // Opens the data set of the key without the business list (CWQData_Open.cpp): the
    // objects made afresh, then the list's checks, the access-log entry and the data
    // state, the prompt asking the person. 1 opened with its lock held; 0 after the box
    // that says why, with nothing held.
    int32_t DirectOpen(const std::string& server, const std::string& database, int32_t dataKey,
                       IWqOpenPrompt& prompt);
    // Switches the data set in memory between corporation (1) and individual (2) with the
    // resets each kind needs (CWQData_Kind.cpp); equal kinds or any other new kind change
    // nothing. The save writes the result.
    void ChangeHoujinKojin(int32_t oldKind, int32_t newKind);
    // The resets for a corporation; the number of regions.
    int32_t _fnChangeHoujin();
    // The resets for an individual; the business settings record.
    KANYOSAKI* _fnChangeKojin();
    // A region's declaration header filled from the business settings (CWQData_Sinkoku.cpp).
    SINKOKUSHO_OWNER GetSinkokuData() const;
    // The master items of the 17 keys from Name on, from a region's declaration header.
    void MakeBopDataItemsFromSinkoku(std::vector<COSEBOPDATAITEM>& items, const SINKOKUSHO& sinkokusho) const;
    // 1 when the platform's business record and the one the settings make differ in an
    // item the direction lists (CWQData_BopChanged.cpp): 1 the items the platform shares,
    // any other the depreciation side's. Direction 1 also copies each differing own value
    // into the given record, so it then holds what a save would send.
    int32_t IsBopDataChanged(BOPDATA& platform, int32_t direction);

    // Called with each save step's name just before the step runs; a hook that throws
    // makes that step fail. For tests that fail or hold a save midway. Returns the hook
    // it replaces.
    using SaveStepHook = std::function<void(const std::string& step)>;
    static SaveStepHook SetSaveStepHook(SaveStepHook hook);

    // 1 when the installation's edition (OEM mode 1 or 2) makes the engine's accounting
    // side start from the entered cost with the tax adjustments; else 0.
    int32_t IsKeisanSyoriHouhou() const override;

    void SetShowProgress(int32_t show) { m_ShowProgress = show; }
    int32_t GetShowProgress() const { return m_ShowProgress; }
    // Kept for the printing path only; the handle is not owned.
    void SetDevMode(void* devMode) { m_hDevMode = devMode; }
    void* GetDevMode() const { return m_hDevMode; }
    void SetPrintMode(int32_t mode) { m_PrintMode = mode; }
    int32_t GetPrintMode() const { return m_PrintMode; }
    void SetDataInfo(const WQDATAINFO& info) { m_DataInfo = info; }
    WQDATAINFO GetDataInfo() const { return m_DataInfo; }
    // Refills the users list from the online master-data service; the client's result.
    int32_t LoadBopDataUser(const std::string& key, int32_t number);
    std::vector<CVelkCMDBopDataUser>& GetBopDataUserList() { return m_BopDataUsers; }

    CWQDB* GetDB() const { return m_pDB; }
    CWQKanyosaki* GetKanyosaki() const override { return m_pKanyosaki; }
    // The settings object's current record, null before CreateClass.
    const KANYOSAKI* GetSettings() const override;
    CWQHonsiten* GetHonsiten() const { return m_pHonsiten; }
    CWQBumon* GetBumon() const { return m_pBumon; }
    CWQGensonGroup* GetGensonGroup() const { return m_pGensonGroup; }
    CWQTiiki* GetTiiki() const { return m_pTiiki; }
    CWQSisanSyurui* GetSisanSyurui() const { return m_pSisanSyurui; }
    CWQIkkatuMeisai* GetIkkatuMeisai() const { return m_pIkkatuMeisai; }
    CWQIkkatuGoukei* GetIkkatuGoukei() const override { return m_pIkkatuGoukei; }
    CWQSisan* GetSisan() const override { return m_pSisan; }
    CWQRireki* GetRireki() const { return m_pRireki; }
    CWQYMDCalc* GetYMDCalc() const override { return m_pYMDCalc; }
    CWQHoujinzei* GetHoujinzei() const override { return m_pHoujinzei; }
    CWQShougakuSisan* GetShougakuSisan() const override { return m_pShougakuSisan; }
    CWQLeaseSisan* GetLeaseSisan() const override { return m_pLeaseSisan; }
    ICalcContext* GetCalcContext() override { return this; }
#define WQ_BEPPYOU_GETTER(form) \
    CWQBeppyou##form* GetBeppyou##form() const { return m_pBeppyou##form; }
    WQ_BEPPYOU_FORMS(WQ_BEPPYOU_GETTER)
#undef WQ_BEPPYOU_GETTER

    // ----- What the asset tables and lump-sum totals take (CWQData_RecordContext.cpp) -----
    const KANYOSAKI* RecordSettings() const override;
    const CWQCodeData* LinkedTable(ColumnLink link) const override;
    CWQSisan* FixedAssets() const override { return m_pSisan; }
    const CWQLeaseSisan* LeaseAssets() const override { return m_pLeaseSisan; }
    void LinkCalculator(CCalcBase& calc) override;
    void LinkCalculator(CWQYMDCalc& calc) override;

private:
    void CreateObjects();
    // The first asset or lump-sum line that links to the code-table record of that kind,
    // as the table's question before it removes the record; empty when none does.
    std::string CodeRecordUser(const CODEHEADER& record, ColumnLink link) const;
    // The load's steps; the window is the progress window or null.
    void _fnReadData(int32_t lockRequest, std::unique_ptr<CVelkWndProcessingMsg>& window);
    void _fnSetCodeLength();
    void _fnLinkIkkatuMeisai();
    void _fnGetCodeLength();
    // What a failed load leaves behind: the window ended, the connection and the lock let go.
    void _fnAbortRead(std::unique_ptr<CVelkWndProcessingMsg>& window) noexcept;
    // The bar's range, 16-bit while the count fits.
    static void _fnSetProgressRange(CVelkWndProgressCtrl* bar, int32_t total);
    // The save's steps, inside the open transaction.
    int32_t _fnWriteData(CVelkWndProcessingMsg& window);
    void _fnWriteTables(CVelkWndProcessingMsg& window);
    // What a failed save leaves behind: the window ended, the transaction rolled back, the
    // connection let go; a data set the save had only begun to create is no data set.
    void _fnAbortWrite(std::unique_ptr<CVelkWndProcessingMsg>& window, bool wasNew) noexcept;
    int32_t _fnUpdateBopData(int32_t option);
    // Raises why this object may not write its data set now: a carry-forward left it part
    // carried, the lock held was taken without the open checks, or the data set is flagged
    // read-only. A data set the save is creating passes.
    void _fnCheckWritable();
    int32_t _fnWriteAccessLog(const std::string& operation, const std::string& detail, int32_t kind, int32_t option,
                              bool needLock);

    CWQDB* m_pDB = nullptr;
    CWQKanyosaki* m_pKanyosaki = nullptr;
    CWQHonsiten* m_pHonsiten = nullptr;
    CWQBumon* m_pBumon = nullptr;
    CWQGensonGroup* m_pGensonGroup = nullptr;
    CWQTiiki* m_pTiiki = nullptr;
    CWQSisanSyurui* m_pSisanSyurui = nullptr;
    CWQIkkatuMeisai* m_pIkkatuMeisai = nullptr;
    CWQIkkatuGoukei* m_pIkkatuGoukei = nullptr;
    CWQSisan* m_pSisan = nullptr;
    CWQRireki* m_pRireki = nullptr;
    CWQYMDCalc* m_pYMDCalc = nullptr;
    void* m_hDevMode = nullptr;
    CWQHoujinzei* m_pHoujinzei = nullptr;
#define WQ_BEPPYOU_MEMBER(form) CWQBeppyou##form* m_pBeppyou##form = nullptr;
    WQ_BEPPYOU_FORMS(WQ_BEPPYOU_MEMBER)
#undef WQ_BEPPYOU_MEMBER
    CWQShougakuSisan* m_pShougakuSisan = nullptr;
    CWQLeaseSisan* m_pLeaseSisan = nullptr;
    int32_t m_PrintMode = 0;
    WQDATAINFO m_DataInfo;
    std::vector<CVelkCMDBopDataUser> m_BopDataUsers;
    int32_t m_ShowProgress = 1;
    // The fiscal year the data set has on disk as far as this object knows: set by a load,
    // a save and a carry-forward; zero while the data set has been neither loaded nor saved.
    YMDDATA m_StoredFrom, m_StoredTo;
    // Why saves and carry-forwards are refused until the data set is loaded again: a
    // carry-forward that failed once it had begun to change the tables in memory, or a load
    // that stopped part way, which leaves memory holding part of the data set on disk.
    enum class ReloadReason { None, CarriedInPart, LoadedInPart };
    ReloadReason m_ReloadReason = ReloadReason::None;
};

}  // namespace wq
