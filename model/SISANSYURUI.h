// The asset-type record: classification, default methods, expense split and accounts of
// one asset type, with the per-type input candidate lists. Ratio texts are decimal
// numbers as entered ("000000.00"); byte columns are held in 32-bit integers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/CODEHEADER.h"

namespace wq {

// One candidate list: texts in their order, and the same texts for duplicate tests.
struct RIREKILIST {
    std::vector<std::string> Texts;
    std::unordered_set<std::string> Index;
};

struct SISANSYURUI : CODEHEADER {
    static constexpr int kRirekiKinds = 7;

    int32_t PRFlag12 = 0;
    int32_t PRFlag13 = 0;
    int32_t PRFlag14 = 0;
    int32_t PRFlag15 = 0;
    int32_t PRFlag16 = 0;
    // The export's choice of the type, kept beside PRFlag2; no column.
    int32_t SyuturyokuFlag = 0;
    int32_t BunriuKubun = 0;
    int32_t Shoukyakukubun = 0;
    int32_t ShoukyakuHouhou = 0;
    int32_t JhokyakuHouhou = 0;
    int32_t ZanzonWariai = 0;
    int32_t KanouGendogaku = 0;
    int32_t ShoukyakuSisanSyurui = 0;
    std::string HanbaikanrihiBunsi;
    std::string HanbaikanrihiBunbo;
    std::string SeizougenkaBunsi;
    std::string SeizougenkaBunbo;
    std::string EigyougaihiyouBunsi;
    std::string EigyougaihiyouBunbo;
    int32_t SeibutuKubun = 0;
    std::string HanbaikanrihiCode;
    std::string HanbaikanrihiName;
    std::string SeizougenkaCode;
    std::string SeizougenkaName;
    std::string EigyougaihiyouCode;
    std::string EigyougaihiyouName;
    std::string KasikataCode;
    std::string KasikataName;
    std::array<RIREKILIST, kRirekiKinds> Rireki;
};

}  // namespace wq
