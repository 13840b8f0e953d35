// The settings record of one annex-16 form: which of the five output cases it prints,
// the caption that heads it and, for the forms that list assets row by row, the condition
// vectors that tell its builder which rows to keep, how to group and total them and where
// to break pages. The vectors are derived, never stored. Captions hold at most 43 CP932
// bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace wq {

inline constexpr int32_t kJyoukenCount = 20;
inline constexpr size_t kNendoStringBytes = 43;

using JYOUKEN = std::array<int32_t, kJyoukenCount>;

// The caption-only kind, and the head of the two others.
struct BEPINFO {
    virtual ~BEPINFO() = default;

    // 1 totals table, 2 every asset, 3 special depreciation, 4 acquired in the period,
    // 5 disposed of in the period; 0 until set.
    int32_t OutputCase = 0;
    std::string NendoString;
    // 1 when the record holds settings.
    int32_t YuukouFlag = 0;
};

// The forms of one list of rows.
struct BEPINFO_ONESECTION : BEPINFO {
    int32_t OutputSisanSyurui = 0;
    JYOUKEN MeisaiJyouken{};
    JYOUKEN GoukeiJyouken{};
};

// The deferred-asset forms, whose two sections have conditions each.
struct BEPINFO_TWOSECTION : BEPINFO {
    int32_t OutputSisanSyurui = 0;
    JYOUKEN MeisaiJyouken1{};
    JYOUKEN MeisaiJyouken2{};
    JYOUKEN GoukeiJyouken1{};
    JYOUKEN GoukeiJyouken2{};
};

}  // namespace wq
