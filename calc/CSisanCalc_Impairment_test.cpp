// The current depreciation of a corporation's impaired fixed assets: the split of the year
// at an impairment of this period, the book values around it, the remaining life, residual
// value and rate after it, an impairment of an earlier period, and an individual, for whom
// impairments do not exist. Amounts in yen, rates in thousandths, counts in months of the
// fiscal year; every expected figure is worked out in the comment beside it.
#include <vector>

#include "calc/CSisanCalc_TestBase.h"

namespace wq {
namespace sisantest {
namespace {

// Marks a stored amount that the row does not check.
constexpr double kAny = -1;

// One asset impaired in the fifth month of its fiscal year: 15 August, so April to August
// are the five months before the impairment and September to March the seven after it.
struct ImpairedNow {
    const char* name;
    // Fiscal year, calculation date (0: the period end) and the impairment date.
    int32_t from = 20230401, to = 20240331, keisanSiteibi = 0, impaired = 20230815;
    // The asset.
    int32_t syutoku = 20210401;
    double cost = 1000000;
    int32_t houhou = 1, life = 10;
    bool intangible = false;
    int32_t zanzonRitu = 0;  // residual percent of an asset under the rules before April 2007
    double kisyu = 0;        // opening book value
    // Business and record settings.
    int32_t hasuu = 1;  // rounding of depreciation: 1 truncate, 3 half up
    int32_t jishiritu = 100;
    int32_t toukiInputKubun = 0;
    double toukiInput = 0;
    int32_t zoukaWriai = 0;    // increase depreciation in percent
    double ninni = 0;          // arbitrary depreciation of the year entered
    double kaiteiInput = 0;    // revised acquisition value entered
    double tokubetu = 0;       // extra depreciation entered, booked and spread by months
    // The impairment.
    int32_t thouhou = 1;  // 1 splits the year at its date, 2 counts from the period start
    double sonsitu = 0;
    int32_t maechouboFlag = 0;
    double maechoubo = 0;
    int32_t tZanzonFlag = 0;
    double tZanzon = 0;
    // What the calculation must give.
    int32_t maeTukisuu = 0, goTukisuu = 0, maeRitu = 0;
    double maeNengaku = 0, maeTukigaku = 0, mae = 0;
    double maechouboKeisan = 0, atochoubo = 0;
    int32_t tTaiyou = 0;
    double tZanzonKeisan = 0;
    int32_t tRitu = 0;
    double tChouseimae = 0, tHoshou = 0;
    double goNengaku = 0, goTukigaku = 0, go = 0;
    double touki = 0, kimatu = 0;
};

// The arithmetic of each row. Rates are the statutory table's for the life shown; "trunc"
// and "half up" are the business's rounding of depreciation amounts.
const ImpairedNow kImpairedNow[] = {
    // 200% declining balance, life 10 from April 2021: opening 640,000 after two years.
    // Before: rate 0.200 (guarantee 6552 x 1,000,000 / 100,000 = 65,520 is below the
    //   128,000 of the rate, so no revised rate); year 0.200 x 640,000 = 128,000, five
    //   months 200 x 640,000 x 5 / 12 / 1000 = 53,333.33 -> 53,333 (trunc); floor 1.
    // Book value before 640,000 - 53,333 = 586,667; loss 286,667 leaves 300,000.
    // Life after: in service two years before this one, less the year split: 10 - 2 - 1 = 7.
    // After: rate of life 7 = 286; 286 x 300,000 x 7 / 12 / 1000 = 50,050 for both the seven
    //   settlement months and the seven depreciation months.
    // Before adjustment 286 x 300,000 / 1000 = 85,800; guarantee 8680 x 300,000 / 100,000
    //   = 26,040.
    // Current 53,333 + 50,050 = 103,383; closing 640,000 - 103,383 - 286,667 = 249,950.
    {.name = "200% declining balance, split at the impairment date",
     .kisyu = 640000, .sonsitu = 286667,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 200,
     .maeNengaku = 128000, .maeTukigaku = 53333, .mae = 53333,
     .maechouboKeisan = 586667, .atochoubo = 300000, .tTaiyou = 7, .tRitu = 286,
     .tChouseimae = 85800, .tHoshou = 26040,
     .goNengaku = 50050, .goTukigaku = 50050, .go = 50050,
     .touki = 103383, .kimatu = 249950},

    // The same asset impaired as from the period start: no months before (the year amount
    // 128,000 is still stored, its months amount is 0), twelve after.
    // Book value before 640,000; loss 340,000 leaves 300,000; life 10 - 2 = 8, rate 250.
    // After: 250 x 300,000 x 12 / 12 / 1000 = 75,000; before adjustment 75,000, guarantee
    //   7909 x 300,000 / 100,000 = 23,727. Current 75,000 alone; closing 225,000.
    {.name = "200% declining balance, from the period start",
     .kisyu = 640000, .thouhou = 2, .sonsitu = 340000,
     .maeTukisuu = 0, .goTukisuu = 12, .maeRitu = 200,
     .maeNengaku = 128000, .maeTukigaku = 0, .mae = 0,
     .maechouboKeisan = 640000, .atochoubo = 300000, .tTaiyou = 8, .tRitu = 250,
     .tChouseimae = 75000, .tHoshou = 23727,
     .goNengaku = 75000, .goTukigaku = 75000, .go = 75000,
     .touki = 75000, .kimatu = 225000},

    // 250% declining balance: life 10 from April 2009, the year from April 2011, opening
    // 1,000,000 x 0.75 x 0.75 = 562,500.
    // Before: rate 250 (guarantee 4448 x 1,000,000 / 100,000 = 44,480 below 140,625);
    //   year 140,625, months 250 x 562,500 x 5 / 12 / 1000 = 58,593.75 -> 58,593.
    // Book value before 503,907; loss 203,907 leaves 300,000; life 10 - 2 - 1 = 7, rate 357.
    // After: 357 x 300,000 x 7 / 12 / 1000 = 62,475; before adjustment 107,100, guarantee
    //   5496 x 300,000 / 100,000 = 16,488.
    // Current 58,593 + 62,475 = 121,068; closing 562,500 - 121,068 - 203,907 = 237,525.
    {.name = "250% declining balance",
     .from = 20110401, .to = 20120331, .impaired = 20110815,
     .syutoku = 20090401, .kisyu = 562500, .sonsitu = 203907,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 250,
     .maeNengaku = 140625, .maeTukigaku = 58593, .mae = 58593,
     .maechouboKeisan = 503907, .atochoubo = 300000, .tTaiyou = 7, .tRitu = 357,
     .tChouseimae = 107100, .tHoshou = 16488,
     .goNengaku = 62475, .goTukigaku = 62475, .go = 62475,
     .touki = 121068, .kimatu = 237525},

    // Declining balance of the rules before April 2007: life 30 from April 2005, residual
    // 10% = 100,000, 5% floor 50,000, opening 250,000.
    // Before: old rate 0.074; year 18,500, months 74 x 250,000 x 5 / 12 / 1000 = 7,708.33
    //   -> 7,708. Book value before 242,292; loss 92,292 leaves 150,000.
    // Life after: in service 18 years before this one: 30 - 18 - 1 = 11. The residual stays
    //   100,000, so the rate is the one that brings 150,000 to 100,000 in 11 years:
    //   (1 - (100,000 / 150,000)^(1/11)) x 1000 = 36.19 -> 36.
    // After: 7 x 36 x 150,000 / 12 / 1000 = 3,150. Current 7,708 + 3,150 = 10,858;
    //   closing 250,000 - 10,858 - 92,292 = 146,850.
    {.name = "old declining balance, rate derived from the residual",
     .syutoku = 20050401, .life = 30, .zanzonRitu = 10, .kisyu = 250000, .sonsitu = 92292,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 74,
     .maeNengaku = 18500, .maeTukigaku = 7708, .mae = 7708,
     .maechouboKeisan = 242292, .atochoubo = 150000, .tTaiyou = 11, .tZanzonKeisan = 100000,
     .tRitu = 36, .goNengaku = 3150, .goTukigaku = 3150, .go = 3150,
     .touki = 10858, .kimatu = 146850},

    // The same with a residual of 0 entered for after the impairment: the table rate of
    // life 11, 189, on the value grossed up by 10/9. Loss 92,192 leaves 150,100.
    // After: 7 x 189 x 150,100 x 10/9 / 12 / 1000 = 18,387.25 -> 18,387.
    // Current 7,708 + 18,387 = 26,095; closing 250,000 - 26,095 - 92,192 = 131,713.
    {.name = "old declining balance, residual entered as 0",
     .syutoku = 20050401, .life = 30, .zanzonRitu = 10, .kisyu = 250000, .sonsitu = 92192,
     .tZanzonFlag = 1, .tZanzon = 0,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 74,
     .maeNengaku = 18500, .maeTukigaku = 7708, .mae = 7708,
     .maechouboKeisan = 242292, .atochoubo = 150100, .tTaiyou = 11, .tZanzonKeisan = 0,
     .tRitu = 189, .goNengaku = 18387, .goTukigaku = 18387, .go = 18387,
     .touki = 26095, .kimatu = 131713},

    // Straight line, life 10 from April 2021, opening 800,000.
    // Before: rate 0.100 on the cost: year 100,000, months 1,000,000 x 100 x 5 / 12 / 1000
    //   = 41,666.67 -> 41,666. Book value before 758,334; loss 458,334 leaves 300,000.
    // After: life 7, rate 143; 7 x (143 x 300,000) / 12 / 1000 = 25,025.
    // Current 41,666 + 25,025 = 66,691; closing 800,000 - 66,691 - 458,334 = 274,975.
    {.name = "straight line",
     .houhou = 2, .kisyu = 800000, .sonsitu = 458334,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 100,
     .maeNengaku = 100000, .maeTukigaku = 41666, .mae = 41666,
     .maechouboKeisan = 758334, .atochoubo = 300000, .tTaiyou = 7, .tRitu = 143,
     .goNengaku = 25025, .goTukigaku = 25025, .go = 25025,
     .touki = 66691, .kimatu = 274975},

    // Straight line of the rules before April 2007: life 30 from April 2005, residual
    // 100,000, opening 1,000,000 - 18 x 30,600 = 449,200.
    // Before: old rate 0.034 on cost less residual 900,000: year 30,600, months
    //   34 x 900,000 x 5 / 12 / 1000 = 12,750. Book value before 436,450; loss 236,450
    //   leaves 200,000.
    // After: life 11, old rate 0.090 on 200,000 less the residual: 7 x (90 x 100,000) / 12
    //   / 1000 = 5,250. Current 12,750 + 5,250 = 18,000; closing 194,750.
    {.name = "old straight line",
     .syutoku = 20050401, .houhou = 2, .life = 30, .zanzonRitu = 10, .kisyu = 449200,
     .sonsitu = 236450,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 34,
     .maeNengaku = 30600, .maeTukigaku = 12750, .mae = 12750,
     .maechouboKeisan = 436450, .atochoubo = 200000, .tTaiyou = 11, .tZanzonKeisan = 100000,
     .tRitu = 90, .goNengaku = 5250, .goTukigaku = 5250, .go = 5250,
     .touki = 18000, .kimatu = 194750},

    // Intangible asset, straight line over 5 years from April 2021, opening 600,000; no
    // memorandum value, so the floor is 0.
    // Before: rate 0.200; year 200,000, months 1,000,000 x 200 x 5 / 12 / 1000 = 83,333.33
    //   -> 83,333. Book value before 516,667; loss 216,667 leaves 300,000.
    // After: life 5 - 2 - 1 = 2, rate 500; 7 x (500 x 300,000) / 12 / 1000 = 87,500.
    // Current 83,333 + 87,500 = 170,833; closing 600,000 - 170,833 - 216,667 = 212,500.
    {.name = "intangible straight line",
     .houhou = 2, .life = 5, .intangible = true, .kisyu = 600000, .sonsitu = 216667,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 200,
     .maeNengaku = 200000, .maeTukigaku = 83333, .mae = 83333,
     .maechouboKeisan = 516667, .atochoubo = 300000, .tTaiyou = 2, .tRitu = 500,
     .goNengaku = 87500, .goTukigaku = 87500, .go = 87500,
     .touki = 170833, .kimatu = 212500},

    // Lease-period straight line: 1,200,000 over 60 months from April 2021, no residual,
    // opening 720,000. No rate on either side.
    // Before: year min(1,200,000, 12 x 1,200,000 / 60) = 240,000, months 5 x 1,200,000 / 60
    //   = 100,000. Book value before 620,000; loss 320,000 leaves 300,000.
    // Months left: 60 less the 29 from April 2021 to August 2023 = 31.
    // After: 7 x 300,000 / 31 = 67,741.94 -> 67,741 (trunc).
    // Current 100,000 + 67,741 = 167,741; closing 720,000 - 167,741 - 320,000 = 232,259.
    {.name = "lease-period straight line",
     .cost = 1200000, .houhou = 5, .life = 60, .kisyu = 720000, .sonsitu = 320000,
     .maeTukisuu = 5, .goTukisuu = 7,
     .maeNengaku = 240000, .maeTukigaku = 100000, .mae = 100000,
     .maechouboKeisan = 620000, .atochoubo = 300000, .tTaiyou = 31,
     .goNengaku = 67741, .goTukigaku = 67741, .go = 67741,
     .touki = 167741, .kimatu = 232259},

    // The same rounded half up: 67,741.94 -> 67,742, current 167,742, closing 232,258.
    {.name = "lease-period straight line rounded half up",
     .cost = 1200000, .houhou = 5, .life = 60, .kisyu = 720000, .hasuu = 3, .sonsitu = 320000,
     .maeTukisuu = 5, .goTukisuu = 7,
     .maeNengaku = 240000, .maeTukigaku = 100000, .mae = 100000,
     .maechouboKeisan = 620000, .atochoubo = 300000, .tTaiyou = 31,
     .goNengaku = 67742, .goTukigaku = 67742, .go = 67742,
     .touki = 167742, .kimatu = 232258},

    // Straight line with the book value before the impairment entered as 760,000: the part
    // before is what brings 800,000 down to it, 40,000 (no year or months amount is worked
    // out); loss 460,000 leaves 300,000 and the part after is 25,025 as above.
    // Current 40,000 + 25,025 = 65,025; closing 800,000 - 65,025 - 460,000 = 274,975.
    {.name = "straight line, book value before the impairment entered",
     .houhou = 2, .kisyu = 800000, .sonsitu = 460000, .maechouboFlag = 1, .maechoubo = 760000,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 100,
     .maeNengaku = kAny, .maeTukigaku = kAny, .mae = 40000,
     .maechouboKeisan = 760000, .atochoubo = 300000, .tTaiyou = 7, .tRitu = 143,
     .goNengaku = 25025, .goTukigaku = 25025, .go = 25025,
     .touki = 65025, .kimatu = 274975},

    // Straight line booked at 50%: 66,691 x 50 / 100 = 33,345.5 -> 33,345 (trunc);
    // closing 800,000 - 33,345 - 458,334 = 308,321.
    {.name = "straight line, implementation rate 50%",
     .houhou = 2, .kisyu = 800000, .jishiritu = 50, .sonsitu = 458334,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 100,
     .maeNengaku = 100000, .maeTukigaku = 41666, .mae = 41666,
     .maechouboKeisan = 758334, .atochoubo = 300000, .tTaiyou = 7, .tRitu = 143,
     .goNengaku = 25025, .goTukigaku = 25025, .go = 25025,
     .touki = 33345, .kimatu = 308321},

    // The first row calculated on 29 February, eleven months in: an entered amount of
    // 10,000 counts only at the period end, so it is ignored. After the impairment the
    // settlement still has seven months but the asset only six:
    // 286 x 300,000 x 7 / 12 / 1000 = 50,050 for the year, x 6 / 12 = 42,900 for the part.
    // Current 53,333 + 42,900 = 96,233; closing 640,000 - 96,233 - 286,667 = 257,100.
    {.name = "200% declining balance before the period end, entered amount ignored",
     .keisanSiteibi = 20240229, .kisyu = 640000, .toukiInputKubun = 1, .toukiInput = 10000,
     .sonsitu = 286667,
     .maeTukisuu = 5, .goTukisuu = 6, .maeRitu = 200,
     .maeNengaku = 128000, .maeTukigaku = 53333, .mae = 53333,
     .maechouboKeisan = 586667, .atochoubo = 300000, .tTaiyou = 7, .tRitu = 286,
     .tChouseimae = 85800, .tHoshou = 26040,
     .goNengaku = 50050, .goTukigaku = 42900, .go = 42900,
     .touki = 96233, .kimatu = 257100},
    // 200% declining balance, life 10 from April 2016, already at its revised rate: the
    // revised value is the 262,144 of April 2022 (0.200 x 262,144 = 52,428 fell under the
    // guarantee 65,520), the opening value 262,144 - 0.250 x 262,144 = 196,608.
    // Before: revised rate 250 on 262,144: year 65,536, months 250 x 262,144 x 5 / 12 / 1000
    //   = 27,306.67 -> 27,306. Book value before 169,302; loss 69,302 leaves 100,000.
    // After: life 10 - 7 - 1 = 2, rate 1000, guarantee rate 0: before adjustment 100,000,
    //   guarantee 0; 1000 x 100,000 x 7 / 12 / 1000 = 58,333.33 -> 58,333.
    // Current 27,306 + 58,333 = 85,639; closing 196,608 - 85,639 - 69,302 = 41,667.
    {.name = "200% declining balance at its revised rate",
     .syutoku = 20160401, .kisyu = 196608, .kaiteiInput = 262144, .sonsitu = 69302,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 250,
     .maeNengaku = 65536, .maeTukigaku = 27306, .mae = 27306,
     .maechouboKeisan = 169302, .atochoubo = 100000, .tTaiyou = 2, .tRitu = 1000,
     .tChouseimae = 100000, .tHoshou = 0,
     .goNengaku = 58333, .goTukigaku = 58333, .go = 58333,
     .touki = 85639, .kimatu = 41667},

    // The first row with 90,000 entered as the year's depreciation, on the period end: the
    // entry is the current depreciation (a whole year held, so nothing to prorate), and the
    // part after the impairment is what is left of it, 90,000 - 53,333 = 36,667.
    // Closing 640,000 - 90,000 - 286,667 = 263,333.
    {.name = "200% declining balance with the year's depreciation entered",
     .kisyu = 640000, .toukiInputKubun = 1, .toukiInput = 90000, .sonsitu = 286667,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 200,
     .maeNengaku = 128000, .maeTukigaku = 53333, .mae = 53333,
     .maechouboKeisan = 586667, .atochoubo = 300000, .tTaiyou = 7, .tRitu = 286,
     .tChouseimae = 85800, .tHoshou = 26040,
     .goNengaku = kAny, .goTukigaku = kAny, .go = 36667,
     .touki = 90000, .kimatu = 263333},

    // Old declining balance in its five-year write-off: life 10 from April 2005, opening
    // 50,000 = its 5% amount, base 50,000 - 1 = 49,999, no rate before or after.
    // Before: year 12 x 49,999 / 60 = 9,999.8 -> 9,999, months 5 x 49,999 / 60 = 4,166.58
    //   -> 4,166 (floor 1). Book value before 45,834; loss 15,834 leaves 30,000.
    // Life after: the service year lies beyond the search, so 1.
    // After: the write-off goes on, 7 x 49,999 / 60 = 5,833.22 -> 5,833.
    // Current 4,166 + 5,833 = 9,999; closing 50,000 - 9,999 - 15,834 = 24,167.
    {.name = "old declining balance in its five-year write-off",
     .syutoku = 20050401, .kisyu = 50000, .sonsitu = 15834,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 0,
     .maeNengaku = 9999, .maeTukigaku = 4166, .mae = 4166,
     .maechouboKeisan = 45834, .atochoubo = 30000, .tTaiyou = 1, .tRitu = 0,
     .goNengaku = 5833, .goTukigaku = 5833, .go = 5833,
     .touki = 9999, .kimatu = 24167},

    // Straight line with 10% increase depreciation, added to each part, rounded:
    // before 41,666 + 4,166 (4,166.6) = 45,832, after 25,025 + 2,502 (2,502.5) = 27,527;
    // the stored year and months amounts are without it. Book value before
    // 800,000 - 45,832 = 754,168; loss 454,168 leaves 300,000.
    // Current 45,832 + 27,527 = 73,359; closing 800,000 - 73,359 - 454,168 = 272,473.
    {.name = "straight line with increase depreciation",
     .houhou = 2, .kisyu = 800000, .zoukaWriai = 10, .sonsitu = 454168,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 100,
     .maeNengaku = 100000, .maeTukigaku = 41666, .mae = 45832,
     .maechouboKeisan = 754168, .atochoubo = 300000, .tTaiyou = 7, .tRitu = 143,
     .goNengaku = 25025, .goTukigaku = 25025, .go = 27527,
     .touki = 73359, .kimatu = 272473},

    // Straight line with 120,000 of arbitrary depreciation entered for the year: five
    // twelfths, 50,000, before the impairment and the other 70,000 after it.
    // Book value before 750,000; loss 450,000 leaves 300,000.
    // Current 120,000; closing 800,000 - 120,000 - 450,000 = 230,000.
    {.name = "straight line with arbitrary depreciation entered",
     .houhou = 2, .kisyu = 800000, .ninni = 120000, .sonsitu = 450000,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 100,
     .maeNengaku = kAny, .maeTukigaku = kAny, .mae = 50000,
     .maechouboKeisan = 750000, .atochoubo = 300000, .tTaiyou = 7, .tRitu = 143,
     .goNengaku = kAny, .goTukigaku = kAny, .go = 70000,
     .touki = 120000, .kimatu = 230000},
    // The first row with 36,000 of extra depreciation booked and spread by months (the
    // first-year kind belonged to 2021, the year of service): five twelfths, 15,000,
    // belong before the impairment and 21,000 after it.
    // Before: the cap is 640,000 - 1 - 15,000, far above the 53,333 of the months.
    // Book value before 640,000 - 53,333 - 15,000 = 571,667; loss 271,667 leaves 300,000.
    // After: 50,050 as in the first row (cap 300,000 - 1 - 21,000).
    // Current 53,333 + 50,050 + 36,000 = 139,383; closing 640,000 - 139,383 - 271,667
    //   = 228,950.
    {.name = "200% declining balance with extra depreciation spread by months",
     .kisyu = 640000, .tokubetu = 36000, .sonsitu = 271667,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 200,
     .maeNengaku = 128000, .maeTukigaku = 53333, .mae = 53333,
     .maechouboKeisan = 571667, .atochoubo = 300000, .tTaiyou = 7, .tRitu = 286,
     .tChouseimae = 85800, .tHoshou = 26040,
     .goNengaku = 50050, .goTukigaku = 50050, .go = 50050,
     .touki = 139383, .kimatu = 228950},

    // The same with the book value before the impairment entered as 571,667: the part
    // before is 640,000 - 571,667 = 68,333 with the special share in it, and only the
    // 36,000 - 15,000 = 21,000 of the months after is added: 68,333 + 50,050 + 21,000
    // = 139,383, the same current depreciation.
    {.name = "special depreciation with the book value before the impairment entered",
     .kisyu = 640000, .tokubetu = 36000, .sonsitu = 271667, .maechouboFlag = 1,
     .maechoubo = 571667,
     .maeTukisuu = 5, .goTukisuu = 7, .maeRitu = 200,
     .maeNengaku = kAny, .maeTukigaku = kAny, .mae = 68333,
     .maechouboKeisan = 571667, .atochoubo = 300000, .tTaiyou = 7, .tRitu = 286,
     .tChouseimae = 85800, .tHoshou = 26040,
     .goNengaku = 50050, .goTukigaku = 50050, .go = 50050,
     .touki = 139383, .kimatu = 228950},

    // A seven-month year, April to October 2023, after a change of year end. Straight line,
    // life 13 from April 2022, opening 1,000,000 - 77,000 = 923,000.
    // Before: 0.077 for seven months, 7 x 77 / 12 = 44.92, up to 45; year 45,000, months
    //   1,000,000 x 45 x 5 / 7 / 1000 = 32,142.86 -> 32,142. Book value before 890,858;
    //   loss 590,858 leaves 300,000.
    // After: life 13 - 1 - 1 = 11, 0.091 for seven months, 7 x 91 / 12 = 53.08: the first
    //   decimal is 0, so 53 (not raised for the remainder alone). Two months of seven:
    //   2 x (53 x 300,000) / 7 / 1000 = 4,542.86 -> 4,542.
    // Current 32,142 + 4,542 = 36,684; closing 923,000 - 36,684 - 590,858 = 295,458.
    {.name = "straight line in a seven-month year",
     .to = 20231031, .syutoku = 20220401, .houhou = 2, .life = 13, .kisyu = 923000,
     .sonsitu = 590858,
     .maeTukisuu = 5, .goTukisuu = 2, .maeRitu = 45,
     .maeNengaku = 45000, .maeTukigaku = 32142, .mae = 32142,
     .maechouboKeisan = 890858, .atochoubo = 300000, .tTaiyou = 11, .tRitu = 53,
     .goNengaku = 4542, .goTukigaku = 4542, .go = 4542,
     .touki = 36684, .kimatu = 295458},

    // Old declining balance in the same seven-month year: the life is stretched instead of
    // the rate cut. Before: life 30 x 12 / 7 = 51, rate 0.044; year 11,000, months
    //   44 x 250,000 x 5 / 7 / 1000 = 7,857.14 -> 7,857. Book value before 242,143; loss
    //   92,143 leaves 150,000.
    // After, residual entered as 0: life 11 x 12 / 7 = 18, rate 0.120, grossed up by 10/9:
    //   2 x 120 x 150,000 x 10/9 / 7 / 1000 = 5,714.29 -> 5,714.
    // Current 7,857 + 5,714 = 13,571; closing 250,000 - 13,571 - 92,143 = 144,286.
    {.name = "old declining balance in a seven-month year",
     .to = 20231031, .syutoku = 20050401, .life = 30, .zanzonRitu = 10, .kisyu = 250000,
     .sonsitu = 92143, .tZanzonFlag = 1, .tZanzon = 0,
     .maeTukisuu = 5, .goTukisuu = 2, .maeRitu = 44,
     .maeNengaku = 11000, .maeTukigaku = 7857, .mae = 7857,
     .maechouboKeisan = 242143, .atochoubo = 150000, .tTaiyou = 11, .tRitu = 120,
     .goNengaku = 5714, .goTukigaku = 5714, .go = 5714,
     .touki = 13571, .kimatu = 144286},
};

// One asset of 1,000,000 impaired in an earlier year, split at the impairment date, and
// depreciated this year on what that impairment left.
struct ImpairedBefore {
    const char* name;
    int32_t syutoku = 20210401, houhou = 1, life = 10, zanzonRitu = 0;
    double kisyu = 0;  // opening book value of this year
    // The earlier impairment: date, value left, loss, life left, residual entered.
    int32_t impaired = 20220815;
    double atochoubo = 0, sonsituRui = 0;
    int32_t taiyou = 0, kZanzonFlag = 0;
    double kZanzon = 0;
    double kaitei = 0;  // revised acquisition value left by the impairment
    // A life changed after the impairment, with its basis.
    int32_t henkouTaiyou = 0;
    double henkouKiso = 0;
    // What the calculation must give.
    double kZanzonKeisan = 0, chouseimae = 0, hoshou = 0;
    int32_t kRitu = 0;
    double kKiso = 0, touki = 0;
};

const ImpairedBefore kImpairedBefore[] = {
    // 200% declining balance, life 10 from April 2021, left at 400,000 with 8 years.
    // Before adjustment on the opening value: rate of life 8, 250 x 340,000 / 1000 = 85,000;
    // guarantee on the value left 7909 x 400,000 / 100,000 = 31,636, below it, so the
    // declining-balance rate 250 stays. The year: 250 x 340,000 x 12 / 12 / 1000 = 85,000
    // (floor 1), not the 0.200 x 340,000 = 68,000 of the original life.
    {.name = "200% declining balance",
     .kisyu = 340000, .atochoubo = 400000, .sonsituRui = 300000, .taiyou = 8,
     .chouseimae = 85000, .hoshou = 31636, .kRitu = 250, .touki = 85000},

    // Old straight line, life 30 from April 2005 with a 10% residual of 100,000, left at
    // 300,000 with 12 years: old rate 0.083 on 300,000 less the residual,
    // 83 x 200,000 x 12 / 12 / 1000 = 16,600 (floor the 5% amount 50,000).
    {.name = "old straight line",
     .syutoku = 20050401, .houhou = 2, .life = 30, .zanzonRitu = 10,
     .kisyu = 290000, .atochoubo = 300000, .sonsituRui = 250000, .taiyou = 12,
     .kZanzonKeisan = 100000, .kRitu = 83, .touki = 16600},

    // Old declining balance, life 30 from April 2005, impaired on 15 August 2021 to 300,000
    // with 13 years left and no residual: the rate is the table's for life 13, 162, and the
    // basis is rebuilt from the value left. The seven months after August 2021:
    // 300,000 - 7 x 300,000 x 162 / 12 / 1000 = 300,000 - 28,350 = 271,650; the year to
    // March 2023: 271,650 - 162 x 271,650 / 1000 (44,007.3 -> 44,007) = 227,643.
    // This year, grossed up by 10/9 for the missing residual:
    // 162 x 227,643 x 12 x 10/9 / 12 / 1000 = 40,975.74 -> 40,975 (floor 50,000).
    {.name = "old declining balance without residual",
     .syutoku = 20050401, .life = 30, .zanzonRitu = 10,
     .kisyu = 227643, .impaired = 20210815, .atochoubo = 300000, .sonsituRui = 500000,
     .taiyou = 13, .kZanzonFlag = 1, .kZanzon = 0,
     .kRitu = 162, .kKiso = 227643, .touki = 40975},

    // 200% declining balance left at 400,000 with 8 years, now at 120,000: before
    // adjustment 250 x 120,000 / 1000 = 30,000 is under the guarantee 7909 x 400,000 /
    // 100,000 = 31,636, so the revised rate of life 8, 334, runs on the revised value
    // 120,000: 334 x 120,000 x 12 / 12 / 1000 = 40,080.
    {.name = "200% declining balance at its revised rate",
     .kisyu = 120000, .atochoubo = 400000, .sonsituRui = 300000, .taiyou = 8,
     .kaitei = 120000,
     .chouseimae = 30000, .hoshou = 31636, .kRitu = 334, .touki = 40080},

    // 200% declining balance whose life was changed to 5 years after it fell under the
    // guarantee: no before-adjustment amount; guarantee of life 5 on the changed basis
    // 10800 x 260,000 / 100,000 = 28,080; rate of the remaining months 12 x 1000 / 60 = 200.
    // The year: 12 / (5 x 12) x 255,556 = 51,111.2 -> 51,111.
    {.name = "200% declining balance with its life changed",
     .kisyu = 200000, .atochoubo = 400000, .sonsituRui = 300000, .taiyou = 8,
     .kaitei = 255556, .henkouTaiyou = 5, .henkouKiso = 260000,
     .chouseimae = 0, .hoshou = 28080, .kRitu = 200, .touki = 51111},
};

class ImpairmentTest : public SisanCalcTest {
protected:
    SISAN Impaired(const ImpairedNow& c) {
        Year(c.from, c.to, c.keisanSiteibi);
        Business().HasuuSyoukyaku = c.hasuu;
        SISAN s = Asset(c.syutoku, c.cost, c.houhou, c.life);
        if (c.intangible) s.SisanSyuruiRecord = &mukei;
        s.ZanzonInputRitu = c.zanzonRitu;
        s.Kisyuchoubokakaku = c.kisyu;
        s.ShoukyakuJishiritu = c.jishiritu;
        s.ToukishoukyakugakuInputKubun = c.toukiInputKubun;
        s.ToukishoukyakugakuInput = c.toukiInput;
        if (c.zoukaWriai != 0) {
            s.ZoukaJissiKubun = 1;
            s.ZoukaWriai = c.zoukaWriai;
        }
        if (c.ninni != 0) {
            s.NinniShoukyakuInputKubun = 1;
            s.NinniShoukyakuInput = c.ninni;
        }
        Business().TokubetuShoukyakuKeijyouMonth = c.tokubetu != 0 ? 1 : 0;
        if (c.tokubetu != 0) {
            s.TokubetuJissiKubun = 1;
            s.TokubetuKubun = 2;
            s.TokubetuInputKubun = 1;
            s.TokubetuInput = c.tokubetu;
            s.TokubetuKeiriKubun = 1;
        }
        if (c.kaiteiInput != 0) {
            s.TeirituKintougakuKubun = 1;
            s.TeirituKintougakuInput = c.kaiteiInput;
        }
        ImpairedThisYear(s, c.impaired, c.sonsitu, c.thouhou);
        s.GensonTMaechouboFlag = c.maechouboFlag;
        s.GensonTMaechoubo = c.maechoubo;
        s.GensonTZanzonFlag = c.tZanzonFlag;
        s.GensonTZanzon = c.tZanzon;
        return s;
    }

