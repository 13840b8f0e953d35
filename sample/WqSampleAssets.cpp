// The sample individual's assets, written row by row through the database object's
// column writers as the depreciation product stores them. Links name the code tables'
// internal codes; dates of four byte columns carry their era fields only.
#include "sample/WqSampleAssets.h"

#include <cmath>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>

#include "calc/SisanRules.h"
#include "core/CWQDB.h"
#include "text/WqFormat.h"
#include "data/CWQKanyosaki.h"
#include "forms/CWQHoujinzei.h"
#include "sample/WqSampleRows.h"

namespace wq {
namespace {

// A date given by a year (absolute when above 1000, else an offset from the fiscal
// year's first year) and a month and day.
int32_t Ymd(const WqSampleYear& y, int32_t year, int32_t mmdd) {
    const int32_t absolute = year > 1000 ? year : y.from / 10000 + year;
    return absolute * 10000 + mmdd;
}

// The same day a number of years later (29 February becomes the 28th).
int32_t AddYears(int32_t ymd, int32_t years) {
    int32_t day = ymd % 100;
    const int32_t month = ymd / 100 % 100;
    if (month == 2 && day == 29) day = 28;
    return (ymd / 10000 + years) * 10000 + month * 100 + day;
}

struct FixedAsset {
    const char* code;
    const char* name;
    int32_t type;      // internal code of the asset type 01..08
    int32_t houhou;    // 0 none, 1 declining, 2 straight, 3 equal, 4 one-time, 5 lease period, 6 arbitrary
    int32_t life;      // years; months for equal instalments and the lease period
    int32_t rate;      // thousandths, for the value carried into the year
    bool declining;
    bool oldRules;     // bought before 1 April 2007
    double cost;
    int32_t year;      // absolute, or an offset from the fiscal year
    int32_t mmdd;
    const char* bunsi;
    const char* bunbo;
    int32_t keikasotiKubun = 0;
    int32_t keikasoti = 0;
    int32_t soldMmdd = 0;  // sold within the year
    double proceeds = 0;
    double ninni = 0;      // arbitrary depreciation of the year
    bool fromLease = false;
};

// The declaration kind of the asset types 01..08 for the fixed-asset tax.
const int32_t kSinkokuKind[] = {0, 0, 1, 1, 2, 5, 6, 0, 0};

// Dates within the year fall in its second half, after the founding of a business that
// starts in July.
const FixedAsset kFixedAssets[] = {
    {"0001", "店舗", 1, 2, 22, 46, false, false, 12000000, 2016, 401, "80", "100"},
    {"0002", "倉庫", 1, 2, 31, 33, false, true, 6000000, 2005, 1001, "100", "100"},
    {"0003", "冷暖房設備", 2, 1, 15, 142, true, true, 1500000, 2006, 701, "100", "100"},
    {"0004", "駐車場舗装", 3, 1, 30, 83, true, false, 3000000, 2011, 501, "100", "100"},
    {"0005", "袖看板", 3, 1, 30, 67, true, false, 800000, 2012, 601, "100", "100", 1, 2},
    {"0006", "配送用車両", 5, 1, 6, 333, true, false, 2400000, 0, 710, "70", "100"},
    {"0007", "パソコン", 6, 2, 4, 250, false, false, 360000, -1, 820, "100", "100"},
    {"0008", "陳列什器", 6, 3, 36, 0, false, false, 240000, -1, 301, "100", "100"},
    {"0009", "事務机", 6, 4, 8, 0, false, false, 180000, 0, 901, "100", "100"},
    {"0010", "リース複合機", 6, 5, 60, 0, false, false, 600000, 0, 801, "100", "100", 0, 0, 0, 0, 0, true},
    {"0011", "加工機械", 4, 6, 10, 100, false, false, 1000000, -1, 501, "100", "100", 0, 0, 0, 0, 150000},
    {"0012", "旧配送車", 5, 1, 6, 333, true, false, 2000000, 2019, 301, "70", "100", 0, 0, 930, 300000},
    {"0013", "事業用土地", 8, 0, 0, 0, false, false, 20000000, 2016, 401, "80", "100"},
};

// The corporation's fixed assets, bought after its founding in April 2005, one or more of
// every method the annex-16 forms list: straight line new and old (at old rates, and at
// the 5% floor written off over five years), intangible straight line, declining balance
// at the 250% and 200% rates and the old rates, one sold within the year, lease period,
// equal instalments, one-time and arbitrary depreciation, and land. A corporation has
// no business-use share, so its assets store none.
const FixedAsset kCorporationAssets[] = {
    {"0001", "本社ビル", 1, 2, 50, 20, false, false, 80000000, 2010, 401, "", ""},
    {"0002", "第一工場建屋", 1, 2, 38, 27, false, true, 30000000, 2006, 401, "", ""},
    {"0003", "旧資材倉庫", 3, 2, 10, 100, false, true, 2000000, 2006, 501, "", ""},
    {"0004", "射出成形機", 4, 1, 10, 200, true, false, 12000000, 2020, 401, "", ""},
    {"0005", "旧プレス機", 4, 1, 10, 206, true, true, 8000000, 2006, 1001, "", ""},
    {"0006", "搬送装置", 4, 1, 8, 313, true, false, 5000000, 2010, 601, "", ""},
    {"0007", "営業車", 5, 1, 6, 333, true, false, 3000000, 0, 1001, "", ""},
    {"0008", "旧営業車", 5, 1, 6, 333, true, false, 2400000, 2019, 301, "", "", 0, 0, 1130, 400000},
    {"0009", "生産管理システム", 7, 2, 5, 200, false, false, 6000000, 2021, 401, "", ""},
    {"0010", "リース検査装置", 4, 5, 60, 0, false, false, 3000000, 0, 701, "", ""},
    {"0011", "共同施設負担金", 6, 3, 60, 0, false, false, 1200000, -1, 401, "", ""},
    {"0012", "試作治具", 6, 4, 8, 0, false, false, 500000, 0, 601, "", ""},
    {"0013", "研究設備", 4, 6, 10, 100, false, false, 4000000, -1, 401, "", "", 0, 0, 0, 0, 800000},
    {"0014", "工場用地", 8, 0, 0, 0, false, false, 50000000, 2005, 401, "", ""},
};

struct Item {
    const char* code;
    const char* name;
    int32_t year;  // offset from the fiscal year
    int32_t mmdd;
    double cost;
    const char* bunsi;
    const char* bunbo;
};

const Item kIkkatu[] = {
    {"1001", "パソコン周辺機器", -2, 515, 150000, "100", "100"},
    {"1002", "応接セット", -1, 1001, 180000, "100", "100"},
    {"1003", "携帯電話", -1, 1110, 120000, "60", "100"},
    {"1004", "複合プリンタ", 0, 805, 195000, "100", "100"},
};

const Item kShougaku[] = {
    {"2001", "タブレット端末", 0, 715, 98000, "100", "100"},
    {"2002", "デジタルカメラ", 0, 1103, 120000, "50", "100"},
};

// The lease of the fixed asset 0010: sixty monthly payments in advance from its start.
constexpr double kLeasePayment = 10000;
constexpr double kLeaseTax = 1000;
constexpr int32_t kLeasePayments = 60;

void WriteFixedAssets(CWQDB& db, const WqSampleYear& y, std::span<const FixedAsset> assets) {
    WqSampleRows rows(db, "WqSisan");
    int32_t naibu = 0;
    for (const FixedAsset& a : assets) {
        const int32_t acquired = Ymd(y, a.year, a.mmdd);
        // Bought before the business began, an asset joins it at the founding with the
        // value it had then.
        const bool broughtIn = acquired < y.seturitu;
        const int32_t service = broughtIn ? y.seturitu : acquired;
        const bool before = acquired < y.from;
        const bool depreciable = a.houhou != 0;
        rows.Begin();
        rows.Text("SisanNaibuCode", Format("%012d", ++naibu));
        rows.Text("SisanCode", a.code);
        rows.Links(depreciable && kSinkokuKind[a.type] != 0 && a.houhou != sisan::kHouhouLease);
        rows.Byte("IdouUmu", 0);
        rows.Text("SisanSyuruiNaibuCode", Format("%08d", a.type));
        rows.Text("SisanMeishou", a.name);
        rows.EraDate("SyutokuNengappi", acquired);
        rows.EraDate("KyouyouNengappi", service);
        rows.Byte("CyutoKeisanKubun", 1);
        rows.Byte("Shoukyakukubun", depreciable ? 1 : 2);
        rows.Text("Suuryou", "1");
        rows.Byte("ShoukyakuHouhou", a.houhou);
        rows.Long("TaiyouNennsuu", a.life);
        rows.Long("TaiyouNennsuuCihouzei", a.life);
        rows.Byte("KeikasotiKubun", a.keikasotiKubun);
        rows.Byte("Keikasoti", a.keikasoti);
        // The 200% rates chosen under the transitional rule take the book value at the change
        // as their acquisition value; bought within the year of the change, that is the cost.
        if (a.keikasotiKubun == 1 && a.keikasoti == 2) rows.Double("HouhouhenkouKisyuboka", a.cost);
        rows.Byte("SyutokugakuInputKubun", a.fromLease ? 9 : 0);
        rows.Double("KaiteiSyutokugaku", a.cost);
        // Assets bought under the old rules keep a residual value of 10% of the cost, which
        // the straight-line base leaves out.
        rows.Long("ZanzonInputRitu", a.oldRules ? 10 : 0);
        double opening = before ? a.cost : 0;
        if (before && a.rate > 0) {
            opening = WqSampleOpeningBookValue(a.cost, acquired, y.from, a.rate, a.declining, a.oldRules);
        } else if (before && a.houhou == sisan::kHouhouKintou) {
            // Equal instalments over the months of the period.
            const int32_t held = (y.from / 10000 - acquired / 10000) * 12 + (y.from / 100 % 100 - acquired / 100 % 100);
            opening = a.cost - std::floor(a.cost * held / a.life);
        }
        rows.Byte("KisyuchoubokakakuInputKubun", broughtIn ? 1 : 0);
        rows.Double("Kisyuchoubokakaku", opening);
        rows.Byte("NinniShoukyakuInputKubun", a.ninni > 0 ? 1 : 0);
        rows.Double("NinniShoukyakuInput", a.ninni);
        rows.Long("ShoukyakuJishiritu", 100);
        rows.Text("JigyouSenyouWariaiBunsi", a.bunsi);
        rows.Text("JigyouSenyouWariaiBunbo", a.bunbo);
        rows.ExpenseSplit();
        if (a.soldMmdd != 0) {
            rows.Byte("JyokyakuKubun", 1);
            rows.EraDate("JyokyakuNengappi", Ymd(y, 0, a.soldMmdd));
            rows.Byte("JyokyakuKeisanhouhou", 2);
            rows.Byte("JyokyakuSyurui", 2);
            rows.Double("JyobaikyakuKakaku", a.proceeds);
        }
        rows.Byte("ShoukyakuSisanSyurui", depreciable ? kSinkokuKind[a.type] : 0);
        rows.End();
    }
}

void WriteLease(CWQDB& db, const WqSampleYear& y) {
    WqSampleRows rows(db, "WqLeaseSisan");
    const int32_t start = Ymd(y, 0, 801);
    rows.Begin();
    rows.Text("SisanNaibuCode", Format("%012d", 1));
    rows.Text("SisanCode", "0010");
    rows.Byte("LeaseSisanKubun", 1);
    rows.Links(false);
    rows.Text("SisanSyuruiNaibuCode", Format("%08d", 6));
    rows.Text("SisanMeishou", "リース複合機");
    rows.Text("KeiyakuBangou", Format("L-%d-001", start / 10000));
    rows.Text("Suuryou", "1");
    rows.Text("Tanni", "台");
    rows.Byte("ShiharaiKankaku", 1);
    rows.Long("ShiharaiKaisuu", kLeasePayments);
    rows.Byte("ShiharaiKubun", 1);
    rows.EraDate("KeiyakuKaisibi", start);
    rows.EraDate("KeiyakuSyuuryoubi", Ymd(y, 5, 731));
    rows.EraDate("ShiharaiKaisibi", start);
    rows.Byte("RisokuKubun", 2);
    rows.Double("ShiharaiLease", kLeasePayment);
    rows.Double("ShouhizeiShiharaiLease", kLeaseTax);
    rows.Byte("KeijyoukagakuInputFlag", 1);
    rows.Double("Keijyoukagaku", kLeasePayment * kLeasePayments);
    rows.Long("Waribikiritu", 0);
    rows.End();
}

void WriteIkkatu(CWQDB& db, const WqSampleYear& y) {
    // Business-use cost per year back from the fiscal year.
    double senyou[3] = {0, 0, 0};
    bool used[3] = {false, false, false};
    {
        WqSampleRows rows(db, "WqIkkatuMeisai");
        int32_t naibu = 0;
        for (const Item& i : kIkkatu) {
            const int32_t service = Ymd(y, i.year, i.mmdd);
            if (service < y.seturitu) continue;
            rows.Begin();
            rows.Long("IkkatuGoukeiDataCounter", -1);
            rows.Text("SisanCode", i.code);
            rows.Text("SisanNaibuCode", Format("%012d", ++naibu));
            rows.Byte("ShoukyakuHousiki", 1);
            rows.Text("HonsitenNaibuCode", kSampleHonsiten);
            rows.Text("BumonNaibuCode", kSampleBumon);
            rows.Text("SisanMeishou", i.name);
            rows.EraDate("SyutokuNengappi", service);
            rows.EraDate("KyouyouNengappi", service);
            rows.Text("Suuryou", "1");
            rows.Double("Syutokukakaku", i.cost);
            rows.Text("JigyouSenyouWariaiBunsi", i.bunsi);
            rows.Text("JigyouSenyouWariaiBunbo", i.bunbo);
            rows.Byte("KisyuchoubokakakuInputKubun", 0);
            rows.ExpenseSplit();
            rows.End();
            const int32_t back = -i.year;
            senyou[back] += std::floor(i.cost * std::atof(i.bunsi) / std::atof(i.bunbo));
            used[back] = true;
        }
    }
    // The current year's row first: the reader gives the first row the current year.
    WqSampleRows rows(db, "WqIkkatuGoukei");
    for (int32_t back = 0; back < 3; ++back) {
        if (back > 0 && !used[back]) continue;
        // A third of the business-use cost is written off each year.
        const double third = std::floor(senyou[back] / 3);
        rows.Begin();
        rows.Byte("ShoukyakuHousiki", 1);
        rows.Long("DataCounter", back);
        rows.DateColumn("NendoFrom", AddYears(y.from, -back));
        rows.DateColumn("NendoTo", AddYears(y.to, -back));
        rows.Byte("KisyuchoubokakakuInputKubun", 0);
        rows.Double("KisyuMisannyugaku", back == 0 ? 0 : senyou[back] - third * back);
        rows.End();
    }
}

void WriteShougaku(CWQDB& db, const WqSampleYear& y) {
    WqSampleRows rows(db, "WqShougakuSisan");
    int32_t naibu = 0;
    for (const Item& i : kShougaku) {
        const int32_t service = Ymd(y, i.year, i.mmdd);
        rows.Begin();
        rows.Text("SisanNaibuCode", Format("%012d", ++naibu));
        rows.Text("SisanCode", i.code);
        rows.Links(true);
        rows.Text("SisanSyuruiNaibuCode", Format("%08d", 6));
        rows.Byte("IdouUmu", 0);
        rows.Text("SisanMeishou", i.name);
        rows.EraDate("SyutokuNengappi", service);
        rows.EraDate("KyouyouNengappi", service);
        rows.Text("Suuryou", "1");
        rows.Double("Syutokukakaku", i.cost);
        rows.Text("JigyouSenyouWariaiBunsi", i.bunsi);
        rows.Text("JigyouSenyouWariaiBunbo", i.bunbo);
        rows.Long("TaiyouNennsuu", 4);
        rows.ExpenseSplit();
        rows.Byte("ShoukyakuSisanSyurui", 6);
        rows.End();
    }
}

}  // namespace

double WqSampleOpeningBookValue(double cost, int32_t acquired, int32_t yearStart, int32_t rate, bool declining,
                                bool oldRules) {
    double book = cost;
    // The old rules depreciate 90% of the cost and stop at 5% of it; the new ones go down
    // to 1 yen.
    const double base = oldRules ? cost * 0.9 : cost;
    const double floorValue = oldRules ? std::floor(cost * 0.05) : 1;
    int32_t months = 12 - (acquired / 100 % 100) + 1;
    for (int32_t year = acquired / 10000; year < yearStart / 10000; ++year, months = 12) {
        const double basis = declining ? book : base;
        book -= std::floor(basis * rate / 1000 * months / 12);
        if (book < floorValue) book = floorValue;
    }
    return book;
}

int32_t WqSampleDeclarationKind(int32_t type) { return type >= 1 && type <= 8 ? kSinkokuKind[type] : 0; }

void WqWriteSampleAssets(CWQDB& db, const WqSampleYear& year) {
    WriteFixedAssets(db, year, kFixedAssets);
    WriteLease(db, year);
    WriteIkkatu(db, year);
    WriteShougaku(db, year);
}

void WqWriteSampleCorporationAssets(CWQDB& db, const KANYOSAKI& settings, const WqSampleYear& year) {
    WriteFixedAssets(db, year, kCorporationAssets);
    // The annex-16 settings as the depreciation product starts them, calculated at the
    // year's end by asset type, with every form listing its assets row by row.
    CWQKanyosaki kanyosaki;
    *kanyosaki.GetData() = settings;
    CWQHoujinzei houjinzei;
    houjinzei.SetDB(&db);
    houjinzei.SetKanyosaki(&kanyosaki);
    houjinzei.SetDefault(BK_16XXALL);
    for (const BeppyouForm& form : kBeppyouForms) houjinzei.GetBepInfo(form.id)->GetDataPtr()->OutputCase = 2;
    houjinzei.Write();
}

}  // namespace wq
