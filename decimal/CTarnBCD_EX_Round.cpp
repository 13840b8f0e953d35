// CTarnBCD_EX: rounding to decimals or to integer places by the BCDMODE_* flags, and the
// stored defaults of Init. Every intermediate result is stored through the assignment,
// so the number's own defaults edit it as well.
#include <cstring>

#include "decimal/BcdArith.h"
#include "decimal/CTarnBCD_EX.h"

namespace wq {

namespace {

constexpr int kShortMax = 32767;

short ClampToShort(int value) {
    if (value > kShortMax) return kShortMax;
    if (value < -kShortMax - 1) return static_cast<short>(-kShortMax - 1);
    return static_cast<short>(value);
}

}  // namespace

// places != 0: x - (x % 10^p) always, then one unit away from zero by ROUNDUP (any
// remainder) or ROUNDHALF (remainder of at least half). Decimals: the same tests, but the
// truncation is _Floor. The unit and the half are built in the packed form directly, so
// every exponent in range has them; a unit beyond the range leaves the number unchanged.
void CTarnBCD_EX::_RoundCalc(short flags, short decDigits, short places) {
    const bool negative = _sign() != 0;
    CTarnBCD_EX unit;
    CTarnBCD_EX half;
    if (places != 0) {
        if (!bcd::SetSingleDigit(unit.m_Data, places + 1, 1, false) ||
            !bcd::SetSingleDigit(half.m_Data, places, 5, negative)) {
            return;
        }
        const CTarnBCD_EX rest = *this % unit;
        *this = *this - rest;
        if (flags & BCDMODE_ROUNDUP) {
            if (rest != 0) *this = negative ? *this - unit : *this + unit;
        } else if (flags & BCDMODE_ROUNDHALF) {
            if (negative ? (rest <= half) : (rest >= half)) *this = negative ? *this - unit : *this + unit;
        }
        return;
    }
    if (decDigits == -1) return;
    if (flags & (BCDMODE_ROUNDUP | BCDMODE_ROUNDHALF)) {
        if (!bcd::SetSingleDigit(unit.m_Data, 1 - decDigits, 1, false) ||
            !bcd::SetSingleDigit(half.m_Data, -decDigits, 5, negative)) {
            return;
        }
        const CTarnBCD_EX rest = *this % unit;
        if (rest == 0) return;
        _Floor(decDigits);
        if (flags & BCDMODE_ROUNDUP) {
            *this = negative ? *this - unit : *this + unit;
        } else if (negative ? (rest <= half) : (rest >= half)) {
            *this = negative ? *this - unit : *this + unit;
        }
    } else if (flags & BCDMODE_FLOOR) {
        _Floor(decDigits);
    }
}

// Keeps the first (exponent + decimals) digits. The sign stays even when nothing is left,
// so a negative number truncated to zero prints "-0".
void CTarnBCD_EX::_Floor(short decDigits) {
    const int keep = _Fdgexp() + decDigits;
    if (keep >= kBcdPackedDigits) return;
    if (keep < 0) m_Data[1] = 0;
    for (int digit = keep < 0 ? 0 : keep; digit < kBcdPackedDigits; ++digit) {
        unsigned char& byte = m_Data[2 + digit / 2];
        byte = static_cast<unsigned char>(digit % 2 == 0 ? (byte & 0x0F) : (byte & 0xF0));
    }
}

CTarnBCD_EX& CTarnBCD_EX::Round(short flags, short pos) {
    if (pos > 0) {
        _RoundCalc(flags, -1, pos);
    } else {
        _RoundCalc(flags, ClampToShort(-pos), 0);
    }
    return *this;
}

// The width caps the digits: no more than 16 in all, and integer digits and decimals are
// fitted into it before the number is rounded to the decimals.
void CTarnBCD_EX::Init(short flags, short width, short intDigits, short decDigits) {
    m_Mode = static_cast<short>(flags | BCDMODE_LEFT);
    m_Width = width;
    m_IntDigits = intDigits;
    m_DecDigits = decDigits;
    if ((intDigits == -1 && decDigits == -1) || width == -1) return;
    int w = width > kBcdPackedDigits ? kBcdPackedDigits : width;
    int i = intDigits;
    int d = decDigits;
    if (i == -1) {
        if (w >= d) {
            i = w - d;
        } else {
            d = w;
            i = 0;
        }
    } else if (d == -1) {
        if (w >= i) {
            d = w - i;
        } else {
            i = w;
            d = 0;
        }
    } else if (w < i + d) {
        if (w < i || w >= d) {
            i = w;
            d = 0;
        } else {
            d = w - i;
        }
    }
    m_Width = ClampToShort(w);
    m_IntDigits = ClampToShort(i);
    m_DecDigits = ClampToShort(d);
    Round(m_Mode, ClampToShort(-d));
}

}  // namespace wq
