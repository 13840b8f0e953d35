// Dates at which the depreciation rules changed, and the groups of status codes
// (DataKubun) that the fixed-asset calculator's steps branch on. Dates are YYYYMMDD
// numbers; a status code is a service part (10000 / 20000), an in-place-disposal part
// and a disposal part added together.
#pragma once

#include <cstdint>

namespace wq::sisan {

// Acquired from this day: declining balance at 250% (200% from 2012) with a guarantee
// amount, and depreciation down to a memorandum value of 1 yen.
constexpr int32_t kRules2007 = 20070401;
// Lease-period straight line: assets acquired from this day keep no residual value.
constexpr int32_t kLease2027 = 20270401;
// Impairments count only in periods under the impairment accounting standard.
constexpr int32_t kGensonStart = 20040401;
constexpr int32_t kGensonEnd = 20040331;
// The half-year convention ended for assets acquired from these days.
constexpr int32_t kCyuutoHojin = 19980401;
constexpr int32_t kCyuutoKojin = 19980101;

// Depreciation methods of a record (ShoukyakuHouhou).
constexpr int32_t kHouhouTeiritu = 1;  // declining balance
constexpr int32_t kHouhouTeigaku = 2;  // straight line
constexpr int32_t kHouhouKintou = 3;   // equal amortisation
constexpr int32_t kHouhouIchiji = 4;   // one-time write-off
constexpr int32_t kHouhouLease = 5;    // lease-period straight line
constexpr int32_t kHouhouNinni = 6;    // arbitrary depreciation

// Methods of the lump-sum depreciable assets (ShoukyakuHousiki): settled in the accounts,
// or adjusted in the return.
constexpr int32_t kIkkatuKeiri = 1;
constexpr int32_t kIkkatuChousei = 2;

// Calculation cases (CSisanCalc::DataCase): the kind of depreciation a record gets.
constexpr int32_t kCaseTeiritu = 1;       // declining balance
constexpr int32_t kCaseTeigaku = 2;       // straight line
constexpr int32_t kCaseLease = 3;         // lease-period straight line
constexpr int32_t kCaseHishoukyaku = 4;   // not depreciated
constexpr int32_t kCaseMukeiTeigaku = 5;  // straight line of an intangible asset
constexpr int32_t kCaseKintou = 6;        // equal amortisation
constexpr int32_t kCaseIchiji = 7;        // one-time write-off
constexpr int32_t kCaseSokuji = 8;        // immediate write-off
constexpr int32_t kCaseNinni = 9;         // arbitrary depreciation
constexpr int32_t kCaseNinniMukei = 10;   // arbitrary depreciation of an intangible or deferred asset

// Put in service, or in service before the period, and depreciated in the period: held,
// or leaving at the end of its depreciation (disposal method 2).
inline bool IsDepreciated(int32_t kubun) {
    switch (kubun) {
        case 10000: case 10012: case 11012: case 11112:
        case 20000: case 20012: case 21012: case 21112:
            return true;
        default:
            return false;
    }
}

// Disposed (outright or in place) in the period by method 1: no depreciation this period.
inline bool IsDisposedMethod1(int32_t kubun) {
    switch (kubun) {
        case 10011: case 11011: case 11111: case 20011: case 21011: case 21111:
            return true;
        default:
            return false;
    }
}

// Leaving the books in the period after being depreciated up to the disposal (method 2).
inline bool IsLeavingMethod2(int32_t kubun) {
    switch (kubun) {
        case 10012: case 11012: case 11112: case 20012: case 21012: case 21112:
            return true;
        default:
            return false;
    }
}

// Of the codes leaving by method 2: depreciated up to the disposal date (an outright
// disposal), or up to the date of the retirement in place.
inline bool IsLeavingByDisposal(int32_t kubun) { return kubun % 10000 == 12; }
inline bool IsLeavingInPlace(int32_t kubun) {
    const int32_t part = kubun % 10000;
    return part == 1012 || part == 1112;
}

// Declining balance under the 2007 rules (acquired from 1 April 2007): the one method with
// a guarantee amount and a revised cost. Takes any record with the method and the
// acquisition date (the asset record or its statement line).
template <class Record>
constexpr bool IsTeiritu2007(const Record& s) {
    return s.ShoukyakuHouhou == kHouhouTeiritu && s.SyutokuNengappi.ymd >= kRules2007;
}

// The codes a record can be recalculated with.
inline bool IsCalculable(int32_t kubun) {
    switch (kubun) {
        case 0: case 10000: case 10011: case 10012: case 11011: case 11012: case 11111:
        case 11112: case 20000: case 20011: case 20012: case 20020: case 21011: case 21012:
        case 21111: case 21112: case 22000: case 22100:
            return true;
        default:
            return false;
    }
}

}  // namespace wq::sisan
