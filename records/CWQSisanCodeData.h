// What the fixed, lease and small-amount asset tables share: the link to the data set,
// the asset key (code followed by split code), the read and write frames, the sort frame
// with its sort kinds, record maintenance by key and the widening of asset and split
// codes. Code lengths count CP932 bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "text/TrimRight.h"
#include "text/WqFormat.h"
#include "model/YMDDATA.h"
#include "data/CWQCodeData.h"
#include "data/CheckedColumnReader.h"
#include "model/RecordColumn.h"
#include "model/SISANSYURUI.h"
#include "model/SISANBLOCK.h"

namespace wq {

class CVelkDBARecordset;
class IRecordContext;

class CWQSisanCodeData : public CWQCodeData {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQSisanCodeData)

    void SetData(IRecordContext* data) { m_pData = data; }
    IRecordContext* GetWQData() const { return m_pData; }

    // Key order is sort kind 1.
    void SortGaibuCode() override;
    // A new asset under the key at the end of the array, with the next asset internal
    // code and the table's defaults; 0 and no change when the key exists.
    int32_t Insert(const std::string& code, const std::string& name) override;
    // Renames a record (key and name; its data and internal code stay); 0 when the old
    // key is missing or another record has the new one.
    int32_t Update(const std::string& oldCode, const std::string& newCode, const std::string& name) override;
    // Removes the first record of the array under the key; 0 when the key is missing.
    int32_t Delete(const std::string& code) override;
    void Read(CVelkWndProcessingMsg* progress) override;
    void Write(CVelkWndProcessingMsg* progress) override;
    // Asset tables have nothing to change for an individual and copy nothing here; their
    // carry-forward is an operation of its own.
    void ChangeKojinData() override {}
    void CopyData(CVelkWndProcessingMsg*) override {}

    // ----- Added by the asset tables, in this order -----
    // The split-code counterpart of ChangeCDLength: kind 0 zeros in front, 1 at the end.
    virtual int32_t ChangeBunkatuCDLength(int32_t before, int32_t after, int32_t kind);
    // Orders the array by the caller's order number and grouping (per table).
    virtual void DataSort(int32_t kind, int32_t grouping) = 0;
    // An empty split code stays empty; the key then ends in after zeros (left) or in its
    // zeros and the added ones (right).
    virtual void AddBunkatuCDLengthLeft(int32_t before, int32_t after);
    virtual void AddBunkatuCDLengthRight(int32_t before, int32_t after);

    // The year-end carry-forward of one asset table: from..to is the fiscal year being
    // closed, newStart the first day of the next one. The new start is passed rather than
    // read from the settings so that the closing year can stay wholly in the settings while
    // its closing values are recalculated.
    virtual void CopyData(CVelkWndProcessingMsg* progress, const YMDDATA& from, const YMDDATA& to,
                          const YMDDATA& newStart);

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
    // One warning naming every asset the tables noted, when there are any: the box lists
    // the first of them and counts the rest, the run's log gets the whole list. A read
    // begins a table's list afresh.
    static void ReportLeftOutRows(const std::vector<const CWQSisanCodeData*>& tables);

protected:
    // Notes a row left out for its unknown asset type; the read names every such row in
    // one warning when it ends, so no asset leaves the statements unnoticed.
    void _fnSkipRow(const std::string& sisanCode, const std::string& bunkatuCode,
                    const std::string& sisanSyuruiNaibuCode);
    // The warning box of the rows skipped by the read, when there are any.
    void _fnReportSkippedRows() const;
    // What the warning calls the table's assets.
    virtual const char* _fnAssetKindName() const { return "資産"; }
    // Whether an asset without its asset type is a complete record of the table: the
    // engine cannot calculate a fixed asset or a lease without one.
    virtual bool _fnKeepsRecordWithoutSisanSyurui() const { return false; }

    // ----- Per data record, written once by CWQSisanTable -----
    // A new block: header prepared, data record with the table's defaults.
    virtual std::unique_ptr<CODEHEADER> _fnNewRecord() = 0;
    virtual std::string& _fnSisanCode(CODEHEADER* record) = 0;
    virtual std::string& _fnBunkatuCode(CODEHEADER* record) = 0;

    // The YYYYMMDD a date sort kind (2 or 5) compares.
    virtual int32_t _fnSortYMD(const CODEHEADER* record, int32_t kind) const = 0;
    virtual const SISANSYURUI* _fnSortSisanSyurui(const CODEHEADER* record) const = 0;
    virtual bool _fnIsSortKind(int32_t kind) const { return kind >= 1 && kind <= 6; }
    virtual const char* _fnSortKindError() const;

    // The widenings of the base lengthen the asset code of the data record and keep each
    // key equal to that code followed by its split part; an asset code that would outgrow
    // the table's longest refuses the whole widening.
    std::string WidenedCode(CODEHEADER* record) override;
    void SetWidenedCode(CODEHEADER* record, const std::string& code) override;
    bool WidenedCodeFits(int32_t width, int32_t added) const override;

