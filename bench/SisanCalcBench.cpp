// Benchmark of the fixed-asset calculator: builds a synthetic table of fixed assets (by
// default 100,000; the first argument changes the count) of every method, age and kind of
// disposal, recalculates each once as the data-set loader does, and prints assets per
// second with a checksum of the year's depreciation in yen. It runs on a private, empty
// settings store of its own.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "calc/CSisanCalc.h"
#include "dataset/CWQData.h"
#include "data/CWQKanyosaki.h"
#include "platform/WinRegistry/testing/ScopedRegistryHome.h"
#include "model/SISAN.h"

namespace {

using wq::SISAN;
using wq::YMDDATA;

constexpr int32_t kDefaultCount = 100000;
constexpr int32_t kFrom = 20230401;
constexpr int32_t kTo = 20240331;

class SyntheticTable {
public:
    explicit SyntheticTable(wq::CWQData& data) : data_(data) {
        yuukei_.BunriuKubun = 1;
        mukei_.BunriuKubun = 2;
    }

    // Assets spread over the methods and situations the calculator meets in a data set.
    std::vector<SISAN> Make(int32_t count) {
        std::mt19937 random(20240331);
        std::vector<SISAN> table;
        table.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) table.push_back(Make(i, random));
        return table;
    }

private:
    YMDDATA Date(int32_t ymd) const {
        YMDDATA d;
        d.ymd = ymd;
        data_.GetYMDCalc()->SetWareki(&d);
        // The table holds the era fields; the calculator computes the number.
        d.ymd = 0;
        return d;
    }

    static int32_t Pick(std::mt19937& random, int32_t from, int32_t to) {
        return std::uniform_int_distribution<int32_t>(from, to)(random);
    }

    SISAN Make(int32_t index, std::mt19937& random) {
        SISAN s;
        s.SisanSyuruiRecord = &yuukei_;
        s.Shoukyakukubun = 1;
        s.ShoukyakuJishiritu = 100;
        s.CyutoKeisanKubun = 1;
        s.TaiyouNennsuu = Pick(random, 2, 50);
        const double cost = Pick(random, 10, 50000) * 1000.0 + Pick(random, 0, 999);
        s.KaiteiSyutokugaku = cost;
        // Acquired from 1990 to the last month of the year.
        const int32_t year = Pick(random, 1990, 2024);
        const int32_t month = year == 2024 ? Pick(random, 1, 3) : Pick(random, 1, 12);
        const int32_t acquired = year * 10000 + month * 100 + Pick(random, 1, 28);
        s.SyutokuNengappi = Date(acquired);
        s.KyouyouNengappi = Date(acquired);
        // The opening value: what a straight run of the years would have left.
        const int32_t years = acquired < kFrom ? (kFrom - acquired) / 10000 + 1 : 0;
        double opening = cost;
        for (int32_t y = 0; y < years && opening > cost * 0.05; ++y) opening -= opening * 2 / s.TaiyouNennsuu;
        s.Kisyuchoubokakaku = acquired < kFrom ? static_cast<double>(static_cast<int64_t>(opening)) : 0;

        switch (index % 10) {
            case 0: case 1: case 2:
                s.ShoukyakuHouhou = 1;  // declining balance, old or new by the date
                break;
            case 3: case 4: case 5:
                s.ShoukyakuHouhou = 2;  // straight line
                s.ZanzonInputRitu = 10;
                break;
            case 6:
                s.ShoukyakuHouhou = 2;  // intangible straight line
                s.SisanSyuruiRecord = &mukei_;
                break;
            case 7:
                s.ShoukyakuHouhou = 1;  // reserve-method compressed entry
                s.AssyukuKeiriKubun = 2;
                s.AssyukuKichougaku = static_cast<double>(static_cast<int64_t>(cost / 4));
                s.AssyukuKisyuhikiatekiZandaka = s.AssyukuKichougaku;
                s.AssyukuTorikuzushigaku = static_cast<double>(static_cast<int64_t>(cost / 40));
                s.Kisyuchoubokakaku += s.AssyukuKichougaku;
                break;
            case 8:
                s.ShoukyakuHouhou = 1;  // sold in the year
                if (acquired < kFrom) {
                    s.JyokyakuKubun = 1;
                    s.JyokyakuKeisanhouhou = Pick(random, 1, 2);
                    s.JyokyakuNengappi = Date(20230000 + Pick(random, 5, 12) * 100 + 15);
                }
                break;
            default:
                s.ShoukyakuHouhou = 5;  // lease-period straight line, life in months
                s.TaiyouNennsuu = Pick(random, 24, 84);
                break;
        }
        return s;
    }

    wq::CWQData& data_;
    wq::SISANSYURUI yuukei_;
    wq::SISANSYURUI mukei_;
};

}  // namespace

int main(int argc, char** argv) {
    const int32_t count = argc > 1 ? std::atoi(argv[1]) : kDefaultCount;
    if (count <= 0) {
        std::fprintf(stderr, "usage: %s [number of assets]\n", argv[0]);
        return 2;
    }
    try {
        wq::testing::ScopedRegistryHome home;
        wq::CWQData data;
        data.CreateClass();
        wq::KANYOSAKI& business = *data.GetKanyosaki()->GetData();
        business.HojinKojinKubun = 1;
        business.HasuuSyoukyaku = 1;
        business.HasuuZanzon = 1;

        auto date = [&](int32_t ymd) {
            YMDDATA d;
            d.ymd = ymd;
            data.GetYMDCalc()->SetWareki(&d);
            return d;
        };
        business.JigyonendoFrom = date(kFrom);
        business.JigyonendoTo = date(kTo);
        data.GetYMDCalc()->SetFromToData(business.NendoMonth, date(kFrom), date(kTo), YMDDATA{}, 0, 0);

        SyntheticTable maker(data);
        std::vector<SISAN> table = maker.Make(count);

        wq::CSisanCalc calc;
        calc.SetData(&data);
        calc.SetJigyounendoData(date(kFrom), date(kTo), YMDDATA{}, YMDDATA{});
        calc.SetKeisanSiteibi(kTo, 2, 1);

        const auto start = std::chrono::steady_clock::now();
        for (SISAN& s : table) calc.CalcAll(&s);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

        double total = 0;
        for (const SISAN& s : table) total += s.ToukiShoukyakugaku;
        std::printf("%d fixed assets recalculated in %.3f s: %.0f assets per second\n", count, elapsed.count(),
                    count / elapsed.count());
        std::printf("depreciation of the year, all assets: %.0f yen\n", total);
        return 0;
    } catch (wq::CWQException& e) {
        std::fprintf(stderr, "%s\n", e.BuildErrorText().c_str());
        return 1;
    }
}
