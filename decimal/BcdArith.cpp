// Truncating 16-digit arithmetic on packed decimal numbers: operands are unpacked into
// work numbers of 16 or 32 digits, combined digit by digit and packed again, the digits
// beyond the 16th dropped, never rounded.
#include "decimal/BcdArith.h"

#include <cstdint>
#include <cstring>

#include "decimal/BcdWork.h"

namespace wq::bcd {

namespace {

constexpr int kExponentMin = -128;
constexpr int kExponentMax = 127;
constexpr int kWide = kBcdWorkDigitsMax;

// A work number wide enough for every operation, its digit count set to n.
struct Work {
    unsigned char bytes[2 + kWide];

    explicit Work(int n) {
        std::memset(bytes, 0, sizeof bytes);
        bytes[0] = static_cast<unsigned char>(n);
    }
    unsigned char* digits() { return bytes + 2; }
    const unsigned char* digits() const { return bytes + 2; }
    bool negative() const { return (bytes[0] & kBcdSignBit) != 0; }
    void setNegative(bool negative) {
        bytes[0] = static_cast<unsigned char>((bytes[0] & 0x7F) | (negative ? kBcdSignBit : 0));
    }
    int exponent() const { return _Fdgexp(bytes); }
    void setExponent(int e) { bytes[1] = static_cast<unsigned char>(e); }
};

Work Unpacked(const unsigned char* packed, int n) {
    Work w(n);
    _Unpack(packed, w.bytes);
    return w;
}

void PackInto(unsigned char* out, const Work& w) {
    unsigned char packed[kBcdPackedSize];
    packed[0] = 8;
    _Pack(packed, w.bytes);
    std::memcpy(out, packed, sizeof packed);
}

int LeadingZeros(const unsigned char* digits, int n) {
    int lead = 0;
    while (lead < n && digits[lead] == 0) ++lead;
    return lead;
}

// Multiplication and division normalise with the exponent held in an int, so a result
// beyond -128..127 is seen before it would wrap in the exponent byte; it becomes the
// empty zero.
void PackNormalisedOrEmptyZero(unsigned char* out, Work& w, int n, int exponent) {
    const int lead = LeadingZeros(w.digits(), n);
    if (lead == n) {
        SetZero(out, 16);
        return;
    }
    exponent -= lead;
    if (exponent < kExponentMin || exponent > kExponentMax) {
        SetZero(out, 16);
        return;
    }
    _Decsln(n, w.digits(), lead);
    w.setExponent(exponent);
    PackInto(out, w);
}

bool WideGreaterOrEqual(const unsigned char* a, const unsigned char* b) {
    for (int i = 0; i < kWide; ++i) {
        if (a[i] != b[i]) return a[i] > b[i];
    }
    return true;
}

bool WideIsZero(const unsigned char* a) { return LeadingZeros(a, kWide) == kWide; }

// Restoring division step: subtracts the divisor from the running remainder as often as
// it goes, at most 9 times, and returns the count.
int SubtractRepeatedly(unsigned char* remainder, const unsigned char* divisor) {
    int count = 0;
    while (count < 9 && WideGreaterOrEqual(remainder, divisor)) {
        _SubDecimal(kWide, remainder, divisor);
        ++count;
    }
    return count;
}

using Wide = unsigned __int128;
constexpr uint64_t kTen15 = 1000000000000000ULL;
constexpr uint64_t kTen16 = 10000000000000000ULL;

// The 16 digits of a packed number as one integer; false when a half-byte is no decimal
// digit (the packed bytes are taken as given), which the digit-by-digit routes handle.
bool DigitsAsInteger(const unsigned char* packed, uint64_t* value) {
    uint64_t v = 0;
    for (int i = 2; i < kBcdPackedSize; ++i) {
        const unsigned high = packed[i] >> 4;
        const unsigned low = packed[i] & 0x0F;
        if (high > 9 || low > 9) return false;
        v = v * 100 + high * 10 + low;
    }
    *value = v;
    return true;
}

// A value below 10^16 as 16 digits, the most significant first.
void IntegerAsDigits(uint64_t value, unsigned char* digits) {
    for (int i = kBcdPackedDigits - 1; i >= 0; --i) {
        digits[i] = static_cast<unsigned char>(value % 10);
        value /= 10;
    }
}

}  // namespace

bool IsZero(const unsigned char* packed) {
    for (int i = 2; i < kBcdPackedSize; ++i) {
        if (packed[i] != 0) return false;
    }
    return true;
}

void SetZero(unsigned char* packed, int exponent) {
    std::memset(packed, 0, kBcdPackedSize);
    packed[0] = 8;
    packed[1] = static_cast<unsigned char>(exponent);
}

bool SetSingleDigit(unsigned char* packed, int exponent, int digit, bool negative) {
    if (exponent < kExponentMin || exponent > kExponentMax) return false;
    SetZero(packed, exponent);
    if (negative) packed[0] = static_cast<unsigned char>(packed[0] | kBcdSignBit);
    packed[2] = static_cast<unsigned char>((digit & 0x0F) << 4);
    return true;
}

void Add(const unsigned char* x, const unsigned char* y, unsigned char* out) {
    Work a = Unpacked(x, kBcdPackedDigits);
    Work b = Unpacked(y, kBcdPackedDigits);
    // A zero operand takes no part in the alignment: x + 0 is x. Aligning to the zero's
    // exponent (16 in a default-constructed number) would shift a sum's decimals out.
    const bool aZero = IsZero(x);
    const bool bZero = IsZero(y);
    if (aZero && bZero) {
        SetZero(out, 0);
        return;
    }
    if (aZero || bZero) {
        Work& only = aZero ? b : a;
        _Fdnorm(only.bytes);
        PackInto(out, only);
        return;
    }
    int exponent = a.exponent();
    if (a.exponent() < b.exponent()) {
        _Decsrn(kBcdPackedDigits, a.digits(), b.exponent() - a.exponent());
        exponent = b.exponent();
    } else {
        _Decsrn(kBcdPackedDigits, b.digits(), a.exponent() - b.exponent());
    }
    a.setExponent(exponent);
    if (a.negative() == b.negative()) {
        if (_AddDecimal(kBcdPackedDigits, a.digits(), b.digits()) != 0) {
            if (exponent == kExponentMax) {
                SetZero(out, 0);
                return;
            }
            _Decd10(kBcdPackedDigits, a.digits());
            a.digits()[0] = 1;
            a.setExponent(exponent + 1);
        }
    } else if (_SubDecimal(kBcdPackedDigits, a.digits(), b.digits()) != 0) {
        _Deccpl(kBcdPackedDigits, a.digits());
        a.setNegative(!a.negative());
    }
    if (LeadingZeros(a.digits(), kBcdPackedDigits) == kBcdPackedDigits) {
        SetZero(out, 0);
        return;
    }
    _Fdnorm(a.bytes);
    PackInto(out, a);
}

void Subtract(const unsigned char* x, const unsigned char* y, unsigned char* out) {
    unsigned char negated[kBcdPackedSize];
    std::memcpy(negated, y, sizeof negated);
    negated[0] = static_cast<unsigned char>(negated[0] ^ kBcdSignBit);
    Add(x, negated, out);
}

void Multiply(const unsigned char* x, const unsigned char* y, unsigned char* out) {
    if (IsZero(x) || IsZero(y)) {
        SetZero(out, 0);
        return;
    }
    uint64_t a = 0;
    uint64_t b = 0;
    if (!DigitsAsInteger(x, &a) || !DigitsAsInteger(y, &b)) {
        MultiplyByDigits(x, y, out);
        return;
    }
    // The 32 digits of the product: the 16 digits of each operand as integers, and their
    // product below 10^32 in 128 bits.
    const Wide product = static_cast<Wide>(a) * b;
    Work digits(kWide);
    IntegerAsDigits(static_cast<uint64_t>(product / kTen16), digits.digits());
    IntegerAsDigits(static_cast<uint64_t>(product % kTen16), digits.digits() + kBcdPackedDigits);
    digits.setNegative((x[0] & kBcdSignBit) != (y[0] & kBcdSignBit));
    PackNormalisedOrEmptyZero(out, digits, kWide, _Fdgexp(x) + _Fdgexp(y));
}

void MultiplyByDigits(const unsigned char* x, const unsigned char* y, unsigned char* out) {
    if (IsZero(x) || IsZero(y)) {
        SetZero(out, 0);
        return;
    }
    const Work a = Unpacked(x, kBcdPackedDigits);
    const Work b = Unpacked(y, kBcdPackedDigits);
    // Digit i of a times digit j of b lands in place i + j + 1 of the 32-digit product.
    int sums[kWide] = {};
    for (int i = 0; i < kBcdPackedDigits; ++i) {
        for (int j = 0; j < kBcdPackedDigits; ++j) sums[i + j + 1] += a.digits()[i] * b.digits()[j];
    }
    Work product(kWide);
    int carry = 0;
    for (int k = kWide - 1; k >= 0; --k) {
        const int value = sums[k] + carry;
        product.digits()[k] = static_cast<unsigned char>(value % 10);
        carry = value / 10;
    }
    product.setNegative(a.negative() != b.negative());
    PackNormalisedOrEmptyZero(out, product, kWide, a.exponent() + b.exponent());
}

void Divide(const unsigned char* x, const unsigned char* y, unsigned char* out) {
    if (IsZero(x) || IsZero(y)) {
        SetZero(out, 16);
        return;
    }
    uint64_t a = 0;
    uint64_t b = 0;
    // With a first digit of the divisor that is not 0 every quotient digit of the long
    // division is below 10, and the 16 of them are the integer quotient a 10^15 / b.
    if (!DigitsAsInteger(x, &a) || !DigitsAsInteger(y, &b) || b < kTen15) {
        DivideByDigits(x, y, out);
        return;
    }
    const auto quotient = static_cast<uint64_t>(static_cast<Wide>(a) * kTen15 / b);
    Work digits(kBcdPackedDigits);
    IntegerAsDigits(quotient, digits.digits());
    digits.setNegative((x[0] & kBcdSignBit) != (y[0] & kBcdSignBit));
    PackNormalisedOrEmptyZero(out, digits, kBcdPackedDigits, _Fdgexp(x) - _Fdgexp(y) + 1);
}

void DivideByDigits(const unsigned char* x, const unsigned char* y, unsigned char* out) {
    if (IsZero(x) || IsZero(y)) {
        SetZero(out, 16);
        return;
    }
    const Work a = Unpacked(x, kBcdPackedDigits);
    const Work b = Unpacked(y, kBcdPackedDigits);
    unsigned char remainder[kWide] = {};
    unsigned char divisor[kWide] = {};
    std::memcpy(remainder, a.digits(), kBcdPackedDigits);
    std::memcpy(divisor, b.digits(), kBcdPackedDigits);
    Work quotient(kBcdPackedDigits);
    for (int i = 0; i < kBcdPackedDigits; ++i) {
        quotient.digits()[i] = static_cast<unsigned char>(SubtractRepeatedly(remainder, divisor));
        _Decd10(kWide, divisor);
    }
    quotient.setNegative(a.negative() != b.negative());
    PackNormalisedOrEmptyZero(out, quotient, kBcdPackedDigits, a.exponent() - b.exponent() + 1);
}

void Remainder(const unsigned char* x, const unsigned char* y, unsigned char* out) {
    if (IsZero(y)) {
        std::memmove(out, x, kBcdPackedSize);
        return;
    }
    if (IsZero(x)) {
        SetZero(out, 16);
        return;
    }
    Work r = Unpacked(x, kWide);
    const Work b = Unpacked(y, kBcdPackedDigits);
    if (r.exponent() < b.exponent()) {
        std::memmove(out, x, kBcdPackedSize);
        return;
    }
    // The divisor starts aligned with x's first digit and moves one place right per step,
    // reaching y's own scale at the last of (x's exponent - y's exponent + 1) places.
    unsigned char divisor[kWide] = {};
    std::memcpy(divisor, b.digits(), kBcdPackedDigits);
    const int places = r.exponent() - b.exponent() + 1;
    for (int place = 0; place < places && !WideIsZero(divisor); ++place) {
        SubtractRepeatedly(r.digits(), divisor);
        _Decd10(kWide, divisor);
    }
    _Fdnorm(r.bytes);
    PackInto(out, r);
}

int Compare(const unsigned char* x, const unsigned char* y) {
    // Sign, then the exponent of the first non-zero digit, then the digits. Subtracting
    // would overflow to zero for large numbers of opposite sign and call them equal.
    const bool xZero = IsZero(x);
    const bool yZero = IsZero(y);
    const bool xNeg = (x[0] & kBcdSignBit) != 0;
    const bool yNeg = (y[0] & kBcdSignBit) != 0;
    if (xZero && yZero) return 0;
    if (xZero) return yNeg ? 1 : -1;
    if (yZero) return xNeg ? -1 : 1;
    if (xNeg != yNeg) return xNeg ? -1 : 1;
    const Work a = Unpacked(x, kBcdPackedDigits);
    const Work b = Unpacked(y, kBcdPackedDigits);
    const int aLead = LeadingZeros(a.digits(), kBcdPackedDigits);
    const int bLead = LeadingZeros(b.digits(), kBcdPackedDigits);
    int magnitude = 0;
    const int aTop = a.exponent() - aLead;
    const int bTop = b.exponent() - bLead;
    if (aTop != bTop) {
        magnitude = aTop > bTop ? 1 : -1;
    } else {
        for (int i = 0; i < kBcdPackedDigits && magnitude == 0; ++i) {
            const int da = aLead + i < kBcdPackedDigits ? a.digits()[aLead + i] : 0;
            const int db = bLead + i < kBcdPackedDigits ? b.digits()[bLead + i] : 0;
            if (da != db) magnitude = da > db ? 1 : -1;
        }
    }
    return xNeg ? -magnitude : magnitude;
}

}  // namespace wq::bcd