    IRecordContext* m_pData = nullptr;
    std::vector<SkippedRow> m_SkippedRows;
    std::vector<LeftOutRow> m_LeftOutRows;

private:
    int32_t _fnSortComparaChecked(const CODEHEADER* earlier, const CODEHEADER* later, int32_t kind) const;
    // Kind 0 left, 1 right.
    void _fnWidenBunkatuCodes(int32_t before, int32_t after, int32_t kind);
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

    // A copy of the data record under the key; "NOT EXIST SISANCODE [key]" when the table
    // has none.
    Data GetSisanData(const std::string& key) const {
        WQ_TRY { return *_fnExistingData(key); }
        WQ_CATCH("GetSisanData()");
    }
    // Overwrites the data record under the key, with the same error; 1.
    int32_t SetSisanData(const std::string& key, const Data& data) {
        WQ_TRY {
            Data* target = _fnExistingData(key);
            *target = data;
            _fnAfterSetData(*target);
            return 1;
        }
        WQ_CATCH("SetSisanData()");
    }
    // A new asset's data: every member zero or empty, then the table's defaults.
    void SetSisanDataDEF(Data* data) const {
        WQ_TRY {
            if (data == nullptr) throw CreateException(std::string("STRUCT POINTER ERROR[ ") + _fnDataName() + " ]");
            *data = Data{};
            _fnDataDefaults(*data);
        }
        WQ_CATCH("SetSisanDataDEF()");
    }
    // "資産コード[…]　名称[…]" of the first asset that links to the code-table record by
    // its pointer or, for a link kept as its code only, by its code; empty when none does.
    // link names the code table the record belongs to.
    std::string UserOf(const CODEHEADER& record, ColumnLink link) const;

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
    // Replaces the data key's rows by the blocks in array order, DataCounter from 0 over
    // the rows stored, each link stored as the linked record's internal code (empty for
    // none). Records kept out of saving (HozonJogaiFlag 1) are passed over. Every record
    // is checked before the first row is deleted: an asset without its asset type, where
    // the table needs one, refuses the save by its code and the rows stay as they were.
    // Opens no transaction: the data set's save holds one around every table.
    void WriteRows(CVelkWndProcessingMsg* progress, const std::string& message, const RecordTable<Data>& columns);

    // Names the data record in errors ("SISAN").
    virtual const char* _fnDataName() const = 0;
    // The table's defaults over an all-zero data record.
    virtual void _fnDataDefaults(Data&) const {}
    // The table's rule after SetSisanData copied a record in.
    virtual void _fnAfterSetData(Data&) const {}

    std::unique_ptr<CODEHEADER> _fnNewRecord() override {
        std::unique_ptr<Block> b = NewBlock();
        SetSisanDataDEF(&b->DataRecord);
        return b;
    }
    std::string& _fnSisanCode(CODEHEADER* record) override { return AsBlock(record)->DataRecord.SisanCode; }
    std::string& _fnBunkatuCode(CODEHEADER* record) override { return AsBlock(record)->DataRecord.SisanBukatuCode; }

    static Block* AsBlock(CODEHEADER* r) { return static_cast<Block*>(r); }
    static const Data& DataOf(const CODEHEADER* r) { return static_cast<const Block*>(r)->DataRecord; }
    const SISANSYURUI* _fnSortSisanSyurui(const CODEHEADER* record) const override {
        return DataOf(record).SisanSyuruiRecord;
    }

private:
    static size_t CodeWidth(const std::string& code);
    Data* _fnExistingData(const std::string& key) const {
        if (IsExist(key) != 1) throw CreateException(Format("NOT EXIST SISANCODE [%s]", key));
        return GetDataFromCode(key);
    }
    // Throws naming every asset the save would lose, before anything is deleted.
    void _fnCheckBeforeWrite() const;
    // keys: the columns of the asset code and split code, which are trimmed; places: where
    // the statement holds each column, in the column table's order.
    void ReadRow(CheckedColumnReader& reader, const RecordTable<Data>& columns,
                 const std::vector<CheckedColumnReader::Slot>& places, Block& block,
                 const RecordColumn<Data>* const (&keys)[2]);
    void WriteRow(CVelkDBARecordset* rs, const RecordTable<Data>& columns, Block& block, int32_t counter);
};

size_t SisanCodeWidth(const std::string& code);

// "資産コード[code-split]　名称[name]" on a line of its own, for errors about one asset.
template <class Data>
std::string AssetWhere(const CODEHEADER& header, const Data& r) {
    const std::string code = r.SisanBukatuCode.empty() ? r.SisanCode : r.SisanCode + "-" + r.SisanBukatuCode;
    return Format("\n資産コード[%s]　名称[%s]", code.empty() ? header.Code : code, r.SisanMeishou);
}

template <class Data>
size_t CWQSisanTable<Data>::CodeWidth(const std::string& code) {
    return SisanCodeWidth(code);
}

}  // namespace wq
