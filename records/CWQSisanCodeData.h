// What the fixed, lease and small-amount asset tables share: the link to the data set,
// the asset key (code followed by split code), the end of the read frame and the sort
// frame with its sort kinds. Their maintenance operations belong to the maintenance side
// and refuse with a clear error in this program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/text/TrimRight.h"
#include "model/YMDDATA.h"
#include "data/CWQCodeData.h"
#include "model/RecordColumn.h"
#include "model/SISANSYURUI.h"
#include "model/SISANBLOCK.h"

namespace wq {

class CVelkDBARecordset;
class IRecordContext;
class CheckedColumnReader;

class CWQSisanCodeData : public CWQCodeData {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQSisanCodeData)

    void SetData(IRecordContext* data) { m_pData = data; }
    IRecordContext* GetWQData() const { return m_pData; }

    // Key order is sort kind 1.
    void SortGaibuCode() override;
    int32_t Insert(const std::string& code, const std::string& name) override;
    int32_t Update(const std::string& oldCode, const std::string& newCode, const std::string& name) override;
    int32_t Delete(const std::string& code) override;
    int32_t ChangeCDLength(int32_t before, int32_t after, int32_t kind, int32_t position) override;
    void Read(CVelkWndProcessingMsg* progress) override;
    void Write(CVelkWndProcessingMsg* progress) override;
    // Asset tables have nothing to change for an individual and copy nothing here; their
    // carry-forward is an operation of its own.
    void ChangeKojinData() override {}
    void CopyData(CVelkWndProcessingMsg*) override {}
    void AddCDLengthLeft(int32_t before, int32_t after) override;
    void AddCDLengthRight(int32_t before, int32_t after) override;
    void AddCDLengthMid(int32_t before, int32_t after, int32_t position) override;

    // ----- Added by the asset tables, in this order -----
    virtual int32_t ChangeBunkatuCDLength(int32_t before, int32_t after, int32_t kind);
    // Orders the array by the caller's order number and grouping (per table).
    virtual void DataSort(int32_t kind, int32_t grouping) = 0;
    virtual void AddBunkatuCDLengthLeft(int32_t before, int32_t after);
    virtual void AddBunkatuCDLengthRight(int32_t before, int32_t after);

    // The carry-forward into the next fiscal year.
    void CopyData(CVelkWndProcessingMsg* progress, const YMDDATA& from, const YMDDATA& to);

    // The key of an asset: its code without trailing blanks, then its split code without
    // trailing blanks, or, when that is empty, bukatsuLength zeros (0 to 4). A split code
    // that is given is used as it stands, neither padded nor cut.
    static std::string MakeSisanKey(const std::string& sisanCode, const std::string& bunkatuCode,
                                    int32_t bukatsuLength);
    // The key with the business's BukatsuLength; zeros need the data set.
    std::string MakeSisanKey(const std::string& sisanCode, const std::string& bunkatuCode) const;

    // Sort kinds: 1 key; 2 and 5 the table's first and second date, latest first, ties
    // by key; 3, 4, 6 grouped by asset-type code, inside like 1, 2 and 5.
    void SortByKind(int32_t kind);
    // 1 when the earlier record belongs after the later one under the sort kind.
    int32_t _fnSortCompara(const CODEHEADER* earlier, const CODEHEADER* later, int32_t kind) const;

    // ----- Database frame (CWQSisanCodeData_DB.cpp) -----
    // The code table a link column of that kind points into, through the data set; null
    // when there is none (no data set, or a table the data set does not hold).
    const CWQCodeData* LinkTable(ColumnLink link) const;

    // A row the last read left out because the asset type it names does not exist.
    struct SkippedRow {
        std::string sisanCode;
        std::string bunkatuCode;
        std::string sisanSyuruiNaibuCode;
    };
    const std::vector<SkippedRow>& GetSkippedRows() const { return m_SkippedRows; }

    // An asset the statement keeps out, with the reason in words and the record check's
    // code (0 when no check tripped).
    struct LeftOutRow {
        std::string sisanCode;
        std::string bunkatuCode;
        std::string name;
        std::string reason;
        int32_t code = 0;
    };
    // Notes an asset left out; the next report names it with every other one noted.
    void LeaveOut(LeftOutRow row) { m_LeftOutRows.push_back(std::move(row)); }
    const std::vector<LeftOutRow>& GetLeftOutRows() const { return m_LeftOutRows; }
    // One warning box naming every asset noted, when there are any. A read begins the
    // list afresh.
    void ReportLeftOutRows() const;

protected:
    // Notes a row left out for its unknown asset type; the read names every such row in
    // one warning when it ends, so no asset leaves the statements unnoticed.
    void _fnSkipRow(const std::string& sisanCode, const std::string& bunkatuCode,
                    const std::string& sisanSyuruiNaibuCode);
    // The warning box of the rows skipped by the read, when there are any.
    void _fnReportSkippedRows() const;
    // What the warning calls the table's assets.
    virtual const char* _fnAssetKindName() const { return "資産"; }

