// Fuzz target of the decimal library's arithmetic, checked against exact 128-bit integers:
// two numbers of up to 15 digits with up to 6 decimals, written as text and parsed, then
// added, subtracted, compared, multiplied, divided, taken the remainder of and rounded.
// Where the exact result fits the 16 digits the library keeps, it must be that result;
// a quotient must be the exact one truncated; a comparison is always exact.
#include <cstdint>
#include <optional>
#include <string>

#include "decimal/CTarnBCD_EX.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"

namespace {

using wq::CTarnBCD_EX;
using Int = __int128;

constexpr int kDigits = 16;
constexpr int64_t kOperandLimit = 1000000000000000;  // 10^15: 15 digits at most

std::string ToText(Int v) {
    if (v == 0) return "0";
    const bool negative = v < 0;
    std::string s;
    for (Int m = negative ? -v : v; m != 0; m /= 10) s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    return negative ? "-" + s : s;
}

int DigitCount(Int v) {
    int n = 0;
    for (Int m = v < 0 ? -v : v; m != 0; m /= 10) ++n;
    return n;
}

std::optional<Int> Pow10(int n) {
    Int p = 1;
    for (int i = 0; i < n; ++i)
        if (__builtin_mul_overflow(p, Int(10), &p)) return std::nullopt;
    return p;
}

// v / 10^scale written as decimal text: "-12.345".
std::string DecimalText(int64_t v, int scale) {
    std::string digits = ToText(v < 0 ? -static_cast<Int>(v) : static_cast<Int>(v));
    while (static_cast<int>(digits.size()) <= scale) digits.insert(digits.begin(), '0');
    if (scale > 0) digits.insert(digits.end() - scale, '.');
    return (v < 0 ? "-" : "") + digits;
}

// The number's value as sign, 16 digits and exponent: (digits) x 10^exponent.
struct Decoded {
    Int digits = 0;
    int exponent = 0;
};

Decoded Decode(const CTarnBCD_EX& x) {
    unsigned char raw[wq::kBcdPackedSize];
    x.GetRawData(reinterpret_cast<char*>(raw));
    Decoded d;
    for (int i = 0; i < kDigits; ++i) {
        const unsigned char byte = raw[2 + i / 2];
        const int digit = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
        WQ_FUZZ_CHECK(digit <= 9, "a packed digit above 9");
        d.digits = d.digits * 10 + digit;
    }
    if ((raw[0] & wq::kBcdSignBit) != 0) d.digits = -d.digits;
    d.exponent = static_cast<signed char>(raw[1]) - kDigits;
    return d;
}

// Whether the number is exactly n / 10^scale.
bool Equals(const CTarnBCD_EX& x, Int n, int scale) {
    const Decoded d = Decode(x);
    const int k = d.exponent + scale;
    Int lhs = d.digits, rhs = n;
    if (k >= 0) {
        auto p = Pow10(k);
        if (!p || __builtin_mul_overflow(lhs, *p, &lhs)) return false;
    } else {
        auto p = Pow10(-k);
        if (!p || __builtin_mul_overflow(rhs, *p, &rhs)) return d.digits == 0 && n == 0;
    }
    return lhs == rhs;
}

std::string Show(const CTarnBCD_EX& x) {
    const Decoded d = Decode(x);
    return ToText(d.digits) + "E" + std::to_string(d.exponent);
}

int Sign(Int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

struct Operand {
    int64_t value;
    int scale;
    CTarnBCD_EX number;
    Int At(int common) const { return static_cast<Int>(value) * *Pow10(common - scale); }
};

Operand Take(wq::fuzz::FuzzBytes& in) {
    const int64_t value = in.Number<int64_t>() % kOperandLimit;
    const int scale = static_cast<int>(in.Byte() % 7);
    return Operand{value, scale, CTarnBCD_EX(DecimalText(value, scale).c_str())};
}

void CheckSumOrDifference(const Operand& a, const Operand& b, bool subtract) {
    const int scale = a.scale > b.scale ? a.scale : b.scale;
    const Int x = a.At(scale), y = b.At(scale);
    const Int exact = subtract ? x - y : x + y;
    const CTarnBCD_EX result = subtract ? a.number - b.number : a.number + b.number;
    // The digits of both operands and of the result must share one window of 16 places,
    // or the library's truncation is allowed to drop some.
    int top = DigitCount(x);
    if (DigitCount(y) > top) top = DigitCount(y);
    if (DigitCount(exact) > top) top = DigitCount(exact);
    if (top > kDigits) return;
    WQ_FUZZ_CHECK(Equals(result, exact, scale),
                  DecimalText(a.value, a.scale) + (subtract ? " - " : " + ") + DecimalText(b.value, b.scale) +
                      " gave " + Show(result));
}

void CheckComparison(const Operand& a, const Operand& b) {
    const int scale = a.scale > b.scale ? a.scale : b.scale;
    const int expected = Sign(a.At(scale) - b.At(scale));
    const std::string what = DecimalText(a.value, a.scale) + " vs " + DecimalText(b.value, b.scale);
    WQ_FUZZ_CHECK((a.number < b.number) == (expected < 0), what);
    WQ_FUZZ_CHECK((a.number == b.number) == (expected == 0), what);
    WQ_FUZZ_CHECK((a.number > b.number) == (expected > 0), what);
    WQ_FUZZ_CHECK((a.number <= b.number) == (expected <= 0), what);
    WQ_FUZZ_CHECK((a.number >= b.number) == (expected >= 0), what);
    WQ_FUZZ_CHECK((a.number != b.number) == (expected != 0), what);
}

void CheckProduct(const Operand& a, const Operand& b) {
    const CTarnBCD_EX result = a.number * b.number;
    if (DigitCount(a.value) + DigitCount(b.value) > kDigits) return;
    WQ_FUZZ_CHECK(Equals(result, static_cast<Int>(a.value) * b.value, a.scale + b.scale),
                  DecimalText(a.value, a.scale) + " * " + DecimalText(b.value, b.scale) + " gave " + Show(result));
}

// The quotient q of x / y, truncated toward zero at its last digit 10^e: x - q y lies
// strictly between -|y| 10^e and |y| 10^e, on the side of x. The library computes 16
// quotient digits from the dividend's first digit on; when the first of them is 0 the
// normalised quotient ends in a 0 that stands for nothing, so the bound is ten times wider.
void CheckQuotient(const Operand& a, const Operand& b) {
    const CTarnBCD_EX result = a.number / b.number;
    const std::string what = DecimalText(a.value, a.scale) + " / " + DecimalText(b.value, b.scale) + " gave " + Show(result);
    if (a.value == 0 || b.value == 0) {
        WQ_FUZZ_CHECK(Decode(result).digits == 0, what);
        return;
    }
    const Decoded q = Decode(result);
    // x / y = (a 10^sb) / (b 10^sa); both sides times 10^-e when e < 0.
    Int x = static_cast<Int>(a.value) * *Pow10(b.scale), y = static_cast<Int>(b.value) * *Pow10(a.scale);
    Int qy = 0, rest = 0, unit = y < 0 ? -y : y;
    if (q.exponent < 0) {
        auto p = Pow10(-q.exponent);
        if (!p || __builtin_mul_overflow(x, *p, &x)) return;
        if (__builtin_mul_overflow(q.digits, y, &qy)) return;
    } else {
        auto p = Pow10(q.exponent);
        Int value = 0;
        if (!p || __builtin_mul_overflow(q.digits, *p, &value) || __builtin_mul_overflow(value, y, &qy)) return;
        if (__builtin_mul_overflow(unit, *p, &unit)) return;
    }
    if (q.digits % 10 == 0 && __builtin_mul_overflow(unit, Int(10), &unit)) return;
    rest = x - qy;
    WQ_FUZZ_CHECK((rest < 0 ? -rest : rest) < unit, what + ": not the quotient");
    WQ_FUZZ_CHECK(rest == 0 || Sign(rest) == Sign(x), what + ": not truncated toward zero");
}

void CheckRemainder(const Operand& a, const Operand& b) {
    const CTarnBCD_EX result = a.number % b.number;
    const std::string what = DecimalText(a.value, a.scale) + " % " + DecimalText(b.value, b.scale) + " gave " + Show(result);
    if (b.value == 0) {
        WQ_FUZZ_CHECK(result == a.number, what);
        return;
    }
    const int scale = a.scale > b.scale ? a.scale : b.scale;
    const Int x = a.At(scale), y = b.At(scale);
    if (DigitCount(x) > kDigits || DigitCount(y) > kDigits) return;
    WQ_FUZZ_CHECK(Equals(result, x % y, scale), what);
}

void CheckRound(const Operand& a, int mode, int pos) {
    static const short kModes[] = {wq::BCDMODE_FLOOR, wq::BCDMODE_ROUNDUP, wq::BCDMODE_ROUNDHALF};
    CTarnBCD_EX result(a.number);
    result.Round(kModes[mode], static_cast<short>(pos));
    Int exact = a.value;
    if (pos + a.scale > 0) {
        const Int unit = *Pow10(pos + a.scale);
        const Int q = exact / unit, r = exact % unit;
        const Int away = q + Sign(exact);
        const Int magnitude = r < 0 ? -r : r;
        if (mode == 0) exact = q * unit;
        if (mode == 1) exact = (r != 0 ? away : q) * unit;
        if (mode == 2) exact = (2 * magnitude >= unit ? away : q) * unit;
    }
    WQ_FUZZ_CHECK(Equals(result, exact, a.scale), "Round(" + std::to_string(kModes[mode]) + ", " +
                                                      std::to_string(pos) + ") of " + DecimalText(a.value, a.scale) +
                                                      " gave " + Show(result));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wq::fuzz::FuzzBytes in(data, size);
    const Operand a = Take(in);
    const Operand b = Take(in);
    WQ_FUZZ_CHECK(Equals(a.number, a.value, a.scale), "parsing " + DecimalText(a.value, a.scale) + " gave " + Show(a.number));
    WQ_FUZZ_CHECK(Equals(b.number, b.value, b.scale), "parsing " + DecimalText(b.value, b.scale) + " gave " + Show(b.number));
    CheckSumOrDifference(a, b, false);
    CheckSumOrDifference(a, b, true);
    CheckComparison(a, b);
    CheckProduct(a, b);
    CheckQuotient(a, b);
    CheckRemainder(a, b);
    CheckRound(a, in.Byte() % 3, static_cast<int>(in.Byte() % 13) - 6);
    return 0;
}
