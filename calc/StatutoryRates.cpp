// Embedded statutory depreciation rate tables and their getters.
// Rates in thousandths, guarantee rates in hundred-thousandths; one row per
// useful life, columns in RateTable order.
#include "calc/StatutoryRates.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace wq {
namespace {

using RateRow = std::array<int32_t, StatutoryRates::kTableCount>;

// Lives 2 to 100 are Annexes 7 to 10 of the Ministry of Finance ordinance on
// the useful lives of depreciable assets (Ordinance No. 15 of 1965), kept as
// published even where a guarantee rate rises with the life. The law has no
// revised or guarantee rate for life 2 and no row for lives 0 and 1: those
// hold fixed fillers. The two fixed-asset-tax columns are the valuation
// standard's residual rates, floor(1000 - r/2) and 1000 - r with r the old
// declining-balance rate; they are written out rather than computed so that
// every rate the calculator reads is plain data. rv: revised rate, gu:
// guarantee rate, FAT1/FAT2: fixed-asset-tax first-year and later residual.
//
//   oldDB  oldSL  DB250     SL  rv250  gu250  DB200  rv200  gu200   FAT1   FAT2
constexpr std::array<RateRow, StatutoryRates::kMaxLife + 1> kRates = {{
    { 1000,  1000,  1000,  1000,  1000,     0,  1000,  1000,     0,   658,   316},  // 0
    { 1000,  1000,  1000,  1000,  1000,     0,  1000,  1000,     0,   658,   316},  // 1
    {  684,   500,  1000,   500,  1000,     0,  1000,  1000,     0,   658,   316},  // 2
    {  536,   333,   833,   334,  1000,  2789,   667,  1000, 11089,   732,   464},  // 3
    {  438,   250,   625,   250,  1000,  5274,   500,  1000, 12499,   781,   562},  // 4
    {  369,   200,   500,   200,  1000,  6249,   400,   500, 10800,   815,   631},  // 5
    {  319,   166,   417,   167,   500,  5776,   333,   334,  9911,   840,   681},  // 6
    {  280,   142,   357,   143,   500,  5496,   286,   334,  8680,   860,   720},  // 7
    {  250,   125,   313,   125,   334,  5111,   250,   334,  7909,   875,   750},  // 8
    {  226,   111,   278,   112,   334,  4731,   222,   250,  7126,   887,   774},  // 9
    {  206,   100,   250,   100,   334,  4448,   200,   250,  6552,   897,   794},  // 10
    {  189,    90,   227,    91,   250,  4123,   182,   200,  5992,   905,   811},  // 11
    {  175,    83,   208,    84,   250,  3870,   167,   200,  5566,   912,   825},  // 12
    {  162,    76,   192,    77,   200,  3633,   154,   167,  5180,   919,   838},  // 13
    {  152,    71,   179,    72,   200,  3389,   143,   167,  4854,   924,   848},  // 14
    {  142,    66,   167,    67,   200,  3217,   133,   143,  4565,   929,   858},  // 15
    {  134,    62,   156,    63,   167,  3063,   125,   143,  4294,   933,   866},  // 16
    {  127,    58,   147,    59,   167,  2905,   118,   125,  4038,   936,   873},  // 17
    {  120,    55,   139,    56,   143,  2757,   111,   112,  3884,   940,   880},  // 18
    {  114,    52,   132,    53,   143,  2616,   105,   112,  3693,   943,   886},  // 19
    {  109,    50,   125,    50,   143,  2517,   100,   112,  3486,   945,   891},  // 20
    {  104,    48,   119,    48,   125,  2408,    95,   100,  3335,   948,   896},  // 21
    {   99,    46,   114,    46,   125,  2296,    91,   100,  3182,   950,   901},  // 22
    {   95,    44,   109,    44,   112,  2226,    87,    91,  3052,   952,   905},  // 23
    {   92,    42,   104,    42,   112,  2157,    83,    84,  2969,   954,   908},  // 24
    {   88,    40,   100,    40,   112,  2058,    80,    84,  2841,   956,   912},  // 25
    {   85,    39,    96,    39,   100,  1989,    77,    84,  2716,   957,   915},  // 26
    {   82,    37,    93,    38,   100,  1902,    74,    77,  2624,   959,   918},  // 27
    {   79,    36,    89,    36,    91,  1866,    71,    72,  2568,   960,   921},  // 28
    {   76,    35,    86,    35,    91,  1803,    69,    72,  2463,   962,   924},  // 29
    {   74,    34,    83,    34,    84,  1766,    67,    72,  2366,   963,   926},  // 30
    {   72,    33,    81,    33,    84,  1688,    65,    67,  2286,   964,   928},  // 31
    {   69,    32,    78,    32,    84,  1655,    63,    67,  2216,   965,   931},  // 32
    {   67,    31,    76,    31,    77,  1585,    61,    63,  2161,   966,   933},  // 33
    {   66,    30,    74,    30,    77,  1532,    59,    63,  2097,   967,   934},  // 34
    {   64,    29,    71,    29,    72,  1532,    57,    59,  2051,   968,   936},  // 35
    {   62,    28,    69,    28,    72,  1494,    56,    59,  1974,   969,   938},  // 36
    {   60,    27,    68,    28,    72,  1425,    54,    56,  1950,   970,   940},  // 37
    {   59,    27,    66,    27,    67,  1393,    53,    56,  1882,   970,   941},  // 38
    {   57,    26,    64,    26,    67,  1370,    51,    53,  1860,   971,   943},  // 39
    {   56,    25,    63,    25,    67,  1317,    50,    53,  1791,   972,   944},  // 40
    {   55,    25,    61,    25,    63,  1306,    49,    50,  1741,   972,   945},  // 41
    {   53,    24,    60,    24,    63,  1261,    48,    50,  1694,   973,   947},  // 42
    {   52,    24,    58,    24,    59,  1248,    47,    48,  1664,   974,   948},  // 43
    {   51,    23,    57,    23,    59,  1210,    45,    46,  1664,   974,   949},  // 44
    {   50,    23,    56,    23,    59,  1175,    44,    46,  1634,   975,   950},  // 45
    {   49,    22,    54,    22,    56,  1175,    43,    44,  1601,   975,   951},  // 46
    {   48,    22,    53,    22,    56,  1153,    43,    44,  1532,   976,   952},  // 47
    {   47,    21,    52,    21,    53,  1126,    42,    44,  1499,   976,   953},  // 48
    {   46,    21,    51,    21,    53,  1102,    41,    42,  1475,   977,   954},  // 49
    {   45,    20,    50,    20,    53,  1072,    40,    42,  1440,   977,   955},  // 50
    {   44,    20,    49,    20,    50,  1053,    39,    40,  1422,   978,   956},  // 51
    {   43,    20,    48,    20,    50,  1036,    38,    39,  1422,   978,   957},  // 52
    {   43,    19,    47,    19,    48,  1028,    38,    39,  1370,   978,   957},  // 53
    {   42,    19,    46,    19,    48,  1015,    37,    38,  1370,   979,   958},  // 54
    {   41,    19,    45,    19,    46,  1007,    36,    38,  1337,   979,   959},  // 55
    {   40,    18,    45,    18,    46,   961,    36,    38,  1288,   980,   960},  // 56
    {   40,    18,    44,    18,    46,   952,    35,    36,  1281,   980,   960},  // 57
    {   39,    18,    43,    18,    44,   945,    34,    35,  1281,   980,   961},  // 58
    {   38,    17,    42,    17,    44,   934,    34,    35,  1240,   981,   962},  // 59
    {   38,    17,    42,    17,    44,   895,    33,    34,  1240,   981,   962},  // 60
    {   37,    17,    41,    17,    42,   892,    33,    34,  1201,   981,   963},  // 61
    {   36,    17,    40,    17,    42,   882,    32,    33,  1201,   982,   964},  // 62
    {   36,    16,    40,    16,    42,   847,    32,    33,  1165,   982,   964},  // 63
    {   35,    16,    39,    16,    40,   847,    31,    32,  1165,   982,   965},  // 64
    {   35,    16,    38,    16,    39,   847,    31,    32,  1130,   982,   965},  // 65
    {   34,    16,    38,    16,    39,   828,    30,    31,  1130,   983,   966},  // 66
    {   34,    15,    37,    15,    38,   828,    30,    31,  1097,   983,   966},  // 67
    {   33,    15,    37,    15,    38,   810,    29,    30,  1097,   983,   967},  // 68
    {   33,    15,    36,    15,    38,   800,    29,    30,  1065,   983,   967},  // 69
    {   32,    15,    36,    15,    38,   771,    29,    30,  1034,   984,   968},  // 70
    {   32,    14,    35,    15,    36,   771,    28,    29,  1034,   984,   968},  // 71
    {   32,    14,    35,    14,    36,   751,    28,    29,  1006,   984,   968},  // 72
    {   31,    14,    34,    14,    35,   751,    27,    27,  1063,   984,   969},  // 73
    {   31,    14,    34,    14,    35,   738,    27,    27,  1035,   984,   969},  // 74
    {   30,    14,    33,    14,    34,   738,    27,    27,  1007,   985,   970},  // 75
    {   30,    14,    33,    14,    34,   726,    26,    27,   980,   985,   970},  // 76
    {   30,    13,    32,    13,    33,   726,    26,    27,   954,   985,   970},  // 77
    {   29,    13,    32,    13,    33,   716,    26,    27,   929,   985,   971},  // 78
    {   29,    13,    32,    13,    33,   693,    25,    26,   929,   985,   971},  // 79
    {   28,    13,    31,    13,    32,   693,    25,    26,   907,   986,   972},  // 80
    {   28,    13,    31,    13,    32,   683,    25,    26,   884,   986,   972},  // 81
    {   28,    13,    30,    13,    31,   683,    24,    24,   929,   986,   972},  // 82
    {   27,    12,    30,    13,    31,   673,    24,    24,   907,   986,   973},  // 83
    {   27,    12,    30,    12,    31,   653,    24,    24,   885,   986,   973},  // 84
    {   26,    12,    29,    12,    30,   653,    24,    24,   864,   987,   974},  // 85
    {   26,    12,    29,    12,    30,   645,    23,    23,   885,   987,   974},  // 86
    {   26,    12,    29,    12,    30,   627,    23,    23,   864,   987,   974},  // 87
    {   26,    12,    28,    12,    29,   627,    23,    23,   844,   987,   974},  // 88
    {   26,    12,    28,    12,    29,   620,    22,    22,   863,   987,   974},  // 89
    {   25,    12,    28,    12,    29,   603,    22,    22,   844,   987,   975},  // 90
    {   25,    11,    27,    11,    27,   649,    22,    22,   825,   987,   975},  // 91
    {   25,    11,    27,    11,    27,   632,    22,    22,   807,   987,   975},  // 92
    {   25,    11,    27,    11,    27,   615,    22,    22,   790,   987,   975},  // 93
    {   24,    11,    27,    11,    27,   598,    21,    21,   807,   988,   976},  // 94
    {   24,    11,    26,    11,    27,   594,    21,    21,   790,   988,   976},  // 95
    {   24,    11,    26,    11,    27,   578,    21,    21,   773,   988,   976},  // 96
    {   23,    11,    26,    11,    27,   563,    21,    21,   757,   988,   977},  // 97
    {   23,    11,    26,    11,    27,   549,    20,    20,   773,   988,   977},  // 98
    {   23,    11,    25,    11,    26,   549,    20,    20,   757,   988,   977},  // 99
    {   23,    10,    25,    10,    26,   546,    20,    20,   742,   988,   977},  // 100
}};

// Builds the message from the offending life, so the error itself shows which value got through.
// [[noreturn]] tells the compiler that control does not come back, which At relies on: it has no
// return of its own after the call and would otherwise go on to index the table with a bad life.
[[noreturn]] void ThrowOutOfTable(int32_t life)
{
    // The range in the text is a literal and does not follow kMaxLife; a change to the number of
    // table rows has to be made here by hand as well.
    throw std::invalid_argument("useful life " + std::to_string(life) +
                                " is outside the statutory rate table (0 to 100)");
}

// Zero for life 0 and for lives beyond the tables: an asset without a usable
// life is not depreciated by these methods. A negative life is still an error.
int32_t ZeroOutsideLives(RateTable table, int32_t life)
{
    // Life 0 has a row, but its fillers must not reach a depreciation amount: without this test
    // the declining-balance and straight-line columns would give 1000, a write-off of the full
    // amount, instead of 0. Life 1 is not caught here and does return its filler.
    if (life == 0 || life > StatutoryRates::kMaxLife) {
        return 0;
    }
    // Lives 1 to kMaxLife are read from the table. A negative life also comes this way, and At
    // throws for it, so -1 raises an error where 0 and 101 quietly give 0.
    return StatutoryRates::At(table, life);
}

}  // namespace