    // Impaired in an earlier year on the given day, with the value, loss and life it left.
    void ImpairedEarlier(SISAN& s, int32_t impaired, double atochoubo, double sonsituRui, int32_t taiyou) {
        s.GensonKanendoFlag = 1;
        s.GensonKhouhou = 1;
        s.GensonKNengappi = Date(impaired);
        s.GensonKAtochoubo = atochoubo;
        s.GensonKSonsituRui = sonsituRui;
        s.GensonKTaiyou = taiyou;
    }

    // The first row as an individual's asset, impaired in 2022 as well (value 700,000 and
    // 8 years left), and the same asset without impairment entries.
    SISAN IndividualImpaired(double sonsituRui) {
        Business().HojinKojinKubun = 2;
        SISAN s = Impaired(kImpairedNow[0]);
        ImpairedEarlier(s, 20220815, 700000, sonsituRui, 8);
        return s;
    }
    SISAN IndividualPlain() {
        SISAN s = Asset(20210401, 1000000, 1, 10);
        s.Kisyuchoubokakaku = 640000;
        return s;
    }
};

TEST_F(ImpairmentTest, ImpairedInTheFifthMonthOfTheYear) {
    for (const ImpairedNow& c : kImpairedNow) {
        SCOPED_TRACE(c.name);
        SISAN s = Impaired(c);
        calc.CalcAll(&s);
        ASSERT_EQ(calc.IsToukiGenson(&s), 1);
        ASSERT_EQ(calc.IsKanendoGenson(&s), 0);

        EXPECT_EQ(s.GensonMaeTukisuu, c.maeTukisuu);
        EXPECT_EQ(s.GensonGoTukisuu, c.goTukisuu);
        EXPECT_EQ(s.GensonMaeShoukyakuritu, c.maeRitu);
        if (c.maeNengaku != kAny) {
            EXPECT_EQ(s.GensonMaeNengaku, c.maeNengaku);
        }
        if (c.maeTukigaku != kAny) {
            EXPECT_EQ(s.GensonMaeTukigaku, c.maeTukigaku);
        }
        if (c.goNengaku != kAny) {
            EXPECT_EQ(s.GensonGoNengaku, c.goNengaku);
        }
        if (c.goTukigaku != kAny) {
            EXPECT_EQ(s.GensonGoTukigaku, c.goTukigaku);
        }
        EXPECT_EQ(s.GensonMaeShoukyakugaku, c.mae);
        EXPECT_EQ(s.GensonMaeShoukyakugakuKanendo, 0);
        EXPECT_EQ(s.GensonTMaechouboKeisan, c.maechouboKeisan);
        EXPECT_EQ(s.GensonTAtochoubo, c.atochoubo);
        EXPECT_EQ(s.GensonTTaiyouKeisan, c.tTaiyou);
        EXPECT_EQ(s.GensonTZanzonKeisan, c.tZanzonKeisan);
        EXPECT_EQ(s.GensonTShoukyakuKeisan, c.tRitu);
        EXPECT_EQ(s.GensonTChouseimaeShoukyakugaku, c.tChouseimae);
        EXPECT_EQ(s.GensonTHoshougaku, c.tHoshou);
        EXPECT_EQ(s.GensonGoShoukyakugaku, c.go);
        EXPECT_EQ(s.GensonKanendoShoukyakugaku, 0);
        EXPECT_EQ(s.GensonSonsituGoukei, c.sonsitu);
        EXPECT_EQ(s.GensonToukiShoukyakugaku, c.touki);
        EXPECT_EQ(s.ToukiShoukyakugaku, c.touki);

        // The loss leaves the books with the year's depreciation.
        EXPECT_EQ(s.Kimatuchoubokakaku, c.kimatu);
        EXPECT_EQ(s.GensonSonsituGaku, c.sonsitu);
        EXPECT_EQ(s.ToukiShoukyakuGensonGaku, c.touki + c.sonsitu);
        EXPECT_EQ(s.ShoukyakuRuikeiGaku, c.cost - c.kimatu - c.sonsitu);
        EXPECT_EQ(s.ShoukyakuGensonRuikeiGaku, c.cost - c.kimatu);
        EXPECT_EQ(s.GensonZanzonKingaku, c.tZanzonKeisan);
    }
}

TEST_F(ImpairmentTest, ImpairedInAnEarlierYear) {
    for (const ImpairedBefore& c : kImpairedBefore) {
        SCOPED_TRACE(c.name);
        SISAN s = Asset(c.syutoku, 1000000, c.houhou, c.life);
        s.ZanzonInputRitu = c.zanzonRitu;
        s.Kisyuchoubokakaku = c.kisyu;
        ImpairedEarlier(s, c.impaired, c.atochoubo, c.sonsituRui, c.taiyou);
        s.GensonKZanzonFlag = c.kZanzonFlag;
        s.GensonKZanzon = c.kZanzon;
        s.GensonKKaitei = c.kaitei;
        if (c.henkouTaiyou != 0) {
            s.GensonTaiyouNennsuuHenkouKubun = 1;
            s.GensonHoshougakuUnderKubun = 1;
            s.GensonTaiyouNennsuuKeisan = c.henkouTaiyou;
            s.GensonKisyubokaKeisan = c.henkouKiso;
        }
        calc.CalcAll(&s);
        ASSERT_EQ(calc.IsToukiGenson(&s), 0);
        ASSERT_EQ(calc.IsKanendoGenson(&s), 1);

        EXPECT_EQ(s.GensonKZanzonKeisan, c.kZanzonKeisan);
        EXPECT_EQ(s.GensonChouseimaeShoukyakugaku, c.chouseimae);
        EXPECT_EQ(s.GensonHoshougaku, c.hoshou);
        EXPECT_EQ(s.GensonKShoukyakuKeisan, c.kRitu);
        EXPECT_EQ(s.GensonKKisoKeisan, c.kKiso);
        EXPECT_EQ(s.GensonKanendoShoukyakugaku, c.touki);
        EXPECT_EQ(s.GensonToukiShoukyakugaku, c.touki);
        EXPECT_EQ(s.ToukiShoukyakugaku, c.touki);
        // Nothing of an impairment of this year.
        EXPECT_EQ(s.GensonMaeTukisuu, 0);
        EXPECT_EQ(s.GensonGoTukisuu, 0);
        EXPECT_EQ(s.GensonMaeShoukyakugakuKanendo, 0);
        EXPECT_EQ(s.GensonGoShoukyakugaku, 0);
        EXPECT_EQ(s.GensonTAtochoubo, 0);
        // Only the steps of an impairment of this year gather the loss in this field; the
        // earlier loss is in the record's totals.
        EXPECT_EQ(s.GensonSonsituGoukei, 0);

        EXPECT_EQ(s.Kimatuchoubokakaku, c.kisyu - c.touki);
        EXPECT_EQ(s.ShoukyakuRuikeiGaku, 1000000 - (c.kisyu - c.touki) - c.sonsituRui);
        EXPECT_EQ(s.GensonSonsituGaku, c.sonsituRui);
        EXPECT_EQ(s.ToukiShoukyakuGensonGaku, c.touki);
        EXPECT_EQ(s.ShoukyakuGensonRuikeiGaku, 1000000 - (c.kisyu - c.touki));
        EXPECT_EQ(s.GensonZanzonKingaku, c.kZanzonKeisan);
    }
}

TEST_F(ImpairmentTest, ImpairedThisYearAndInAnEarlierOne) {
    // Straight line, life 10 from April 2021: earlier impairment on 15 August 2022 to
    // 500,000 (loss 200,000, 8 years left), opening 460,000; impaired again on 15 August
    // 2023 with a loss of 133,959.
    // Rate after the earlier impairment: life 8, 0.125. Before this year's impairment, on
    // the value it left: year 125 x 500,000 / 1000 = 62,500, months 500,000 x 125 x 5 / 12
    // / 1000 = 26,041.67 -> 26,041. Book value before 460,000 - 26,041 = 433,959, after
    // 300,000; life 7, rate 143: 7 x (143 x 300,000) / 12 / 1000 = 25,025.
    // Current 26,041 + 25,025 = 51,066; closing 460,000 - 51,066 - 133,959 = 274,975.
    SISAN s = Asset(20210401, 1000000, 2, 10);
    s.Kisyuchoubokakaku = 460000;
    ImpairedEarlier(s, 20220815, 500000, 200000, 8);
    ImpairedThisYear(s, 20230815, 133959);
    calc.CalcAll(&s);
    ASSERT_EQ(calc.IsToukiGenson(&s), 1);
    ASSERT_EQ(calc.IsKanendoGenson(&s), 1);
    EXPECT_EQ(s.GensonMaeTukisuu, 5);
    EXPECT_EQ(s.GensonGoTukisuu, 7);
    EXPECT_EQ(s.GensonKShoukyakuKeisan, 125);
    EXPECT_EQ(s.GensonMaeShoukyakuritu, 100);
    EXPECT_EQ(s.GensonMaeNengakuKanendo, 62500);
    EXPECT_EQ(s.GensonMaeTukigakuKanendo, 26041);
    EXPECT_EQ(s.GensonMaeShoukyakugakuKanendo, 26041);
    EXPECT_EQ(s.GensonMaeShoukyakugaku, 0);
    EXPECT_EQ(s.GensonTMaechouboKeisan, 433959);
    EXPECT_EQ(s.GensonTAtochoubo, 300000);
    EXPECT_EQ(s.GensonTTaiyouKeisan, 7);
    EXPECT_EQ(s.GensonTShoukyakuKeisan, 143);
    EXPECT_EQ(s.GensonGoShoukyakugaku, 25025);
    EXPECT_EQ(s.GensonSonsituGoukei, 333959);
    EXPECT_EQ(s.GensonToukiShoukyakugaku, 51066);
    EXPECT_EQ(s.ToukiShoukyakugaku, 51066);
    EXPECT_EQ(s.Kimatuchoubokakaku, 274975);
    EXPECT_EQ(s.GensonSonsituGaku, 333959);
    EXPECT_EQ(s.ToukiShoukyakuGensonGaku, 51066 + 133959);
    EXPECT_EQ(s.ShoukyakuGensonRuikeiGaku, 1000000 - 274975);
}

TEST_F(ImpairmentTest, AnAssetThatIsNotDepreciatedOnlyWritesItsBookValues) {
    // Not depreciated: 5,000,000 before, a loss of 1,200,000 leaves 3,800,000.
    SISAN s = Asset(20100401, 5000000, 0, 0);
    s.Shoukyakukubun = 2;
    s.Kisyuchoubokakaku = 5000000;
    ImpairedThisYear(s, 20230815, 1200000);
    calc.CalcAll(&s);
    ASSERT_EQ(calc.IsToukiGenson(&s), 1);
    EXPECT_EQ(s.GensonTMaechouboKeisan, 5000000);
    EXPECT_EQ(s.GensonTAtochoubo, 3800000);
    EXPECT_EQ(s.GensonSonsituGoukei, 1200000);
    EXPECT_EQ(s.GensonMaeTukisuu, 0);
    EXPECT_EQ(s.GensonGoTukisuu, 0);
    EXPECT_EQ(s.GensonTTaiyouKeisan, 0);
    EXPECT_EQ(s.GensonToukiShoukyakugaku, 0);
    EXPECT_EQ(s.ToukiShoukyakugaku, 0);
}

TEST_F(ImpairmentTest, DisposedWithoutDepreciationInTheYearStillGetsItsBookValues) {
    // The first row's asset scrapped on 29 February without depreciation for the year:
    // no months of depreciation, so none before or after the impairment and nothing booked,
    // but the value after the loss, 640,000 - 286,667 = 353,333, and its life 7 (rate 286)
    // are still worked out: before adjustment 286 x 353,333 / 1000 = 101,053.24 -> 101,053,
    // guarantee 8680 x 353,333 / 100,000 = 30,669.30 -> 30,669.
    SISAN s = Impaired(kImpairedNow[0]);
    s.JyokyakuKubun = 1;
    s.JyokyakuKeisanhouhou = 1;
    s.JyokyakuNengappi = Date(20240229);
    calc.CalcAll(&s);
    ASSERT_EQ(calc.DataKubun(&s, 0), 20011);
    ASSERT_EQ(calc.IsToukiGenson(&s), 1);
    EXPECT_EQ(s.GensonMaeTukisuu, 0);
    EXPECT_EQ(s.GensonGoTukisuu, 0);
    EXPECT_EQ(s.GensonMaeShoukyakugaku, 0);
    EXPECT_EQ(s.GensonGoShoukyakugaku, 0);
    EXPECT_EQ(s.GensonTMaechouboKeisan, 640000);
    EXPECT_EQ(s.GensonTAtochoubo, 353333);
    EXPECT_EQ(s.GensonTTaiyouKeisan, 7);
    EXPECT_EQ(s.GensonTShoukyakuKeisan, 286);
    EXPECT_EQ(s.GensonTChouseimaeShoukyakugaku, 101053);
    EXPECT_EQ(s.GensonTHoshougaku, 30669);
    EXPECT_EQ(s.GensonSonsituGoukei, 286667);
    EXPECT_EQ(s.GensonToukiShoukyakugaku, 0);
    EXPECT_EQ(s.ToukiShoukyakugaku, 0);
}

// What the impairment steps write, to compare an individual's record with the same one
// without impairment entries.
std::vector<double> Depreciation(const SISAN& s) {
    return {s.ToukiShoukyakugaku,
            s.Kimatuchoubokakaku,
            s.ShoukyakuRuikeiGaku,
            static_cast<double>(s.Shoukyakuritu),
            static_cast<double>(s.GensonMaeTukisuu),
            static_cast<double>(s.GensonGoTukisuu),
            static_cast<double>(s.GensonMaeShoukyakuritu),
            static_cast<double>(s.GensonTTaiyouKeisan),
            static_cast<double>(s.GensonTShoukyakuKeisan),
            static_cast<double>(s.GensonKShoukyakuKeisan),
            s.GensonMaeShoukyakugaku,
            s.GensonMaeShoukyakugakuKanendo,
            s.GensonGoShoukyakugaku,
            s.GensonKanendoShoukyakugaku,
            s.GensonTMaechouboKeisan,
            s.GensonTAtochoubo,
            s.GensonTZanzonKeisan,
            s.GensonKZanzonKeisan,
            s.GensonKKisoKeisan,
            s.GensonChouseimaeShoukyakugaku,
            s.GensonHoshougaku,
            s.GensonSonsituGoukei,
            s.GensonToukiShoukyakugaku};
}

TEST_F(ImpairmentTest, AnIndividualHasNoImpairments) {
    // The first row as an individual's asset: depreciated as if never impaired, a whole
    // year of 0.200 x 640,000 = 128,000.
    SISAN impaired = IndividualImpaired(0);
    SISAN plain = IndividualPlain();

    calc.CalcAll(&impaired);
    calc.CalcAll(&plain);
    EXPECT_EQ(calc.IsToukiGenson(&impaired), 0);
    EXPECT_EQ(calc.IsKanendoGenson(&impaired), 0);
    EXPECT_EQ(plain.ToukiShoukyakugaku, 128000);
    EXPECT_EQ(Depreciation(impaired), Depreciation(plain));
}

TEST_F(ImpairmentTest, AnIndividualsTotalsCarryNoImpairmentLoss) {
    // Losses entered on an individual's record do not apply, so no total shows them.
    SISAN impaired = IndividualImpaired(100000);
    SISAN plain = IndividualPlain();

    calc.CalcAll(&impaired);
    calc.CalcAll(&plain);
    EXPECT_EQ(impaired.GensonSonsituGaku, 0);
    EXPECT_EQ(impaired.ToukiShoukyakuGensonGaku, plain.ToukiShoukyakuGensonGaku);
    EXPECT_EQ(impaired.ShoukyakuGensonRuikeiGaku, plain.ShoukyakuGensonRuikeiGaku);
}

}  // namespace
}  // namespace sisantest
}  // namespace wq
