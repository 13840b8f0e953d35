// Test helpers for the decimal library: packed bytes as hex text ("08 03 12 34 50 ..."),
// a number from such text, and the plain text of a number.
#pragma once

#include <cstdio>
#include <string>

#include "decimal/CTarnBCD_EX.h"

namespace wq::testing {

inline std::string Hex(const CTarnBCD_EX& x) {
    unsigned char raw[kBcdPackedSize];
    x.GetRawData(reinterpret_cast<char*>(raw));
    std::string text;
    for (unsigned char byte : raw) {
        char two[4];
        std::snprintf(two, sizeof two, "%02X", byte);
        if (!text.empty()) text += ' ';
        text += two;
    }
    return text;
}

inline CTarnBCD_EX FromHex(const std::string& hex) {
    unsigned char raw[kBcdPackedSize] = {};
    for (int i = 0; i < kBcdPackedSize && static_cast<size_t>(i * 3 + 1) < hex.size(); ++i) {
        raw[i] = static_cast<unsigned char>(std::stoi(hex.substr(static_cast<size_t>(i) * 3, 2), nullptr, 16));
    }
    CTarnBCD_EX x;
    x.PutRawData(reinterpret_cast<const char*>(raw));
    return x;
}

// The plain text: no rounding, no fitting, "-" for a negative number.
inline std::string Plain(const CTarnBCD_EX& x) {
    CTarnBCD_EX copy(x);
    return copy.GetString(BCDMODE_FLOOR | BCDMODE_LEFT, -1, -1, -1, 0);
}

}  // namespace wq::testing
