// The declaration regions of one business's data set: the municipalities it declares its
// depreciable assets to for fixed-asset tax, each a TIIKI record with the header of its
// declaration, its print options and the tax-accountant statements attached to it. This
// program loads them and refreshes the statements' shown values; region maintenance,
// writing and carry-forward belong to the depreciation product and are refused here.
// Code lengths count CP932 bytes.
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"
#include "data/CWQCodeData.h"
#include "statutory/TIIKI.h"

namespace wq {

class CWQKanyosaki;
class CWQYMDCalc;
class CVelkWndProcessingMsg;

class CWQTiiki : public CWQCodeData {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQTiiki)

    static constexpr const char* kSOZ070 = "SOZ070";
    static constexpr const char* kSOZ050 = "SOZ050";
    static constexpr const char* kSOZ040 = "SOZ040";

    // Codes of 2 to 5 bytes, at most 20 regions, table WqTiiki.
    CWQTiiki();
    ~CWQTiiki() override;

    // ----- What the data set calls, in its order -----
    void SetKanyosaki(CWQKanyosaki* kanyosaki) { m_pKanyosaki = kanyosaki; }
    void SetYMDCalc(CWQYMDCalc* calc) { m_pYMDCalc = calc; }
    // Appends the business's regions in DataCounter order and attaches their statements;
    // the code length becomes that of the last region's code. A statement row of a
    // region the business does not have is dropped; of two rows of one form for one
    // region the later one is kept.
    void Read(CVelkWndProcessingMsg* progress) override;
    // Refills the shown values of the region's statement of that form id ("SOZ070",
    // "SOZ050", "SOZ040") from the region's declaration header, the business and the
    // fiscal dates. A region without that statement is left alone.
    void RefreshFormEx(const std::string& code, const std::string& formId);

    // The region of that code ("LOOKUP ERROR" for none).
    TIIKI* GetTiikiData(const std::string& code) const { return static_cast<TIIKI*>(GetDataPtr(code)); }
    TIIKI* GetTiikiDataFromIndex(int32_t index) const { return static_cast<TIIKI*>(GetDataPtrFromIndex(index)); }
    // The print options a new region starts with.
    TIIKI_PRINFO GetDefaultPrInfo() const { return m_DefaultPrInfo; }

    // The tax-period text of a version-3 certificate: kind 0 a period from date to date
    // (empty unless all eight date texts are given), 1 a year ("令和 3年分"), 2 the free
    // text; any other kind the empty text. Numbers are the texts' leading digits.
    std::string MakeNenbunText(int32_t kind, const std::string& fromEra, const std::string& fromYear,
                               const std::string& fromMonth, const std::string& fromDay, const std::string& toEra,
                               const std::string& toYear, const std::string& toMonth, const std::string& toDay,
                               const std::string& freeText) const;

    // ----- Without effect for the regions -----
    void ChangeKojinData() override {}
    void CopyData(CVelkWndProcessingMsg*) override {}

    // ----- Maintenance of the depreciation product: "not available" -----
    int32_t Insert(const std::string& code, const std::string& name) override;
    int32_t Update(const std::string& oldCode, const std::string& newCode, const std::string& name) override;
    int32_t Delete(const std::string& code) override;
    void Write(CVelkWndProcessingMsg* progress) override;
    void CopyData(CVelkWndProcessingMsg* progress, const YMDDATA& carryDate, const YMDDATA& newYearStart);
    void AddFormEx(const std::string& code, const std::string& formId);
    void DeleteFormEx(const std::string& code, const std::string& formId);
    void AddPaper(const std::string& code, const std::string& formId, const std::string& text);
    void DeletePaper(const std::string& code, const std::string& formId, const std::string& text);
    void CopyAllPrInfo(const std::string& code);

private:
    void ReadRegion(CVelkDBARecordset* rs, TIIKI& region);
    void _ReadZeimuShousho(CVelkWndProcessingMsg* progress);
    void _ReadZeiHou3321(CVelkWndProcessingMsg* progress);
    void _ReadZeiHou3322(CVelkWndProcessingMsg* progress);

    // The client's name as the statements show it when nothing was entered.
    std::string MakeIraiMeishou(const SINKOKUSHO& s);
    template <class Sheet1>
    void RefreshZeiHouSheet1(const TIIKI& region, Sheet1& sheet);
    void RefreshZeimuShousho(const TIIKI& region, CWqZeimuShoushoN& certificate);

    TIIKI_PRINFO m_DefaultPrInfo;
    CWQKanyosaki* m_pKanyosaki = nullptr;
    CWQYMDCalc* m_pYMDCalc = nullptr;
};

}  // namespace wq
