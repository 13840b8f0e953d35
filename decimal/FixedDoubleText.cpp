// A double is m x 2^e with m below 2^53: m x 10^15 fits 128 bits, so the value times 10^15
// is a shift of it, and the bits shifted out decide the rounding exactly, ties included.
#include "decimal/FixedDoubleText.h"

#include <cmath>
#include <cstdint>

#include "decimal/CurrentRounding.h"

namespace wq {
namespace {

constexpr uint64_t kScale = 1000000000000000ULL;  // 10^15
constexpr int kFractionDigits = 15;

}  // namespace

size_t FixedDoubleText(double value, char* out, size_t size) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e19 || size < 40) return 0;
    const bool negative = std::signbit(value);
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;
    using Wide = unsigned __int128;
    const Wide scaled = static_cast<Wide>(mantissa) * kScale;
    Wide units = 0;  // the value times 10^15, rounded
    if (shift >= 0) {
        units = scaled << shift;
    } else {
        const int right = -shift;
        // Below 2^-127 of a unit the whole product is less than half a unit.
        const bool all = right >= 127;
        units = all ? 0 : scaled >> right;
        const Wide rest = all ? scaled : scaled & ((static_cast<Wide>(1) << right) - 1);
        const Wide half = all ? 0 : static_cast<Wide>(1) << (right - 1);
        const bool up = RoundsOneUnitFurther(rest, half, all, (units & 1) != 0, negative);
        if (up) ++units;
    }
    const auto whole = static_cast<uint64_t>(units / kScale);
    auto part = static_cast<uint64_t>(units % kScale);
    char digits[24];
    size_t count = 0;
    uint64_t rest = whole;
    do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    size_t length = 0;
    if (negative) out[length++] = '-';
    while (count > 0) out[length++] = digits[--count];
    out[length++] = '.';
    for (int i = kFractionDigits - 1; i >= 0; --i) {
        out[length + static_cast<size_t>(i)] = static_cast<char>('0' + part % 10);
        part /= 10;
    }
    length += kFractionDigits;
    out[length] = '\0';
    return length;
}

}  // namespace wq
