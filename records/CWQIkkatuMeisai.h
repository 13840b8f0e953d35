// The lump-sum detail table (WqIkkatuMeisai): one IKKATUMEISAI per item, keyed by its
// code alone, kept in the order the database returns them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/CWQCodeData.h"
#include "model/IKKATUMEISAI.h"
#include "model/RecordColumn.h"
#include "model/SISANBLOCK.h"

namespace wq {

class CVelkDBARecordset;
class CheckedColumnReader;
class CWQKanyosaki;
struct KANYOSAKI;
class CWQYMDCalc;
class CWQHonsiten;
class CWQBumon;

class CWQIkkatuMeisai : public CWQCodeData {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQIkkatuMeisai)
    using Block = SISANBLOCK<IKKATUMEISAI>;

    CWQIkkatuMeisai();
    ~CWQIkkatuMeisai() override { CWQCodeData::ClearData(); }

    void SetKanyosaki(CWQKanyosaki* kanyosaki) { m_pKanyosaki = kanyosaki; }
    void SetYMDCalc(CWQYMDCalc* calc) { m_pYMDCalc = calc; }
    void SetHonsiten(CWQHonsiten* honsiten) { m_pHonsiten = honsiten; }
    void SetBumon(CWQBumon* bumon) { m_pBumon = bumon; }
    CWQKanyosaki* GetKanyosaki() const { return m_pKanyosaki; }
    CWQYMDCalc* GetYMDCalc() const { return m_pYMDCalc; }
    CWQHonsiten* GetHonsiten() const { return m_pHonsiten; }
    CWQBumon* GetBumon() const { return m_pBumon; }

    // A new line with the next internal code and empty data (0 when the code is taken);
    // a code longer than the table's longest is refused with an error.
    int32_t Insert(const std::string& code, const std::string& name) override;
    // Recodes a line and its copy of the code; 0 when the old code is unknown or the new
    // one taken by another line. The name is not kept: lines have none.
    int32_t Update(const std::string& oldCode, const std::string& newCode, const std::string& name) override;
    int32_t Delete(const std::string& code) override;
    // "一括償却資産コード[…]" of the first line that links to the office or department
    // record (link says which); empty when none does.
    std::string UserOf(const CODEHEADER& record, ColumnLink link) const;
    int32_t ChangeCDLength(int32_t before, int32_t after, int32_t kind, int32_t position) override;
    // Appends the data set's lines in the database's order, each with its business-use
    // ratio and cost worked out. An office or department internal code that no record
    // has stops the read with "LOOKUP ERROR"; the lines' code length becomes that of the
    // last line, within the table's limits.
    void Read(CVelkWndProcessingMsg* progress) override;
    // Replaces the data set's rows by the lines in array order, DataCounter their
    // position. Runs inside the caller's transaction; a refused row names its line.
    void Write(CVelkWndProcessingMsg* progress) override;
    void ChangeKojinData() override {}
    // The year-end copy: every line loses its transfers, then the lines are written. A
    // failed write leaves the lines' transfers as they were (CWQIkkatuMeisai_Copy.cpp).
    void CopyData(CVelkWndProcessingMsg* progress) override;

    // Kind 1 by code; 2 and 3 by acquisition or service date, latest first and codes
    // ascending within a date; any other kind leaves the order.
    void DataSort(int32_t kind);

    // The business-use percentage of an individual's line, truncated to a whole number and
    // kept only within 0..100; a corporation's line has none. Without a positive
    // denominator the line has no percentage (0 and no text).
    void CalcJigyouSenyouWariai(IKKATUMEISAI* line);
    // The business-use part of the cost: an individual's cost times the ratio, rounded by
    // the business's depreciation rounding; the whole cost for any other business. An
    // empty or zero denominator gives 0.
    void CalcSyutokukakaku(IKKATUMEISAI* line);
    // 1 when the line counts into the totals of the current fiscal year: put into service
    // no later than the fiscal end and not before the establishment date. Fills the
    // YYYYMMDD of both dates.
    int32_t KasanJyouken(IKKATUMEISAI* line);

    IKKATUMEISAI* GetDataFromIndex(int32_t index) const {
        return &static_cast<Block*>(GetDataPtrFromIndex(index))->DataRecord;
    }
    std::unique_ptr<Block> NewBlock();
    Block* AddBlock(std::unique_ptr<Block> block) { return static_cast<Block*>(AppendRecord(std::move(block))); }
    // The end of a read: the code length of the last line, through the limits test, and
    // both maps; the lines keep the database's order.
    void _fnEndRead();

protected:
    // The widenings of the base widen each line's copy of its code with it.
    void SetWidenedCode(CODEHEADER* record, const std::string& code) override;
    // A widened code must still fit the code column, as an inserted one must.
    bool WidenedCodeFits(int32_t width, int32_t added) const override;

private:
    void ReadRow(CheckedColumnReader& reader, Block& block);
    void WriteRow(CVelkDBARecordset* rs, Block& block, int32_t counter);
    void CheckCodeRoom(const std::string& code) const;
    const KANYOSAKI& Kanyosaki() const;

    CWQKanyosaki* m_pKanyosaki = nullptr;
    CWQYMDCalc* m_pYMDCalc = nullptr;
    CWQHonsiten* m_pHonsiten = nullptr;
    CWQBumon* m_pBumon = nullptr;
};

}  // namespace wq
