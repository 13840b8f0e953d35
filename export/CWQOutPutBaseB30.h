// The line builder of the depreciation statement that the export hands over: fixed-asset
// lines and lump-sum rows recalculated as of the calculation date, filtered by the
// conditions, ordered, grouped with totals and followed by the small-amount summary.
// Amounts are yen as double; dates are YYYYMMDD numbers; texts are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "export/CWQOutPutBase.h"

namespace wq {

class CWQOutPutBaseB30 : public CWQOutPutBase {
public:
    WQ_DECLARE_RUNTIME_CLASS(CWQOutPutBaseB30)

    // Output kind 3: fixed assets, then lump-sum rows.
    CWQOutPutBaseB30();

    void SetCalcInfo() override;
    int32_t DataSort() override;
    void DataCut() override;
    void MakeLineData(PRLINE* line) override;
    // An asset line reads its own kept values, the settings, the date calculator and the
    // rate tables, and writes only its own items.
    bool LineStandsAlone(const PRLINE& line) const override { return line.GyouKubun == GYOU_SISAN; }
    void AddGoukeiData() override;
    virtual void AddShougakuData();

    // ----- Statement totals: 0 every kept line, 1 disposed by the calculation date, 2 the
    // year-end rest -----
    void GetGoukeiData(int32_t index, SISAN* out) const;
    int32_t GetJyokyakuGoukeiFlag() const { return _m_JyokyakuGoukeiFlag; }
    int32_t GetKimatuGoukeiFlag() const { return _m_KimatuGoukeiFlag; }
    void SetAutoRendou(int32_t on) { _m_AutoRendou = on; }
    const SHOUGAKUSISAN& GetShougakuGoukeiMae() const { return _m_ShougakuGoukeiMae; }
    const SHOUGAKUSISAN& GetShougakuGoukeiAto() const { return _m_ShougakuGoukeiAto; }

    // ----- Selection -----
    // 1 keeps an asset line.
    int32_t _fnGetStatusDataCut(SISAN* data);
    // 1 when the asset's type is selected; writes the level-1 grouping key.
    int32_t _fnDataCutSisanSyurui(SISAN* data, int32_t level);
    // 1 keeps a lump-sum row.
    int32_t _fnGetStatusDataCutIkkatu(IKKATUGOUKEI* row);
    void _fnGoukeiKasanIkkatu(PRLINE* line);
    void _fnSetRendouTaisyou();

protected:
    // ----- Recalculation of one copy as of the calculation date -----
    // The asset as the statement shows it: one disposed of after the year's end as held
    // all year (its disposal taken out of the copy), then _fnCalcSisan.
    void _fnCalcSisanForStatement(SISAN* data);
    virtual void _fnCalcSisan(SISAN* data);
    virtual void _fnCalcIkkatuGoukei(IKKATUGOUKEI* row);
    virtual void _fnCalcLeaseSisan(LEASESISAN* rec);

    // 1 when a record whose own link target is this passes the export's link choice.
    int32_t _fnIsRendou(int32_t kessansyoRendousaki) const;

    // ----- Order -----
    int32_t _Sort(int32_t mode, int32_t descending);
    int32_t _SortCompara(int32_t i, int32_t j, int32_t mode, int32_t descending);
    int32_t _SortComparaCase1(int32_t i, int32_t j);
    int32_t _SortComparaCase2(int32_t i, int32_t j, int32_t descending);
    int32_t _SortComparaCase3(int32_t i, int32_t j);
    int32_t _SortComparaCase4(int32_t i, int32_t j, int32_t descending);

    // ----- Titles and group totals -----
    void _fnGoukeiKasan(PRLINE* line);
    void _fnGoukeiKasanMeisai(PRLINE* line, const std::string& key, const std::string& title);
    std::string _fnGoukeiKasanMeisaiSisanBunrui(PRLINE* line, const std::string& key);
    int32_t _fnAddtitleMain(int32_t index, int32_t level);
    int32_t _fnAddtitle(PRLINE* line, int32_t index, int32_t level);
    int32_t _fnInsertGoukei(int32_t index, PRLINE* previous, int32_t previousIndex);
    void _fnMakeIndexArray(std::vector<std::string>& keys, int32_t index, PRLINE* previous);
    int32_t _fnAddLastGoukei(PRLINE* line);
    // The total lines of one block inserted from position at; their number.
    int32_t _fnMakeGoukeiLines(GOUKEIBLOCK* block, int32_t at);

    std::array<SISAN, 3> _m_Goukei;
    int32_t _m_JyokyakuGoukeiFlag = 0;
    int32_t _m_KimatuGoukeiFlag = 0;
    SHOUGAKUSISAN _m_ShougakuGoukeiMae;
    SHOUGAKUSISAN _m_ShougakuGoukeiAto;
    int32_t _m_AutoRendou = 0;

private:
    // The lines' sort keys, taken once before a sort.
    struct SortKey {
        std::string code;
        std::string type;
        int32_t date = 0;
    };
    int32_t CompareKeys(const SortKey& a, const SortKey& b, int32_t mode, int32_t descending) const;
    SortKey MakeSortKey(const PRLINE* line) const;

    // ----- The column builders, in the order MakeLineData runs them -----
    void _fnMakeSisanMeiJyoudan(PRLINE* line);
    void _fnMakeSisanMeiGedan(PRLINE* line);
    void _fnMakeSyutokuGengou(PRLINE* line);
    void _fnMakeSyutokuNengetu(PRLINE* line);
    void _fnMakeSuuryouTani(PRLINE* line);
    void _fnMakeSuuryou(PRLINE* line);
    void _fnMakeTaiyouNensu(PRLINE* line);
    void _fnMakeSyoukyakuHouhou(PRLINE* line);
    void _fnMakeSyoukyakuRitu(PRLINE* line);
    void _fnMakeSyoukyakuKikan(PRLINE* line);
    void _fnMakeJigyouSenyuWariai(PRLINE* line);
    void _fnMakeSyutokuKingaku(PRLINE* line);
    void _fnMakeSyoukyakuHosyougaku(PRLINE* line);
    void _fnMakeSyoukyakuKisoKingaku(PRLINE* line);
    void _fnMakeFutuuSyoukyakuhi(PRLINE* line);
    void _fnMakeSyoukyakuhiKei(PRLINE* line);
    void _fnMakeWarimasiSyoukyakuhi(PRLINE* line);
    void _fnMakeHituyouKeihi(PRLINE* line);
    void _fnMakeMisyoukyakuZandaka(PRLINE* line);
    void _fnMakeTekiyouJyoudan(PRLINE* line);
    void _fnMakeTekiyouGedan(PRLINE* line);
    // The name-row item (9100 or 9300) of an asset line for a name-row choice.
    void _fnMakeSisanMeiItem(PRLINE* line, int32_t id, int32_t choice);
    // The period date of a lump-sum row or summary line, moved into the new era.
    YMDDATA _fnGetKikanDate(const PRLINE* line) const;
    // The revised-rate test of an asset or totals record.
    static bool _fnIsKaiteiShoukyaku(const SISANLINE* data);
};

}  // namespace wq
