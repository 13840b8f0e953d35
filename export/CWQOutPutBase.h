// The base of the statement-line builders: it collects the records that its output kind
// selects into lines, runs the build steps of a statement in their fixed order and owns
// the lines, their group totals and the calculators that recalculate the line copies.
// Amounts are yen as double; dates are YYYYMMDD numbers; texts are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/CLeaseSisanCalc.h"
#include "calc/CShougakuSisanCalc.h"
#include "calc/CSisanCalc.h"
#include "core/CComObject.h"
#include "model/PRLINE.h"
#include "model/RecordArena.h"

namespace wq {

class CWQData;
struct KANYOSAKI;

// One part of a group's totals: 0 every asset, 1 those disposed by the calculation date,
// 2 the rest. Title and label are what the total lines of the part show.
struct GOUKEIPART {
    int32_t Flag = 0;
    std::string Title;
    std::string Label;
    SISAN Goukei;
};

struct GOUKEIBLOCK {
    std::array<GOUKEIPART, 3> Part;
};

class CWQOutPutBase : public CComObject {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQOutPutBase)

    CWQOutPutBase() = default;
    ~CWQOutPutBase() override;
    CWQOutPutBase(const CWQOutPutBase&) = delete;
    CWQOutPutBase& operator=(const CWQOutPutBase&) = delete;

    void SetData(CWQData* data) { _m_Data = data; }
    CWQData* GetData() const { return _m_Data; }
    void SetOutPutKind(int32_t kind) { _m_OutPutKind = kind; }
    int32_t GetOutPutKind() const { return _m_OutPutKind; }

    // ----- The steps of a statement -----
    // Starts from no lines, sets up the calculators, collects, recalculates and drops,
    // sorts, fills every line and adds titles, totals and summaries.
    virtual void MakeData();
    virtual void SetCalcInfo() = 0;
    virtual int32_t DataSort() = 0;
    virtual void DataCut() = 0;
    virtual void MakeLineData(PRLINE* line) = 0;
    virtual void AddGoukeiData() = 0;
    // True for a line whose items MakeLineData fills from the line's own values, the
    // settings and the rate tables alone, adding no line: such lines may be filled on
    // several threads at once.
    virtual bool LineStandsAlone(const PRLINE&) const { return false; }

    // ----- Lines -----
    int32_t GetLineCount() const { return static_cast<int32_t>(_m_LineArray.size()); }
    // "指定のインデックスが不正です。" past the last line; std::invalid_argument below 0.
    PRLINE* GetLineDataPtr(int32_t index) const;
    // Releases every line and every group total.
    void ClearData();
    // Releases what the line owns and resets it; the line itself stays with its owner. A
    // totals or sum record the line only points at is left alone.
    void ClearData(PRLINE* line);

    // ----- Items and totals keys -----
    // Registers an item; a later one of the same id on the same line replaces it.
    void MakePRItem(PRLINE* line, int32_t id, const std::string* text);
    void MakePRItem(PRLINE* line, int32_t id, const double* amount);
    void MakePRItem(PRLINE* line, int32_t id, const int32_t* number);
    // An item of kind 4 (no value) or 5 (text kept in the line's TextMap).
    void MakePRItem(PRLINE* line, int32_t id, int32_t kind);
    // The text of a kind-5 item: TextMap[id] := text and the item.
    void MakePRText(PRLINE* line, int32_t id, const std::string& text);
    void SetGoukeiKey(PRLINE* line, int32_t index, const std::string& key);

    // 1 when the asset counts as disposed on the date (YYYYMMDD).
    int32_t IsJyokyakuZumi(int32_t date, const SISAN* data) const;
    int32_t IsJyokyakuZumi(int32_t date, const SISANLINE* data) const;
    // Gives an asset line what it keeps of its recalculated record, with the engine's
    // answers about it; the record itself can then be reused for the next asset.
    void KeepSisanLine(PRLINE* line, SISAN* calculated);
    // Adds an asset's data, or what its line kept of it, into a totals record.
    void SisanGoukeiCalc(const SISAN* data, SISAN* goukei);
    void SisanGoukeiCalc(const SISANLINE* data, SISAN* goukei);

    CSisanCalc* GetSisanCalc() { return &_m_SisanCalc; }
    CShougakuSisanCalc* GetShougakuSisanCalc() { return &_m_ShougakuSisanCalc; }
    SHOUGAKUSISAN* GetShougakuGoukei() { return &_m_ShougakuGoukei; }
    // The date as era text: short era name, " y.mm.dd" with blanks for what is 0.
    std::string GetWarekiText(const YMDDATA& date) const;

protected:
    // The business settings of the data set; "[SetData()]..." without one.
    KANYOSAKI& Kanyosaki() const;
    // A new zero-filled line of a type; the caller places it.
    static std::unique_ptr<PRLINE> NewLine(int32_t type);
    // The group totals block of a key; null when none was made.
    GOUKEIBLOCK* FindGoukei(const std::string& key) const;

    CWQData* _m_Data = nullptr;
    std::vector<std::unique_ptr<PRLINE>> _m_LineArray;
    // What the asset lines keep, one place per collected asset in one block: a hundred
    // thousand separate allocations in the heap the recalculation churns cost more than
    // the copies. A line's place is set when it is collected and filled by KeepSisanLine.
    std::vector<SISANLINE, LargeArrayAllocator<SISANLINE>> _m_SisanLines;
    std::map<std::string, std::unique_ptr<GOUKEIBLOCK>> _m_GoukeiMap;
    std::vector<GOUKEIBLOCK*> _m_GoukeiArray;
    CSisanCalc _m_SisanCalc;
    CShougakuSisanCalc _m_ShougakuSisanCalc;
    SHOUGAKUSISAN _m_ShougakuGoukei;
    CLeaseSisanCalc _m_LeaseSisanCalc;
    int32_t _m_OutPutKind = 0;

private:
    template <class Data>
    void AddSisanGoukei(const Data* data, SISAN* goukei);
    void CollectLines();
    void MakeLinesData();
    void CollectSisan();
    void CollectIkkatuMeisai();
    void CollectIkkatuGoukei(int32_t method, bool withSonota);
    void CollectShougakuSisan();
    void CollectLeaseSisan();
    PRITEM& NewItem(PRLINE* line, int32_t id, int32_t kind);
    // True when the line's SisanData is its place in _m_SisanLines.
    bool HasSisanLinePlace(const PRLINE* line) const;
};

}  // namespace wq
