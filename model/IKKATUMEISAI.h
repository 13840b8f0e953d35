// The data record of one lump-sum asset detail line: an item written off over three
// years together with the other items of its fiscal year. Holds the columns of the table
// WqIkkatuMeisai, the office and department links, the business-use part computed on
// reading and the working fields of the totals. Amounts are yen as double.
#pragma once

#include <cstdint>
#include <string>

#include "model/YMDDATA.h"
#include "model/CodeTableRecords.h"
#include "model/RecordColumn.h"
#include "model/IDOUDATA.h"
#include "model/IKKATUGOUKEI.h"

namespace wq {

struct IKKATUMEISAI {
    // 1 while the line counts into the catch-all totals row.
    int32_t SonotaFlag = 0;
    std::string MeisaiSortKey;
    // A copy of the block's Code; lump-sum lines have no split code.
    std::string SisanCode;
    // 1 settled in the accounts, 2 adjusted in the return; selects the totals list.
    int32_t ShoukyakuHousiki = 0;
    std::string HonsitenCode;
    HONSITEN* HonsitenRecord = nullptr;
    std::string BumonCode;
    BUMON* BumonRecord = nullptr;
    std::string SisanMeishou;
    YMDDATA SyutokuNengappi;
    YMDDATA KyouyouNengappi;
    // 1: carried in with an opening balance, belongs to its totals row by counter.
    int32_t KisyuchoubokakakuInputKubun = 0;
    // DataCounter of the totals row; -1 whenever KisyuchoubokakakuInputKubun is 0.
    int32_t IkkatuGoukeiDataCounter = 0;
    std::string MeisaiCounterKey;
    std::string Suuryou;
    std::string Tanni;
    double Syutokukakaku = 0;
    double JigyouSenyouSyutokukakaku = 0;
    std::string JigyouSenyouWariaiBunsi;
    std::string JigyouSenyouWariaiBunbo;
    double JigyouSenyouWariai = 0;
    std::string JigyouSenyouWariaiText;
    std::string Memo1;
    std::string Memo2;
    std::string Memo3;
    // The line's share of its totals row, filled only for the annex forms.
    IKKATUGOUKEI MeisaiBunpai;
    std::string HanbaikanrihiBunsi;
    std::string HanbaikanrihiBunbo;
    std::string SeizougenkaBunsi;
    std::string SeizougenkaBunbo;
    std::string EigyougaihiyouBunsi;
    std::string EigyougaihiyouBunbo;
    int32_t IdouJissiFlag = 0;
    std::string IdouMaeHonsitenCode;
    HONSITEN* IdouMaeHonsitenRecord = nullptr;
    std::string IdouMaeBumonCode;
    BUMON* IdouMaeBumonRecord = nullptr;
    IdouSlots<IKKATUIDOUDATA> Idou;
    int32_t IdouTukiKeijyou = 0;
};

// The 82 columns of WqIkkatuMeisai in the reader's fetch order.
const RecordTable<IKKATUMEISAI>& IkkatuMeisaiColumns();

}  // namespace wq
