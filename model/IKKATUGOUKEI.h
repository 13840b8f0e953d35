// One row of lump-sum totals: the items of one fiscal year and accounting method, written
// off over three years. Holds the stored entries of the table WqIkkatuGoukei and the
// amounts the totals calculation works out. Amounts are yen as double.
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"
#include "model/RecordColumn.h"

namespace wq {

struct IKKATUGOUKEI {
    // 1 marks the catch-all row of its list, for lines that belong to no stored row.
    int32_t SonotaKubun = 0;
    // 1 settled in the accounts, 2 adjusted in the return.
    int32_t ShoukyakuHousiki = 0;
    YMDDATA NendoFrom;
    YMDDATA NendoTo;
    int32_t SyutokukakakuInputKubun = 0;
    double SyutokukakakuGoukei = 0;
    // The base of the year's limit.
    double JigyouSenyouSyutokukakakuGoukei = 0;
    double SyutokukakakuInput = 0;
    int32_t ShoukyakuTukisuuInputKubun = 0;
    int32_t ShoukyakuTukisuuInput = 0;
    int32_t ShoukyakuTukisuu = 0;
    double KisyuMisannyugaku = 0;
    int32_t ToukiGendogakuInputKubun = 0;
    double ToukiGendogaku = 0;
    double ToukiGendogakuInput = 0;
    int32_t ToukiSannyuugakuInputKubun = 0;
    double ToukiSannyuugaku = 0;
    double ToukiSannyuugakuInput = 0;
    // Amount included minus the limit; negative when short.
    double GendoChoukagaku = 0;
    double Zenkikurikosi = 0;
    int32_t YouninngakuInputKubun = 0;
    double Youninngaku = 0;
    double YouninngakuInput = 0;
    double Yokikurikosi = 0;
    double Misyoukyakuzandaka = 0;
    double SannyuugakuRuikei = 0;
    double KurikosiSagaku = 0;
    // Kept in the stored form of the encoded name columns; never decoded here.
    std::string CmEN16_HisouzokuHiGappeiHojin;
    // 1: carried in with opening balances; its lines name it by DataCounter.
    int32_t KisyuchoubokakakuInputKubun = 0;
    int32_t DataCounter = 0;
    int32_t KessansyoRendousaki = 0;
};

// The 19 columns of WqIkkatuGoukei in the reader's fetch order.
const RecordTable<IKKATUGOUKEI>& IkkatuGoukeiColumns();

}  // namespace wq