// Strict lookup behind all the getters. Lives 0 to kMaxLife are accepted, so the filler rows 0 and
// 1 are returned like any other; a caller that wants no depreciation for life 0 has to go through
// ZeroOutsideLives. The result is the raw integer, and its unit depends on the column:
// hundred-thousandths for the two guarantee columns, thousandths for the others.
int32_t StatutoryRates::At(RateTable table, int32_t life)
{
    // Has to come before the lookup: std::array's operator[] promises no bounds check, and a
    // negative life cast to size_t would become a huge index.
    if (life < 0 || life > kMaxLife) {
        ThrowOutOfTable(life);
    }
    // The life is the row index itself, which is why rows 0 and 1 must stay in the table even
    // though the law has none. The enumerator is the column index, so the order of RateTable and
    // the order of the columns can only be changed together. For example, life 5 with
    // OldDecliningBalance reads 369.
    return kRates[static_cast<std::size_t>(life)][static_cast<std::size_t>(table)];
}

// Decides between the 250% and the 200% columns for the rate, the revised rate and the guarantee
// rate alike. The three getters must be given the same date and transitional values for one asset;
// otherwise a 250% rate could be paired with a 200% guarantee.
bool StatutoryRates::Uses200Percent(int32_t syutokuYmd, int32_t keikasotiKubun, int32_t keikasoti)
{
    // A transitional setting overrides the date completely. With a nonzero keikasotiKubun,
    // keikasoti 2 selects the 200% columns even for an earlier acquisition, and any other value
    // selects the 250% columns even for a later one.
    if (keikasotiKubun != 0) {
        return keikasoti == 2;
    }
    // The start day itself already counts as 200%. There is no lower limit: an acquisition before
    // the 2007 rules also yields false and would get a 250% rate, so the caller must send such
    // assets to the old-system getter.
    return syutokuYmd >= kStart200Percent;
}

