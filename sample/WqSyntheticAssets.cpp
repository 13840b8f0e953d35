// The synthetic business's rows, drawn from a fixed random sequence over shares of asset
// types and methods like a small trading and manufacturing business's, and written row by
// row through the database object's column writers as the sample's assets are.
#include "sample/WqSyntheticAssets.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include "core/CWQDB.h"
#include "text/WqFormat.h"
#include "sample/WqSampleRows.h"

namespace wq {
namespace {

constexpr int32_t kFirstSmallItem = 8000001;
// The first year the assets are bought in; the business began before it.
constexpr int32_t kFirstYear = 1994;
// The old rules apply to assets bought before this day.
constexpr int32_t kNewRules = 20070401;
// 250% declining balance until this day, 200% from it.
constexpr int32_t kRate200 = 20120401;

struct TypeProfile {
    int32_t type;      // internal code of the asset type 01..08
    int32_t share;     // percent of the fixed assets
    int32_t lifeFrom;  // years
    int32_t lifeTo;
    int32_t costFrom;  // thousands of yen
    int32_t costTo;
    const char* names[3];
};

const TypeProfile kProfiles[] = {
    {1, 8, 22, 50, 5000, 80000, {"店舗", "倉庫", "事務所"}},
    {2, 8, 8, 18, 300, 5000, {"空調設備", "電気設備", "給排水設備"}},
    {3, 6, 10, 30, 300, 8000, {"駐車場舗装", "看板", "塀"}},
    {4, 15, 7, 17, 500, 30000, {"加工機械", "包装機", "製造設備"}},
    {5, 15, 3, 6, 800, 6000, {"配送用車両", "営業車", "フォークリフト"}},
    {6, 40, 2, 15, 100, 3000, {"パソコン", "複合機", "陳列什器"}},
    {7, 5, 5, 5, 300, 5000, {"販売管理ソフト", "会計ソフト", "受注システム"}},
    {8, 3, 0, 0, 5000, 100000, {"事業用土地", "駐車場用地", "資材置場"}},
};

// Methods as the asset table stores them.
constexpr int32_t kNone = 0, kDeclining = 1, kStraight = 2, kEqual = 3, kOneTime = 4, kArbitrary = 6;

class Draw {
public:
    int32_t Between(int32_t from, int32_t to) { return std::uniform_int_distribution<int32_t>(from, to)(random_); }
    int32_t Percent() { return Between(0, 99); }
    // A day of the year that is not after the 28th, so every month has it.
    int32_t DayOf(int32_t year) { return year * 10000 + Between(1, 12) * 100 + Between(1, 28); }

private:
    std::mt19937 random_{20231231};
};

const TypeProfile& PickProfile(Draw& draw) {
    int32_t roll = draw.Percent();
    for (const TypeProfile& p : kProfiles) {
        if (roll < p.share) return p;
        roll -= p.share;
    }
    return kProfiles[0];
}

// The rate in thousandths the asset's value is carried into the year with: rounded as the
// statutory tables are closely enough for an opening value the program recalculates from.
int32_t CarryRate(int32_t method, int32_t life, int32_t acquired) {
    if (method == kStraight || method == kArbitrary) return static_cast<int32_t>(std::ceil(1000.0 / life));
    if (method != kDeclining) return 0;
    double rate = acquired < kNewRules ? 1000.0 * (1 - std::pow(0.1, 1.0 / life))
                  : acquired < kRate200 ? 2500.0 / life
                                        : 2000.0 / life;
    return std::min(1000, static_cast<int32_t>(std::lround(rate)));
}

struct Asset {
    int32_t type = 0;
    const char* name = "";
    int32_t method = kNone;
    int32_t life = 0;
    double cost = 0;
    int32_t acquired = 0;
};

// Type, method, life, cost and purchase day of the next fixed asset. Buildings and
// software are depreciated straight-line, fixtures and structures bought from April 2016
// too; tools are now and then written off at once or in equal instalments over three
// years, machinery now and then by an amount of the owner's choice.
Asset NextAsset(Draw& draw, int32_t fy) {
    const TypeProfile& p = PickProfile(draw);
    Asset a;
    a.type = p.type;
    a.name = p.names[draw.Between(0, 2)];
    a.life = p.lifeFrom == 0 ? 0 : draw.Between(p.lifeFrom, p.lifeTo);
    a.cost = draw.Between(p.costFrom, p.costTo) * 1000.0;
    a.acquired = draw.DayOf(draw.Between(kFirstYear, fy));
    const int32_t roll = draw.Percent();
    switch (p.type) {
        case 8:
            a.method = kNone;
            break;
        case 1:
        case 7:
            a.method = kStraight;
            break;
        case 2:
        case 3:
            a.method = a.acquired >= 20160401 || roll < 50 ? kStraight : kDeclining;
            break;
        case 4:
            a.method = roll < 5 && a.acquired < fy * 10000 ? kArbitrary : roll < 75 ? kDeclining : kStraight;
            break;
        case 5:
            a.method = roll < 75 ? kDeclining : kStraight;
            break;
        default:
            if (roll < 8) {
                a.method = kOneTime;
                a.cost = draw.Between(100, 299) * 1000.0;
                a.acquired = draw.DayOf(fy);
            } else if (roll < 16) {
                a.method = kEqual;
                a.life = 36;
                a.cost = draw.Between(100, 199) * 1000.0;
                a.acquired = draw.DayOf(draw.Between(fy - 2, fy));
            } else {
                a.method = roll < 60 ? kDeclining : kStraight;
            }
    }
    return a;
}

void WriteFixedAssets(CWQDB& db, const WqSampleYear& y, int32_t count, Draw& draw) {
    const int32_t fy = y.from / 10000;
    WqSampleRows rows(db, "WqSisan");
    for (int32_t index = 0; index < count; ++index) {
        const Asset a = NextAsset(draw, fy);
        const bool before = a.acquired < y.from;
        const bool oldRules = a.acquired < kNewRules;
        const bool depreciable = a.method != kNone;
        const int32_t kind = depreciable ? WqSampleDeclarationKind(a.type) : 0;
        rows.Begin();
        rows.Text("SisanNaibuCode", Format("%012d", index + 1));
        rows.Text("SisanCode", Format("%0*d", kSyntheticCodeWidth, index + 1));
        rows.Links(kind != 0);
        rows.Byte("IdouUmu", 0);
        rows.Text("SisanSyuruiNaibuCode", Format("%08d", a.type));
        rows.Text("SisanMeishou", Format("%s%d", a.name, index + 1));
        rows.EraDate("SyutokuNengappi", a.acquired);
        rows.EraDate("KyouyouNengappi", a.acquired);
        rows.Byte("CyutoKeisanKubun", 1);
        rows.Byte("Shoukyakukubun", depreciable ? 1 : 2);
        rows.Text("Suuryou", "1");
        rows.Byte("ShoukyakuHouhou", a.method);
        rows.Long("TaiyouNennsuu", a.life);
        rows.Long("TaiyouNennsuuCihouzei", a.life);
        rows.Byte("SyutokugakuInputKubun", 0);
        rows.Double("KaiteiSyutokugaku", a.cost);
        rows.Long("ZanzonInputRitu", oldRules ? 10 : 0);
        double opening = before ? a.cost : 0;
        const int32_t rate = CarryRate(a.method, a.life, a.acquired);
        if (before && rate > 0) {
            opening = WqSampleOpeningBookValue(a.cost, a.acquired, y.from, rate, a.method == kDeclining, oldRules);
        } else if (before && a.method == kEqual) {
            const int32_t held = (fy - a.acquired / 10000) * 12 + (1 - a.acquired / 100 % 100);
            opening = a.cost - std::floor(a.cost * held / a.life);
        }
        rows.Byte("KisyuchoubokakakuInputKubun", 0);
        rows.Double("Kisyuchoubokakaku", opening);
        const double ninni = a.method == kArbitrary ? std::floor(opening * 0.15 / 1000) * 1000 : 0;
        rows.Byte("NinniShoukyakuInputKubun", ninni > 0 ? 1 : 0);
        rows.Double("NinniShoukyakuInput", ninni);
        rows.Long("ShoukyakuJishiritu", 100);
        const int32_t use = draw.Percent();
        rows.Text("JigyouSenyouWariaiBunsi", use < 10 ? "50" : use < 25 ? "70" : "100");
        rows.Text("JigyouSenyouWariaiBunbo", "100");
        rows.ExpenseSplit();
        // One in twenty of the assets held before the year and depreciated by a rate leaves
        // during it: half sold, half scrapped.
        if (index % 20 == 7 && before && (a.method == kDeclining || a.method == kStraight)) {
            const bool sold = index % 40 == 7;
            rows.Byte("JyokyakuKubun", 1);
            rows.EraDate("JyokyakuNengappi", draw.DayOf(fy));
            rows.Byte("JyokyakuKeisanhouhou", 2);
            rows.Byte("JyokyakuSyurui", sold ? 2 : 1);
            if (sold) rows.Double("JyobaikyakuKakaku", std::floor(opening * 0.3 / 1000) * 1000);
        }
        rows.Byte("ShoukyakuSisanSyurui", kind);
        rows.End();
    }
}

// Twenty lump-sum items in each of the last three years, their business-use cost written
// off over three years, and the totals row of each year, this year's first.
void WriteIkkatu(CWQDB& db, const WqSampleYear& y, Draw& draw) {
    const int32_t fy = y.from / 10000;
    double senyou[3] = {0, 0, 0};
    {
        WqSampleRows rows(db, "WqIkkatuMeisai");
        int32_t naibu = 0;
        for (int32_t back = 0; back < 3; ++back) {
            for (int32_t i = 0; i < kSyntheticIkkatuPerYear; ++i) {
                const int32_t service = (fy - back) * 10000 + (i % 12 + 1) * 100 + 10;
                const double cost = draw.Between(100, 199) * 1000.0;
                const bool part = i % 5 == 4;
                rows.Begin();
                rows.Long("IkkatuGoukeiDataCounter", -1);
                rows.Text("SisanCode", Format("%d", 1001 + back * 100 + i));
                rows.Text("SisanNaibuCode", Format("%012d", ++naibu));
                rows.Byte("ShoukyakuHousiki", 1);
                rows.Text("HonsitenNaibuCode", kSampleHonsiten);
                rows.Text("BumonNaibuCode", kSampleBumon);
                rows.Text("SisanMeishou", Format("一括償却資産%d", naibu));
                rows.EraDate("SyutokuNengappi", service);
                rows.EraDate("KyouyouNengappi", service);
                rows.Text("Suuryou", "1");
                rows.Double("Syutokukakaku", cost);
                rows.Text("JigyouSenyouWariaiBunsi", part ? "60" : "100");
                rows.Text("JigyouSenyouWariaiBunbo", "100");
                rows.Byte("KisyuchoubokakakuInputKubun", 0);
                rows.ExpenseSplit();
                rows.End();
                senyou[back] += std::floor(cost * (part ? 60 : 100) / 100);
            }
        }
    }
    WqSampleRows rows(db, "WqIkkatuGoukei");
    for (int32_t back = 0; back < 3; ++back) {
        const double third = std::floor(senyou[back] / 3);
        rows.Begin();
        rows.Byte("ShoukyakuHousiki", 1);
        rows.Long("DataCounter", back);
        rows.DateColumn("NendoFrom", (fy - back) * 10000 + y.from % 10000);
        rows.DateColumn("NendoTo", (y.to / 10000 - back) * 10000 + y.to % 10000);
        rows.Byte("KisyuchoubokakakuInputKubun", 0);
        rows.Double("KisyuMisannyugaku", back == 0 ? 0 : senyou[back] - third * back);
        rows.End();
    }
}

void WriteShougaku(CWQDB& db, const WqSampleYear& y, int32_t count, Draw& draw) {
    const int32_t fy = y.from / 10000;
    WqSampleRows rows(db, "WqShougakuSisan");
    // The items of 100,000 yen or more stay within the special rule's yearly 3,000,000 yen,
    // as a business's must; the items drawn beyond it cost less than 100,000 yen.
    double counted = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t service = draw.DayOf(fy);
        double cost = draw.Between(30, 299) * 1000.0;
        if (cost >= 100000 && counted + cost > 3000000) cost = draw.Between(30, 99) * 1000.0;
        if (cost >= 100000) counted += cost;
        rows.Begin();
        rows.Text("SisanNaibuCode", Format("%012d", i + 1));
        rows.Text("SisanCode", Format("%0*d", kSyntheticCodeWidth, kFirstSmallItem + i));
        rows.Links(true);
        rows.Text("SisanSyuruiNaibuCode", Format("%08d", 6));
        rows.Byte("IdouUmu", 0);
        rows.Text("SisanMeishou", Format("少額資産%d", i + 1));
        rows.EraDate("SyutokuNengappi", service);
        rows.EraDate("KyouyouNengappi", service);
        rows.Text("Suuryou", "1");
        rows.Double("Syutokukakaku", cost);
        rows.Text("JigyouSenyouWariaiBunsi", i % 4 == 3 ? "50" : "100");
        rows.Text("JigyouSenyouWariaiBunbo", "100");
        rows.Long("TaiyouNennsuu", 4);
        rows.ExpenseSplit();
        rows.Byte("ShoukyakuSisanSyurui", WqSampleDeclarationKind(6));
        rows.End();
    }
}

}  // namespace

void WqWriteSyntheticAssets(CWQDB& db, const WqSampleYear& year, int32_t count) {
    if (count < 1 || count > kSyntheticMaxAssets) throw std::invalid_argument("synthetic asset count out of range");
    if (year.from % 10000 != 101) throw std::invalid_argument("the synthetic assets need a calendar fiscal year");
    Draw draw;
    WriteFixedAssets(db, year, count, draw);
    WriteIkkatu(db, year, draw);
    WriteShougaku(db, year, count / 100, draw);
}

}  // namespace wq
