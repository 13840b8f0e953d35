// Statutory depreciation rate tables, embedded, indexed by useful life 0..100.
// Depreciation, revised and residual rates are integers in thousandths
// (500 = 0.500); guarantee rates are integers in hundred-thousandths
// (2789 = 0.02789). Dates are YYYYMMDD numbers.
#pragma once

#include <cstdint>

namespace wq {

// The order is the order in which the calculator has always kept its tables.
enum class RateTable : int32_t {
    OldDecliningBalance,      // assets acquired before 20070401
    OldStraightLine,          // assets acquired before 20070401
    DecliningBalance250,      // acquired 20070401 up to 20120331
    StraightLine,             // acquired from 20070401
    RevisedRate250,
    GuaranteeRate250,         // hundred-thousandths
    DecliningBalance200,      // acquired from 20120401
    RevisedRate200,
    GuaranteeRate200,         // hundred-thousandths
    FixedAssetTaxFirstYear,   // 1 - r/2, asset acquired in the year before the declaration
    FixedAssetTaxLater,       // 1 - r, asset acquired earlier
};

class StatutoryRates {
public:
    static constexpr int32_t kMaxLife = 100;
    static constexpr int32_t kTableCount = 11;
    static constexpr int32_t kStart200Percent = 20120401;

    StatutoryRates() = delete;

    // The raw entry, fillers included. A life outside 0..100 throws
    // std::invalid_argument, as indexing past a table always did.
    static int32_t At(RateTable table, int32_t life);

    // True when the 200% tables apply: the record's own transitional choice
    // wins when it states one, otherwise the acquisition date decides.
    static bool Uses200Percent(int32_t syutokuYmd, int32_t keikasotiKubun, int32_t keikasoti);

    // These return 0 for life 0 and for a life above 100; a negative life
    // throws std::invalid_argument.
    static int32_t GetShoukyakurituTeigaku(int32_t life);
    static int32_t GetShoukyakurituTeigakuKyuu(int32_t life);
    static int32_t GetShoukyakurituTeiritu(int32_t life, int32_t syutokuYmd,
                                           int32_t keikasotiKubun, int32_t keikasoti);
    static int32_t GetShoukyakurituTeirituKyuu(int32_t life);
    static int32_t GetZanzonrituSyonen(int32_t life);
    static int32_t GetZanzonritu(int32_t life);

    // These read life 0 from the filler; a life below 0 or above 100 throws
    // std::invalid_argument.
    static int32_t GetKaiteiShoukyakuritu(int32_t life, int32_t syutokuYmd,
                                          int32_t keikasotiKubun, int32_t keikasoti);
    static int32_t GetHoshouritu(int32_t life, int32_t syutokuYmd,
                                 int32_t keikasotiKubun, int32_t keikasoti);
};

}  // namespace wq