// Thousandths of the amount the caller applies it to: life 3 gives 334, which on 1,000,000 yen is
// 334,000.
int32_t StatutoryRates::GetShoukyakurituTeigaku(int32_t life)
{
    return ZeroOutsideLives(RateTable::StraightLine, life);
}

// Differs from the newer straight-line column by a thousandth or so for many lives: life 3 gives
// 333 here against 334 there. The acquisition date is not looked at, so choosing between the two
// getters is left to the caller.
int32_t StatutoryRates::GetShoukyakurituTeigakuKyuu(int32_t life)
{
    return ZeroOutsideLives(RateTable::OldStraightLine, life);
}

// Life 10 gives 250 from the 250% column and 200 from the 200% column, so 1,000,000 yen yields
// 250,000 or 200,000 for a full year. Life 0 and lives over kMaxLife give 0, unlike the revised
// and guarantee rates below.
int32_t StatutoryRates::GetShoukyakurituTeiritu(int32_t life, int32_t syutokuYmd,
                                                int32_t keikasotiKubun, int32_t keikasoti)
{
    return ZeroOutsideLives(Uses200Percent(syutokuYmd, keikasotiKubun, keikasoti)
                                ? RateTable::DecliningBalance200
                                : RateTable::DecliningBalance250,
                            life);
}

