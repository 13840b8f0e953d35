// The declaration regions of one business's data set: the municipalities it declares its
// depreciable assets to for fixed-asset tax, each a TIIKI record with the header of its
// declaration, its print options and the tax-accountant statements attached to it. This
// table loads them, refreshes the statements' shown values, keeps them (regions, their
// statements and pages, the declaration header) and writes them back inside the caller's
// transaction, and carries them into the next fiscal year. Code lengths count CP932
// bytes.
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"
#include "data/CWQCodeData.h"
#include "statutory/TIIKI.h"

namespace wq {

class CheckedColumnReader;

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

    // ----- Maintenance (CWQTiiki_Edit.cpp); the table in memory only -----
    // A new region with the next internal code, the default print options and an empty
    // header; 0 when the code is taken.
    int32_t Insert(const std::string& code, const std::string& name) override;
    // Update and Delete are the code table's: a renamed region keeps its internal code,
    // statements and position; a deleted one is freed with its statements and its rows go
    // at the next Write.
    // Attaches a new, empty statement of that form id and refreshes it.
    void AddFormEx(const std::string& code, const std::string& formId);
    void DeleteFormEx(const std::string& code, const std::string& formId);
    // Adds a page of two empty continuation entries to the region's "SOZ050" or "SOZ040".
    void AddPaper(const std::string& code, const std::string& formId, const std::string& text);
    // Removes page `page` (from 0) of the region's "SOZ050" or "SOZ040"; the only page
    // stays, a page the statement does not have is "PAGEINDEX ERROR".
    void DeletePaper(const std::string& code, const std::string& formId, const std::string& text, int32_t page);
    // The region's print options into every region, itself included.
    void CopyAllPrInfo(const std::string& code);
    SINKOKUSHO GetSinkokushoData(const std::string& code) const;
    // Every entry of the header but ShichousonCode, which the region keeps.
    void SetSinkokushoData(const std::string& code, const SINKOKUSHO& sinkokusho);
    // Takes over the business's own data: the owner's address, names, phones and the like,
    // with the input modes of those entries set back to "0" (taken over, not entered).
    void SetSinkokushoData(const std::string& code, const SINKOKUSHO_OWNER& owner);
    // The header of a new region: every entry empty, HonKubun "1".
    static void SetSinkokushoDataDEF(SINKOKUSHO& sinkokusho);
    void GetDefaultPrInfo(TIIKI_PRINFO& prInfo) const { prInfo = m_DefaultPrInfo; }

    // ----- Writing (CWQTiiki_Write.cpp) -----
    // Replaces the business's rows of WqTiiki and of the nine statement tables with the
    // regions and statements in memory, regions numbered 0, 1, 2 ... in table order.
    // Starts no transaction: the caller holds one and rolls it back when this throws,
    // with an error naming the table and, for a row, the region's code.
    void Write(CVelkWndProcessingMsg* progress) override;

    // ----- Carry-forward into the next fiscal year (CWQTiiki_Copy.cpp) -----
    // carryDate is the first day of the year being closed, newYearStart that of the new
    // year. Empties what a new year does not carry over: the headers' submission dates
    // when the western year changes, the certificates' and statements' dates and periods
    // by the certificate's layout version, a version-1-or-later certificate getting the
    // declaration year of the date calculator's fiscal block, which must already hold
    // the new year. Then writes the table inside the caller's transaction; outside one,
    // or with a calculator still on the closed year, nothing is changed.
    void CopyData(CVelkWndProcessingMsg* progress, const YMDDATA& carryDate, const YMDDATA& newYearStart);

private:
    void ReadRegion(CheckedColumnReader& reader, TIIKI& region);
    void _ReadZeimuShousho(CVelkWndProcessingMsg* progress);
    void _ReadZeiHou3321(CVelkWndProcessingMsg* progress);
    void _ReadZeiHou3322(CVelkWndProcessingMsg* progress);
    void WriteRegion(CVelkDBARecordset* rs, const TIIKI& region, int32_t counter);
    void WriteStatements(const TIIKI& region, CVelkWndProcessingMsg* progress);
    // The database object, refused without one or outside the caller's transaction.
    CWQDB& TransactionDB() const;
    // The era number and era year of the new year's declaration day, from the date
    // calculator; refused when the calculator's year ends before the new year starts.
    YMDDATA DeclarationYearOf(const YMDDATA& newYearStart) const;
    // The region of that code, "NOT EXIST TIIKI CODE" for none.
    TIIKI& FindRegion(const std::string& code) const;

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
