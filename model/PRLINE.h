// One line of the depreciation statement and its output values. A line keeps its own copy
// of the record it stands for (of a fixed asset only what the statement reads of it, or a
// totals record's copy) and its values as items keyed by numeric item id (9100 to 60300).
// Amounts are yen as double; texts are UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "model/IKKATUGOUKEI.h"
#include "model/ItemIdMap.h"
#include "model/IKKATUMEISAI.h"
#include "model/LEASESISAN.h"
#include "model/RecordArena.h"
#include "model/SHOUGAKUSISAN.h"
#include "model/SISAN.h"
#include "model/SISANBLOCK.h"
#include "model/SISANLINE.h"

namespace wq {

// Line types (GyouKubun).
constexpr int32_t GYOU_SISAN = 1;
constexpr int32_t GYOU_GOUKEI = 2;
constexpr int32_t GYOU_TITLE = 3;
constexpr int32_t GYOU_SPACE = 4;
constexpr int32_t GYOU_IKKATUMEISAI = 5;
constexpr int32_t GYOU_IKKATUGOUKEI = 7;
constexpr int32_t GYOU_SHOUGAKU = 9;
constexpr int32_t GYOU_SHOUGAKUGOUKEI = 11;
constexpr int32_t GYOU_LEASE = 12;
// The highest type a container accepts.
constexpr int32_t GYOU_MAX = 13;

// Value kinds of an item (KoumokuKubun).
constexpr int32_t KOUMOKU_TEXT = 1;
constexpr int32_t KOUMOKU_KINGAKU = 2;
constexpr int32_t KOUMOKU_INT = 3;
constexpr int32_t KOUMOKU_NONE = 4;
constexpr int32_t KOUMOKU_TEXTMAP = 5;

// Item ids shared by the column builders, the export file and the print-item registry.
namespace item {
constexpr int32_t SisanMeiJyoudan = 9100;
constexpr int32_t SisanMei2 = 9200;
constexpr int32_t SisanMeiGedan = 9300;
constexpr int32_t SyutokuGengou = 10100;
constexpr int32_t SyutokuNengetu = 10200;
constexpr int32_t SuuryouTani = 12000;
constexpr int32_t Suuryou = 13000;
constexpr int32_t TaiyouNensu = 14000;
constexpr int32_t SyoukyakuHouhou = 15000;
constexpr int32_t SyoukyakuRitu = 16000;
constexpr int32_t KaiteiSyoukyakuRitu = 16100;
constexpr int32_t KaiteiRituKakko = 16500;
constexpr int32_t SyoukyakuKikan = 17000;
constexpr int32_t JigyouSenyuWariai = 19000;
constexpr int32_t SyutokuKingaku = 20000;
constexpr int32_t SyoukyakuHosyougaku = 22000;
constexpr int32_t SyoukyakuKisoKingaku = 31000;
constexpr int32_t FutuuSyoukyakuhi = 34000;
constexpr int32_t KaiteiFutuuSyoukyakuhi = 34100;
constexpr int32_t FutuuSyoukyakuhiKakko = 34500;
constexpr int32_t SyoukyakuhiKei = 35000;
constexpr int32_t WarimasiSyoukyakuhi = 36100;
constexpr int32_t HituyouKeihi = 38000;
constexpr int32_t MisyoukyakuZandaka = 41000;
constexpr int32_t TekiyouJyoudan = 48000;
constexpr int32_t TekiyouGedan = 49000;
constexpr int32_t GoukeiTitle = 60100;
constexpr int32_t TitleHeading = 60200;
constexpr int32_t GoukeiLabel = 60300;
}  // namespace item

// One output value. Value points into the line's record copy, a totals or sum record, or
// the line itself, and is never owned; kinds 4 and 5 hold no pointer.
struct PRITEM {
    using Pointer = std::variant<std::monostate, const std::string*, const double*, const int32_t*>;
    int32_t KoumokuKubun = 0;
    int32_t KoumokuNo = 0;
    Pointer Value;
};

using PRITEMMAP = ItemIdMap<PRITEM>;
using PRTEXTMAP = ItemIdMap<std::string>;
using PRGOUKEIKEY = std::array<std::string, 4>;

struct PRLINE {
    int32_t GyouKubun = 0;
    // The table records a line was made from are never owned; the *Data pointers show
    // either the line's own copy (held below) or a record that belongs to somebody else.
    SISANBLOCK<SISAN>* SisanRecord = nullptr;
    SISANLINE* SisanData = nullptr;
    SISANBLOCK<IKKATUMEISAI>* IkkatuMeisaiRecord = nullptr;
    IKKATUMEISAI* IkkatuMeisaiData = nullptr;
    IKKATUGOUKEI* IkkatuGoukeiRecord = nullptr;
    IKKATUGOUKEI* IkkatuGoukeiData = nullptr;
    SISANBLOCK<SHOUGAKUSISAN>* ShougakuSisanRecord = nullptr;
    SHOUGAKUSISAN* ShougakuSisanData = nullptr;
    SISANBLOCK<LEASESISAN>* LeaseSisanRecord = nullptr;
    LEASESISAN* LeaseSisanData = nullptr;
    // Null on title and blank lines.
    std::unique_ptr<PRITEMMAP> ItemMap;
    std::unique_ptr<PRTEXTMAP> TextMap;
    // Made by the first SetGoukeiKey of the line.
    std::unique_ptr<PRGOUKEIKEY> GoukeiKey;
    int32_t KaipageFlag = 0;
    int32_t SoukeiFlag = 0;
    // Small-amount summary: 0 one line, 1 acquired before 20060401, 2 from that day.
    int32_t BunkatuKubun = 0;
    double KaiteiFutuuShoukyakuhi = 0;

    // The copy this line owns: the record of its own type, what the statement keeps of a
    // recalculated asset, or the copy of a group or grand total.
    std::unique_ptr<SISANLINE> OwnSisan;
    std::unique_ptr<IKKATUMEISAI> OwnIkkatuMeisai;
    std::unique_ptr<IKKATUGOUKEI> OwnIkkatuGoukei;
    std::unique_ptr<SHOUGAKUSISAN> OwnShougakuSisan;
    std::unique_ptr<LEASESISAN> OwnLeaseSisan;

    // A statement holds a line per asset.
    static void* operator new(std::size_t size) { return record_arena::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { record_arena::Release(block, size); }
};

}  // namespace wq