    // The YYYYMMDD a date sort kind (2 or 5) compares.
    virtual int32_t _fnSortYMD(const CODEHEADER* record, int32_t kind) const = 0;
    virtual const SISANSYURUI* _fnSortSisanSyurui(const CODEHEADER* record) const = 0;
    virtual bool _fnIsSortKind(int32_t kind) const { return kind >= 1 && kind <= 6; }
    virtual const char* _fnSortKindError() const;

    IRecordContext* m_pData = nullptr;
    std::vector<SkippedRow> m_SkippedRows;
    std::vector<LeftOutRow> m_LeftOutRows;

private:
    int32_t _fnSortComparaChecked(const CODEHEADER* earlier, const CODEHEADER* later, int32_t kind) const;
};

// The typed part: blocks holding Data, and access to their data records.
template <class Data>
class CWQSisanTable : public CWQSisanCodeData {
public:
    using Block = SISANBLOCK<Data>;

    ~CWQSisanTable() override { CWQCodeData::ClearData(); }

    // The data record at a position or under a key; the lookup errors of the table base.
    Data* GetDataFromIndex(int32_t index) const { return &AsBlock(GetDataPtrFromIndex(index))->DataRecord; }
    Data* GetDataFromCode(const std::string& code) const { return &AsBlock(GetDataPtr(code))->DataRecord; }

    // A new block: header prepared, data record all zero.
    std::unique_ptr<Block> NewBlock() {
        auto b = std::make_unique<Block>();
        InitStruct(b.get());
        return b;
    }
    // Appends a block at the end of the array; the maps follow at the end of the read.
    Block* AddBlock(std::unique_ptr<Block> block) { return AsBlock(AppendRecord(std::move(block))); }

    // The end of a read: the code length of the first record the database returned, set
    // without the limits test, then key order and both maps.
    void _fnEndRead() {
        if (GetDataCount() > 0) {
            const Data& first = AsBlock(GetDataPtrFromIndex(0))->DataRecord;
            SetCodeLengthDirect(static_cast<int32_t>(CodeWidth(TrimRightBlanks(first.SisanCode))));
        }
        SortGaibuCode();
        RemakeMapTable();
    }

protected:
    // ----- Database frame (CWQSisanCodeData_DB.cpp, made for SISAN, LEASESISAN and
    // SHOUGAKUSISAN) -----
    // Appends the data key's rows in the database's order through the column table: the
    // internal code, the trimmed code and split code and the key made of them, every
    // column (the conditional ones only under their flag), the links resolved to the code
    // tables' codes and records (an unknown internal code gives an empty link), then the
    // table's own rules; ends with _fnEndRead. A value the checked reader refuses stops the
    // read with its error and the asset's code.
    void ReadRows(CVelkWndProcessingMsg* progress, const std::string& message, const RecordTable<Data>& columns);
    // The table's own rules for one row, after its columns and links and before it joins
    // the array; false leaves the row out of the table.
    virtual bool _fnReadRowRule(Block&, CVelkDBARecordset*) { return true; }
    // Replaces the data key's rows by the blocks in array order, DataCounter from 0, each
    // link stored as the linked record's internal code (empty for none).
    void WriteRows(CVelkWndProcessingMsg* progress, const std::string& message, const RecordTable<Data>& columns);

    static Block* AsBlock(CODEHEADER* r) { return static_cast<Block*>(r); }
    static const Data& DataOf(const CODEHEADER* r) { return static_cast<const Block*>(r)->DataRecord; }
    const SISANSYURUI* _fnSortSisanSyurui(const CODEHEADER* record) const override {
        return DataOf(record).SisanSyuruiRecord;
    }

private:
    static size_t CodeWidth(const std::string& code);
    void ReadRow(CheckedColumnReader& reader, const RecordTable<Data>& columns, Block& block);
    void WriteRow(CVelkDBARecordset* rs, const RecordTable<Data>& columns, Block& block, int32_t counter);
};

size_t SisanCodeWidth(const std::string& code);

template <class Data>
size_t CWQSisanTable<Data>::CodeWidth(const std::string& code) {
    return SisanCodeWidth(code);
}

}  // namespace wq