// Takes no date or transitional values because the old system has a single declining-balance
// column. Life 10 gives 206.
int32_t StatutoryRates::GetShoukyakurituTeirituKyuu(int32_t life)
{
    return ZeroOutsideLives(RateTable::OldDecliningBalance, life);
}

// The result is the share that remains, not the share depreciated: life 5 gives 815, from 1000 -
// 369 / 2 rounded down. The 0 for a life outside the table therefore means nothing remains, not
// that nothing is deducted.
int32_t StatutoryRates::GetZanzonrituSyonen(int32_t life)
{
    return ZeroOutsideLives(RateTable::FixedAssetTaxFirstYear, life);
}

// Also a remaining share, for the years after the first: life 5 gives 1000 - 369 = 631. As in the
// first-year getter, 0 here would bring a value multiplied by it to nothing.
int32_t StatutoryRates::GetZanzonritu(int32_t life)
{
    return ZeroOutsideLives(RateTable::FixedAssetTaxLater, life);
}

// Goes straight to At, without the zero fallback: life 0 returns the filler 1000 and a life over
// kMaxLife throws. Callers have to check the life first.
int32_t StatutoryRates::GetKaiteiShoukyakuritu(int32_t life, int32_t syutokuYmd,
                                               int32_t keikasotiKubun, int32_t keikasoti)
{
    // The same choice of column as for the ordinary rate, so the two belong together: for life 10,
    // 250 goes with a revised 334, and 200 with a revised 250.
    return At(Uses200Percent(syutokuYmd, keikasotiKubun, keikasoti) ? RateTable::RevisedRate200
                                                                    : RateTable::RevisedRate250,
              life);
}

// Hundred-thousandths, so the caller divides by 100000, not 1000: life 10 in the 250% column gives
// 4448, or 44,480 yen on 1,000,000. Lives 0 to 2 return 0, meaning no guarantee amount, while a
// negative life or one over kMaxLife throws.
int32_t StatutoryRates::GetHoshouritu(int32_t life, int32_t syutokuYmd,
                                      int32_t keikasotiKubun, int32_t keikasoti)
{
    // The 200% guarantee rates are the higher ones for lives 3 and up: life 10 has 6552 against
    // 4448. Picking the wrong column would move the point at which depreciation falls below the
    // guarantee amount.
    return At(Uses200Percent(syutokuYmd, keikasotiKubun, keikasoti) ? RateTable::GuaranteeRate200
                                                                    : RateTable::GuaranteeRate250,
              life);
}

}  // namespace wq
